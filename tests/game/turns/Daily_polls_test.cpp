#include "Poll_world.h"

#include "Random_source.h"

#include <gtest/gtest.h>

namespace {

double Share(const TPoll* poll, const TPU* unit, const TLeader* candidate) {
    return TPoll::PercForUnit(poll, unit)->GetCandidatePercent(candidate, VoteCategory::Total, -1);
}

double LiveShare(const TPU* unit, const TParty* party, const TLeader* candidate) {
    return unit->FindElection(party)->Seats.Perc.GetCandidatePercent(candidate, VoteCategory::Total, -1);
}

} // namespace

// Wednesday to Tuesday with Saturday as the poll day: fresh public polls on the first call and on Saturday
// only, every history one entry longer each day, and headlines on Saturday alone.
TEST(DailyPolls, SevenDaysWithOnePollDay) {
    TPollWorld world;
    TGameEngine& engine = world.engine;
    TPlayer* computer = world.a1->Player;
    TPlayer* human = world.b1->Player;
    struct TDay {
        const char* name;
        bool fresh;
    };
    const TDay days[] = {{"Wed", true},  {"Thu", false}, {"Fri", false}, {"Sat", true},
                         {"Sun", false}, {"Mon", false}, {"Tue", false}};
    TDateValue lastPollDay = 0;
    for (int d = 0; d < 7; ++d) {
        SCOPED_TRACE(days[d].name);
        if (days[d].fresh)
            lastPollDay = engine.Calendar.CurrentDate;
        const TPoll* nationalBefore = world.store.National.Latest();
        const TPoll* partyBefore = world.b->Polls.Latest();
        const int storiesBefore = world.StoryCount();

        world.store.RunPolls();

        const TPoll* national = world.store.National.Latest();
        const TPoll* party = world.b->Polls.Latest();
        EXPECT_EQ(national != nationalBefore, days[d].fresh);
        EXPECT_EQ(party != partyBefore, days[d].fresh);
        EXPECT_EQ(national->Date, lastPollDay) << "a fresh poll is dated the day it is taken";
        EXPECT_EQ(party->Date, lastPollDay);
        EXPECT_EQ(party->Owner, nullptr);
        for (const TPolls* history :
             {&world.store.National, &world.a->Polls, &world.b->Polls, &computer->GeneralPolls,
              &computer->PrimaryPolls, &human->GeneralPolls, &human->PrimaryPolls})
            EXPECT_EQ(history->GetPollCount(), d + 1);
        EXPECT_EQ(computer->GeneralPolls.Latest(), national) << "a computer sees the national poll";
        EXPECT_EQ(computer->PrimaryPolls.Latest(), world.a->Polls.Latest());
        EXPECT_EQ(human->CurrentPolls.GeneralPoll->Owner, human);
        EXPECT_EQ(human->CurrentPolls.GeneralPoll->Date, engine.Calendar.CurrentDate);
        if (d > 0) {
            EXPECT_NE(human->GeneralPolls.GetPoll(d), human->GeneralPolls.GetPoll(d - 1))
                << "a human's private poll is a new poll every day";
        }
        EXPECT_EQ(world.StoryCount() > storiesBefore, days[d].fresh && d > 0)
            << "headlines on the poll day only";
        engine.Calendar.CurrentDate += 1;
    }
    // The day's carried-forward entries are the very poll of the poll day, not copies.
    const TPolls& national = world.store.National;
    EXPECT_EQ(national.GetPoll(3), national.GetPoll(6));
    EXPECT_EQ(national.GetPoll(0), national.GetPoll(2));
    EXPECT_EQ(national.GetFromEnd(3), national.GetPoll(3));
    EXPECT_EQ(world.store.Polls.front()->Id, "poll_general_date_3/15/2023");
}

TEST(DailyPolls, NoFogGivesTheStandingsWithTheirProjection) {
    TPollWorld world;
    world.store.RunPolls();
    const TPoll* poll = world.store.National.Latest();
    for (TPU* riding : {world.n1, world.n2, world.s1}) {
        SCOPED_TRACE(riding->Name.toStdString());
        const TSeats& live = riding->FindElection(nullptr)->Seats;
        const TSeats* polled = TPoll::ResultForUnit(poll, riding);
        EXPECT_EQ(Share(poll, riding, world.a1), LiveShare(riding, nullptr, world.a1));
        EXPECT_EQ(polled->GetCandidateSeats(live.PlacedBySeats(1)), live.TotalSeats);
    }
    EXPECT_EQ(TPoll::ResultForUnit(poll, nullptr)->TotalSeats, 4) << "the nation sums its ridings";
}

