#include "Game_engine.h"

#include "../people/Party_world.h"
#include "Ad.h"
#include "Ad_types.h"
#include "Campaign_regional.h"
#include "Daily_news.h"
#include "Hq.h"
#include "News_story.h"
#include "Notes.h"
#include "Scripted_messages.h"
#include "Test_support.h"
#include "Vice_leader.h"

#include <gtest/gtest.h>

namespace {

// A nation without population or polls: the money of unused points and of the background rests on the
// fundraising strength alone (five-point value 3 at strength 5).
class MoneyWorld : public testing::Test {
protected:
    TPartyWorld world;
    TGameEngine& engine = world.engine;
    TLeader* a = world.AddCandidate(QStringLiteral("A"), 1);
    TPlayer& player = *a->Player;

    void SetUp() override {
        engine.ScenarioTexts.CurrencySymbol = QStringLiteral("$");
        engine.ScenarioFactors.FundraisingCoefficient = 1.0;
        engine.ScenarioFactors.MoneyCoefficient = 100.0;
        engine.Calendar.DaysPerTurn = 1;
        engine.Calendar.DayOfTurn = 0;
        a->FundraisingStrength = 5;
        a->Funds.CanFundraise = true;
    }
    THq& Hq() { return *player.Hq; }
};

} // namespace

