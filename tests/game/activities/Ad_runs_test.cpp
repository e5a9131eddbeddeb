#include "../engine/Creation_fixture.h"

#include "Ad_types.h"
#include "Daily_news.h"
#include "Issue.h"
#include "Leader.h"
#include "News_story.h"
#include "Notes.h"
#include "Political_unit.h"
#include "Qt_printers.h"
#include "Relations.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

const QString NoFunds = QStringLiteral("Could not run ad this turn because not enough funds for ad budget!");

// The test campaign: RIV (360,000) holds the regions NORD (NORD_HAVN 120,000, NORD_FJELL 60,000) and SUD
// (SUD_ELV 80,000, SUD_LUND). Its one ad type costs 1,000 a day per 100,000 people, 1,200 in NORD_HAVN and
// 3,000 nationally.
class AdRuns : public CreationFixture::TTestCampaignGame {
protected:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        game->GameSettings.PacOn = 0;
        human = PlayerAt(0);
        computer = PlayerAt(1);
        human->PlayerType.Set(0);
        computer->PlayerType.Set(1);
        human->Leader->Funds.Funds = 0;
        computer->Leader->Funds.Funds = 0;
        game->Calendar.AdBanDaysBeforeElection = -1;
        root->CollectSubtree(units);
        game->News.AddStory(nullptr, nullptr, 1, 0, QStringLiteral("opening"), 0);
    }

    TPU* Unit(const char* name) const { return root->FindByName(QString::fromLatin1(name)); }

    // A produced ad of the owner about focus, running in the units named.
    TAd* MakeAd(TPlayer* owner, TPlayer* focus, int maxRuns, std::initializer_list<const char*> running) {
        TAd* ad = owner->Ads.CreateAd(focus, game->AdTypes.GetAdType(0), 0, units, riding, false, 0);
        ad->TurnsLeft = 0;
        ad->ProductionStarted = true;
        ad->Unconfirmed = false;
        ad->IssueFocus = game->Issues.GetIssue(0);
        ad->MaxRunsPerUnit = maxRuns;
        for (const char* name : running)
            ad->SetRunningInUnit(Unit(name), true);
        return ad;
    }

    int NotesWith(const TPlayer* player, const QString& text) const { return player->Notes.count(text); }

    int StoriesWith(const QString& headline) const {
        int count = 0;
        const TDailyNews* today = game->News.Current();
        for (int i = 0; today && i < today->GetStoryCount(); ++i)
            if (today->Stories[static_cast<std::size_t>(i)]->Headline == headline)
                ++count;
        return count;
    }

    std::vector<TPU*> units;
    TPlayer* human = nullptr;
    TPlayer* computer = nullptr;
};

} // namespace

