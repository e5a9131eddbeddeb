#include "Player.h"

#include "Borrowed_store.h"
#include "Campaign_regional.h"
#include "Campaign_tx.h"
#include "Convert_error.h"
#include "Format_settings.h"
#include "Interviewer.h"
#include "News_story.h"
#include "Party.h"
#include "Players_fixture.h"
#include "Poll.h"
#include "Round_trip.h"
#include "Test_support.h"

#include <gtest/gtest.h>

namespace {

TNewsStory Story(const char* id, const char* headline = "Same headline") {
    TNewsStory story{QString::fromUtf8(id)};
    story.Headline = QString::fromUtf8(headline);
    return story;
}

QString SaveSpins(const TPlayer::TSpins& spins) {
    TSaveWriter writer;
    spins.Save(writer);
    return QString::fromUtf8(writer.Bytes());
}

} // namespace

TEST(PlayerSpins, AllocationsAreMadeOnFirstUseAndKeyedByTheStory) {
    TPlayersGame game;
    TPlayer::TSpins& spins = *game.owner->Spins;
    const TNewsStory first = Story("7");
    const TNewsStory second = Story("8");

    EXPECT_EQ(spins.GetAction(first), 0) << "asking makes the entry";
    ASSERT_EQ(spins.Entries.size(), 1u);
    EXPECT_EQ(spins.Entries[0].StoryId, "7");
    spins.AddPoints(second, 1);
    spins.AddPoints(second, 1);
    spins.AddPoints(second, -1);
    EXPECT_EQ(spins.GetPoints(second), 1);
    ASSERT_EQ(spins.Entries.size(), 2u) << "stories sharing a headline keep their own entries";

    spins.SetAction(second, 2);
    spins.SetAction(second, 4);
    spins.SetAction(second, -1);
    EXPECT_EQ(spins.GetAction(second), 2) << "a code a save could not hold is ignored";
    EXPECT_EQ(spins.Entries.size(), 2u);
    EXPECT_EQ(SaveSpins(spins), "0\n0\n2\n7\n0\n0\n8\n1\n2\n");
}

TEST(PlayerSpins, PointsOfATurnFollowTheSpinStrength) {
    TPlayersGame game;
    TPlayer::TSpins& spins = *game.owner->Spins;
    const std::pair<double, int> cases[] = {{0, 0}, {1, 1}, {2, 1}, {4.5, 2}, {6, 3}, {9, 5}, {10, 5}};
    for (const auto& [strength, points] : cases) {
        SCOPED_TRACE(strength);
        game.owner->Leader->SpinStrength = strength;
        EXPECT_EQ(spins.GetPointsOfTurn(), points);
    }

    game.owner->Leader->SpinStrength = 6;
    const TNewsStory first = Story("1");
    const TNewsStory second = Story("2");
    spins.AddPoints(first, 2);
    spins.AddPoints(second, 2);
    EXPECT_EQ(spins.GetPointsAssigned(), 4);
    EXPECT_EQ(spins.GetPointsLeft(), -1);
    spins.AddPoints(first, spins.GetPointsLeft());
    EXPECT_EQ(spins.GetPoints(first), 1);
    EXPECT_EQ(spins.GetPointsLeft(), 0);

    TPlayer leaderless;
    EXPECT_EQ(leaderless.Spins->GetPointsOfTurn(), 0);
}

TEST(PlayerSpins, ActionWordsReadBackToTheirCodes) {
    for (int code = 0; code < 4; ++code)
        EXPECT_EQ(TPlayer::TSpins::ParseAction(TPlayer::TSpins::ActionText(code)), code);
    const std::pair<const char*, int> words[] = {{"Help", 3},  {"NEUTRALIZE", 1}, {"flip", 2},
                                                 {" flip", 0}, {"", 0},           {"spinning", 0}};
    for (const auto& [word, code] : words) {
        SCOPED_TRACE(word);
        EXPECT_EQ(TPlayer::TSpins::ParseAction(QString::fromUtf8(word)), code);
    }
    EXPECT_EQ(TPlayer::TSpins::ActionText(3), "Help");
    EXPECT_TRUE(TPlayer::TSpins::ActionText(4).isEmpty());
    EXPECT_TRUE(TPlayer::TSpins::ActionText(-1).isEmpty());
}

