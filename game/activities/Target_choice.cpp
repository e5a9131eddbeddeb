// Whom a targeted activity works against in a unit, and on which issue.
#include "Campaign_regional.h"
#include "Game_engine.h"
#include "Issue.h"
#include "Number_limits.h"
#include "Perc.h"
#include "Political_unit.h"
#include "Poll.h"
#include "Random_helpers.h"

#include <algorithm>

namespace {

constexpr int TotalVotes = 4;

bool StandsInGeneral(const TPU* unit, const TParty* party) {
    const TCampaignRegional* line = party ? unit->GetGeneralBallotLine(party->Id) : nullptr;
    return line && line->OnBallot;
}

} // namespace

TPlayer* TGameEngine::TComputerPlayers::ChooseTargetOpponent(const TPU* unit, TPlayer* player) const {
    const TLeader* leader = player ? player->Leader : nullptr;
    if (!unit || !leader || !leader->Relations)
        return player;
    const TParty* ownParty = leader->Party;
    if (RandomIntRange(0, 1) == 0 && StandsInGeneral(unit, ownParty))
        return player;
    const bool general = player->IsFocusOnGeneralElection();
    const TPoll* poll = general ? player->CurrentPolls.GeneralPoll : player->CurrentPolls.PrimaryPoll;
    // Without its own figures for the unit the player cannot weigh anyone there: it promotes itself.
    const TPerc* shares = TPoll::PercForUnit(poll, unit);
    if (!shares)
        return player;
    TDoubleKeyList scored;
    const TPlayers& players = Engine->Players;
    for (int i = 0; i < players.GetActivePlayerCount(); ++i) {
        TPlayer* other = players.GetActivePlayer(i);
        const TLeader* rival = other->Leader;
        if (!rival || (rival->Party != ownParty) != general)
            continue;
        if (!leader->Relations->CanAttack(rival) || !StandsInGeneral(unit, rival->Party))
            continue;
        const double share = general ? shares->GetPartyPercent(rival->Party, TotalVotes, 1)
                                     : shares->GetCandidatePercent(rival, TotalVotes, 1);
        const int relation = std::clamp(SaturatedInt(leader->Relations->GetRelation(other)), 0, 100);
        scored.Add(share / 2.0 + (50.0 - relation / 2.0), other);
    }
    scored.Sort(1);
    return scored.Count() > 0 ? static_cast<TPlayer*>(scored.DataAt(0)) : player;
}

TIssue* TGameEngine::TComputerPlayers::ChooseBestIssue(const TPU* unit, const TPlayer* player,
                                                       const TPlayer* target) const {
    TDoubleKeyList scored;
    for (int i = 0; i < Engine->Issues.GetIssueCount(); ++i) {
        TIssue* issue = Engine->Issues.GetIssue(i);
        const TIssue* there = unit ? unit->Issues.FindIssue(issue->Id) : nullptr;
        const double importance = there ? there->Importance : 0.0;
        scored.Add(importance * 10.0 + Engine->IssuesG.GetIssueScore(player, issue->Id, unit, target, false),
                   issue);
    }
    scored.Sort(1);
    return static_cast<TIssue*>(scored.DataAt(0));
}
