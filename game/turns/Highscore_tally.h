#pragma once
// One run of the high-score tally: the scored player, the source of his figures, the running total and the
// caller's lines. The item steps of the Highscore sources add to it in the tally's fixed order.

#include "Game_engine.h"
#include "Leader.h"
#include "Number_text.h"
#include "Player.h"

#include <QString>
#include <QStringList>

struct THighscoreTally {
    const TGameEngine& Engine;
    const TPlayer& Player;
    const TLeader& Leader;
    // The player's general-election poll is scored rather than the general election's result.
    bool Forecast = false;
    // The caller's list; without one no text is built.
    QStringList* Lines = nullptr;
    double Total = 0;

    // Adds the points; with lines, appends their signed text followed at once by the item's text, which
    // makeText builds only then.
    template <typename TMakeText> void ScoreWith(double points, TMakeText&& makeText) {
        Total += points;
        if (Lines)
            Lines->append(SignedNumberText(points, false, QString()) + makeText());
    }
    void Score(double points, const char* text) {
        ScoreWith(points, [text] { return QString::fromLatin1(text); });
    }
};

// The item steps kept in sources of their own, in the order the tally runs them.
namespace HighscoreItems {
// The deputy slot, issue-position changes and cabinet slots the player's leader promised.
void DealsOffered(THighscoreTally& tally);
// The deputy slot and issue-position change other players granted him: earned from the governing player
// once the talks are on, listed as promises (worth nothing yet) during the general-election campaign.
void DealsReceived(THighscoreTally& tally);
// Seats, vote share and their change since the game's first national poll, with the coalition partners
// that hold no more seats than the player's party.
void SeatsAndShare(THighscoreTally& tally);
// The campaign's bonuses on ballot lines: the rivals' in the fundamental units the player carries, his own
// party's in those he does not.
void SpecificCandidates(THighscoreTally& tally);
} // namespace HighscoreItems