TEST(PlayerSpins, TheSpinBlockRoundTrips) {
    TPlayersGame game;
    EXPECT_EQ(SaveSpins(*game.owner->Spins), "0\n0\n0\n") << "a new player's block";

    TPlayer::TSpins& spins = *game.owner->Spins;
    spins.AutoSpin = true;
    spins.AddPoints(Story("12"), 3);
    spins.SetAction(Story("5"), 3);
    const QString written = ExpectRoundTrip([&](TSaveWriter& writer) { spins.Save(writer); },
                                            [&](TSaveReader& reader, TSaveWriter& writer) {
                                                TPlayer::TSpins loaded(game.owner);
                                                loaded.Load(reader);
                                                EXPECT_TRUE(loaded.AutoSpin);
                                                EXPECT_FALSE(loaded.AutoSpinSurrogates);
                                                loaded.Save(writer);
                                            });
    EXPECT_EQ(written, "1\n0\n2\n12\n3\n0\n5\n0\n3\n");
    ExpectEveryCutFails(written, [&](TSaveReader& reader) { TPlayer::TSpins(game.owner).Load(reader); });
}

TEST(PlayerInterviewOffers, OffersAreAddedCountedAndCleared) {
    TInterviewer ann;
    ann.Name = QStringLiteral("Ann Ames");
    TPlayer::TInterviewOffers offers;
    EXPECT_EQ(offers.GetAcceptedCount(), 0);
    offers.Clear();
    EXPECT_EQ(offers.GetOfferCount(), 0);

    TPlayer::TInterviewOffer* first = offers.AddOffer(&ann);
    EXPECT_EQ(first->Interviewer, &ann);
    EXPECT_FALSE(first->Accepted);
    EXPECT_EQ(first->ExpectedEffect, 0.0);
    offers.AddOffer(&ann)->Accepted = true;
    offers.AddOffer(&ann);
    EXPECT_EQ(offers.GetOfferCount(), 3) << "one interviewer may offer several times";
    EXPECT_EQ(offers.GetAcceptedCount(), 1);
    offers.GetOffer(2)->Accepted = true;
    EXPECT_EQ(offers.GetAcceptedCount(), 2);
    offers.Clear();
    EXPECT_EQ(offers.GetOfferCount(), 0);
    EXPECT_EQ(offers.GetAcceptedCount(), 0);
}

TEST(PlayerInterviewOffers, TheOfferBlockRoundTripsWithItsRealsExact) {
    TInterviewer ann;
    ann.Name = QStringLiteral("Ann Ames");
    TPlayer::TInterviewOffers offers;
    offers.AddOffer(&ann)->ExpectedEffect = -1.5;
    offers.AddOffer(&ann)->Accepted = true;
    offers.AddOffer(&ann)->ExpectedEffect = 0.1 + 0.2;
    TScopedDecimalSeparator comma(QChar(','));
    const QString written = ExpectRoundTrip([&](TSaveWriter& writer) { offers.Save(writer); },
                                            [&](TSaveReader& reader, TSaveWriter& writer) {
                                                TPlayer::TInterviewOffers loaded;
                                                loaded.Load(reader);
                                                ASSERT_EQ(loaded.GetOfferCount(), 3);
                                                EXPECT_EQ(loaded.GetOffer(0)->InterviewerName, "Ann Ames");
                                                EXPECT_EQ(loaded.GetOffer(0)->Interviewer, nullptr);
                                                EXPECT_EQ(loaded.GetOffer(2)->ExpectedEffect, 0.1 + 0.2);
                                                loaded.Save(writer);
                                            });
    EXPECT_TRUE(written.startsWith("3\nAnn Ames\n0\n-1.5\nAnn Ames\n1\n0\nAnn Ames\n0\n0.3"))
        << written.toStdString();
    ExpectEveryCutFails(written, [](TSaveReader& reader) { TPlayer::TInterviewOffers().Load(reader); });
}

