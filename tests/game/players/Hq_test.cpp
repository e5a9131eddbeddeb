#include "Hq.h"

#include "Campaign_regional.h"
#include "Format_settings.h"
#include "Party.h"
#include "Players_fixture.h"
#include "Round_trip.h"

#include <gtest/gtest.h>

namespace {

// The players' game with a party P whose nominee is the owner's candidate, on the general ballot of Ashford
// and Cove (not Bay), and the scenario's regional rules.
class HqGame : public TPlayersGame {
public:
    HqGame() {
        party = engine.Parties.Add(std::make_unique<TParty>(&engine));
        party->Id = QStringLiteral("P");
        owner->Leader->Party = party;
        owner->Leader->Nominee = true;
        for (TPU* unit : {ashford, cove}) {
            TElection* general = unit->AddElection(std::make_unique<TElection>(unit));
            general->Campaigns.AddCampaign(party, QString(), true, TBallotEntryTexts{});
        }
        engine.RegionalOps.Targeted.TurnsToCreate = 10;
        engine.RegionalOps.Targeted.CpsPerTurnToCreate = 3;
        engine.RegionalOps.Ground.TurnsToCreate = 8;
        engine.RegionalOps.Ground.CpsPerTurnToCreate = 2;
        engine.RegionalOps.Ground.CostPerTurnToCreate = 700;
        engine.RegionalOps.OrganizationalStrength.CostPerTurnToCreate = 450;
        engine.CreationProgress.UpgradeCpsPerTime = 4;
    }

    TCampaignRegional& Line(TPU* unit) const { return *unit->GetLeaderCampaign(owner->Leader); }
    THq& Hq() const { return *owner->Hq; }

    TParty* party = nullptr;
};

} // namespace

TEST(Headquarters, DailyPointsHaveAFloorOfOne) {
    HqGame game;
    game.engine.CampaignPoints.CpPerCommandStrength = 2;
    TLeader& leader = *game.owner->Leader;
    struct TCase {
        double command, leadership, base, morale, daily;
    };
    // S(x) = (x + 1) / 2 on the Command Strength (times the setting) and on Leadership.
    const TCase cases[] = {
        {0, 0, 0, -5, 1.0}, {0, 0, 0, 0, 1.5}, {9, 5, 4, 2, 10 + 3 + 4 + 2}, {0, 0, 0, -0.5, 1.0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " " << c.leadership << " " << c.morale);
        leader.CommandStrength = c.command;
        leader.Attributes.leadership = c.leadership;
        game.Hq().BaseCps = c.base;
        game.Hq().Morale = c.morale;
        EXPECT_DOUBLE_EQ(game.Hq().GetDailyCommandPoints(), c.daily);
    }
}

TEST(Headquarters, AHumanIsGrantedTheTurnsDaysUpToTheGamesEndAComputerOneDay) {
    HqGame game;
    game.Hq().BaseCps = 3;
    game.Hq().BonusCps = 0.25;
    game.engine.Calendar.CurrentDate = 42000;
    game.engine.Calendar.EndDate = 42001;
    game.owner->Leader->CommandStrength = -1;
    game.owner->Leader->Attributes.leadership = -1;
    EXPECT_DOUBLE_EQ(game.Hq().ComputeTurnCommandPoints(7), 0.25 + 3 * 2) << "two days left, today included";
    EXPECT_DOUBLE_EQ(game.Hq().ComputeTurnCommandPoints(1), 0.25 + 3);
    game.engine.Calendar.EndDate = 42100;
    EXPECT_DOUBLE_EQ(game.Hq().ComputeTurnCommandPoints(7), 0.25 + 3 * 7);
    game.owner->PlayerType.Set(1);
    EXPECT_DOUBLE_EQ(game.Hq().ComputeTurnCommandPoints(7), 0.25 + 3);

    // The grant never falls below half a point: a negative bonus, or a day past the end of the game.
    game.engine.Calendar.DaysPerTurn = 7;
    game.Hq().BonusCps = -10;
    game.rival->Hq->BaseCps = 3;
    game.engine.Calendar.CurrentDate = 42200;
    game.rival->Eliminated = true;
    game.engine.GrantCommandPoints();
    EXPECT_DOUBLE_EQ(game.Hq().TurnCps, 0.5);
    EXPECT_DOUBLE_EQ(game.rival->Hq->TurnCps, 0.5) << "an eliminated player is granted too";
}

