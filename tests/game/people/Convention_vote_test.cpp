#include "Party.h"

#include "Message_service.h"
#include "Party_world.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Relations.h"
#include "Scripted_draws.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

struct TEntrant {
    const char* id;
    double delegates;
    int playerType = 1;
    const char* endorses = "";
    int sex = 0;
};

struct TConventionCase {
    const char* name;
    std::vector<TEntrant> entrants;
    std::deque<int> draws;
    const char* nominee;
    bool firstRoundMark;
    std::vector<const char*> transcript;
};

const TConventionCase Conventions[] = {
    {"a clear first-ballot winner of a human player",
     {{"A", 60.9, 0}, {"B", 30}, {"C", 10}},
     {},
     "A",
     true,
     {"The P Alliance convention voting begins!", "Round 1 voting commences ...",
      "A Doe has won the P Alliance convention on the first round with 60 delegates!",
      "You get a +10 highscore bonus for your historic achievement!",
      "A Doe is the P Alliance party nominee for Premier of Rivira!"}},
    {"a computer player's candidate with exactly the majority",
     {{"A", 51}, {"B", 49}},
     {},
     "A",
     false,
     {"The P Alliance convention voting begins!", "Round 1 voting commences ...",
      "A Doe has won the P Alliance convention on the first round with 51 delegates!",
      "A Doe is the P Alliance party nominee for Premier of Rivira!"}},
    {"two ballots, the last candidate's delegates going where he endorses",
     {{"A", 45}, {"B", 40}, {"C", 15, 1, "B", 1}},
     {},
     "B",
     false,
     {"The P Alliance convention voting begins!", "Round 1 voting commences ...",
      "For the P Alliance party convention, no one has a majority of delegates on the first vote!",
      "C Doe is removed from the running, and her 15 delegates go to ...", "B Doe! (endorsement)",
      "Round 2 voting commences ...", "Round 2 results: 1st. B Doe 55, 2nd. A Doe 45",
      "B Doe is the P Alliance party nominee for Premier of Rivira!"}},
    {"three ballots, a single delegate passing to the first of equal affinities",
     {{"A", 5}, {"B", 4}, {"C", 3}, {"D", 1}},
     {},
     "A",
     false,
     {"The P Alliance convention voting begins!", "Round 1 voting commences ...",
      "For the P Alliance party convention, no one has a majority of delegates on the first vote!",
      "D Doe is removed from the running, and his 1 delegate goes to ...", "A Doe!",
      "Round 2 voting commences ...", "Round 2 results: 1st. A Doe 6, 2nd. B Doe 4, 3rd. C Doe 3",
      "No one has a majority of delegates, and voting goes to the next round ...",
      "C Doe is removed from the running, and his 3 delegates go to ...", "A Doe!",
      "Round 3 voting commences ...", "Round 3 results: 1st. A Doe 9, 2nd. B Doe 4",
      "A Doe is the P Alliance party nominee for Premier of Rivira!"}},
    {"a tie settled by the coin for the first",
     {{"A", 300}, {"B", 200}, {"C", 100, 1, "B"}},
     {4999},
     "A",
     false,
     {"The P Alliance convention voting begins!", "Round 1 voting commences ...",
      "For the P Alliance party convention, no one has a majority of delegates on the first vote!",
      "C Doe is removed from the running, and his 100 delegates go to ...", "B Doe! (endorsement)",
      "Round 2 voting commences ...", "Round 2 results: 1st. A Doe 300, 2nd. B Doe 300",
      "A Doe and B Doe are tied at 300-300!", "The winner is determined by coin-toss!",
      "A Doe is the P Alliance party nominee for Premier of Rivira!"}},
    {"a tie settled by the coin for the second",
     {{"A", 300}, {"B", 200}, {"C", 100, 1, "B"}},
     {5000},
     "B",
     false,
     {"The P Alliance convention voting begins!", "Round 1 voting commences ...",
      "For the P Alliance party convention, no one has a majority of delegates on the first vote!",
      "C Doe is removed from the running, and his 100 delegates go to ...", "B Doe! (endorsement)",
      "Round 2 voting commences ...", "Round 2 results: 1st. A Doe 300, 2nd. B Doe 300",
      "A Doe and B Doe are tied at 300-300!", "The winner is determined by coin-toss!",
      "B Doe is the P Alliance party nominee for Premier of Rivira!"}},
    {"a single candidate",
     {{"A", 12.7}},
     {},
     "A",
     false,
     {"The P Alliance convention voting begins!", "Round 1 voting commences ...",
      "A Doe has won the P Alliance convention on the first round with 12 delegates!",
      "A Doe is the P Alliance party nominee for Premier of Rivira!"}},
    {"no candidate holding a whole delegate",
     {{"A", 0.5}, {"B", 0.9}},
     {},
     "B",
     false,
     {"The P Alliance convention voting begins!", "Round 1 voting commences ...",
      "For the P Alliance party convention, no one has a majority of delegates on the first vote!",
      "B Doe is the P Alliance party nominee for Premier of Rivira!"}},
};

