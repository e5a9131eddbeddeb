// The opponent a player works against for the whole campaign: every opponent he may attack, scored on his
// projected standing, his momentum and how badly the two get on, and one of the best drawn by score.
#include "Campaign_regional.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"
#include "Poll.h"
#include "Random_helpers.h"
#include "Relations.h"
#include "Seats.h"

#include <algorithm>
#include <cmath>

namespace {

// Half the share, in percent, of the seats the record projects for the leader; 0 without a record or seats.
double HalfSeatShare(const TSeats* record, const TLeader* leader) {
    if (!record || record->TotalSeats <= 0)
        return 0.0;
    return static_cast<double>(record->GetCandidateSeats(leader)) / static_cast<double>(record->TotalSeats) *
           100.0 / 2.0;
}

} // namespace

void TGameEngine::TElections::ListPartyBallotUnits(const TLeader* leader, const TPU* unit,
                                                   std::vector<TPU*>& list) const {
    if (!leader || !leader->Party || !unit)
        return;
    for (int i = 0; i < unit->GetFundamentalCount(); ++i) {
        TPU* fundamental = unit->GetFundamental(i);
        const TElection* election = fundamental->FindElection(nullptr);
        const TCampaignRegional* line = election ? election->Campaigns.FindById(leader->Party->Id) : nullptr;
        if (line && line->OnBallot)
            list.push_back(fundamental);
    }
}

void TGameEngine::TComputerPlayers::ScoreTargets(TPlayer* player, TDoubleKeyList& list) const {
    const TLeader* own = player ? player->Leader : nullptr;
    if (!own || !own->Relations)
        return;
    const TRelations& relations = *own->Relations;
    const TPU* root = Engine->RootUnit.get();
    const bool primaries = player->IsFocusOnPrimaries();

    std::vector<TPlayer*> candidates;
    if (primaries) {
        for (int i = 0; own->Party && i < own->Party->GetCandidateCount(); ++i) {
            const TLeader* candidate = own->Party->GetCandidate(i);
            if (candidate->Player && relations.CanAttack(candidate))
                candidates.push_back(candidate->Player);
        }
    } else {
        for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
            TPlayer* other = Engine->Players.GetActivePlayer(i);
            if (other->Leader && other->Leader->Party != own->Party && relations.CanAttack(other->Leader))
                candidates.push_back(other);
        }
    }

    std::vector<TPU*> ballotUnits;
    if (!primaries)
        Engine->Elections.ListPartyBallotUnits(own, root, ballotUnits);
    for (TPlayer* other : candidates) {
        const TLeader* rival = other->Leader;
        double score = 0.0;
        if (primaries) {
            score += HalfSeatShare(TPoll::ResultForUnit(player->CurrentPolls.PrimaryPoll, root), rival);
        } else {
            double seats = 0.0;
            for (const TPU* unit : ballotUnits) {
                const TSeats* record = TPoll::ResultForUnit(player->CurrentPolls.GeneralPoll, unit);
                if (record)
                    seats += static_cast<double>(record->GetCandidateSeats(rival));
            }
            // Without a unit where the party stands, or without a poll, nobody is projected to win there.
            const double standing =
                ballotUnits.empty() ? 0.0 : seats / static_cast<double>(ballotUnits.size()) * 100.0 / 2.0;
            if (standing == 0.0)
                continue;
            score += standing;
        }
        score += 10.0 * (root ? root->Issues.GetMomentum(rival) : 0.0);
        const int relation = std::clamp(SaturatedInt(relations.GetRelation(other)), 0, 100);
        score += 50 - relation / 2;
        if (rival->Status.IsUndecided())
            score /= 2.0;
        else if (rival->Status.IsNotSeeking())
            score /= 10.0;
        list.Add(score, other);
    }
    list.Sort(1);
}

TPlayer* TGameEngine::TComputerPlayers::GetRandomWeightedTarget(TPlayer* player, int count) const {
    TDoubleKeyList scored;
    ScoreTargets(player, scored);
    TIntKeyList draw;
    for (int i = 0; i < count && i < scored.Count(); ++i)
        draw.Add(SaturatedInt(scored.KeyAt(i)), scored.DataAt(i));
    if (draw.Count() == 0)
        return nullptr;
    return static_cast<TPlayer*>(draw.DataAt(WeightedRandomIndex(draw)));
}
