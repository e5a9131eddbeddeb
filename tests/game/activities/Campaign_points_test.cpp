// The command points a player's plans commit, component by component, on a game created from the test
// campaign.

#include "../turns/Turn_game.h"
#include "Activities.h"
#include "Ad.h"
#include "Campaign_regional.h"
#include "Endorser_offers.h"
#include "Hq.h"
#include "Qt_printers.h"
#include "Research.h"
#include "Surrogate.h"
#include "Vice_leader.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace {

void Plan(TActivities& log, int kind, TDateValue date) {
    log.AddActivity(date)->Kind = kind;
}

ViceLeader& GiveRunningMate(TGameEngine& engine, TPlayer& player) {
    player.RunningMate = std::make_unique<ViceLeader>();
    player.RunningMate->Activities = std::make_unique<TActivities>(&engine, QStringLiteral("mate"));
    return *player.RunningMate;
}

void StartSurrogate(TGameEngine& engine, const TPlayer& player, int length, int done) {
    auto surrogate = std::make_unique<TSurrogate>();
    surrogate->WorksFor = player.Leader->Id;
    surrogate->InCreation = true;
    surrogate->TurnsToMake = length;
    surrogate->CreationTurns = done;
    engine.Surrogates.List.push_back(std::move(surrogate));
}

} // namespace

TEST(CampaignPoints, EachComponentOfThePlansCommitsItsPointsAndTheBreakdownListsAllEight) {
    using TPlanning = std::function<void(TGameEngine&, TPlayer&)>;
    struct TCase {
        const char* what;
        int daysPerTurn;
        TPlanning plan;
        // Activities, regional creation, ad creation, surrogate, research, attributes, endorsers, spin.
        std::array<int, 8> components;
    };
    const TCase cases[] = {
        {"no plans", 7, [](TGameEngine&, TPlayer&) {}, {}},
        {"a speech on the turn's third day",
         7,
         [](TGameEngine& e, TPlayer& p) { Plan(*p.Leader->Activities, 3, e.Calendar.CurrentDate + 2); },
         {2, 0, 0, 0, 0, 0, 0, 0}},
        {"a speech the day after a one-day turn",
         1,
         [](TGameEngine& e, TPlayer& p) { Plan(*p.Leader->Activities, 3, e.Calendar.CurrentDate + 1); },
         {}},
        {"the leader's and the running mate's rallies on one day",
         7,
         [](TGameEngine& e, TPlayer& p) {
             Plan(*p.Leader->Activities, 6, e.Calendar.CurrentDate);
             Plan(*GiveRunningMate(e, p).Activities, 6, e.Calendar.CurrentDate);
         },
         {4, 0, 0, 0, 0, 0, 0, 0}},
        {"an ad made today and one made yesterday",
         7,
         [](TGameEngine& e, TPlayer& p) {
             for (const TDateValue date : {e.Calendar.CurrentDate, e.Calendar.CurrentDate - 1})
                 ASSERT_NE(p.Ads.CreateAd(&p, e.AdTypes.GetAdType(0), 0, {}, nullptr, false, date), nullptr);
         },
         {0, 0, 1, 0, 0, 0, 0, 0}},
        {"a surrogate of five days with three done, a week",
         7,
         [](TGameEngine& e, TPlayer& p) { StartSurrogate(e, p, 5, 3); },
         {0, 0, 0, 3 * 2, 0, 0, 0, 0}},
        {"a surrogate of five days with three done, a day",
         1,
         [](TGameEngine& e, TPlayer& p) { StartSurrogate(e, p, 5, 3); },
         {0, 0, 0, 1 * 2, 0, 0, 0, 0}},
        {"two items researched for a week",
         7,
         [](TGameEngine& e, TPlayer& p) {
             for (int unit = 0; unit < 2; ++unit)
                 p.Research->StartBreakthrough(e.Issues.GetIssue(0), e.Players.GetPlayerAt(1), 0,
                                               e.RootUnit->GetFundamental(unit));
         },
         {0, 0, 0, 0, 14, 0, 0, 0}},
        {"command and ground strength upgraded at rates 2 and 1",
         1,
         [](TGameEngine& e, TPlayer& p) {
             e.CreationProgress.UpgradeCpsPerTime = 2;
             p.Leader->Upgrades[TLeader::Command] = {true, 2, 0};
             p.Leader->Upgrades[TLeader::Ground] = {true, 1, 0};
             p.Leader->Upgrades[TLeader::Polling] = {false, 3, 0};
         },
         {0, 0, 0, 0, 0, 6, 0, 0}},
        {"three points offered to an endorser",
         7,
         [](TGameEngine& e, TPlayer& p) { p.EndorserOffers->SetCpOffer(e.Endorsers.GetEndorser(0), 3); },
         {0, 0, 0, 0, 0, 0, 3, 0}},
        {"regional spin ordered in two units",
         7,
         [](TGameEngine& e, TPlayer& p) {
             for (int unit = 0; unit < 2; ++unit)
                 e.RootUnit->GetFundamental(unit)->GetLeaderCampaign(p.Leader)->SpinScandal = true;
         },
         {0, 0, 0, 0, 0, 0, 0, 2}},
    };
    const char* const labels[] = {"Activities: ",
                                  "Regional creation: ",
                                  "Ad creation: ",
                                  "Surrogate creation: ",
                                  "Researching insights or scandals: ",
                                  "Campaign attribute creation: ",
                                  "Endorsers: ",
                                  "Regional Spin: "};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TTurnGame game;
        ASSERT_NE(game.engine, nullptr);
        TGameEngine& engine = *game.engine;
        ASSERT_GE(engine.Endorsers.GetEndorserCount(), 1);
        engine.Calendar.DaysPerTurn = c.daysPerTurn;
        TPlayer& player = game.Player(0);
        c.plan(engine, player);

        QStringList lines{QStringLiteral("kept")};
        engine.CampaignPoints.ComputeUsedPoints(&player, &lines);

        QStringList expected{QStringLiteral("kept")};
        int total = 0;
        for (std::size_t i = 0; i < c.components.size(); ++i) {
            expected.append(QString::fromLatin1(labels[i]) + QString::number(c.components[i]));
            total += c.components[i];
        }
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(player.Hq->UsedCps, total);
        // Recomputed, never added up.
        engine.CampaignPoints.UpdateUsedPoints(&player);
        EXPECT_EQ(player.Hq->UsedCps, total);
    }
}