// One day: an ad in production and a halted ad are passed over; a regional ad is broadcast in its two
// ridings, charged and ended at its limit in the region; an attack ad's first run stirs a controversy and
// sours relations; an ad the funds no longer cover is refused; a computer's national ad ends at its limit and
// is deleted.
TEST_F(AdRuns, ADayOfAdsRunsChargesAndRetires) {
    human->Leader->Funds.Funds = 5000;
    computer->Leader->Funds.Funds = 10000;
    TAd* inProduction = MakeAd(human, human, -1, {"NORD"});
    inProduction->TurnsLeft = 1;
    TAd* halted = MakeAd(human, human, -1, {"NORD"});
    halted->Halted = true;
    TAd* regional = MakeAd(human, human, 2, {"NORD"});
    regional->IncrementRunsInUnit(Unit("NORD"));
    TAd* attack = MakeAd(human, computer, -1, {"SUD_ELV"});
    attack->AttackBackfireChance = 10;
    TAd* dear = MakeAd(human, human, -1, {"RIV"});
    MakeAd(computer, computer, 1, {"RIV"});
    human->Leader->Relations->SetRelation(computer, 50);
    computer->Leader->Relations->SetRelation(human, 50);

    TScriptedRandomScope scope;
    // The regional ad's two ridings; the attack ad: no backfire, a controversy, its riding, the relations
    // (80,000 of 360,000 people: 22.2 percent); the national ad's four ridings.
    scope.Script().wholes = {9999, 9999, 9999, 0, 9999, 2221, 9999, 9999, 9999, 9999};
    game->AdTypes.RunDailyAds();
    EXPECT_TRUE(scope.Script().wholes.empty());

    EXPECT_EQ(human->Ads.GetAdCount(), 5);
    EXPECT_EQ(inProduction->GetRunsInUnit(Unit("NORD_HAVN")), 0);
    EXPECT_EQ(halted->GetRunsInUnit(Unit("NORD_HAVN")), 0);
    EXPECT_EQ(regional->GetRunsInUnit(Unit("NORD")), 2);
    EXPECT_EQ(regional->GetRunsInUnit(Unit("NORD_HAVN")), 1);
    EXPECT_EQ(regional->GetRunsInUnit(Unit("NORD_FJELL")), 1);
    EXPECT_FALSE(regional->IsRunningInUnit(Unit("NORD")));
    EXPECT_EQ(attack->GetRunsInUnit(Unit("SUD_ELV")), 1);
    EXPECT_EQ(StoriesWith(human->Leader->Name.LastName +
                          QStringLiteral(" Releases Controversial Attack Ad On ") +
                          computer->Leader->Name.LastName),
              1);
    EXPECT_EQ(human->Leader->Relations->GetRelation(computer), 49);
    EXPECT_EQ(computer->Leader->Relations->GetRelation(human), 49);
    EXPECT_EQ(dear->GetRunsInUnit(root), 0);
    EXPECT_EQ(NotesWith(human, NoFunds), 1);
    // 5,000 less NORD's 1,800 and SUD_ELV's 800; the national 3,000 was more than the 2,400 left.
    EXPECT_DOUBLE_EQ(human->Leader->Funds.Funds, 2400);
    EXPECT_EQ(computer->Ads.GetAdCount(), 0);
    EXPECT_DOUBLE_EQ(computer->Leader->Funds.Funds, 7000);
}

TEST_F(AdRuns, AnAdAboutAnEliminatedPlayerIsDeletedAndTheNextStillRuns) {
    human->Leader->Funds.Funds = 1000;
    MakeAd(human, computer, -1, {"SUD_ELV"});
    TAd* next = MakeAd(human, human, -1, {"SUD_ELV"});
    computer->Eliminated = true;

    TScriptedRandomScope scope;
    scope.Script().wholes = {9999};
    game->AdTypes.RunDailyAds();

    ASSERT_EQ(human->Ads.GetAdCount(), 1);
    EXPECT_EQ(human->Ads.GetAd(0), next);
    EXPECT_DOUBLE_EQ(human->Leader->Funds.Funds, 200);
}

// The rolls come before the ban: an attack ad not yet run rolls at every riding it is asked to run in, and
// on a day of the ban it is switched off there without a run, a charge or a relations draw.
TEST_F(AdRuns, TheBanSwitchesAnAdOffWhereItWouldRun) {
    human->Leader->Funds.Funds = 5000;
    TAd* attack = MakeAd(human, computer, -1, {"SUD_ELV", "NORD_FJELL"});
    game->Calendar.EndDate = game->Calendar.CurrentDate + 3;
    game->Calendar.AdBanDaysBeforeElection = 3;

    TScriptedRandomScope scope;
    scope.Script().wholes = {9999, 9999, 9999, 9999};
    game->AdTypes.RunDailyAds();
    EXPECT_TRUE(scope.Script().wholes.empty());

    EXPECT_FALSE(attack->IsRunningInUnit(Unit("SUD_ELV")));
    EXPECT_FALSE(attack->IsRunningInUnit(Unit("NORD_FJELL")));
    EXPECT_TRUE(game->AdTypes.IsFirstRun(*attack));
    EXPECT_DOUBLE_EQ(human->Leader->Funds.Funds, 5000);
}

