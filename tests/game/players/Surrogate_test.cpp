#include "Surrogate.h"

#include "Convert_error.h"
#include "Game_engine.h"
#include "Players_fixture.h"
#include "Qt_printers.h"
#include "Round_trip.h"

#include <gtest/gtest.h>

namespace {

class SurrogateTest : public testing::Test {
protected:
    TPlayersGame game;
    TSurrogate surrogate{{QStringLiteral("Ashford"), QStringLiteral("Bay"), QStringLiteral("Cove")},
                         &game.engine,
                         QStringLiteral("CRUSADER_1")};
};

} // namespace

TEST_F(SurrogateTest, ANewSurrogateIsAvailableWithEveryUnitAtZero) {
    EXPECT_EQ(surrogate.Id, QStringLiteral("CRUSADER_1"));
    EXPECT_EQ(surrogate.BarnstormTally,
              (QStringList{QStringLiteral("Ashford=0"), QStringLiteral("Bay=0"), QStringLiteral("Cove=0")}));
    for (const char* name : {"Ashford", "Bay", "Cove"})
        EXPECT_EQ(surrogate.GetPointsFor(QString::fromUtf8(name)), 0) << name;
    EXPECT_FALSE(surrogate.Active || surrogate.InCreation || surrogate.Automatic);
    EXPECT_EQ(surrogate.CreationTurns, 0);
    EXPECT_EQ(surrogate.Portrait.Kind, 2);
    EXPECT_EQ(surrogate.Location, nullptr);
    ASSERT_NE(surrogate.ActivityLog, nullptr);
    EXPECT_EQ(surrogate.ActivityLog->OwnerName, QStringLiteral("CRUSADER_1"));

    const TSurrogate none({}, &game.engine, QStringLiteral("X"));
    EXPECT_TRUE(none.BarnstormTally.isEmpty());
}

TEST_F(SurrogateTest, PointsMatchNamesWhateverTheirCaseAndTheEntryTakesTheCallersCase) {
    surrogate.AddPointsFor(QStringLiteral("BAY"), 9);
    EXPECT_EQ(surrogate.GetPointsFor(QStringLiteral("bay")), 9);
    surrogate.AddPointsFor(QStringLiteral("bay"), 1);
    EXPECT_EQ(surrogate.BarnstormTally,
              (QStringList{QStringLiteral("Ashford=0"), QStringLiteral("bay=10"), QStringLiteral("Cove=0")}));
}

// Inside a turn a unit the surrogate has no entry for has simply seen no barnstorm yet: reading it must not
// stop the day's phases.
TEST_F(SurrogateTest, AUnitWithoutAnEntryReadsZeroAndAddingGivesItOne) {
    EXPECT_EQ(surrogate.GetPointsFor(QStringLiteral("Dunmore")), 0);
    EXPECT_EQ(surrogate.BarnstormTally.size(), 3);
    surrogate.AddPointsFor(QStringLiteral("Dunmore"), 1);
    EXPECT_EQ(surrogate.BarnstormTally.last(), QStringLiteral("Dunmore=1"));
    EXPECT_EQ(surrogate.GetPointsFor(QStringLiteral("dunmore")), 1);
}

TEST_F(SurrogateTest, RepeatedNamesShowOnlyTheFirstButAllDecay) {
    surrogate.BarnstormTally = {QStringLiteral("Bay=4"), QStringLiteral("Bay=7")};
    surrogate.AddPointsFor(QStringLiteral("Bay"), 2);
    EXPECT_EQ(surrogate.GetPointsFor(QStringLiteral("Bay")), 6);
    surrogate.AddPointsToAll(-5);
    EXPECT_EQ(surrogate.BarnstormTally, (QStringList{QStringLiteral("Bay=1"), QStringLiteral("Bay=2")}));
}

TEST_F(SurrogateTest, DecayNeverGoesBelowZero) {
    struct Case {
        int from;
        int amount;
        int to;
    };
    for (const Case& c : {Case{0, -1, 0}, Case{10, -1, 9}, Case{3, -5, 0}, Case{2, 3, 5}}) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.amount);
        surrogate.BarnstormTally = {QStringLiteral("Cove=%1").arg(c.from)};
        surrogate.AddPointsToAll(c.amount);
        EXPECT_EQ(surrogate.BarnstormTally, QStringList{QStringLiteral("Cove=%1").arg(c.to)});
    }
    surrogate.BarnstormTally.clear();
    surrogate.AddPointsToAll(-1);
    EXPECT_TRUE(surrogate.BarnstormTally.isEmpty());
}

