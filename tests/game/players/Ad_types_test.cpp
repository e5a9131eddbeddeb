#include "Ad_types.h"

#include "Players_fixture.h"
#include "Qt_printers.h"
#include "Round_trip.h"

#include <gtest/gtest.h>

namespace {

TSaveReader ReaderOf(const QString& text) {
    return TSaveReader(text.toUtf8(), QStringLiteral("test.sav"));
}

QString SavedText(const TAdType& type) {
    TSaveWriter writer;
    type.Save(writer);
    return QString::fromUtf8(writer.Bytes());
}

} // namespace

TEST(AdType, BudgetLevelsFindTheirQualityInAnyCaseOfTheStoredName) {
    TAdType type;
    type.AddQuality({QStringLiteral("HIGH "), 1, 1, 1});
    type.AddQuality({QStringLiteral("hIgH"), 2, 2, 2});
    type.AddQuality({QStringLiteral("High"), 3, 3, 3});
    type.AddQuality({QStringLiteral("low"), 4, 4, 4});
    struct TCase {
        int level;
        int budget; // 0: none found
    };
    const TCase cases[] = {{0, 4}, {1, 0}, {2, 2}, {3, 0}, {-1, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        const TAdQuality* quality = type.GetQualityByLevel(c.level);
        EXPECT_EQ(quality ? quality->Budget : 0, c.budget);
    }
    // Only the stored name is upper-cased.
    EXPECT_EQ(type.FindQuality(QStringLiteral("high")), nullptr);
}

TEST(AdType, AddQualityKeepsACopyAndReturnsItsIndex) {
    TAdType type;
    TAdQuality quality{QStringLiteral("LOW"), 100, 2, 5};
    EXPECT_EQ(type.AddQuality(quality), 0);
    EXPECT_EQ(type.AddQuality(quality), 1);
    quality.Name = QStringLiteral("MED");
    EXPECT_EQ(type.AddQuality(quality), 2);
    quality.Budget = 999;
    EXPECT_EQ(type.Qualities[2]->Name, QStringLiteral("MED"));
    EXPECT_EQ(type.Qualities[2]->Budget, 100);
    EXPECT_EQ(type.GetQualityByLevel(1), type.Qualities[2].get());
}

TEST(AdType, BroadcastCostInAUnit) {
    TPlayersGame game;
    auto type = game.MakeAdType();
    type->BroadcastCosts.Add(700, game.bay); // a second entry for Bay: the first one holds
    struct TCase {
        const char* what;
        TPU* unit;
        double population;
        double cost;
    };
    const TCase cases[] = {
        {"scaled by population", game.ashford, 1'000'000, 7500},
        {"the universal unit's own cost", game.rivira, 1'000'000, 40000},
        {"an explicit entry", game.bay, 1'000'000, 900},
        {"no reference population", game.ashford, 0, 0},
        {"no reference population, nationally", game.rivira, 0, 40000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        type->Population = c.population;
        EXPECT_DOUBLE_EQ(type->GetBroadcastCostInUnit(c.unit), c.cost);
    }
    type->Population = 1'000'000;
    type->BroadcastCosts.Add(55000, game.rivira);
    EXPECT_DOUBLE_EQ(type->GetBroadcastCostInUnit(game.rivira), 55000);
}

TEST(AdTypes, FindsStepsAndCapsTheChance) {
    TPlayersGame game;
    TAdTypes types(&game.engine);
    EXPECT_EQ(types.GetNext(nullptr), nullptr);
    EXPECT_EQ(types.GetAdType(0), nullptr);
    TAdType* x = types.GetAdType(types.Add(game.MakeAdType(QStringLiteral("X"))));
    EXPECT_EQ(types.GetNext(x), x);
    TAdType* y = types.GetAdType(types.Add(game.MakeAdType(QStringLiteral("Y"))));
    TAdType* z = types.GetAdType(types.Add(game.MakeAdType(QStringLiteral("Z"))));
    EXPECT_EQ(types.Add(nullptr), -1);
    EXPECT_EQ(types.GetCount(), 3);
    EXPECT_EQ(types.GetNext(x), y);
    EXPECT_EQ(types.GetNext(z), x);
    EXPECT_EQ(types.GetNext(nullptr), x);
    const auto copyOfY = game.MakeAdType(QStringLiteral("Y"));
    EXPECT_EQ(types.GetNext(copyOfY.get()), x);
    EXPECT_EQ(types.FindById(QStringLiteral("Z")), z);
    EXPECT_EQ(types.FindById(QStringLiteral("z")), nullptr);
    EXPECT_EQ(types.FindById(QStringLiteral("Z ")), nullptr);
    EXPECT_EQ(types.GetAdType(3), nullptr);
    EXPECT_EQ(types.GetAdType(-1), nullptr);

    struct TCase {
        int stored;
        int level;
        int chance;
    };
    const TCase cases[] = {{150, 2, 100}, {100, 2, 100}, {35, 2, 35}, {-5, 2, -5}, {35, 5, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " at level " << c.level);
        y->Qualities[2]->ChanceHighlySuccessful = c.stored;
        EXPECT_EQ(TAdTypes::GetChanceHighlySuccessful(y, c.level), c.chance);
    }
    EXPECT_EQ(TAdTypes::GetChanceHighlySuccessful(nullptr, 0), 0);
}

TEST(AdTypeBlock, LinesCountTheLevelsAndCosts) {
    TPlayersGame game;
    TAdType empty;
    const QString emptyText = SavedText(empty);
    EXPECT_EQ(emptyText.count(QLatin1Char('\n')), 13);
    EXPECT_TRUE(emptyText.startsWith(QStringLiteral("0\n\n\n\n0\n0\n0\n0\n0\n0\n")));

    auto type = game.MakeAdType();
    type->BroadcastCosts.Add(2.5, game.rivira);
    EXPECT_EQ(SavedText(*type).count(QLatin1Char('\n')), 13 + 12 + 4);
}

TEST(AdTypeBlock, RoundTripsWithTextsAndCostsIntact) {
    TPlayersGame game;
    auto type = game.MakeAdType(QStringLiteral("Ré-élection"));
    type->Description = QStringLiteral("First line\nsecond line\\ with a backslash\r\n");
    type->UniversalDistribution = true;
    type->MaxTurnsCanRun = -1;
    type->BroadcastCosts.Add(2.5, game.rivira);
    type->BroadcastCostDefault = 0.1;
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { type->Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TAdType loaded;
                                                loaded.Load(r, game.rivira);
                                                EXPECT_EQ(loaded.Description, type->Description);
                                                EXPECT_EQ(loaded.Qualities[2]->Name, QStringLiteral("high"));
                                                ASSERT_EQ(loaded.BroadcastCosts.Count(), 2);
                                                EXPECT_EQ(loaded.BroadcastCosts.DataAt(0), game.bay);
                                                EXPECT_EQ(loaded.BroadcastCosts.DataAt(1), game.rivira);
                                                EXPECT_EQ(loaded.BroadcastCostDefault, 0.1);
                                                loaded.Save(w);
                                            });
    EXPECT_TRUE(written.contains(QStringLiteral("\n2.5\nRivira\n")));
    ExpectEveryCutFails(written, [&](TSaveReader& r) { TAdType().Load(r, game.rivira); });
}

TEST(AdTypeBlock, ACostEntryWithoutAUnitIsLeftOut) {
    TPlayersGame game;
    auto type = game.MakeAdType();
    type->BroadcastCosts.Add(123, nullptr);
    TSaveReader reader = ReaderOf(SavedText(*type));
    TAdType loaded;
    loaded.Load(reader, game.rivira);
    ASSERT_EQ(loaded.BroadcastCosts.Count(), 1);
    EXPECT_EQ(loaded.BroadcastCosts.DataAt(0), game.bay);
}

TEST(AdTypeBlock, DamagedBlocksStopTheLoad) {
    TPlayersGame game;
    const QString good = SavedText(*game.MakeAdType());
    struct TCase {
        const char* what;
        QString text;
    };
    const TCase cases[] = {
        {"a unit the game lacks",
         QString(good).replace(QStringLiteral("\nBay\n"), QStringLiteral("\nAtlantis\n"))},
        {"a flag that is not 1 or 0",
         QString(good).replace(QStringLiteral("A short spot\n0\n"), QStringLiteral("A short spot\n2\n"))},
        {"a quality count past the file", QStringLiteral("9") + good.mid(1)},
        {"a cost that is no number",
         QString(good).replace(QStringLiteral("\n900\n"), QStringLiteral("\nlots\n"))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.text, good);
        TSaveReader reader = ReaderOf(c.text);
        EXPECT_THROW(TAdType().Load(reader, game.rivira), EDamagedSave);
    }
}

TEST(AdTypesBlock, RoundTripsAndAppendsToWhatIsHeld) {
    TPlayersGame game;
    TAdTypes types(&game.engine);
    types.Add(game.MakeAdType(QStringLiteral("A")));
    types.Add(game.MakeAdType(QStringLiteral("B")));
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { types.SaveTypes(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TAdTypes loaded(&game.engine);
                                                loaded.LoadTypes(r, game.rivira);
                                                loaded.SaveTypes(w);
                                            });
    ExpectEveryCutFails(written, [&](TSaveReader& r) { TAdTypes(&game.engine).LoadTypes(r, game.rivira); });

    TAdTypes held(&game.engine);
    held.Add(game.MakeAdType(QStringLiteral("OLD")));
    TSaveReader reader = ReaderOf(written);
    held.LoadTypes(reader, game.rivira);
    ASSERT_EQ(held.GetCount(), 3);
    EXPECT_EQ(held.GetAdType(0)->Id, QStringLiteral("OLD"));
    EXPECT_EQ(held.GetAdType(2)->Id, QStringLiteral("B"));

    TSaveWriter none;
    TAdTypes(&game.engine).SaveTypes(none);
    EXPECT_EQ(none.Bytes(), QByteArray("0\n"));
}