// A backfire on the first run: the ad is pulled and a flop, the sponsor's story and everyone's note; the
// riding of the backfire still counts its run and its people, the next riding is no longer visited.
TEST_F(AdRuns, AnAttackAdBackfiresOnItsFirstRunOnly) {
    human->Leader->Funds.Funds = 5000;
    TAd* attack = MakeAd(human, computer, -1, {"NORD_FJELL", "SUD_ELV"});
    attack->AttackBackfireChance = 100;

    TScriptedRandomScope scope;
    // The backfire, the flop's riding, the relations (60,000 of 360,000 people).
    scope.Script().wholes = {0, 9999, 9999};
    game->AdTypes.RunDailyAds();
    EXPECT_TRUE(scope.Script().wholes.empty());

    EXPECT_TRUE(attack->Halted);
    EXPECT_EQ(attack->Quality, 0);
    EXPECT_EQ(attack->AttackPowerBonus, 0);
    EXPECT_EQ(attack->GetRunsInUnit(Unit("NORD_FJELL")), 1);
    EXPECT_EQ(attack->GetRunsInUnit(Unit("SUD_ELV")), 0);
    const QString name = human->Leader->Name.LastName;
    EXPECT_EQ(StoriesWith(name + QStringLiteral(" Attack Ad Backfires!")), 1);
    EXPECT_EQ(NotesWith(computer, name + QStringLiteral("'s attack ad has backfired.")), 1);
    // Switched off everywhere before it was charged.
    EXPECT_DOUBLE_EQ(human->Leader->Funds.Funds, 5000);

    // Its run counted, a later run of the same ad rolls no more.
    attack->Halted = false;
    attack->SetRunningInUnit(Unit("SUD_ELV"), true);
    scope.Script().wholes = {9999, 9999};
    game->AdTypes.RunDailyAds();
    EXPECT_TRUE(scope.Script().wholes.empty());
    EXPECT_EQ(attack->GetRunsInUnit(Unit("SUD_ELV")), 1);
}

TEST_F(AdRuns, WithoutPopulationFiguresAnAttackAdLeavesRelationsAlone) {
    human->Leader->Funds.Funds = 5000;
    MakeAd(human, computer, -1, {"SUD_ELV"});
    root->Description.Population = 0;
    human->Leader->Relations->SetRelation(computer, 50);

    TScriptedRandomScope scope;
    scope.Script().wholes = {9999, 9999, 9999};
    game->AdTypes.RunDailyAds();
    EXPECT_TRUE(scope.Script().wholes.empty());
    EXPECT_EQ(human->Leader->Relations->GetRelation(computer), 50);
}

// A riding reached by a national run, by its running region and by its own run gets the ad three times; the
// root and the region count their days.
TEST_F(AdRuns, RunsReachRidingsOncePerRunningLevelAndCountEveryLevel) {
    TAd* ad = MakeAd(human, human, -1, {"RIV", "NORD", "NORD_HAVN"});
    double reach = 0;
    TScriptedRandomScope scope;
    scope.Script().wholes = std::deque<int>(4 + 2 + 1, 9999);
    game->AdTypes.RunAdInUnits(human, *ad, reach);
    EXPECT_TRUE(scope.Script().wholes.empty());

    EXPECT_EQ(ad->GetRunsInUnit(root), 1);
    EXPECT_EQ(ad->GetRunsInUnit(Unit("NORD")), 1);
    EXPECT_EQ(ad->GetRunsInUnit(Unit("NORD_HAVN")), 3);
    EXPECT_EQ(ad->GetRunsInUnit(Unit("NORD_FJELL")), 2);
    EXPECT_EQ(ad->GetRunsInUnit(Unit("SUD_ELV")), 1);
    EXPECT_DOUBLE_EQ(reach, 360000 + 180000 + 120000);
}

TEST_F(AdRuns, RunsEndAtTheLimitInEveryKindOfUnit) {
    struct TCase {
        const char* unit;
        int maxRuns;
        int runs;
        bool ended;
    };
    const TCase cases[] = {
        {"RIV", 3, 3, true},        {"RIV", 3, 2, false},   {"NORD", 2, 2, true},
        {"NORD_FJELL", 1, 4, true}, {"RIV", -1, 50, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " limit " + std::to_string(c.maxRuns));
        TAd* ad = MakeAd(human, human, c.maxRuns, {c.unit});
        for (int i = 0; i < c.runs; ++i)
            ad->IncrementRunsInUnit(Unit(c.unit));
        EXPECT_EQ(game->AdTypes.EndFinishedRuns(*ad), c.ended);
        EXPECT_EQ(ad->IsRunningInUnit(Unit(c.unit)), !c.ended);
    }
}

