#include "Scripted_host.h"

void TScriptedHost::ReportProgress(const QString& stage, int done, int total) {
    progress.push_back({stage, done, total});
}

void TScriptedHost::ProcessPendingEvents() {
    ++pendingEventCalls;
}

void TScriptedHost::ShowTurnProgress(bool, bool) {
    ++turnProgressCalls;
}

void TScriptedHost::ShowSpinForm(TPlayer* player, int dayIndex) {
    spinForms.emplace_back(player, dayIndex);
}
