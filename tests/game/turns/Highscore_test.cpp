// The high score: its twenty items on hand-set ends of a game, the deals it reads, the party goal and the
// rating words.
#include "../units/Vote_world.h"
#include "Campaign_regional.h"
#include "Number_text.h"
#include "Poll.h"
#include "Qt_printers.h"
#include "Relations.h"

#include <functional>
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <string>
#include <vector>

namespace {

using TVotes = std::vector<std::pair<TLeader*, double>>;

// A country of four ridings worth 4, 3, 2 and 1 seats (10 in all) where parties A, B and C each run one
// candidate, a (human), b and c (computers), in that player order. The campaign puts a bonus of 5 on B's line
// in R1 and of 10 on A's line in R3.
//
//                       R1      R2      R3      R4      national (a b c)
//   opening poll        A       B       B       C       30 45 25      A 4 seats, B 5, C 1
//   a's poll            A       A       A       C       50 30 20      A 9 seats, C 1
//   general election    a       a       b       c       45 35 20      A 7 seats, B 2, C 1
//
// With odd ridings, R5 holds no election and R6 a general election without ballot lines or votes.
class THighscoreWorld : public TVoteWorld {
public:
    explicit THighscoreWorld(bool oddRidings = false) {
        a = AddPartyCandidate("A", "a");
        b = AddPartyCandidate("B", "b");
        c = AddPartyCandidate("C", "c");
        for (TLeader* leader : {a, b, c})
            leader->Name.FirstName = leader->Id.toUpper();
        engine.RootUnit = MakeUnit("NATION", 1);
        nation = engine.RootUnit.get();
        const int seats[] = {4, 3, 2, 1};
        for (int i = 0; i < 4; ++i) {
            TPU* riding = nation->AddChild(MakeUnit(QStringLiteral("R%1").arg(i + 1), 0, nation));
            TElection* general = AddElection(*riding);
            general->Seats.TotalSeats = seats[i];
            for (TParty* party : {a->Party, b->Party, c->Party})
                general->Campaigns.AddCampaign(party, QString(), true, TBallotEntryTexts{});
            ridings.push_back(general);
        }
        if (oddRidings) {
            nation->AddChild(MakeUnit("R5", 0, nation));
            AddElection(*nation->AddChild(MakeUnit("R6", 0, nation)));
        }
        ridings[0]->Campaigns.FindById("B")->HighscoreBonus = 5;
        ridings[2]->Campaigns.FindById("A")->HighscoreBonus = 10;
        nation->BuildElectionsFromChildren();
        nation->SeatsP.Init();
        general = nation->FindElection(nullptr);
        general->Seats.TotalSeats = 10;
        SeatPlayers();
        for (TLeader* leader : {a, b, c})
            leader->Relations = std::make_unique<TRelations>(leader, &engine.Players.List);
        b->Player->PlayerType.Set(1);
        c->Player->PlayerType.Set(1);
        engine.ScenarioTexts.SeatName = QStringLiteral("seat");
        engine.Elections.GeneralElectionStarted = true;

        Vote({{a, 60}, {b, 30}, {c, 10}}, {{b, 50}, {a, 40}, {c, 10}}, {{b, 50}, {a, 30}, {c, 20}},
             {{c, 50}, {a, 30}, {b, 20}}, {{a, 30}, {b, 45}, {c, 25}});
        TPoll* opening = TakePoll();
        engine.PollStore.National.Add(opening);
        Vote({{a, 60}, {b, 30}, {c, 10}}, {{a, 50}, {b, 40}, {c, 10}}, {{a, 50}, {b, 30}, {c, 20}},
             {{c, 50}, {a, 30}, {b, 20}}, {{a, 50}, {b, 30}, {c, 20}});
        a->Player->CurrentPolls.GeneralPoll = TakePoll();
        b->Player->CurrentPolls.GeneralPoll = a->Player->CurrentPolls.GeneralPoll;
        Vote({{a, 50}, {b, 30}, {c, 20}}, {{a, 40}, {b, 35}, {c, 25}}, {{b, 45}, {a, 35}, {c, 20}},
             {{c, 50}, {a, 30}, {b, 20}}, {{a, 45}, {b, 35}, {c, 20}});
        TLeader* const winners[] = {a, a, b, c};
        for (std::size_t i = 0; i < 4; ++i)
            ridings[i]->Seats.SetCandidateSeats(seats[i], winners[i]);
    }

