// The daily roll-up of the candidates' standings: abstract units from their children by population, then
// every unit's weighted standings and momentum totals.
#include "../units/Electorate_world.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Players A and B. The nation (1000) holds region N (600: ridings a 200, b 400) and region S (400: ridings c
// 100, d 300); each unit holds ECON and TAX with its own importances.
class TStandingsWorld : public TElectorateWorld {
    // Made before the ridings that fill it.
    struct TRidingValues {
        TPU* unit;
        std::array<double, 4> standings;
    };
    std::vector<TRidingValues> ridingValues;

public:
    TParty* party = AddParty(QStringLiteral("P"));
    TLeader* a = AddCandidate(party, QStringLiteral("A"));
    TLeader* b = AddCandidate(party, QStringLiteral("B"));
    TPU& north = Unit(AddUnit(Root(), QStringLiteral("N"), 1), 600, 1, 4);
    TPU& south = Unit(AddUnit(Root(), QStringLiteral("S"), 1), 400, 2, 3);
    TPU& ridingA = Riding(north, "a", 200, {2, -1, 1, 0});
    TPU& ridingB = Riding(north, "b", 400, {-1, 1, 0.5, 2});
    TPU& ridingC = Riding(south, "c", 100, {0, 2, -2, 1});
    TPU& ridingD = Riding(south, "d", 300, {1, -2, 1, 1});

    TStandingsWorld() {
        Unit(Root(), 1000, 3, 1);
        engine.Setup.CreateMomentumEntries(&Root());
        // Stale values of the abstract units, which the roll-up must not read.
        for (TPU* unit : {&Root(), &north, &south})
            for (TLeader* leader : {a, b})
                unit->Issues.GetIssue(0)->SetValueFor(leader, 9);
        for (const TRidingValues& values : ridingValues)
            for (int i = 0; i < 4; ++i)
                values.unit->Issues.GetIssue(i / 2)->SetValueFor(i % 2 ? b : a, values.standings[i]);
    }

    static TPU& Unit(TPU& unit, double population, double econ, double tax) {
        unit.Description.Population = population;
        for (const char* id : {"ECON", "TAX"}) {
            auto issue = std::make_unique<TIssue>();
            issue->Id = QString::fromLatin1(id);
            issue->Importance = id[0] == 'E' ? econ : tax;
            unit.Issues.AddIssue(std::move(issue));
        }
        return unit;
    }
    static double Standing(const TPU& unit, int issue, const TLeader* leader) {
        return unit.Issues.GetIssue(issue)->GetValueFor(leader);
    }

private:
    // ECON's standings of A and B, then TAX's; importances 2 and 3.
    TPU& Riding(TPU& region, const char* name, double population, std::array<double, 4> standings) {
        TPU& unit = Unit(AddUnit(region, QString::fromLatin1(name), 0), population, 2, 3);
        ridingValues.push_back({&unit, standings});
        return unit;
    }
};

TEST(StandingsRollUp, AbstractUnitsTakeTheirChildrensPopulationWeightedMean) {
    TStandingsWorld world;
    world.engine.UnitStandings.RollUpStandings();
    struct TCase {
        const TPU* unit;
        double econA, econB, taxA, taxB, totalA, totalB;
    };
    const TCase cases[] = {
        // N: a x 1/3 + b x 2/3; weighed 1 and 4.
        {&world.north, 0, 1.0 / 3, 2.0 / 3, 4.0 / 3, 8.0 / 3, 17.0 / 3},
        // S: c x 1/4 + d x 3/4; weighed 2 and 3.
        {&world.south, 0.75, -1, 0.25, 1, 2.25, 1},
        // The nation from its regions: 0.6 N + 0.4 S, the same as the ridings' mean; weighed 3 and 1.
        {&world.Root(), 0.3, -0.2, 0.5, 1.2, 1.4, 0.6},
        // A riding keeps its standings; its weighted values and totals are recomputed.
        {&world.ridingA, 2, -1, 1, 0, 7, -2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.unit->Name.toStdString());
        EXPECT_NEAR(TStandingsWorld::Standing(*c.unit, 0, world.a), c.econA, 1e-12);
        EXPECT_NEAR(TStandingsWorld::Standing(*c.unit, 0, world.b), c.econB, 1e-12);
        EXPECT_NEAR(TStandingsWorld::Standing(*c.unit, 1, world.a), c.taxA, 1e-12);
        EXPECT_NEAR(TStandingsWorld::Standing(*c.unit, 1, world.b), c.taxB, 1e-12);
        const TIssue* tax = c.unit->Issues.GetIssue(1);
        EXPECT_NEAR(tax->GetSecondValueFor(world.b), tax->Importance * c.taxB, 1e-12);
        EXPECT_NEAR(c.unit->Issues.GetMomentumAt(0), c.totalA, 1e-12);
        EXPECT_NEAR(c.unit->Issues.GetMomentumAt(1), c.totalB, 1e-12);
    }
    // A second roll-up changes nothing.
    world.engine.UnitStandings.RollUpStandings();
    EXPECT_NEAR(world.Root().Issues.GetMomentumAt(0), 1.4, 1e-12);
}

TEST(StandingsRollUp, AnAbstractUnitOfNoPopulationHoldsZeroValues) {
    TStandingsWorld world;
    world.south.Description.Population = 0;
    world.engine.UnitStandings.RollUpStandings();
    for (int issue = 0; issue < 2; ++issue)
        for (const TLeader* leader : {world.a, world.b}) {
            EXPECT_EQ(TStandingsWorld::Standing(world.south, issue, leader), 0.0);
            EXPECT_EQ(world.south.Issues.GetIssue(issue)->GetSecondValueFor(leader), 0.0);
        }
    EXPECT_EQ(world.south.Issues.GetMomentumAt(1), 0.0);
    // The nation takes N's share alone: 0.6 x N.
    EXPECT_NEAR(TStandingsWorld::Standing(world.Root(), 1, world.b), 0.8, 1e-12);
}

} // namespace
