// How far apart platforms, units' voters and endorsers stand, and the table that keeps the distances
// between the registered platforms.
#include "Game_engine.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A nation with one region under it. Issues are given as {importance in the nation, voters in the region,
// importance in the region}; an attribute issue can be put among them.
struct TDistanceWorld {
    TGameEngine engine;
    TPU* region = nullptr;
    TParty party{&engine};
    TLeader leader;
    TLeader other;

    struct TIssueSpec {
        double nationImportance;
        double regionCentre;
        double regionImportance;
        bool attribute = false;
    };

    explicit TDistanceWorld(const std::vector<TIssueSpec>& issues) {
        engine.RootUnit = std::make_unique<TPU>(&engine, QStringLiteral("N"), nullptr);
        engine.RootUnit->Kind.Value = 1;
        region = engine.RootUnit->AddChild(
            std::make_unique<TPU>(&engine, QStringLiteral("R"), engine.RootUnit.get()));
        for (std::size_t i = 0; i < issues.size(); ++i) {
            const TIssueSpec& spec = issues[i];
            const QString id = QStringLiteral("I%1").arg(i);
            const auto make = [&](double centre, double importance) {
                auto issue = std::make_unique<TIssue>();
                issue->Id = id;
                issue->Name = id;
                issue->Kind = spec.attribute ? IssueKindAttribute : IssueKindPosition;
                issue->Centre = centre;
                issue->Importance = importance;
                return issue;
            };
            engine.Issues.AddIssue(make(4, 2));
            engine.RootUnit->Issues.AddIssue(make(4, spec.nationImportance));
            region->Issues.AddIssue(make(spec.regionCentre, spec.regionImportance));
        }
        leader.Platform.Leader = &leader;
        other.Platform.Leader = &other;
        party.Platform.Party = &party;
        leader.Party = &party;
    }

    void SetPositions(TPlatform& platform, const std::vector<int>& positions) {
        for (std::size_t i = 0; i < positions.size(); ++i)
            platform.AddIssue(positions[i], engine.Issues.GetIssue(static_cast<int>(i)), false);
    }
};

