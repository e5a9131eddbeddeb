#include "Turn_game.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const TNames TurnStartNames = {
    "TPlatformDistances::RefreshAll",     "TIssuesG::RefreshLeaderDistances",
    "TNotes::ClearPlayerNotes",           "TNotes::ClearExpenseLists",
    "TFundraising::ResetTurnMoneyChange", "TStrategies::StartTurn",   "TNotes::AddTurnHeader",
};

// The day in its fixed order; the progress display comes after the first three.
const TNames DayNames = {
    "TNews::StartNextDay",
    "TNews::SpinStories",
    "TNews::PublishPendingStories",
    "TElections::CheckGeneralCampaignStart",
    "TComputerPlayers::ComputerPlayersDecide",
    "TComputerPlayers::RefreshHumanRaceStatus",
    "TUnitStandings::DecayIssueStandings",
    "TUnitStandings::DecayIssueImportance",
    "TFundraising::DailyFundraising",
    "TIssuesG::ProcessPlankChanges",
    "TRegionalOps::ChargeOrgStrengthUpkeep",
    "TRegionalOps::ChargeTargetedUpkeep",
    "TRegionalOps::RunGroundOps",
    "TLeaderActivities::RecoverFundraisingPotential",
    "TLeaderActivities::RestIdleLeaders",
    "TLeaderActivities::RestIdleViceLeaders",
    "TLeaderActivities::RunScheduledActivities",
    "TCampaignPoints::ApplyOverspendingPenalty",
    "TLeaderActivities::RestoreEnergyFromStamina",
    "TGameEngine::FundraiseFromUnusedCPs",
    "TLeaderRoster::StopSpendingWhenOutOfFunds",
    "TLeaderActivities::RunSurrogateActivities",
    "TLeaderActivities::ReportLeadersOffCampaignTrail",
    "TLeaderActivities::DecayVisitCounts",
    "TAdTypes::RunDailyAds",
    "TScandals::RunDailyScandals",
    "TSpyOps::RunDailySpies",
    "TNegativeThemes::RunDailyEffects",
    "TCreationProgress::RunDailyProgress",
    "TLeaderRoster::RunSkillDrift",
    "TRelationsG::RecoverRelations",
    "TLeaderRoster::UpdateStaminaRates",
    "TUnitStandings::RollUpStandings",
    "TNews::RunPopConcerts",
    "TInterviews::RunInterviewDay",
    "TDebates::RunDebateDay",
    "TUnitStandings::RollUpStandings",
    "TEconomy::DailyEffects",
    "TEvents::ProcessDay",
    "TUnitStandings::RollUpStandings",
    "TUnitStandings::RunMomentumNews",
    "TPU::TPeopleP::ApplyMomentum",
    "TUnitStandings::RollUpStandings",
    "TIssuesG::UpdateDistanceDivisor",
    "TPlatformDistances::RefreshAll",
    "TPeople::UpdateTree",
    "TPU::TallyVotes",
    "TPU::TSeatsP::AllocateAll",
    "TPollStore::RunPolls",
    "TDebates::AnnounceUpcomingDebates",
    "TUnitStandings::UpdateHQMorale",
    "TNomination::RunConventionDays",
    "TElections::RunDailyElections",
    "TEndorsers::DailyRefresh",
    "TComputerPlayers::ProcessCandidacies",
    "TNews::ProcessDailyNews",
    "TUnitStandings::RollUpStandings",
    "TComputerPlayers::RunNegotiations",
    "TElections::CheckGeneralElectionStart",
    "TCalendar::AdvanceDate",
    "TCampaignPoints::RefreshPoints",
    "TNews::ArchiveDayNews",
    "TComputerPlayers::AutoSpin",
    "TNews::OfferSpin",
    "TIssuesG::RollUpIssuePositions",
    "TIssuesG::RollUpIssueWeights",
    "TRelationsG::CountDownPacts",
};

const TNames ClosingNames = {"TNomination::AnnounceConventions", "TPlayers::ArrangeNotes",
                             "TPlatformDistances::RefreshAll"};

TNames ExpectedTurn(int days, bool simulation) {
    TNames expected = TurnStartNames;
    for (int day = 0; day < days; ++day)
        for (std::size_t phase = 0; phase < DayNames.size(); ++phase) {
            expected.push_back(DayNames[phase]);
            if (phase == 2 && !simulation)
                expected.emplace_back("progress");
        }
    expected.insert(expected.end(), ClosingNames.begin(), ClosingNames.end());
    return expected;
}

} // namespace