TEST(Headquarters, SpendingTestsAndTheShownText) {
    HqGame game;
    THq& hq = game.Hq();
    hq.TurnCps = 12;
    hq.UsedCps = 4.5;
    EXPECT_TRUE(hq.CanAfford(7.5)) << "exactly what is left";
    EXPECT_FALSE(hq.CanAfford(7.51));
    game.engine.Players.Current = game.owner;
    EXPECT_EQ(hq.CommandPointsText(), "7.5/12");
    {
        TScopedDecimalSeparator comma(QChar(','));
        EXPECT_EQ(hq.CommandPointsText(), "7,5/12");
    }
    game.engine.Players.Current = game.rival;
    EXPECT_EQ(hq.CommandPointsText(), "x/12");

    game.engine.Players.Current = game.owner;
    hq.TurnCps = 10;
    hq.UsedCps = 10;
    EXPECT_EQ(hq.CommandPointsText(), "0/10") << "nothing left is no shortfall";
    EXPECT_TRUE(hq.CanAfford(0));
    hq.SpendCommandPoints(3);
    EXPECT_DOUBLE_EQ(hq.GetCommandPointsLeft(), -3);
    EXPECT_FALSE(hq.CanAfford(0));
    EXPECT_EQ(hq.CommandPointsText(), "-3/10 * -EPs");
    hq.ReturnCommandPoints(1.5);
    EXPECT_DOUBLE_EQ(hq.UsedCps, 11.5);

    // A computer player holds one day's points and shows the turn's.
    game.owner->PlayerType.Set(1);
    game.engine.Calendar.DaysPerTurn = 7;
    hq.UsedCps = 0;
    hq.TurnCps = 2;
    EXPECT_EQ(hq.CommandPointsText(), "2/14");
}

TEST(Headquarters, ActivityPointsWeighSpeechesAndRalliesDouble) {
    HqGame game;
    TLeader& leader = *game.owner->Leader;
    leader.Activities = std::make_unique<TActivities>(&game.engine, leader.Id);
    for (int kind : {1, 3, 6, 7})
        leader.Activities->AddActivity(100)->Kind = kind;
    leader.Activities->AddActivity(101)->Kind = 4;
    EXPECT_DOUBLE_EQ(game.Hq().GetActivityPointsOnDate(100), 1 + 2 + 2);
    game.owner->RunningMate = std::make_unique<ViceLeader>();
    EXPECT_DOUBLE_EQ(game.Hq().GetActivityPointsOnDate(100), 5)
        << "a running mate without a list adds nothing";
    game.owner->RunningMate->Activities = std::make_unique<TActivities>(&game.engine, QStringLiteral("RM"));
    game.owner->RunningMate->Activities->AddActivity(100)->Kind = 3;
    EXPECT_DOUBLE_EQ(game.Hq().GetActivityPointsOnDate(100), 7);
}

TEST(RegionalCreations, RebuiltUnitByUnitAndKindByKindFromTheBallotLines) {
    HqGame game;
    THq::TRegionalCreations& creations = *game.Hq().Creations;
    creations.Rebuild();
    EXPECT_EQ(creations.GetCount(), 0);
    EXPECT_DOUBLE_EQ(creations.GetTotalTurnCost(), 0);

    TCampaignRegional& cove = game.Line(game.cove);
    cove.PollingUnderWay = true;
    cove.PollingProgress = 1.5;
    cove.PollingStartDate = 42010;
    cove.OrgStrengthUnderWay = true;
    cove.OrgStrengthLevel = 2;
    cove.OrgStrengthProgress = 4;
    TCampaignRegional& ashford = game.Line(game.ashford);
    ashford.FootsoldiersUnderWay = true;
    ashford.TargetingUnderWay = true;
    ashford.TargetingProgress = 3;
    ashford.BallotUnderWay = true;
    ashford.BallotProgress = 2;
    ashford.PointsRequired = 6;
    creations.Rebuild();

    struct TExpected {
        TPU* unit;
        const char* text;
        double progress;
        int required;
    };
    const TExpected expected[] = {{game.ashford, "Ballot", 2, 6},
                                  {game.ashford, "Targeting", 3, 10},
                                  {game.ashford, "Footsoldiers", 0, 8},
                                  {game.cove, "Org. Strength", 4, 15},
                                  {game.cove, "Polling", 1.5, 5}};
    ASSERT_EQ(creations.GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& creation = *creations.Items[static_cast<std::size_t>(i)];
        EXPECT_EQ(creation.Unit, expected[i].unit);
        EXPECT_EQ(creation.GetKindText(), expected[i].text);
        EXPECT_DOUBLE_EQ(creation.Progress, expected[i].progress);
        EXPECT_EQ(creation.Required, expected[i].required);
    }
    EXPECT_EQ(creations.Items[4]->StartDate, 42010);
    // One day per turn: ballot 1 x 1, targeting 3 x 1, footsoldiers 2 x 1, org. strength 0.5 x 1, polling
    // 0.5 x 1.
    EXPECT_DOUBLE_EQ(creations.GetTotalTurnCost(), 1 + 3 + 2 + 0.5 + 0.5);

    cove.PollingUnderWay = false;
    ashford.BallotUnderWay = false;
    creations.Rebuild();
    EXPECT_EQ(creations.GetCount(), 3) << "nothing of the old list survives";
}

