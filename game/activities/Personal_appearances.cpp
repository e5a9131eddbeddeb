// The candidate's and the running mate's days on the trail and at practice: barnstorms and rallies, which
// the trail resolution then carries out, and the days spent on issue knowledge or debate preparation.
#include "Game_engine.h"
#include "Issue.h"
#include "Leader.h"
#include "Message_service.h"
#include "Notes.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Vice_leader.h"

namespace {

constexpr double AppearanceEnergy = 10;
constexpr double PracticeEnergy = 5;
constexpr int MostBarnstormVisits = 10;
constexpr double IntuitionChance = 5;
constexpr double RallyPowerFactor = 3;
constexpr double RallyCostPerAttendee = 5;

constexpr int LeaderInPerson = 0;
constexpr int RunningMate = 1;

// What an appearance reads of its record, looked up once.
struct TAppearance {
    TPlayer* player = nullptr;
    TPU* unit = nullptr;
    TIssue* issue = nullptr;
    TPlayer* target = nullptr;
};

// The record's unit, issue and target player; an appearance that misses any of them is logged and left
// out before it costs or draws anything.
bool LookUp(TGameEngine& engine, TPlayer* player, const QString& who, const TActivity& activity,
            TAppearance& found) {
    found.player = player;
    found.unit = engine.RootUnit ? engine.RootUnit->FindByName(activity.UnitName) : nullptr;
    found.issue = engine.Issues.FindIssue(activity.IssueName);
    found.target = engine.Players.FindPlayerByLeaderId(activity.LeaderName);
    const QString skipped = !player || !player->Leader ? QStringLiteral("no campaign")
                            : !found.unit              ? QStringLiteral("no such unit")
                            : !found.issue             ? QStringLiteral("no such issue")
                            : !found.target || !found.target->Leader
                                ? QStringLiteral("no player's candidate has that id")
                                : QString();
    if (skipped.isEmpty())
        return true;
    MessageService().Log(
        QStringLiteral("%1 of %2 in \"%3\" on \"%4\" about \"%5\" skipped: %6")
            .arg(activity.IsRally() ? QStringLiteral("Rally") : QStringLiteral("Barnstorming"), who,
                 activity.UnitName, activity.IssueName, activity.LeaderName, skipped));
    return false;
}

// The 5 % chance of one more point on an issue of the player's theme. A slot left empty (a campaign with
// fewer than three issues) rewards nothing, though both draws are taken.
void RollIntuitionBonus(TGameEngine& engine, TPlayer* player, const QString& ending) {
    if (!Chance(IntuitionChance))
        return;
    const TIssue* issue = player->PlayerTheme.GetRandomSlotIssue();
    if (!issue)
        return;
    player->Leader->IssueBonuses.AddBonus(issue->Id, 1);
    engine.Notes.AddNote(player,
                         QStringLiteral("You received an intuition bonus for ") + issue->Name + ending +
                             QStringLiteral(" (+1 to issue.)"),
                         true, TNotes::Breakthroughs);
}

// What a rally of the campaigner costs: 5 for each person its power (before this visit is counted) draws.
double RallyCost(TGameEngine& engine, const TAppearance& at, int kind) {
    auto& part = engine.LeaderActivities;
    const double power =
        part.BarnstormPower(at.player, at.issue, at.target, kind, at.unit, nullptr, nullptr, true);
    return RallyCostPerAttendee * part.GetRallyAttendance(RallyPowerFactor * power, at.unit);
}

} // namespace

// ---- Barnstorms and rallies ----

void TGameEngine::TLeaderActivities::DoLeaderBarnstorm(TLeader* leader, const TActivity& activity) {
    TAppearance at;
    if (!leader || !LookUp(*Engine, leader->Player, leader->Name.LastName, activity, at))
        return;
    leader->Energy -= AppearanceEnergy;
    if (const int visits = leader->BarnstormCounts.GetCount(at.unit); visits < MostBarnstormVisits)
        leader->BarnstormCounts.AddCount(at.unit, 1);
    leader->DaysOffTrail = 0;
    RollIntuitionBonus(*Engine, at.player, QStringLiteral(" from barnstorming!"));
    ResolveBarnstormOrRally(at.player, LeaderInPerson, at.unit, nullptr, activity, false);
}

