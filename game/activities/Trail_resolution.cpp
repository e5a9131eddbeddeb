// A barnstorm or rally taking effect: its draws, the momentum each success brings, the notes that tell the
// players, then the trail story and the incidents.
#include "Game_engine.h"
#include "Issue.h"
#include "Leader.h"
#include "Message_service.h"
#include "Notes.h"
#include "Number_text.h"
#include "Party.h"
#include "Political_unit.h"
#include "Random_helpers.h"
#include "Vice_leader.h"

#include <algorithm>
#include <cstdint>

namespace {

QString ActivityWord(bool rally) {
    return rally ? QStringLiteral("Rally") : QStringLiteral("Barnstorming");
}

// Why an appearance cannot be resolved; empty when it can.
QString SkipReason(const TPlayer* player, int kind, const TPU* unit, const TSurrogate* surrogate,
                   const TIssue* issue, const TPlayer* target) {
    if (!player || !player->Leader || !unit)
        return QStringLiteral("no campaign or no unit");
    if (!issue)
        return QStringLiteral("its issue names no issue of the game");
    if (!target || !target->Leader)
        return QStringLiteral("its leader names no player's candidate");
    if (kind == 1 && !player->RunningMate)
        return QStringLiteral("the player has no running mate");
    if (kind != 0 && kind != 1 && !surrogate)
        return QStringLiteral("no surrogate holds it");
    return QString();
}

} // namespace

void TGameEngine::TLeaderActivities::ResolveBarnstormOrRally(TPlayer* player, int kind, TPU* unit,
                                                             const TSurrogate* surrogate,
                                                             const TActivity& activity, bool rally) {
    const TIssue* issue = Engine->Issues.FindIssue(activity.IssueName);
    const TPlayer* target = Engine->Players.FindPlayerByLeaderId(activity.LeaderName);
    const QString skipped = SkipReason(player, kind, unit, surrogate, issue, target);
    if (!skipped.isEmpty()) {
        MessageService().Log(QStringLiteral("%1 of \"%2\" on \"%3\" in \"%4\" skipped: %5")
                                 .arg(ActivityWord(rally), activity.LeaderName, activity.IssueName,
                                      activity.UnitName, skipped));
        return;
    }

    bool success = false;
    // A draw for every 100 points begun: certain while 100 or more are left, the rest's chance last.
    const auto draw = [&](std::int64_t budget, const TPlayer* drawTarget, const TIssue* drawIssue) {
        for (; budget > 0; budget -= 100) {
            if (!Chance(static_cast<double>(budget)))
                continue;
            success = true;
            const QString momentum = AddBarnstormMomentum(player, drawTarget, drawIssue, unit);
            ReportBarnstormSuccess(unit, player, surrogate, kind, drawIssue, momentum, rally);
        }
    };
    const double power = BarnstormPower(player, issue, target, kind, unit, surrogate, nullptr, rally);
    draw(TruncToInt64(power * 10), target, issue);

    const Theme& theme = player->PlayerTheme;
    for (int slot = 0; slot < std::min<int>(Theme::SlotCount, static_cast<int>(theme.SlotIssues.size()));
         ++slot) {
        const TIssue* slotIssue = theme.GetSlotIssue(slot);
        const TPlayer* who =
            slot < static_cast<int>(theme.SlotTargets.size()) ? theme.GetSlotWho(slot) : nullptr;
        const int level = theme.GetSlotIssueLevel(slot);
        if (level <= 0)
            continue;
        // A slot that is aimed at nobody has no standing to move.
        if (!who || !who->Leader) {
            MessageService().Log(QStringLiteral("Theme slot %1 of a %2 is aimed at nobody: no draw")
                                     .arg(slot)
                                     .arg(ActivityWord(rally)));
            continue;
        }
        draw(static_cast<std::int64_t>(level) * 10, who, slotIssue);
    }

    ReportBarnstormFailure(unit, player, kind, surrogate, success, rally);
    AddBarnstormHeadline(player, activity, kind, surrogate);
    CheckGaffe(player, kind, surrogate, success);
    CheckPieHit(player, kind, surrogate);
    CheckProtesters(player, kind, surrogate);
    CheckIssueInsight(player, kind, surrogate);
    CheckIntuitionBonus(player, kind, surrogate);
}

QString TGameEngine::TLeaderActivities::AddBarnstormMomentum(TPlayer* actor, const TPlayer* target,
                                                             const TIssue* issue, TPU* unit,
                                                             const TProduct& product) {
    const TIssue* there = unit && issue ? unit->Issues.FindIssue(issue->Id) : nullptr;
    if (!there || !target || !target->Leader)
        return QString();
    const double standing =
        ShiftUnitIssueStanding(unit, actor == target ? 10.0 : -10.0, issue, actor, target, 0.0);
    if (standing == 0)
        return QString();
    const TLeader* leader = target->Leader;
    QString name = leader->Name.LastName;
    if (product.IsCongressional || product.IsPrimeMinister) {
        // The local candidate's name; without a ballot line there is none, and the last name stands.
        if (const TCampaignRegional* line = unit->GetLeaderCampaign(leader))
            name = (leader->Party ? leader->Party->Abbreviation : QString()) + QLatin1Char(' ') +
                   line->CandidateName;
    }
    // Read after the change: a level the change added counts.
    const std::int64_t figure = TruncToInt64(standing * there->Importance);
    return (standing > 0 ? QStringLiteral(" +") : QStringLiteral(" ")) + QString::number(figure) +
           QStringLiteral(" to ") + name + QStringLiteral("'s momentum.");
}

void TGameEngine::TLeaderActivities::ReportBarnstormSuccess(const TPU* unit, TPlayer* player,
                                                            const TSurrogate* surrogate, int kind,
                                                            const TIssue* issue, const QString& momentum,
                                                            bool rally, const TProduct& product) const {
    const QString actor = GetActorName(player, kind, surrogate);
    const QString note = ActivityWord(rally) + QStringLiteral(" > success! > ") + actor +
                         QStringLiteral(" > ") + unit->Description.Name + QStringLiteral(" > ") +
                         (issue ? issue->Name : QString()) + QLatin1Char('.') + momentum;
    if (product.IsPresidential || product.IsPrimeMinister)
        Engine->Notes.AddNote(player, note, true, TNotes::Activities);
    if (product.IsCongressional)
        Engine->Notes.AddNote(player, note, false, TNotes::Activities);
}

void TGameEngine::TLeaderActivities::ReportBarnstormFailure(const TPU* unit, TPlayer* player, int kind,
                                                            const TSurrogate* surrogate, bool success,
                                                            bool rally) const {
    if (success)
        return;
    // The failure names a surrogate without the party, unlike the success note.
    QString actor;
    if (kind == 2 && surrogate)
        actor = Engine->Surrogates.Name + QLatin1Char(' ') + surrogate->PersonName.FullName();
    else if (kind == 0 || kind == 1)
        actor = GetActorName(player, kind, nullptr);
    Engine->Notes.AddNote(player,
                          ActivityWord(rally) + QStringLiteral(" > wasn't successful > ") + actor +
                              QStringLiteral(" > ") + unit->Description.Name + QLatin1Char('.'),
                          true, TNotes::Activities);
}
