// A computer player's personal plans of the day: whether its candidate and running mate rest, and which
// fundraiser, barnstorm, policy speech, issue study and debate preparation they take on. Every plan is paid
// in command points when it is made and left dated today for the day's activities to carry out.

#include "Activities.h"
#include "Debate.h"
#include "Game_engine.h"
#include "Hq.h"
#include "Issues.h"
#include "Leader.h"
#include "Party.h"
#include "Player.h"
#include "Policy_speeches.h"
#include "Political_unit.h"
#include "Product.h"
#include "Random_helpers.h"
#include "Vice_leader.h"

#include <cmath>

namespace {

constexpr int IssueStudy = 1;
constexpr int DebatePrep = 2;
constexpr int PolicySpeech = 3;
constexpr int Barnstorm = 4;
constexpr int Fundraiser = 5;
// A skill is trained only while its progress counter is below this.
constexpr int ProgressCeiling = 25;

THq* HqOf(const TPlayer* player) {
    return player ? player->Hq.get() : nullptr;
}

// Spends the kind's command points when the player can pay them; false, spending nothing, otherwise.
bool PayFor(const TPlayer* player, int kind) {
    THq* hq = HqOf(player);
    const double cost = TActivities::GetCommandPointCost(kind);
    if (!hq || !hq->CanAfford(cost))
        return false;
    hq->SpendCommandPoints(cost);
    return true;
}

bool CanPayFor(const TPlayer* player, int kind) {
    const THq* hq = HqOf(player);
    return hq && hq->CanAfford(TActivities::GetCommandPointCost(kind));
}

TActivity* Record(TActivities* list, TDateValue date, int kind) {
    TActivity* record = list->AddActivity(date);
    record->Kind = kind;
    return record;
}

bool HasWholePointLeft(const TPlayer* player) {
    const THq* hq = HqOf(player);
    return hq && std::trunc(hq->GetCommandPointsLeft()) >= 1;
}

// 80, 40 or 25 percent by the energy left; no draw from 95 on.
bool RestsOn(double energy) {
    if (energy < 60)
        return Chance(80);
    if (energy < 80)
        return Chance(40);
    if (energy < 95)
        return Chance(25);
    return false;
}

double FundraisingTarget(const TGameEngine& engine, const TLeader& leader) {
    return ScaleAttributeToFive(leader.FundraisingStrength) * 1000 * engine.ScenarioFactors.MoneyCoefficient;
}

int CountFromToday(const std::vector<std::unique_ptr<TDebate>>& debates, TDateValue today) {
    const double day = std::trunc(today);
    int count = 0;
    for (const auto& debate : debates)
        if (debate && std::trunc(debate->Date) - day >= 0)
            ++count;
    return count;
}

int IndexOfIssue(const TIssues& issues, const TIssue* issue) {
    for (int i = 0; i < issues.GetIssueCount(); ++i)
        if (issues.GetIssue(i) == issue)
            return i;
    return -1;
}

} // namespace

// ---- helpers of other parts ----

TPoll* TGameEngine::TPollStore::GetFocusPoll(const TPlayer* player, bool publicPoll) const {
    if (!player)
        return nullptr;
    if (player->IsFocusOnGeneralElection())
        return publicPoll ? National.Latest() : player->CurrentPolls.GeneralPoll;
    if (!publicPoll)
        return player->CurrentPolls.PrimaryPoll;
    const TParty* party = player->Leader ? player->Leader->Party : nullptr;
    return party ? party->Polls.Latest() : nullptr;
}

void TGameEngine::RankUnitsByFundraiserAmount(TDoubleKeyList& list, const TPoll* poll, const TPlayer* player,
                                              bool vice, const TSurrogate* surrogate) const {
    const TPU* root = RootUnit.get();
    if (!root)
        return;
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        TPU* unit = root->GetFundamental(i);
        list.Add(GetFundraiserAmount(poll, player, unit, vice, surrogate, false), unit);
    }
    list.Sort(1);
}

int TGameEngine::TDebates::CountUpcomingLeaderDebates() const {
    return CountFromToday(LeaderDebates, Engine->Calendar.CurrentDate);
}

int TGameEngine::TDebates::CountUpcomingViceLeaderDebates() const {
    return CountFromToday(ViceLeaderDebates, Engine->Calendar.CurrentDate);
}