TEST(TurnDriver, ATurnRunsTheStartStepsEveryPhaseOfEachDayInOrderThenTheClosingSteps) {
    ASSERT_EQ(DayNames.size(), 67u);
    struct TCase {
        int daysPerTurn;
        bool simulation;
    };
    for (const TCase c : {TCase{7, false}, TCase{1, true}, TCase{1, false}}) {
        SCOPED_TRACE(c.daysPerTurn);
        TTurnGame game;
        ASSERT_NE(game.engine, nullptr);
        TGameEngine& engine = *game.engine;
        engine.Calendar.DaysPerTurn = c.daysPerTurn;
        engine.GameSettings.Simulation = c.simulation;
        const TDateValue start = engine.Calendar.CurrentDate;

        EXPECT_TRUE(engine.ProcessTurns());

        EXPECT_EQ(game.host.steps, ExpectedTurn(c.daysPerTurn, c.simulation));
        EXPECT_EQ(game.host.turnProgressCalls, c.simulation ? 0 : c.daysPerTurn);
        EXPECT_EQ(engine.Calendar.CurrentDate, start + c.daysPerTurn);
        EXPECT_EQ(engine.Calendar.DayOfTurn, c.daysPerTurn);
        EXPECT_FALSE(engine.IsHalted());
        // The computer players' pacts may be announced; no failure is.
        EXPECT_FALSE(game.messages.Saw(QStringLiteral("ProcessTurns")));
    }
}

TEST(TurnDriver, TheEndDateStopsTheDayLoopButNotTheStartAndClosingSteps) {
    struct TCase {
        int daysPerTurn;
        int daysBeforeEnd;
        int firstRunDays;
        int secondRunDays;
    };
    const TCase cases[] = {{7, 2, 3, 0}, {1, 0, 1, 0}, {7, 10, 7, 4}, {1, 3, 1, 1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.daysPerTurn << " days a turn, " << c.daysBeforeEnd << " to the end");
        TTurnGame game;
        ASSERT_NE(game.engine, nullptr);
        TGameEngine& engine = *game.engine;
        engine.Calendar.DaysPerTurn = c.daysPerTurn;
        engine.Calendar.CurrentDate = engine.Calendar.EndDate - c.daysBeforeEnd;

        const auto runDays = [&] {
            game.host.steps.clear();
            EXPECT_TRUE(engine.ProcessTurns());
            EXPECT_EQ(game.host.Count("TPlayers::ArrangeNotes"), 1);
            EXPECT_EQ(game.host.Count("TNotes::AddTurnHeader"), 1);
            return game.host.Count("TNews::StartNextDay");
        };
        EXPECT_EQ(runDays(), c.firstRunDays);
        EXPECT_EQ(runDays(), c.secondRunDays);
        EXPECT_EQ(engine.Calendar.DayOfTurn, c.secondRunDays);
        if (c.secondRunDays == 0) {
            // The run with no day left still empties the notes and writes the header alone.
            EXPECT_EQ(engine.Calendar.CurrentDate, engine.Calendar.EndDate + 1);
            for (const auto& player : engine.Players.List) {
                ASSERT_EQ(player->Notes.size(), 1);
                EXPECT_TRUE(player->Notes[0].startsWith(QStringLiteral("Summary for: ")));
            }
        }
    }
}

TEST(TurnDriver, TheTurnHeaderNamesTheTurnsFirstAndLastDay) {
    struct TCase {
        int daysPerTurn;
        const char* header;
    };
    const TCase cases[] = {
        {7, "Summary for: Monday, September 7th, 2015 to Sunday, September 13th, 2015"},
        {1, "Summary for: Monday, September 7th, 2015"},
    };
    for (const TCase& c : cases) {
        TTurnGame game;
        ASSERT_NE(game.engine, nullptr);
        TGameEngine& engine = *game.engine;
        engine.Calendar.DaysPerTurn = c.daysPerTurn;
        engine.Calendar.CurrentDate = EncodeDateValue(2015, 9, 7);
        // Past the end, so the notes hold what the turn's start and close made of them alone.
        engine.Calendar.EndDate = engine.Calendar.CurrentDate - 1;
        ASSERT_TRUE(engine.ProcessTurns());
        for (const auto& player : engine.Players.List) {
            ASSERT_FALSE(player->Notes.isEmpty());
            EXPECT_EQ(player->Notes[0], QString::fromLatin1(c.header));
            EXPECT_EQ(player->NoteCategories.value(0), std::optional<int>(TNotes::Title));
        }
    }
}