TEST_F(AdRuns, TheBanCalendar) {
    struct TCase {
        double current, start, end;
        int ban;
        bool allowed;
        int daysToBan;
    };
    const TCase cases[] = {
        {90.75, 40, 100, 5, true, 5}, {90.75, 40, 100, -1, true, 10}, {90.75, 40, 100, -2, false, 10},
        {98, 40, 100, 5, false, -3},  {95, 40, 100, 5, false, 0},     {99, 40, 100, 0, true, 1},
        {100, 40, 100, 0, false, 0},
    };
    TGameEngine::TCalendar& calendar = game->Calendar;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " ban " + std::to_string(c.ban));
        calendar.CurrentDate = c.current;
        calendar.StartDate = c.start;
        calendar.EndDate = c.end;
        calendar.AdBanDaysBeforeElection = c.ban;
        EXPECT_EQ(calendar.AreAdsAllowed(), c.allowed);
        EXPECT_EQ(calendar.GetDaysToAdBan(), c.daysToBan);
    }
    calendar.AdBanDaysBeforeElection = 5;
    EXPECT_EQ(calendar.GetDaysToAdBanFrom(0.5), 55);
    EXPECT_EQ(calendar.GetDaysToAdBanFrom(90.2), 5);
}

// ---- Production ----

// On one-day turns: a new ad is charged with a note; an ad at the end of its production is delayed (one
// draw) or finished (two draws), and a finished ad about a player is announced to its owner and to every
// other player.
TEST_F(AdRuns, ProductionChargesDelaysAndAnnounces) {
    game->Calendar.DaysPerTurn = 1;
    human->Leader->Funds.Funds = 20000;
    TAd* fresh = MakeAd(human, human, -1, {});
    fresh->ProductionStarted = false;
    fresh->QualityLevel = 1;
    fresh->TakeQualityLevel();
    TAd* delayed = MakeAd(human, human, -1, {});
    delayed->TurnsLeft = 1;
    delayed->DelayTurns = 2;
    TAd* finished = MakeAd(human, computer, -1, {});
    finished->TurnsLeft = 1;
    finished->JustCompleted = false;

    TScriptedRandomScope scope;
    // The delay of the second; no delay and a standard outcome for the third.
    scope.Script().wholes = {0, 9999, 9999};
    game->CreationProgress.AdvanceAdProduction();
    EXPECT_TRUE(scope.Script().wholes.empty());

    const QString unit = riding->Description.Name;
    EXPECT_DOUBLE_EQ(human->Leader->Funds.Funds, 5000);
    EXPECT_EQ(NotesWith(human, QStringLiteral("Started ad production (") + unit + QStringLiteral(", cost ") +
                                   game->ScenarioTexts.CurrencySymbol + QStringLiteral("15,000).")),
              1);
    EXPECT_EQ(fresh->TurnsLeft, 1);
    EXPECT_EQ(delayed->TurnsLeft, 2);
    EXPECT_EQ(NotesWith(human, QStringLiteral("Ad production delayed.")), 1);
    EXPECT_EQ(finished->TurnsLeft, 0);
    EXPECT_FALSE(finished->JustCompleted);
    EXPECT_EQ(finished->Quality, 1);
    const QString label = riding->GetCandidateLabel(computer, false);
    const QString issue = game->Issues.GetIssue(0)->Name;
    EXPECT_EQ(NotesWith(human, QStringLiteral("Ad completed > ") + unit + QStringLiteral(" > ") + label +
                                   QLatin1Char('/') + issue +
                                   QStringLiteral(".  Go to ad screen to start running this ad.")),
              1);
    const QString news = human->Leader->Name.LastName + QStringLiteral(" > completed ad > ") + unit +
                         QStringLiteral(" > ") + label + QLatin1Char('/') + issue + QLatin1Char('.');
    for (int i = 1; i < game->PlayerCount(); ++i)
        EXPECT_EQ(NotesWith(PlayerAt(i), news), 1) << i;
    EXPECT_EQ(NotesWith(human, news), 0);
}

// On week-long turns the charge and the delay go untold.
TEST_F(AdRuns, ProductionOnWeekTurnsTellsNeitherStartNorDelay) {
    game->Calendar.DaysPerTurn = 7;
    TAd* ad = MakeAd(human, human, -1, {});
    ad->ProductionStarted = false;
    ad->TurnsLeft = 1;
    const int notes = human->Notes.size();

    TScriptedRandomScope scope;
    scope.Script().wholes = {0};
    game->CreationProgress.AdvanceAdProduction();
    EXPECT_EQ(human->Notes.size(), notes);
    EXPECT_DOUBLE_EQ(human->Leader->Funds.Funds, -ad->CreationCost);
}