// ---- the candidate ----

void TGameEngine::TComputerPlayers::DoLeaderActivities(TPlayer* player) {
    TLeader* leader = player ? player->Leader : nullptr;
    if (!leader || ProductInfo.IsCongressional || !HasWholePointLeft(player))
        return;
    if (LeaderRests(leader))
        return;
    LeaderFundraiser(leader);
    if (leader->Status.IsOfficial())
        LeaderBarnstorm(leader);
    LeaderPolicySpeech(leader);
    LeaderIssueKnowledge(leader);
    LeaderDebatePrep(leader);
}

bool TGameEngine::TComputerPlayers::LeaderRests(const TLeader* leader) const {
    return leader && RestsOn(leader->Energy);
}

void TGameEngine::TComputerPlayers::LeaderIssueKnowledge(TLeader* leader) {
    if (!leader || !leader->Activities || leader->Attributes.issue_familiarity_progress >= ProgressCeiling)
        return;
    if (PayFor(leader->Player, IssueStudy))
        Record(leader->Activities.get(), Engine->Calendar.CurrentDate, IssueStudy);
}

void TGameEngine::TComputerPlayers::LeaderDebatePrep(TLeader* leader) {
    if (!leader || !leader->Activities || Engine->Debates.CountUpcomingLeaderDebates() == 0 ||
        leader->Attributes.debating_progress >= ProgressCeiling)
        return;
    if (PayFor(leader->Player, DebatePrep))
        Record(leader->Activities.get(), Engine->Calendar.CurrentDate, DebatePrep);
}

void TGameEngine::TComputerPlayers::LeaderFundraiser(TLeader* leader) {
    TPlayer* player = leader ? leader->Player : nullptr;
    if (!player || !leader->Activities || !CanPayFor(player, Fundraiser))
        return;
    // Without a poll there is nothing to rank the units by: no fundraiser today, and no draw for one.
    const TPoll* poll = Engine->PollStore.GetFocusPoll(player, true);
    if (!poll || !Engine->RootUnit || Engine->RootUnit->GetFundamentalCount() == 0)
        return;
    const bool anyway = Chance(50);
    if (leader->Funds.Funds >= FundraisingTarget(*Engine, *leader) && !anyway)
        return;
    TDoubleKeyList units;
    Engine->RankUnitsByFundraiserAmount(units, poll, player, false, nullptr);
    const TPU* unit = static_cast<const TPU*>(units.DataAt(0));
    PayFor(player, Fundraiser);
    TActivity* record = Record(leader->Activities.get(), Engine->Calendar.CurrentDate, Fundraiser);
    record->UnitName = unit->Name;
    leader->Locations.Current = unit->Name;
}

void TGameEngine::TComputerPlayers::LeaderBarnstorm(TLeader* leader) {
    TPlayer* player = leader ? leader->Player : nullptr;
    if (!player || !leader->Activities || !CanPayFor(player, Barnstorm))
        return;
    // A strategy that weighs no unit leaves nowhere to go: nothing is paid.
    const TPU* unit = PickStrategyUnit(player);
    if (!unit)
        return;
    PayFor(player, Barnstorm);
    TActivity* record = Record(leader->Activities.get(), Engine->Calendar.CurrentDate, Barnstorm);
    record->UnitName = unit->Name;
    leader->Locations.Current = unit->Name;
    const TPlayer* target = ChooseTargetOpponent(unit, player);
    const TIssue* issue = ChooseBestIssue(unit, player, target);
    record->LeaderName = target && target->Leader ? target->Leader->Id : leader->Id;
    record->IssueName = issue ? issue->Id : QString();
}

