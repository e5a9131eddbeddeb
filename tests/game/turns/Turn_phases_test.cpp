// The turn's own phases on a created game: the hand-over between human players, the general election's two
// steps, the convention countdown, the day's news record and the spin dialogs, the pacts counted down, and
// the starting funds of the start of play.

#include "Date_value.h"
#include "Turn_game.h"

#include <gtest/gtest.h>

namespace {

// Human players at the places given, the computer everywhere else.
void SetHumans(TGameEngine& engine, std::initializer_list<int> humans) {
    for (const auto& player : engine.Players.List) {
        const bool human = std::find(humans.begin(), humans.end(), player->Index) != humans.end();
        player->PlayerType.Set(human ? 0 : 1);
        player->Leader->PlayerType = human ? 0 : 1;
    }
}

bool HasNote(const TPlayer& player, const QString& text) {
    return player.Notes.contains(text);
}

} // namespace

TEST(TurnHandOver, HumanPlayersTakeTheTurnInListOrderAndTheLastOneRunsIt) {
    TTurnGame game;
    ASSERT_NE(game.engine, nullptr);
    TGameEngine& engine = *game.engine;
    ASSERT_GE(engine.PlayerCount(), 3);
    engine.Calendar.DaysPerTurn = 1;
    SetHumans(engine, {0, 2});
    const TDateValue start = engine.Calendar.CurrentDate;
    const auto turnsRun = [&] { return game.host.Count("TNotes::AddTurnHeader"); };

    struct TStep {
        const char* what;
        std::function<void()> before;
        int index;
        int turns;
    };
    const std::vector<TStep> steps = {
        {"the first hand-over after the start of play", [] {}, 0, 0},
        {"the computer player is passed over", [] {}, 2, 0},
        {"the last human runs the turn once", [] {}, 0, 1},
        {"a player taken over by the human moves in its place", [&] { game.Player(1).SwitchToHuman = true; },
         1, 1},
        {"an eliminated human is passed over", [&] { game.Player(2).Eliminated = true; }, 0, 2},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.what);
        step.before();
        EXPECT_TRUE(engine.EndPlayerTurn());
        EXPECT_EQ(engine.CurrentPlayerIndex, step.index);
        EXPECT_EQ(engine.Players.Current, engine.Players.GetPlayerAt(step.index));
        EXPECT_EQ(turnsRun(), step.turns);
        EXPECT_EQ(engine.Calendar.CurrentDate, start + step.turns);
    }
    EXPECT_TRUE(game.Player(1).PlayerType.IsHuman());
    EXPECT_EQ(game.Player(1).Leader->PlayerType, 0);
    EXPECT_FALSE(game.Player(1).SwitchToHuman);

    // With no human player left the hand-over changes nothing and runs no turn.
    SetHumans(engine, {});
    EXPECT_TRUE(engine.EndPlayerTurn());
    EXPECT_EQ(engine.CurrentPlayerIndex, 0);
    EXPECT_EQ(turnsRun(), 2);
    EXPECT_EQ(engine.Players.GetActiveHumanCount(), 0);
}

TEST(TurnHandOver, ATurnThatFailsLeavesTheCurrentPlayerAsItWas) {
    TTurnGame game;
    ASSERT_NE(game.engine, nullptr);
    TGameEngine& engine = *game.engine;
    SetHumans(engine, {0});
    ASSERT_TRUE(engine.EndPlayerTurn());
    engine.News.Days.clear();
    engine.News.CurrentIndex = -1;
    EXPECT_FALSE(engine.EndPlayerTurn());
    EXPECT_EQ(engine.CurrentPlayerIndex, 0);
    EXPECT_TRUE(engine.IsHalted());
}