TEST(PlayerMessages, OnlyAHumanPlayerKeepsItsMessagesInOrder) {
    TPlayersGame game;
    TPlayer& human = *game.owner;
    TPlayer& computer = *game.rival;
    computer.PlayerType.Set(1);
    EXPECT_EQ(computer.Messages.AddMessage(QStringLiteral("Hello")), -1);
    EXPECT_TRUE(computer.Messages.Lines.isEmpty());
    EXPECT_EQ(human.Messages.AddMessage(QStringLiteral("Hello")), 0);
    EXPECT_EQ(human.Messages.AddMessage(QStringLiteral("Hello")), 1);
    EXPECT_EQ(human.Messages.AddMessage(QStringLiteral("Bye")), 2);
    EXPECT_EQ(human.Messages.Lines, (QStringList{"Hello", "Hello", "Bye"}));
}

namespace {

// The players' game over the test campaign, whose seat word is "riding".
class PlayerGoals : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.LoadFolder(FixturePath("campaigns/rivira-mini")));
        game.engine.CampaignStore = BorrowStore(store);
        game.engine.ScenarioTexts.SeatName = QStringLiteral("riding");
        total = store.GetTotalGeneralElectionSeats();
    }
    TPlayer::TGoals& Goals(std::initializer_list<std::pair<const char*, const char*>> goals) {
        TPlayer::TGoals& list = game.owner->Goals;
        list.List.clear();
        for (const auto& [kind, value] : goals)
            list.Add({QString::fromUtf8(kind), QString::fromUtf8(value)});
        return list;
    }
    // "n out of <total> ridings"
    QString Seats(int n) const { return QStringLiteral("%1 out of %2 ridings").arg(n).arg(total); }

    TCampaignTx store;
    TPlayersGame game;
    QString total;
};

} // namespace

TEST_F(PlayerGoals, TheGoalTextJoinsTheGoalsInTheirOrder) {
    ASSERT_FALSE(total.isEmpty());
    struct TCase {
        std::initializer_list<std::pair<const char*, const char*>> goals;
        QString text;
    };
    const TCase cases[] = {
        {{}, QString()},
        {{{"percentage", "45"}}, "Win at least 45%"},
        {{{"percentage", "45"}, {"seats", "200"}}, "Win at least 45% and " + Seats(200)},
        {{{"seats", "200"}, {"percentage", "45"}}, "Win at least " + Seats(200) + ", with at least 45%"},
        {{{"minority_government", "1"}, {"seats", "200"}},
         "Win a Minority Government, with at least " + Seats(200)},
        {{{"official_opposition", "1"}, {"percentage", "0"}, {"seats", "-1"}},
         "Become the Official Opposition"},
        {{{"seats", "200"}, {"percentage", "45"}, {"seats", "250"}},
         "Win at least " + Seats(200) + ", with at least 45% and " + Seats(250)},
        {{{"seats", "200"}, {"seats", "250"}},
         "Win at least " + Seats(200) + ", with at least " + Seats(250)},
        {{{"minority_government", "-1"}}, "Win a Minority Government"},
        {{{"minority_government", "0"}, {"official_opposition", "0"}, {"seats", "0"}}, QString()},
        {{{"percentage", "045"}, {"seats", "0200"}}, "Win at least 045% and " + Seats(200)},
        {{{"votes", "12"}, {"percentage", "-1"}}, QString()},
        {{{"seats", "90"}, {"official_opposition", "1"}},
         "Win at least " + Seats(90) + " and Become the Official Opposition"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Goals(c.goals).GetGoalText(), c.text);
    }
}

