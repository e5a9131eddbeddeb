#include "Poll_world.h"

#include "Product.h"

#include <gtest/gtest.h>

namespace {

void Empty(TPolls& polls) {
    while (polls.GetPollCount() > 0)
        polls.Delete(0);
}

class PollHeadlines : public testing::Test {
protected:
    PollHeadlines() {
        auto leadership = std::make_unique<TIssue>();
        leadership->Id = QStringLiteral("leadership");
        world.engine.Issues.Items.push_back(std::move(leadership));
        world.engine.ScenarioTexts.LeaderInstitution = QStringLiteral("Parliament");
    }

    // A poll of the general election whose national votes are a1's and b1's.
    TPoll* NationalPoll(double forA1, double forB1) {
        TPoll* poll = world.store.CreatePoll(nullptr, nullptr, true, TPollWorld::Wednesday, QString());
        world.store.TakeElectionResults(nullptr, *poll);
        TVoteWorld::SetVotes(TPoll::ResultForUnit(poll, nullptr)->Perc,
                             {{world.a1, forA1}, {world.b1, forB1}});
        return poll;
    }
    // A poll of B's race: the national votes and the projected delegates of b1 and b2.
    TPoll* PartyPoll(double votesB1, double votesB2, int delegatesB1 = 6, int delegatesB2 = 4) {
        TPoll* poll = world.store.CreatePoll(nullptr, world.b, false, TPollWorld::Wednesday, QString());
        world.store.TakeElectionResults(world.b, *poll);
        TSeats* national = TPoll::ResultForUnit(poll, nullptr);
        TVoteWorld::SetVotes(national->Perc, {{world.b1, votesB1}, {world.b2, votesB2}});
        national->ResetAllocation();
        national->SetCandidateSeats(delegatesB1, world.b1);
        national->SetCandidateSeats(delegatesB2, world.b2);
        return poll;
    }

    TPollWorld world;
};

} // namespace

TEST_F(PollHeadlines, GeneralRaceByShares) {
    struct TCase {
        const char* name;
        double earlierA1, earlierB1;
        double a1, b1;
        bool locked;
        const char* headline;
        int factor;
    };
    const TCase cases[] = {
        {"same leader by 2", 60, 40, 50, 48, false, "As And Bs Even In Polls", 0},
        {"new leader by 2", 40, 60, 50, 48, false, "As Takes Lead in Polls!", 1},
        {"new leader by 1.9", 40, 60, 50, 48.1, false, "As And Bs Even In Polls", 0},
        {"lead of 8", 60, 40, 50, 42, false, "As Ahead Of Bs In Polls", 0},
        {"lead of 16", 60, 40, 50, 34, false, "As Comfortably Ahead Of Bs In Polls", 0},
        {"lead over 16", 60, 40, 50, 33, false, "As Have Commanding Lead In Polls", 0},
        {"a candidate's commanding lead", 60, 40, 50, 33, true, "a1son Has Commanding Lead In Polls", 0},
    };
    const TProduct presidential(0);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Empty(world.store.National);
        world.a1->NominationSecured = c.locked;
        world.store.National.Add(NationalPoll(c.earlierA1, c.earlierB1));
        for (int i = 0; i < 3; ++i)
            world.store.National.Add(world.store.National.Latest());
        world.store.National.Add(NationalPoll(c.a1, c.b1));
        world.store.PostNationalPollHeadline(presidential);
        const TNewsStory* story = world.LastStory();
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(story->Headline, c.headline);
        EXPECT_EQ(story->Slant, c.factor);
        EXPECT_EQ(story->Extent, 3);
        EXPECT_EQ(story->Player, world.a1->Player);
        EXPECT_EQ(story->Issue, world.engine.Issues.FindIssue("leadership"));
        world.engine.News.Current()->Stories.clear();
    }
    Empty(world.store.National);
    world.store.National.Add(NationalPoll(50, 40));
    world.store.PostNationalPollHeadline(presidential);
    EXPECT_EQ(world.StoryCount(), 0) << "one poll compares with nothing";
}

