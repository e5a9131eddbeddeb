#pragma once
// Notes to the players: the lines each player reads in its notes list after a turn, each under the heading
// of its category. The part keeps nothing itself; every line goes into the player's own list.

#include <QString>

class TGameEngine;
class TPlayer;

class TNotes {
public:
    // Heading numbers of the notes list.
    enum TCategory { Elections = 1, Breakthroughs = 5, Endorsements = 8, Alerts = 10 };

    explicit TNotes(TGameEngine* engine) : Engine(engine) {}
    TGameEngine* const Engine;

    // With onlyThisPlayer the note goes to that player alone, and to nobody when it is null or not one of
    // the engine's players; otherwise to every player, eliminated ones included. An empty text adds a blank
    // separator line without a category, never at the start of a list nor after another blank.
    void AddNote(TPlayer* player, const QString& text, bool onlyThisPlayer, int category) const;
};