namespace {

// Throws when the named step starts for the given time.
struct TFailingStep : TGameEngine::TTurnObserver {
    std::string name;
    int occurrence = 1;
    int seen = 0;
    void StepStarting(const char* step) override {
        if (name == step && ++seen == occurrence)
            throw std::runtime_error("injected failure");
    }
};

} // namespace

TEST(TurnDriver, AFailureReportsTheStepCodeAndNameHaltsTheGameAndEscapesNothing) {
    struct TCase {
        const char* step;
        int occurrence;
        int daysPerTurn;
        int code;
    };
    const TCase cases[] = {
        {"TIssuesG::RefreshLeaderDistances", 1, 7, 0},
        {"TNotes::AddTurnHeader", 1, 7, 5},
        {"TNews::StartNextDay", 1, 7, 6},
        // The third counted phase of the second day.
        {"TElections::CheckGeneralCampaignStart", 2, 7, 64},
        // An uncounted phase shows the code of the counted phase after it.
        {"TGameEngine::FundraiseFromUnusedCPs", 1, 7, 24},
        {"TLeaderRoster::StopSpendingWhenOutOfFunds", 1, 7, 24},
        {"TRelationsG::CountDownPacts", 7, 7, 6 + 56 * 7},
        {"TNomination::AnnounceConventions", 1, 7, 6 + 56 * 7},
        {"TPlayers::ArrangeNotes", 1, 1, 7 + 56},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.step);
        TTurnGame game;
        ASSERT_NE(game.engine, nullptr);
        TGameEngine& engine = *game.engine;
        TFailingStep failing;
        failing.name = c.step;
        failing.occurrence = c.occurrence;
        engine.TurnObserver = &failing;
        engine.Calendar.DaysPerTurn = c.daysPerTurn;

        bool ran = true;
        EXPECT_NO_THROW(ran = engine.ProcessTurns());
        EXPECT_FALSE(ran);
        EXPECT_TRUE(engine.IsHalted());
        // The failure is the one message about the turn, and the last one (pacts made before it may be
        // announced).
        ASSERT_FALSE(game.messages.shown.empty());
        int failures = 0;
        for (const auto& shown : game.messages.shown)
            failures += shown.text.contains(QStringLiteral("ProcessTurns")) ? 1 : 0;
        EXPECT_EQ(failures, 1);
        const auto& report = game.messages.shown.back();
        const QStringList lines = report.text.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.value(0), QStringLiteral("TGameEngine::ProcessTurns () > Code = %1").arg(c.code));
        EXPECT_TRUE(report.text.contains(QString::fromLatin1(c.step)));
        EXPECT_EQ(report.title, QStringLiteral("Message"));

        // A halted game runs no further turn, by either way in, and says so.
        const TDateValue date = engine.Calendar.CurrentDate;
        const int index = engine.CurrentPlayerIndex;
        const std::size_t shownBefore = game.messages.shown.size();
        engine.TurnObserver = nullptr;
        EXPECT_FALSE(engine.ProcessTurns());
        EXPECT_FALSE(engine.EndPlayerTurn());
        EXPECT_EQ(engine.Calendar.CurrentDate, date);
        EXPECT_EQ(engine.CurrentPlayerIndex, index);
        EXPECT_EQ(game.messages.shown.size(), shownBefore + 2);
        EXPECT_TRUE(game.messages.Saw(QStringLiteral("no further turn")));
    }
}

TEST(TurnDriver, ANewsWithoutAKeptDayIsAFailureOfTheDaysFirstPhase) {
    TTurnGame game;
    ASSERT_NE(game.engine, nullptr);
    game.engine->News.Days.clear();
    game.engine->News.CurrentIndex = -1;
    EXPECT_FALSE(game.engine->ProcessTurns());
    ASSERT_EQ(game.messages.shown.size(), 1u);
    EXPECT_TRUE(
        game.messages.shown[0].text.startsWith(QStringLiteral("TGameEngine::ProcessTurns () > Code = 6\n")));
    EXPECT_TRUE(game.messages.Saw(QStringLiteral("TNews::StartNextDay")));
}

