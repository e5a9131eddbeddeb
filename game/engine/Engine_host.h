#pragma once
// What the engine asks of the program around it: turn progress, a moment for pending window events, and the
// decisions the rules leave to windows. The main window implements it; a game with no window runs on the
// headless host, which decides everything the way a computer-only game needs.
//
// A request the rules add later goes in as one more pure virtual here, with the headless answer in
// THeadlessHost and a scripted answer in the tests' scripted host, so that no implementation can forget it.

#include <QString>
#include <QStringList>

class TPlayer;

class TEngineHost {
public:
    virtual ~TEngineHost() = default;

    // Long steps (game creation, a turn of the computer players) say how far they are; done counts up to
    // total. Only shown, never decides anything.
    virtual void ReportProgress(const QString& stage, int done, int total) = 0;
    // Lets the window side handle what is waiting (repaints, a cancel click). Must not change the game.
    virtual void ProcessPendingEvents() = 0;
    // A turn is being processed: the window shows its progress display. Only shown, never decides anything.
    virtual void ShowTurnProgress(bool show, bool withPercent) = 0;
    // The human player's spin dialog on the kept day of news at dayIndex; returns once the player closed it.
    virtual void ShowSpinForm(TPlayer* player, int dayIndex) = 0;
};

// Runs a game without a window: progress and events are dropped (only counted, for tests and tools that
// want to know a step ran).
class THeadlessHost final : public TEngineHost {
public:
    void ReportProgress(const QString& stage, int done, int total) override;
    void ProcessPendingEvents() override;
    void ShowTurnProgress(bool show, bool withPercent) override;
    void ShowSpinForm(TPlayer* player, int dayIndex) override;

    int ProgressReports() const { return progressReports; }

private:
    int progressReports = 0;
};