TEST(CampaignPoints, AComputerPlayersPlansCountForOneDayWhateverTheTurn) {
    TTurnGame game;
    ASSERT_NE(game.engine, nullptr);
    TGameEngine& engine = *game.engine;
    engine.Calendar.DaysPerTurn = 7;
    for (const auto& player : engine.Players.List)
        Plan(*player->Leader->Activities, 3, engine.Calendar.CurrentDate + 2);
    game.Player(0).PlayerType.Set(0);
    game.Player(1).PlayerType.Set(1);

    engine.CampaignPoints.UpdateAllUsedPoints();

    EXPECT_EQ(game.Player(0).Hq->UsedCps, 2);
    EXPECT_EQ(game.Player(1).Hq->UsedCps, 0);
    EXPECT_EQ(engine.Calendar.DaysPerTurn, 7);
}

TEST(CampaignPoints, TheTurnsCommandPointsAreNeverBelowHalfAPoint) {
    TTurnGame game;
    ASSERT_NE(game.engine, nullptr);
    TGameEngine& engine = *game.engine;
    for (const auto& player : engine.Players.List)
        player->Hq->BonusCps = -100;
    engine.CampaignPoints.RefreshPoints();
    for (const auto& player : engine.Players.List)
        EXPECT_EQ(player->Hq->TurnCps, 0.5);
}