TEST(IssueDistances, TheRulesExamplesAndEveryZeroDenominator) {
    using TSpec = TDistanceWorld::TIssueSpec;
    struct TCase {
        const char* name;
        std::vector<TSpec> issues;
        std::function<double(TDistanceWorld&)> measure;
        double expected;
    };
    const TCase cases[] = {
        {"leader distance, divisor 36, cut 27.8 to 27",
         {{1, 4, 1}, {2, 4, 1}, {3, 4, 1}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.leader.Platform, {1, 4, 7});
             w.SetPositions(w.other.Platform, {2, 4, 4});
             w.engine.IssuesG.UpdateDistanceDivisor();
             EXPECT_EQ(w.engine.IssuesG.DistanceDivisor, 36);
             return w.engine.IssuesG.GetLeaderDistance(&w.leader.Platform, &w.other.Platform);
         },
         27},
        {"identical platforms",
         {{1, 4, 1}, {2, 4, 1}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.leader.Platform, {3, 5});
             w.SetPositions(w.other.Platform, {3, 5});
             w.engine.IssuesG.UpdateDistanceDivisor();
             return w.engine.IssuesG.GetLeaderDistance(&w.leader.Platform, &w.other.Platform);
         },
         0},
        {"no plank counts as the centre; attributes never count",
         {{1, 4, 1}, {5, 4, 1, true}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.leader.Platform, {7});
             w.leader.Attributes.leadership = 9;
             w.engine.IssuesG.UpdateDistanceDivisor();
             return w.engine.IssuesG.GetLeaderDistance(&w.leader.Platform, &w.other.Platform);
         },
         50},
        {"importances summing to 1.99 give the divisor 11",
         {{1.5, 4, 1}, {0.49, 4, 1}},
         [](TDistanceWorld& w) {
             w.engine.IssuesG.UpdateDistanceDivisor();
             return double(w.engine.IssuesG.DistanceDivisor);
         },
         11},
        {"unit distance 13 of 15",
         {{1, 6.5, 2.5}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.leader.Platform, {1});
             return w.engine.IssuesG.GetUnitDistance(&w.leader, w.region, false);
         },
         1300.0 / 15},
        {"unit distance at the far end",
         {{1, 7, 2.5}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.leader.Platform, {1});
             return w.engine.IssuesG.GetUnitDistance(&w.leader, w.region, false);
         },
         100},
        {"unit gap 3.2 counts as 3 of 18",
         {{1, 3.4, 2}, {1, 5, 1}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.leader.Platform, {5, 5});
             return w.engine.IssuesG.GetUnitDistance(&w.leader, w.region, false);
         },
         300.0 / 18},
        {"party placed by the unit's lean",
         {{1, 3.5, 1}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.party.Platform, {6});
             return w.engine.IssuesG.GetRegionalPartyPosition(w.region, &w.party, w.engine.Issues.GetIssue(0),
                                                              false);
         },
         5.5},
        {"party placed no further right than 7",
         {{1, 5.5, 1}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.party.Platform, {7});
             return w.engine.IssuesG.GetRegionalPartyPosition(w.region, &w.party, w.engine.Issues.GetIssue(0),
                                                              false);
         },
         7},
        {"party placed no further left than 1",
         {{1, 2.5, 1}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.party.Platform, {2});
             return w.engine.IssuesG.GetRegionalPartyPosition(w.region, &w.party, w.engine.Issues.GetIssue(0),
                                                              false);
         },
         1},
        {"the nation places a party where its platform does",
         {{1, 2.5, 1}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.party.Platform, {2});
             return w.engine.IssuesG.GetRegionalPartyPosition(w.engine.RootUnit.get(), &w.party,
                                                              w.engine.Issues.GetIssue(0), false);
         },
         2},
        {"mean party position, weighted",
         {{1, 5, 3}, {1, 4, 1}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.party.Platform, {4, 2});
             return w.engine.IssuesG.GetRegionalPartyPosition(w.region, &w.party, nullptr, true);
         },
         4.25},
        {"mean party position, unweighted",
         {{1, 5, 3}, {1, 4, 1}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.party.Platform, {4, 2});
             return w.engine.IssuesG.GetRegionalPartyPosition(w.region, &w.party, nullptr, false);
         },
         3.5},
        {"party mode measures against the party in the unit",
         {{1, 5, 3}, {1, 4, 1}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.party.Platform, {4, 2});
             w.SetPositions(w.leader.Platform, {5, 2});
             return w.engine.IssuesG.GetUnitDistance(&w.leader, w.region, true);
         },
         0},
        {"endorser distance 2 of 24",
         {{1, 4, 1}, {3, 4, 1}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.leader.Platform, {4, 2});
             TEndorser endorser(&w.engine);
             endorser.Position = 2;
             return w.engine.IssuesG.GetEndorserDistance(&w.leader, &endorser);
         },
         200.0 / 24},
        // Nothing to measure against: every distance is 0, never a division by zero.
        {"no position issue: divisor 0, leader distance 0",
         {{3, 4, 3, true}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.leader.Platform, {7});
             w.engine.IssuesG.UpdateDistanceDivisor();
             EXPECT_EQ(w.engine.IssuesG.DistanceDivisor, 0);
             return w.engine.IssuesG.GetLeaderDistance(&w.leader.Platform, &w.other.Platform);
         },
         0},
        {"importances summing to 0: leader distance 0",
         {{0, 4, 0}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.leader.Platform, {7});
             w.engine.IssuesG.UpdateDistanceDivisor();
             return w.engine.IssuesG.GetLeaderDistance(&w.leader.Platform, &w.other.Platform);
         },
         0},
        {"importances summing to 0: unit distance 0",
         {{1, 1, 0}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.leader.Platform, {7});
             return w.engine.IssuesG.GetUnitDistance(&w.leader, w.region, false);
         },
         0},
        {"importances summing to 0: endorser distance 0",
         {{0, 4, 1}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.leader.Platform, {7});
             TEndorser endorser(&w.engine);
             endorser.Position = 1;
             return w.engine.IssuesG.GetEndorserDistance(&w.leader, &endorser);
         },
         0},
        {"a unit without issues: mean party position 0",
         {},
         [](TDistanceWorld& w) {
             return w.engine.IssuesG.GetRegionalPartyPosition(w.region, &w.party, nullptr, true);
         },
         0},
        {"a unit whose issues weigh nothing: weighted mean 0",
         {{1, 5, 0}},
         [](TDistanceWorld& w) {
             w.SetPositions(w.party.Platform, {4});
             return w.engine.IssuesG.GetRegionalPartyPosition(w.region, &w.party, nullptr, true);
         },
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TDistanceWorld world(c.issues);
        const double measured = c.measure(world);
        EXPECT_FALSE(std::isnan(measured));
        EXPECT_DOUBLE_EQ(measured, c.expected);
    }
}

