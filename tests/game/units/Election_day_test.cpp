#include "Election.h"

#include "../players/Fixed_random.h"
#include "Electorate_world.h"
#include "Random_helpers.h"
#include "Random_source.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A ballot line's Ground Ops: Footsoldiers level times Org. Strength (one more while targeted).
void SetGroundOps(TCampaignRegional* line, int footsoldiers, int orgStrength, bool targeted) {
    line->FootsoldiersLevel = footsoldiers;
    line->OrgStrengthLevel = orgStrength;
    line->Targeted = targeted;
}

TEST(ElectionDay, GroundPushMultiplierOfAWeight) {
    const std::pair<double, double> cases[] = {
        {2.7, 3},
        {1.0, 2},
        {1.9, 2},
        {0.5, 1},
        {0, 1},
        {-3.5, 1},
        {std::numeric_limits<double>::quiet_NaN(), 1},
        // No wrap past the integer range into a negative multiplier.
        {1e12, 1e12 + 1},
    };
    for (const auto& [weight, multiplier] : cases) {
        SCOPED_TRACE(weight);
        EXPECT_EQ(TElection::GroundPushMultiplier(weight), multiplier);
    }
}

// One riding of two voter groups with a general election (P on the ballot, Q off it) and P's party election
// (P1 and P2 on the ballot, P3 off). P2 is out of the race. Every group stands undecided at favorability 0,
// so that each push reaches the opinions whole: no damping, no division by the group's firmness.
class GroundPush : public TElectorateWorld {
public:
    TParty* p = AddParty(QStringLiteral("P"));
    TParty* q = AddParty(QStringLiteral("Q"));
    TLeader* p1 = AddCandidate(p, QStringLiteral("P1"));
    TLeader* p2 = AddCandidate(p, QStringLiteral("P2"));
    TLeader* p3 = AddCandidate(p, QStringLiteral("P3"));
    TLeader* q1 = AddCandidate(q, QStringLiteral("Q1"));
    TPU& riding = AddUnit(Root(), QStringLiteral("RIDING"), 0, 100);
    TElection* general = AddElection(riding);
    TElection* party = AddElection(riding, p);

    explicit GroundPush(int partyType) {
        party->Type = partyType;
        SetGroundOps(Line(general, general->Campaigns.AddCampaign(p, QString(), true, {})), 2, 1, true);
        SetGroundOps(Line(general, general->Campaigns.AddCampaign(q, QString(), false, {})), 5, 5, false);
        SetGroundOps(Line(party, party->Campaigns.AddCampaign(p, p1->Id, true, {})), 3, 1, false);
        SetGroundOps(Line(party, party->Campaigns.AddCampaign(p, p2->Id, true, {})), 5, 5, false);
        SetGroundOps(Line(party, party->Campaigns.AddCampaign(p, p3->Id, false, {})), 5, 5, false);
        p2->Player->Eliminated = true;
        riding.Issues.SetMomentum(2.7, p1);
        riding.Issues.SetMomentum(5, p2);
        riding.Issues.SetMomentum(-2, p3);
        riding.Issues.SetMomentum(4, q1);
        riding.People.Build(&riding, engine.Players.List, 2);
        for (TPerson& person : riding.People.Persons) {
            for (TPerson::TChoice& choice : person.Choices)
                choice.State = VoteType::Undecided;
            for (TLeader* leader : {p1, p2, p3, q1})
                person.SetOpinion(leader, 0);
        }
    }
    static TCampaignRegional* Line(TElection* election, int index) {
        return election->Campaigns.GetCampaign(index);
    }
};

