// The day's upkeep of the candidates and their running mates: Energy Points back from stamina and from unused
// command points, the skills that fade unless worked on, and the daily stamina rates.

#include "Game_engine.h"
#include "Hq.h"
#include "Leader.h"
#include "Notes.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Player.h"
#include "Vice_leader.h"

#include <cmath>

namespace {

constexpr double EnergyCeiling = 100.0;
constexpr double EnergyPerStaminaRate = 5.0;

// What one of the four skill tracks says and how it behaves at the top and after a drop.
struct TSkillTrack {
    double* Level;
    int* Progress;
    // Debating tests the top of the scale before raising; issue familiarity raises, then clamps.
    bool TopTestedFirst;
    // Taken off the new level's ceiling after a drop.
    int DropMargin;
    // A leader's rise note names the two levels; a running mate's does not.
    bool RiseNamesLevels;
    QString RiseNote;
    QString DropNote;
    QString Warning;
    int WarningCategory;
};

void StepTrack(TGameEngine& engine, TPlayer* owner, const TSkillTrack& track) {
    double& level = *track.Level;
    int& progress = *track.Progress;
    TNotes& notes = engine.Notes;
    if (progress >= ScaleAttributeToPercent(level)) {
        if (track.TopTestedFirst && level >= 10) {
            progress = SaturatedInt(ScaleAttributeToPercent(level));
        } else {
            level += 1;
            progress = 10;
            if (level > 10) {
                level = 10;
                progress = SaturatedInt(ScaleAttributeToPercent(10));
            } else {
                QString text = track.RiseNote;
                if (track.RiseNamesLevels)
                    text += QStringLiteral(" (") + RealToDisplayText(level - 1) + QStringLiteral(" to ") +
                            RealToDisplayText(level) + QLatin1Char(')');
                notes.AddNote(owner, text, true, TNotes::Breakthroughs);
            }
        }
    } else if (progress < 0) {
        level -= 1;
        progress = SaturatedInt(ScaleAttributeToPercent(level) - track.DropMargin);
        if (level < 0) {
            level = 0;
            progress = 0;
        } else {
            notes.AddNote(owner, track.DropNote, true, TNotes::Alerts);
        }
    } else {
        progress -= 1;
    }
    if (progress < 5 && engine.Calendar.IsLastDayOfTurn())
        notes.AddNote(owner, track.Warning, true, track.WarningCategory);
}

TSkillTrack LeaderIssueTrack(TLeader& leader) {
    return {
        &leader.Attributes.issue_familiarity,
        &leader.Attributes.issue_familiarity_progress,
        false,
        10,
        true,
        QStringLiteral("Your Issue Familiarity has increased!"),
        QStringLiteral("Your Issue Familiarity has decreased."),
        QStringLiteral("You are becoming out of touch with the issues. You should do Issue Knowledge soon."),
        TNotes::Upcoming};
}

TSkillTrack LeaderDebatingTrack(TLeader& leader) {
    return {&leader.Attributes.debating,
            &leader.Attributes.debating_progress,
            true,
            10,
            true,
            QStringLiteral("Your Debating Skill has increased!"),
            QStringLiteral("Your Debating Skill has decreased."),
            QStringLiteral("You are losing your debating skill. You should do Debating Skill soon."),
            TNotes::Upcoming};
}

TSkillTrack MateIssueTrack(ViceLeader& mate) {
    return {&mate.IssueFamiliarity,
            &mate.IssueFamiliarityCounter,
            false,
            10,
            false,
            QStringLiteral("Your Vice-Leader's Issue Familiarity has increased!"),
            QStringLiteral("Your Vice-Leader's Issue Familiarity has decreased."),
            QStringLiteral("Your Vice-Leader is becoming out of touch with the issues. They should do Issue "
                           "Knowledge soon."),
            TNotes::Alerts};
}

TSkillTrack MateDebatingTrack(ViceLeader& mate) {
    return {&mate.Debating,
            &mate.DebatingCounter,
            true,
            1,
            false,
            QStringLiteral("Your Vice-Leader's Debating Skill has increased!"),
            QStringLiteral("Your Vice-Leader's Debating Skill has decreased."),
            QStringLiteral("Your Vice-Leader is losing debating skill. They should do Debating Skill soon."),
            TNotes::Alerts};
}

// The leaders' pass, then the running mates' when they are in play.
template <typename LeaderTrack, typename MateTrack>
void DriftSkill(TGameEngine& engine, const TProduct& product, LeaderTrack leaderTrack, MateTrack mateTrack) {
    if (product.IsCongressional)
        return;
    TGameEngine::TPlayers& players = engine.Players;
    for (int i = 0; i < players.GetActivePlayerCount(); ++i) {
        TPlayer* player = players.GetActivePlayer(i);
        if (player->Leader && !player->Leader->Status.IsNotSeeking())
            StepTrack(engine, player, leaderTrack(*player->Leader));
    }
    if (!engine.ViceLeadersEnabled)
        return;
    for (int i = 0; i < players.GetActivePlayerCount(); ++i) {
        TPlayer* player = players.GetActivePlayer(i);
        if (player->RunningMate)
            StepTrack(engine, player, mateTrack(*player->RunningMate));
    }
}

} // namespace

