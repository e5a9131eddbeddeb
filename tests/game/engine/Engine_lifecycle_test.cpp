#include "Game_engine.h"

#include "Campaign_tx.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <new>

// Allocation faults for the half-built engine: every operator new of the program goes through here, and while
// a count is armed the allocation numbered failAt throws. Memory taken while armed is remembered so that the
// test can tell whether all of it was given back.
namespace {

struct TAllocationFaults {
    bool armed = false;
    long failAt = -1;
    long made = 0;
    std::array<void*, 4096> live{};
    int liveCount = 0;

    void Remember(void* p) {
        for (auto& slot : live)
            if (!slot) {
                slot = p;
                ++liveCount;
                return;
            }
    }
    void Forget(void* p) {
        for (auto& slot : live)
            if (slot == p) {
                slot = nullptr;
                --liveCount;
                return;
            }
    }
};

TAllocationFaults faults;

} // namespace

void* operator new(std::size_t size) {
    if (faults.armed && faults.made++ == faults.failAt)
        throw std::bad_alloc();
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    if (faults.armed)
        faults.Remember(p);
    return p;
}

void operator delete(void* p) noexcept {
    if (p && faults.liveCount > 0)
        faults.Forget(p);
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

// The library's own nothrow form (a stable sort's buffer) must come from the same heap the replaced delete
// gives back to; the sanitizers' version would not.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
    operator delete(p);
}

namespace {

// Runs the step with the allocation numbered failAt failing (-1: none fails); true when it threw bad_alloc.
// Afterwards `made` holds the allocations the step asked for and `liveCount` what it kept.
bool RunWithFault(long failAt, const std::function<void()>& step) {
    faults.failAt = failAt;
    faults.made = 0;
    faults.armed = true;
    bool threw = false;
    try {
        step();
    } catch (const std::bad_alloc&) {
        threw = true;
    }
    faults.armed = false;
    return threw;
}

// The state both constructors leave before anything is read.
void ExpectFreshEngine(const TGameEngine& engine) {
    EXPECT_EQ(engine.PlayerCount(), 0);
    EXPECT_EQ(engine.Players.Current, nullptr);
    EXPECT_EQ(engine.CurrentPlayerIndex, -1);
    EXPECT_TRUE(engine.Debates.LeaderDebates.empty());
    EXPECT_TRUE(engine.Debates.ViceLeaderDebates.empty());
    EXPECT_TRUE(engine.Interviews.Interviewers.empty());
    EXPECT_TRUE(engine.IssuesG.Platforms.empty());
    EXPECT_TRUE(engine.News.Days.empty());
    EXPECT_EQ(engine.News.Current(), nullptr);
    EXPECT_TRUE(engine.PollStore.Polls.empty());
    EXPECT_EQ(engine.PollStore.National.Count(), 0);
    EXPECT_EQ(engine.PollStore.Reserved, 0);
    EXPECT_TRUE(engine.Surrogates.List.empty());
    EXPECT_EQ(engine.Calendar.StartDate, 0);
    EXPECT_EQ(engine.Calendar.EndDate, 0);
    EXPECT_EQ(engine.Calendar.CurrentDate, 0);
    EXPECT_EQ(engine.Calendar.GeneralElectionStartDate, 0);
    EXPECT_EQ(engine.Calendar.DayOfTurn, 0);
    EXPECT_EQ(engine.PreferenceVoting.Document, nullptr);
    EXPECT_EQ(engine.LeaderRoster.EnergyPerExcessCp, 10);
    EXPECT_EQ(engine.UnitStandings.StandingDivisor, 2.0);
    EXPECT_FALSE(engine.Elections.Negotiating);
    EXPECT_FALSE(engine.NoLongerNegotiating);
    EXPECT_FALSE(engine.Setup.Created);
    EXPECT_EQ(engine.RootUnit, nullptr);
    EXPECT_EQ(engine.Parties.GetPartyCount(), 0);
    EXPECT_EQ(engine.Issues.GetIssueCount(), 0);

    const void* const parts[] = {engine.Fundraising.Engine,
                                 engine.LeaderActivities.Engine,
                                 engine.AdTypes.Engine,
                                 engine.ComputerPlayers.Engine,
                                 engine.Nomination.Engine,
                                 engine.CampaignPoints.Engine,
                                 engine.Setup.Engine,
                                 engine.Debates.Engine,
                                 engine.Elections.Engine,
                                 engine.Endorsers.Engine,
                                 engine.Events.Engine,
                                 engine.Highscore.Engine,
                                 engine.Interviews.Engine,
                                 engine.IssuesG.Engine,
                                 engine.LeaderRoster.Engine,
                                 engine.UnitStandings.Engine,
                                 engine.News.Engine,
                                 engine.Notes.Engine,
                                 engine.Offers.Engine,
                                 engine.Parties.Engine,
                                 engine.Players.Engine,
                                 engine.PollStore.Engine,
                                 engine.PreferenceVoting.Engine,
                                 engine.RegionalOps.Engine,
                                 engine.RelationsG.Engine,
                                 engine.Scandals.Engine,
                                 engine.SpyOps.Engine,
                                 engine.Strategies.Engine,
                                 engine.Surrogates.Engine,
                                 engine.NegativeThemes.Engine,
                                 engine.CreationProgress.Engine,
                                 engine.RunningMates.Engine};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parts[i], &engine);
    }
}

} // namespace

