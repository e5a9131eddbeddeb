// What a unit is worth to a player's strategy: the primaries by date and closeness, the general election by
// votes at stake or by seats and closeness.
#include "Campaign_regional.h"
#include "Election.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int FinancialPrimariesJustInTime = 3;
// A primary trailed by more than this many points is not worth the fight.
constexpr double HopelessGap = 15.0;

double ShareOf(const TPerc& perc, const TLeader* candidate) {
    return perc.GetCandidatePercent(candidate, VoteCategory::Total, -1);
}

// A real cut toward zero into the 32-bit range; a value that is no number counts as nothing.
int ClampedTrunc(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return SaturatedInt(std::clamp(value, low, high));
}

// Seats of one election against another's, 0 when the other has none.
double SeatRatio(const TElection* part, const TElection* whole) {
    if (!part || !whole || whole->Seats.TotalSeats == 0)
        return 0;
    return static_cast<double>(part->Seats.TotalSeats) / static_cast<double>(whole->Seats.TotalSeats);
}

} // namespace

int TGameEngine::TStrategies::ComputeUnitScore(const TPU* unit, const TPlayer* player,
                                               const TStrategy& strategy) const {
    const TLeader* leader = player->Leader;
    const TParty* party = leader ? leader->Party : nullptr;
    if (!party)
        return 0;
    int score = 0;
    if (strategy.primaries) {
        const TElection* primary = unit->FindElection(party);
        if (!primary || (player->Strategies.Mode != 0 && primary->Decided))
            return 0;
        if (!strategy.IsUnitIn(unit))
            return 0;
        score = player->Strategies.FinancialMode == FinancialPrimariesJustInTime
                    ? ScorePrimaryJustInTime(unit, player)
                    : ScorePrimary(unit, player);
    } else {
        const TElection* general = unit->FindElection(nullptr);
        if (!general || !general->Campaigns.FindById(party->Id) || general->Seats.TotalSeats == 0 ||
            general->OffYear)
            return 0;
        if (!strategy.IsUnitIn(unit))
            return 0;
        const TElection* national = Engine->RootUnit ? Engine->RootUnit->FindElection(nullptr) : nullptr;
        score = national && national->DirectPopVote ? ScoreGeneralByVotes(unit, player)
                                                    : ScoreGeneralBySeats(unit, player);
    }
    return std::max(score, 0);
}

int TGameEngine::TStrategies::ScorePrimary(const TPU* unit, const TPlayer* player) const {
    const TLeader* leader = player->Leader;
    const TParty* party = leader->Party;
    const TElection* primary = unit->FindElection(party);
    if (!primary)
        return 0;
    const TPerc& perc = primary->Seats.Perc;
    double gap = ShareOf(perc, perc.Placed(1)) - ShareOf(perc, leader);
    // Delegates shared out by vote leave something to win however far behind.
    if (!primary->Seats.IsMethod(SeatMethod::Fpp))
        gap = 0;
    const int position = party->PrimarySchedule.IndexOfUnit(unit);
    if (position < 0 || gap > HopelessGap)
        return 0;
    const int count = party->PrimarySchedule.Count();
    return SaturatedInt(100.0 - 100.0 * position / count);
}

int TGameEngine::TStrategies::ScorePrimaryJustInTime(const TPU* unit, const TPlayer* player) const {
    const TLeader* leader = player->Leader;
    const TParty* party = leader->Party;
    const TElection* primary = unit->FindElection(party);
    if (!primary || primary->Seats.TotalSeats == 0)
        return 0;
    const TElection* national = Engine->RootUnit ? Engine->RootUnit->FindElection(party) : nullptr;

    const TPerc& perc = primary->Seats.Perc;
    const TLeader* first = perc.Placed(1);
    const TLeader* second = perc.Placed(2);
    double gap = 100;
    if (first != second)
        gap = leader == first ? std::abs(ShareOf(perc, leader) - ShareOf(perc, second))
                              : std::abs(ShareOf(perc, first) - ShareOf(perc, leader));

    // The next three primary days count most, the three after somewhat, later ones against.
    const TParty::TPrimarySchedule& schedule = party->PrimarySchedule;
    const int rank = schedule.GetDatePosition(unit);
    int base = -15;
    if (rank >= 0 && rank <= 2)
        base = (10 - rank) * (10 - rank);
    else if (rank >= 3 && rank <= 5)
        base = 15;
    if (rank < 10) {
        base += 5 * primary->ProfileBonus * primary->ProfileBonus;
        base = SaturatedInt((SeatRatio(primary, national) + 1) * base);
        // A unit the schedule does not list has no day to count down to.
        if (rank >= 0) {
            const int days =
                schedule.GetDateAt(schedule.IndexOfUnit(unit)) - SaturatedInt(Engine->Calendar.CurrentDate);
            if (days < 10)
                base += (10 - days) * (10 - days) / 2;
        }
        if (gap < HopelessGap)
            base = SaturatedInt((HopelessGap - gap) / 10 * base);
    }
    if (gap >= HopelessGap)
        base = SaturatedInt(base - 2 * (gap - HopelessGap));
    return base;
}

int TGameEngine::TStrategies::ScoreGeneralByVotes(const TPU* unit, const TPlayer* player) const {
    const TElection* national = Engine->RootUnit ? Engine->RootUnit->FindElection(nullptr) : nullptr;
    TElection* general = unit->FindElection(nullptr);
    if (!national || !general)
        return 0;
    const double nationalSeats = static_cast<double>(national->Seats.TotalSeats);
    TSeats& seats = general->Seats;
    const double undecided = static_cast<double>(seats.SeatCount(nullptr, 0, false));
    const double leaning = static_cast<double>(seats.SeatCount(nullptr, 2, false));
    const double committed = static_cast<double>(seats.SeatCount(nullptr, 3, false));
    // Votes still to be won weigh most, committed ones least.
    const double weight =
        nationalSeats == 0 ? 0 : (2 * leaning + committed + 4 * undecided) / nationalSeats * 100 * 10;
    const double distance = Engine->IssuesG.GetUnitDistance(player->Leader, unit, false);
    return ClampedTrunc(weight - 2 * distance);
}

int TGameEngine::TStrategies::ScoreGeneralBySeats(const TPU* unit, const TPlayer* player) const {
    const TPerc* perc = TPoll::PercForUnit(player->CurrentPolls.GeneralPoll, unit);
    if (!perc)
        return 0;
    const int lead = SaturatedInt(perc->PartyLead(player->Leader->Party, -1));
    int closeness = 1;
    if (lead >= -4 && lead <= 4)
        closeness = 100 - 10 * std::abs(lead);
    else if (lead >= 5 && lead <= 9)
        closeness = 50 - 5 * (lead - 5);
    else if (lead <= -5)
        closeness = 50;
    const TElection* national = Engine->RootUnit ? Engine->RootUnit->FindElection(nullptr) : nullptr;
    return SaturatedInt(closeness + 2 * 100 * SeatRatio(unit->FindElection(nullptr), national));
}