TEST(ElectionDay, GroundPushOfEachKindOfElection) {
    struct TCase {
        const char* name;
        int partyType;
        bool general;
        double perPoint;
        // P1's line's Footsoldiers level, in the election pushed.
        int footsoldiers;
        // Each candidate's opinion afterwards in P1, P2, P3, Q1 order.
        double pushed[4];
    };
    // General: P's Ground Ops 2 x (1 + 1) = 4; P1 (weight 2.7) pushes 3 x 4 x s x 10, P3 (weight below 1)
    // 1 x 4 x s x 10. Party election: P1's Ground Ops 3 x 1 = 3, pushing 3 x 3 / 10 once, or thrice in a
    // caucus. Out of the race, off the ballot or without Ground Ops: no push.
    const TCase cases[] = {
        {"general election", ElectionType::Primary, true, 0.5, 2, {60, 0, 20, 0}},
        {"general election at no percentage per point", ElectionType::Primary, true, 0, 2, {0, 0, 0, 0}},
        {"general election without footsoldiers", ElectionType::Primary, true, 0.5, 0, {0, 0, 0, 0}},
        {"primary", ElectionType::Primary, false, 0, 3, {0.9, 0, 0, 0}},
        {"caucus", ElectionType::Caucus, false, 0, 3, {2.7, 0, 0, 0}},
        {"primary without footsoldiers", ElectionType::Primary, false, 0.5, 0, {0, 0, 0, 0}},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        GroundPush world(k.partyType);
        world.engine.RegionalOps.GotvPercentagePerPoint = k.perPoint;
        TElection* election = k.general ? world.general : world.party;
        GroundPush::Line(election, 0)->FootsoldiersLevel = k.footsoldiers;
        TRandomSourceOverride everyGroupMoves(NeverSucceeds());
        const std::uint64_t draws = RandomDrawCount();
        election->GetOutTheVote();

        int pushes = 0;
        const TLeader* leaders[] = {world.p1, world.p2, world.p3, world.q1};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(leaders[i]->Id.toStdString());
            for (const TPerson& person : world.riding.People.Persons)
                EXPECT_NEAR(person.GetOpinion(leaders[i]), k.pushed[i], 1e-12);
            if (k.pushed[i] != 0)
                pushes += k.partyType == ElectionType::Caucus ? 3 : 1;
        }
        EXPECT_EQ(RandomDrawCount() - draws, static_cast<std::uint64_t>(pushes) * 2)
            << "one draw a group for each push; none where nothing is pushed";
    }
}

// ---- A day pinned with a seed ----

// Regions of ridings of 12 voter groups of mixed parties and opinions: candidates A1, A2 of PA, B1 of PB and
// C1 of PC (PC off the general ballot), 3 proportional seats a riding, and PA's primary with both candidates
// on the ballot, except in the riding given.
class TElectionDayTree : public TFourCandidateWorld {
public:
    explicit TElectionDayTree(const std::vector<int>& ridingsPerRegion, int ridingWithoutPrimary = -1) {
        engine.RegionalOps.GotvPercentagePerPoint = 0.25;
        AddElection(Root());
        AddElection(Root(), pa)->Turnout = -1;
        for (std::size_t r = 0; r < ridingsPerRegion.size(); ++r) {
            TPU& region = AddUnit(Root(), QStringLiteral("REGION%1").arg(r), 1);
            AddElection(region);
            AddElection(region, pa)->Turnout = -1;
            for (int f = 0; f < ridingsPerRegion[r]; ++f) {
                TPU& riding = AddUnit(region, QStringLiteral("RIDING%1%2").arg(r).arg(f), 0, 4321 + 1000 * f);
                AddRidingElections(riding, static_cast<int>(ridings.size()) != ridingWithoutPrimary);
                ridings.push_back(&riding);
            }
        }
        BuildElectorates(40);
        Root().SeatsP.Init();
        SeedRandom(77);
        TParty* parties[] = {nullptr, pa, pb, pc};
        for (TPU* riding : ridings)
            for (TPerson& person : riding->People.Persons) {
                person.Party = parties[RandomBelow(4)];
                for (TLeader* leader : {a1, a2, b1, c1})
                    person.SetOpinion(leader, RandomDouble(20, 100));
            }
        Root().People.UpdateTree();
        Root().TallyVotes(false);
    }
    void AddRidingElections(TPU& riding, bool withPrimary) {
        TElection* general = AddElection(riding);
        general->Seats.Method = SeatMethod::Pr;
        general->Seats.TotalSeats = 3;
        general->Campaigns.AddCampaign(pa, QString(), true, {});
        general->Campaigns.AddCampaign(pb, QString(), true, {});
        general->Campaigns.AddCampaign(pc, QString(), false, {});
        SetGroundOps(general->Campaigns.GetCampaign(1), 2, 2, false);
        riding.Issues.SetMomentum(1.5, a1);
        riding.Issues.SetMomentum(-0.5, b1);
        if (!withPrimary)
            return;
        TElection* primary = AddElection(riding, pa);
        primary->Seats.TotalSeats = 1;
        primary->Turnout = -1;
        primary->Campaigns.AddCampaign(pa, a1->Id, true, {});
        primary->Campaigns.AddCampaign(pa, a2->Id, true, {});
        SetGroundOps(primary->Campaigns.GetCampaign(0), 1, 3, true);
    }
    // Every electorate's block and every election's lines, children first.
    QString Text() {
        QString text;
        std::vector<TPU*> units;
        Root().CollectSubtree(units);
        for (TPU* unit : units) {
            text += BlockText(unit->People);
            TSaveWriter writer;
            for (int e = 0; e < unit->GetElectionCount(); ++e)
                unit->GetElection(e)->Save(writer);
            text += QString::fromUtf8(writer.Bytes());
        }
        return text;
    }
};