class ConventionVote : public ::testing::TestWithParam<TConventionCase> {};

TEST_P(ConventionVote, GivesTheNomineeAndTheTranscript) {
    const TConventionCase& c = GetParam();
    TPartyWorld world;
    for (const TEntrant& entrant : c.entrants) {
        TLeader* leader = world.AddCandidate(QString::fromLatin1(entrant.id), entrant.playerType);
        leader->PrimaryResults.AddResult(QStringLiteral("F1"), 100, entrant.delegates, 0, 0);
        leader->EndorsedLeaderId = QString::fromLatin1(entrant.endorses);
        leader->Sex.Value = entrant.sex;
    }
    THeadlessMessageService messages;
    TMessageServiceScope scope(messages);
    TRandomSourceOverride coin(std::make_unique<TScriptedDraws>(c.draws));

    TLeader* nominee = world.party->RunConvention();

    ASSERT_NE(nominee, nullptr);
    EXPECT_EQ(nominee->Id, c.nominee);
    EXPECT_EQ(nominee->PrimaryResults.FirstRoundConventionWin, c.firstRoundMark);
    QStringList expected;
    for (const char* text : c.transcript)
        expected.append(QString::fromUtf8(text));
    EXPECT_EQ(messages.Texts(), expected);
    for (const auto& shown : messages.shown)
        EXPECT_EQ(shown.title, "Message");
    EXPECT_TRUE(world.party->Delegates.NoPrimaries) << "the convention is held";
    EXPECT_FALSE(nominee->Nominee) << "the caller marks the nominee";
}