// With the fog of war on, a fresh poll blurs only the undecided, contested elections.
TEST(DailyPolls, DecidedAndOffYearElectionsAreNotBlurred) {
    TPollWorld world;
    world.engine.GameSettings.FogOfWarOn = true;
    world.store.InitialSeatPlusMinus = 20;
    world.n1->FindElection(nullptr)->OffYear = true;
    world.s1->FindElection(nullptr)->Decided = true;
    SeedRandom(59);
    world.store.RunPolls();
    const TPoll* poll = world.store.National.Latest();
    EXPECT_EQ(Share(poll, world.n1, world.b1), LiveShare(world.n1, nullptr, world.b1));
    EXPECT_EQ(Share(poll, world.s1, world.b1), LiveShare(world.s1, nullptr, world.b1));
    EXPECT_NE(Share(poll, world.n2, world.b1), LiveShare(world.n2, nullptr, world.b1));
}

TEST(DailyPolls, MarginOfError) {
    TPollWorld world;
    TPlayer* player = world.b1->Player;
    struct TCase {
        bool fog;
        int initial;
        double strength;
        bool withPlayer;
        double margin;
    };
    const TCase cases[] = {
        {false, 3, 0, true, 0},  {true, 3, 10, false, 3}, {true, 3, 10, true, 0},
        {true, 3, 4, true, 0.5}, {true, 5, 2, true, 3.5},
    };
    for (const TCase& c : cases) {
        world.engine.GameSettings.FogOfWarOn = c.fog;
        world.store.InitialSeatPlusMinus = c.initial;
        world.b1->PollingStrength = c.strength;
        EXPECT_EQ(world.store.GetSeatPlusMinus(c.withPlayer ? player : nullptr), c.margin)
            << c.fog << " " << c.initial << " " << c.strength;
    }
}

// A human who tracks S1 pays for it every day and sees S1's standing of the day; the units he does not
// track show the public figures until the next poll day.
TEST(DailyPolls, TrackingPollingIsDailyAndPaid) {
    TPollWorld world;
    TPlayer* human = world.b1->Player;
    world.CaucusLine(world.b1)->PollingOn = true;
    world.store.CostSeat = 500;
    world.b1->Funds.Funds = 10'000;

    world.store.RunPolls();
    EXPECT_EQ(world.b1->Funds.Funds, 9'500);
    EXPECT_EQ(world.b1->Funds.Expenses, QStringList{"Polling=-500"});

    // The next day (no poll day) the voters of both ridings move.
    world.engine.Calendar.CurrentDate += 1;
    world.VoteGeneral(world.s1, {10, 0, 0}, {90, 0, 0});
    world.VoteGeneral(world.n1, {10, 0, 0}, {90, 0, 0});
    world.VoteCaucus({20, 0, 0}, {80, 0, 0});
    world.store.RunPolls();
    EXPECT_EQ(world.b1->Funds.Funds, 9'000) << "charged once a day for both private polls";

    const TPoll* general = human->CurrentPolls.GeneralPoll;
    const TPoll* national = world.store.National.Latest();
    EXPECT_EQ(Share(general, world.s1, world.b1), 90);
    EXPECT_EQ(TPoll::ResultForUnit(general, world.s1)->GetCandidateSeats(world.b1), 1);
    EXPECT_EQ(Share(general, world.n1, world.b1), Share(national, world.n1, world.b1));
    EXPECT_NE(Share(general, world.n1, world.b1), LiveShare(world.n1, nullptr, world.b1));
    EXPECT_EQ(TPoll::ResultForUnit(general, nullptr)->GetCandidateSeats(world.b1), 3)
        << "the private national record sums the private ridings";
    EXPECT_EQ(Share(human->CurrentPolls.PrimaryPoll, world.s1, world.b2), 80);
    EXPECT_EQ(Share(world.b->Polls.Latest(), world.s1, world.b2), 40);
}

TEST(DailyPolls, ComputersAndNomineesParties) {
    TPollWorld world;
    TPlayer* computer = world.a1->Player;
    world.a1->Nominee = true;
    world.n1->FindElection(nullptr)->Campaigns.FindById("A")->PollingOn = true;
    world.store.CostSeat = 500;
    world.store.RunPolls();
    world.engine.Calendar.CurrentDate += 1;
    world.store.RunPolls();

    EXPECT_EQ(world.a1->Funds.Funds, 0) << "a computer never pays for polls";
    EXPECT_EQ(computer->CurrentPolls.GeneralPoll, world.store.National.Latest());
    EXPECT_EQ(world.a->Polls.GetPollCount(), 0) << "a party with a nominee takes no polls";
    EXPECT_EQ(computer->PrimaryPolls.GetPollCount(), 0);
    EXPECT_EQ(computer->CurrentPolls.PrimaryPoll, nullptr);
    EXPECT_EQ(world.b->Polls.GetPollCount(), 2);

    // An eliminated human follows his party's poll and stops his primaries history.
    TPlayer* human = world.b1->Player;
    human->Eliminated = true;
    world.engine.Calendar.CurrentDate += 1;
    world.store.RunPolls();
    EXPECT_EQ(human->CurrentPolls.PrimaryPoll, world.b->Polls.Latest());
    EXPECT_EQ(human->PrimaryPolls.GetPollCount(), 2);
    EXPECT_EQ(human->GeneralPolls.GetPollCount(), 3);
    EXPECT_EQ(human->CurrentPolls.GeneralPoll->Owner, human);
}
