// The candidates' and running mates' day: rest for those with nothing planned, the day's planned activities
// with the travel between units, the clearing of the day's records, the days spent off the trail and the
// fading of the visit counts.
#include "Game_engine.h"
#include "Leader.h"
#include "Notes.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Policy_speech.h"
#include "Political_unit.h"
#include "Product.h"
#include "Surrogate.h"
#include "Vice_leader.h"

#include <cmath>

namespace {

constexpr double HomeBonus = 2.0;
constexpr double MostEnergy = 100.0;
constexpr double TravelCost = 2.0;
constexpr int DaysBetweenOffTrailStories = 14;

bool HasActivities(const TActivities* list) {
    return list && list->GetCount() > 0;
}

// What resting adds to the Energy Points, cut so they end at 100 at most; 0 or less means no rest.
double RestGain(double energy, double staminaLevel, double bonus) {
    double gain = bonus + staminaLevel;
    if (energy + gain > MostEnergy)
        gain = MostEnergy - energy;
    return gain;
}

// The edition's word for a political unit; empty for an edition that has none.
QString UnitWord(const TProduct& product) {
    if (product.IsPresidential)
        return QStringLiteral("state");
    if (product.IsCongressional)
        return QStringLiteral("region");
    if (product.IsUnitedKingdom)
        return QStringLiteral("constituency");
    if (product.IsCanada)
        return QStringLiteral("riding");
    return QString();
}

QString RestNote(const QString& opening, const QString& gainWord, double energy, double gain,
                 const QString& bonusText) {
    return opening + RealToDisplayText(gain) + gainWord + RealToDisplayText(energy) + QStringLiteral(" -> ") +
           RealToDisplayText(energy + gain) + bonusText + QStringLiteral(").");
}

} // namespace

// ---- Rest ----

void TGameEngine::TLeaderActivities::RestIdleLeaders() {
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetPlayerAt(i);
        TLeader* leader = player->Leader;
        if (!leader || HasActivities(leader->Activities.get()))
            continue;
        const double bonus = leader->Locations.Base == leader->Locations.Home ? HomeBonus : 0.0;
        const double energy = leader->Energy;
        const double gain = RestGain(energy, leader->EnergyFromStamina, bonus);
        if (gain <= 0)
            continue;
        const QString bonusText =
            bonus != 0 ? QStringLiteral(", +2 bonus for being in home ") + UnitWord(ProductInfo) : QString();
        const QString note =
            RestNote(QStringLiteral("Your leader had no activities scheduled, and so rested. +"),
                     QStringLiteral(" extra Energy Points ("), energy, gain, bonusText);
        leader->Energy = energy + gain;
        Engine->Notes.AddNote(player, note, true, TNotes::Activities);
    }
}

void TGameEngine::TLeaderActivities::RestIdleViceLeaders() {
    if (!Engine->ViceLeadersEnabled)
        return;
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetPlayerAt(i);
        ViceLeader* mate = player->RunningMate.get();
        if (!mate || HasActivities(mate->Activities.get()))
            continue;
        // A running mate without a home rests without the home bonus.
        const bool atHome = mate->HomeUnit && mate->BaseLocation == mate->HomeUnit->Name;
        const double bonus = atHome ? HomeBonus : 0.0;
        const double energy = mate->EnergyPoints;
        const double gain = RestGain(energy, mate->StaminaLevel, bonus);
        if (gain <= 0)
            continue;
        const QString note =
            RestNote(mate->Name.LastName + QStringLiteral(" had no activities scheduled, and so rested. +"),
                     QStringLiteral(" Energy Points ("), energy, gain,
                     atHome ? QStringLiteral(", +2 bonus for being in home state") : QString());
        mate->AddEnergyPoints(gain);
        Engine->Notes.AddNote(player, note, true, TNotes::Activities);
    }
}

// ---- The day's activities ----

