#include "../engine/Creation_fixture.h"

#include "Ad_types.h"
#include "Campaign_regional.h"
#include "Election.h"
#include "Issue.h"
#include "Leader.h"
#include "Perc.h"
#include "Poll.h"
#include "Qt_printers.h"
#include "Relations.h"
#include "Test_support.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The test campaign's conservative (the only candidate of his party, so his nomination is settled) as a
// computer player in the general election, spending just in time (so the pace never stops him), with money
// and command points to spare. Rivira's ridings: Havnby and Fjellheim in Nordmark, Elvdal and Lundvik in
// Südmark.
class ComputerAds : public CreationFixture::TTestCampaignGame {
public:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        nord = root->FindChildByName(QStringLiteral("NORD"));
        havn = root->FindByName(QStringLiteral("NORD_HAVN"));
        fjell = root->FindByName(QStringLiteral("NORD_FJELL"));
        elv = root->FindByName(QStringLiteral("SUD_ELV"));
        lund = root->FindByName(QStringLiteral("SUD_LUND"));
        ASSERT_TRUE(nord && havn && fjell && elv && lund);
        ASSERT_EQ(havn->Parent, nord);
        ASSERT_EQ(game->AdTypes.GetCount(), 1);
        Act(PlayerAt(2));
        ASSERT_TRUE(leader && leader->Party);
        ASSERT_FALSE(leader->Party->IsNominationOpen());
    }

    // The player acting, set up as above. Only Havnby weighs in his strategy: every strategy pick lands
    // there.
    void Act(TPlayer* who) {
        player = who;
        leader = player->Leader;
        player->PlayerType.Set(1);
        player->Strategies.Mode = 0;
        player->Strategies.FinancialMode = 1;
        player->Hq->TurnCps = 10;
        player->Hq->UsedCps = 0;
        leader->Funds.Funds = 1000000;
        TStrategy& strategy = player->GetCurrentStrategy();
        for (int i = 0; i < root->GetFundamentalCount(); ++i)
            strategy.SetUnitScore(root->GetFundamental(i), 0);
        strategy.SetUnitScore(havn, 10);
    }

    void Script(std::deque<int> wholes) {
        draws.reset(); // the old scope gives back the generator it replaced when it goes
        draws = std::make_unique<TScriptedRandomScope>();
        draws->Script().wholes = std::move(wholes);
    }
    void ExpectAllDrawsTaken() const { EXPECT_TRUE(draws->Script().wholes.empty()); }

    TAd* LastAd() const { return player->Ads.GetAd(player->Ads.GetAdCount() - 1); }

    // A finished ad of the owner's, normal quality, about the target on the issue, running nowhere.
    TAd* FinishedAd(TPlayer* owner, TPU* unit, TPlayer* target, TIssue* issue) const {
        std::vector<TPU*> units;
        root->CollectSubtree(units);
        TAd* ad = owner->Ads.CreateAd(owner, game->AdTypes.GetAdType(0), 2, units, unit, false,
                                      game->Calendar.CurrentDate);
        ad->Unconfirmed = false;
        ad->FocusPlayer = target;
        ad->IssueFocus = issue;
        ad->FinishProduction();
        return ad;
    }

    TCampaignRegional* GeneralLine(const TPU* unit, const TPlayer* whose) const {
        return unit->GetGeneralBallotLine(whose->Leader->Party->Id);
    }

    using TTestCampaignGame::game;
    using TTestCampaignGame::root;
    std::unique_ptr<TScriptedRandomScope> draws;
    TPlayer* player = nullptr;
    TLeader* leader = nullptr;
    TPU* nord = nullptr;
    TPU* havn = nullptr;
    TPU* fjell = nullptr;
    TPU* elv = nullptr;
    TPU* lund = nullptr;
    TGameEngine::TComputerPlayers& computer() const { return game->ComputerPlayers; }
};

// ---- spending pace ----

