// The record election night leaves behind for the deals, the government talks and the high score, and the
// night itself: the count of the general election's final results, the blocs and the call.

#include "Election.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Message_service.h"
#include "Party.h"
#include "Player.h"
#include "Relations.h"

std::int64_t TGameEngine::TElectionNight::FindPairValue(const TPU* unit, const TLeader* leader) const {
    if (!leader)
        return 0;
    for (const TPairValue& pair : Pairs)
        if (pair.Unit == unit && pair.Leader == leader)
            return pair.Value;
    return 0;
}

void TGameEngine::TElectionNight::SetPairValue(const TPU* unit, const TLeader* leader, std::int64_t value) {
    if (!unit || !leader)
        return;
    bool found = false;
    for (TPairValue& pair : Pairs)
        if (pair.Unit == unit && pair.Leader == leader) {
            pair.Value = value;
            found = true;
        }
    if (!found)
        Pairs.push_back({unit, leader, value});
}

std::int64_t TGameEngine::TElectionNight::NationalSeats(const TLeader* leader) const {
    return FindPairValue(Engine->RootUnit.get(), leader);
}

void TGameEngine::TElectionNight::Clear() {
    Pairs.clear();
    UniversalTally.TotalSeats = 0;
    UniversalTally.ResetAllocation();
    UniversalTally.Perc.Clear();
    CalledWinner = nullptr;
    Winner = nullptr;
    NightOver = false;
    Outcome = TOutcomeKind::Undecided;
    CoalitionPartners.clear();
    SupplyPartners.clear();
    ByPopularVote = false;
    SeatsNeeded = 0;
    BlocRanking.Clear();
    TalkRounds = 0;
}

void TGameEngine::TElectionNight::RunNight() {
    RunNight(ProductInfo);
}

void TGameEngine::TElectionNight::RunNight(const TProduct& product) {
    if (NightOver)
        return;
    Clear();
    CountResults();
    RankBlocs();
    CheckCall(product);
    if (!Winner)
        DecideWinner(product);
    // Only a government that needs its partners has them: a party with a majority of its own governs alone
    // whatever coalitions it belongs to, and a minority government was formed without any.
    CoalitionPartners.clear();
    SupplyPartners.clear();
    if (Outcome == TOutcomeKind::Coalition || Outcome == TOutcomeKind::ConfidenceAndSupply)
        CollectPartners();
    AnnounceGovernmentTerms();
    // The night's window closing ends the election: from here on deals and the score count as made after it.
    Engine->Elections.Negotiating = true;
    NightOver = true;
}

namespace {

// The leaders of the players in the race, in player order.
std::vector<TLeader*> ActiveLeaders(const TGameEngine& engine) {
    std::vector<TLeader*> leaders;
    for (int i = 0; i < engine.Players.GetActivePlayerCount(); ++i)
        if (TLeader* leader = engine.Players.GetActivePlayer(i)->Leader)
            leaders.push_back(leader);
    return leaders;
}

// A unit's final result as the night counts it: the general election's votes, recounted by instant runoff
// when the chamber is elected on ranked ballots.
void CountUnit(const TElection& election, bool rankedChoice, TSeats& record) {
    election.Seats.CopyTo(record);
    record.ResetAllocation();
    if (rankedChoice)
        record.Perc.Tabulate(CountingMode::InstantRunoff);
}

} // namespace