// The seat editions look at the latest poll's projected seats: 4 seats in all, so 3 make a majority.
TEST_F(PollHeadlines, GeneralRaceBySeats) {
    struct TCase {
        int edition;
        bool majority;
        const char* headline;
        int factor;
    };
    const TCase cases[] = {
        {1, true, "A party Majority in Parliament, Polls Suggest!", 1},
        {2, true, "A party Majority in Parliament, Polls Suggest!", 1},
        {3, true, "A party Majority in Parliament, Polls Suggest!", 1},
        {1, false, "No Majority in Parliament, Polls Suggest!", 0},
        {2, false, "Hung Parliament, Polls Suggest!", 0},
        {3, false, "Minority Parliament, Polls Suggest!", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.edition) + (c.majority ? " majority" : " no majority"));
        // A wins N1 (1 seat). With a majority A also wins N2 (2 seats: exactly the threshold) and B wins S1;
        // without, B wins N2 and S1 is a tie that counts for nobody, so B leads with 2 seats.
        world.VoteGeneral(world.n2,
                          c.majority ? std::array<std::int64_t, 3>{60, 0, 0}
                                     : std::array<std::int64_t, 3>{20, 0, 0},
                          {40, 0, 0});
        world.VoteGeneral(world.s1, {30, 0, 0}, {c.majority ? 50 : 30, 0, 0});
        TPoll* poll = world.store.CreatePoll(nullptr, nullptr, true, TPollWorld::Wednesday, QString());
        world.store.TakeElectionResults(nullptr, *poll);
        poll->SumUpResults();
        world.store.National.Add(poll);
        world.store.PostNationalPollHeadline(TProduct(c.edition));
        const TNewsStory* story = world.LastStory();
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(story->Headline, c.headline);
        EXPECT_EQ(story->Slant, c.factor);
        EXPECT_EQ(story->Player, c.majority ? world.a1->Player : world.b1->Player);
        world.engine.News.Current()->Stories.clear();
    }
}

TEST_F(PollHeadlines, PartyRace) {
    struct TCase {
        const char* name;
        bool newLeader;
        double b1, b2;
        const char* headline;
        int factor;
        int power;
    };
    const TCase cases[] = {
        {"same leader by 2", false, 50, 48, "b1son And b2son Even In Polls", 0, 3},
        {"new leader by 2", true, 50, 48, "b1son Takes Lead in B party Polls!", 2, 3},
        {"new leader by 1.9", true, 50, 48.1, "b1son And b2son Even In Polls", 0, 3},
        {"lead of 8", false, 50, 42, "b1son Ahead Of b2son In Polls", 1, 3},
        {"lead of 16", false, 50, 34, "b1son Comfortably Ahead Of b2son In Polls", 1, 3},
        {"lead over 16", false, 50, 33, "b1son Has Commanding Lead In B party Polls", 1, 3},
        {"delegate gap 29.9", false, 50, 20.1, "b1son Has Commanding Lead In B party Polls", 1, 3},
        {"delegate gap 30", false, 50, 20, "b1son Has Commanding Lead In B party Polls", 1, 2},
        {"delegate gap 40", false, 50, 10, "b1son Has Commanding Lead In B party Polls", 1, 1},
        {"delegate gap 50", false, 50, 0, nullptr, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Empty(world.b->Polls);
        world.b->Polls.Add(c.newLeader ? PartyPoll(40, 60) : PartyPoll(60, 40));
        world.b->Polls.Add(PartyPoll(c.b1, c.b2));
        world.store.PostPartyPollHeadline(world.b);
        const TNewsStory* story = world.LastStory();
        if (!c.headline) {
            EXPECT_EQ(story, nullptr);
            continue;
        }
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(story->Headline, c.headline);
        EXPECT_EQ(story->Slant, c.factor);
        EXPECT_EQ(story->Extent, c.power);
        EXPECT_EQ(story->Player, world.b1->Player);
        world.engine.News.Current()->Stories.clear();
    }
}

// The headline names the leaders by votes; the entry test and the power rank them by delegates.
TEST_F(PollHeadlines, PartyRaceVotesAndDelegatesDisagree) {
    world.b->Polls.Add(PartyPoll(60, 40));
    world.b->Polls.Add(PartyPoll(50, 42, 4, 6));
    world.store.PostPartyPollHeadline(world.b);
    ASSERT_NE(world.LastStory(), nullptr);
    EXPECT_EQ(world.LastStory()->Headline, "b1son Ahead Of b2son In Polls");
    EXPECT_EQ(world.LastStory()->Extent, 3);
}

TEST_F(PollHeadlines, PartyRaceWithoutAStory) {
    world.b->Polls.Add(PartyPoll(50, 48));
    world.store.PostPartyPollHeadline(world.b);
    EXPECT_EQ(world.StoryCount(), 0) << "one poll compares with nothing";

    // b1 holds a delegate majority from contests already held in both polls: no story, however close.
    world.s1->FindElection(world.b)->Decided = true;
    for (int i = 0; i < 2; ++i) {
        TPoll* poll = PartyPoll(50, 48);
        TSeats* s1 = TPoll::ResultForUnit(poll, world.s1);
        s1->ResetAllocation();
        s1->SetCandidateSeats(10, world.b1);
        world.b->Polls.Add(poll);
    }
    world.store.PostPartyPollHeadline(world.b);
    EXPECT_EQ(world.StoryCount(), 0);
}
