#pragma once
// One campaign in the game: the player and the candidate it runs. Holds what the rules built so far need;
// the record grows with the rules that need more of it.

#include "Ads.h"
#include "Endorser_offers.h"
#include "Policy_speeches.h"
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
    // Made over the game's issues when the game is created; filled from a saved game otherwise.
    Theme PlayerTheme;
    TPolicySpeeches PolicySpeeches;
    // The lines of the player's notes.
    QStringList Notes;
    // The heading category of each note line, by line; 0 for a line added without one (a blank separator,
    // or a line appended to Notes directly). May be shorter than Notes.
    QList<int> NoteCategories;
    // Appends the line with its category, keeping NoteCategories in step with Notes.
    void AddNoteLine(const QString& text, int category) {
        while (NoteCategories.size() < Notes.size())
            NoteCategories.append(0);
        Notes.append(text);
        NoteCategories.append(category);
    }
    // The standing with every endorser; made by game creation or by the saved game\'s reader.
    std::unique_ptr<TEndorserOffers> EndorserOffers;
    TAds Ads;
    TPlayerType PlayerType;
    // Set when the candidate has left the race.
    bool Eliminated = false;
    // The running mate the player has taken; none until then.
    std::unique_ptr<ViceLeader> RunningMate;
    // Set once a running mate has been given to the player.
    bool RunningMateChosen = false;
    // The player may now pick a running mate; told at the start of each of its turns until it has.
    bool CanPickRunningMate = false;
    // The human takes this player over when the turn is handed on; counted as human from now.
    bool SwitchToHuman = false;
    // How many times the human went on with another candidate; each costs high-score points.
    int LeaderSwitches = 0;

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