void TGameEngine::TComputerPlayers::LeaderPolicySpeech(TLeader* leader) {
    TPlayer* player = leader ? leader->Player : nullptr;
    if (!player || !leader->Activities)
        return;
    const bool affordable = CanPayFor(player, PolicySpeech);
    const bool available = player->PolicySpeeches.AnyAvailable();
    const bool inspired = Chance(ScaleAttributeToFive(leader->CommandStrength) * 10);
    if (!affordable || !available || !inspired || !Engine->RootUnit)
        return;
    const TIssues& issues = Engine->RootUnit->Issues;
    const TIssue* drawn = issues.GetRandomWeighted(nullptr);
    if (!drawn)
        return;
    // Every issue is looked at once, the one drawn last.
    const int count = Engine->Issues.GetIssueCount();
    int k = IndexOfIssue(issues, drawn);
    const TIssue* chosen = nullptr;
    for (int misses = 0; misses <= count;) {
        k = k + 1 >= count ? 0 : k + 1;
        const TIssue* issue = issues.GetIssue(k);
        if (issue && player->PolicySpeeches.IsAvailable(issue->Id)) {
            chosen = issue;
            break;
        }
        ++misses;
    }
    if (!chosen)
        return;
    PayFor(player, PolicySpeech);
    TActivity* record = Record(leader->Activities.get(), Engine->Calendar.CurrentDate, PolicySpeech);
    record->IssueName = chosen->Id;
    record->LeaderName = leader->Id;
}

// ---- the running mate ----

void TGameEngine::TComputerPlayers::DoViceLeaderActivities(TPlayer* player) {
    ViceLeader* vice = player ? player->RunningMate.get() : nullptr;
    if (!Engine->ViceLeadersEnabled || !vice || !HasWholePointLeft(player))
        return;
    if (ViceLeaderRests(vice))
        return;
    ViceLeaderFundraiser(vice);
    ViceLeaderBarnstorm(vice);
    ViceLeaderIssueKnowledge(vice);
    ViceLeaderDebatePrep(vice);
}

bool TGameEngine::TComputerPlayers::ViceLeaderRests(const ViceLeader* vice) const {
    return vice && RestsOn(vice->EnergyPoints);
}

void TGameEngine::TComputerPlayers::ViceLeaderIssueKnowledge(ViceLeader* vice) {
    if (!vice || !vice->Activities || vice->IssueFamiliarityCounter >= ProgressCeiling)
        return;
    if (PayFor(vice->Player, IssueStudy))
        Record(vice->Activities.get(), Engine->Calendar.CurrentDate, IssueStudy);
}

void TGameEngine::TComputerPlayers::ViceLeaderDebatePrep(ViceLeader* vice) {
    if (!vice || !vice->Activities || Engine->Debates.CountUpcomingViceLeaderDebates() == 0 ||
        vice->DebatingCounter >= ProgressCeiling)
        return;
    if (PayFor(vice->Player, DebatePrep))
        Record(vice->Activities.get(), Engine->Calendar.CurrentDate, DebatePrep);
}

void TGameEngine::TComputerPlayers::ViceLeaderFundraiser(ViceLeader* vice) {
    TPlayer* player = vice ? vice->Player : nullptr;
    const TLeader* leader = player ? player->Leader : nullptr;
    if (!leader || !vice->Activities)
        return;
    // As the candidate's: no poll, no fundraiser and no draw.
    if (!Engine->PollStore.GetFocusPoll(player, true))
        return;
    const bool anyway = Chance(5);
    if (!CanPayFor(player, Fundraiser))
        return;
    if (leader->Funds.Funds >= FundraisingTarget(*Engine, *leader) && !anyway)
        return;
    const TPU* unit = PickStrategyUnit(player);
    if (!unit)
        return;
    PayFor(player, Fundraiser);
    TActivity* record = Record(vice->Activities.get(), Engine->Calendar.CurrentDate, Fundraiser);
    record->UnitName = unit->Name;
    vice->Location = unit->Name;
}

void TGameEngine::TComputerPlayers::ViceLeaderBarnstorm(ViceLeader* vice) {
    TPlayer* player = vice ? vice->Player : nullptr;
    if (!player || !player->Leader || !vice->Activities || !CanPayFor(player, Barnstorm))
        return;
    const TPU* unit = PickStrategyUnit(player);
    if (!unit)
        return;
    PayFor(player, Barnstorm);
    TActivity* record = Record(vice->Activities.get(), Engine->Calendar.CurrentDate, Barnstorm);
    record->UnitName = unit->Name;
    vice->Location = unit->Name;
    const TPlayer* target = ChooseTargetOpponent(unit, player);
    const TIssue* issue = ChooseBestIssue(unit, player, target);
    record->LeaderName = target && target->Leader ? target->Leader->Id : player->Leader->Id;
    record->IssueName = issue ? issue->Id : QString();
}
