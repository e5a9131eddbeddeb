// Counting a primary to whole votes by the largest remainders, the count's records, and the winner of a
// preference-vote seat.

#include "Election_days.h"

#include "../units/Vote_world.h"
#include "Convert_error.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// One riding with one party's primary; candidates K, L, M and N, each with a ballot line.
class TPrimaryCount : public TVoteWorld {
public:
    TParty* party = AddParty(QStringLiteral("P"));
    std::vector<TLeader*> candidates;
    std::unique_ptr<TPU> riding = MakeUnit(QStringLiteral("RIDING"), 0);
    TElection* primary = AddElection(*riding, party, -1);

    explicit TPrimaryCount(int count, const std::vector<bool>& onBallot = {}) {
        static const char* const ids[] = {"K", "L", "M", "N"};
        for (int i = 0; i < count; ++i) {
            candidates.push_back(AddCandidate(party, QString::fromLatin1(ids[i])));
            const bool on = onBallot.empty() || onBallot[static_cast<std::size_t>(i)];
            primary->Campaigns.AddCampaign(party, candidates.back()->Id, on, TBallotEntryTexts{});
        }
    }
    // Counted votes as given, fractions kept, each candidate's share of their sum.
    void Count(const std::vector<double>& votes) {
        TPerc& perc = primary->Seats.Perc;
        perc.Clear();
        double sum = 0;
        for (std::size_t i = 0; i < votes.size(); ++i) {
            perc.AddVotes(Currency(votes[i]), candidates[i], VoteCategory::Committed, false, false);
            sum += votes[i];
        }
        perc.UnitTotal = sum;
    }
    std::vector<std::pair<QString, double>> Whole() const {
        const TCurrencyKeyList whole = CountWholeVotes(*primary);
        std::vector<std::pair<QString, double>> result;
        for (int i = 0; i < whole.Count(); ++i)
            result.emplace_back(static_cast<TLeader*>(whole.DataAt(i))->Id, whole.KeyAt(i).ToDouble());
        return result;
    }
};

using TWhole = std::vector<std::pair<QString, double>>;

