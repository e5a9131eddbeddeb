#include "Political_unit.h"

#include "Unit_tree.h"

#include <gtest/gtest.h>

namespace {

std::vector<QString> Names(const std::vector<TPU*>& units) {
    std::vector<QString> names;
    for (const TPU* unit : units)
        names.push_back(unit->Name);
    return names;
}

} // namespace

// Names are not unique: a shallower unit wins over a deeper namesake, and among units at one depth the one
// under the earlier parent.
TEST(UnitTreeLookUp, FirstMatchOnATreeWithDuplicateNames) {
    TVoteWorld world;
    auto nation = world.MakeUnit("NATION", 1);
    TPU* west = nation->AddChild(world.MakeUnit("WEST", 1, nation.get()));
    TPU* east = nation->AddChild(world.MakeUnit("EAST", 1, nation.get()));
    TPU* westTwin = west->AddChild(world.MakeUnit("TWIN", 0, west));
    TPU* eastTwin = east->AddChild(world.MakeUnit("TWIN", 0, east));
    TPU* deepEast = east->AddChild(world.MakeUnit("WEST", 0, east));
    TPU* self = west->AddChild(world.MakeUnit("NATION", 0, west));
    EXPECT_EQ(nation->AddChild(nullptr), nullptr);
    EXPECT_EQ(nation->GetChildCount(), 2);

    struct TCase {
        TPU* from;
        const char* name;
        TPU* found;
    };
    const TCase cases[] = {
        {nation.get(), "NATION", nation.get()},
        {nation.get(), "WEST", west},
        {nation.get(), "TWIN", westTwin},
        {east, "TWIN", eastTwin},
        {east, "WEST", deepEast},
        {nation.get(), "twin", nullptr},
        {nation.get(), "TWIN ", nullptr},
        {eastTwin, "TWIN", eastTwin},
        {eastTwin, "EAST", nullptr},
        {west, "NATION", self},
        {nation.get(), "", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from->Name.toStdString() << " / '" << c.name << "'");
        EXPECT_EQ(c.from->FindByName(c.name), c.found);
    }
    EXPECT_EQ(east->FindChildByName("TWIN"), eastTwin);
    EXPECT_EQ(nation->FindChildByName("TWIN"), nullptr) << "only direct children";
    EXPECT_EQ(nation->GetChild(2), nullptr);
    EXPECT_EQ(nation->GetChild(-1), nullptr);
}

TEST(UnitTreeLookUp, FundamentalUnitsLeftToRightAndKeptUpToDate) {
    TUnitTree tree;
    std::vector<TPU*> fundamentals;
    for (int i = 0; i < tree.nation->GetFundamentalCount(); ++i)
        fundamentals.push_back(tree.nation->GetFundamental(i));
    EXPECT_EQ(fundamentals, (std::vector<TPU*>{tree.n1, tree.n2, tree.s1}));
    EXPECT_EQ(tree.n1->GetFundamentalCount(), 0);
    EXPECT_EQ(tree.nation->GetFundamental(3), nullptr);

    // A unit added after the list was first built is in it: a stale list would leave the unit out of every
    // count and poll.
    TPU* s2 = tree.south->AddChild(tree.MakeUnit("S2", 0, tree.south));
    EXPECT_EQ(tree.nation->GetFundamentalCount(), 4);
    EXPECT_EQ(tree.nation->GetFundamental(3), s2);

    std::vector<TPU*> subtree{tree.n2};
    tree.nation->CollectSubtree(subtree);
    EXPECT_EQ(Names(subtree),
              (std::vector<QString>{"N2", "NATION", "NORTH", "N1", "N2", "SOUTH", "S1", "S2"}));
    std::vector<TPU*> one;
    tree.s1->CollectSubtree(one);
    EXPECT_EQ(one, std::vector<TPU*>{tree.s1});
}

