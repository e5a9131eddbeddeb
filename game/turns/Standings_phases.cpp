// The daily phases that let campaign effects on the issues fade, judge plank switches, mend poor relations
// and turn each candidate's national momentum into news and headquarters morale.
#include "Game_engine.h"
#include "Issues.h"
#include "Number_limits.h"
#include "Political_unit.h"
#include "Random_helpers.h"

#include <cmath>
#include <cstdlib>

namespace {

// Relations below this mend by a point a week.
constexpr double PoorRelation = 50.0;
constexpr double ImportanceDecayPerDay = 0.05;

} // namespace

void TGameEngine::TUnitStandings::DecayIssueStandings() {
    const TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    for (int i = 0; i < root->GetFundamentalCount(); ++i)
        root->GetFundamental(i)->Issues.DecayMomentum();
}

void TGameEngine::TUnitStandings::DecayIssueImportance() {
    const TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    const int issueCount = root->Issues.GetIssueCount();
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        const TIssues& issues = root->GetFundamental(i)->Issues;
        // Every unit holds the game's issues in the national order (checked after creation and loads).
        for (int j = 0; j < issueCount; ++j) {
            TIssue* issue = issues.GetIssue(j);
            if (!issue)
                continue;
            issue->ImportanceProgress -= ImportanceDecayPerDay;
            if (issue->ImportanceProgress >= 0.0)
                continue;
            if (issue->Importance > 1.0) {
                issue->Importance = std::trunc(issue->Importance - 1.0);
                issue->ImportanceProgress += 100.0;
            } else {
                issue->ImportanceProgress = 0.0;
            }
        }
    }
}

void TGameEngine::TIssuesG::ProcessPlankChanges() {
    TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        TLeader* leader = player->Leader;
        if (!leader)
            continue;
        for (int j = 0; j < leader->Platform.GetPlankCount(); ++j) {
            TPlatform::TPlank* plank = leader->Platform.GetPlank(j);
            if (plank->Position == plank->PreviousPosition)
                continue;
            const int steps = std::abs(plank->Position - plank->PreviousPosition);
            // The plank's issue weighs as the universal unit's issue at the plank's own index.
            const TIssue* national = root->Issues.GetIssue(j);
            const double importance = national ? national->Importance : 0.0;
            const bool alienated = Chance(20.0 * steps);
            const bool flipFlop = Chance(importance * steps * 20.0);
            const QString& issueName = plank->Issue->Name;
            if (alienated) {
                Engine->Notes.AddNote(player,
                                      QStringLiteral("Your plank position change has alienated some of your "
                                                     "supporters! (Lose national Favorability, negative news "
                                                     "story.)"),
                                      true, TNotes::Alerts);
                Engine->News.AddStory(player, plank->Issue, 3, -1,
                                      leader->Name.LastName + QStringLiteral(" Loses Support Due To ") +
                                          issueName + QStringLiteral(" Issue Position Switch!"),
                                      0);
            } else if (flipFlop) {
                Engine->Notes.AddNote(
                    player, QStringLiteral("Your plank position change has caused a negative news story."),
                    true, TNotes::Alerts);
                Engine->News.AddStory(player, plank->Issue, 3, -1,
                                      leader->Name.LastName + QStringLiteral(" Flip-Flops On ") + issueName +
                                          QStringLiteral(" Issue!"),
                                      0);
            } else {
                Engine->Notes.AddNote(player,
                                      QStringLiteral("We have gotten away with changing our ") + issueName +
                                          QStringLiteral(" plank position!"),
                                      true, TNotes::More);
            }
            // Ten separate changes: each one reaches every voter group on its own.
            if (alienated)
                for (int k = 0; k < 10; ++k)
                    root->PeopleP.ChangeFavorability(leader, -steps);
            plank->PreviousPosition = plank->Position;
        }
    }
}

