#include "Notes.h"

#include "Game_engine.h"
#include "Player.h"

namespace {

void AppendNote(TPlayer& player, const QString& text, int category) {
    if (text.isEmpty()) {
        if (player.Notes.isEmpty() || player.Notes.last().isEmpty())
            return;
        player.AddNoteLine(text, std::nullopt);
        return;
    }
    player.AddNoteLine(text, category);
}

bool IsBlankLine(const QString& text) {
    return text.isEmpty() || text == QStringLiteral(" ");
}

} // namespace

void TNotes::AddNote(TPlayer* player, const QString& text, bool onlyThisPlayer, int category) const {
    if (!Engine)
        return;
    if (category == Upcoming && !Engine->Calendar.IsLastDayOfTurn())
        return;
    for (const auto& listed : Engine->Players.List) {
        if (onlyThisPlayer && listed.get() != player)
            continue;
        AppendNote(*listed, text, category);
    }
}

// An insertion sort: a line moves in front of the first earlier line of a higher category, so lines of one
// category keep the order they were posted in. The order of the lines is what the player reads, so it is
// kept exactly as the notes have always been arranged.
void TNotes::AddMessageToAll(const QString& text) const {
    for (const auto& player : Engine->Players.List)
        player->Messages.AddMessage(text);
}

void TNotes::ArrangeNotes(TPlayer& player) const {
    player.NoteCategories.resize(player.Notes.size());
    for (qsizetype i = 0; i < player.Notes.size(); ++i) {
        const std::optional<int> category = player.NoteCategories[i];
        if (!category) {
            if (IsBlankLine(player.Notes[i])) {
                player.Notes.removeAt(i);
                player.NoteCategories.removeAt(i);
                --i;
            }
            continue;
        }
        for (qsizetype j = 0; j < i; ++j) {
            const std::optional<int> earlier = player.NoteCategories[j];
            if (earlier && *earlier > *category) {
                player.Notes.move(i, j);
                player.NoteCategories.move(i, j);
                break;
            }
        }
    }
    for (int category = Elections; category <= More; ++category)
        InsertCategoryHeading(player, category);
}

void TNotes::InsertCategoryHeading(TPlayer& player, int category) {
    player.NoteCategories.resize(player.Notes.size());
    const qsizetype at = player.NoteCategories.indexOf(std::optional<int>(category));
    if (at < 0)
        return;
    player.Notes.insert(at, CategoryHeading(category));
    player.NoteCategories.insert(at, category);
    player.Notes.insert(at + 1, QStringLiteral(" "));
    player.NoteCategories.insert(at + 1, std::nullopt);
    if (at >= 1) {
        player.Notes.insert(at, QStringLiteral(" "));
        player.NoteCategories.insert(at, std::nullopt);
    }
}

QString TNotes::CategoryHeading(int category) {
    switch (category) {
    case Elections:
        return QStringLiteral("Elections");
    case Debates:
        return QStringLiteral("Debates");
    case Spin:
        return QStringLiteral("Spin");
    case Activities:
        return QStringLiteral("Activities");
    case Breakthroughs:
        return QStringLiteral("Breakthroughs");
    case Progress:
        return QStringLiteral("Progress");
    case Upcoming:
        return QStringLiteral("Upcoming");
    case Endorsements:
        return QStringLiteral("Endorsements");
    case Scandals:
        return QStringLiteral("Scandals");
    case Alerts:
        return QStringLiteral("Alerts");
    case Pacs:
        return QStringLiteral("PACs");
    case Ads:
        return QStringLiteral("Ads");
    case More:
        return QStringLiteral("More ...");
    default:
        return QStringLiteral("Unknown TNotes");
    }
}
