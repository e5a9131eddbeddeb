// The turn-start strategy refresh: which units each player targets, what each unit is worth to it, and the
// weighted draw of a unit the computer players act in.
#include "Campaign_regional.h"
#include "Election.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"

#include <cmath>

namespace {

constexpr int GeneralStrategy = 0;
constexpr int PrimariesStrategy = 1;
// How far behind a unit may be and still be worth a fight once the seat target is reached.
constexpr double TrailingMargin = -5.0;

// The unit can bring the party seats: it holds a general election with seats at stake and the party's name
// on its ballot.
bool IsContestable(const TPU& unit, const TParty& party) {
    const TElection* election = unit.FindElection(nullptr);
    if (!election || election->Seats.TotalSeats == 0)
        return false;
    const TCampaignRegional* line = election->Campaigns.FindById(party.Id);
    return line && line->OnBallot;
}

void ScoreStrategy(const TGameEngine::TStrategies& strategies, const TPU& universal, TPlayer* player,
                   TStrategy& strategy) {
    for (int i = 0; i < universal.GetFundamentalCount(); ++i) {
        const TPU* unit = universal.GetFundamental(i);
        strategy.SetUnitScore(unit, strategies.ComputeUnitScore(unit, player, strategy));
    }
    strategy.units.Sort(1);
}

} // namespace

void TGameEngine::TStrategies::StartTurn() {
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetPlayerAt(i);
        UpdateStrategyModes(player);
        ChooseTargets(player);
    }
    ScoreAllPlayers();
}

void TGameEngine::TStrategies::ChooseTargets(TPlayer* player) const {
    TStrategy& general = player->Strategies.Strategy[GeneralStrategy];
    general.ClearAllIn();
    const TPoll* poll = player->CurrentPolls.GeneralPoll;
    TSeats* national = TPoll::ResultForUnit(poll, nullptr);
    // Without a national projection there is no seat target to aim for: no general-election targets until
    // the polls give one.
    if (national && player->Leader) {
        const std::int64_t seats = national->GetCandidateSeats(player->Leader);
        const std::int64_t majority = national->MajorityThreshold();
        const std::int64_t goal = player->Goals.GetSeatsGoal();
        const std::int64_t target = goal < majority && seats < goal ? goal : majority;
        ChooseGeneralTargets(general, player, poll, target);
    }
    if (Engine->Elections.GeneralElectionStarted)
        return;
    player->Strategies.Strategy[PrimariesStrategy].ClearAllIn();
    TargetAllUnits(player);
}

void TGameEngine::TStrategies::ChooseGeneralTargets(TStrategy& strategy, const TPlayer* player,
                                                    const TPoll* poll, std::int64_t seatTarget) const {
    const TPU* universal = Engine->RootUnit.get();
    const TSeats* national = TPoll::ResultForUnit(poll, universal);
    if (!universal || !national)
        return;
    if (national->Election && national->Election->DirectPopVote) {
        for (int i = 0; i < universal->GetFundamentalCount(); ++i)
            strategy.SetUnitIn(universal->GetFundamental(i), true);
        return;
    }
    const TParty* party = player->Leader ? player->Leader->Party : nullptr;
    if (!party)
        return;

    TDoubleKeyList leads;
    for (int i = 0; i < universal->GetFundamentalCount(); ++i) {
        TPU* unit = universal->GetFundamental(i);
        // A unit the poll has no figures for gives no lead to rank it by.
        if (const TPerc* perc = TPoll::PercForUnit(poll, unit))
            leads.Add(perc->PartyLead(party, -1), unit);
    }
    leads.Sort(1);

    std::int64_t counted = 0;
    int cutOff = static_cast<int>(TrailingMargin);
    bool cutOffMoved = false;
    for (int k = 0; k < leads.Count(); ++k) {
        const TPU* unit = static_cast<const TPU*>(leads.DataAt(k));
        const double lead = leads.KeyAt(k);
        if (!IsContestable(*unit, *party))
            continue;
        // The first unit well behind once the target is passed sets how far behind is still worth it.
        if (counted > seatTarget && lead < cutOff && !cutOffMoved) {
            cutOff = SaturatedInt(lead + TrailingMargin);
            cutOffMoved = true;
        }
        if (counted < seatTarget || lead > cutOff) {
            strategy.SetUnitIn(unit, true);
            if (const TSeats* record = TPoll::ResultForUnit(poll, unit))
                counted += record->TotalSeats;
        }
    }
}

void TGameEngine::TStrategies::TargetAllUnits(TPlayer* player) const {
    const TPU* universal = Engine->RootUnit.get();
    if (!universal)
        return;
    TStrategy& primaries = player->Strategies.Strategy[PrimariesStrategy];
    for (int i = 0; i < universal->GetFundamentalCount(); ++i)
        primaries.SetUnitIn(universal->GetFundamental(i), true);
}

void TGameEngine::TStrategies::ScoreAllPlayers() const {
    const TPU* universal = Engine->RootUnit.get();
    if (!universal)
        return;
    const bool primariesOpen = !Engine->Elections.GeneralElectionStarted;
    for (int p = 0; p < Engine->Parties.GetPartyCount(); ++p) {
        TParty* party = Engine->Parties.GetParty(p);
        if (primariesOpen)
            party->PrimarySchedule.Rebuild(*universal);
        for (int c = 0; c < party->GetCandidateCount(); ++c) {
            TPlayer* player = party->GetCandidate(c)->Player;
            if (!player)
                continue;
            if (primariesOpen)
                ScoreStrategy(*this, *universal, player, player->Strategies.Strategy[PrimariesStrategy]);
            ScoreStrategy(*this, *universal, player, player->Strategies.Strategy[GeneralStrategy]);
        }
    }
}

TPU* TGameEngine::TComputerPlayers::PickStrategyUnit(TPlayer* player) const {
    return player->GetCurrentStrategy().PickRandomUnit();
}
