#include "Political_unit.h"

#include "Vote_world.h"

#include <gtest/gtest.h>

// A region of three ridings: the first with P on the ballot, the second with P off the ballot, the third
// off-year with P on the ballot. P's candidate A runs in P's primaries in the first riding.
class BallotQueries : public testing::Test {
protected:
    void SetUp() override {
        p = world.AddParty("P");
        a = world.AddCandidate(p, "A");
        player = world.players.back().get();
        TVoteWorld::AddElection(*region);
        for (int i = 0; i < 3; ++i) {
            TPU* riding = region->AddChild(world.MakeUnit(QString("RIDING%1").arg(i), 0, region.get()));
            TElection* general = TVoteWorld::AddElection(*riding);
            general->OffYear = i == 2;
            TBallotEntryTexts texts;
            texts.candidate = i == 0 ? "Kari Nordmann" : "Ola";
            general->Campaigns.AddCampaign(p, QString(), i != 1, texts);
            ridings.push_back(riding);
        }
        TElection* primary = TVoteWorld::AddElection(*ridings[0], p, -1);
        TBallotEntryTexts texts;
        texts.candidate = "Anne Primary";
        primary->Campaigns.AddCampaign(p, "A", true, texts);
    }
    TVoteWorld world;
    std::unique_ptr<TPU> region = world.MakeUnit("REGION", 1);
    std::vector<TPU*> ridings;
    TParty* p = nullptr;
    TLeader* a = nullptr;
    TPlayer* player = nullptr;
};

TEST_F(BallotQueries, CountsAndListsOfContestedUnits) {
    EXPECT_EQ(region->CountOnBallot("P"), 1);
    EXPECT_EQ(region->CountFundamentalsOnBallot("P"), 1);
    EXPECT_EQ(ridings[0]->CountOnBallot("P"), 1);
    EXPECT_EQ(ridings[0]->CountFundamentalsOnBallot("P"), 0);
    EXPECT_EQ(ridings[2]->CountOnBallot("P"), 0) << "an off-year unit is never on the ballot";
    EXPECT_EQ(region->CountOnBallot("Q"), 0);

    std::vector<TPU*> list{region.get()};
    region->GetFundamentalsOnBallot(list, "P");
    EXPECT_EQ(list, (std::vector<TPU*>{region.get(), ridings[0]}));
    std::vector<TPU*> contested;
    region->GetContestedFundamentals(contested);
    EXPECT_EQ(contested, (std::vector<TPU*>{ridings[0], ridings[1]}));
    ridings[1]->GetContestedFundamentals(contested);
    EXPECT_EQ(contested.size(), 2u);

    // Lines are targeted from the candidate's campaign: before the nomination his primary line.
    ridings[0]->GetLeaderCampaign(a)->Targeted = true;
    EXPECT_EQ(region->CountTargetedUnits(player), 1);
    a->Nominee = true;
    EXPECT_EQ(region->CountTargetedUnits(player), 0);
    for (TPU* riding : ridings)
        riding->GetGeneralBallotLine("P")->Targeted = true;
    EXPECT_EQ(region->CountTargetedUnits(player), 3) << "off-year units count when targeted";
    ridings[1]->GetGeneralBallotLine("P")->TargetingUnderWay = true;
    EXPECT_EQ(region->CountTargetingInCreation(player), 1);

    // A unit without a general election is passed over, never followed.
    TPU* bare = region->AddChild(world.MakeUnit("BARE", 0, region.get()));
    EXPECT_EQ(bare->GetGeneralBallotLine("P"), nullptr);
    EXPECT_EQ(region->CountOnBallot("P"), 1);
    EXPECT_EQ(region->CountTargetedUnits(player), 3);
}

TEST_F(BallotQueries, CandidateLabelsByEdition) {
    const TProduct parliamentary(3);
    const TProduct presidential(0);
    ASSERT_TRUE(parliamentary.IsPrimeMinister);
    ASSERT_TRUE(presidential.IsPresidential);
    a->Name.LastName = "Aasen";
    a->Nominee = true;
    struct TCase {
        const char* name;
        TPU* unit;
        bool shortForm;
        const TProduct& product;
        QString label;
    };
    const TCase cases[] = {
        {"full", ridings[0], false, parliamentary, "Kari Nordmann (P)"},
        {"short", ridings[0], true, parliamentary, "Nordmann"},
        {"off the ballot", ridings[1], false, parliamentary, "Ola (P) (not on ballot)"},
        {"off the ballot, one word short", ridings[1], true, parliamentary, "Ola (not on ballot)"},
        {"above the ridings", region.get(), false, parliamentary, "Ps"},
        {"presidential", ridings[0], false, presidential, "Aasen"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.unit->GetCandidateLabel(player, c.shortForm, c.product), c.label);
    }
    a->Nominee = false;
    EXPECT_EQ(ridings[0]->GetCandidateLabel(player, false, parliamentary), "Anne Primary (P)");
    EXPECT_EQ(ridings[1]->GetCandidateLabel(player, false, parliamentary), "Aasen")
        << "a unit without his line names him by his last name";
    ridings[0]->GetLeaderCampaign(a)->CandidateName.clear();
    EXPECT_EQ(ridings[0]->GetCandidateLabel(player, false, parliamentary), "(P)");
}

TEST_F(BallotQueries, TreeLookUps) {
    EXPECT_EQ(region->FindByName("RIDING2"), ridings[2]);
    EXPECT_EQ(region->FindByName("REGION"), region.get());
    EXPECT_EQ(region->FindByName("NOWHERE"), nullptr);
    EXPECT_EQ(region->GetFundamentalCount(), 3);
    EXPECT_EQ(ridings[0]->GetFundamentalCount(), 0);
    EXPECT_EQ(region->GetFundamental(3), nullptr);
    EXPECT_EQ(region->FindElection(p), nullptr);
    EXPECT_EQ(ridings[0]->FindElection(p)->Party, p);
}