TEST(ElectionDay, OneSeededDayInARiding) {
    TElectionDayTree world({1});
    TPU& riding = *world.ridings.front();
    TElection* general = riding.FindElection(nullptr);
    const TPerc& votes = general->Seats.Perc;
    ASSERT_GT(votes.GetCandidateVotes(world.c1, VoteCategory::Total).ToDouble(), 0)
        << "C1 has voters before the day";

    SeedRandom(2031);
    const std::uint64_t draws = RandomDrawCount();
    general->Finish();
    // Each of 40 groups draws for the two swings of A1 and B1 and for B1's ground push (PA's line has no
    // Ground Ops); the undecided groups that A1's swings nudge draw 40 more.
    EXPECT_EQ(RandomDrawCount() - draws, 240u);

    EXPECT_TRUE(general->Decided);
    EXPECT_FALSE(riding.FindElection(world.pa)->Decided) << "only this election is decided";
    EXPECT_EQ(votes.GetCandidateVotes(world.c1, VoteCategory::Total).ToDouble(), 0)
        << "the voters choose among the candidates on the ballot";
    const double pinned[] = {1404, 1404, 1512};
    const TLeader* candidates[] = {world.a1, world.a2, world.b1};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(votes.GetCandidateVotes(candidates[c], VoteCategory::Undecided).ToDouble(), 0)
            << "undecided voters count as leaning";
        EXPECT_EQ(votes.GetCandidateVotes(candidates[c], VoteCategory::Total).ToDouble(), pinned[c]);
    }
    EXPECT_EQ(general->Seats.GetCandidateSeats(world.a1) + general->Seats.GetCandidateSeats(world.a2) +
                  general->Seats.GetCandidateSeats(world.b1),
              3);
    EXPECT_EQ(general->Seats.GetCandidateSeats(world.a1), 1);
    EXPECT_EQ(general->Seats.GetCandidateSeats(world.b1), 1);
    // The party election is counted again with the undecided leaning, but not decided.
    const TPerc& primary = riding.FindElection(world.pa)->Seats.Perc;
    EXPECT_EQ(primary.GetCandidateVotes(world.a1, VoteCategory::Undecided).ToDouble(), 0);
    EXPECT_EQ(primary.GetCandidateVotes(world.a1, VoteCategory::Total).ToDouble(), 1404);
    EXPECT_EQ(primary.GetCandidateVotes(world.a2, VoteCategory::Total).ToDouble(), 1404);
    EXPECT_EQ(primary.GetCandidateVotes(world.a1, VoteCategory::Committed).ToDouble(), 324);

    // A decided election is not held again: no draw, nothing changes.
    const QString electorate = BlockText(riding.People);
    TSaveWriter before;
    general->Save(before);
    general->Finish();
    EXPECT_EQ(RandomDrawCount() - draws, 240u);
    EXPECT_EQ(BlockText(riding.People), electorate);
    TSaveWriter after;
    general->Save(after);
    EXPECT_EQ(after.Bytes(), before.Bytes());
}