// A candidate without a ballot line in the ad's riding has no local candidate to name: his party is named.
TEST_F(AdRuns, AFinishedAdAboutACandidateWithoutALineThereNamesHisParty) {
    if (!ProductInfo.IsPrimeMinister && !ProductInfo.IsCongressional)
        GTEST_SKIP() << "the presidential edition names the last name";
    TAd* ad = MakeAd(human, computer, -1, {});
    ad->TurnsLeft = 1;
    computer->Leader->Nominee = false;
    ASSERT_EQ(riding->GetLeaderCampaign(computer->Leader), nullptr);

    TScriptedRandomScope scope;
    scope.Script().wholes = {9999, 9999};
    game->CreationProgress.AdvanceAdProduction();
    EXPECT_EQ(NotesWith(human, QStringLiteral("Ad completed > ") + riding->Description.Name +
                                   QStringLiteral(" > ") + computer->Leader->Party->Name + QLatin1Char('/') +
                                   game->Issues.GetIssue(0)->Name +
                                   QStringLiteral(".  Go to ad screen to start running this ad.")),
              1);
}

// ---- The political action committees ----

class PacAds : public AdRuns {
protected:
    void SetUp() override {
        AdRuns::SetUp();
        game->GameSettings.PacOn = 1;
        for (int i = 0; i < game->PlayerCount(); ++i)
            PlayerAt(i)->Leader->Pac.Amount = 0;
        TLeader* leader = human->Leader;
        leader->Pac = {3, QStringLiteral("Friends"), QStringLiteral("Super PAC")};
        TStrategy& strategy = human->GetCurrentStrategy();
        for (int i = 0; i < strategy.GetCount(); ++i)
            strategy.SetUnitScore(strategy.GetUnit(i), 0);
        strategy.SetUnitScore(Unit("NORD_FJELL"), 10);
    }
};

TEST_F(PacAds, ACommitteeActsOnAQuarterOfTheDaysItsPartyIsOnTheBallot) {
    struct TCase {
        const char* what;
        int pacOn;
        double strength;
        std::deque<int> draws;
        bool acts;
    };
    const TCase cases[] = {
        {"switched off", 0, 3, {}, false},
        {"no strength", 1, 0, {}, false},
        {"the daily gate shut", 1, 3, {9999, 7499}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        game->GameSettings.PacOn = c.pacOn;
        human->Leader->Pac.Amount = c.strength;
        const int notes = human->Notes.size();
        TScriptedRandomScope scope;
        scope.Script().wholes = c.draws;
        game->AdTypes.RunPacAds();
        EXPECT_TRUE(scope.Script().wholes.empty());
        EXPECT_EQ(human->Notes.size() > notes, c.acts);
    }
}

// Without votes counted the candidate has no undecided share: the ad attacks; with no rival projected to win
// anywhere there is nobody to attack, so the committee's own candidate gets the ad with an empty subject.
TEST_F(PacAds, AnAttackWithoutARivalPromotesTheOwnCandidate) {
    TScriptedRandomScope scope;
    // Coverage, the daily gate, the unit, the issue, success, attack, the standing.
    scope.Script().wholes = {9999, 9999, 0, 0, 9999, 0, 9999};
    game->AdTypes.RunPacAds();
    EXPECT_TRUE(scope.Script().wholes.empty());

    const TLeader* leader = human->Leader;
    const QString note = QStringLiteral("\"Friends\" Super PAC (") + leader->Party->Abbreviation +
                         QStringLiteral(") > ") + Unit("NORD_FJELL")->Description.Name +
                         QStringLiteral(" > ran ad > Power 3 > /") + game->Issues.GetIssue(0)->Name +
                         QLatin1Char('.');
    if (ProductInfo.IsPresidential)
        GTEST_SKIP() << "the presidential note names the last name";
    for (int i = 0; i < game->PlayerCount(); ++i)
        EXPECT_EQ(NotesWith(PlayerAt(i), note), 1) << i;
}