    // The four ridings' votes, then the national ones.
    void Vote(const TVotes& r1, const TVotes& r2, const TVotes& r3, const TVotes& r4,
              const TVotes& national) {
        const TVotes* votes[] = {&r1, &r2, &r3, &r4};
        for (std::size_t i = 0; i < ridings.size(); ++i)
            SetVotes(ridings[i]->Seats.Perc, *votes[i]);
        SetVotes(general->Seats.Perc, national);
    }
    // A poll of the elections as they stand, the national record last.
    TPoll* TakePoll() {
        engine.PollStore.Polls.push_back(std::make_unique<TPoll>(nullptr, &engine, 0));
        TPoll* poll = engine.PollStore.Polls.back().get();
        std::vector<TSeats*> records;
        for (TElection* riding : ridings)
            records.push_back(&riding->Seats);
        records.push_back(&general->Seats);
        poll->SetResults(records);
        return poll;
    }
    void SetGoals(TPlayer* player, const std::vector<TPlayer::TGoal>& goals) { player->Goals.List = goals; }

    QStringList Lines(const TPlayer* player, bool forecast) {
        QStringList lines;
        engine.Highscore.Compute(player, forecast, &lines);
        return lines;
    }

    TLeader* a = nullptr;
    TLeader* b = nullptr;
    TLeader* c = nullptr;
    TPU* nation = nullptr;
    std::vector<TElection*> ridings;
    TElection* general = nullptr;
};

struct TEndState {
    const char* name;
    // Which player is scored: 0 a, 1 b.
    int scored;
    std::function<void(THighscoreWorld&)> set;
    QStringList final;
    QStringList forecast;
};

const auto SeatsGoal = [](THighscoreWorld& w) {
    w.SetGoals(w.a->Player, {{"seats", "6"}, {"percentage", "-1"}});
};

TEST(Highscore, HandSetEndsScoredItemByItem) {
    const TEndState states[] = {
        {"majority winner",
         0,
         SeatsGoal,
         {"+50 for reaching party goal", "+17.5 for seats", "+11.3 for percentage",
          "+7.5 for change in seats", "+3.8 for change in percentage", "+5 for defeating specific candidates",
          "-10 for own specific candidates being defeated", "Total: 85.1"},
         {"+50 for reaching party goal", "+22.5 for seats", "+12.5 for percentage",
          "+12.5 for change in seats", "+5 for change in percentage", "+5 for defeating specific candidates",
          "Total: 107.5"}},
        // b is in coalition with a (more seats than B: left out) and c (no more seats than B: counted).
        {"coalition partner holding fewer seats",
         1,
         [](THighscoreWorld& w) {
             w.b->Relations->SetCoalition(w.a->Player, true);
             w.b->Relations->SetCoalition(w.c->Player, true);
         },
         {"+7.5 for seats", "+13.8 for percentage", "-5 for change in seats", "+2.5 for change in percentage",
          "+10 for defeating specific candidates", "-5 for own specific candidates being defeated",
          "Total: 23.8"},
         // In a's poll, which b sees too, B holds no seat and both partners hold more.
         {"+- for seats", "+7.5 for percentage", "-12.5 for change in seats", "-3.8 for change in percentage",
          "-5 for own specific candidates being defeated", "Total: 0"}},
        {"block grant accepted, Medium, started undecided",
         0,
         [](THighscoreWorld& w) {
             SeatsGoal(w);
             w.a->Funds.BlockGrantAccepted = true;
             w.a->Party->BlockGrantHighscoreBonus = -15;
             w.engine.GameSettings.ComputerDifficulty = 1;
             w.a->InitialStatus.Value = TLeader::TStatus::Undecided;
         },
         {"+50 for reaching party goal", "+10 for Computer Player on Medium mode",
          "+5 for leader not starting in Official mode", "+17.5 for seats", "+11.3 for percentage",
          "+7.5 for change in seats", "+3.8 for change in percentage", "+5 for defeating specific candidates",
          "-10 for own specific candidates being defeated", "-15 for accepting federal block grant",
          "Total: 85.1"},
         {"+50 for reaching party goal", "+10 for Computer Player on Medium mode",
          "+5 for leader not starting in Official mode", "+22.5 for seats", "+12.5 for percentage",
          "+12.5 for change in seats", "+5 for change in percentage", "+5 for defeating specific candidates",
          "-15 for accepting federal block grant", "Total: 107.5"}},
        {"first-round convention win, one leader switch, minority government",
         0,
         [](THighscoreWorld& w) {
             SeatsGoal(w);
             w.a->PrimaryResults.FirstRoundConventionWin = true;
             w.a->Player->LeaderSwitches = 1;
             w.a->NoWorkableMajority = true;
         },
         {"+50 for reaching party goal", "-10 for government with no workable majority.", "+17.5 for seats",
          "+11.3 for percentage", "+7.5 for change in seats", "+3.8 for change in percentage",
          "+5 for defeating specific candidates", "-10 for own specific candidates being defeated",
          "+10 for winning party convention on first round.", "-25 for switching leaders", "Total: 60.1"},
         {"+50 for reaching party goal", "-10 for government with no workable majority.", "+22.5 for seats",
          "+12.5 for percentage", "+12.5 for change in seats", "+5 for change in percentage",
          "+5 for defeating specific candidates", "+10 for winning party convention on first round.",
          "-25 for switching leaders", "Total: 82.5"}},
        // Seats are not scored; the share weighs 50.
        {"direct popular vote",
         0,
         [](THighscoreWorld& w) {
             SeatsGoal(w);
             w.general->DirectPopVote = true;
         },
         {"+50 for reaching party goal", "+22.5 for percentage", "+7.5 for change in percentage",
          "+5 for defeating specific candidates", "-10 for own specific candidates being defeated",
          "Total: 75"},
         {"+50 for reaching party goal", "+25 for percentage", "+10 for change in percentage",
          "+5 for defeating specific candidates", "Total: 90"}},
        {"seats total 0",
         0,
         [](THighscoreWorld& w) {
             SeatsGoal(w);
             w.general->Seats.TotalSeats = 0;
         },
         {"+50 for reaching party goal", "+11.3 for percentage", "+3.8 for change in percentage",
          "+5 for defeating specific candidates", "-10 for own specific candidates being defeated",
          "Total: 60.1"},
         {"+50 for reaching party goal", "+12.5 for percentage", "+5 for change in percentage",
          "+5 for defeating specific candidates", "Total: 72.5"}},
    };
    for (const TEndState& state : states) {
        THighscoreWorld world;
        state.set(world);
        const TPlayer* player = world.engine.Players.GetPlayerAt(state.scored);
        for (const bool forecast : {false, true}) {
            SCOPED_TRACE(std::string(state.name) + (forecast ? ", forecast" : ", final"));
            const QStringList lines = world.Lines(player, forecast);
            EXPECT_EQ(lines, forecast ? state.forecast : state.final);
            const double total = world.engine.Highscore.Compute(player, forecast, nullptr);
            EXPECT_EQ(QStringLiteral("Total: ") + RealToText(total), lines.back());
        }
    }
}

TEST(Highscore, ZeroValuedSeatItemsStillShowTheirLines) {
    THighscoreWorld world;
    // The poll shows the result of the opening poll again: no change in seats or share.
    world.a->Player->CurrentPolls.GeneralPoll = world.engine.PollStore.National.GetPoll(0);
    EXPECT_EQ(world.Lines(world.a->Player, true),
              QStringList({"+10 for seats", "+7.5 for percentage", "+- for change in seats",
                           "+- for change in percentage", "+5 for defeating specific candidates",
                           "-10 for own specific candidates being defeated", "Total: 12.5"}));
}

TEST(Highscore, MissingSourcesScoreNothingAndNeverFail) {
    // R5 and R6 add nothing to the bonus items, whoever is judged to carry them.
    THighscoreWorld world(true);
    // No poll for the player: the forecast measure is 0 and the units cannot be judged.
    world.a->Player->CurrentPolls.GeneralPoll = nullptr;
    EXPECT_EQ(world.Lines(world.a->Player, true),
              QStringList({"+- for seats", "+- for percentage", "-10 for change in seats",
                           "-7.5 for change in percentage", "Total: 0"}));
    // No opening poll: the change is measured from nothing.
    world.engine.PollStore.National.Delete(0);
    EXPECT_EQ(world.Lines(world.a->Player, false),
              QStringList({"+17.5 for seats", "+11.3 for percentage", "+17.5 for change in seats",
                           "+11.3 for change in percentage", "+5 for defeating specific candidates",
                           "-10 for own specific candidates being defeated", "Total: 52.6"}));
    EXPECT_EQ(world.engine.Highscore.Compute(nullptr, false, nullptr), 0);
}

// ---- deals ----

class HighscoreDeals : public testing::Test {
protected:
    THighscoreWorld world;
    TLeader* a = world.a;
    TLeader* b = world.b;
    TLeader* c = world.c;
    TPlayer* scored = world.a->Player;