TEST_F(SurrogateTest, CreationEndsAfterItsDays) {
    struct Case {
        int turnsToMake;
        int callsUntilActive;
    };
    for (const Case& c : {Case{3, 3}, Case{1, 1}, Case{0, 1}, Case{-2, 1}}) {
        SCOPED_TRACE(testing::Message() << "turns to make " << c.turnsToMake);
        TSurrogate s({}, &game.engine, QStringLiteral("S"));
        s.TurnsToMake = c.turnsToMake;
        s.InCreation = true;
        s.CreationTurns = 1;
        s.Automatic = true;
        for (int call = 1; call < c.callsUntilActive; ++call) {
            EXPECT_FALSE(s.AdvanceCreation());
            EXPECT_EQ(s.CreationTurns, call + 1);
        }
        EXPECT_TRUE(s.AdvanceCreation());
        EXPECT_EQ(s.CreationTurns, 0);
        EXPECT_TRUE(s.Active);
        EXPECT_FALSE(s.InCreation);
        EXPECT_FALSE(s.Automatic);
    }
}

TEST_F(SurrogateTest, TheRegionalBonusIsTheFirstExactLineForTheUnit) {
    EXPECT_EQ(surrogate.GetRegionalBonus(game.bay), 0);
    EXPECT_EQ(surrogate.CountBonusUnits(game.rivira, false), 0);
    EXPECT_EQ(surrogate.CountBonusUnits(game.rivira, true), 0);

    surrogate.RegionalBonuses = {QStringLiteral("Bay=5"), QStringLiteral("Cove=-3"), QStringLiteral("Bay=9"),
                                 QStringLiteral("ashford=4"), QStringLiteral("North=0")};
    EXPECT_EQ(surrogate.GetRegionalBonus(game.bay), 5);
    EXPECT_EQ(surrogate.GetRegionalBonus(game.cove), -3);
    EXPECT_EQ(surrogate.GetRegionalBonus(game.ashford), 0);
    EXPECT_EQ(surrogate.GetRegionalBonus(game.north), 0);
    EXPECT_EQ(surrogate.CountBonusUnits(game.rivira, false), 5);

    surrogate.RegionalBonuses = {QStringLiteral("Bay=lots"), QStringLiteral("Cove=1"),
                                 QStringLiteral("Cove=x")};
    EXPECT_THROW(surrogate.GetRegionalBonus(game.bay), EConvertError);
    EXPECT_EQ(surrogate.GetRegionalBonus(game.cove), 1);
}

// Ashford and Cove hold their general election this cycle, Bay's is off-year.
TEST_F(SurrogateTest, ContestedBonusUnitsAreCountedLineByLineOverTheTree) {
    for (TPU* unit : {game.ashford, game.bay, game.cove})
        unit->AddElection(std::make_unique<TElection>(unit))->OffYear = unit == game.bay;

    const struct {
        QStringList lines;
        int contested;
    } cases[] = {
        {{QStringLiteral("Ashford=1")}, 1},
        {{QStringLiteral("Bay=7")}, 0},
        {{QStringLiteral("Rivira=2")}, 2},
        {{QStringLiteral("North=2")}, 1},
        {{QStringLiteral("Ashford=1"), QStringLiteral("North=3")}, 2},
        {{QStringLiteral("Cove=1"), QStringLiteral("Cove=9")}, 2},
        {{QStringLiteral("South=not a number")}, 1},
        {{QStringLiteral("Nowhere=4"), QStringLiteral("ashford=1"), QStringLiteral("Ashford")}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(QLatin1Char('|')).toStdString());
        surrogate.RegionalBonuses = c.lines;
        EXPECT_EQ(surrogate.CountBonusUnits(game.rivira, true), c.contested);
        EXPECT_EQ(surrogate.CountBonusUnits(game.rivira, false), c.lines.size());
        EXPECT_EQ(surrogate.RegionalBonuses, c.lines);
    }
    EXPECT_EQ(surrogate.CountBonusUnits(nullptr, true), 0);
}