void TGameEngine::TElectionNight::CountResults() {
    const TPU* root = Engine->RootUnit.get();
    TElection* general = root ? root->FindElection(nullptr) : nullptr;
    if (!general)
        return;
    ByPopularVote = general->Seats.IsMethod(SeatMethod::DirectPopularVote);
    const bool rankedChoice = general->RankedChoice;
    const std::vector<TLeader*> leaders = ActiveLeaders(*Engine);

    // Every pair the night keeps, at 0: only these are ever counted. A fundamental unit right below the
    // nation has its one pair as a child.
    std::vector<const TPU*> children;
    for (int c = 0; c < root->GetChildCount(); ++c)
        children.push_back(root->GetChild(c));
    std::vector<TPU*> fundamentals;
    for (int f = 0; f < root->GetFundamentalCount(); ++f)
        fundamentals.push_back(root->GetFundamental(f));
    for (const TLeader* leader : leaders) {
        Pairs.push_back({root, leader, 0});
        for (const TPU* child : children)
            Pairs.push_back({child, leader, 0});
        for (const TPU* unit : fundamentals)
            if (unit->Parent != root)
                Pairs.push_back({unit, leader, 0});
    }
    const auto addToKept = [this](const TPU* unit, const TLeader* leader, std::int64_t value) {
        for (TPairValue& pair : Pairs)
            if (pair.Unit == unit && pair.Leader == leader) {
                pair.Value += value;
                return;
            }
    };

    general->Seats.CopyTo(UniversalTally);
    UniversalTally.Election = general;
    UniversalTally.ResetAllocation();
    UniversalTally.Perc.Clear();
    UniversalTally.TotalSeats = UniversalTally.WonSeats = UniversalTally.RemainingSeats = 0;
    for (TPU* unit : fundamentals) {
        TElection* election = unit->FindElection(nullptr);
        if (!election)
            continue;
        TSeats record(election);
        CountUnit(*election, rankedChoice, record);
        UniversalTally.Perc.AddFrom(record.Perc);
        UniversalTally.TotalSeats += record.TotalSeats;
        UniversalTally.WonSeats += record.WonSeats;
        UniversalTally.RemainingSeats += record.RemainingSeats;
        // The unit, its region (when it is not the region itself) and the nation.
        const TPU* region = unit->Parent == root ? unit : unit->Parent;
        const auto credit = [&](const TLeader* leader, std::int64_t value) {
            if (value == 0)
                return;
            if (region != unit)
                addToKept(unit, leader, value);
            if (region && region->Parent == root)
                addToKept(region, leader, value);
            addToKept(root, leader, value);
        };
        if (ByPopularVote) {
            const TPerc& perc = record.Perc;
            for (int i = 0; i < perc.GetCount(VoteCategory::Total); ++i) {
                const TLeader* candidate = perc.GetCandidateAt(i, VoteCategory::Total);
                credit(candidate, perc.GetCandidateVotes(candidate, VoteCategory::Total).Trunc() +
                                      perc.GetCandidateVotes(candidate, VoteCategory::Undecided).Trunc());
            }
            continue;
        }
        if (TLeader* first = record.Perc.Placed(1)) {
            UniversalTally.AddCandidateSeats(record.TotalSeats, first);
            credit(first, record.TotalSeats);
        }
    }

    if (!ByPopularVote) {
        SeatsNeeded = UniversalTally.MajorityThreshold();
        return;
    }
    std::int64_t counted = 0;
    for (const TLeader* leader : leaders)
        counted += NationalSeats(leader);
    SeatsNeeded = TSeats::MajorityFor(counted);
}

void TGameEngine::TElectionNight::RankBlocs() {
    TInt64KeyList totals;
    for (int p = 0; p < Engine->Parties.GetPartyCount(); ++p) {
        TLeader* candidate = Engine->Parties.GetParty(p)->GetFirstActiveCandidate();
        totals.Add(NationalSeats(candidate), candidate);
    }
    totals.Sort(1);

    BlocRanking.Clear();
    for (int i = 0; i < totals.Count(); ++i)
        BlocRanking.Add(totals.KeyAt(i), totals.DataAt(i));
    // Each bloc is carried by its partner placed highest; a partner once taken in cannot carry it again.
    for (int i = 0; i < BlocRanking.Count(); ++i) {
        const auto* candidate = static_cast<const TLeader*>(BlocRanking.DataAt(i));
        if (!candidate || !candidate->Relations)
            continue;
        std::vector<TPlayer*> partners;
        candidate->Relations->GetCoalitionPartners(partners);
        for (const TPlayer* partner : partners)
            for (int j = i + 1; j < BlocRanking.Count(); ++j) {
                const auto* other = static_cast<const TLeader*>(BlocRanking.DataAt(j));
                if (other && other->Player == partner) {
                    BlocRanking.SetKey(i, BlocRanking.KeyAt(i) + BlocRanking.KeyAt(j));
                    BlocRanking.SetKey(j, 0);
                }
            }
    }
    for (int i = 0; i < BlocRanking.Count(); ++i) {
        const std::int64_t own = totals.KeyAt(totals.IndexOfData(BlocRanking.DataAt(i)));
        if (own > BlocRanking.KeyAt(i))
            BlocRanking.SetKey(i, own);
    }
    BlocRanking.Sort(1);
}

void TGameEngine::TElectionNight::CheckCall(const TProduct& product) {
    const TPU* root = Engine->RootUnit.get();
    const TElection* general = root ? root->FindElection(nullptr) : nullptr;
    if (!general)
        return;
    if (general->RankedChoice)
        ShowMessageBox(QStringLiteral("To announce the results, the mode will be set to Instant-Runoff."));
    if (BlocRanking.KeyAt(0) < SeatsNeeded)
        return;
    const auto* leader = static_cast<const TLeader*>(BlocRanking.DataAt(0));
    if (!leader)
        return;
    Winner = CalledWinner = leader->Player;
    const TScenarioTexts& texts = Engine->ScenarioTexts;
    ShowMessageBox(QStringLiteral("We are going to call the election ..."));
    if (product.IsCongressional)
        ShowMessageBox(QStringLiteral("THE ") + (leader->Party ? leader->Party->Name.toUpper() : QString()) +
                       QStringLiteral(" PARTY HAS WON THE ") + texts.LeaderInstitution.toUpper() +
                       QStringLiteral("!"));
    else
        ShowMessageBox(leader->Name.LastName.toUpper() + QStringLiteral(" IS THE NEXT ") +
                       texts.LeaderPosition.toUpper() + QStringLiteral("!"));
    if (!Winner)
        return;
    Outcome = NationalSeats(leader) >= SeatsNeeded ? TOutcomeKind::Majority : TOutcomeKind::Coalition;
}
