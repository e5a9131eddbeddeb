#include "Game_engine.h"

#include "Leader.h"
#include "News_story.h"
#include "Number_limits.h"
#include "Offer.h"
#include "Player.h"

#include <cmath>
#include <memory>

namespace {

// A computer candidate's running interest at which he declares, and at which he gives up.
constexpr int DeclareInterest = 100;
constexpr int GiveUpInterest = 0;

// The candidate offers the first other player in the race to withdraw in his favour. With nobody else in
// the race there is nobody to take the offer, and none is made.
void OfferWithdrawal(TGameEngine& engine, TPlayer* player) {
    TPlayer* other = engine.Players.GetFirstOtherActivePlayer(player);
    if (!other || !other->Leader)
        return;
    TOffer offer(player->Leader, other->Leader);
    auto term = std::make_unique<TOfferTerm>();
    term->Kind = TOffer::OfferWithdrawal;
    offer.AddTerm(std::move(term), true);
    engine.ComputerPlayers.MakeOffer(offer);
}

// Each change of candidacy is told to every player and makes a story of the day on leadership, as strong
// as the candidate's command (one point more for a declaration).
void Announce(TGameEngine& engine, TPlayer* player, const QString& note, const QString& headline,
              int extraPower) {
    engine.Notes.AddNote(player, note, false, TNotes::Alerts);
    const int power = SaturatedInt(ScaleAttributeToFive(player->Leader->CommandStrength) + extraPower);
    engine.News.AddStory(player, engine.Issues.FindIssue(QStringLiteral("leadership")), power, 1, headline,
                         TNewsStory::Ordinary);
}

} // namespace

void TGameEngine::TComputerPlayers::ProcessCandidacies() {
    TPlayers& players = Engine->Players;
    for (int i = 0; i < players.GetActivePlayerCount(); ++i) {
        TPlayer* player = players.GetActivePlayer(i);
        TLeader* leader = player->Leader;
        if (!leader || leader->Status.IsOfficial() || !player->PlayerType.IsComputer())
            continue;
        player->UpdateCandidacyInclination();
        if (player->DecisionScore >= DeclareInterest) {
            leader->Declared = true;
        } else if (player->DecisionScore <= GiveUpInterest) {
            leader->Status.Value = TLeader::TStatus::NotSeeking;
            OfferWithdrawal(*Engine, player);
        }
    }
    for (int i = 0; i < players.GetActivePlayerCount(); ++i) {
        TPlayer* player = players.GetActivePlayer(i);
        TLeader* leader = player->Leader;
        if (!leader || !leader->Declared)
            continue;
        leader->Declared = false;
        leader->ExploratoryCommittee = false;
        leader->Status.Value = TLeader::TStatus::Official;
        Announce(*Engine, player,
                 leader->Name.LastName + QStringLiteral(" has officially entered the campaign!"),
                 leader->Name.LastName + QStringLiteral(" Enters Campaign!"), 1);
        if (leader->Nominee)
            player->CanPickRunningMate = true;
    }
    for (int i = 0; i < players.GetActivePlayerCount(); ++i) {
        TPlayer* player = players.GetActivePlayer(i);
        TLeader* leader = player->Leader;
        if (!leader || !leader->ExploratoryCommittee)
            continue;
        leader->ExploratoryCommittee = false;
        leader->Status.Value = TLeader::TStatus::Undecided;
        Announce(*Engine, player, leader->Name.LastName + QStringLiteral(" launches exploratory committee!"),
                 leader->Name.LastName + QStringLiteral(" Launches Exploratory Committee!"), 0);
    }
}