TEST_F(SurrogateTest, TheBlockRoundTripsEveryField) {
    surrogate.Location = game.cove;
    surrogate.PlannedLocation = QStringLiteral("Bay");
    surrogate.HomeUnit = QStringLiteral("CO");
    surrogate.PersonName = {QStringLiteral("Ines"), QStringLiteral("Okafor"), QStringLiteral("Dr."),
                            QString()};
    surrogate.TurnsToMake = 3;
    surrogate.SurrogatePoints = 1000;
    surrogate.PointsLeft = 998;
    surrogate.BarnstormingPower = 4;
    surrogate.FundraisingPower = 2;
    surrogate.SpinPower = 1;
    surrogate.Portrait.ImageLarge = QStringLiteral("okafor.jpg");
    surrogate.Portrait.ImageSmall = QStringLiteral("okafor_s.jpg");
    surrogate.PipCost = 12;
    surrogate.BarnstormTally[1] = QStringLiteral("Bay=7");
    surrogate.WorksFor = QStringLiteral("MARA");
    surrogate.InCreation = true;
    surrogate.CreationTurns = 2;
    surrogate.RegionalBonuses = {QStringLiteral("Bay=5"), QStringLiteral("Bay=5"),
                                 QStringLiteral("Nowhere=x")};
    TActivity* barnstorm = surrogate.ActivityLog->AddActivity(45000);
    barnstorm->Kind = 4;
    barnstorm->UnitName = QStringLiteral("Bay");

    const auto reload = [&](TSaveReader& r, TSaveWriter& w) {
        TSurrogate loaded;
        loaded.Load(r, &game.engine);
        EXPECT_EQ(loaded.Location, game.cove);
        EXPECT_EQ(loaded.PersonName.LastName, QStringLiteral("Okafor"));
        EXPECT_EQ(loaded.BarnstormTally, surrogate.BarnstormTally);
        EXPECT_EQ(loaded.RegionalBonuses, surrogate.RegionalBonuses);
        EXPECT_TRUE(loaded.InCreation);
        EXPECT_FALSE(loaded.Active);
        EXPECT_EQ(loaded.ActivityLog->GetCount(), 1);
        EXPECT_EQ(loaded.ActivityLog->OwnerName, QStringLiteral("CRUSADER_1"));
        loaded.Save(w);
    };
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { surrogate.Save(w); }, reload);
    EXPECT_TRUE(written.startsWith(
        QStringLiteral("CRUSADER_1\nCove\nBay\nCO\nInes\nOkafor\nDr.\n3\n1000\n998\n4\n2\n1\n"
                       "2\nokafor.jpg\nokafor_s.jpg\n12\n\n3\nAshford=0\nBay=7\nCove=0\n"
                       "MARA\n0\n1\n2\n3\nBay=5\nBay=5\nNowhere=x\n0\n1\n")))
        << written.toStdString();
    ExpectEveryCutFails(written, [&](TSaveReader& r) { TSurrogate().Load(r, &game.engine); });
}

TEST_F(SurrogateTest, TheLoadTakesAnyNonZeroFlagAndRefusesWhatALaterTurnCouldNotUse) {
    const auto block = [](const char* location, const char* tally, const char* active) {
        return QStringLiteral(
                   "S\n%1\n\nCO\nA\nB\nC\n1\n5\n5\n1\n1\n1\n2\n\n\n3\n\n%2\nMARA\n%3\n0\n0\n0\n0\n0\n")
            .arg(QString::fromUtf8(location), QString::fromUtf8(tally), QString::fromUtf8(active))
            .toUtf8();
    };
    for (const char* active : {"2", "-1"}) {
        TSaveReader reader{block("NULL", "1\nBay=3", active), QStringLiteral("test.sav")};
        TSurrogate loaded;
        loaded.Load(reader, &game.engine);
        EXPECT_TRUE(loaded.Active) << active;
        EXPECT_EQ(loaded.Location, nullptr);
        EXPECT_TRUE(reader.AtEnd());
    }
    const QByteArray damaged[] = {block("Atlantis", "0", "0"), block("Bay", "1\nBay=x", "0"),
                                  block("Bay", "1\nBay", "0"), block("Bay", "-1", "0"),
                                  block("Bay", "0", "")};
    for (const QByteArray& text : damaged) {
        SCOPED_TRACE(text.toStdString());
        TSaveReader reader{text, QStringLiteral("test.sav")};
        EXPECT_THROW(TSurrogate().Load(reader, &game.engine), EDamagedSave);
    }
}

TEST_F(SurrogateTest, ThePoolSavesItsSurrogatesAndFindsThemById) {
    TGameEngine::TSurrogates& pool = game.engine.Surrogates;
    pool.List.push_back(
        std::make_unique<TSurrogate>(QStringList{QStringLiteral("Bay")}, &game.engine, QStringLiteral("C1")));
    pool.List.push_back(std::make_unique<TSurrogate>(QStringList{}, &game.engine, QStringLiteral("C2")));
    EXPECT_EQ(pool.FindSurrogate(QStringLiteral("C2")), pool.List[1].get());
    EXPECT_EQ(pool.FindSurrogate(QStringLiteral("c2")), nullptr);

    const QString written =
        ExpectRoundTrip([&](TSaveWriter& w) { pool.Save(w); },
                        [&](TSaveReader& r, TSaveWriter& w) {
                            TGameEngine::TSurrogates loaded(&game.engine);
                            loaded.Load(r);
                            ASSERT_EQ(loaded.List.size(), 2u);
                            EXPECT_NE(loaded.FindSurrogate(QStringLiteral("C1")), nullptr);
                            loaded.Save(w);
                        });
    ExpectEveryCutFails(written, [&](TSaveReader& r) { TGameEngine::TSurrogates(&game.engine).Load(r); });
}