// The budget is the starting funds plus 1, whole; the share spent after one more day of every ad is held
// against the share of the ad days gone since the general election began (none before it), plus the margin.
TEST_F(ComputerAds, ThePaceWeighsTheMoneyLeftAgainstTheAdDaysGone) {
    TGameEngine::TCalendar& calendar = game->Calendar;
    calendar.AdBanDaysBeforeElection = 3;
    const TDateValue end = calendar.EndDate;
    struct TCase {
        const char* what;
        int stance;
        bool ownFunds;
        double startingFunds;
        double blockGrant;
        double funds;
        int runningAds; // each running in Havnby, 1,200 a day
        TDateValue generalStart;
        TDateValue today;
        double margin;
        bool onPace;
    };
    const TDateValue before = end - 60;
    const TCase cases[] = {
        {"just in time spends whatever it has", 1, true, 9999, 0, -5000, 0, before + 1, before, 0, true},
        {"stance 2 as well", 2, true, 9999, 0, -5000, 0, before + 1, before, 0, true},
        {"stance 3 as well", 3, true, 9999, 0, -5000, 0, before + 1, before, 0, true},
        {"before the general election the budget must stay whole", 0, true, 9999, 0, 10000, 0, before + 1,
         before, 0, true},
        {"one unit short of it", 0, true, 9999, 0, 9999, 0, before + 1, before, 0, false},
        {"the margin lets it through", 0, true, 9999, 0, 9999, 0, before + 1, before, 50, true},
        {"a running ad's day counts", 0, true, 9999, 0, 11199, 1, before + 1, before, 0, false},
        {"the block grant is the budget once taken", 0, false, 0, 9999, 10000, 0, before + 1, before, 0,
         true},
        {"half the ad days gone, half the budget spent", 0, true, 9999, 0, 5000, 0, end - 103, end - 53, 0,
         true},
        {"half the ad days gone, a little more spent", 0, true, 9999, 0, 4999, 0, end - 103, end - 53, 0,
         false},
        {"no ad days at the start of the general election", 0, true, 9999, 0, -5000, 0, end - 3, end - 1, 0,
         true},
        {"a budget of nothing is always over pace", 0, true, -1, 0, 1000000, 0, before + 1, before, 50,
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        while (player->Ads.GetAdCount() > 0)
            player->Ads.DeleteAdAt(0);
        for (int i = 0; i < c.runningAds; ++i)
            FinishedAd(player, havn, player, nullptr)->SetRunningInUnit(havn, true);
        player->Strategies.FinancialMode = c.stance;
        leader->Funds.CanFundraise = c.ownFunds;
        leader->Funds.StartingFunds = c.startingFunds;
        leader->Party->BlockGrant = c.blockGrant;
        leader->Funds.Funds = c.funds;
        calendar.GeneralElectionStartDate = c.generalStart;
        calendar.CurrentDate = c.today;
        TScriptedRandomScope noDraws;
        EXPECT_EQ(computer().IsAdSpendingOnPace(player, c.margin), c.onPace);
    }
}

// ---- a new ad ----

// Draws: the ad type, scores or strategy (0: strategy), the strategy's unit, a region (0: none), national
// (1: not), then the target's draw (0: the own party stands there, so the player promotes himself).
TEST_F(ComputerAds, ANewAdGetsItsTypeTopQualityUnitTargetAndIssue) {
    TIssue* best = computer().ChooseBestIssue(havn, player, player);
    ASSERT_TRUE(best);
    Script({0, 0, 0, 0, 1, 0});
    computer().DecideNewAd(player);
    ExpectAllDrawsTaken();
    ASSERT_EQ(player->Ads.GetAdCount(), 1);
    const TAd* ad = LastAd();
    EXPECT_EQ(ad->AdType, game->AdTypes.GetAdType(0));
    EXPECT_EQ(ad->QualityLevel, 2);
    EXPECT_EQ(ad->TurnsLeft, 3) << "the HIGH level's days";
    EXPECT_EQ(ad->CreationCost, 40000);
    EXPECT_EQ(ad->ChanceHighlySuccessful, 30);
    EXPECT_EQ(ad->LocalizedTo, havn);
    EXPECT_EQ(ad->FocusPlayer, player);
    EXPECT_EQ(ad->IssueFocus, best);
    EXPECT_FALSE(ad->Unconfirmed);
    EXPECT_FALSE(ad->ComputerLocalized);
    EXPECT_FALSE(ad->UsesInsight);
    EXPECT_EQ(ad->InsightBonus, 0);
    EXPECT_EQ(ad->CreationDate, game->Calendar.CurrentDate);
    EXPECT_EQ(ad->RunningUnits.Count(), 7) << "every unit of the tree, none running";
    EXPECT_EQ(ad->RunningUnits.Sum(), 0);
    EXPECT_EQ(player->Hq->UsedCps, 0) << "no command point spent";
}

// Every completed insight on the issue is used up by the one ad, which gets the insight bonus as a
// player's ad would.
TEST_F(ComputerAds, ANewAdUsesUpEveryInsightOnItsIssue) {
    TIssue* best = computer().ChooseBestIssue(havn, player, player);
    TIssue* other = best == game->Issues.GetIssue(0) ? game->Issues.GetIssue(1) : game->Issues.GetIssue(0);
    TResearch& research = *player->Research;
    TBreakthrough* first = research.AddCompletedBreakthrough(best, nullptr, TBreakthrough::Insight, havn);
    TBreakthrough* second = research.AddCompletedBreakthrough(best, nullptr, TBreakthrough::Insight, elv);
    TBreakthrough* elsewhere =
        research.AddCompletedBreakthrough(other, nullptr, TBreakthrough::Insight, havn);
    Script({0, 0, 0, 0, 1, 0});
    computer().DecideNewAd(player);
    ExpectAllDrawsTaken();
    ASSERT_EQ(player->Ads.GetAdCount(), 1);
    EXPECT_TRUE(LastAd()->UsesInsight);
    EXPECT_EQ(LastAd()->InsightBonus, game->AdTypes.AdHighlySuccessfulInsightBonus);
    EXPECT_GT(game->AdTypes.AdHighlySuccessfulInsightBonus, 0);
    EXPECT_EQ(first->usesLeft, 0);
    EXPECT_EQ(second->usesLeft, 0);
    EXPECT_EQ(elsewhere->usesLeft, 2);
}

// Where the ad is made: a region of the strategy, the nation, and the scores' flag kept whatever follows.
TEST_F(ComputerAds, TheAdsUnitComesFromTheStrategyARegionOrTheNation) {
    struct TCase {
        const char* what;
        std::deque<int> draws;
        TPU* ComputerAds::*unit;
    };
    const TCase cases[] = {
        {"a region of the strategy, with no national draw", {0, 0, 0, 1, 0, 0}, &ComputerAds::nord},
        {"the nation", {0, 0, 0, 0, 0, 0}, nullptr},
        {"the strategy's riding", {0, 0, 0, 0, 2, 0}, &ComputerAds::havn},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Script(c.draws);
        computer().DecideNewAd(player);
        ExpectAllDrawsTaken();
        EXPECT_EQ(LastAd()->LocalizedTo, c.unit ? this->*c.unit : root);
        EXPECT_FALSE(LastAd()->ComputerLocalized);
    }
}

// Reasons to make no ad: the pace, the most ads a player may hold, and half the time a lack of command
// points (the other half the ad is made all the same, for free).
TEST_F(ComputerAds, NoAdOverPaceAtTheLimitOrOnHalfTheDaysWithoutPoints) {
    player->Strategies.FinancialMode = 0;
    game->Calendar.GeneralElectionStartDate = game->Calendar.CurrentDate + 1;
    leader->Funds.StartingFunds = 2000000;
    Script({});
    computer().DecideNewAd(player);
    EXPECT_EQ(player->Ads.GetAdCount(), 0) << "over pace";

    player->Strategies.FinancialMode = 1;
    game->AdTypes.MaxPerPlayer = 1;
    FinishedAd(player, havn, player, nullptr)->TurnsLeft = 2;
    computer().DecideNewAd(player);
    EXPECT_EQ(player->Ads.GetAdCount(), 1) << "an ad in production counts against the limit";

    game->AdTypes.MaxPerPlayer = 0;
    player->Ads.DeleteAdAt(0);
    computer().DecideNewAd(player);
    EXPECT_EQ(player->Ads.GetAdCount(), 0) << "a limit of 0";

    game->AdTypes.MaxPerPlayer = 3;
    player->Hq->UsedCps = 9.5;
    Script({4999});
    computer().DecideNewAd(player);
    ExpectAllDrawsTaken();
    EXPECT_EQ(player->Ads.GetAdCount(), 0) << "the half that stops";

    Script({5000, 0, 0, 0, 0, 1, 0});
    computer().DecideNewAd(player);
    ExpectAllDrawsTaken();
    EXPECT_EQ(player->Ads.GetAdCount(), 1) << "the half that goes on";
    EXPECT_EQ(player->Hq->UsedCps, 9.5);
}

// A type without a "HIGH" level cannot carry a computer ad: the draw is among the others, and with none
// left no ad is made.
TEST_F(ComputerAds, OnlyATypeWithATopLevelCarriesAComputerAd) {
    TAdType* positive = game->AdTypes.GetAdType(0);
    positive->FindQuality(QStringLiteral("HIGH"))->Name = QStringLiteral("TOP");
    Script({});
    computer().DecideNewAd(player);
    EXPECT_EQ(player->Ads.GetAdCount(), 0);

    auto topOnly = std::make_unique<TAdType>();
    topOnly->Id = QStringLiteral("TOP_ONLY");
    topOnly->AddQuality(TAdQuality{QStringLiteral("HIGH"), 100, 1, 10});
    game->AdTypes.Add(std::move(topOnly));
    Script({0, 0, 0, 0, 1, 0});
    computer().DecideNewAd(player);
    ExpectAllDrawsTaken();
    ASSERT_EQ(player->Ads.GetAdCount(), 1);
    EXPECT_EQ(LastAd()->AdType->Id, QStringLiteral("TOP_ONLY"));
}

// A party standing in one riding only advertises there, whatever unit was drawn; the target and issue were
// chosen for the drawn unit.
TEST_F(ComputerAds, APartyStandingInOneRidingAdvertisesThere) {
    for (TPU* unit : {havn, fjell, lund})
        GeneralLine(unit, player)->OnBallot = false;
    Script({0, 0, 0, 0, 0, 0});
    computer().DecideNewAd(player);
    ExpectAllDrawsTaken();
    EXPECT_EQ(LastAd()->LocalizedTo, elv);
}

// ---- unit scores ----

// After the first day's polls: a rival's national ad running in every riding. In a riding of the strategy
// where the candidate tops his own poll and rivals' running ads outweigh his, the score is their summed power
// less his.
class ComputerAdScores : public ComputerAds {
public:
    void SetUp() override {
        ComputerAds::SetUp();
        CreationFixture::CountFirstDay(*game);
        // The socialist Halvorsen tops his own poll everywhere; of his strategy only Elvdal is marked in.
        Act(PlayerAt(0));
        led = elv;
        const TPerc* shares = TPoll::PercForUnit(player->CurrentPolls.GeneralPoll, led);
        ASSERT_TRUE(shares && shares->Placed(1) == leader);
        player->GetCurrentStrategy().SetUnitIn(led, true);
        rival = PlayerAt(2);
        rivalAd = FinishedAd(rival, root, rival, game->Issues.GetIssue(0));
        for (int i = 0; i < root->GetFundamentalCount(); ++i)
            rivalAd->SetRunningInUnit(root->GetFundamental(i), true);
        rivalPower = rival->Ads.GetEffectInUnit(rival, led);
        ASSERT_GT(rivalPower, 0);
    }

    TPU* led = nullptr;
    TPlayer* rival = nullptr;
    TAd* rivalAd = nullptr;
    double rivalPower = 0;
};

TEST_F(ComputerAdScores, TheScoresFindTheLedRidingWhereRivalsOutspendThePlayer) {
    EXPECT_EQ(computer().ChooseAdUnitByScores(player), led);

    // A unit the player leads where nobody outspends him is no candidate.
    rivalAd->SetRunningInUnit(led, false);
    EXPECT_EQ(computer().ChooseAdUnitByScores(player), nullptr);
    rivalAd->SetRunningInUnit(led, true);

    // The player's own power there, stronger than the rival's, puts the rival out of the list.
    TAd* own = FinishedAd(player, led, player, game->Issues.GetIssue(0));
    own->SetRunningInUnit(led, true);
    own->BasePower = 50;
    ASSERT_GT(player->Ads.GetEffectInUnit(player, led), rivalPower);
    EXPECT_EQ(computer().ChooseAdUnitByScores(player), nullptr);
}

TEST_F(ComputerAdScores, TheScoresGiveNoUnitOutsideTheirConditions) {
    struct TCase {
        const char* what;
        std::function<void(ComputerAdScores&)> set;
    };
    const TCase cases[] = {
        {"not in the strategy",
         [](ComputerAdScores& t) { t.player->GetCurrentStrategy().SetUnitIn(t.led, false); }},
        {"an ad for it in production",
         [](ComputerAdScores& t) { t.FinishedAd(t.player, t.led, t.player, nullptr)->TurnsLeft = 1; }},
        {"a primaries focus", [](ComputerAdScores& t) { t.player->Strategies.Mode = 2; }},
        {"a direct popular vote",
         [](ComputerAdScores& t) { t.root->FindElection(nullptr)->DirectPopVote = true; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.set(*this);
        EXPECT_EQ(computer().ChooseAdUnitByScores(player), nullptr);
    }
}

// Drawn from the scores, the ad keeps their flag even when a region replaces the unit.
TEST_F(ComputerAdScores, TheScoresFlagStaysWhenARegionReplacesTheUnit) {
    Script({0, 1, 0, 1, 0});
    computer().DecideNewAd(player);
    ExpectAllDrawsTaken();
    EXPECT_EQ(LastAd()->LocalizedTo, led);
    EXPECT_TRUE(LastAd()->ComputerLocalized);

    // The strategy weighs Havnby alone, so the region drawn is Nordmark. The first ad, in production for the
    // riding, would keep the scores from giving it again.
    player->Ads.DeleteAdAt(0);
    Script({0, 1, 1, 0, 0});
    computer().DecideNewAd(player);
    ExpectAllDrawsTaken();
    EXPECT_EQ(LastAd()->LocalizedTo, nord);
    EXPECT_TRUE(LastAd()->ComputerLocalized);
}

// With the target's draw at 1 the ad attacks the rival the choosers pick for the unit, on the issue that
// scores best against him there.
TEST_F(ComputerAdScores, AnAttackAdTakesTheChosenRivalAndIssue) {
    TPlayer* expected = nullptr;
    {
        TScriptedRandomScope scope;
        scope.Script().wholes = {1};
        expected = computer().ChooseTargetOpponent(havn, player);
    }
    ASSERT_NE(expected, player);
    Script({0, 0, 0, 0, 1, 1});
    computer().DecideNewAd(player);
    ExpectAllDrawsTaken();
    EXPECT_EQ(LastAd()->LocalizedTo, havn);
    EXPECT_EQ(LastAd()->FocusPlayer, expected);
    EXPECT_EQ(LastAd()->IssueFocus, computer().ChooseBestIssue(havn, player, expected));
}

// ---- placement and clean-up ----

class ComputerAdPlacement : public ComputerAds {
public:
    void SetUp() override {
        ComputerAds::SetUp();
        TStrategy& strategy = player->GetCurrentStrategy();
        strategy.SetUnitScore(havn, 60);
        strategy.SetUnitScore(fjell, 40);
        strategy.SetUnitScore(elv, 10);
        strategy.SetUnitScore(lund, 70);
        GeneralLine(elv, player)->ComputerFocus = true;
        GeneralLine(lund, player)->OnBallot = false;
        issue = game->Issues.GetIssue(0);
    }
    bool Runs(const TAd* ad, const TPU* unit) const { return ad->IsRunningInUnit(unit); }

    TIssue* issue = nullptr;
};

// A national ad may run in every riding: there it runs where the strategy value reaches 50 (a focus flag
// counts 100), where the party of whom it is about stands and where seats are at stake; a unit that fails
// is switched off even if it ran before.
TEST_F(ComputerAdPlacement, EachRidingIsSwitchedOnOrOffByItsTests) {
    TAd* ad = FinishedAd(player, root, player, issue);
    ad->SetRunningInUnit(lund, true);
    ad->SetRunningInUnit(fjell, true);
    for (TPU* unit : {havn, fjell, elv, lund})
        ASSERT_GT(ad->GetPower(player, unit), 0);
    computer().PlaceAds(player);
    EXPECT_TRUE(Runs(ad, havn)) << "strategy value 60";
    EXPECT_FALSE(Runs(ad, fjell)) << "strategy value 40";
    EXPECT_TRUE(Runs(ad, elv)) << "focus flag";
    EXPECT_FALSE(Runs(ad, lund)) << "own party not on the ballot";

    // No seats at stake in Havnby today.
    havn->FindElection(nullptr)->Seats.TotalSeats = 0;
    computer().PlaceAds(player);
    EXPECT_FALSE(Runs(ad, havn));
    EXPECT_TRUE(Runs(ad, elv));
}

// An ad made for a region runs only below it; one from the unit scores skips the strategy threshold.
TEST_F(ComputerAdPlacement, ARegionsAdRunsBelowItAndTheScoresSkipTheThreshold) {
    TAd* ad = FinishedAd(player, nord, player, issue);
    computer().PlaceAds(player);
    EXPECT_TRUE(Runs(ad, havn));
    EXPECT_FALSE(Runs(ad, fjell));
    EXPECT_FALSE(Runs(ad, elv)) << "outside the region, focus flag or not";

    ad->ComputerLocalized = true;
    computer().PlaceAds(player);
    EXPECT_TRUE(Runs(ad, havn));
    EXPECT_TRUE(Runs(ad, fjell));
}

// An attack ad runs only where its target's party stands.
TEST_F(ComputerAdPlacement, AnAttackAdRunsWhereItsTargetStands) {
    TPlayer* rival = PlayerAt(0);
    GeneralLine(lund, player)->OnBallot = true;
    GeneralLine(havn, rival)->OnBallot = false;
    TAd* ad = FinishedAd(player, root, rival, issue);
    ASSERT_GT(ad->GetPower(player, lund), 0);
    computer().PlaceAds(player);
    EXPECT_FALSE(Runs(ad, havn));
    EXPECT_TRUE(Runs(ad, lund));
}

// A day's placements commit at most 30 % of the funds: a unit is switched on only while the money committed
// plus the ad's cost so far stays below it, so no later ad runs anywhere once it is reached.
TEST_F(ComputerAdPlacement, ADaysPlacementsStopAtThirtyPercentOfTheFunds) {
    leader->Funds.Funds = 3000;
    TAd* first = FinishedAd(player, root, player, issue);
    TAd* second = FinishedAd(player, root, player, issue);
    second->ComputerLocalized = true;
    computer().PlaceAds(player);
    EXPECT_TRUE(Runs(first, havn)) << "nothing committed yet";
    EXPECT_FALSE(Runs(first, elv)) << "Havnby's 1,200 a day is past 900";
    for (TPU* unit : {havn, fjell, elv, lund})
        EXPECT_FALSE(Runs(second, unit));
}

// Every unit switched on raises the cost the next pace test sees.
TEST_F(ComputerAdPlacement, EachUnitSwitchedOnCountsInTheNextPaceTest) {
    player->Strategies.FinancialMode = 0;
    game->Calendar.GeneralElectionStartDate = game->Calendar.CurrentDate + 1;
    leader->Funds.CanFundraise = true;
    leader->Funds.StartingFunds = 9999;
    leader->Funds.Funds = 11199;
    TAd* ad = FinishedAd(player, root, player, issue);
    computer().PlaceAds(player);
    EXPECT_TRUE(Runs(ad, havn));
    EXPECT_FALSE(Runs(ad, elv)) << "after Havnby's day 9,999 would be left of a budget of 10,000";
}

// The review drops stopped ads and ads on a player who may no longer be attacked, leaves ads in production
// alone, and the clean-up deletes finished ads that run nowhere after the day's placement.
TEST_F(ComputerAdPlacement, StoppedUnattackableAndIdleAdsAreDeleted) {
    TPlayer* rival = PlayerAt(0);
    FinishedAd(player, root, player, issue)->StopEverywhere();
    FinishedAd(player, root, rival, issue); // on a partner once the pact is made
    TAd* inProduction = FinishedAd(player, root, rival, issue);
    inProduction->TurnsLeft = 2;
    FinishedAd(player, root, nullptr, issue);
    TAd* idle = FinishedAd(player, fjell, player, issue);
    TAd* kept = FinishedAd(player, root, player, issue);
    leader->Relations->AddPact(rival->Leader);

    computer().PlaceAds(player);
    std::vector<const TAd*> left;
    for (int i = 0; i < player->Ads.GetAdCount(); ++i)
        left.push_back(player->Ads.GetAd(i));
    EXPECT_EQ(left, (std::vector<const TAd*>{inProduction, idle, kept}));

    computer().DeleteIdleAds(player);
    left.clear();
    for (int i = 0; i < player->Ads.GetAdCount(); ++i)
        left.push_back(player->Ads.GetAd(i));
    EXPECT_EQ(left, (std::vector<const TAd*>{inProduction, kept})) << "Fjellheim's ad runs nowhere";
    EXPECT_TRUE(Runs(kept, havn));
}

// The review on its own: the index steps back after a deletion so that the caller reaches the next ad.
TEST_F(ComputerAdPlacement, TheReviewStepsTheIndexBackAfterADeletion) {
    FinishedAd(player, root, player, issue)->StopEverywhere();
    TAd* next = FinishedAd(player, root, player, issue);
    int index = 0;
    EXPECT_FALSE(computer().ReviewFinishedAd(player->Ads, index, player));
    EXPECT_EQ(index, -1);
    ++index;
    EXPECT_TRUE(computer().ReviewFinishedAd(player->Ads, index, player));
    EXPECT_EQ(player->Ads.GetAd(index), next);
}

} // namespace