    // The lines of the deal items only: the rest of the score is the same with or without deals.
    QStringList DealLines(bool forecast = false) {
        QStringList lines = world.Lines(scored, forecast);
        return lines.filter(QRegularExpression("Deputy|issue position|Cabinet"));
    }
};

TEST_F(HighscoreDeals, PromisesGivenCostFivePointsEach) {
    const TGameEngine::TOffers& offers = world.engine.Offers;
    EXPECT_FALSE(offers.IsDeputySlotTaken(a));
    EXPECT_EQ(offers.CountIssueChangeDeals(a), 0);
    EXPECT_EQ(offers.CountCabinetSlotDeals(a), 0);
    EXPECT_TRUE(DealLines().isEmpty());
    const double before = world.engine.Highscore.Compute(scored, false, nullptr);

    // b and c both hold a's deputy slot: one penalty. c is out of the race and still counts.
    b->Relations->SetDeputyDeal(a->Player, true);
    c->Relations->SetDeputyDeal(a->Player, true);
    b->Relations->SetIssueChangeDeal(a, true);
    c->Relations->SetIssueChangeDeal(a, true);
    c->Relations->SetCabinetDeal(a, true);
    c->Player->Eliminated = true;
    EXPECT_TRUE(offers.IsDeputySlotTaken(a));
    EXPECT_EQ(offers.CountIssueChangeDeals(a), 2);
    EXPECT_EQ(offers.CountCabinetSlotDeals(a), 1);
    EXPECT_EQ(DealLines(),
              QStringList({"-5 for offering Deputy Slot.", "-10 for offering issue position changes.",
                           "-5 for offering Cabinet Slot."}));
    EXPECT_NEAR(world.engine.Highscore.Compute(scored, false, nullptr), before - 20, 1e-9);
}

TEST_F(HighscoreDeals, DealsReceivedFollowTheElectionPhases) {
    a->Relations->SetDeputyDeal(b->Player, true);
    a->Relations->SetIssueChangeDeal(b, true);
    a->Relations->SetIssueChangeDeal(c, true);
    world.engine.Elections.GeneralElectionStarted = false;
    const double plain = world.engine.Highscore.Compute(scored, false, nullptr);

    struct TPhase {
        const char* name;
        bool started, negotiating;
        TPlayer* governing;
        QStringList lines;
        double total;
    };
    const TPhase phases[] = {
        {"primaries", false, false, nullptr, {}, plain},
        {"general-election campaign",
         true,
         false,
         nullptr,
         {"(+5 for receiving Deputy Slot if B bson forms government)",
          "(+5 for receiving issue position change if B bson forms government)",
          "(+5 for receiving issue position change if C cson forms government)"},
         plain},
        {"talks, nobody governs yet", true, true, nullptr, {}, plain},
        {"b governs",
         true,
         true,
         b->Player,
         {"+5 for receiving Deputy Slot.", "+5 for receiving issue position change from governing party."},
         plain + 10},
        {"c governs",
         true,
         true,
         c->Player,
         {"+5 for receiving issue position change from governing party."},
         plain + 5},
    };
    for (const TPhase& phase : phases) {
        SCOPED_TRACE(phase.name);
        world.engine.Elections.GeneralElectionStarted = phase.started;
        world.engine.Elections.Negotiating = phase.negotiating;
        world.engine.ElectionNight.Winner = phase.governing;
        EXPECT_EQ(DealLines(), phase.lines);
        EXPECT_NEAR(world.engine.Highscore.Compute(scored, false, nullptr), phase.total, 1e-9);
    }
    // A giver out of the race is never visited, also when he governs.
    b->Player->Eliminated = true;
    world.engine.ElectionNight.Winner = b->Player;
    EXPECT_TRUE(DealLines().isEmpty());
    world.engine.Elections.Negotiating = false;
    world.engine.ElectionNight.Winner = nullptr;
    EXPECT_EQ(DealLines(),
              QStringList{"(+5 for receiving issue position change if C cson forms government)"});
}

// ---- difficulty ----

TEST(Highscore, DifficultyCountsForAHumanAgainstTheComputer) {
    struct TCase {
        int difficulty;
        bool scoredIsComputer;
        bool othersComputer;
        const char* line;
    };
    const TCase cases[] = {
        {0, false, true, nullptr},
        {1, false, true, "+10 for Computer Player on Medium mode"},
        {2, false, true, "+20 for Computer Player on Hard mode"},
        {3, false, true, nullptr},
        {-1, false, true, nullptr},
        {2, true, true, nullptr},
        {2, false, false, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.difficulty);
        THighscoreWorld world;
        world.engine.GameSettings.ComputerDifficulty = c.difficulty;
        world.a->Player->PlayerType.Set(c.scoredIsComputer ? 1 : 0);
        for (TLeader* other : {world.b, world.c})
            other->Player->PlayerType.Set(c.othersComputer ? 1 : 0);
        const QStringList lines = world.Lines(world.a->Player, false).filter("Computer Player");
        EXPECT_EQ(lines, c.line ? QStringList{c.line} : QStringList());
    }
}

// ---- the party goal ----

TEST(Highscore, PartyGoalCases) {
    struct TCase {
        const char* name;
        std::vector<TPlayer::TGoal> goals;
        bool withPoll;
        bool reached;
    };
    // a: 45 percent and 7 seats in the general election; 50 percent and 9 seats in his poll.
    const TCase cases[] = {
        {"no goals", {}, true, false},
        {"every goal unset", {{"percentage", "-1"}, {"seats", "-1"}}, true, true},
        {"another kind only", {{"minority_government", "1"}}, true, true},
        {"share equal to the goal", {{"percentage", "45"}}, false, true},
        {"share just below", {{"percentage", "46"}}, false, false},
        {"the poll judges when there is one", {{"percentage", "50"}}, true, true},
        {"seats met", {{"seats", "7"}}, false, true},
        {"seats missed", {{"seats", "8"}}, false, false},
        {"seats met, share missed", {{"seats", "7"}, {"percentage", "46"}}, false, false},
        {"share missed, seats met", {{"percentage", "46"}, {"seats", "7"}}, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        THighscoreWorld world;
        world.SetGoals(world.a->Player, c.goals);
        if (!c.withPoll)
            world.a->Player->CurrentPolls.GeneralPoll = nullptr;
        EXPECT_EQ(world.engine.Highscore.IsPartyGoalReached(world.a->Player), c.reached);
    }
}

TEST(Highscore, DirectPopularVoteSeatsNeverMeetASeatsGoal) {
    THighscoreWorld world;
    world.a->Player->CurrentPolls.GeneralPoll = nullptr;
    world.SetGoals(world.a->Player, {{"seats", "1"}});
    for (TElection* riding : world.ridings)
        riding->Seats.Method = SeatMethod::DirectPopularVote;
    EXPECT_FALSE(world.engine.Highscore.IsPartyGoalReached(world.a->Player));
}

// ---- rating words ----

TEST(Highscore, RatingScale) {
    const std::pair<int, int> scores[] = {{-5, 11}, {0, 11},  {14, 11}, {15, 10}, {19, 10}, {20, 9}, {24, 9},
                                          {25, 8},  {29, 8},  {30, 7},  {39, 7},  {40, 6},  {49, 6}, {50, 5},
                                          {59, 5},  {60, 4},  {69, 4},  {70, 3},  {80, 3},  {89, 3}, {90, 2},
                                          {99, 2},  {100, 1}, {109, 1}, {110, 0}, {1000, 0}};
    for (const auto& [score, rating] : scores)
        EXPECT_EQ(TGameEngine::THighscore::GetRating(score), rating) << score;

    const char* words[] = {"Glorious", "Supreme", "Phenomenal", "Masterful", "Great",       "Tricky",
                           "Slick",    "Average", "Meagre",     "Bumbling",  "Incompetent", "Disasterous"};
    for (int rating = 0; rating < 12; ++rating) {
        EXPECT_EQ(TGameEngine::THighscore::GetRatingWord(rating), QString(words[rating]));
        EXPECT_EQ(TGameEngine::THighscore::GetRatingText(rating, true), "the " + QString(words[rating]));
    }
    EXPECT_EQ(TGameEngine::THighscore::GetRatingText(4, false), QStringLiteral("Great"));
    for (const int outside : {-1, 12})
        EXPECT_EQ(TGameEngine::THighscore::GetRatingText(outside, true), QStringLiteral("the Unknown"));
}

} // namespace
