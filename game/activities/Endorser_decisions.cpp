// The endorsers' day: the players' scores grow, then each endorser leans, decides or endorses by its
// ranking of the players, and computer players tied at the top bid command points.

#include "Endorser.h"
#include "Endorser_offers.h"
#include "Endorsers.h"
#include "Game_engine.h"
#include "Hq.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Party.h"
#include "Random_helpers.h"

#include <cmath>

namespace {

constexpr int ScoreCeiling = 95;
constexpr int EndorsementThreshold = 99;

} // namespace

bool TGameEngine::TComputerPlayers::CanCourtEndorser(const TEndorser* endorser, const TPlayer* player) const {
    const TLeader* leader = player ? player->Leader : nullptr;
    if (!endorser || !leader || !endorser->AllowsLeaderPosition(leader))
        return false;
    return !endorser->National || (leader->Party && leader->Party->RegionalAllUnits);
}

void TGameEngine::TCreationProgress::GainEndorserScores() {
    const TEndorsers& endorsers = Engine->Endorsers;
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        const TLeader* leader = player->Leader;
        TEndorserOffers* offers = player->EndorserOffers.get();
        if (!leader || !offers)
            continue;
        for (int k = 0; k < endorsers.GetEndorserCount(); ++k) {
            const TEndorser* endorser = endorsers.GetEndorser(k);
            if (endorser->HasEndorsed())
                continue;
            if (endorser->StartDate != 0 && Engine->Calendar.CurrentDate < endorser->StartDate)
                continue;
            if (!endorser->AllowsLeaderPosition(leader))
                continue;
            const int before = offers->Scores.KeyAt(k);
            int score = before;
            int bonus = 0;
            if (endorser->StatusPlayer == player && endorser->Status == TEndorser::Decided)
                bonus = 2;
            else if (endorser->StatusPlayer == player && endorser->Status == TEndorser::Leaning)
                bonus = 1;
            if (score < ScoreCeiling)
                score = std::min(SaturatedAdd(score, bonus), ScoreCeiling);
            if (Engine->ComputerPlayers.CanCourtEndorser(endorser, player) && score < ScoreCeiling)
                score = std::min(SaturatedAdd(score, endorsers.GetDailyScoreGain(player, endorser)),
                                 ScoreCeiling);
            const int points = offers->GetCpOffer(endorser);
            if (points != 0) {
                const int old = score;
                score =
                    SaturatedAdd(score, SaturatedInt(points * ScaleAttributeToFive(leader->CommandStrength)));
                Engine->Notes.AddNote(player,
                                      QStringLiteral("Endorsers > %1 > %2 -> %3 by CP x Command Strength.")
                                          .arg(endorser->Name)
                                          .arg(old)
                                          .arg(score),
                                      true, TNotes::Progress);
            }
            if (before < ScoreCeiling && score >= ScoreCeiling)
                Engine->Notes.AddNote(
                    player,
                    QStringLiteral("You have reached at or above 95 in your score for endorser ") +
                        endorser->Name +
                        QStringLiteral(". From now on, any further increases with this endorser "
                                       "require further PIPs or CPs."),
                    true, TNotes::Alerts);
            offers->SetCpOffer(endorser, 0);
            offers->Scores.SetKey(k, score);
        }
    }
}

void TGameEngine::TCreationProgress::RankPlayersForEndorser(TIntKeyList& ranking, int endorserIndex) const {
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        const int score = player->EndorserOffers ? player->EndorserOffers->Scores.KeyAt(endorserIndex) : -1;
        ranking.Add(score, player);
    }
    ranking.Sort(1);
}

void TGameEngine::TCreationProgress::BidOnEndorserTie(TEndorser* endorser, const TIntKeyList& ranking) const {
    const int top = ranking.KeyAt(0);
    if (ranking.KeyAt(1) != top)
        return;
    for (int i = 0; i < ranking.Count() && ranking.KeyAt(i) == top; ++i) {
        TPlayer* player = static_cast<TPlayer*>(ranking.DataAt(i));
        if (!player || !player->PlayerType.IsComputer())
            continue;
        const int points = RandomBelow(6);
        if (!player->Hq || !player->Hq->CanAfford(points) || !player->EndorserOffers)
            continue;
        player->Hq->SpendCommandPoints(points);
        player->EndorserOffers->SetCpOffer(endorser, player->EndorserOffers->GetCpOffer(endorser) + points);
    }
}

void TGameEngine::TCreationProgress::DecideEndorsements() {
    GainEndorserScores();
    Engine->Endorsers.RecheckRequirements();
    // Without a player in the race there is nobody to lean to or endorse.
    if (Engine->Players.GetActivePlayerCount() == 0)
        return;
    const double tomorrow = std::trunc(Engine->Calendar.CurrentDate) + 1;
    for (int e = 0; e < Engine->Endorsers.GetEndorserCount(); ++e) {
        TEndorser* endorser = Engine->Endorsers.GetEndorser(e);
        if (endorser->Status == TEndorser::Endorsed)
            continue;
        TIntKeyList ranking;
        RankPlayersForEndorser(ranking, e);
        const int first = ranking.KeyAt(0);
        const int second = ranking.KeyAt(1);
        TPlayer* leading = static_cast<TPlayer*>(ranking.DataAt(0));
        const bool above = first > EndorsementThreshold;
        const bool deadline = endorser->HasEndDate && endorser->EndDate == tomorrow;
        const bool tie = second > EndorsementThreshold && first == second;
        if ((above && !tie) || deadline) {
            endorser->Endorse(leading);
            continue;
        }
        if (first >= second + 50 || (first >= second + 25 && first >= 90))
            endorser->SetStatus(TEndorser::Decided, leading);
        else if (first >= second + 25)
            endorser->SetStatus(TEndorser::Leaning, leading);
        else
            endorser->SetStatus(TEndorser::Open, nullptr);
        if (above && tie)
            BidOnEndorserTie(endorser, ranking);
    }
}