void TGameEngine::TRelationsG::RecoverRelations() {
    // Day 0 (30 December 1899) was a Saturday: relations mend on Saturdays only.
    if (SaturatedInt64(Engine->Calendar.CurrentDate) % 7 != 0)
        return;
    const TPlayers& players = Engine->Players;
    for (int i = 0; i < players.GetActivePlayerCount(); ++i)
        for (int j = i + 1; j < players.GetActivePlayerCount(); ++j) {
            const TPlayer* a = players.GetActivePlayer(i);
            const TPlayer* b = players.GetActivePlayer(j);
            if (!a->Leader || !a->Leader->Relations)
                continue;
            if (a->Leader->Relations->GetRelation(b) < PoorRelation)
                Engine->ChangeMutualRelations(1.0, a, b);
        }
}

namespace {

struct TMomentumBand {
    bool TLeader::*told;
    int power;
    int factor;
    const char* headline;
    // Only the two extreme bands alert every player.
    const char* ownNote;
    const char* othersNote;
};

constexpr TMomentumBand BigMo{&TLeader::BigMoTold,
                              5,
                              1,
                              " has the Big Mo'!",
                              "We have the Big Mo' (Big Momentum)!",
                              " has achieved Big Mo' (Big Momentum)."};
constexpr TMomentumBand Collapse{&TLeader::CollapseTold,
                                 5,
                                 -1,
                                 " campaign in collapse!",
                                 "Our campaign is in collapse (Big Negative Momentum)!",
                                 "'s campaign is in collapse (Big Negative Momentum)."};
constexpr TMomentumBand Momentum{&TLeader::MomentumTold, 3, 1, " has momentum!", nullptr, nullptr};
constexpr TMomentumBand NegativeMomentum{&TLeader::NegativeMomentumTold, 3,       -1,
                                         " has negative momentum",       nullptr, nullptr};

// Posts the band's story, and its alerts, once per candidate and game for every active player the test puts
// in the band.
template <typename TInBand> void Announce(TGameEngine& engine, const TMomentumBand& band, TInBand inBand) {
    TGameEngine::TPlayers& players = engine.Players;
    for (int i = 0; i < players.GetActivePlayerCount(); ++i) {
        TPlayer* player = players.GetActivePlayer(i);
        TLeader* leader = player->Leader;
        if (!leader || !inBand(engine.UnitStandings.GetNationalMomentum(player)) || leader->*band.told)
            continue;
        leader->*band.told = true;
        const QString& name = leader->Name.LastName;
        engine.News.AddStory(player, engine.Issues.FindIssue(QStringLiteral("leadership")), band.power,
                             band.factor, name + QLatin1String(band.headline), 0);
        if (!band.ownNote)
            continue;
        for (int j = 0; j < engine.PlayerCount(); ++j) {
            TPlayer* to = players.GetPlayerAt(j);
            engine.Notes.AddNote(to,
                                 to == player ? QString::fromUtf8(band.ownNote)
                                              : name + QString::fromUtf8(band.othersNote),
                                 true, TNotes::Alerts);
        }
    }
}

} // namespace

void TGameEngine::TUnitStandings::AnnounceBigMo() {
    const double big = RequiredForBigMo;
    Announce(*Engine, BigMo, [big](double v) { return v >= big; });
}

void TGameEngine::TUnitStandings::AnnounceCollapse() {
    const double big = RequiredForBigMo;
    Announce(*Engine, Collapse, [big](double v) { return v <= -big; });
}

void TGameEngine::TUnitStandings::AnnounceMomentum() {
    const double big = RequiredForBigMo;
    const double medium = RequiredForMedMo;
    Announce(*Engine, Momentum, [big, medium](double v) { return medium <= v && v < big; });
}

void TGameEngine::TUnitStandings::AnnounceNegativeMomentum() {
    const double big = RequiredForBigMo;
    const double medium = RequiredForMedMo;
    Announce(*Engine, NegativeMomentum, [big, medium](double v) { return -big < v && v <= -medium; });
}

void TGameEngine::TUnitStandings::RunMomentumNews() {
    AnnounceBigMo();
    AnnounceCollapse();
    AnnounceMomentum();
    AnnounceNegativeMomentum();
}

void TGameEngine::TUnitStandings::UpdateHQMorale() {
    TPlayers& players = Engine->Players;
    for (int i = 0; i < players.GetActivePlayerCount(); ++i) {
        TPlayer* player = players.GetActivePlayer(i);
        if (!player->Hq)
            continue;
        player->Hq->Morale = std::trunc(GetNationalMomentum(player) / StandingDivisor);
    }
}
