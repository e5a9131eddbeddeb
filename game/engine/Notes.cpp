#include "Notes.h"

#include "Game_engine.h"
#include "Player.h"

namespace {

void AppendNote(TPlayer& player, const QString& text, int category) {
    if (text.isEmpty()) {
        if (player.Notes.isEmpty() || player.Notes.last().isEmpty())
            return;
        player.AddNoteLine(text, 0);
        return;
    }
    player.AddNoteLine(text, category);
}

} // namespace

void TNotes::AddNote(TPlayer* player, const QString& text, bool onlyThisPlayer, int category) const {
    if (!Engine)
        return;
    for (const auto& listed : Engine->Players.List) {
        if (onlyThisPlayer && listed.get() != player)
            continue;
        AppendNote(*listed, text, category);
    }
}