INSTANTIATE_TEST_SUITE_P(Conventions, ConventionVote, ::testing::ValuesIn(Conventions),
                         [](const ::testing::TestParamInfo<TConventionCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

// The worked example: the delegates of the last go to the best relation less twice the issue distance.
TEST(ConventionTransfer, AffinityWeighsRelationsAgainstIssueDistance) {
    for (bool endorsed : {false, true}) {
        SCOPED_TRACE(endorsed);
        TPartyWorld world;
        TLeader* v = world.AddCandidate(QStringLiteral("V"));
        TLeader* w = world.AddCandidate(QStringLiteral("W"));
        TLeader* x = world.AddCandidate(QStringLiteral("X"));
        TLeader* y = world.AddCandidate(QStringLiteral("Y"));
        const double delegates[] = {500, 420, 180, 100};
        TLeader* all[] = {v, w, x, y};
        for (int i = 0; i < 4; ++i)
            all[i]->PrimaryResults.AddResult(QStringLiteral("F1"), 1, delegates[i], 0, 0);
        y->Relations = std::make_unique<TRelations>(y, &world.engine.Players.List);
        y->Relations->SetRelation(v->Player, 70);
        y->Relations->SetRelation(w->Player, 55);
        y->Relations->SetRelation(x->Player, 90);
        y->IssueDistances.SetDistance(20, v);
        y->IssueDistances.SetDistance(8, w);
        y->IssueDistances.SetDistance(40, x);
        if (endorsed)
            y->EndorsedLeaderId = QStringLiteral("X");
        THeadlessMessageService messages;
        TMessageServiceScope scope(messages);
        world.party->RunConvention();
        const QStringList texts = messages.Texts();
        ASSERT_GE(texts.size(), 7);
        EXPECT_EQ(texts[4], endorsed ? "X Doe! (endorsement)" : "W Doe!");
        EXPECT_EQ(texts[6], endorsed ? "Round 2 results: 1st. V Doe 500, 2nd. W Doe 420, 3rd. X Doe 280"
                                     : "Round 2 results: 1st. W Doe 520, 2nd. V Doe 500, 3rd. X Doe 180");
    }
}

TEST(PartyDelegates, OrderWonAndMajorities) {
    TPartyWorld world;
    TParty::TDelegates& delegates = world.party->Delegates;
    EXPECT_EQ(delegates.GetConventionMajority(), 1) << "no candidates";
    {
        THeadlessMessageService messages;
        TMessageServiceScope scope(messages);
        std::vector<TLeader*> none{nullptr};
        delegates.GetOrderedDelegates(none, world.nation);
        EXPECT_TRUE(none.empty());
        EXPECT_TRUE(messages.shown.empty()) << "an empty party is no error";
    }
    TLeader* p = world.AddCandidate(QStringLiteral("P"));
    TLeader* q = world.AddCandidate(QStringLiteral("Q"));
    TLeader* r = world.AddCandidate(QStringLiteral("R"));
    const struct {
        double p, q, r;
        std::vector<TLeader*> order;
    } orders[] = {
        {5, 5, 1, {q, p, r}},
        {1, 5, 5, {q, r, p}},
        {5, 1, 5, {p, r, q}},
        {0, 0, 0, {p, q, r}},
    };
    for (const auto& c : orders) {
        TPartyWorld game;
        TLeader* leaders[] = {game.AddCandidate("P"), game.AddCandidate("Q"), game.AddCandidate("R")};
        const double counts[] = {c.p, c.q, c.r};
        for (int i = 0; i < 3; ++i)
            leaders[i]->PrimaryResults.AddResult(QStringLiteral("F1"), 1, counts[i], 0, 0);
        std::vector<TLeader*> order{leaders[0]};
        game.party->Delegates.GetOrderedDelegates(order, game.nation);
        std::vector<QString> ids;
        for (const TLeader* leader : order)
            ids.push_back(leader->Id);
        std::vector<QString> expected;
        for (const TLeader* leader : c.order)
            expected.push_back(leader->Id);
        EXPECT_EQ(ids, expected);
    }
    p->PrimaryResults.AddResult(QStringLiteral("F1"), 1, 2, 30, 10);
    q->PrimaryResults.AddResult(QStringLiteral("F1"), 1, 2, 70, 20);
    r->PrimaryResults.AddResult(QStringLiteral("F2"), 1, 0, 100, 5);
    std::vector<TLeader*> order;
    delegates.GetOrderedDelegates(order, world.ridings[0]);
    EXPECT_EQ(order, (std::vector<TLeader*>{q, p, r})) << "the share breaks a tie of delegates";
    EXPECT_EQ(delegates.GetTotalVotes(world.nation), 35);

    TPartyWorld fractions;
    fractions.AddCandidate("A")->PrimaryResults.AddResult(QStringLiteral("F1"), 1, 2.7, 0, 0);
    fractions.AddCandidate("B")->PrimaryResults.AddResult(QStringLiteral("F1"), 1, 3.6, 0, 0);
    EXPECT_EQ(fractions.party->Delegates.GetWonDelegates(fractions.nation), 5);
    EXPECT_EQ(fractions.party->Delegates.GetConventionMajority(), 3);
    fractions.AddPrimary(fractions.ridings[0], 1, 7)->Decided = true;
    fractions.AddPrimary(fractions.ridings[1], 9, 12);
    EXPECT_EQ(fractions.party->Delegates.GetUnallocatedDelegates(fractions.nation), 12);
    EXPECT_EQ(fractions.party->Delegates.GetUnallocatedDelegates(fractions.ridings[1]), 12);
    EXPECT_EQ(fractions.party->Delegates.GetUnallocatedDelegates(fractions.ridings[2]), 0) << "no primary";
    EXPECT_EQ(fractions.party->Delegates.GetTotalDelegates(fractions.nation), 17);
    EXPECT_EQ(fractions.party->Delegates.GetMajority(), 9);
    EXPECT_FALSE(fractions.party->Delegates.HasAnyElectionValueSet());
    fractions.ridings[1]->FindElection(fractions.party)->Turnout = 0;
    EXPECT_TRUE(fractions.party->Delegates.HasAnyElectionValueSet());

    fractions.party->Delegates.HeldPrimaries = {"F2", "ATLANTIS", "F2"};
    std::vector<TPU*> held{fractions.nation};
    fractions.party->Delegates.ListHeldContestUnits(held);
    EXPECT_EQ(held, (std::vector<TPU*>{fractions.nation, fractions.ridings[1], fractions.ridings[1]}));
}

} // namespace