TEST(PrimaryCount, LargestRemaindersInTheExchangeSortsOrder) {
    struct TCase {
        const char* name;
        std::vector<double> votes;
        double turnout;
        std::vector<bool> onBallot;
        TWhole whole;
        bool leftOver;
    };
    const TCase cases[] = {
        {"equal thirds", {1, 1, 1}, 1000, {}, {{"K", 334}, {"L", 333}, {"M", 333}}, false},
        {"25/25/50: equal remainders swap", {25, 25, 50}, 10, {}, {{"K", 2}, {"L", 3}, {"M", 5}}, false},
        {"20/30/30/20", {20, 30, 30, 20}, 7, {}, {{"K", 2}, {"L", 2}, {"M", 2}, {"N", 1}}, false},
        {"no turnout: the counted votes",
         {100.6, 200.7, 50.2},
         -1,
         {},
         {{"K", 100}, {"L", 201}, {"M", 50}},
         false},
        {"a fractional turnout is cut", {1, 1}, 10.9, {}, {{"K", 5}, {"L", 5}}, false},
        {"all shares 0: one vote each, the rest left over",
         {0, 0, 0},
         500,
         {},
         {{"K", 1}, {"L", 1}, {"M", 1}},
         true},
        {"a candidate off the ballot keeps his share",
         {40, 30, 30},
         10,
         {true, false, true},
         {{"K", 5}, {"M", 4}},
         true},
        {"nobody on the ballot", {40, 60}, 10, {false, false}, {}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TScriptedMessages messages;
        TPrimaryCount world(static_cast<int>(c.votes.size()), c.onBallot);
        world.Count(c.votes);
        world.primary->Turnout = c.turnout;
        EXPECT_EQ(world.Whole(), c.whole);
        EXPECT_EQ(messages.logged.contains(
                      QStringLiteral("Error in TGameEngine::TElections::Do (), remainder > 0")),
                  c.leftOver);
    }
}

TEST(PrimaryCount, ATurnoutNoVoteCountCanHoldIsAConversionErrorAndNothingIsHandedOutPastTheBallot) {
    TScriptedMessages messages;
    TPrimaryCount world(2);
    world.Count({50, 50});
    world.primary->Turnout = 1e20;
    EXPECT_THROW(world.Whole(), EConvertError);

    TPrimaryCount empty(2);
    empty.Count({0, 0});
    empty.primary->Turnout = 1e20;
    EXPECT_EQ(empty.Whole(), (TWhole{{"K", 1}, {"L", 1}})) << "no share, no exact count to overflow";
}

TEST(PrimaryCount, DoStoresTheWholeVotesAllocatesAgainAndRecordsEveryCandidate) {
    TScriptedMessages messages;
    TPrimaryCount world(3, {true, false, true});
    world.engine.Calendar.CurrentDate = 44300;
    world.primary->Seats.TotalSeats = 10;
    world.primary->Seats.Method = SeatMethod::Pr;
    world.Count({60, 10, 30});
    world.primary->Turnout = -1;
    world.primary->Decided = true;
    TElectionDays(world.engine).Do(*world.primary);

    EXPECT_TRUE(world.primary->Decided);
    EXPECT_EQ(world.party->Delegates.HeldPrimaries, QStringList{QStringLiteral("RIDING")});
    const TPerc& perc = world.primary->Seats.Perc;
    EXPECT_EQ(perc.GetCandidateVotes(world.candidates[0], VoteCategory::Total), Currency(60));
    EXPECT_EQ(perc.GetCandidateVotes(world.candidates[1], VoteCategory::Total), Currency(0));
    EXPECT_EQ(perc.GetCandidateVotes(world.candidates[2], VoteCategory::Total), Currency(30));
    EXPECT_EQ(perc.GetCount(VoteCategory::Undecided), 0);
    EXPECT_EQ(world.primary->Seats.GetCandidateSeats(world.candidates[0]) +
                  world.primary->Seats.GetCandidateSeats(world.candidates[2]),
              10);
    for (const TLeader* candidate : world.candidates) {
        SCOPED_TRACE(candidate->Id.toStdString());
        ASSERT_EQ(candidate->PrimaryResults.Results.size(), 1u);
        const auto& record = *candidate->PrimaryResults.Results.front();
        EXPECT_EQ(record.UnitId, QStringLiteral("RIDING"));
        EXPECT_EQ(record.Date, 44300);
        EXPECT_EQ(record.Delegates, static_cast<double>(world.primary->Seats.GetCandidateSeats(candidate)));
    }
    EXPECT_DOUBLE_EQ(world.candidates[0]->PrimaryResults.Results.front()->VoteShare, 66.7);

    // Counting the same unit again lists it again.
    TElectionDays(world.engine).Do(*world.primary);
    EXPECT_EQ(world.party->Delegates.HeldPrimaries.size(), 2);
}

TEST(PreferenceWinner, TheLargestShareAfterTheExchangeSortWins) {
    struct TCase {
        const char* name;
        std::vector<double> shares;
        std::optional<int> winner;
    };
    const TCase cases[] = {
        {"40, 35, 25", {40, 35, 25}, 0},
        {"30, 45, 25", {30, 45, 25}, 1},
        {"two candidates", {45, 55}, 1},
        {"one candidate", {100}, 0},
        {"no candidate", {}, std::nullopt},
        // Equal largest shares: the exchange sort leaves the second at the front.
        {"a tie for first", {40, 40, 20}, 1},
        {"a zero share takes part", {0, 60, 40}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TOneUnit world;
        std::vector<std::pair<TLeader*, double>> votes;
        for (std::size_t i = 0; i < c.shares.size(); ++i)
            votes.emplace_back(
                world.AddPartyCandidate(QStringLiteral("P%1").arg(i), QStringLiteral("C%1").arg(i)),
                c.shares[i]);
        if (!votes.empty())
            TVoteWorld::SetVotes(world.perc, votes);
        TLeader* expected = c.winner ? votes[static_cast<std::size_t>(*c.winner)].first : nullptr;
        EXPECT_EQ(PreferenceWinner(world.seats, -1), expected);
        // The seats object gives the winner every seat, and nobody any without a winner.
        world.seats.Method = SeatMethod::Preferences;
        world.seats.TotalSeats = 5;
        world.seats.Allocate(true, -1);
        EXPECT_EQ(world.seats.WonSeats, expected ? 5 : 0);
        if (expected) {
            EXPECT_EQ(world.seats.GetCandidateSeats(expected), 5);
        }
    }
}

} // namespace

namespace {

// Winners of one party's contests, each contest in a unit of its own; no poll, so no lock-up is seen.
class TAnnouncement : public TVoteWorld {
public:
    TParty* party = AddParty(QStringLiteral("P"));
    TLeader* first = AddCandidate(party, QStringLiteral("K"));
    TLeader* second = AddCandidate(party, QStringLiteral("L"));
    std::vector<std::unique_ptr<TPU>> units;

    // A contest won by the candidate with the delegates at stake and the profile bonus.
    void Win(TLeader* winner, const QString& name, std::int64_t seats, int bonus) {
        units.push_back(MakeUnit(name, 0));
        units.back()->Description.Name = name;
        TElection* election = AddElection(*units.back(), party);
        election->Seats.TotalSeats = seats;
        election->ProfileBonus = bonus;
        winner->ContestWins.Add(election);
    }
    std::vector<std::pair<QString, int>> Announce(const std::vector<TLeader*>& winners) {
        TInt64KeyList list;
        for (TLeader* winner : winners)
            list.Add(0, winner);
        TElectionDays(engine).AnnounceResults(list);
        std::vector<std::pair<QString, int>> stories;
        for (const auto& story : engine.News.Current()->Stories) {
            EXPECT_EQ(story->Slant, 2);
            stories.emplace_back(story->Headline, story->Extent);
        }
        return stories;
    }
};

using TStories = std::vector<std::pair<QString, int>>;

TEST(Announcement, HeadlinesNameUpToFiveContestsAndThenTheThreeLargest) {
    struct TCase {
        const char* name;
        std::vector<std::pair<std::int64_t, int>> contests; // seats, profile bonus
        TStories stories;
    };
    const TCase cases[] = {
        {"one", {{5, 4}}, {{"Kson takes U1!", 4}}},
        {"two", {{5, 2}, {5, 3}}, {{"Kson takes U1 and U2!", 5}}},
        {"three", {{5, 1}, {5, 1}, {5, 1}}, {{"Kson takes U1, U2, and U3!", 3}}},
        {"five", {{5, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0}}, {{"Kson takes U1, U2, U3, U4, and U5!", 1}}},
        {"six: the largest three, every bonus counted",
         {{1, 1}, {9, 1}, {3, 1}, {7, 1}, {2, 1}, {8, 1}},
         {{"Kson takes 6 contests, including U2, U6, and U4!", 6}}},
        {"negative bonuses give power 1", {{5, -3}}, {{"Kson takes U1!", 1}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TAnnouncement world;
        for (std::size_t i = 0; i < c.contests.size(); ++i)
            world.Win(world.first, QStringLiteral("U%1").arg(i + 1), c.contests[i].first,
                      c.contests[i].second);
        EXPECT_EQ(world.Announce({world.first}), c.stories);
        EXPECT_EQ(world.first->ContestWins.Count(), 0);
    }
}

TEST(Announcement, LaterWinnersLoseTwoAndALoneCandidatesStoryHasPowerOne) {
    TAnnouncement world;
    world.Win(world.first, QStringLiteral("A"), 5, 6);
    world.Win(world.second, QStringLiteral("B"), 5, 6);
    EXPECT_EQ(world.Announce({world.first, world.second}),
              (TStories{{"Kson takes A!", 6}, {"Lson takes B!", 4}}));

    TAnnouncement alone;
    TParty* solo = alone.AddParty(QStringLiteral("S"));
    TLeader* only = alone.AddCandidate(solo, QStringLiteral("M"));
    alone.Win(only, QStringLiteral("C"), 5, 6);
    EXPECT_EQ(alone.Announce({only}), (TStories{{"Mson takes C!", 1}}));
}

} // namespace

namespace {

TEST(ElectionResult, WhatThePartyOrAPlayerLacksIsPassedOverAndTheRestDone) {
    TPrimaryCount world(2);
    TElectionDays days(world.engine);
    TPlayer* k = world.candidates[0]->Player;
    TPlayer* l = world.candidates[1]->Player;
    world.primary->Decided = true;
    world.engine.Calendar.CurrentDate = 10;

    days.RecordElectionResult(*world.primary);
    EXPECT_EQ(world.party->Polls.GetPollCount(), 0) << "a party without a poll";
    EXPECT_EQ(k->CurrentPolls.PrimaryPoll, nullptr);

    // A poll of today without a record for the unit: nothing to correct, and a player without a primaries
    // poll has no entry to replace.
    TPoll* today = world.engine.PollStore.CreatePoll(nullptr, world.party, false, 10, QString());
    world.party->Polls.Add(today);
    TPoll* older = world.engine.PollStore.CreatePoll(nullptr, world.party, false, 9, QString());
    l->PrimaryPolls.Add(older);
    days.RecordElectionResult(*world.primary);
    EXPECT_EQ(world.party->Polls.Latest(), today);
    EXPECT_EQ(k->PrimaryPolls.GetPollCount(), 0);
    EXPECT_EQ(k->CurrentPolls.PrimaryPoll, nullptr);
    EXPECT_EQ(l->PrimaryPolls.GetPollCount(), 1);
    EXPECT_EQ(l->PrimaryPolls.Latest(), today) << "the last entry replaced";
    EXPECT_EQ(l->CurrentPolls.PrimaryPoll, today);

    // A day later the latest poll is copied first; the copy keeps the old date and takes its place.
    world.engine.Calendar.CurrentDate = 11;
    days.RecordElectionResult(*world.primary);
    ASSERT_EQ(world.party->Polls.GetPollCount(), 1);
    TPoll* copy = world.party->Polls.Latest();
    EXPECT_NE(copy, today);
    EXPECT_EQ(copy->Date, 10);
    EXPECT_EQ(l->PrimaryPolls.Latest(), copy);
}

} // namespace