TEST(RegionalCreations, PricesOfWork) {
    HqGame game;
    const THq::TRegionalCreations& creations = *game.Hq().Creations;
    struct TCase {
        int costKind;
        double perDay;
    };
    const TCase perDay[] = {{0, 1.0}, {1, 3},  {2, 0.5},  {3, 2},   {4, 0.5},
                            {5, 4},   {12, 4}, {13, 1.0}, {-1, 1.0}};
    for (const TCase& c : perDay) {
        SCOPED_TRACE(c.costKind);
        EXPECT_DOUBLE_EQ(creations.GetPointsPerDay(c.costKind), c.perDay);
    }

    struct TTurnCase {
        int daysPerTurn;
        double required, progress, scale, cost;
    };
    // Targeting, 3 points a day: the days still to do, at most a turn's worth, never below nothing.
    const TTurnCase turns[] = {{7, 10, 3, 1, 3 * 7},
                               {1, 10, 3, 1, 3 * 1},
                               {7, 10, 5.5, 1, 3 * 4.5},
                               {7, 10, 12, 1, 0},
                               {7, 10, 8, 2, 3 * 4}};
    for (const TTurnCase& c : turns) {
        SCOPED_TRACE(testing::Message() << c.daysPerTurn << " " << c.progress << " " << c.scale);
        game.engine.Calendar.DaysPerTurn = c.daysPerTurn;
        EXPECT_DOUBLE_EQ(creations.GetTurnCost(1, c.required, c.progress, c.scale), c.cost);
    }

    EXPECT_DOUBLE_EQ(creations.GetKindFactor(2), 450);
    EXPECT_DOUBLE_EQ(creations.GetKindFactor(3), 700);
    EXPECT_DOUBLE_EQ(creations.GetKindFactor(0), 0);
    THq::TRegionalCreations::TCreation odd;
    odd.Kind = 7;
    EXPECT_EQ(odd.GetKindText(), "Error");
}

TEST(Headquarters, BlockRoundTripsAndFailsWhenCutOrNamingAnUnknownUnit) {
    HqGame game;
    THq& hq = game.Hq();
    hq.BonusCps = 0.1;
    hq.TurnCps = 12.5;
    hq.UsedCps = 1.0 / 3;
    hq.BaseCps = 4;
    hq.Morale = -2;
    TCampaignRegional& cove = game.Line(game.cove);
    cove.TargetingUnderWay = true;
    cove.TargetingProgress = 2.25;
    cove.TargetingStartDate = 42010.75;
    game.Line(game.ashford).BallotUnderWay = true;
    hq.Creations->Rebuild();

    const auto load = [&](TSaveReader& reader) {
        THq loaded(game.owner);
        loaded.Load(reader, game.owner, &game.engine);
        return loaded.Creations->GetCount();
    };
    const QString written = ExpectRoundTrip([&](TSaveWriter& writer) { hq.Save(writer); },
                                            [&](TSaveReader& reader, TSaveWriter& writer) {
                                                THq loaded(game.owner);
                                                loaded.Load(reader, game.owner, &game.engine);
                                                EXPECT_DOUBLE_EQ(loaded.UsedCps, 1.0 / 3);
                                                EXPECT_EQ(loaded.Creations->Items[1]->StartDate, 42010)
                                                    << "kept to the day";
                                                EXPECT_EQ(loaded.Creations->Items[1]->Unit, game.cove);
                                                loaded.Save(writer);
                                            });
    EXPECT_TRUE(written.startsWith("0.1\n12.5\n0.3333333333333333\n4\n-2\n2\n0\nAshford\n"))
        << written.toStdString();
    ExpectEveryCutFails(written, load);

    QString unknown = written;
    unknown.replace(QStringLiteral("\nCove\n"), QStringLiteral("\nAtlantis\n"));
    TSaveReader reader(unknown.toUtf8(), QStringLiteral("x.sav"));
    EXPECT_THROW(load(reader), EDamagedSave);
    QString badKind = written;
    badKind.replace(QStringLiteral("\n2\n0\nAshford"), QStringLiteral("\n2\n5\nAshford"));
    TSaveReader kindReader(badKind.toUtf8(), QStringLiteral("x.sav"));
    EXPECT_THROW(load(kindReader), EDamagedSave);
}
