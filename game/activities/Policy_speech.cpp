// Policy speeches of the candidate and the running mate: one speech, two speakers.
#include "Policy_speech.h"

#include "Game_engine.h"
#include "Issue.h"
#include "Leader.h"
#include "Message_service.h"
#include "Notes.h"
#include "Number_limits.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Research.h"
#include "Vice_leader.h"

#include <cmath>

void AddOwnCauseSpeechHeadlines(QStringList& list, const QString& speaker, bool female,
                                const QString& issueName, const QString& nationName) {
    list << speaker + QStringLiteral(" Gives Stirring Speech!")
         << speaker + QStringLiteral(" Talks To Packed Audience About ") + issueName
         << speaker + QStringLiteral(" Puts Forward Vision For ") + issueName
         << speaker + QStringLiteral(" Says ") + (female ? QStringLiteral("Her ") : QStringLiteral("His ")) +
                issueName + QStringLiteral(" Position Best For ") + nationName;
}

void AddRivalSpeechHeadlines(QStringList& list, const QString& speaker, const QString& rival,
                             const QString& issueName, const QString& nationName) {
    list << speaker + QStringLiteral(" Blasts ") + rival + QStringLiteral(" In Campaign Speech!")
         << speaker + QStringLiteral(" Rips ") + rival + QStringLiteral("'s Position on ") + issueName +
                QStringLiteral("!")
         << speaker + QStringLiteral(" Says ") + rival + QStringLiteral("'s ") + issueName +
                QStringLiteral(" Position Dangerous for ") + nationName;
}

namespace {

// Who gives a speech. The lasting bonus or penalty always goes to the player's candidate.
struct TSpeaker {
    TPlayer* player = nullptr;
    TLeader* leader = nullptr;
    ViceLeader* mate = nullptr; // null for the candidate himself
    QString lastName;
    bool female = false;
};

QString SpeechOn(const QString& lastName, const TIssue* issue) {
    return lastName + QStringLiteral("'s policy speech on the ") + issue->Name;
}

// The nation's importance of the issue, whole; 0 when the universal unit holds no copy of it.
int NationalImportance(const TGameEngine& engine, const TIssue* issue, bool floorAtZero) {
    const TIssue* national = engine.RootUnit ? engine.RootUnit->Issues.FindIssue(issue->Id) : nullptr;
    if (!national)
        return 0;
    const double importance = floorAtZero && national->Importance < 0 ? 0 : national->Importance;
    return SaturatedInt(importance);
}

void GiveSpeech(TGameEngine& engine, const TSpeaker& speaker, const TActivity& activity) {
    TIssue* issue = engine.Issues.FindIssue(activity.IssueName);
    TPlayer* target = engine.Players.FindPlayerByLeaderId(activity.LeaderName);
    TPlayer* player = speaker.player;
    TLeader* leader = speaker.leader;
    const QString skipped = !player || !leader ? QStringLiteral("the speaker has no candidate")
                            : !issue           ? QStringLiteral("no such issue")
                            : !target          ? QStringLiteral("no player's candidate has that id")
                                               : QString();
    if (!skipped.isEmpty()) {
        MessageService().Log(QStringLiteral("Policy speech of %1 on \"%2\" about \"%3\" skipped: %4")
                                 .arg(speaker.lastName, activity.IssueName, activity.LeaderName, skipped));
        return;
    }
    const bool vice = speaker.mate != nullptr;
    if (vice) {
        speaker.mate->AddEnergyPoints(-10);
    } else {
        leader->Energy -= 10;
        leader->DaysOffTrail = 0;
        // A pending breakthrough is given up by the candidate's next speech, whether or not one is left.
        if (player->PolicySpeeches.UseBreakthrough && player->Research)
            player->Research->ConsumeCompletedBreakthrough(issue, target);
        player->PolicySpeeches.UseBreakthrough = false;
    }
    player->PolicySpeeches.SetAvailable(issue->Id, false);
    auto& part = engine.LeaderActivities;
    const double power = part.GetPolicySpeechPower(player, vice, issue->Id);

    if (!Chance(std::trunc(power * 10))) {
        engine.Notes.AddNote(
            player, SpeechOn(speaker.lastName, issue) + QStringLiteral(" issue did not make the news."), true,
            TNotes::Activities);
    } else if (Chance(part.GetPolicySpeechBackfireChance(player, vice, target))) {
        engine.Notes.AddNote(player,
                             SpeechOn(speaker.lastName, issue) + QStringLiteral(" issue has backfired!"),
                             false, TNotes::Alerts);
        leader->IssueBonuses.AddBonus(issue->Id, -1);
        engine.Notes.AddNote(
            player,
            leader->Name.LastName +
                QStringLiteral(" receives permanent issue penalty from policy speech on the ") + issue->Name +
                QStringLiteral(" issue."),
            false, TNotes::Alerts);
        // The story's extent keeps a negative importance: an unknown one (-1) weighs for the speaker.
        engine.News.AddStory(player, issue, NationalImportance(engine, issue, false), -1,
                             speaker.lastName + QStringLiteral(" speech backfires!"), 0);
    } else {
        const bool effect = Chance(power * 10);
        if (Chance(10)) {
            leader->IssueBonuses.AddBonus(issue->Id, 1);
            engine.Notes.AddNote(
                player,
                leader->Name.LastName +
                    QStringLiteral(" receives permanent issue bonus from policy speech on the ") +
                    issue->Name + QStringLiteral(" issue."),
                false, TNotes::Alerts);
        }
        const bool ownCause = target == player;
        const QString nation = engine.RootUnit ? engine.RootUnit->Description.Name : QString();
        QStringList headlines;
        if (ownCause)
            AddOwnCauseSpeechHeadlines(headlines, speaker.lastName, speaker.female, issue->Name, nation);
        else
            AddRivalSpeechHeadlines(headlines, speaker.lastName, target->Leader->Name.LastName, issue->Name,
                                    nation);
        const QString headline = headlines.at(RandomBelow(static_cast<int>(headlines.size())));
        const int sign = ownCause ? 1 : -1;
        engine.News.AddStory(target, issue, NationalImportance(engine, issue, true), effect ? sign : 0,
                             headline, 0);
        engine.Notes.AddNote(player,
                             SpeechOn(speaker.lastName, issue) + QStringLiteral(" issue made the news!"),
                             true, TNotes::Activities);
    }
    // Every speech aimed at a rival sours both candidates on each other, whatever came of it.
    if (target != player)
        engine.ChangeMutualRelations(-1.0, player, target);
}

} // namespace

void DoLeaderPolicySpeech(TGameEngine& engine, TLeader* leader, const TActivity& activity) {
    if (!leader)
        return;
    GiveSpeech(engine, {leader->Player, leader, nullptr, leader->Name.LastName, leader->Sex.IsFemale()},
               activity);
}

void DoViceLeaderPolicySpeech(TGameEngine& engine, ViceLeader* mate, const TActivity& activity) {
    if (!mate)
        return;
    TLeader* leader = mate->Player ? mate->Player->Leader : nullptr;
    GiveSpeech(engine, {mate->Player, leader, mate, mate->Name.LastName, mate->Sex.IsFemale()}, activity);
}
