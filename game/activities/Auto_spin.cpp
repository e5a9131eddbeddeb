// Spin left to the computer: the day's stories ranked by what they are worth to the player, every point left
// put on the best of them, and a surrogate sent to help when that push is weak.

#include "Daily_news.h"
#include "Game_engine.h"
#include "Leader.h"
#include "News_story.h"
#include "Number_limits.h"
#include "Player.h"
#include "Random_helpers.h"
#include "Relations.h"
#include "Surrogate.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int SurrogateSpinKind = 7;
constexpr int BarnstormKind = 4;
constexpr int FundraiserKind = 5;
// Below this many spin points on its best story a player sends a surrogate as well.
constexpr int WeakSpin = 100;

} // namespace

int TGameEngine::TComputerPlayers::GetStoryScore(const TPlayer* player, const TNewsStory& story) const {
    const TPlayer* subject = story.Player;
    if (!story.OpenToSpin || !player || !subject)
        return 0;
    const bool scandal = story.Kind == TNewsStory::Lasting;
    if (subject == player)
        return scandal ? 75 : 50;
    const TLeader* leader = player->Leader;
    const TLeader* rival = subject->Leader;
    if (!leader || !rival || !leader->Relations || !leader->Relations->CanAttack(rival))
        return -1;
    // Kept wide: a story's extent and a rival's rank come from the files and may be anything.
    std::int64_t score = std::int64_t{15} * story.Extent + (scandal ? 25 : 0);
    score += std::int64_t{50} - SaturatedInt(leader->Relations->GetRelation(subject));
    if (player->PlayerTheme.TargetsPlayer(subject))
        score += 50;
    const bool sameParty = leader->Party && rival->Party == leader->Party;
    if (leader->NominationSecured) {
        if (sameParty)
            score /= 4;
        else
            score += 50;
    } else {
        TIntKeyList ranking;
        RankPartyCandidates(ranking, true, leader->Party);
        const int index = ranking.IndexOfData(rival);
        if (index >= 0)
            score += ranking.KeyAt(index);
        if (!sameParty)
            score /= 4;
    }
    return ClampToInt(score);
}

void TGameEngine::TComputerPlayers::RankStoriesForSpin(const TPlayer* player, TIntKeyList& list) const {
    const TDailyNews* today = Engine->News.Current();
    if (today)
        for (int i = 0; i < today->GetStoryCount(); ++i) {
            TNewsStory* story = today->GetStory(i);
            if (story->OpenToSpin)
                list.Add(GetStoryScore(player, *story), story);
        }
    list.Sort(1);
}

TSurrogate* TGameEngine::TSurrogates::ChooseBestSurrogate(const TPlayer* player, int kind) const {
    if (kind != SurrogateSpinKind && kind != BarnstormKind && kind != FundraiserKind)
        return nullptr;
    TIntKeyList ranking;
    for (int i = 0; i < GetActiveSurrogateCount(player); ++i) {
        TSurrogate* surrogate = GetActiveSurrogate(player, i);
        const int power = kind == SurrogateSpinKind ? surrogate->SpinPower
                          : kind == BarnstormKind   ? surrogate->BarnstormingPower
                                                    : surrogate->FundraisingPower;
        ranking.Add(power, surrogate);
    }
    if (ranking.Count() == 0)
        return nullptr;
    ranking.Sort(1);
    if (ranking.Count() == 1 || ranking.KeyAt(0) != ranking.KeyAt(1))
        return static_cast<TSurrogate*>(ranking.DataAt(0));
    int tied = 1;
    while (tied < ranking.Count() && ranking.KeyAt(tied) == ranking.KeyAt(0))
        ++tied;
    return static_cast<TSurrogate*>(ranking.DataAt(RandomBelow(tied)));
}

void TGameEngine::TComputerPlayers::AutoSpin() {
    TPlayers& players = Engine->Players;
    for (int p = 0; p < players.GetActivePlayerCount(); ++p) {
        TPlayer* player = players.GetActivePlayer(p);
        if (!player || !player->Spins)
            continue;
        TPlayer::TSpins& spins = *player->Spins;
        if (player->PlayerType.IsHuman() && !spins.AutoSpin)
            continue;
        TIntKeyList ranking;
        RankStoriesForSpin(player, ranking);
        if (ranking.Count() == 0)
            continue;
        // The best story takes every point left; the others get their entries with nothing more.
        for (int i = 0; i < ranking.Count(); ++i)
            spins.AddPoints(*static_cast<TNewsStory*>(ranking.DataAt(i)), spins.GetPointsLeft());
        if (!spins.AutoSpinSurrogates)
            continue;
        const TNewsStory& best = *static_cast<TNewsStory*>(ranking.DataAt(0));
        QString ignored;
        if (std::trunc(Engine->News.GetSpinPoints(player, best, ignored)) >= WeakSpin)
            continue;
        TSurrogate* surrogate = Engine->Surrogates.ChooseBestSurrogate(player, SurrogateSpinKind);
        if (!surrogate || surrogate->PointsLeft <= 0 || !surrogate->ActivityLog)
            continue;
        // Spin work names its story by id, as the spin phase finds it.
        TActivity* activity = surrogate->ActivityLog->AddActivity(Engine->Calendar.CurrentDate);
        activity->Kind = SurrogateSpinKind;
        activity->StoryHeadline = best.Id;
        --surrogate->PointsLeft;
    }
}
