// The high-score items of the result: seats and vote share, their change since the first national poll, and
// the campaign's bonuses on the ballot lines of the units carried or lost.

#include "Campaign_regional.h"
#include "Campaigns.h"
#include "Election.h"
#include "Highscore_tally.h"
#include "Party.h"
#include "Political_unit.h"
#include "Poll.h"
#include "Polls.h"
#include "Relations.h"

#include <optional>
#include <vector>

namespace {

// Seats and share of the national vote in percent, unrounded.
struct TSide {
    double Seats = 0;
    double Share = 0;
};

// The national figures of the source scored: the player's general-election poll in a forecast, where shares
// are the parties', or the general election's result, where they are the candidates'. Null when the source
// is missing; its figures then count 0.
struct TNationalSource {
    TSeats* Seats = nullptr;
    bool PartyShares = false;

    TSide Of(const TLeader* leader) const {
        if (!Seats || !leader || !leader->Party)
            return {};
        const double share = PartyShares ? Seats->Perc.GetPartyPercent(leader->Party, VoteCategory::Total, -1)
                                         : Seats->Perc.GetCandidatePercent(leader, VoteCategory::Total, -1);
        return {static_cast<double>(Seats->SeatCount(leader->Party, 1, true)), share};
    }
};

// The player's party with the coalition partners that hold no more seats than the party itself (each is
// compared with the party's own seats, not with the growing sum).
TSide PlayerSide(const THighscoreTally& tally, const TNationalSource& source) {
    const TSide own = source.Of(&tally.Leader);
    TSide side = own;
    const TRelations* relations = tally.Leader.Relations.get();
    if (!source.Seats || !relations || !relations->HasCoalition())
        return side;
    std::vector<TPlayer*> partners;
    relations->GetCoalitionPartners(partners);
    for (const TPlayer* partner : partners) {
        if (!partner || !partner->Leader)
            continue;
        const TSide theirs = source.Of(partner->Leader);
        if (theirs.Seats <= own.Seats) {
            side.Seats += theirs.Seats;
            side.Share += theirs.Share;
        }
    }
    return side;
}

// The party's own figures in the game's first national poll; 0 when there is no such poll or record.
TSide OpeningSide(const THighscoreTally& tally) {
    const TPoll* opening = tally.Engine.PollStore.National.GetPoll(0);
    const TPU* root = tally.Engine.RootUnit.get();
    TSeats* record = TPoll::ResultForUnit(opening, root);
    const TParty* party = tally.Leader.Party;
    if (!record || !party)
        return {};
    return {static_cast<double>(record->SeatCount(party, 1, true)),
            record->Perc.GetPartyPercent(party, VoteCategory::Total, -1)};
}

double OneDecimal(double value) {
    return RoundToDigits(value, 1);
}

// Whether the player carried the unit: in a forecast his party leads his poll there, otherwise his candidate
// comes first by seats in the unit's general election. None when the poll holds nothing for the unit.
std::optional<bool> Carried(const THighscoreTally& tally, const TPU* unit, const TElection& general) {
    if (tally.Forecast) {
        const TPerc* perc = TPoll::PercForUnit(tally.Player.CurrentPolls.GeneralPoll, unit);
        if (!perc)
            return std::nullopt;
        const TParty* first = perc->PlacedParty(1);
        return first && first == tally.Leader.Party;
    }
    const TLeader* first = general.Seats.PlacedBySeats(1);
    return first && first == &tally.Leader;
}

// The bonus on the party's ballot line in the election; 0 when the party has no line there.
double BallotBonus(const TElection& general, const TParty* party) {
    const TCampaignRegional* line = party ? general.Campaigns.FindById(party->Id) : nullptr;
    return line ? line->HighscoreBonus : 0;
}

} // namespace

void HighscoreItems::SeatsAndShare(THighscoreTally& tally) {
    const TPU* root = tally.Engine.RootUnit.get();
    TElection* general = root ? root->FindElection(nullptr) : nullptr;
    const double totalSeats = general ? static_cast<double>(general->Seats.TotalSeats) : 0;
    const bool directPopVote = general && general->DirectPopVote;
    TNationalSource source;
    if (tally.Forecast) {
        source = {TPoll::ResultForUnit(tally.Player.CurrentPolls.GeneralPoll, root), true};
    } else if (general) {
        source = {&general->Seats, false};
    }
    const TSide side = PlayerSide(tally, source);
    // Seat items need a chamber to measure against.
    const bool seatItems = !directPopVote && totalSeats != 0;
    const QString& seatWord = tally.Engine.ScenarioTexts.SeatName;

    if (seatItems) {
        const double seats = OneDecimal(side.Seats * 25.0 / totalSeats);
        tally.ScoreWith(seats, [&seatWord] { return QStringLiteral(" for ") + seatWord + QLatin1Char('s'); });
    }
    const double weight = directPopVote ? 50.0 : 25.0;
    tally.Score(OneDecimal(weight * side.Share / 100.0), " for percentage");

    // Partners joined during the campaign count as a gain: the opening figures are the party's alone.
    const TSide opening = OpeningSide(tally);
    if (seatItems) {
        const double seatChangePercent = (side.Seats - opening.Seats) * 100.0 / totalSeats;
        tally.ScoreWith(OneDecimal(seatChangePercent * 25.0 / 100.0), [&seatWord] {
            return QStringLiteral(" for change in ") + seatWord + QLatin1Char('s');
        });
    }
    tally.Score(OneDecimal(weight * (side.Share - opening.Share) / 100.0), " for change in percentage");
}

void HighscoreItems::SpecificCandidates(THighscoreTally& tally) {
    const TPU* root = tally.Engine.RootUnit.get();
    if (!root)
        return;
    double defeated = 0;
    double lost = 0;
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        const TPU* unit = root->GetFundamental(i);
        const TElection* general = unit ? unit->FindElection(nullptr) : nullptr;
        if (!general)
            continue;
        const std::optional<bool> carried = Carried(tally, unit, *general);
        if (!carried)
            continue;
        if (!*carried) {
            lost -= BallotBonus(*general, tally.Leader.Party);
            continue;
        }
        // Every other player counts by himself, eliminated ones and those of the player's own party too.
        for (const auto& other : tally.Engine.Players.List)
            if (other.get() != &tally.Player && other->Leader)
                defeated += BallotBonus(*general, other->Leader->Party);
    }
    if (defeated != 0)
        tally.Score(defeated, " for defeating specific candidates");
    if (lost != 0)
        tally.Score(lost, " for own specific candidates being defeated");
}
