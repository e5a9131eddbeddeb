// What can happen on the campaign trail beside the event itself: a gaffe, a pie, protesters, an insight and
// an intuition bonus, each with draws of its own.
#include "Game_engine.h"
#include "Issue.h"
#include "Leader.h"
#include "Notes.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Research.h"
#include "Vice_leader.h"

namespace {

// A national issue drawn at random, or null without a draw when the game has none.
TIssue* RandomNationalIssue(const TGameEngine& engine) {
    return engine.Issues.GetIssueCount() > 0 ? engine.Issues.GetRandomIssue() : nullptr;
}

} // namespace

void TGameEngine::TLeaderActivities::CheckGaffe(TPlayer* player, int kind, const TSurrogate* surrogate,
                                                bool success) {
    const TLeader* leader = player ? player->Leader : nullptr;
    if (success || !leader)
        return;
    double chance = 1;
    // A surrogate is never too tired.
    double energy = 100;
    if (kind == 0 || kind == 1) {
        const ViceLeader* mate = player->RunningMate.get();
        if (kind == 1 && !mate)
            return;
        const double experience = kind == 0 ? leader->Attributes.experience : mate->Experience;
        const double familiarity = kind == 0 ? leader->Attributes.issue_familiarity +
                                                   leader->Attributes.issue_familiarity_progress / 100.0
                                             : mate->IssueFamiliarity + mate->IssueFamiliarityCounter / 100.0;
        energy = kind == 0 ? leader->Energy : mate->EnergyPoints;
        chance = 10 * (3 - ScaleAttributeToFive(experience) / 2) + 2 * (50 - energy) +
                 10 * (3 - ScaleAttributeToFive(familiarity) / 2);
    } else if (kind != 2 || !surrogate) {
        return;
    }
    if (!Chance(chance))
        return;
    TIssue* issue = RandomNationalIssue(*Engine);
    if (!issue)
        return;
    const double spin = leader->SpinStrength;
    const int power = spin > 5 ? 3 : 2;
    // A candidate who spins well always gets the story out first; a poor one only sometimes.
    if (spin < 5 && !Chance(ScaleAttributeToFive(spin) * 20))
        return;
    const QString actor = GetActorName(player, kind, surrogate);
    Engine->News.AddStory(
        player, issue, power, -1,
        actor + QStringLiteral(" Makes Gaffe On ") + issue->Name + QStringLiteral(" Issue!"), 0);
    QString note = (kind == 0 ? QStringLiteral("You") : actor) +
                   QStringLiteral(" made a gaffe while barnstorming or at a rally");
    if (energy < 50) {
        const bool male = kind == 1 && player->RunningMate->Sex.IsMale();
        note += QStringLiteral(" - ") +
                (kind == 0 ? QStringLiteral("you are")
                           : (male ? QStringLiteral("he") : QStringLiteral("she")) + QStringLiteral(" is")) +
                QStringLiteral(" probably too tired.");
    } else {
        note += QLatin1Char('.');
    }
    Engine->Notes.AddNote(player, note, true, TNotes::Alerts);
}

void TGameEngine::TLeaderActivities::CheckPieHit(TPlayer* player, int kind, const TSurrogate* surrogate) {
    if (!Chance(0.1))
        return;
    Engine->News.AddStory(player, Engine->Issues.FindIssue(QStringLiteral("leadership")), 1, 0,
                          GetActorName(player, kind, surrogate) + QStringLiteral(" Hit With Pie!"), 0);
}

void TGameEngine::TLeaderActivities::CheckProtesters(TPlayer* player, int kind, const TSurrogate* surrogate) {
    // The issue is drawn whether or not the protesters come.
    TIssue* issue = RandomNationalIssue(*Engine);
    if (!Chance(5) || !issue)
        return;
    Engine->News.AddStory(player, issue, 1, -1,
                          QStringLiteral("Noisy Protesters at ") + GetActorName(player, kind, surrogate) +
                              QStringLiteral(" Event"),
                          0);
}

void TGameEngine::TLeaderActivities::CheckIssueInsight(TPlayer* player, int kind, const TSurrogate*) {
    if (!Chance(5) || kind != 0 || !player || !player->Leader || !player->Research)
        return;
    TIssue* issue = RandomNationalIssue(*Engine);
    if (!issue)
        return;
    TPU* unit = Engine->RootUnit ? Engine->RootUnit->FindByName(player->Leader->Locations.Current) : nullptr;
    player->Research->AddCompletedBreakthrough(issue, nullptr, 0, unit);
    Engine->Notes.AddNote(player,
                          QStringLiteral("You gained an Insight into the ") + issue->Name +
                              QStringLiteral(" issue while barnstorming or at rally!"),
                          true, TNotes::Breakthroughs);
}

void TGameEngine::TLeaderActivities::CheckIntuitionBonus(TPlayer* player, int kind, const TSurrogate*) {
    // Only the candidate in person, and no draw for anyone else.
    if (kind != 0 || !player || !player->Leader || !Chance(5))
        return;
    TIssue* issue = RandomNationalIssue(*Engine);
    if (!issue)
        return;
    player->Leader->IssueBonuses.AddBonus(issue->Id, 1);
    Engine->Notes.AddNote(player,
                          QStringLiteral("You received an intuition bonus for ") + issue->Name +
                              QStringLiteral(" from barnstorming or rally!") +
                              QStringLiteral(" (+1 to issue.)"),
                          true, TNotes::Breakthroughs);
}