// The day's order: the stamina gain, then unused points into Energy Points up to 100, then what is left into
// money (a computer's every day, a human's on the turn's last day only).
TEST_F(MoneyWorld, OneDaysEnergyAndMoneyFromStaminaAndUnusedPoints) {
    struct TCase {
        const char* name;
        int playerType;
        int daysPerTurn;
        double energy;
        double rate;
        double turnCps;
        double usedCps;
        std::deque<int> draws;
        double energyAfter;
        double usedAfter;
        double fundsAfter;
        QStringList notes;
    };
    const TCase cases[] = {
        {"stamina, then every unused point into energy",
         1,
         1,
         40,
         3,
         10,
         5,
         {},
         70,
         10,
         0,
         {"+15 Energy Points from Stamina (40 to 55).", "+15 Energy Points from unused CPs (55 to 70)."}},
        {"stamina reaches 100: every unused point into money",
         1,
         1,
         90,
         3,
         10,
         5,
         {0},
         100,
         10,
         15,
         {"+10 Energy Points from Stamina (90 to 100).", "$ 15 in fundraising from unused CPs."}},
        {"the last converted point only partly used, the rest into money with a bonus",
         1,
         1,
         80,
         3,
         20,
         10,
         {1},
         100,
         20,
         25,
         {"+15 Energy Points from Stamina (80 to 95).", "+5 Energy Points from unused CPs (95 to 100).",
          "$ 25 in fundraising from unused CPs."}},
        {"fractions of a point stay unused",
         1,
         1,
         95,
         5.5,
         12.7,
         10,
         {0},
         100,
         12,
         6,
         {"+5 Energy Points from Stamina (95 to 100).", "$ 6 in fundraising from unused CPs."}},
        {"a human's points wait for the turn's last day", 0, 7, 100, 3, 10, 7, {}, 100, 7, 0, {}},
        {"an overspent budget gives nothing",
         1,
         1,
         99.5,
         0.5,
         10,
         11,
         {},
         100,
         11,
         0,
         {"+0.5 Energy Points from Stamina (99.5 to 100)."}},
        {"above 100 nothing is lowered, and the points go to money",
         1,
         1,
         103,
         3,
         3,
         0,
         {0},
         103,
         3,
         9,
         {"$ 9 in fundraising from unused CPs."}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        player.Notes.clear();
        player.NoteCategories.clear();
        player.PlayerType.Value = c.playerType;
        engine.Calendar.DaysPerTurn = c.daysPerTurn;
        a->Energy = c.energy;
        a->EnergyFromStamina = c.rate;
        a->Funds.Funds = 0;
        Hq().TurnCps = c.turnCps;
        Hq().UsedCps = c.usedCps;
        TScriptedRandomScope random;
        random.Script().wholes = c.draws;
        engine.LeaderActivities.RestoreEnergyFromStamina();
        engine.FundraiseFromUnusedCPs();
        EXPECT_TRUE(random.Script().wholes.empty());
        EXPECT_DOUBLE_EQ(a->Energy, c.energyAfter);
        EXPECT_DOUBLE_EQ(Hq().UsedCps, c.usedAfter);
        EXPECT_DOUBLE_EQ(a->Funds.Funds, c.fundsAfter);
        EXPECT_DOUBLE_EQ(a->Funds.TotalRaised, c.fundsAfter);
        EXPECT_EQ(player.Notes, c.notes);
        a->Funds.TotalRaised = 0;
        a->Funds.RaisedThisTurn = 0;
    }
}

TEST_F(MoneyWorld, UnusedPointsOfAGrantHolderOrWithoutCoefficientsAreSpentForNothing) {
    for (const bool grant : {true, false}) {
        SCOPED_TRACE(grant);
        a->Funds.CanFundraise = !grant;
        engine.ScenarioFactors.MoneyCoefficient = grant ? 100.0 : 0.0;
        a->Funds.Funds = 0;
        Hq().TurnCps = 4.5;
        Hq().UsedCps = 0;
        TScriptedRandomScope random;
        // The bonus is drawn even when the amount is 0; a grant holder draws nothing.
        if (!grant)
            random.Script().wholes = {0};
        engine.FundraiseFromUnusedCPs();
        EXPECT_TRUE(random.Script().wholes.empty());
        EXPECT_DOUBLE_EQ(Hq().UsedCps, 4);
        EXPECT_DOUBLE_EQ(a->Funds.Funds, 0);
        EXPECT_TRUE(player.Notes.isEmpty());
    }
}

TEST_F(MoneyWorld, TheUnusedPointsNoteReplacesABlankLastLineAndEliminatedPlayersAreNotServed) {
    player.AddNoteLine(QStringLiteral("earlier"), 6);
    player.AddNoteLine(QString(), std::nullopt);
    engine.AddUnusedCPsFundraisingNote(1234, &player);
    EXPECT_EQ(player.Notes, QStringList({"earlier", "$ 1,234 in fundraising from unused CPs."}));

    player.Eliminated = true;
    Hq().TurnCps = 9;
    Hq().UsedCps = 0;
    a->Energy = 50;
    a->EnergyFromStamina = 3;
    engine.LeaderActivities.ConvertUnusedCommandPoints();
    engine.FundraiseFromUnusedCPs();
    EXPECT_DOUBLE_EQ(Hq().UsedCps, 0);
    EXPECT_DOUBLE_EQ(a->Energy, 50);
}

TEST_F(MoneyWorld, RunningMatesRecoverFromStaminaOnlyWhileInPlayAndGainNothingFromUnusedPoints) {
    player.RunningMate = std::make_unique<ViceLeader>();
    ViceLeader& mate = *player.RunningMate;
    mate.Name.LastName = QStringLiteral("Vance");
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        engine.ViceLeadersEnabled = enabled;
        player.Notes.clear();
        player.NoteCategories.clear();
        a->Energy = 100;
        mate.EnergyPoints = 40;
        mate.StaminaLevel = 3;
        Hq().TurnCps = 5;
        Hq().UsedCps = 5;
        engine.LeaderActivities.RestoreEnergyFromStamina();
        EXPECT_DOUBLE_EQ(mate.EnergyPoints, enabled ? 55 : 40);
        EXPECT_EQ(player.Notes, enabled ? QStringList({"Vance +15 Energy Points from Stamina (40 to 55)."})
                                        : QStringList());
    }
}

