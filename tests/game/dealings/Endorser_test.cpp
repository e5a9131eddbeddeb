#include "Endorser_world.h"
#include "Game_engine.h"
#include "Qt_printers.h"
#include "Surrogate.h"

#include <gtest/gtest.h>

namespace {

class EndorserTest : public testing::Test {
protected:
    TEndorserWorld world;
    TEndorser* endorser = world.AddEndorser("UNION");
    void SetUp() override { world.MakeStandings(); }
};

} // namespace

TEST_F(EndorserTest, EndorsedRaisesTheScoreToTheEndorsementLevelOnlyWhenBelowIt) {
    for (const int before : {37, -5, 0, 100, 140}) {
        SCOPED_TRACE(before);
        world.SetScore(1, endorser, before);
        endorser->SetStatus(TEndorser::Endorsed, world.Player(1));
        EXPECT_EQ(world.Score(1, endorser), std::max(before, 100));
        EXPECT_EQ(endorser->EndorsedPlayer, world.Player(1));
        EXPECT_EQ(endorser->StatusPlayer, world.Player(1));
        EXPECT_TRUE(endorser->HasEndorsed());
    }
}

TEST_F(EndorserTest, AnotherStatusClearsTheEndorsementButKeepsTheScores) {
    world.SetScore(0, endorser, 20);
    endorser->SetStatus(TEndorser::Endorsed, world.Player(0));
    endorser->SetStatus(TEndorser::Endorsed, world.Player(1));
    EXPECT_EQ(endorser->EndorsedPlayer, world.Player(1));
    EXPECT_EQ(world.Score(0, endorser), 100) << "the earlier endorsement's score stays";
    for (const int status : {TEndorser::Leaning, TEndorser::Decided, TEndorser::Open}) {
        SCOPED_TRACE(status);
        endorser->SetStatus(TEndorser::Endorsed, world.Player(1));
        endorser->SetStatus(status, status == TEndorser::Open ? nullptr : world.Player(2));
        EXPECT_FALSE(endorser->HasEndorsed());
        EXPECT_EQ(endorser->Status, status);
        EXPECT_EQ(endorser->StatusPlayer, status == TEndorser::Open ? nullptr : world.Player(2));
        EXPECT_EQ(world.Score(1, endorser), 100);
    }
}

TEST_F(EndorserTest, ACandidateEndorserRecordsWhomItsCandidateBacks) {
    TEndorser* candidate = world.AddEndorser("GRN_A");
    world.MakeStandings();
    candidate->SetStatus(TEndorser::Endorsed, world.Player(0));
    EXPECT_EQ(world.leaders[3]->EndorsedLeaderId, QStringLiteral("SOC_A"));
    for (TLeader* other : {world.leaders[0], world.leaders[1], world.leaders[2]})
        EXPECT_TRUE(other->EndorsedLeaderId.isEmpty());
    candidate->SetStatus(TEndorser::Open, nullptr);
    EXPECT_TRUE(world.leaders[3]->EndorsedLeaderId.isEmpty());
}

TEST_F(EndorserTest, StanceQueries) {
    endorser->UnitNames = {QStringLiteral("NORD"), QStringLiteral("SUD_ELV")};
    EXPECT_TRUE(endorser->HasUnit(QStringLiteral("NORD")));
    EXPECT_FALSE(endorser->HasUnit(QStringLiteral("nord")));

    EXPECT_EQ(endorser->FindOfferIndex(world.leaders[0]), -1);
    endorser->Offers.push_back(std::make_unique<TEndorsementOffer>(world.leaders[2], endorser, nullptr));
    endorser->Offers.push_back(std::make_unique<TEndorsementOffer>(world.leaders[0], endorser, nullptr));
    EXPECT_EQ(endorser->FindOfferIndex(world.leaders[2]), 0);
    EXPECT_EQ(endorser->FindOfferIndex(world.leaders[0]), 1);
    EXPECT_EQ(endorser->FindOfferIndex(world.leaders[1]), -1);

    const std::pair<int, const char*> words[] = {{-1, "Error"},  {0, "Open"},     {1, "Leaning"},
                                                 {2, "Decided"}, {3, "Endorsed"}, {4, "Error"}};
    for (const auto& [status, word] : words)
        EXPECT_EQ(TEndorser::StatusText(status), QString::fromLatin1(word));
}