TEST(EngineLifecycle, BothConstructorsLeaveTheSameFreshEngine) {
    {
        SCOPED_TRACE("empty engine");
        const TGameEngine engine;
        ExpectFreshEngine(engine);
        EXPECT_EQ(engine.CampaignStore, nullptr);
    }
    {
        SCOPED_TRACE("engine of a store");
        auto store = std::make_shared<TCampaignTx>();
        const TGameEngine engine(store);
        ExpectFreshEngine(engine);
        EXPECT_EQ(engine.CampaignStore, store);
        EXPECT_FALSE(engine.GameSettings.Simulation);
    }
}

TEST(EngineLifecycle, TheStoreIsSharedAndOutlivesTheEngineOnlyWhileSomeoneElseHoldsIt) {
    std::weak_ptr<TCampaignTx> watch;
    {
        auto store = std::make_shared<TCampaignTx>();
        store->SimulationOn = true;
        watch = store;
        {
            const TGameEngine engine(store);
            EXPECT_TRUE(engine.GameSettings.Simulation)
                << "the simulation flag comes from the store's switch";
        }
        EXPECT_FALSE(watch.expired()) << "a simulation run keeps its store for the next game";
    }
    EXPECT_TRUE(watch.expired());

    {
        const TGameEngine engine(std::make_shared<TCampaignTx>());
        watch = engine.CampaignStore;
    }
    EXPECT_TRUE(watch.expired()) << "an engine that alone holds its store frees it";
}

TEST(EngineLifecycle, AnEngineWhoseBuildingFailsAtAnyAllocationFreesWhatItHadMade) {
    ASSERT_FALSE(RunWithFault(-1, [] { TGameEngine engine; }));
    const long allocations = faults.made;
    ASSERT_GT(allocations, 0);
    for (long failAt = 0; failAt < allocations; ++failAt) {
        SCOPED_TRACE(failAt);
        EXPECT_TRUE(RunWithFault(failAt, [] { TGameEngine engine; }));
        EXPECT_EQ(faults.liveCount, 0);
    }

    // The same for an engine made from a store, and for a whole engine's teardown.
    auto store = std::make_shared<TCampaignTx>();
    ASSERT_FALSE(RunWithFault(-1, [&] { TGameEngine engine(store); }));
    EXPECT_EQ(faults.liveCount, 0);
    const long withStore = faults.made;
    for (long failAt = 0; failAt < withStore; ++failAt) {
        SCOPED_TRACE(failAt);
        EXPECT_TRUE(RunWithFault(failAt, [&] { TGameEngine engine(store); }));
        EXPECT_EQ(faults.liveCount, 0);
    }
    EXPECT_EQ(store.use_count(), 1);
}