void TGameEngine::TLeaderActivities::DoLeaderRally(TLeader* leader, const TActivity& activity) {
    TAppearance at;
    if (!leader || !LookUp(*Engine, leader->Player, leader->Name.LastName, activity, at))
        return;
    const double cost = RallyCost(*Engine, at, LeaderInPerson);
    // Only an empty purse stops a rally, not one too small for it.
    if (leader->Funds.Funds <= 0)
        return;
    leader->Funds.AddAmount(-cost, QStringLiteral("Rally"));
    leader->Energy -= AppearanceEnergy;
    leader->BarnstormCounts.AddCount(at.unit, 1);
    leader->DaysOffTrail = 0;
    RollIntuitionBonus(*Engine, at.player, QStringLiteral(" from rally!"));
    ResolveBarnstormOrRally(at.player, LeaderInPerson, at.unit, nullptr, activity, true);
}

void TGameEngine::TLeaderActivities::DoViceLeaderBarnstorm(ViceLeader* mate, const TActivity& activity) {
    TAppearance at;
    if (!mate || !LookUp(*Engine, mate->Player, mate->Name.LastName, activity, at))
        return;
    mate->AddEnergyPoints(-AppearanceEnergy);
    if (mate->GetBarnstormCount(at.unit) < MostBarnstormVisits)
        mate->AddBarnstormCount(at.unit, 1);
    ResolveBarnstormOrRally(at.player, RunningMate, at.unit, nullptr, activity, false);
}

void TGameEngine::TLeaderActivities::DoViceLeaderRally(ViceLeader* mate, const TActivity& activity) {
    TAppearance at;
    if (!mate || !LookUp(*Engine, mate->Player, mate->Name.LastName, activity, at))
        return;
    TLeader* payer = at.player->Leader;
    const double cost = RallyCost(*Engine, at, RunningMate);
    if (payer->Funds.Funds <= 0)
        return;
    payer->Funds.AddAmount(-cost, QStringLiteral("Rally"));
    mate->AddEnergyPoints(-AppearanceEnergy);
    mate->AddBarnstormCount(at.unit, 1);
    ResolveBarnstormOrRally(at.player, RunningMate, at.unit, nullptr, activity, true);
}

// ---- Practice days ----

void TGameEngine::TLeaderActivities::DoLeaderIssueKnowledge(TLeader* leader, const TActivity&) {
    if (!leader)
        return;
    const QString note = leader->Attributes.IssueFamiliarityProgress();
    leader->Energy -= PracticeEnergy;
    Engine->Notes.AddNote(leader->Player, note, true, TNotes::Progress);
}

void TGameEngine::TLeaderActivities::DoLeaderDebatePrep(TLeader* leader, const TActivity&) {
    if (!leader)
        return;
    const QString note = leader->Attributes.DebatingProgress();
    leader->Energy -= PracticeEnergy;
    Engine->Notes.AddNote(leader->Player, note, true, TNotes::Progress);
}

void TGameEngine::TLeaderActivities::DoViceLeaderIssueKnowledge(ViceLeader* mate, const TActivity&) {
    if (!mate)
        return;
    const QString note = mate->IssueFamiliarityProgress();
    mate->AddEnergyPoints(-PracticeEnergy);
    Engine->Notes.AddNote(mate->Player, note, true, TNotes::Progress);
}

void TGameEngine::TLeaderActivities::DoViceLeaderDebatePrep(ViceLeader* mate, const TActivity&) {
    if (!mate)
        return;
    const QString note = mate->DebatingProgress();
    mate->AddEnergyPoints(-PracticeEnergy);
    Engine->Notes.AddNote(mate->Player, note, true, TNotes::Progress);
}