TEST(UnitTreeLists, NamesAndOffYearCounts) {
    TUnitTree tree;
    TPU* east = tree.nation->AddChild(tree.MakeUnit("EAST", 1, tree.nation));
    TPU* e1 = east->AddChild(tree.MakeUnit("E1", 0, east));
    TVoteWorld::AddElection(*e1)->OffYear = true;
    tree.nation->AddChild(tree.MakeUnit("LONE", 0, tree.nation));
    tree.n2->FindElection(nullptr)->OffYear = true;

    QStringList names{"kept"};
    tree.nation->ListChildNames(names);
    EXPECT_EQ(names, QStringList({"kept", "NORTH", "SOUTH", "EAST", "LONE"}));
    names.clear();
    tree.nation->ListAbstractChildNames(names, false);
    EXPECT_EQ(names, QStringList({"NORTH", "SOUTH", "EAST"}));
    names.clear();
    tree.nation->ListAbstractChildNames(names, true);
    EXPECT_EQ(names, QStringList({"NORTH", "SOUTH"})) << "every unit of EAST is off-year";
    names.clear();
    tree.north->ListAbstractChildNames(names, true);
    EXPECT_TRUE(names.isEmpty());
    tree.nation->ListFundamentalNames(names, false);
    EXPECT_EQ(names, QStringList({"N1", "N2", "S1", "E1", "LONE"}));
    names.clear();
    tree.nation->ListFundamentalNames(names, true);
    EXPECT_EQ(names, QStringList({"N1", "S1"})) << "LONE has no general election at all";
    tree.n1->ListFundamentalNames(names, false);
    EXPECT_EQ(names.size(), 2);

    // LONE holds no election: it counts as neither on-year nor off-year.
    EXPECT_EQ(tree.nation->CountOffYear(false, nullptr), 2);
    EXPECT_EQ(tree.nation->CountOffYear(true, nullptr), 2);
    EXPECT_EQ(tree.north->CountOffYear(false, nullptr) + tree.north->CountOffYear(true, nullptr),
              tree.north->GetFundamentalCount());
    EXPECT_EQ(tree.n2->CountOffYear(true, nullptr), 1);
    EXPECT_EQ(tree.n2->CountOffYear(false, nullptr), 0);
    EXPECT_EQ(tree.nation->CountOffYear(false, tree.b), 1) << "the caucus of S1";

    TPlayer* bPlayer = tree.b1->Player;
    EXPECT_EQ(tree.nation->CountContestedOnBallot(nullptr, bPlayer), 2) << "N2 is off-year";
    tree.s1->FindElection(nullptr)->Campaigns.FindById("B")->OnBallot = false;
    EXPECT_EQ(tree.nation->CountContestedOnBallot(nullptr, bPlayer), 1);
    EXPECT_EQ(tree.nation->CountContestedOnBallot(tree.b, bPlayer), 1) << "the caucus's first B line";
    EXPECT_EQ(tree.n1->CountContestedOnBallot(nullptr, bPlayer), 0);
    EXPECT_EQ(tree.nation->CountContestedOnBallot(nullptr, nullptr), 0);
}

TEST(UnitElectionsFromChildren, OneRecordPerPartyCopiedFromTheFirstChildElection) {
    TUnitTree tree;
    auto region = tree.MakeUnit("REGION", 1);
    TPU* c1 = region->AddChild(tree.MakeUnit("C1", 0, region.get()));
    TPU* c2 = region->AddChild(tree.MakeUnit("C2", 0, region.get()));
    TElection* caucus = TVoteWorld::AddElection(*c1, tree.b, 7);
    caucus->Type = ElectionType::Caucus;
    caucus->Date = 42;
    caucus->DirectPopVote = true;
    caucus->RankedChoice = true;
    caucus->Seats.Method = SeatMethod::Pr;
    caucus->Seats.TotalSeats = 12;
    TBallotEntryTexts named;
    named.candidate = "Bea One";
    caucus->Campaigns.AddCampaign(tree.b, "b1", false, named);
    caucus->Campaigns.AddCampaign(tree.b, "b2", true, TBallotEntryTexts{});
    TVoteWorld::AddElection(*c2);
    TElection* primary = TVoteWorld::AddElection(*c2, tree.b, 500);
    primary->Date = 99;
    for (const char* id : {"b1", "b2", "b3"})
        primary->Campaigns.AddCampaign(tree.b, id, true, TBallotEntryTexts{});

    c1->BuildElectionsFromChildren();
    EXPECT_EQ(c1->GetElectionCount(), 1) << "a fundamental unit gets nothing";
    region->BuildElectionsFromChildren();
    region->BuildElectionsFromChildren();
    ASSERT_EQ(region->GetElectionCount(), 2) << "a second call adds nothing";
    const TElection* built = region->GetElection(0);
    EXPECT_EQ(built->Unit, region.get());
    EXPECT_EQ(built->Party, tree.b);
    EXPECT_EQ(built->Type, ElectionType::Caucus);
    EXPECT_EQ(built->Date, 42);
    EXPECT_EQ(built->Turnout, 7);
    EXPECT_TRUE(built->DirectPopVote);
    EXPECT_TRUE(built->RankedChoice);
    EXPECT_FALSE(built->Decided);
    EXPECT_EQ(built->Seats.Method, SeatMethod::Pr);
    EXPECT_EQ(built->Seats.TotalSeats, 0) << "seats are summed by the allocation, not copied";
    ASSERT_EQ(built->Campaigns.GetCampaignCount(), 2) << "the later child's third line is not added";
    for (int i = 0; i < 2; ++i) {
        const TCampaignRegional* line = built->Campaigns.GetCampaign(i);
        EXPECT_EQ(line->Party, tree.b);
        EXPECT_TRUE(line->Id.isEmpty());
        EXPECT_TRUE(line->OnBallot);
        EXPECT_TRUE(line->CandidateName.isEmpty());
    }
    EXPECT_EQ(region->GetElection(1)->Party, nullptr);
    EXPECT_EQ(region->GetElection(1)->Type, ElectionType::General);
}