TEST(IssueDistances, WithoutAUnitTreeEveryDistanceIsZero) {
    TGameEngine engine;
    TLeader a;
    TLeader b;
    a.Platform.Leader = &a;
    engine.IssuesG.UpdateDistanceDivisor();
    EXPECT_EQ(engine.IssuesG.DistanceDivisor, 0);
    EXPECT_EQ(engine.IssuesG.GetLeaderDistance(&a.Platform, &b.Platform), 0);
    EXPECT_EQ(engine.IssuesG.GetUnitDistance(&a, nullptr, false), 0);
}

TEST(PlatformDistanceTable, RowsFollowRegistrationAndTheRefreshFillsEveryPair) {
    TDistanceWorld world({{1, 4, 1}, {2, 4, 1}, {3, 4, 1}});
    TLeader third;
    third.Platform.Leader = &third;
    world.SetPositions(world.leader.Platform, {1, 4, 7});
    world.SetPositions(world.other.Platform, {2, 4, 4});
    world.SetPositions(third.Platform, {1, 4, 7});
    TPlatform* p1 = &world.leader.Platform;
    TPlatform* p2 = &world.other.Platform;
    TPlatform* p3 = &third.Platform;
    auto& table = world.engine.IssuesG.Distances;
    EXPECT_EQ(table.GetDistance(p1, p2), 0) << "an empty table";
    for (TPlatform* platform : {p1, p2, p3})
        world.engine.IssuesG.RegisterPlatform(platform);
    using Others = std::vector<const TPlatform*>;
    ASSERT_EQ(table.GetRowCount(), 3);
    EXPECT_EQ(table.GetRow(0)->Others, (Others{p2, p3}));
    EXPECT_EQ(table.GetRow(1)->Others, (Others{p1, p3}));
    EXPECT_EQ(table.GetRow(2)->Others, (Others{p1, p2}));
    EXPECT_EQ(table.GetDistance(p1, p3), 0) << "0 until the first refresh";

    world.engine.IssuesG.UpdateDistanceDivisor();
    table.RefreshAll(world.engine);
    EXPECT_EQ(table.GetDistance(p1, p2), 27);
    EXPECT_EQ(table.GetDistance(p2, p1), 27);
    EXPECT_EQ(table.GetDistance(p1, p3), 0);
    EXPECT_EQ(table.GetDistance(p1, p1), 0) << "no row holds its own platform";
    // Between two refreshes the stored values do not follow the platforms.
    p3->SetPosition(world.engine.Issues.GetIssue(2), 1);
    EXPECT_EQ(table.GetDistance(p1, p3), 0);

    // Registered twice: a second row, and one more entry in every row, its own first row included.
    world.engine.IssuesG.RegisterPlatform(p1);
    ASSERT_EQ(table.GetRowCount(), 4);
    EXPECT_EQ(table.FindRow(p1), table.GetRow(0));
    EXPECT_EQ(table.GetRow(0)->Others, (Others{p2, p3, p1}));
    EXPECT_EQ(table.GetDistance(p1, p2), 27) << "a pair keeps its distance";
}

TEST(PlatformRegisterIds, GeneratedIdsAreUniqueInAnyLetterCaseAndFoundExactly) {
    TGameEngine engine;
    TParty lab(&engine);
    lab.Id = QStringLiteral("lab");
    lab.Platform.Party = &lab;
    TPlatform taken;
    taken.Id = QStringLiteral("PLATFORM_LAB");
    TPlatform ownerless;
    TPlatform ownerless2;
    for (TPlatform* platform : {&taken, &lab.Platform, &ownerless, &ownerless2})
        engine.IssuesG.RegisterPlatform(platform);
    EXPECT_EQ(lab.Platform.Id, "platform_lab_2");
    EXPECT_EQ(ownerless.Id, "platform_");
    EXPECT_EQ(ownerless2.Id, "platform__2");
    EXPECT_EQ(engine.IssuesG.FindPlatformById(QStringLiteral("PLATFORM_LAB")), &taken);
    EXPECT_EQ(engine.IssuesG.FindPlatformById(QStringLiteral("Platform_lab")), nullptr);
}

} // namespace