TEST_F(EndorserTest, DistancesOnTheEndorsersIssue) {
    endorser->Issue = world.engine.Issues.FindIssue(QStringLiteral("TAX"));
    TLeader* leader = world.leaders[0];
    leader->Platform.AddIssue(5, endorser->Issue, false);
    struct TCase {
        int favoured;
        int leader;
        double position;
        double platform;
    };
    for (const TCase& c : {TCase{2, 5, 3.0, 50.0}, TCase{4, 4, 0.0, 0.0}, TCase{1, 7, 6.0, 100.0}}) {
        SCOPED_TRACE(c.favoured);
        endorser->Position = c.favoured;
        leader->Platform.SetPosition(endorser->Issue, c.leader);
        EXPECT_DOUBLE_EQ(endorser->GetPositionDistance(leader), c.position);
        EXPECT_DOUBLE_EQ(endorser->GetPlatformDistance(leader), c.platform);
    }
}

TEST_F(EndorserTest, DistancesOverTheWholePlatformMeasureTwoDifferentThings) {
    // Importance 1 on TAX, 3 on FJORDS; the leader at 2 and 6; the endorser at 4.
    TIssue* fjords = world.engine.RootUnit->Issues.FindIssue(QStringLiteral("FJORDS"));
    fjords->Importance = 3;
    world.engine.RootUnit->Issues.FindIssue(QStringLiteral("integrity"))->Importance = 0;
    TLeader* leader = world.leaders[0];
    leader->Platform.AddIssue(2, world.engine.Issues.FindIssue(QStringLiteral("TAX")), false);
    leader->Platform.AddIssue(6, world.engine.Issues.FindIssue(QStringLiteral("FJORDS")), false);
    world.engine.Issues.FindIssue(QStringLiteral("integrity"))->Kind = IssueKindAttribute;
    world.engine.RootUnit->Issues.FindIssue(QStringLiteral("integrity"))->Kind = IssueKindAttribute;
    endorser->Position = 4;
    EXPECT_DOUBLE_EQ(endorser->GetPositionDistance(leader), 1.0);
    EXPECT_NEAR(endorser->GetPlatformDistance(leader), 33.333, 0.001);
}

TEST_F(EndorserTest, OnlyAnEndorserWithADeadlineWaitsForItsStartDate) {
    world.engine.Calendar.CurrentDate = 100;
    struct TCase {
        bool hasEnd;
        double start;
        bool available;
    };
    for (const TCase& c :
         {TCase{true, 100, true}, TCase{true, 101, false}, TCase{true, 0, true}, TCase{false, 500, true}}) {
        SCOPED_TRACE(c.start);
        endorser->HasEndDate = c.hasEnd;
        endorser->StartDate = c.start;
        EXPECT_EQ(endorser->IsAvailableNow(), c.available);
    }
}

TEST_F(EndorserTest, WorthCountsNationalEffectsUntilEndorsedAndTheSurrogateAlways) {
    TPU* root = world.engine.RootUnit.get();
    endorser->MonetaryBonus = 1000000;
    endorser->MomentumByUnit.Add(3, root);
    endorser->FootsoldiersByUnit.Add(10, root);
    endorser->FootsoldierChanceByUnit.Add(50, root);
    auto surrogate = std::make_unique<TSurrogate>();
    surrogate->Id = QStringLiteral("S1");
    surrogate->BarnstormingPower = 4;
    surrogate->FundraisingPower = 3;
    surrogate->SpinPower = 4;
    world.engine.Surrogates.List.push_back(std::move(surrogate));
    endorser->IsPotentialSurrogate = true;
    endorser->SurrogateId = QStringLiteral("S1");
    EXPECT_EQ(endorser->GetRankingValue(), 33);

    world.engine.ScenarioFactors.MoneyCoefficient = 0;
    EXPECT_EQ(endorser->GetRankingValue(), 31) << "money is worth nothing with a coefficient of 0";

    endorser->SetStatus(TEndorser::Endorsed, world.Player(0));
    EXPECT_EQ(endorser->GetRankingValue(), 3);
    endorser->IsPotentialSurrogate = false;
    EXPECT_EQ(endorser->GetRankingValue(), 0);

    endorser->SetStatus(TEndorser::Open, nullptr);
    world.engine.ScenarioFactors.MoneyCoefficient = 100;
    endorser->MonetaryBonus = 0;
    endorser->FootsoldiersByUnit.SetKey(0, 0);
    for (const auto& [momentum, worth] : {std::pair{-3, -3}, std::pair{0, 0}}) {
        endorser->MomentumByUnit.SetKey(0, momentum);
        EXPECT_EQ(endorser->GetRankingValue(), worth);
    }
    TEndorser* regional = world.AddEndorser("REGIONAL");
    regional->MomentumByUnit.Add(9, world.Unit("NORD"));
    EXPECT_EQ(regional->GetRankingValue(), 0) << "only the universal unit's entry counts";
}

