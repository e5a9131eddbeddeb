#pragma once
// What saving and loading a whole game give and take besides the engine itself.

#include "Game_engine.h"
#include "Save_lines.h"

#include <memory>
#include <optional>
#include <QString>
#include <QStringList>
#include <stdexcept>

// Where a loaded game looks for the campaign its body names: official campaigns in one folder, the user's
// in another, each campaign a folder directly inside.
struct TCampaignFolders {
    QString Official;
    QString User;
    // The folders of the installed program.
    static TCampaignFolders Installed();
};

// What TGameEngine::LoadGame gives: the game with the caller's header lines, or no game and the error that
// stopped the load.
struct TLoadedGame {
    std::unique_ptr<TGameEngine> Engine;
    QStringList Header;
    std::optional<EDamagedSave> Error;
};

// A save the game cannot make in its present state.
class ESaveRefused : public std::runtime_error {
public:
    explicit ESaveRefused(const QString& message)
        : std::runtime_error(message.toStdString()), text(message) {}
    const QString& Message() const { return text; }

private:
    QString text;
};
