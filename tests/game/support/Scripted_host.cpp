#include "Scripted_host.h"

void TScriptedHost::ReportProgress(const QString& stage, int done, int total) {
    progress.push_back({stage, done, total});
}

void TScriptedHost::ProcessPendingEvents() {
    ++pendingEventCalls;
}
