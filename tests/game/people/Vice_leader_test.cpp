#include "Vice_leader.h"

#include "Game_engine.h"
#include "Political_unit.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Round_trip.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

// A root over an abstract region (two ridings) and a riding of its own.
class ViceLeaderTest : public testing::Test {
protected:
    TGameEngine engine;
    TPU root{&engine, nullptr};
    TPU* region = nullptr;
    TPU* north = nullptr;
    TPU* south = nullptr;
    TPU* island = nullptr;
    TParty party{&engine};
    TPlayer player;

    // The whole tree in pre-order, as game creation passes it.
    std::vector<TPU*> Units() { return {&root, region, north, south, island}; }

    void SetUp() override {
        root.Kind.Value = 1;
        region = root.AddChild(std::make_unique<TPU>(&engine, &root));
        region->Kind.Value = 1;
        north = region->AddChild(std::make_unique<TPU>(&engine, region));
        south = region->AddChild(std::make_unique<TPU>(&engine, region));
        island = root.AddChild(std::make_unique<TPU>(&engine, &root));
    }

    // A running mate with every field of its block set to a value of its own.
    static void Fill(ViceLeader& mate) {
        mate.Id = QStringLiteral("SOC_BERG");
        mate.PoliticalPointsCost = 3;
        mate.ReservedNumber = 12;
        mate.Name.FirstName = QStringLiteral("Ingrid");
        mate.Name.LastName = QStringLiteral("Berg");
        mate.Name.Title = QStringLiteral("Senator");
        mate.Portrait.ImageLarge = QStringLiteral("berg.png");
        mate.Portrait.ImageSmall = QStringLiteral("berg_s.png");
        mate.ReservedCode = -7;
        mate.Location = QStringLiteral("North Shore");
        mate.BaseLocation = QString();
        mate.ReservedFlag2 = true;
        mate.Leadership = 7.5;
        mate.Integrity = 1.0 / 3;
        mate.Experience = 0.1;
        mate.IssueFamiliarity = 10;
        mate.IssueFamiliarityCounter = 101;
        mate.Charisma = 6;
        mate.Stamina = 4.25;
        mate.Debating = 2;
        mate.DebatingCounter = -3;
        mate.EnergyPoints = 88.125;
        mate.StaminaLevel = 2.625;
        mate.Sex.Value = 1;
    }

    static QString Saved(const ViceLeader& mate) {
        TSaveWriter writer;
        mate.Save(writer);
        return QString::fromUtf8(writer.Bytes());
    }
};

TEST_F(ViceLeaderTest, ANewGameRecordCountsEveryRidingInTreeOrderAndStartsFresh) {
    const ViceLeader mate(Units());
    ASSERT_EQ(mate.BarnstormCounts.Count(), 3);
    const TPU* order[] = {north, south, island};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mate.BarnstormCounts.DataAt(i), order[i]);
        EXPECT_EQ(mate.GetBarnstormCount(order[i]), 0);
    }
    EXPECT_EQ(mate.GetBarnstormCount(region), -1);
    EXPECT_EQ(mate.EnergyPoints, 100.0);
    EXPECT_EQ(mate.DebatingCounter, 10);
    EXPECT_EQ(mate.IssueFamiliarityCounter, 10);
    EXPECT_EQ(mate.Portrait.Kind, 1);
    EXPECT_EQ(mate.Activities, nullptr);
    EXPECT_EQ(mate.RunningMateOf, nullptr);

    const ViceLeader empty;
    EXPECT_EQ(empty.BarnstormCounts.Count(), 0);
    EXPECT_EQ(empty.EnergyPoints, 0.0);
    EXPECT_EQ(empty.DebatingCounter, 0);
    EXPECT_EQ(empty.Portrait.Kind, 1);
}

TEST_F(ViceLeaderTest, BarnstormCountsHaveNoBoundButTheCommonFallStopsAtZero) {
    ViceLeader mate(Units());
    mate.AddBarnstormCount(north, 1);
    mate.AddBarnstormCount(north, -3);
    mate.AddBarnstormCount(island, 5);
    mate.AddBarnstormCount(region, 5);
    EXPECT_EQ(mate.GetBarnstormCount(north), -2);
    mate.AddToBarnstormCounts(-1);
    EXPECT_EQ(mate.GetBarnstormCount(north), 0);
    EXPECT_EQ(mate.GetBarnstormCount(south), 0);
    EXPECT_EQ(mate.GetBarnstormCount(island), 4);
    EXPECT_EQ(mate.GetBarnstormCount(region), -1);

    // A unit listed twice has two counts; the first is the one read and changed.
    ViceLeader twice({north, nullptr, north});
    twice.AddBarnstormCount(north, 2);
    ASSERT_EQ(twice.BarnstormCounts.Count(), 2);
    EXPECT_EQ(twice.BarnstormCounts.KeyAt(0), 2);
    EXPECT_EQ(twice.BarnstormCounts.KeyAt(1), 0);
    EXPECT_EQ(twice.GetBarnstormCount(north), 2);
}