void TGameEngine::TLeaderActivities::RestoreEnergyFromStamina() {
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetPlayerAt(i);
        if (TLeader* leader = player->Leader) {
            const double before = leader->Energy;
            double gain = leader->EnergyFromStamina * EnergyPerStaminaRate;
            if (before + gain > EnergyCeiling)
                gain = EnergyCeiling - before;
            if (gain > 0) {
                const QString text = QLatin1Char('+') + RealToDisplayText(gain) +
                                     QStringLiteral(" Energy Points from Stamina (") +
                                     RealToDisplayText(before) + QStringLiteral(" to ") +
                                     RealToDisplayText(before + gain) + QStringLiteral(").");
                leader->Energy += gain;
                Engine->Notes.AddNote(player, text, true, TNotes::Progress);
            }
        }
        ViceLeader* mate = player->RunningMate.get();
        if (!Engine->ViceLeadersEnabled || !mate)
            continue;
        const double before = mate->EnergyPoints;
        double gain = mate->StaminaLevel * EnergyPerStaminaRate;
        if (before + gain > EnergyCeiling)
            gain = EnergyCeiling - before;
        if (gain > 0) {
            const QString text = mate->Name.LastName + QStringLiteral(" +") + RealToDisplayText(gain) +
                                 QStringLiteral(" Energy Points from Stamina (") + RealToDisplayText(before) +
                                 QStringLiteral(" to ") + RealToDisplayText(before + gain) +
                                 QStringLiteral(").");
            mate->AddEnergyPoints(gain);
            Engine->Notes.AddNote(player, text, true, TNotes::Progress);
        }
    }
    ConvertUnusedCommandPoints();
}

void TGameEngine::TLeaderActivities::ConvertUnusedCommandPoints() {
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        TLeader* leader = player->Leader;
        if (!leader || !player->Hq || leader->Energy >= EnergyCeiling)
            continue;
        const std::int64_t unused = TruncToInt64(player->Hq->TurnCps - player->Hq->UsedCps);
        if (unused < 1)
            continue;
        int converted = 0;
        double gain = 0;
        for (std::int64_t n = 0; n < unused && leader->Energy < EnergyCeiling; ++n) {
            ++converted;
            gain += leader->EnergyFromStamina;
            leader->Energy += leader->EnergyFromStamina;
        }
        player->Hq->UsedCps += converted;
        if (leader->Energy > EnergyCeiling) {
            gain -= leader->Energy - EnergyCeiling;
            leader->Energy = EnergyCeiling;
        }
        if (gain > 0)
            Engine->Notes.AddNote(player,
                                  QLatin1Char('+') + RealToDisplayText(gain) +
                                      QStringLiteral(" Energy Points from unused CPs (") +
                                      RealToDisplayText(leader->Energy - gain) + QStringLiteral(" to ") +
                                      RealToDisplayText(leader->Energy) + QStringLiteral(")."),
                                  true, TNotes::Progress);
    }
}

void TGameEngine::TLeaderRoster::RunSkillDrift(const TProduct& product) {
    UpdateIssueFamiliarity(product);
    UpdateDebatingSkill(product);
}

void TGameEngine::TLeaderRoster::UpdateIssueFamiliarity(const TProduct& product) {
    DriftSkill(*Engine, product, LeaderIssueTrack, MateIssueTrack);
}

void TGameEngine::TLeaderRoster::UpdateDebatingSkill(const TProduct& product) {
    DriftSkill(*Engine, product, LeaderDebatingTrack, MateDebatingTrack);
}

void TGameEngine::TLeaderRoster::UpdateStaminaRates() {
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetPlayerAt(i);
        if (player->Leader)
            player->Leader->EnergyFromStamina = ScaleAttributeToFive(player->Leader->Attributes.stamina);
        if (Engine->ViceLeadersEnabled && player->RunningMate)
            player->RunningMate->StaminaLevel = ScaleAttributeToFive(player->RunningMate->Stamina);
    }
}
