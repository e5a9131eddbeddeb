#pragma once
// One campaign in the game: the player and the candidate it runs. Holds what the rules built so far need;
// the record grows with the rules that need more of it.

#include "Ads.h"
#include "Research.h"
#include "Spy.h"
#include "Theme.h"
#include "Vice_leader.h"

#include <memory>
#include <QString>
#include <QStringList>

class TGameEngine;
class TLeader;

// Who plays a campaign: 0 a human, 1 the computer.
struct TPlayerType {
    int Value = 0;
    bool IsHuman() const { return Value == 0; }
    bool IsComputer() const { return Value == 1; }
};

class TPlayer {
public:
    explicit TPlayer(TGameEngine* engine = nullptr)
        : Ads(engine), Research(std::make_unique<TResearch>(engine)), Spies(std::make_unique<TSpies>()) {}
    TPlayer(const TPlayer&) = delete;
    TPlayer& operator=(const TPlayer&) = delete;

    // The player's place in the engine's player list.
    int Index = 0;
    // The candidate the player runs; the candidate belongs to its party's list.
    TLeader* Leader = nullptr;
    Theme PlayerTheme;
    // The lines of the player's notes.
    QStringList Notes;
    TAds Ads;
    TPlayerType PlayerType;
    // Set when the candidate has left the race.
    bool Eliminated = false;
    // The running mate the player has taken; none until then.
    std::unique_ptr<ViceLeader> RunningMate;

    // Texts shown to the player at the start of its turn. Only a human reads them, so a computer player's
    // list never grows.
    struct TMessages {
        explicit TMessages(const TPlayer* player) : Player(player) {}
        QStringList Lines;
        void AddMessage(const QString& text);
        const TPlayer* const Player;
    };
    TMessages Messages{this};
    // Replaced whole when a saved game is read.
    std::unique_ptr<TResearch> Research;
    std::unique_ptr<TSpies> Spies;
};