TEST_F(ViceLeaderTest, EnergyNeverFallsBelowZero) {
    const struct {
        double amount;
        double after;
    } cases[] = {{-150, 0}, {-100, 0}, {25.5, 125.5}, {-99.5, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        ViceLeader mate(Units());
        mate.AddEnergyPoints(c.amount);
        EXPECT_EQ(mate.EnergyPoints, c.after);
    }
}

TEST_F(ViceLeaderTest, RegionalBonusesAreReadBackInTheOrderAdded) {
    ViceLeader mate;
    EXPECT_EQ(mate.AddRegionalBonus(4, north), 0);
    EXPECT_EQ(mate.AddRegionalBonus(-2, island), 1);
    EXPECT_EQ(mate.AddRegionalBonus(4, north), 2);
    ASSERT_EQ(mate.GetRegionalBonusCount(), 3);
    EXPECT_EQ(mate.GetRegionalBonusAt(1).Unit, island);
    EXPECT_EQ(mate.GetRegionalBonusAt(1).Bonus, -2);
    EXPECT_EQ(mate.GetRegionalBonusAt(2).Unit, north);
    for (int outside : {-1, 3}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(mate.GetRegionalBonusAt(outside).Unit, nullptr);
        EXPECT_EQ(mate.GetRegionalBonusAt(outside).Bonus, -1);
    }
}

// The draw 7999 passes the four-in-five chance (a step of 5) and 8000 fails it (15).
TEST(ViceLeaderPractice, APracticeAddsItsDrawnStepAndHoldsTheTopLevelAt101) {
    const struct {
        double level;
        int before;
        int draw;
        int after;
        const char* note;
    } cases[] = {
        {2, 25, 8000, 40, "progress increased by 15 to 40/60."},
        {2, 25, 7999, 30, "progress increased by 5 to 30/60."},
        {9.5, 150, 0, 155, "progress increased by 5 to 155/210."},
        {10, 80, 8000, 95, "progress increased by 15 to 95/220."},
        {10, 85, 8000, 101, "progress increased by 15 to 101/220. @ is now at the maximum."},
        {10, 101, 0, 101, "progress increased by 5 to 101/220. @ is now at the maximum."},
        {0, -1, 0, 4, "progress increased by 5 to 4/20."},
        {6.5, 10, 0, 15, "progress increased by 5 to 15/150."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        TScriptedRandomScope random;
        random.Script().wholes = {c.draw, c.draw};
        ViceLeader mate;
        mate.Name.LastName = QStringLiteral("Berg");
        mate.IssueFamiliarity = c.level;
        mate.IssueFamiliarityCounter = c.before;
        mate.Debating = c.level;
        mate.DebatingCounter = c.before;
        const QString issues = mate.IssueFamiliarityProgress();
        const QString debating = mate.DebatingProgress();
        EXPECT_EQ(mate.IssueFamiliarityCounter, c.after);
        EXPECT_EQ(mate.DebatingCounter, c.after);
        EXPECT_EQ(mate.IssueFamiliarity, c.level);
        QString expected = QString::fromLatin1(c.note);
        EXPECT_EQ(issues, "Berg Issue Familiarity " + QString(expected).replace('@', "Issue Familiarity"));
        EXPECT_EQ(debating, "Berg Debating Skill " + expected.replace('@', "Debating Skill"));
        EXPECT_TRUE(random.Script().wholes.empty());
    }
}

TEST(ViceLeaderPractice, SeededPracticeStepsArePinnedAtOneDrawEach) {
    SeedRandom(35);
    ViceLeader mate;
    mate.Debating = 4;
    const std::uint64_t drawsBefore = RandomDrawCount();
    std::vector<int> steps;
    for (int day = 0; day < 12; ++day) {
        const int before = mate.DebatingCounter;
        mate.DebatingProgress();
        steps.push_back(mate.DebatingCounter - before);
    }
    EXPECT_EQ(RandomDrawCount() - drawsBefore, 12u);
    EXPECT_EQ(steps, (std::vector<int>{5, 15, 5, 15, 5, 15, 5, 5, 5, 5, 5, 5}));
}

TEST(ViceLeaderPractice, AnEmptyLastNameLeavesTheNoteOpeningWithTheBlank) {
    TScriptedRandomScope random;
    random.Script().wholes = {0};
    ViceLeader mate;
    EXPECT_EQ(mate.DebatingProgress(), " Debating Skill progress increased by 5 to 5/20.");
}

TEST_F(ViceLeaderTest, ANewRecordWritesItsBlockLineByLine) {
    ViceLeader mate(Units());
    mate.Id = QStringLiteral("V1");
    EXPECT_EQ(Saved(mate), QStringLiteral("V1\n0\n0\n\n\n\n1\n\n\n0\n\n\n0\n0\n0\n"
                                          "0\n0\n0\n0\n10\n0\n0\n0\n10\n100\n0\n0\n"));
}

TEST_F(ViceLeaderTest, AFilledRecordRoundTripsWithItsPartyAndPlayerFromTheCaller) {
    ViceLeader mate;
    Fill(mate);
    ViceLeader loaded;
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { mate.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                const QString id = r.ReadText();
                                                loaded.Load(r, id, &party, &player);
                                                loaded.Save(w);
                                            });
    EXPECT_EQ(written.count('\n'), 27);
    EXPECT_EQ(loaded.Party, &party);
    EXPECT_EQ(loaded.Player, &player);
    EXPECT_EQ(loaded.Integrity, 1.0 / 3);
    EXPECT_EQ(loaded.Name.Title, QStringLiteral("Senator"));
    EXPECT_EQ(loaded.Sex.Value, 1);
    EXPECT_EQ(loaded.Activities, nullptr);
    EXPECT_EQ(loaded.BarnstormCounts.Count(), 0);

    ExpectEveryCutFails(written, [](TSaveReader& r) {
        ViceLeader again;
        const QString id = r.ReadText();
        again.Load(r, id, nullptr, nullptr);
    });
}

TEST_F(ViceLeaderTest, AnyWholeNumberReadsAsAFlagButAWordInANumberLineIsDamage) {
    ViceLeader mate;
    Fill(mate);
    QStringList lines = Saved(mate).split('\n');
    lines[12] = QStringLiteral("2"); // the first reserved flag
    ViceLeader loaded;
    TSaveReader reader(lines.join('\n').toUtf8());
    loaded.Load(reader, reader.ReadText(), nullptr, nullptr);
    EXPECT_TRUE(loaded.ReservedFlag1);

    lines[26] = QStringLiteral("female");
    TSaveReader damaged(lines.join('\n').toUtf8());
    ViceLeader broken;
    EXPECT_THROW(broken.Load(damaged, damaged.ReadText(), nullptr, nullptr), EDamagedSave);
}

TEST_F(ViceLeaderTest, TheRunningMateSlotTellsAnIdOfNullFromNoRunningMate) {
    TSaveWriter writer;
    SaveRunningMateSlot(writer, nullptr);
    EXPECT_EQ(QString::fromUtf8(writer.Bytes()), QStringLiteral("NULL\n"));
    TSaveReader none(writer.Bytes());
    EXPECT_EQ(LoadRunningMateSlot(none, &party, &player), nullptr);
    EXPECT_TRUE(none.AtEnd());

    ViceLeader named;
    Fill(named);
    named.Id = QStringLiteral("NULL");
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { SaveRunningMateSlot(w, &named); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                const auto loaded = LoadRunningMateSlot(r, &party, &player);
                                                ASSERT_NE(loaded, nullptr);
                                                EXPECT_EQ(loaded->Id, QStringLiteral("NULL"));
                                                EXPECT_EQ(loaded->Player, &player);
                                                SaveRunningMateSlot(w, loaded.get());
                                            });
    EXPECT_FALSE(written.startsWith(QStringLiteral("NULL\n")));
}

TEST_F(ViceLeaderTest, ARunningMateSlotWrittenBeforeStillLoads) {
    // Ids were written as they stand; only an id equal to the absent-object line reads differently now.
    ViceLeader mate;
    Fill(mate);
    TSaveReader reader(Saved(mate).toUtf8());
    const auto loaded = LoadRunningMateSlot(reader, &party, &player);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Id, QStringLiteral("SOC_BERG"));
    EXPECT_EQ(loaded->Location, QStringLiteral("North Shore"));
    EXPECT_TRUE(reader.AtEnd());
}

} // namespace