TEST_F(PlayerGoals, TheSeatsGoalIsTheLastSeatsValueThatIsNotMinusOne) {
    struct TCase {
        std::initializer_list<std::pair<const char*, const char*>> goals;
        int seats;
    };
    const TCase cases[] = {
        {{}, -1},
        {{{"seats", "0"}}, 0},
        {{{"seats", "-1"}}, -1},
        {{{"seats", "200"}, {"seats", "250"}}, 250},
        {{{"seats", "200"}, {"seats", "-1"}}, 200},
        {{{"percentage", "45"}, {"seats", "0200"}}, 200},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Goals(c.goals).GetSeatsGoal(), c.seats);

    TPlayer::TGoals& goals = Goals({{"percentage", "x"}, {"seats", "many"}});
    EXPECT_EQ(goals.GetGoal(1).Value, "many");
    EXPECT_THROW(goals.GetGoal(2), std::out_of_range);
    EXPECT_THROW(goals.GetSeatsGoal(), EConvertError);
    EXPECT_THROW(goals.GetGoalText(), EConvertError);
    EXPECT_THROW(Goals({{"seats", ""}}).GetSeatsGoal(), EConvertError);
}

TEST(PlayerFocus, TheModesNameTheirWordsAndChooseTheStrategy) {
    TPlayersGame game;
    TPlayer& player = *game.owner;
    EXPECT_EQ(player.GetFocusText(), "General Election");
    EXPECT_EQ(player.GetFundingPlanText(), "General Election Balanced");
    EXPECT_EQ(&player.GetCurrentStrategy(), &player.Strategies.Strategy[0]);
    EXPECT_TRUE(player.IsFocusOnGeneralElection());
    EXPECT_FALSE(player.IsFocusOnPrimaries());
    const std::pair<int, const char*> focus[] = {
        {1, "All Primaries"}, {2, "Next Primaries"}, {3, ""}, {-1, ""}};
    for (const auto& [mode, words] : focus) {
        SCOPED_TRACE(mode);
        player.Strategies.Mode = mode;
        EXPECT_EQ(player.GetFocusText(), words);
        EXPECT_EQ(&player.GetCurrentStrategy(), &player.Strategies.Strategy[1]);
        EXPECT_FALSE(player.IsFocusOnGeneralElection());
        EXPECT_TRUE(player.IsFocusOnPrimaries());
    }
    const std::pair<int, const char*> plans[] = {{1, "General Election Just in time"},
                                                 {2, "Primaries Balanced"},
                                                 {3, "Primaries Just in time"},
                                                 {4, ""}};
    for (const auto& [plan, words] : plans) {
        player.Strategies.FinancialMode = plan;
        EXPECT_EQ(player.GetFundingPlanText(), words);
    }
}

TEST(PlayerGround, TotalsAddEveryFundamentalUnitsBallotLine) {
    TPlayersGame game;
    TPlayer& player = *game.owner;
    EXPECT_EQ(player.GetTotalOrgStrength(), 0.0) << "no ballot line anywhere";

    TParty* party = game.engine.Parties.Add(std::make_unique<TParty>(&game.engine));
    party->Id = QStringLiteral("P");
    player.Leader->Party = party;
    player.Leader->Nominee = true;
    for (TPU* unit : {game.ashford, game.cove}) {
        TElection* general = unit->AddElection(std::make_unique<TElection>(unit));
        general->Campaigns.AddCampaign(party, QString(), true, TBallotEntryTexts{});
    }
    EXPECT_EQ(player.GetTotalOrgStrength(), 0.0);
    EXPECT_EQ(player.GetTotalFootsoldiers(), 0.0);

    TCampaignRegional& ashford = *game.ashford->GetLeaderCampaign(player.Leader);
    TCampaignRegional& cove = *game.cove->GetLeaderCampaign(player.Leader);
    ashford.OrgStrengthLevel = 2;
    ashford.FootsoldiersLevel = 1;
    cove.OrgStrengthLevel = 3;
    cove.FootsoldiersLevel = 4;
    cove.Targeted = true;
    EXPECT_EQ(player.GetTotalOrgStrength(), 2.0 + 3 + 1) << "a targeted unit counts one level more";
    EXPECT_EQ(player.GetTotalFootsoldiers(), 5.0) << "and nothing more in Footsoldiers; Bay has no line";
}

namespace {

class PlayerPollLinks : public testing::Test {
protected:
    void SetUp() override {
        game.AddPartyOfThePlayers();
        for (const char* id : {"G1", "G2", "R1"})
            engine().PollStore.CreatePoll(game.owner, nullptr, true, 42000, QString::fromUtf8(id));
    }
    TGameEngine& engine() { return game.engine; }
    TPoll* Poll(const char* id) { return engine().PollStore.FindPoll(QString::fromUtf8(id)); }

