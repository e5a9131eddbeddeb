#pragma once
// One campaign in the game: the player and the candidate it runs. Holds what the rules built so far need;
// the record grows with the rules that need more of it.

#include "Ads.h"
#include "Theme.h"

#include <QStringList>

class TGameEngine;
class TLeader;

class TPlayer {
public:
    explicit TPlayer(TGameEngine* engine = nullptr) : Ads(engine) {}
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
    // Set when the candidate has left the race.
    bool Eliminated = false;
};
