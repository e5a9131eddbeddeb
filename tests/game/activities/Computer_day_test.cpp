#include "../engine/Creation_fixture.h"

#include "Key_list.h"
#include "Leader.h"
#include "Player.h"
#include "Random_source.h"
#include "Test_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QFile>
#include <QTextStream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<int> Keys(const TIntKeyList& list) {
    std::vector<int> keys;
    for (int i = 0; i < list.Count(); ++i)
        keys.push_back(list.KeyAt(i));
    return keys;
}

struct TOrderCase {
    const char* name;
    std::vector<int> draws;
    std::vector<int> order;
};

// Every step a computer player's day runs, with its player's place in the list.
class TStepLog : public TGameEngine::TComputerPlayers::TStepObserver {
public:
    void StepStarting(const TPlayer* player, const char* step) override {
        current = std::to_string(engine->Players.IndexOf(player)) + " " + step;
        steps.push_back(current);
    }
    const TGameEngine* engine = nullptr;
    std::vector<std::string> steps;
    std::string current;
    // A step that fails: thrown when the step is about to run.
    std::string failing;
};

class TFailingStepLog : public TStepLog {
public:
    void StepStarting(const TPlayer* player, const char* step) override {
        TStepLog::StepStarting(player, step);
        if (current == failing)
            throw std::runtime_error("step failed");
    }
};

// The process generator's draws, from a seed of its own, each written down with the step that took it.
class TRecordingRandom : public TRandomSource {
public:
    TRecordingRandom(std::uint64_t seed, const TStepLog& log) : engine(seed), log(log) {}
    int Below(int n) override {
        const int value = n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine);
        lines->push_back(log.current + " below " + std::to_string(n) + " = " + std::to_string(value));
        return value;
    }
    double Unit() override {
        const double value = static_cast<double>(engine() >> 11) * 0x1.0p-53;
        lines->push_back(log.current + " unit = " + QString::number(value, 'g', 17).toStdString());
        return value;
    }
    std::mt19937_64 engine;
    const TStepLog& log;
    std::vector<std::string>* lines = nullptr;
};

class ComputerDay : public CreationFixture::TTestCampaignGame {
protected:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        CreationFixture::CountFirstDay(*game);
        for (int i = 0; i < game->PlayerCount(); ++i)
            PlayerAt(i)->PlayerType.Set(1);
        log.engine = game.get();
        game->ComputerPlayers.StepObserver = &log;
    }
    TStepLog log;
};

} // namespace

