// The regional set-ups of a ballot line from start to completion, the campaign-strength upgrades, the ground
// timing factor and the regional upkeep.

#include "Scandal_world.h"

#include "Campaign_regional.h"
#include "Election.h"
#include "Party.h"
#include "Player.h"
#include "Product.h"

#include <functional>

namespace {

class RegionalProgress : public ScandalWorld {
protected:
    void SetUp() override {
        ScandalWorld::SetUp();
        line = riding->GetLeaderCampaign(owner->Leader);
        ASSERT_TRUE(line);
        game->ScenarioTexts.CurrencySymbol = QStringLiteral("$");
        game->Calendar.DaysPerTurn = 1;
        game->Calendar.DayOfTurn = 0;
        game->RegionalOps.OrganizationalStrength.CostPerTurnToCreate = 500;
        game->RegionalOps.Targeted.TurnsToCreate = 10;
        game->RegionalOps.Ground.TurnsToCreate = 3;
    }
    QString Unit() const { return riding->Description.Name; }

    TCampaignRegional* line = nullptr;
};

} // namespace

// Each set-up of one line worked off day by day: the progress note on every last day of a turn (here every
// day), the completion note instead on the day it completes, and the daily charge of the levels while there
// are funds.
TEST_F(RegionalProgress, EachSetUpOfALineRunsFromStartToCompletion) {
    using TStep = std::function<void(TGameEngine&)>;
    struct TCase {
        const char* what;
        std::function<void(TCampaignRegional&)> start;
        TStep step;
        double funds;
        int days;
        QStringList notes;
        double fundsAfter;
        std::function<bool(const TCampaignRegional&)> done;
    };
    const QString u = riding->Description.Name;
    const TCase cases[] = {
        {"polling with a head start of 2",
         [](TCampaignRegional& l) {
             l.PollingUnderWay = true;
             l.PollingProgress = 2;
         },
         [](TGameEngine& g) { g.CreationProgress.AdvancePolling(); },
         0,
         4,
         {u + " > Polling > 3/5.", u + " > Polling > 4/5.", u + " > Polling > 5/5.",
          u + " > Polling! Now tracking results on a turn by turn basis."},
         0,
         [](const TCampaignRegional& l) {
             return l.PollingOn && !l.PollingUnderWay && l.PollingProgress == 0;
         }},
        {"targeting from 8.5 of 10 days",
         [](TCampaignRegional& l) {
             l.TargetingUnderWay = true;
             l.TargetingProgress = 8.5;
         },
         [](TGameEngine& g) { g.CreationProgress.AdvanceTargeting(); },
         0,
         2,
         {u + " > Targeting > 9.5/10.", u + " > Targeted!"},
         0,
         [](const TCampaignRegional& l) {
             return l.Targeted && !l.TargetingUnderWay && l.TargetingProgress == 9;
         }},
        {"Org. Strength level 2 to 3: the last paid day takes the funds below 0",
         [](TCampaignRegional& l) {
             l.OrgStrengthUnderWay = true;
             l.OrgStrengthLevel = 2;
             l.OrgStrengthProgress = 14;
         },
         [](TGameEngine& g) { g.CreationProgress.AdvanceOrgStrength(); },
         1,
         2,
         {u + " > Org. Strength > level 3 > 15/15. (cost $500)", u + " > Org. Strength > 2 -> 3."},
         -499,
         [](const TCampaignRegional& l) { return l.OrgStrengthLevel == 3 && !l.OrgStrengthUnderWay; }},
        {"Org. Strength without funds: unpaid, unreported, on time",
         [](TCampaignRegional& l) {
             l.OrgStrengthUnderWay = true;
             l.OrgStrengthLevel = 0;
             l.OrgStrengthProgress = 4;
         },
         [](TGameEngine& g) { g.CreationProgress.AdvanceOrgStrength(); },
         0,
         2,
         {u + " > Org. Strength > 0 -> 1."},
         0,
         [](const TCampaignRegional& l) { return l.OrgStrengthLevel == 1; }},
        {"Footsoldiers stop at level 5",
         [](TCampaignRegional& l) {
             l.FootsoldiersUnderWay = true;
             l.FootsoldiersLevel = 5;
             l.FootsoldiersProgress = 3;
         },
         [](TGameEngine& g) { g.CreationProgress.AdvanceFootsoldiers(); },
         0,
         1,
         {u + " > Footsoldiers > 4 -> 5."},
         0,
         [](const TCampaignRegional& l) { return l.FootsoldiersLevel == 5 && l.FootsoldiersProgress == 0; }},
        {"a party's ballot drive of 2 points",
         [](TCampaignRegional& l) {
             l.OnBallot = false;
             l.BallotUnderWay = true;
             l.BallotProgress = 0;
             l.PointsRequired = 2;
         },
         [](TGameEngine& g) { g.CreationProgress.AdvanceBallotAccess(); },
         0,
         2,
         {u + " > party ballot > 1/2.", u + " > party on ballot!"},
         0,
         [](const TCampaignRegional& l) { return l.OnBallot && !l.BallotUnderWay && l.BallotProgress == 0; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.start(*line);
        owner->Leader->Funds.Funds = c.funds;
        const qsizetype seen = owner->Notes.size();
        for (int day = 0; day < c.days; ++day)
            c.step(*game);
        EXPECT_EQ(owner->Notes.mid(seen), c.notes);
        EXPECT_EQ(owner->Leader->Funds.Funds, c.fundsAfter);
        EXPECT_TRUE(c.done(*line));
        // Complete: the next day leaves the line alone.
        c.step(*game);
        EXPECT_EQ(owner->Notes.size(), seen + c.notes.size());
    }
}

// A drive that needs no point at all would pass every day: it needs one. A completed Org. Strength day in a
// turn of seven days is reported only on the turn's last day, with the turn's cost.
TEST_F(RegionalProgress, ADriveNeedsAPointAndProgressIsToldOnATurnsLastDay) {
    line->OnBallot = false;
    line->BallotUnderWay = false;
    line->BallotProgress = 0;
    line->PointsRequired = 0;
    game->CreationProgress.AdvanceBallotAccess();
    EXPECT_FALSE(line->OnBallot);
    line->BallotUnderWay = true;
    game->CreationProgress.AdvanceBallotAccess();
    EXPECT_TRUE(line->OnBallot);

    game->Calendar.DaysPerTurn = 7;
    line->OrgStrengthUnderWay = true;
    line->OrgStrengthLevel = 2;
    line->OrgStrengthProgress = 6;
    owner->Leader->Funds.Funds = 10000;
    const qsizetype seen = owner->Notes.size();
    for (int day = 0; day < 7; ++day) {
        game->Calendar.DayOfTurn = day;
        game->CreationProgress.AdvanceOrgStrength();
    }
    EXPECT_EQ(owner->Notes.mid(seen),
              QStringList{Unit() + QStringLiteral(" > Org. Strength > level 3 > 13/15. (cost $3,500)")});
    EXPECT_EQ(owner->Leader->Funds.Funds, 10000 - 7 * 500);
}

// The days left to the vote weigh ground work from 1 near it to 0 far from it; outside the presidential
// edition the days to the campaign's end count, whatever the primaries.
TEST_F(RegionalProgress, TheGroundTimingFactorFallsWithTheDaysLeft) {
    const std::pair<int, double> cases[] = {
        {-3, 1.0}, {0, 1.0},  {7, 1.0},  {8, 0.5},   {20, 0.5},   {21, 0.3},   {40, 0.3},   {41, 0.2},
        {60, 0.2}, {61, 0.1}, {80, 0.1}, {81, 0.05}, {100, 0.05}, {101, 0.01}, {200, 0.01}, {201, 0.0}};
    for (const auto& [days, factor] : cases) {
        SCOPED_TRACE(days);
        game->Calendar.EndDate = game->Calendar.CurrentDate + days;
        EXPECT_EQ(game->RegionalOps.GetGroundOpsTimingFactor(owner, riding, TProduct(3)), factor);
        EXPECT_EQ(game->RegionalOps.GetGroundOpsTimingFactor(owner, riding, TProduct(0)), factor);
    }
}

// A campaign-strength upgrade gains its daily points; it rises past the threshold of its level, unpaid that
// day; otherwise the day is paid while there are funds and told on the turn's last day.
TEST_F(RegionalProgress, AStrengthUpgradeRisesPastItsThreshold) {
    struct TCase {
        const char* what;
        int kind;
        double level;
        int daily, progress;
        double funds;
        bool lastDay;
        QStringList notes;
        double fundsAfter;
        double levelAfter;
        int progressAfter;
    };
    const TCase cases[] = {
        {"a paid day on the last day",
         TLeader::Command,
         5,
         2,
         38,
         1000,
         true,
         {"Command Strength > level 6 > 40/55. (cost $3,500)"},
         500,
         5,
         40},
        {"equal is not past", TLeader::Spin, 5, 2, 53, 1000, false, {}, 500, 5, 55},
        {"the rise",
         TLeader::Ground,
         5,
         2,
         54,
         1000,
         true,
         {"Ground Strength > increased to 6!"},
         1000,
         6,
         0},
        {"no funds: unpaid and untold", TLeader::Polling, 0, 3, 0, 0, true, {}, 0, 0, 3},
        {"no daily points",
         TLeader::Ads,
         0,
         0,
         10,
         10,
         true,
         {"Ad Strength > level 1 > 10/30. (cost $0)"},
         10,
         0,
         10},
    };
    game->CreationProgress.UpgradeCostPerTime = 250;
    game->Calendar.DaysPerTurn = 7;
    TLeader* leader = owner->Leader;
    double TLeader::*levels[] = {&TLeader::CommandStrength,     &TLeader::StrategicStrength,
                                 &TLeader::AdsStrength,         &TLeader::SpinStrength,
                                 &TLeader::FundraisingStrength, &TLeader::ResearchStrength,
                                 &TLeader::PollingStrength,     &TLeader::GroundStrength};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        leader->*levels[c.kind] = c.level;
        leader->Upgrades[static_cast<std::size_t>(c.kind)] = {true, c.daily, c.progress};
        leader->Funds.Funds = c.funds;
        game->Calendar.DayOfTurn = c.lastDay ? 6 : 3;
        const qsizetype seen = owner->Notes.size();
        game->CreationProgress.AdvanceStrength(c.kind);
        EXPECT_EQ(owner->Notes.mid(seen), c.notes);
        EXPECT_EQ(leader->Funds.Funds, c.fundsAfter);
        EXPECT_EQ(leader->*levels[c.kind], c.levelAfter);
        EXPECT_EQ(leader->Upgrades[static_cast<std::size_t>(c.kind)].Progress, c.progressAfter);
        EXPECT_EQ(leader->Upgrades[static_cast<std::size_t>(c.kind)].Active, c.levelAfter == c.level);
        leader->Upgrades[static_cast<std::size_t>(c.kind)] = {};
    }
}

// The upkeep is charged unit by unit while the funds are above 0; ground work far from the vote costs a
// tenth and does nothing; a fundraising yield recovers by 5 up to 100.
TEST_F(RegionalProgress, UpkeepStopsWithTheFundsAndYieldsRecover) {
    for (const auto& player : game->Players.List)
        player->Leader->Funds.Funds = 0;
    for (int u = 0; u < root->GetFundamentalCount(); ++u)
        if (TCampaignRegional* other = root->GetFundamental(u)->GetLeaderCampaign(owner->Leader)) {
            other->OrgStrengthLevel = 0;
            other->FootsoldiersLevel = 0;
            other->Targeted = false;
            other->TargetingUnderWay = false;
        }
    game->RegionalOps.OrganizationalStrength.CostPerTurn = 100;
    game->RegionalOps.Targeted.CostPerTurn = 30;
    game->RegionalOps.Ground.CostPerTurn = 50;
    line->OrgStrengthLevel = 2;
    line->TargetingUnderWay = true;
    line->FootsoldiersLevel = 2;
    owner->Leader->Funds.Funds = 150;
    game->Calendar.EndDate = game->Calendar.CurrentDate + 500;
    game->RegionalOps.ChargeOrgStrengthUpkeep();
    EXPECT_EQ(owner->Leader->Funds.Funds, -50);
    game->RegionalOps.ChargeTargetedUpkeep();
    game->RegionalOps.RunGroundOps();
    EXPECT_EQ(owner->Leader->Funds.Funds, -50);

    owner->Leader->Funds.Funds = 1000;
    game->RegionalOps.ChargeTargetedUpkeep();
    Script({});
    game->RegionalOps.RunGroundOps();
    ExpectAllDrawsTaken();
    EXPECT_EQ(owner->Leader->Funds.Funds, 1000 - 30 - 10);

    line->FundraisingYield = 97;
    game->LeaderActivities.RecoverFundraisingPotential();
    EXPECT_EQ(line->FundraisingYield, 100);
}