namespace {

void RunLeaderActivity(TGameEngine& engine, TLeader* leader, const TActivity& activity) {
    auto& part = engine.LeaderActivities;
    switch (activity.Kind) {
    case 4:
        part.DoLeaderBarnstorm(leader, activity);
        break;
    case 1:
        part.DoLeaderIssueKnowledge(leader, activity);
        break;
    case 2:
        part.DoLeaderDebatePrep(leader, activity);
        break;
    case 3:
        DoLeaderPolicySpeech(engine, leader, activity);
        break;
    case 5:
        part.DoLeaderFundraiser(leader, activity);
        break;
    case 6:
        part.DoLeaderRally(leader, activity);
        break;
    default:
        break;
    }
}

void RunViceLeaderActivity(TGameEngine& engine, ViceLeader* mate, const TActivity& activity) {
    auto& part = engine.LeaderActivities;
    switch (activity.Kind) {
    case 4:
        part.DoViceLeaderBarnstorm(mate, activity);
        break;
    case 1:
        part.DoViceLeaderIssueKnowledge(mate, activity);
        break;
    case 2:
        part.DoViceLeaderDebatePrep(mate, activity);
        break;
    case 3:
        DoViceLeaderPolicySpeech(engine, mate, activity);
        break;
    case 5:
        part.DoViceLeaderFundraiser(mate, activity);
        break;
    case 6:
        part.DoViceLeaderRally(mate, activity);
        break;
    default:
        break;
    }
}

// Walks one campaigner's records of the day: each is carried out where the campaigner stands, then the
// campaigner travels to its unit; at the end of the day on to the planned unit, which then names where the
// campaigner is. Travel costs what charge takes for each move between two different units.
template <typename TRun, typename TCharge>
void WalkDay(const TActivities& list, TDateValue today, QString& current, QString& planned, TRun run,
             TCharge charge) {
    for (int i = 0; i < list.GetCount(); ++i) {
        const TActivity& activity = *list.GetActivity(i);
        if (activity.Date != today)
            continue;
        run(activity);
        if (activity.UnitName.isEmpty())
            continue;
        if (activity.UnitName != current)
            charge();
        current = activity.UnitName;
    }
    if (!planned.isEmpty() && planned != current) {
        charge();
        current = planned;
    }
    planned = current;
}

} // namespace

void TGameEngine::TLeaderActivities::RunScheduledActivities() {
    TGameEngine& engine = *Engine;
    const TDateValue today = engine.Calendar.CurrentDate;
    for (int i = 0; i < engine.Players.GetActivePlayerCount(); ++i) {
        TLeader* leader = engine.Players.GetActivePlayer(i)->Leader;
        if (!leader || !leader->Activities)
            continue;
        WalkDay(
            *leader->Activities, today, leader->Locations.Current, leader->Locations.Base,
            [&](const TActivity& activity) { RunLeaderActivity(engine, leader, activity); },
            [leader] { leader->Energy -= TravelCost; });
    }
    ClearLeaderActivities();

    if (!engine.ViceLeadersEnabled)
        return;
    for (int i = 0; i < engine.Players.GetActivePlayerCount(); ++i) {
        ViceLeader* mate = engine.Players.GetActivePlayer(i)->RunningMate.get();
        if (!mate || !mate->Activities)
            continue;
        WalkDay(
            *mate->Activities, today, mate->Location, mate->BaseLocation,
            [&](const TActivity& activity) { RunViceLeaderActivity(engine, mate, activity); },
            [mate] { mate->AddEnergyPoints(-TravelCost); });
    }
    ClearViceLeaderActivities();
}

// ---- Clearing the day's records ----

void TGameEngine::TLeaderActivities::RemoveActivitiesOfDay(TActivities& list) const {
    const TDateValue today = Engine->Calendar.CurrentDate;
    auto& records = list.List;
    for (std::size_t i = 0; i < records.size();) {
        if (records[i] && records[i]->Date == today)
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void TGameEngine::TLeaderActivities::ClearLeaderActivities() {
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        TLeader* leader = Engine->Players.GetPlayerAt(i)->Leader;
        if (leader && leader->Activities)
            RemoveActivitiesOfDay(*leader->Activities);
    }
}

void TGameEngine::TLeaderActivities::ClearViceLeaderActivities() {
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        ViceLeader* mate = Engine->Players.GetPlayerAt(i)->RunningMate.get();
        if (mate && mate->Activities)
            RemoveActivitiesOfDay(*mate->Activities);
    }
}

// ---- What the trail leaves behind ----

void TGameEngine::TLeaderActivities::ReportLeadersOffCampaignTrail() {
    if (ProductInfo.IsCongressional)
        return;
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        TLeader* leader = player->Leader;
        if (!leader || !leader->Status.IsOfficial())
            continue;
        ++leader->DaysOffTrail;
        if (leader->DaysOffTrail <= 0 || leader->DaysOffTrail % DaysBetweenOffTrailStories != 0)
            continue;
        const int power = SaturatedInt(ScaleAttributeToFive(leader->CommandStrength));
        Engine->News.AddStory(player, Engine->Issues.FindIssue(QStringLiteral("leadership")), power, -1,
                              leader->Name.LastName + QStringLiteral(" Not On Campaign Trail"), 0);
    }
}

void TGameEngine::TLeaderActivities::DecayVisitCounts() {
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        if (player->Leader)
            player->Leader->BarnstormCounts.AddToAll(-1);
        if (Engine->ViceLeadersEnabled && player->RunningMate)
            player->RunningMate->AddToBarnstormCounts(-1);
        const int surrogates = Engine->Surrogates.GetActiveSurrogateCount(player);
        for (int j = 0; j < surrogates; ++j)
            Engine->Surrogates.GetActiveSurrogate(player, j)->AddPointsToAll(-1);
    }
}
