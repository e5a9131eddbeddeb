#include "Strategy_world.h"

#include "Random_source.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

std::vector<bool> InFlags(const TStrategy& strategy, const std::vector<TPU*>& units) {
    std::vector<bool> flags;
    for (const TPU* unit : units)
        flags.push_back(strategy.IsUnitIn(unit));
    return flags;
}

// A source that counts its draws and always draws the given number (kept below the bound).
class TCountingDraws : public TRandomSource {
public:
    explicit TCountingDraws(int draw, int& count) : draw(draw), count(count) {}
    int Below(int n) override {
        ++count;
        return n <= 0 ? 0 : std::min(draw, n - 1);
    }
    double Unit() override {
        ++count;
        return 0;
    }

private:
    int draw;
    int& count;
};

} // namespace

// Ridings taken best lead first until their seats (10 each) pass the target, then while within 5 points;
// the first riding well behind once the target is passed moves the cut-off to 5 points below its own lead.
// The ridings are listed worst lead first, so the order is the sort's.
TEST(StrategyTargets, GeneralTargetsByLeadAndSeats) {
    struct TCase {
        const char* name;
        std::vector<double> leads; // best first
        std::int64_t target;
        int offBallot;        // position in leads of a riding without A on the ballot, -1 for none
        std::vector<bool> in; // by position in leads
    };
    const TCase cases[] = {
        {"the worked example", {12, 3, -2, -4, -6.5, -9, -11.6, -15}, 25, -1, {1, 1, 1, 1, 1, 1, 0, 0}},
        {"-5 exactly neither taken nor moving",
         {12, 3, -2, -5, -6.5, -10.9, -11, -15},
         25,
         -1,
         {1, 1, 1, 0, 1, 1, 0, 0}},
        {"seats exactly at the target",
         {12, 3, -2, -6.5, -7, -20, -30, -40},
         30,
         -1,
         {1, 1, 1, 0, 0, 0, 0, 0}},
        {"majority of 41", {12, 3, -2, -4, -6.5, -9, -11.6, -15}, 41, -1, {1, 1, 1, 1, 1, 1, 1, 0}},
        {"a riding off the ballot counts nothing",
         {12, 3, -2, -4, -6.5, -9, -11.6, -15},
         25,
         1,
         {1, 0, 1, 1, 1, 1, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TStrategyWorld world;
        std::vector<double> leads(c.leads.rbegin(), c.leads.rend());
        std::vector<TPU*> byLead(world.ridings.rbegin(), world.ridings.rend());
        if (c.offBallot >= 0)
            byLead[static_cast<std::size_t>(c.offBallot)]
                ->FindElection(nullptr)
                ->Campaigns.FindById("A")
                ->OnBallot = false;
        TPoll* poll = world.GeneralPoll(leads);
        TPlayer* player = world.a1->Player;
        TStrategy& strategy = player->Strategies.Strategy[0];
        world.strategies.ChooseGeneralTargets(strategy, player, poll, c.target);
        EXPECT_EQ(InFlags(strategy, byLead), c.in);
    }
}

// The seat target is the player's seat goal while that is below the majority (41 of 80) and not reached in
// the poll; the same leads then give six targets for 25 and seven for 41.
TEST(StrategyTargets, SeatGoal) {
    struct TCase {
        const char* goal;
        std::int64_t seatsInPoll;
        int targets;
    };
    const TCase cases[] = {{nullptr, 0, 7}, {"25", 0, 6}, {"25", 25, 7}, {"41", 0, 7}, {"-1", 0, 7}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.goal ? c.goal : "no goal");
        TStrategyWorld world;
        TPlayer* player = world.a1->Player;
        if (c.goal)
            player->Goals.Add({QStringLiteral("seats"), QString::fromUtf8(c.goal)});
        player->CurrentPolls.GeneralPoll = world.GeneralPoll({-15, -11.6, -9, -6.5, -4, -2, 3, 12});
        TPoll::ResultForUnit(player->CurrentPolls.GeneralPoll, nullptr)
            ->SetCandidateSeats(c.seatsInPoll, world.a1);
        world.strategies.ChooseTargets(player);
        const std::vector<bool> in = InFlags(player->Strategies.Strategy[0], world.ridings);
        EXPECT_EQ(std::count(in.begin(), in.end(), true), c.targets);
        EXPECT_EQ(InFlags(player->Strategies.Strategy[1], world.ridings), std::vector<bool>(8, true))
            << "before the general election every riding is a primaries target";
    }
}

TEST(StrategyTargets, DirectPopularVoteTargetsEveryRiding) {
    TStrategyWorld world;
    world.nation->FindElection(nullptr)->DirectPopVote = true;
    world.General(1)->Campaigns.FindById("A")->OnBallot = false;
    world.General(2)->Seats.TotalSeats = 0;
    TPlayer* player = world.a1->Player;
    player->CurrentPolls.GeneralPoll = world.GeneralPoll({-50, -50, -50, -50, -50, -50, -50, -50});
    world.strategies.ChooseTargets(player);
    EXPECT_EQ(InFlags(player->Strategies.Strategy[0], world.ridings), std::vector<bool>(8, true));
}

// Without a general-election poll (or one without a national record) no riding is a general-election target
// that turn; the primaries targets do not depend on it. Once the general election is on, the primaries
// strategy keeps its flags.
TEST(StrategyTargets, MissingPollAndTheGeneralElectionPhase) {
    TStrategyWorld world;
    TPlayer* player = world.b1->Player;
    player->Strategies.Strategy[0].SetUnitIn(world.Riding(3), true);
    world.strategies.ChooseTargets(player);
    EXPECT_EQ(InFlags(player->Strategies.Strategy[0], world.ridings), std::vector<bool>(8, false));
    EXPECT_EQ(InFlags(player->Strategies.Strategy[1], world.ridings), std::vector<bool>(8, true));

    TPoll unfilled(nullptr, &world.engine, TStrategyWorld::Today);
    player->CurrentPolls.GeneralPoll = &unfilled;
    world.strategies.ChooseTargets(player);
    EXPECT_EQ(InFlags(player->Strategies.Strategy[0], world.ridings), std::vector<bool>(8, false));

    world.engine.Elections.GeneralElectionStarted = true;
    player->Strategies.Strategy[1].SetUnitIn(world.Riding(2), false);
    world.strategies.ChooseTargets(player);
    EXPECT_FALSE(player->Strategies.Strategy[1].IsUnitIn(world.Riding(2)));
}

// The draw uses the current strategy by mode; over scores that weigh nothing it takes its one draw and
// picks nothing, and the caller skips its action.
TEST(StrategyTargets, PickStrategyUnit) {
    TStrategyWorld world;
    TPlayer* player = world.b1->Player;
    TStrategy& general = player->Strategies.Strategy[0];
    TStrategy& primaries = player->Strategies.Strategy[1];
    general.SetUnitScore(world.Riding(2), 30);
    general.SetUnitScore(world.Riding(4), 70);
    primaries.SetUnitScore(world.Riding(7), 5);
    struct TCase {
        int mode;
        int draw;
        TPU* unit;
    };
    const TCase cases[] = {
        {0, 0, world.Riding(2)},  {0, 29, world.Riding(2)}, {0, 30, world.Riding(4)},
        {0, 99, world.Riding(4)}, {2, 0, world.Riding(7)},  {1, 4, world.Riding(7)},
    };
    for (const TCase& c : cases) {
        int draws = 0;
        TRandomSourceOverride scripted(std::make_unique<TCountingDraws>(c.draw, draws));
        player->Strategies.Mode = c.mode;
        EXPECT_EQ(world.engine.ComputerPlayers.PickStrategyUnit(player), c.unit) << c.mode << " " << c.draw;
        EXPECT_EQ(draws, 1);
    }

    primaries.SetUnitScore(world.Riding(7), 0);
    int draws = 0;
    TRandomSourceOverride scripted(std::make_unique<TCountingDraws>(0, draws));
    player->Strategies.Mode = 2;
    EXPECT_EQ(world.engine.ComputerPlayers.PickStrategyUnit(player), nullptr);
    EXPECT_EQ(draws, 1);
}
