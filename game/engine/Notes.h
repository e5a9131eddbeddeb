#pragma once
// Notes to the players: the lines each player reads in its notes list after a turn, each under the heading
// of its category. The part keeps nothing itself; every line goes into the player's own list.

#include <QString>

class TGameEngine;
class TPlayer;

class TNotes {
public:
    // Heading numbers of the notes list; a note may carry any other number, sorted like these and never
    // headed.
    enum TCategory {
        Title = 0,
        Elections = 1,
        Debates = 2,
        Spin = 3,
        Activities = 4,
        Breakthroughs = 5,
        Progress = 6,
        // Reminders, posted only on the last day of a turn.
        Upcoming = 7,
        Endorsements = 8,
        Scandals = 9,
        Alerts = 10,
        Unknown = 11,
        Pacs = 12,
        Ads = 13,
        More = 14,
    };

    explicit TNotes(TGameEngine* engine) : Engine(engine) {}
    TGameEngine* const Engine;

    // With onlyThisPlayer the note goes to that player alone, and to nobody when it is null or not one of
    // the engine's players; otherwise to every player, eliminated ones included. An empty text adds a blank
    // separator line without a category, never at the start of a list nor after another blank. An Upcoming
    // note is dropped on every day of a turn but the last.
    void AddNote(TPlayer* player, const QString& text, bool onlyThisPlayer, int category) const;
    // The text joins the start-of-turn messages of every player of the list, eliminated ones included;
    // only human players keep it.
    void AddMessageToAll(const QString& text) const;
    // Puts the player's notes in category order, keeping the posting order within a category, drops the
    // blank lines that have no category and sets each category's heading in front of it.
    void ArrangeNotes(TPlayer& player) const;
    // ---- the turn's start ----
    // Every player's notes are emptied, eliminated players' included.
    void ClearPlayerNotes() const;
    // Every player's candidate's expense list is emptied: what a player sees covers the turn being run.
    void ClearExpenseLists() const;
    // "Summary for: " and the current date, with " to " and the turn's last day in a turn of several days,
    // first line of every player's notes.
    void AddTurnHeader() const;
    // The heading line of the category, with a " " line after it and, unless it opens the list, one before.
    static void InsertCategoryHeading(TPlayer& player, int category);
    // "Unknown TNotes" for a number without a heading of its own.
    static QString CategoryHeading(int category);
};
