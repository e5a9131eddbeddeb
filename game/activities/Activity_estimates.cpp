// What a rally and a policy speech are expected to do, for the day's steps and the planner alike.
#include "Game_engine.h"
#include "Issue.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Political_unit.h"
#include "Vice_leader.h"

#include <cmath>

double TGameEngine::TLeaderActivities::GetRallyAttendance(double power, const TPU* unit) const {
    const double people = unit ? unit->Description.Population : 0;
    const double attendance = power * 20 + power * people / 2000000;
    return attendance < 0 ? 0 : std::trunc(attendance);
}

double TGameEngine::TLeaderActivities::GetPolicySpeechPower(const TPlayer* player, bool vice,
                                                            const QString& issueId) const {
    const TLeader* leader = player ? player->Leader : nullptr;
    const ViceLeader* mate = vice && player ? player->RunningMate.get() : nullptr;
    if (!leader || (vice && !mate))
        return 0;
    // The candidate's spin carries the running mate's speech too.
    const double spin = ScaleAttributeToFive(leader->SpinStrength);
    const TIssue* issue = Engine->RootUnit ? Engine->RootUnit->Issues.FindIssue(issueId) : nullptr;
    const double importance = issue ? issue->Importance : 0;
    const double speaker =
        vice ? ScaleAttributeToModifier(mate->Leadership) + ScaleAttributeToModifier(mate->Charisma) - 2
             : ScaleAttributeToModifier(leader->Attributes.leadership) +
                   ScaleAttributeToModifier(leader->Attributes.charisma);
    const double power = spin + importance - 1 + speaker;
    return power < 0 ? 0 : power;
}

int TGameEngine::TLeaderActivities::GetPolicySpeechBackfireChance(const TPlayer* player, bool vice,
                                                                  const TPlayer* target) const {
    const TLeader* leader = player ? player->Leader : nullptr;
    const ViceLeader* mate = vice && player ? player->RunningMate.get() : nullptr;
    if (!leader || (vice && !mate))
        return 0;
    const double experience = vice ? mate->Experience : leader->Attributes.experience;
    double chance = (5 - ScaleAttributeToFive(experience)) * 5 + 5;
    if (target != player)
        chance *= 2;
    return SaturatedInt(chance);
}