TEST(ActivityOrder, TakenKindsGiveWayToTheNextFreeOneUpward) {
    const TOrderCase cases[] = {
        {"draws in order", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"the same kind every time", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, {3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2}},
        {"3 after 3, 4 and 5 gives 6", {3, 4, 5, 3, 0, 0, 0, 0, 0, 0, 0}, {3, 4, 5, 6, 0, 1, 2, 7, 8, 9, 10}},
        {"10 after 9 and 10 wraps to 0",
         {9, 10, 10, 10, 2, 2, 2, 2, 2, 2, 2},
         {9, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"the last free kind is found from anywhere",
         {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1},
         {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    };
    for (const TOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        TScriptedRandomScope scope;
        scope.Script().wholes.assign(c.draws.begin(), c.draws.end());
        TGameEngine::TComputerPlayers players(nullptr);
        TIntKeyList order;
        players.DrawActivityOrder(order);
        EXPECT_EQ(Keys(order), c.order);
        EXPECT_TRUE(scope.Script().wholes.empty());
    }
}

TEST_F(ComputerDay, OnlyComputerPlayersStillSeekingOfficeDecide) {
    for (int i = 0; i < game->PlayerCount(); ++i)
        PlayerAt(i)->PlayerType.Set(0);
    {
        TScriptedRandomScope scope; // any draw fails the test
        game->ComputerPlayers.ComputerPlayersDecide();
    }
    EXPECT_TRUE(log.steps.empty());

    PlayerAt(0)->PlayerType.Set(1);
    PlayerAt(0)->Leader->Status.Value = TLeader::TStatus::NotSeeking;
    {
        TScriptedRandomScope scope;
        game->ComputerPlayers.ComputerPlayersDecide();
    }
    EXPECT_TRUE(log.steps.empty());
}

TEST_F(ComputerDay, AnUndecidedCandidateSkipsTheOfficialKinds) {
    ASSERT_GE(game->PlayerCount(), 2);
    for (int i = 1; i < game->PlayerCount(); ++i)
        PlayerAt(i)->PlayerType.Set(0);
    PlayerAt(0)->Leader->Status.Value = TLeader::TStatus::Undecided;
    SeedRandom(7);
    game->ComputerPlayers.ComputerPlayersDecide();
    for (const char* kind : {"CreateSurrogate", "DecideNewAd", "TargetUnits", "BuildGroundOrganisation"})
        EXPECT_EQ(std::count(log.steps.begin(), log.steps.end(), std::string("0 ") + kind), 0) << kind;
    EXPECT_EQ(std::count(log.steps.begin(), log.steps.end(), std::string("0 ChooseFocusUnits")), 1);
    EXPECT_EQ(std::count(log.steps.begin(), log.steps.end(), std::string("0 CourtEndorsers")), 1);
}

TEST_F(ComputerDay, EachPlayerDrawsItsOwnOrderAfterItsFixedSteps) {
    SeedRandom(11);
    game->ComputerPlayers.ComputerPlayersDecide();
    std::vector<std::vector<std::string>> kindsByPlayer(static_cast<std::size_t>(game->PlayerCount()));
    int lastPlayer = -1;
    for (const std::string& step : log.steps) {
        const int player = std::stoi(step);
        EXPECT_GE(player, lastPlayer) << "players decide in list order";
        lastPlayer = player;
        kindsByPlayer[static_cast<std::size_t>(player)].push_back(step.substr(step.find(' ') + 1));
    }
    for (std::size_t p = 0; p < kindsByPlayer.size(); ++p) {
        const auto& steps = kindsByPlayer[p];
        if (steps.empty())
            continue;
        SCOPED_TRACE(p);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "DrawActivityOrder"), 1);
        // The fixed steps before the draw: ads are placed, cleared and made only by an official candidate.
        const TPlayer* player = PlayerAt(static_cast<int>(p));
        const bool official = player->Leader->Status.IsOfficial();
        std::vector<std::string> fixed{"ChooseTheme", "ReleaseScandals"};
        if (official)
            fixed.insert(fixed.end(), {"PlaceAds", "DeleteIdleAds"});
        fixed.insert(fixed.end(), {"LeaderIssueKnowledge", "LeaderDebatePrep"});
        if (game->ViceLeadersEnabled && player->RunningMate)
            fixed.insert(fixed.end(), {"ViceLeaderIssueKnowledge", "ViceLeaderDebatePrep"});
        if (official)
            fixed.push_back("DecideNewAd");
        fixed.push_back("DrawActivityOrder");
        const auto draw = std::find(steps.begin(), steps.end(), "DrawActivityOrder");
        EXPECT_EQ(std::vector<std::string>(steps.begin(), draw + 1), fixed);
    }
}

TEST_F(ComputerDay, AFailingStepEndsThePhaseForThePlayersAfter) {
    ASSERT_GE(game->PlayerCount(), 2);
    TFailingStepLog failing;
    failing.engine = game.get();
    failing.failing = "0 DrawActivityOrder";
    game->ComputerPlayers.StepObserver = &failing;
    SeedRandom(5);
    EXPECT_THROW(game->ComputerPlayers.ComputerPlayersDecide(), std::runtime_error);
    EXPECT_EQ(failing.steps.back(), "0 DrawActivityOrder");
    for (const std::string& step : failing.steps)
        EXPECT_EQ(step.front(), '0') << step;
}

// The whole day's draws, each with the player and the step that took it, against the committed record.
// MERIDANE_REGENERATE_GOLDEN=1 writes the record afresh.
TEST(ComputerDayDraws, TheDaysDrawsMatchTheCommittedSequence) {
    auto game = CreationFixture::CreateGame(CreationFixture::TestCampaign(), false, 3);
    ASSERT_TRUE(game);
    game->Setup.StartPlay();
    for (int i = 0; i < game->PlayerCount(); ++i)
        game->Players.GetPlayerAt(i)->PlayerType.Set(1);
    TStepLog log;
    log.engine = game.get();
    game->ComputerPlayers.StepObserver = &log;
    std::vector<std::string> lines;
    auto source = std::make_unique<TRecordingRandom>(20261217, log);
    source->lines = &lines;
    {
        TRandomSourceOverride guard(std::move(source));
        game->ComputerPlayers.ComputerPlayersDecide();
    }
    ASSERT_FALSE(lines.empty());

    const QString path = FixturePath(QStringLiteral("computer_day/test_campaign_draws.txt"));
    if (qEnvironmentVariable("MERIDANE_REGENERATE_GOLDEN") == QLatin1String("1")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream stream(&out);
        for (const std::string& line : lines)
            stream << QString::fromStdString(line) << '\n';
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    std::vector<std::string> expected;
    QTextStream stream(&in);
    while (!stream.atEnd())
        expected.push_back(stream.readLine().toStdString());
    EXPECT_EQ(lines, expected);
}
