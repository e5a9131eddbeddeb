#include "Breakthrough_effect.h"

#include "Players_fixture.h"
#include "Round_trip.h"

#include <gtest/gtest.h>

TEST(LocalScandal, ANewScandalHasNotMadeNationalNewsNorBeenWonBack) {
    TPlayersGame game;
    const TBreakthroughEffect scandal(game.tax, game.rival, game.bay, 6);
    EXPECT_EQ(scandal.unit, game.bay);
    EXPECT_EQ(scandal.power, 6);
    EXPECT_EQ(scandal.issue, game.tax);
    EXPECT_EQ(scandal.target, game.rival);
    EXPECT_FALSE(scandal.nationalStory);
    EXPECT_EQ(scandal.targetWins, 0);
}

TEST(LocalScandal, TheEnginesListRoundTripsWithItsLinks) {
    TPlayersGame game;
    auto& list = game.engine.Scandals.Effects;
    list.push_back(std::make_unique<TBreakthroughEffect>(game.housing, game.rival, game.bay, 9));
    list.back()->nationalStory = true;
    list.push_back(std::make_unique<TBreakthroughEffect>(game.tax, game.owner, game.cove, 2));
    list.back()->targetWins = 2;
    const auto load = [&](TSaveReader& reader) {
        game.engine.Scandals.Effects.clear();
        game.engine.Scandals.Load(reader);
    };
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { game.engine.Scandals.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                load(r);
                                                game.engine.Scandals.Save(w);
                                            });
    EXPECT_EQ(written, "2\nBay\n9\nHOUSING\nOTTO\n1\n0\nCove\n2\nTAX\nMARA\n0\n2\n");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->unit, game.bay);
    EXPECT_EQ(list[0]->issue, game.housing);
    EXPECT_EQ(list[0]->target, game.rival);
    EXPECT_EQ(list[1]->target, game.owner);

    ExpectEveryCutFails(written, load);
    // Names that match nothing in the game, letter case included.
    ExpectEachEditFails(
        written, {{"Bay", "bay"}, {"HOUSING", "Housing"}, {"OTTO", "NULL"}, {"\n9\n", "\n9.5\n"}}, load);

    // Any whole number but 0 sets the flag; a load appends to the list.
    QString older = written;
    older.replace(QStringLiteral("OTTO\n1\n"), QStringLiteral("OTTO\n2\n"));
    list.clear();
    for (const std::size_t count : {2u, 4u}) {
        TSaveReader reader(older.toUtf8());
        game.engine.Scandals.Load(reader);
        ASSERT_EQ(list.size(), count);
    }
    EXPECT_TRUE(list[2]->nationalStory);
    EXPECT_FALSE(list[3]->nationalStory);
}
