#pragma once
// A player's headquarters: the command points of the turn, what is committed of them, the base points the
// campaign gives and the morale that adds to the daily grant, with the regional projects under way. The
// engine grants and recounts; the headquarters only keeps the account and answers what is left.

#include "Date_value.h"
#include "Save_lines.h"

#include <memory>
#include <QString>
#include <vector>

class TGameEngine;
class TPlayer;
class TPU;

class THq {
public:
    // The projects under way in the player's ballot lines (ballot, targeting, Org. Strength, Footsoldiers,
    // Polling), rebuilt from those lines whenever they may have changed, with the prices of regional work
    // and of campaign-strength upgrades.
    class TRegionalCreations {
    public:
        enum TKind { Ballot, Targeting, OrgStrength, Footsoldiers, Polling, Kinds };
        // Cost kinds 5 to 12 are the campaign-strength upgrades, Command to Ground.
        static constexpr int FirstUpgradeCostKind = 5;
        static constexpr int LastUpgradeCostKind = 12;

        struct TCreation {
            explicit TCreation(TDateValue startDate = 0) : StartDate(startDate) {}
            int Kind = Ballot;
            // A fundamental unit; a load always finds one.
            TPU* Unit = nullptr;
            double Progress = 0;
            int Required = 0;
            TDateValue StartDate;

            // "Error" for a kind outside the table.
            QString GetKindText() const;
            void Save(TSaveWriter& writer) const;
            // The unit by name under the engine's root; a name no unit has is a damaged save.
            void Load(TSaveReader& reader, const TGameEngine& engine);
        };

        TRegionalCreations(TGameEngine* engine, TPlayer* player) : Engine(engine), Player(player) {}
        TRegionalCreations(const TRegionalCreations&) = delete;
        TRegionalCreations& operator=(const TRegionalCreations&) = delete;

        TGameEngine* const Engine;
        TPlayer* const Player;
        // Unit by unit in the root's order of fundamental units, and within a unit by kind.
        std::vector<std::unique_ptr<TCreation>> Items;

        int GetCount() const { return static_cast<int>(Items.size()); }
        // Replaces the list with what the ballot lines hold under way now; nothing of the old list survives.
        void Rebuild();
        double GetPointsPerDay(int costKind) const;
        // The points the work still to do costs this turn, at most a turn's worth of days; never negative.
        double GetTurnCost(int costKind, double required, double progress, double scale) const;
        double GetTotalTurnCost() const;
        // Money one day of Org. Strength (2) or Footsoldiers (3) work costs; 0 for any other kind.
        double GetKindFactor(int kind) const;

        // A count line, then five lines a creation.
        void Save(TSaveWriter& writer) const;
        // Replaces the list with the creations read.
        void Load(TSaveReader& reader);
    };

    THq(TPlayer* player, double baseCps, TGameEngine* engine);
    // For a load: THq::Load must follow before any other use.
    explicit THq(TPlayer* player) : Player(player) {}
    THq(const THq&) = delete;
    THq& operator=(const THq&) = delete;

    // Added to every grant.
    double BonusCps = 0;
    // The points of the turn (of the day, for a computer player).
    double TurnCps = 0;
    double UsedCps = 0;
    double BaseCps = 0;
    std::unique_ptr<TRegionalCreations> Creations;
    // Set every day by the turn; may be negative.
    double Morale = 0;
    TPlayer* Player = nullptr;
    TGameEngine* Engine = nullptr;

    // At least 1.
    double GetDailyCommandPoints() const;
    // A human player is granted the days of the turn, but no more than the days left in the game, today
    // included; a computer player, which decides daily, one day.
    double ComputeTurnCommandPoints(int daysPerTurn) const;
    bool CanAfford(double amount) const { return TurnCps - UsedCps - amount >= 0; }
    // Never refuses: the points left may fall below zero, and the shortfall is taken from the candidate's
    // energy when the turn is processed.
    void SpendCommandPoints(double amount) { UsedCps += amount; }
    void ReturnCommandPoints(double amount) { UsedCps -= amount; }
    double GetCommandPointsLeft() const { return TurnCps - UsedCps; }
    double GetMorale() const { return Morale; }
    // The weighted personal activities of the candidate and the running mate on the day.
    double GetActivityPointsOnDate(TDateValue date) const;
    // "left/total" as the main screen shows it; "x" for the points left of a player whose turn it is not,
    // and " * -EPs" after a shortfall.
    QString CommandPointsText() const;

    // The five amounts, then the creations.
    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader, TPlayer* player, TGameEngine* engine);
};