TEST(TurnPhases, TheGeneralElectionIsAnnouncedOnTheDayBeforeItsStartAndBeginsTheDayAfter) {
    for (const bool primaries : {true, false}) {
        SCOPED_TRACE(primaries ? "with primaries" : "without primaries");
        TTurnGame game(primaries);
        ASSERT_NE(game.engine, nullptr);
        TGameEngine& engine = *game.engine;
        SetHumans(engine, {0});
        engine.Calendar.DaysPerTurn = 1;
        engine.Calendar.CurrentDate = engine.Calendar.GeneralElectionStartDate - 2;
        const double intra = engine.ScenarioFactors.IntraPartyCoefficient;
        const QString text = QStringLiteral("We have now entered the General Election.");
        const auto announced = [&] {
            for (const auto& player : engine.Players.List)
                if (HasNote(*player, text))
                    return true;
            return false;
        };

        // Two days before: nothing yet.
        ASSERT_TRUE(engine.ProcessTurns());
        EXPECT_FALSE(announced());
        EXPECT_EQ(engine.Elections.GeneralElectionStarted, !primaries);

        // The day processed while the date is the start date less one announces it.
        ASSERT_TRUE(engine.ProcessTurns());
        if (primaries) {
            for (const auto& player : engine.Players.List)
                EXPECT_TRUE(HasNote(*player, text));
            EXPECT_TRUE(game.Player(0).Messages.Lines.contains(text));
            EXPECT_FALSE(game.Player(1).Messages.Lines.contains(text));
            const TDailyNews* day = engine.News.Current();
            ASSERT_NE(day, nullptr);
            bool story = false;
            for (const auto& s : day->Stories)
                story = story || s->Headline == QStringLiteral("General Election Begins!");
            EXPECT_TRUE(story);
            EXPECT_EQ(engine.ScenarioFactors.IntraPartyCoefficient, 1.0);
            EXPECT_EQ(engine.ScenarioFactors.InterPartyCoefficient, 1.0);
            EXPECT_FALSE(engine.Elections.GeneralElectionStarted);
        } else {
            EXPECT_FALSE(announced());
            EXPECT_EQ(engine.ScenarioFactors.IntraPartyCoefficient, intra);
        }

        // The next day, on the start date itself, the general campaign is under way.
        ASSERT_TRUE(engine.ProcessTurns());
        EXPECT_TRUE(engine.Elections.GeneralElectionStarted);
        EXPECT_FALSE(announced());
    }
}

TEST(TurnPhases, AConventionWithinSixDaysOfAPartyWithoutNomineeIsAnnouncedOnce) {
    struct TCase {
        int daysAhead;
        const char* note;
    };
    // Monday 7 September 2015.
    const TCase cases[] = {{-1, nullptr},
                           {0, " Convention starts today!"},
                           {3, " Convention starts on Thursday!"},
                           {6, " Convention starts on Sunday!"},
                           {7, nullptr}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.daysAhead);
        TTurnGame game(true);
        ASSERT_NE(game.engine, nullptr);
        TGameEngine& engine = *game.engine;
        engine.Calendar.CurrentDate = EncodeDateValue(2015, 9, 7) + 0.5;
        TParty* party = engine.Parties.GetParty(0);
        ASSERT_FALSE(party->HasNominee());
        for (int i = 0; i < engine.Parties.GetPartyCount(); ++i)
            engine.Parties.GetParty(i)->Convention().StartDate = EncodeDateValue(2015, 9, 7) + 30;
        party->Convention().StartDate = EncodeDateValue(2015, 9, 7) + c.daysAhead;
        engine.Notes.ClearPlayerNotes();

        engine.Nomination.AnnounceConventions();

        for (const auto& player : engine.Players.List) {
            if (!c.note) {
                EXPECT_TRUE(player->Notes.isEmpty());
                continue;
            }
            ASSERT_EQ(player->Notes.size(), 1);
            EXPECT_EQ(player->Notes[0], party->Name + QString::fromLatin1(c.note));
            EXPECT_EQ(player->NoteCategories.value(0), std::optional<int>(TNotes::Alerts));
        }
        // Once the general campaign has begun there is nothing to announce.
        engine.Notes.ClearPlayerNotes();
        engine.Elections.GeneralElectionStarted = true;
        engine.Nomination.AnnounceConventions();
        EXPECT_TRUE(game.Player(0).Notes.isEmpty());
    }
}