TEST_F(MoneyWorld, OverspentPointsCostEnergyOnTheTurnsFirstDayOnly) {
    TLeader* b = world.AddCandidate(QStringLiteral("B"), 0);
    struct TCase {
        const char* name;
        double turnCps;
        double usedCps;
        int dayOfTurn;
        bool eliminated;
        double energy;
        double after;
    };
    const TCase cases[] = {
        {"used equal to the turn's", 10, 10, 0, false, 50, 50},
        {"two and a half points over", 10, 12.5, 0, false, 50, 25},
        {"below zero", 10, 11, 0, false, 5, -5},
        {"a later day of the turn", 10, 11, 3, false, 50, 50},
        {"eliminated", 10, 11, 0, true, 50, 50},
    };
    engine.Calendar.DaysPerTurn = 7;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine.Calendar.DayOfTurn = c.dayOfTurn;
        for (TLeader* leader : {a, b}) {
            leader->Player->Eliminated = c.eliminated;
            leader->Player->Hq->TurnCps = c.turnCps;
            leader->Player->Hq->UsedCps = c.usedCps;
            leader->Energy = c.energy;
        }
        engine.CampaignPoints.ApplyOverspendingPenalty();
        // Human and computer alike, and the points stay as they were.
        for (const TLeader* leader : {a, b}) {
            EXPECT_DOUBLE_EQ(leader->Energy, c.after);
            EXPECT_DOUBLE_EQ(leader->Player->Hq->UsedCps, c.usedCps);
        }
    }
}

TEST_F(MoneyWorld, BackgroundFundraisingBooksTheDayAndTellsTheTurnsTotalOnItsLastDay) {
    engine.ScenarioFactors.MoneyCoefficient = 1000.0;
    engine.Calendar.DaysPerTurn = 2;
    a->FundraisingStrength = 9;
    TScriptedRandomScope random;
    // (0 + 0 + 5) x 1 x 1000 / 100 = 50, plus a draw below 5.
    random.Script().wholes = {3, 4};
    engine.Fundraising.DailyFundraising();
    EXPECT_DOUBLE_EQ(a->Funds.Funds, 53);
    EXPECT_TRUE(player.Notes.isEmpty());
    engine.Calendar.DayOfTurn = 1;
    engine.Fundraising.DailyFundraising();
    EXPECT_DOUBLE_EQ(a->Funds.Funds, 107);
    EXPECT_DOUBLE_EQ(a->Funds.TotalRaised, 107);
    EXPECT_DOUBLE_EQ(a->Funds.RaisedThisTurn, 107);
    EXPECT_EQ(player.Notes, QStringList({"$ 107 in background fundraising."}));

    // An estimate made on the last day (a nominee's block-grant decision) books nothing and does not tell the
    // turn's total a second time.
    random.Script().wholes = {1};
    EXPECT_DOUBLE_EQ(engine.DoBackgroundFundraising(&player, false), 51);
    EXPECT_DOUBLE_EQ(a->Funds.Funds, 107);
    EXPECT_DOUBLE_EQ(a->Funds.BackgroundRaisedThisTurn, 107);
    EXPECT_EQ(player.Notes, QStringList({"$ 107 in background fundraising."}));

    // A grant holder raises nothing, draws nothing and is told nothing.
    player.Notes.clear();
    a->Funds.CanFundraise = false;
    EXPECT_DOUBLE_EQ(engine.DoBackgroundFundraising(&player, true), 0);
    EXPECT_TRUE(player.Notes.isEmpty());
    EXPECT_TRUE(random.Script().wholes.empty());
}

// The estimate of a day's background money (strength 9: 5 a day, one draw) times the days left, plus the
// candidate's funds and the party's, against the grant.
TEST_F(MoneyWorld, AComputerTakesTheGrantWhenItIsWorthMoreThanTheProjectedMoney) {
    a->FundraisingStrength = 9;
    struct TCase {
        const char* name;
        bool mayFundraise;
        int daysLeft;
        double funds;
        double partyFunds;
        double grant;
        bool accepts;
    };
    const TCase cases[] = {
        {"grant above the projection", true, 10, 100, 200, 351, true},
        {"grant equal to the projection", true, 10, 100, 200, 350, false},
        {"no day left", true, 0, 100, 200, 301, true},
        {"no background money without fundraising", false, 10, 100, 200, 301, true},
        {"a grant of 0 against a positive projection", true, 10, 0, 0, 0, false},
        {"a grant of 0 against debts", true, 0, -10, 0, 0, true},
    };
    engine.Calendar.CurrentDate = 1000;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        a->Funds.CanFundraise = c.mayFundraise;
        engine.Calendar.EndDate = 1000 + c.daysLeft;
        world.party->Funds = c.partyFunds;
        world.party->BlockGrant = c.grant;
        TScriptedRandomScope random;
        if (c.mayFundraise)
            random.Script().wholes = {0};
        EXPECT_EQ(engine.ComputerPlayers.ShouldAcceptBlockGrant(a, c.funds), c.accepts);
        EXPECT_TRUE(random.Script().wholes.empty());
        EXPECT_DOUBLE_EQ(a->Funds.Funds, 0);
    }
}

