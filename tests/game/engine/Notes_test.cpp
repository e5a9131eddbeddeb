#include "Notes.h"

#include "Game_engine.h"
#include "Player.h"

#include <gtest/gtest.h>

namespace {

struct TPost {
    int category;
    const char* text;
};

struct TNotesCase {
    const char* name;
    int daysPerTurn;
    int dayOfTurn;
    std::vector<TPost> posts;
    QStringList arranged;
};

const QString Gap = QStringLiteral(" ");

class NotesTest : public testing::Test {
protected:
    TGameEngine engine;
    TPlayer* first = AddPlayer(false);
    TPlayer* second = AddPlayer(true);

    TPlayer* AddPlayer(bool eliminated) {
        auto player = std::make_unique<TPlayer>(&engine);
        player->Eliminated = eliminated;
        engine.Players.List.push_back(std::move(player));
        return engine.Players.List.back().get();
    }
};

} // namespace

// Every note goes to both players (the second is out of the race) and is then arranged for each.
TEST_F(NotesTest, PostedNotesAreArrangedByCategoryUnderTheirHeadings) {
    const TNotesCase cases[] = {
        {"the title, two breakthroughs and an alert",
         1,
         0,
         {{0, "Summary for: 1/1"}, {5, "b1"}, {10, "alert"}, {5, "b2"}},
         {"Summary for: 1/1", Gap, "Breakthroughs", Gap, "b1", "b2", Gap, "Alerts", Gap, "alert"}},
        {"posting order kept within a category, blank separators dropped",
         1,
         0,
         {{10, "a"}, {5, "b"}, {10, "c"}, {10, ""}, {5, "d"}},
         {"Breakthroughs", Gap, "b", "d", Gap, "Alerts", Gap, "a", "c"}},
        {"an upcoming note on the first day of a week is dropped",
         7,
         0,
         {{7, "soon"}, {10, "a"}},
         {"Alerts", Gap, "a"}},
        {"an upcoming note on a middle day of a week is dropped", 7, 5, {{7, "soon"}}, {}},
        {"an upcoming note on the last day of a week is kept",
         7,
         6,
         {{7, "soon"}},
         {"Upcoming", Gap, "soon"}},
        {"with one day a turn every day is the last", 1, 0, {{7, "soon"}}, {"Upcoming", Gap, "soon"}},
        {"numbers without a heading of their own",
         1,
         0,
         {{15, "fifteen"}, {11, "eleven"}, {0, "zero"}, {-2, "negative"}},
         {"negative", "zero", Gap, "Unknown TNotes", Gap, "eleven", "fifteen"}},
        {"only blank lines", 1, 0, {{3, ""}, {3, ""}}, {}},
        {"nothing posted", 1, 0, {}, {}},
    };
    for (const TNotesCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine.Calendar.DaysPerTurn = c.daysPerTurn;
        engine.Calendar.DayOfTurn = c.dayOfTurn;
        for (const auto& player : engine.Players.List) {
            player->Notes.clear();
            player->NoteCategories.clear();
        }
        for (const TPost& post : c.posts)
            engine.Notes.AddNote(nullptr, QString::fromUtf8(post.text), false, post.category);
        for (const auto& player : engine.Players.List) {
            engine.Notes.ArrangeNotes(*player);
            EXPECT_EQ(player->Notes, c.arranged);
        }
    }
}

TEST_F(NotesTest, BlankPostsSeparateNotesAndOnlyListedPlayersReceiveTheirOwn) {
    engine.Notes.AddNote(first, QString(), true, 14);
    EXPECT_TRUE(first->Notes.isEmpty()) << "no blank opens a list";

    engine.Notes.AddNote(first, QStringLiteral("one"), true, 14);
    engine.Notes.AddNote(first, QString(), true, 14);
    engine.Notes.AddNote(first, QString(), true, 14);
    EXPECT_EQ(first->Notes, QStringList({"one", ""}));
    EXPECT_TRUE(second->Notes.isEmpty());

    first->Notes.append(Gap);
    engine.Notes.AddNote(first, QString(), true, 14);
    EXPECT_EQ(first->Notes, QStringList({"one", "", Gap, ""})) << "a \" \" line is not a blank";

    TGameEngine other;
    TPlayer stranger(&other);
    for (TPlayer* player : {&stranger, static_cast<TPlayer*>(nullptr)}) {
        engine.Notes.AddNote(player, QStringLiteral("lost"), true, 10);
        for (const auto& listed : engine.Players.List)
            EXPECT_FALSE(listed->Notes.contains(QStringLiteral("lost")));
        EXPECT_TRUE(stranger.Notes.isEmpty());
    }
}

TEST_F(NotesTest, LinesAppendedWithoutACategoryStayWhereTheyAre) {
    first->Notes.append(QStringLiteral("Welcome"));
    engine.Notes.AddNote(first, QStringLiteral("alert"), true, 10);
    first->Notes.append(QStringLiteral("plain"));
    engine.Notes.AddNote(first, QStringLiteral("elections"), true, 1);
    engine.Notes.ArrangeNotes(*first);
    EXPECT_EQ(first->Notes, QStringList({"Welcome", Gap, "Elections", Gap, "elections", Gap, "Alerts", Gap,
                                         "alert", "plain"}));
}