TEST(TurnPhases, TheDaysNewsOpensFromTheLastDayTakesThePendingStoriesAndKeepsSevenDays) {
    TTurnGame game;
    ASSERT_NE(game.engine, nullptr);
    TGameEngine& engine = *game.engine;
    TGameEngine::TNews& news = engine.News;
    engine.Calendar.DaysPerTurn = 1;
    news.Current()->AddStory(nullptr, nullptr, 2, 1, QStringLiteral("Carried over"), 0);
    for (const char* headline : {"First", "Second", "Third"})
        news.Pending->AddStory(nullptr, nullptr, 1, 1, QString::fromLatin1(headline), 0);
    const TNewsStory& original = *news.Current()->Stories.back();
    const QStringList pendingIds{news.Pending->Stories[0]->Id, news.Pending->Stories[1]->Id,
                                 news.Pending->Stories[2]->Id};
    const TDateValue start = engine.Calendar.CurrentDate;
    const int counter = news.StoryCounter;

    ASSERT_TRUE(engine.ProcessTurns());

    EXPECT_TRUE(news.Pending->Stories.empty());
    const TDailyNews* today = news.Current();
    ASSERT_EQ(today, news.GetDay(news.GetDayCount() - 1));
    EXPECT_EQ(today->Date, start + 1);
    const TNewsStory* carried = today->FindStory(original.Id);
    ASSERT_NE(carried, nullptr);
    EXPECT_NE(carried, &original);
    for (int i = 0; i < 3; ++i) {
        const TNewsStory* published = today->FindStory(pendingIds[i]);
        ASSERT_NE(published, nullptr);
        EXPECT_EQ(published->Headline, QString::fromLatin1(i == 0 ? "First" : i == 1 ? "Second" : "Third"));
    }
    // Every copy, the carried-over story's among them, moved the counter on.
    EXPECT_GE(news.StoryCounter, counter + 4);

    for (int day = 0; day < 9; ++day)
        ASSERT_TRUE(engine.ProcessTurns());
    EXPECT_EQ(news.GetDayCount(), 7);
    EXPECT_EQ(news.GetArchivedDayCount(), 7);
    EXPECT_EQ(news.Current()->Date, engine.Calendar.CurrentDate);
}

TEST(TurnPhases, HumansWithoutAutomaticSpinAreShownTheSpinDialogOnTheDayJustArchived) {
    struct TCase {
        const char* what;
        int daysPerTurn;
        bool autoSpin;
        // The kept day each dialog shows: the newest, the news holding the creation day and at most seven.
        std::vector<int> days;
    };
    const TCase cases[] = {{"a week", 7, false, {1, 2, 3, 4, 5, 6, 6}},
                           {"a day", 1, false, {1}},
                           {"automatic spin", 7, true, {}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TTurnGame game;
        ASSERT_NE(game.engine, nullptr);
        TGameEngine& engine = *game.engine;
        SetHumans(engine, {1});
        engine.Calendar.DaysPerTurn = c.daysPerTurn;
        game.Player(1).Spins->AutoSpin = c.autoSpin;
        ASSERT_TRUE(engine.ProcessTurns());
        std::vector<int> days;
        for (const auto& [player, day] : game.host.spinForms) {
            EXPECT_EQ(player, &game.Player(1));
            days.push_back(day);
        }
        EXPECT_EQ(days, c.days);
    }
}

TEST(StartPlay, EveryPlayingCandidateStartsWithHisOwnFundsOnTheStartDateAndHisPartys) {
    for (const bool primaries : {false, true}) {
        SCOPED_TRACE(primaries ? "with primaries" : "without primaries");
        TTurnGame game(primaries);
        ASSERT_NE(game.engine, nullptr);
        for (const auto& player : game.engine->Players.List) {
            const TLeader& leader = *player->Leader;
            SCOPED_TRACE(leader.Id.toStdString());
            // Only SOC_DUMONT has dated amounts, and only the general campaign's start (1 March 2021) comes
            // after one of them; a candidate without an amount in force has his party's funds as his own.
            const bool dated = leader.Id == QStringLiteral("SOC_DUMONT") && !primaries;
            EXPECT_EQ(leader.Funds.StartingFunds, (dated ? 300000 : 500000) + leader.Party->Funds);
            EXPECT_EQ(leader.Funds.Funds, leader.Funds.StartingFunds);
            EXPECT_TRUE(leader.Funds.CanFundraise);
        }
    }
}

TEST(StartPlay, ACandidatesOwnFundsAreTheLatestAmountDatedOnOrBeforeTheStartDate) {
    struct TCase {
        int month;
        int day;
        double own;
    };
    // SOC_DUMONT's amounts: 300000 from 10 January 2021, 400000 from 15 March.
    const TCase cases[] = {{1, 9, 500000}, {1, 10, 300000}, {3, 14, 300000}, {3, 15, 400000}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.day);
        TTurnGame game(true);
        ASSERT_NE(game.engine, nullptr);
        TGameEngine& engine = *game.engine;
        TLeader* dumont = engine.LeaderRoster.FindLeaderById(QStringLiteral("SOC_DUMONT"));
        ASSERT_NE(dumont, nullptr);
        engine.Calendar.StartDate = EncodeDateValue(2021, c.month, c.day);
        engine.Setup.ReadStartingFunds();
        engine.Setup.ApplyStartingFunds(dumont->Party);
        EXPECT_EQ(dumont->Funds.StartingFunds, c.own + dumont->Party->Funds);
        EXPECT_EQ(dumont->Funds.Funds, dumont->Funds.StartingFunds);
    }
}