    // The owner's block with its poll lines replaced, read back into a new player.
    std::unique_ptr<TPlayer> Reload(const QString& general, const QString& primaries) {
        TSaveWriter writer;
        game.owner->Save(writer);
        QString text = QString::fromUtf8(writer.Bytes());
        const QString lines = QStringLiteral("\nMARA\n0\n");
        const qsizetype at = text.indexOf(lines) + lines.size();
        const qsizetype end = text.indexOf(QLatin1Char('\n'), text.indexOf(QLatin1Char('\n'), at) + 1);
        text.replace(at, end - at, general + QLatin1Char('\n') + primaries);
        auto player = std::make_unique<TPlayer>(&engine());
        TSaveReader reader(text.toUtf8(), QStringLiteral("x.sav"));
        player->Load(reader, engine().Parties, engine().RootUnit.get(), &engine());
        return player;
    }

    TPlayersGame game;
};

} // namespace

TEST_F(PlayerPollLinks, CurrentPollsAndHistoriesAreLinkedAfterTheLoad) {
    game.owner->CurrentPolls.GeneralPoll = Poll("G2");
    game.owner->GeneralPolls.Add(Poll("G1"));
    game.owner->GeneralPolls.Add(Poll("G2"));
    game.owner->PrimaryPolls.Add(Poll("R1"));
    TSaveWriter writer;
    game.owner->Save(writer);
    const QString written = QString::fromUtf8(writer.Bytes());
    EXPECT_TRUE(written.contains("\nMARA\n0\nG2\nNULL\n1\nR1\n2\nG1\nG2\n")) << written.toStdString();

    std::unique_ptr<TPlayer> loaded = Reload(QStringLiteral("G2"), QStringLiteral("R1"));
    EXPECT_EQ(loaded->CurrentPolls.GeneralPoll, nullptr) << "not before the link step";
    loaded->LinkPollsAfterLoad(engine());
    EXPECT_EQ(loaded->CurrentPolls.GeneralPoll, Poll("G2"));
    EXPECT_EQ(loaded->CurrentPolls.PrimaryPoll, Poll("R1"));
    EXPECT_EQ(loaded->GeneralPolls.GetPoll(1), Poll("G2"));
    EXPECT_EQ(loaded->PrimaryPolls.GetPoll(0), Poll("R1"));
    TSaveWriter again;
    loaded->Save(again);
    EXPECT_TRUE(QString::fromUtf8(again.Bytes()).contains("\nMARA\n0\nG2\nR1\n1\nR1\n2\nG1\nG2\n"));

    loaded = Reload(QStringLiteral("NULL"), QStringLiteral("NULL"));
    loaded->LinkPollsAfterLoad(engine());
    EXPECT_EQ(loaded->CurrentPolls.GeneralPoll, nullptr);
    EXPECT_EQ(loaded->CurrentPolls.PrimaryPoll, nullptr);

    // The store's own link step reaches every player.
    game.owner->CurrentPolls = {};
    game.owner->CurrentPolls.PrimaryPollId = QStringLiteral("G1");
    engine().PollStore.ResolveLoaded();
    EXPECT_EQ(game.owner->CurrentPolls.PrimaryPoll, Poll("G1"));
}

TEST_F(PlayerPollLinks, AnIdNamingNoPollIsADamagedSave) {
    for (const auto& [general, primaries] : {std::pair{"G9", "NULL"}, std::pair{"G1", "R9"}}) {
        SCOPED_TRACE(general);
        std::unique_ptr<TPlayer> loaded = Reload(QString::fromUtf8(general), QString::fromUtf8(primaries));
        try {
            loaded->LinkPollsAfterLoad(engine());
            ADD_FAILURE() << "linked";
        } catch (const EDamagedSave& e) {
            EXPECT_TRUE(e.Message().contains("x.sav")) << e.Message().toStdString();
            EXPECT_GT(e.Line(), 3);
        }
    }
}
