#include "Engine_host.h"

void THeadlessHost::ReportProgress(const QString&, int, int) {
    ++progressReports;
}

void THeadlessHost::ProcessPendingEvents() {}

void THeadlessHost::ShowTurnProgress(bool, bool) {}

void THeadlessHost::ShowSpinForm(TPlayer*, int) {}