// In a presidential game that opens on the general election a human nominee is asked about the block grant at
// once, as a computer one decides at once; later nominations ask no more.
TEST(StartPlay, AHumanNomineeIsOfferedTheBlockGrantWhenPlayOpensOnTheGeneralElection) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        TTurnGame game;
        ASSERT_NE(game.engine, nullptr);
        TGameEngine& engine = *game.engine;
        ASSERT_TRUE(engine.Elections.GeneralElectionStarted);
        TLeader* dumont = engine.LeaderRoster.FindLeaderById(QStringLiteral("SOC_DUMONT"));
        ASSERT_NE(dumont, nullptr);
        dumont->PlayerType = 0;
        dumont->Player->PlayerType.Set(0);
        dumont->Party->BlockGrant = 750000;
        game.messages.answers = {accept};

        engine.Setup.ApplyStartingFunds(dumont->Party, TProduct(0));

        EXPECT_TRUE(game.messages.answers.empty()) << "the question was asked";
        EXPECT_TRUE(dumont->Funds.BlockGrantSettled);
        EXPECT_EQ(dumont->Funds.BlockGrantAccepted, accept);
        EXPECT_EQ(dumont->Funds.CanFundraise, !accept);
        EXPECT_DOUBLE_EQ(dumont->Funds.Funds, accept ? 750000 : dumont->Funds.StartingFunds);
    }
}

TEST(TurnPhases, PactsOfPlayersInTheRaceLoseADayAndEndWhenTheyRunOut) {
    TTurnGame game;
    ASSERT_NE(game.engine, nullptr);
    TGameEngine& engine = *game.engine;
    engine.Calendar.DaysPerTurn = 1;
    TLeader* first = game.Player(0).Leader;
    TLeader* second = game.Player(1).Leader;
    TLeader* third = game.Player(2).Leader;
    first->Relations->AddPact(second);
    first->Relations->FindPact(second)->DaysLeft = 1;
    first->Relations->AddPact(third);
    first->Relations->FindPact(third)->DaysLeft = 2;
    second->Relations->AddPact(first);
    second->Relations->FindPact(first)->DaysLeft = 1;
    game.Player(1).Eliminated = true;

    ASSERT_TRUE(engine.ProcessTurns());

    EXPECT_FALSE(first->Relations->HasPact(second));
    ASSERT_TRUE(first->Relations->HasPact(third));
    EXPECT_EQ(first->Relations->FindPact(third)->DaysLeft, 1);
    // A player out of the race keeps his pacts as they stood.
    ASSERT_TRUE(second->Relations->HasPact(first));
    EXPECT_EQ(second->Relations->FindPact(first)->DaysLeft, 1);
}