TEST(ElectionDay, AnAbstractUnitFinishesItsChildrenDepthFirstInChildOrder) {
    TElectionDayTree world({2, 1});
    SeedRandom(404);
    const std::uint64_t start = RandomDrawCount();
    world.Root().FindElection(nullptr)->Finish();
    const std::uint64_t draws = RandomDrawCount() - start;

    // The same day held by hand: each riding in child order, then the regions, then the nation.
    TElectionDayTree byHand({2, 1});
    SeedRandom(404);
    const std::uint64_t startByHand = RandomDrawCount();
    for (TPU* riding : byHand.ridings)
        riding->FindElection(nullptr)->Finish();
    for (int c = 0; c < byHand.Root().GetChildCount(); ++c)
        byHand.Root().GetChild(c)->FindElection(nullptr)->Finish();
    byHand.Root().FindElection(nullptr)->Finish();
    EXPECT_EQ(RandomDrawCount() - startByHand, draws)
        << "the regions and the nation draw nothing of their own";
    EXPECT_EQ(world.Text(), byHand.Text());

    std::vector<TPU*> units;
    world.Root().CollectSubtree(units);
    double ridingVotes = 0;
    for (TPU* unit : units) {
        SCOPED_TRACE(unit->Name.toStdString());
        EXPECT_TRUE(unit->FindElection(nullptr)->Decided);
        EXPECT_FALSE(unit->FindElection(world.pa)->Decided);
        if (unit->Kind.IsFundamental())
            ridingVotes += unit->FindElection(nullptr)
                               ->Seats.Perc.GetCandidateVotes(world.a1, VoteCategory::Total)
                               .ToDouble();
    }
    const TPerc& national = world.Root().FindElection(nullptr)->Seats.Perc;
    EXPECT_GT(ridingVotes, 0);
    EXPECT_EQ(national.GetCandidateVotes(world.a1, VoteCategory::Total).ToDouble(), ridingVotes);

    // Held again, the nation sums and counts again and its decided ridings stay as they are.
    const QString held = world.Text();
    world.Root().FindElection(nullptr)->Finish();
    EXPECT_EQ(world.Text(), held);
}

TEST(ElectionDay, AChildWithoutThePartysElectionIsPassedOver) {
    TElectionDayTree world({2}, 1);
    ASSERT_EQ(world.ridings[1]->FindElection(world.pa), nullptr);
    world.Root().FindElection(world.pa)->Finish();
    EXPECT_TRUE(world.ridings[0]->FindElection(world.pa)->Decided);
    EXPECT_TRUE(world.Root().GetChild(0)->FindElection(world.pa)->Decided);
    EXPECT_TRUE(world.Root().FindElection(world.pa)->Decided);
    EXPECT_FALSE(world.ridings[1]->FindElection(nullptr)->Decided);
    EXPECT_EQ(world.Root()
                  .FindElection(world.pa)
                  ->Seats.Perc.GetCandidateVotes(world.a1, VoteCategory::Total)
                  .ToDouble(),
              world.ridings[0]
                  ->FindElection(world.pa)
                  ->Seats.Perc.GetCandidateVotes(world.a1, VoteCategory::Total)
                  .ToDouble());

    TElection unattached;
    unattached.Finish();
    EXPECT_FALSE(unattached.Decided) << "a record of no unit has nothing to decide";
}

} // namespace