TEST_F(EndorserTest, PositionRequirement) {
    EXPECT_TRUE(endorser->AllowsPosition(0));
    EXPECT_TRUE(endorser->AllowsPosition(99));
    endorser->OnlyPos = true;
    for (int position = 1; position <= 7; ++position)
        endorser->SetOnlyPosFlag(position, true);
    endorser->SetOnlyPosFlag(0, false);
    endorser->SetOnlyPosFlag(8, false);
    EXPECT_FALSE(endorser->AllowsPosition(0));
    EXPECT_FALSE(endorser->AllowsPosition(8));
    EXPECT_TRUE(endorser->AllowsPosition(7));
    endorser->SetOnlyPosFlag(3, false);
    EXPECT_TRUE(endorser->OnlyPos);
    EXPECT_FALSE(endorser->AllowsPosition(3));

    // On its issue a leader without a plank stands at the centre; over the platform the weighted mean
    // rounds half away from zero (2.5 to 3).
    endorser->Issue = world.engine.Issues.FindIssue(QStringLiteral("TAX"));
    EXPECT_TRUE(endorser->AllowsLeaderPosition(world.leaders[0]));
    endorser->SetOnlyPosFlag(4, false);
    EXPECT_FALSE(endorser->AllowsLeaderPosition(world.leaders[0]));
    endorser->Issue = nullptr;
    world.engine.RootUnit->Issues.FindIssue(QStringLiteral("integrity"))->Kind = IssueKindAttribute;
    world.leaders[0]->Platform.AddIssue(2, world.engine.Issues.FindIssue(QStringLiteral("TAX")), false);
    world.leaders[0]->Platform.AddIssue(3, world.engine.Issues.FindIssue(QStringLiteral("FJORDS")), false);
    EXPECT_FALSE(endorser->AllowsLeaderPosition(world.leaders[0]));
    endorser->SetOnlyPosFlag(3, true);
    EXPECT_TRUE(endorser->AllowsLeaderPosition(world.leaders[0]));
}

TEST_F(EndorserTest, RecheckStopsAtTheEndorsedPlayer) {
    endorser->OnlyPos = true;
    endorser->SetOnlyPosFlag(1, true);
    endorser->Issue = world.engine.Issues.FindIssue(QStringLiteral("TAX"));
    for (int player = 0; player < 4; ++player)
        world.SetScore(player, endorser, 40);
    endorser->SetStatus(TEndorser::Endorsed, world.Player(1));
    endorser->RecheckRequirement();
    EXPECT_EQ(world.Score(0, endorser), 0);
    EXPECT_EQ(world.Score(1, endorser), 0);
    EXPECT_EQ(world.Score(2, endorser), 40) << "players after the endorsed one are not visited";
    EXPECT_FALSE(endorser->HasEndorsed()) << "the endorsement is withdrawn";

    // The endorser is the endorsed player's own leader, then its running mate: it keeps the endorsement.
    for (const char* id : {"SOC_B", "MATE"}) {
        SCOPED_TRACE(id);
        endorser->Id = QString::fromLatin1(id);
        world.GiveRunningMate(1, "MATE");
        world.SetScore(2, endorser, 40);
        endorser->SetStatus(TEndorser::Endorsed, world.Player(1));
        endorser->RecheckRequirement();
        EXPECT_EQ(endorser->EndorsedPlayer, world.Player(1));
        EXPECT_EQ(world.Score(1, endorser), 0);
        EXPECT_EQ(world.Score(2, endorser), 40);
    }
}
