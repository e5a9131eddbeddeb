#include "Strategy.h"

#include "Format_settings.h"
#include "Players_fixture.h"
#include "Round_trip.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

// The players' game's fundamental units: Ashford, Bay (under North), Cove (under South).
class StrategyTest : public testing::Test {
protected:
    void SetUp() override {
        strategy.Init(*game.rivira, true);
        game.ashford->Description.Name = QStringLiteral("Ashford");
        game.bay->Description.Name = QStringLiteral("Bay");
        game.cove->Description.Name = QStringLiteral("Cove");
    }
    void Score(int ashford, int bay, int cove) {
        strategy.SetUnitScore(game.ashford, ashford);
        strategy.SetUnitScore(game.bay, bay);
        strategy.SetUnitScore(game.cove, cove);
    }
    TPlayersGame game;
    TStrategy strategy;
};

} // namespace

TEST_F(StrategyTest, EveryFundamentalUnitHasOneEntryAndAUnitWithoutOneChangesNothing) {
    EXPECT_TRUE(strategy.primaries);
    ASSERT_EQ(strategy.GetCount(), 3);
    EXPECT_EQ(strategy.GetUnit(0), game.ashford);
    EXPECT_EQ(strategy.GetUnit(2), game.cove);
    EXPECT_EQ(strategy.GetScoreAt(1), 0);
    EXPECT_FALSE(strategy.IsUnitIn(game.bay));

    for (const TPU* absent : {game.north, game.rivira}) {
        strategy.SetUnitIn(absent, true);
        strategy.SetUnitScore(absent, 9);
        EXPECT_FALSE(strategy.IsUnitIn(absent));
        EXPECT_EQ(strategy.GetUnitScore(absent), -1);
        EXPECT_EQ(strategy.IndexOfUnit(absent), -1);
    }
    EXPECT_EQ(strategy.units.Sum(), 0);
    EXPECT_EQ(strategy.GetEntryAt(3), nullptr);
    EXPECT_EQ(strategy.GetScoreAt(-1), -1);

    strategy.SetUnitIn(game.bay, true);
    EXPECT_TRUE(strategy.IsUnitIn(game.bay));
    strategy.ClearAllIn();
    EXPECT_FALSE(strategy.IsUnitIn(game.bay));

    TStrategy none;
    none.Init(*game.cove, false);
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(none.PickRandomUnit(), nullptr);
}

TEST_F(StrategyTest, WeightedPicksArePinnedDrawByDraw) {
    Score(5, 0, 3);
    EXPECT_DOUBLE_EQ(strategy.GetUnitScoreShare(game.cove), 3.0 / 8);
    struct TCase {
        int draw;
        TPU* TPlayersGame::*unit;
    };
    const TCase picks[] = {{0, &TPlayersGame::ashford},
                           {4, &TPlayersGame::ashford},
                           {5, &TPlayersGame::cove},
                           {7, &TPlayersGame::cove}};
    for (const TCase& c : picks) {
        SCOPED_TRACE(c.draw);
        TScriptedRandomScope random;
        random.Script().wholes = {c.draw};
        EXPECT_EQ(strategy.PickRandomUnit(), game.*c.unit);
        EXPECT_TRUE(random.Script().wholes.empty());
    }

    // North weighs Ashford and Bay (5), South weighs Cove (3).
    const TCase children[] = {
        {0, &TPlayersGame::north}, {4, &TPlayersGame::north}, {5, &TPlayersGame::south}};
    for (const TCase& c : children) {
        SCOPED_TRACE(c.draw);
        TScriptedRandomScope random;
        random.Script().wholes = {c.draw};
        EXPECT_EQ(strategy.ChooseChildUnit(*game.rivira), game.*c.unit);
    }
    {
        // Below North the children are fundamental: nothing lies directly under them.
        TScriptedRandomScope random;
        random.Script().wholes = {0};
        EXPECT_EQ(strategy.ChooseChildUnit(*game.north), nullptr);
    }

    Score(0, 0, 0);
    EXPECT_DOUBLE_EQ(strategy.GetUnitScoreShare(game.cove), 0.0);
    TScriptedRandomScope random;
    random.Script().wholes = {0};
    EXPECT_EQ(strategy.PickRandomUnit(), nullptr) << "nothing weighs: no unit";
    EXPECT_TRUE(random.Script().wholes.empty()) << "the draw is still taken";
}

TEST_F(StrategyTest, DescribedLineByLine) {
    Score(1, 0, 2);
    strategy.SetUnitIn(game.ashford, true);
    QStringList lines{QStringLiteral("kept")};
    TScopedDecimalSeparator comma(QChar(','));
    strategy.DescribeUnits(lines);
    EXPECT_EQ(lines, (QStringList{"kept", "Ashford: In, Score: 1, Score Perc.: 33,3",
                                  "Bay: Score: 0, Score Perc.: 0", "Cove: Score: 2, Score Perc.: 66,7"}));
}

TEST_F(StrategyTest, BlockRoundTripsInItsSavedOrder) {
    Score(4, 9, 1);
    strategy.SetUnitIn(game.bay, true);
    strategy.units.Sort(1);
    const auto load = [&](TSaveReader& reader) {
        TStrategy loaded;
        loaded.Load(reader, game.rivira);
    };
    const QString written = ExpectRoundTrip([&](TSaveWriter& writer) { strategy.Save(writer); },
                                            [&](TSaveReader& reader, TSaveWriter& writer) {
                                                TStrategy loaded;
                                                loaded.Load(reader, game.rivira);
                                                EXPECT_EQ(loaded.GetUnit(0), game.bay);
                                                EXPECT_TRUE(loaded.IsUnitIn(game.bay));
                                                loaded.Save(writer);
                                            });
    EXPECT_EQ(written, "1\n3\n9\nBay\n1\n4\nAshford\n0\n1\nCove\n0\n");
    ExpectEveryCutFails(written, load);
    QString unknown = written;
    unknown.replace(QStringLiteral("Cove"), QStringLiteral("Atlantis"));
    TSaveReader reader(unknown.toUtf8(), QStringLiteral("x.sav"));
    EXPECT_THROW(load(reader), EDamagedSave);
}