namespace {

// Asks for another turn and another hand-over from inside a phase, as a window event could.
struct TReentering : TGameEngine::TTurnObserver {
    TGameEngine* engine = nullptr;
    bool turnAnswer = true;
    bool handOverAnswer = true;
    void StepStarting(const char* step) override {
        if (std::string(step) != "TNews::OfferSpin")
            return;
        turnAnswer = engine->ProcessTurns();
        handOverAnswer = engine->EndPlayerTurn();
    }
};

} // namespace

TEST(TurnDriver, ATurnOrHandOverAskedForWhileATurnRunsIsRefused) {
    TTurnGame game;
    ASSERT_NE(game.engine, nullptr);
    TGameEngine& engine = *game.engine;
    TReentering reentering;
    reentering.engine = &engine;
    engine.TurnObserver = &reentering;
    engine.Calendar.DaysPerTurn = 1;
    const TDateValue start = engine.Calendar.CurrentDate;

    EXPECT_TRUE(engine.ProcessTurns());
    EXPECT_FALSE(reentering.turnAnswer);
    EXPECT_FALSE(reentering.handOverAnswer);
    EXPECT_EQ(engine.Calendar.CurrentDate, start + 1);
    EXPECT_FALSE(engine.IsHalted());
    EXPECT_EQ(game.messages.shown.size(), 2u);
    EXPECT_TRUE(game.messages.Saw(QStringLiteral("already being processed")));
}

TEST(TurnDriver, StartOfPlayLeavesTheFirstPollsStrategiesCommandPointsAndNoTurnUnderWay) {
    TTurnGame game;
    ASSERT_NE(game.engine, nullptr);
    const TGameEngine& engine = *game.engine;
    EXPECT_EQ(engine.CurrentPlayerIndex, -1);
    EXPECT_EQ(engine.Players.Current, engine.Players.GetPlayerAt(0));
    EXPECT_GE(engine.PollStore.National.GetPollCount(), 1);
    ASSERT_GE(engine.PlayerCount(), 2);
    for (const auto& player : engine.Players.List) {
        SCOPED_TRACE(player->Leader->Id.toStdString());
        EXPECT_GE(player->Hq->TurnCps, 0.5);
        EXPECT_NE(player->CurrentPolls.GeneralPoll, nullptr);
        // The strategies scored the units from the first polls.
        const TStrategy& general = player->Strategies.Strategy[0];
        ASSERT_GT(general.GetCount(), 0);
        int scored = 0;
        for (int i = 0; i < general.GetCount(); ++i)
            scored += general.GetScoreAt(i) != 0 ? 1 : 0;
        EXPECT_GT(scored, 0);
        // Outside the US presidential edition the party's funds join the candidate's own.
        EXPECT_EQ(player->Leader->Funds.Funds, player->Leader->Funds.StartingFunds);
        EXPECT_GT(player->Leader->Funds.StartingFunds, player->Leader->Party->Funds);
        EXPECT_TRUE(player->Leader->Funds.CanFundraise);
    }
}

TEST(TurnDriver, ACreatedGameRunsToItsEndDateWithoutAWindow) {
    for (const int daysPerTurn : {1, 7}) {
        SCOPED_TRACE(daysPerTurn);
        TTurnGame game;
        ASSERT_NE(game.engine, nullptr);
        TGameEngine& engine = *game.engine;
        engine.TurnObserver = nullptr;
        engine.Calendar.DaysPerTurn = daysPerTurn;
        const int days = static_cast<int>(engine.Calendar.EndDate - engine.Calendar.CurrentDate) + 1;
        int turns = 0;
        while (engine.Calendar.CurrentDate <= engine.Calendar.EndDate && turns <= days) {
            ASSERT_TRUE(engine.ProcessTurns());
            ++turns;
        }
        EXPECT_EQ(engine.Calendar.CurrentDate, engine.Calendar.EndDate + 1);
        EXPECT_EQ(turns, (days + daysPerTurn - 1) / daysPerTurn);
        EXPECT_LE(engine.News.GetArchivedDayCount(), 7);
        EXPECT_GE(engine.News.GetArchivedDayCount(), 1);
        EXPECT_FALSE(engine.IsHalted());
    }
}
