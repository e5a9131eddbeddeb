// Whether a player campaigns for the general election or in its party's primaries, and how it paces its
// spending.
#include "Election.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"

namespace {

namespace Mode {
constexpr int GeneralElection = 0;
constexpr int NextPrimaries = 2;
} // namespace Mode

namespace FinancialMode {
constexpr int GeneralBalanced = 0;
constexpr int GeneralJustInTime = 1;
constexpr int PrimariesJustInTime = 3;
} // namespace FinancialMode

// The nomination is as good as won: the poll projects well over a majority of the delegates and the
// contests already held give at least half of one.
bool IsNominationSecured(TSeats& national, const TLeader* leader) {
    const std::int64_t threshold = national.MajorityThreshold();
    const std::int64_t projected = national.GetCandidateSeats(leader);
    const std::int64_t held = national.CandidateSeatCount(leader, 1, true, true);
    return static_cast<float>(projected) > 1.25f * static_cast<float>(threshold) &&
           static_cast<float>(held) >= static_cast<float>(threshold) / 2.0f;
}

} // namespace

bool TGameEngine::TElections::ArePrimariesOver(const TParty* party) const {
    // Without a party there are no primaries to wait for (and no party finds the general election).
    if (GeneralElectionStarted || !party)
        return true;
    const TPU* universal = Engine->RootUnit.get();
    if (!universal)
        return true;
    for (int i = 0; i < universal->GetFundamentalCount(); ++i) {
        const TElection* election = universal->GetFundamental(i)->FindElection(party);
        if (election && !election->Decided)
            return false;
    }
    return true;
}

void TGameEngine::TStrategies::UpdateStrategyModes(TPlayer* player) const {
    const TLeader* leader = player->Leader;
    if (!leader)
        return;
    const TParty* party = leader->Party;
    TSeats* general = TPoll::ResultForUnit(player->CurrentPolls.GeneralPoll, nullptr);
    // Without the general-election poll's national record the spending pace cannot be judged; the player
    // keeps its modes until the polls have one.
    if (!general)
        return;

    bool generalMode = Engine->Elections.GeneralElectionStarted || leader->NominationSecured ||
                       (party && party->CountActiveCandidates() == 1) ||
                       Engine->Elections.ArePrimariesOver(party);
    if (!generalMode) {
        // A party with a nominee takes no primaries polls, so the player may have none to judge by.
        TSeats* primaries = TPoll::ResultForUnit(player->CurrentPolls.PrimaryPoll, nullptr);
        if (!primaries)
            return;
        generalMode = IsNominationSecured(*primaries, leader);
    }

    TPlayer::TStrategies& strategies = player->Strategies;
    if (!generalMode) {
        strategies.Mode = Mode::NextPrimaries;
        strategies.FinancialMode = FinancialMode::PrimariesJustInTime;
        return;
    }
    strategies.Mode = Mode::GeneralElection;
    const bool aheadOfMajority = general->SeatCount(party, 1, true) > general->MajorityThreshold();
    strategies.FinancialMode = !leader->Funds.CanFundraise || aheadOfMajority
                                   ? FinancialMode::GeneralBalanced
                                   : FinancialMode::GeneralJustInTime;
}