TEST_F(MoneyWorld, AnOutOfMoneyCampaignIsToldOnceAndStopsItsSpendingEveryDay) {
    a->Funds.StartingFunds = 1000;
    a->Funds.Funds = 0;
    engine.Calendar.CurrentDate = 1000;
    engine.Calendar.EndDate = 1100;
    engine.LeaderRoster.StopSpendingWhenOutOfFunds();
    EXPECT_TRUE(player.Notes.isEmpty());

    a->Funds.Funds = -1;
    const QStringList stopped = {"All ads running are halted!", "All private polling halted!"};
    for (int day = 0; day < 3; ++day) {
        player.Notes.clear();
        engine.LeaderRoster.StopSpendingWhenOutOfFunds();
        EXPECT_EQ(player.Notes, day == 0 ? QStringList{"Our campaign is out of money!"} + stopped : stopped);
    }
    EXPECT_TRUE(a->OutOfMoneyTold);
}

TEST_F(MoneyWorld, TheOutOfMoneyNoticeWaitsOnAComputerNearTheEndAndOnlyAHumanMakesTheNews) {
    struct TCase {
        const char* name;
        int leaderType;
        int daysLeft;
        double startingFunds;
        bool told;
        bool story;
    };
    const TCase cases[] = {
        {"computer two days before the end", 1, 2, 1000, false, false},
        {"computer three days before the end", 1, 3, 1000, true, false},
        {"human one day before the end", 0, 1, 1000, true, true},
        {"no starting budget", 0, 10, 0, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPartyWorld fresh;
        TLeader* leader = fresh.AddCandidate(QStringLiteral("X"), c.leaderType);
        leader->PlayerType = c.leaderType;
        leader->Name.LastName = QStringLiteral("Ames");
        leader->Funds.StartingFunds = c.startingFunds;
        leader->Funds.Funds = -5;
        fresh.engine.Calendar.CurrentDate = 1000.5;
        fresh.engine.Calendar.EndDate = 1000 + c.daysLeft;
        fresh.engine.LeaderRoster.StopSpendingWhenOutOfFunds();
        EXPECT_EQ(leader->OutOfMoneyTold, c.told);
        EXPECT_EQ(leader->Player->Notes.size(), c.told ? 3 : 2);
        const TDailyNews* today = fresh.engine.News.Current();
        const int stories = today ? today->GetStoryCount() : 0;
        ASSERT_EQ(stories, c.story ? 1 : 0);
        if (c.story) {
            EXPECT_EQ(today->GetStory(0)->Headline, QStringLiteral("Ames's Campaign Out Of Funds!"));
            EXPECT_EQ(today->GetStory(0)->Player, leader->Player);
        }
    }
}

// Ads still being made are cancelled in list order, halted or not, each with its own note; the finished ads
// are halted; polling stops on every ballot line of the leader, and a unit where he has none is passed over.
TEST_F(MoneyWorld, AnOutOfMoneyCampaignCancelsAdsBeingMadeAndHaltsTheRest) {
    a->Funds.Funds = -1;
    engine.Calendar.CurrentDate = 1000;
    engine.Calendar.EndDate = 1100;
    auto type = std::make_unique<TAdType>();
    type->Id = QStringLiteral("TV");
    TAdType* adType = engine.AdTypes.GetAdType(engine.AdTypes.Add(std::move(type)));
    for (int i = 0; i < 4; ++i)
        world.ridings[i]->Description.Name = QStringLiteral("Riding %1").arg(i + 1);
    const int turnsLeft[] = {0, 2, 1, 0, 3};
    const int units[] = {0, 1, 2, 3, 3};
    for (int i = 0; i < 5; ++i) {
        TAd* ad = player.Ads.CreateAd(&player, adType, 0, {}, world.ridings[units[i]], false, 1000);
        ASSERT_NE(ad, nullptr);
        ad->TurnsLeft = turnsLeft[i];
    }
    player.Ads.GetAd(2)->Halted = true;
    TAd* first = player.Ads.GetAd(0);
    TAd* finished = player.Ads.GetAd(3);
    // The leader runs in the second and fourth ridings only.
    std::vector<TCampaignRegional*> lines;
    for (int r : {1, 3}) {
        TElection* primary = world.AddPrimary(world.ridings[r], 2000);
        lines.push_back(primary->Campaigns.GetCampaign(
            primary->Campaigns.AddCampaign(world.party, a->Id, true, TBallotEntryTexts{})));
        lines.back()->PollingOn = true;
    }
    ASSERT_EQ(world.ridings[1]->GetLeaderCampaign(a), lines[0]);
    ASSERT_EQ(world.ridings[0]->GetLeaderCampaign(a), nullptr);

    engine.LeaderRoster.StopSpendingWhenOutOfFunds();
    EXPECT_EQ(player.Notes, (QStringList{"Cancelled ad being created for Riding 2!",
                                         "Cancelled ad being created for Riding 3!",
                                         "Cancelled ad being created for Riding 4!",
                                         "All ads running are halted!", "All private polling halted!"}));
    ASSERT_EQ(player.Ads.GetAdCount(), 2);
    EXPECT_EQ(player.Ads.GetAd(0), first);
    EXPECT_EQ(player.Ads.GetAd(1), finished);
    EXPECT_TRUE(first->Halted);
    EXPECT_TRUE(finished->Halted);
    for (const TCampaignRegional* line : lines)
        EXPECT_FALSE(line->PollingOn);
}

TEST_F(MoneyWorld, TheBlockGrantIsSettledOnceWhateverTheAnswer) {
    TScriptedMessages messages;
    struct TCase {
        const char* name;
        double grant;
        bool accept;
        double after;
    };
    const TCase cases[] = {
        {"accepted", 10000, true, 10000},
        {"declined", 10000, false, 2500},
        {"no grant", 0, false, 2500},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPartyWorld fresh;
        TLeader* leader = fresh.AddCandidate(QStringLiteral("H"), 0);
        leader->Funds.Funds = 500;
        fresh.party->Funds = 2000;
        fresh.party->BlockGrant = c.grant;
        messages.shown.clear();
        if (c.grant != 0)
            messages.answers = {c.accept};
        EXPECT_EQ(fresh.engine.Nomination.OfferBlockGrant(leader->Player), c.accept);
        EXPECT_DOUBLE_EQ(leader->Funds.Funds, c.after);
        const auto shown = messages.shown.size();
        // Asked again (a reloaded first-day save among others): nothing is shown, asked or paid.
        EXPECT_FALSE(fresh.engine.Nomination.OfferBlockGrant(leader->Player));
        EXPECT_EQ(messages.shown.size(), shown);
        EXPECT_DOUBLE_EQ(leader->Funds.Funds, c.after);
        EXPECT_EQ(leader->Funds.CanFundraise, !c.accept);
        EXPECT_TRUE(leader->Funds.BlockGrantSettled);
    }

    // Computer players are never asked.
    TPartyWorld fresh;
    TLeader* computer = fresh.AddCandidate(QStringLiteral("C"), 1);
    fresh.party->BlockGrant = 10000;
    messages.shown.clear();
    EXPECT_FALSE(fresh.engine.Nomination.OfferBlockGrant(computer->Player));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_DOUBLE_EQ(computer->Funds.Funds, 0);
}

TEST_F(MoneyWorld, ThePlayerOfALeaderIsFoundByTheExactIdEliminatedOrNot) {
    TLeader* b = world.AddCandidate(QStringLiteral("B"), 0);
    b->Player->Eliminated = true;
    EXPECT_EQ(engine.Players.FindPlayerByLeaderId(QStringLiteral("A")), &player);
    EXPECT_EQ(engine.Players.FindPlayerByLeaderId(QStringLiteral("B")), b->Player);
    for (const QString& id : {QStringLiteral("a"), QString(), QStringLiteral("Doe"), QStringLiteral("P")})
        EXPECT_EQ(engine.Players.FindPlayerByLeaderId(id), nullptr) << id.toStdString();
}
