// Spies at work: their daily upkeep and the risk of being caught, and their way into a rival's headquarters.

#include "Game_engine.h"
#include "Leader.h"
#include "Message_service.h"
#include "Random_helpers.h"

namespace {

QString LastNameOf(const TPlayer* player) {
    return player && player->Leader ? player->Leader->Name.LastName : QString();
}

// Both sides are told, relations suffer and, half the time, the spying campaign gets a scandal story. A
// campaign where no issue carries scandals still gets the story, without an issue.
void SpyCaught(TGameEngine& engine, TPlayer* owner, TPlayer* target) {
    const int cost = engine.SpyOps.IfCaughtRelationsCost;
    const QString decrease = QStringLiteral("Causes relations to decrease by %1.").arg(cost);
    engine.Notes.AddNote(owner,
                         QStringLiteral("One of our ") + LastNameOf(target) +
                             QStringLiteral(" spies has been caught!") + decrease,
                         true, TNotes::Alerts);
    engine.Notes.AddNote(target,
                         QStringLiteral("We have caught a spy from the ") + LastNameOf(owner) +
                             QStringLiteral(" campaign!") + decrease,
                         true, TNotes::Alerts);
    engine.ChangeMutualRelations(-static_cast<double>(cost), owner, target);
    if (!Chance(50)) {
        engine.Notes.AddNote(owner, QStringLiteral("No scandal caused by spy being caught."), true,
                             TNotes::Alerts);
        return;
    }
    engine.Notes.AddNote(owner, QStringLiteral("Our spy has caused a scandal!"), true, TNotes::Alerts);
    TIssue* issue = engine.Issues.GetRandomScandalIssue();
    engine.News.AddStory(owner, issue, 3, -1,
                         QStringLiteral("Spy Caught By ") + LastNameOf(target) + QStringLiteral(" Campaign!"),
                         2);
}

} // namespace

void TGameEngine::TSpyOps::RunDailySpies() {
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* owner = Engine->Players.GetActivePlayer(i);
        TSpies* spies = owner->Spies.get();
        if (!spies)
            continue;
        for (int j = 0; j < spies->GetSpyCount();) {
            const TSpy& spy = spies->GetSpy(j);
            TPlayer* target = spy.target;
            if (!target) {
                MessageService().Log(QStringLiteral("A spy of %1 without a target was removed.")
                                         .arg(owner->Leader ? owner->Leader->Id : QString()));
                spies->DeleteSpyAt(j);
                continue;
            }
            // A spy on a campaign that has left the race idles for good, free of cost and risk.
            if (target->Eliminated) {
                ++j;
                continue;
            }
            if (owner->Leader)
                owner->Leader->Funds.AddAmount(-spy.cost, QStringLiteral("Spies"));
            if (!Chance(ChanceCaughtPerDay)) {
                ++j;
                continue;
            }
            SpyCaught(*Engine, owner, target);
            spies->DeleteSpyAt(j);
        }
    }
}

void TGameEngine::TCreationProgress::AdvanceSpies() {
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* owner = Engine->Players.GetActivePlayer(i);
        TSpies* spies = owner->Spies.get();
        if (!spies)
            continue;
        for (int q = 0; q < Engine->PlayerCount(); ++q) {
            const TPlayer* other = Engine->Players.GetPlayerAt(q);
            if (other == owner || !spies->HasWorkingSpyOn(other))
                continue;
            const QString text = spies->AttemptInfiltration(spies->FindWorkingSpyOn(other));
            if (!text.isEmpty())
                Engine->Notes.AddNote(owner, text, true, TNotes::Progress);
        }
    }
}
