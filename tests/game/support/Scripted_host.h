#pragma once
// An engine host for tests: records what the engine reports and answers the decisions it asks for from a
// script; a decision nobody scripted fails the running test.

#include "Engine_host.h"

#include <utility>
#include <vector>

class TScriptedHost : public TEngineHost {
public:
    struct TProgress {
        QString stage;
        int done = 0;
        int total = 0;
    };
    std::vector<TProgress> progress;
    int pendingEventCalls = 0;
    int turnProgressCalls = 0;
    // The player and the day index of every spin dialog asked for.
    std::vector<std::pair<TPlayer*, int>> spinForms;

    void ReportProgress(const QString& stage, int done, int total) override;
    void ProcessPendingEvents() override;
    void ShowTurnProgress(bool show, bool withPercent) override;
    void ShowSpinForm(TPlayer* player, int dayIndex) override;
};
