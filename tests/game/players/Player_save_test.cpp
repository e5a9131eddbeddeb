#include "Player.h"

#include "Daily_news.h"
#include "Interviewer.h"
#include "Party.h"
#include "Players_fixture.h"
#include "Round_trip.h"

#include <gtest/gtest.h>

namespace {

// The players' game with its two players' candidates (MARA, OTTO) in party P's list, as a running game
// holds them, a day of news and two interviewers.
class PlayerBlock : public testing::Test {
protected:
    void SetUp() override {
        party = game.AddPartyOfThePlayers();
        auto& news = engine().News;
        news.Days.push_back(std::make_unique<TDailyNews>(&engine(), 42000));
        news.CurrentIndex = 0;
        news.Days[0]->AddStory(game.rival, game.tax, 3, -1, QStringLiteral("Gaffe"), 0);
        for (const char* name : {"Ann Ames", "Bo Berg"}) {
            engine().Interviews.Interviewers.push_back(std::make_unique<TInterviewer>());
            engine().Interviews.Interviewers.back()->Name = QString::fromUtf8(name);
        }
    }

    TGameEngine& engine() { return game.engine; }

    // Every member of the owner filled; the rival keeps what a new player has.
    void Fill() {
        TPlayer& p = *game.owner;
        p.PlayerType.Set(1);
        p.Goals.Add({QStringLiteral("seats"), QStringLiteral("40")});
        p.Goals.Add({QStringLiteral("official_opposition"), QString()});
        p.Messages.Lines = {QStringLiteral("Welcome"), QStringLiteral("  spaced  "), QString()};
        p.Strategies.Strategy[0].SetUnitScore(game.cove, 7);
        p.Strategies.Strategy[1].SetUnitIn(game.bay, true);
        p.Strategies.FinancialMode = 3;
        p.Strategies.Mode = 2;
        p.CurrentPolls.GeneralPollId = QStringLiteral("POLL3");
        p.GeneralPolls.PendingIds = {QStringLiteral("POLL1"), QStringLiteral("POLL3")};
        p.RunningMate = std::make_unique<ViceLeader>();
        p.RunningMate->Id = QStringLiteral("NULL");
        p.RunningMate->Leadership = 6.5;
        p.Notes = {QStringLiteral("Line one\nwith a break"), QStringLiteral("C:\\path")};
        p.RunningMateChosen = true;
        p.Hq->BonusCps = 1.5;
        p.Hq->TurnCps = 0.1 + 0.2;
        p.Hq->Morale = -1;
        auto creation = std::make_unique<THq::TRegionalCreations::TCreation>(42000);
        creation->Kind = 2;
        creation->Unit = game.ashford;
        creation->Required = 15;
        p.Hq->Creations->Items.push_back(std::move(creation));
        p.ReservedCount = 11;
        p.SwitchToHuman = true;
        p.CanPickRunningMate = true;
        p.Eliminated = true;
        p.DecisionScore = 73;
        p.LeaderSwitches = 2;
        p.Spins->AutoSpin = true;
        p.Spins->Entries = {{QStringLiteral("0"), 4, 3}, {QStringLiteral("99"), 2, 1}};
        p.InterviewOffers->List = {{QStringLiteral("Bo Berg"), nullptr, true, 12.5},
                                   {QStringLiteral("Ann Ames"), nullptr, false, 0}};
        p.Options.ShowDaysUntilPrimaries = false;
        p.Research->StartBreakthrough(game.tax, game.rival, TBreakthrough::Scandal, game.cove);
        p.Research->AddCompletedBreakthrough(game.housing, nullptr, TBreakthrough::Insight, game.north);
        p.Spies->CreateSpyOn(game.rival);
        game.rival->Spies->CreateSpyOn(game.owner);
    }

    QString SaveAll() {
        TSaveWriter writer;
        engine().Players.Save(writer);
        return QString::fromUtf8(writer.Bytes());
    }

    TPlayersGame game;
    TParty* party = nullptr;
};

} // namespace

TEST_F(PlayerBlock, APlayerWithEveryMemberFilledRoundTripsWithItsLinksRestored) {
    Fill();
    const QString written = ExpectRoundTrip(
        [&](TSaveWriter& writer) { engine().Players.Save(writer); },
        [&](TSaveReader& reader, TSaveWriter& writer) {
            engine().Players.Load(reader, &engine());
            engine().Players.LinkLoaded(engine());
            ASSERT_EQ(engine().PlayerCount(), 2);
            TPlayer& owner = *engine().Players.List[0];
            TPlayer& rival = *engine().Players.List[1];
            EXPECT_EQ(owner.Leader, party->GetCandidate(0));
            EXPECT_EQ(owner.Leader->Player, &owner);
            EXPECT_EQ(rival.Leader->Player, &rival);
            EXPECT_EQ(owner.Engine, &engine());
            EXPECT_EQ(owner.Messages.Lines, (QStringList{"Welcome", "  spaced  ", ""}));
            EXPECT_EQ(owner.Notes[0], "Line one\nwith a break");
            EXPECT_EQ(owner.CurrentPolls.GeneralPollId, "POLL3");
            EXPECT_TRUE(owner.CurrentPolls.PrimaryPollId.isEmpty());
            EXPECT_EQ(owner.GeneralPolls.PendingIds, (QStringList{"POLL1", "POLL3"}));
            ASSERT_NE(owner.RunningMate, nullptr) << "a running mate whose id is the absent-object text";
            EXPECT_EQ(owner.RunningMate->Id, "NULL");
            EXPECT_EQ(owner.RunningMate->Player, &owner);
            EXPECT_EQ(owner.RunningMate->Party, party);
            EXPECT_DOUBLE_EQ(owner.RunningMate->Leadership, 6.5);
            EXPECT_EQ(rival.RunningMate, nullptr);
            EXPECT_EQ(owner.Goals.List[1].Name, "official_opposition");
            EXPECT_EQ(owner.Strategies.Strategy[0].GetUnitScore(game.cove), 7);
            EXPECT_TRUE(owner.Strategies.Strategy[1].IsUnitIn(game.bay));
            EXPECT_EQ(&owner.GetCurrentStrategy(), &owner.Strategies.Strategy[1]);
            EXPECT_EQ(owner.Hq->Player, &owner);
            EXPECT_DOUBLE_EQ(owner.Hq->TurnCps, 0.1 + 0.2);
            EXPECT_EQ(owner.Hq->Creations->Items[0]->Unit, game.ashford);
            EXPECT_EQ(owner.Research->GetBreakthrough(0).target, &rival) << "a later player, found";
            EXPECT_EQ(owner.Spies->GetSpy(0).target, &rival);
            EXPECT_EQ(rival.Spies->GetSpy(0).target, &owner);

            // The link step: the spin on the news's story stays, the one on an expired story goes; each
            // offer is linked to its interviewer.
            ASSERT_EQ(owner.Spins->Entries.size(), 1u);
            EXPECT_EQ(owner.Spins->StoryOf(owner.Spins->Entries[0]), engine().News.Days[0]->GetStory(0));
            ASSERT_EQ(owner.InterviewOffers->GetOfferCount(), 2);
            EXPECT_EQ(owner.InterviewOffers->GetOffer(0)->Interviewer,
                      engine().Interviews.Interviewers[1].get());
            EXPECT_EQ(owner.InterviewOffers->GetOffer(1)->Interviewer,
                      engine().Interviews.Interviewers[0].get());
            // What the link step dropped is not written again.
            owner.Spins->Entries.push_back({QStringLiteral("99"), 2, 1});
            engine().Players.Save(writer);
        });
    EXPECT_TRUE(
        written.startsWith("2\n1\n2\nseats\n40\nofficial_opposition\n\nMARA\n3\nWelcome\n  spaced  \n\n"))
        << written.toStdString();
    EXPECT_TRUE(written.contains("\n2\n0\n4\n3\n99\n2\n1\n2\nBo Berg\n1\n12.5\nAnn Ames\n0\n0\n0\n"))
        << "the spin and offer blocks, then the option";
    ExpectEveryCutFails(written, [&](TSaveReader& reader) { engine().Players.Load(reader, &engine()); });
}

// An offer from an interviewer the game does not have would leave the offer with nobody to give the
// interview: the link step stops the load at the line that names him.
TEST_F(PlayerBlock, AnOfferFromAnUnknownInterviewerIsADamagedSave) {
    Fill();
    game.owner->InterviewOffers->List[1].InterviewerName = QStringLiteral("Cy Gone");
    const QString written = SaveAll();
    const int line = static_cast<int>(written.left(written.indexOf("\nCy Gone\n") + 1).count('\n')) + 1;
    TSaveReader reader(written.toUtf8(), QStringLiteral("game.sav"));
    engine().Players.Load(reader, &engine());
    try {
        engine().Players.LinkLoaded(engine(), QStringLiteral("game.sav"));
        ADD_FAILURE() << "linked";
    } catch (const EDamagedSave& e) {
        EXPECT_EQ(e.Line(), line);
        EXPECT_EQ(
            e.Message(),
            QString("The saved game \"game.sav\" is damaged at line %1: no interviewer has the name \"Cy "
                    "Gone\".")
                .arg(line));
    }
}

TEST_F(PlayerBlock, ANewPlayerWritesEmptyListsAndAbsentLinks) {
    TPlayer fresh(&engine());
    EXPECT_EQ(fresh.PlayerType.Get(), 0);
    EXPECT_EQ(fresh.DecisionScore, 50);
    EXPECT_EQ(fresh.ReservedCount, 10);
    EXPECT_TRUE(fresh.Options.ShowDaysUntilPrimaries);
    EXPECT_EQ(fresh.Strategies.Strategy[0].GetCount(), 3);
    EXPECT_TRUE(fresh.Strategies.Strategy[1].primaries);
    EXPECT_EQ(fresh.Spies->GetSpyCount(), 0);
    EXPECT_EQ(fresh.Research->GetBreakthroughCount(), 0);
    EXPECT_EQ(fresh.InterviewOffers->GetOfferCount(), 0);
    TSaveWriter writer;
    fresh.Save(writer);
    const QString text = QString::fromUtf8(writer.Bytes());
    EXPECT_TRUE(text.startsWith("0\n0\nNULL\n0\nNULL\nNULL\n0\n0\n0\n3\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\n0\n0\n0\n0\n1\n")) << "no spins (two flags and 0), no offers, the option";
}

TEST_F(PlayerBlock, ReferencesThatResolveToNothingAndWrongValuesAreDamagedSaves) {
    Fill();
    const QString written = SaveAll();
    struct TCase {
        const char* name;
        const char* from;
        const char* to;
    };
    const TCase cases[] = {
        {"unknown leader", "\nMARA\n3\nWelcome", "\nMARX\n3\nWelcome"},
        {"running mate without a candidate", "\nMARA\n3\nWelcome", "\nNULL\n3\nWelcome"},
        {"player out of its place", "\n11\n0\n1\n", "\n11\n1\n1\n"},
        {"financial mode", "\n3\n2\n2\nLine one", "\n4\n2\n2\nLine one"},
        {"spin action", "\n0\n4\n3\n99", "\n0\n4\n7\n99"},
        {"flag that is no flag", "\n12.5\nAnn Ames\n0\n0\n", "\n12.5\nAnn Ames\n2\n0\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QString changed = written;
        ASSERT_TRUE(changed.contains(QString::fromUtf8(c.from)));
        changed.replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        ASSERT_NE(changed, written);
        TSaveReader reader(changed.toUtf8(), QStringLiteral("x.sav"));
        EXPECT_THROW(engine().Players.Load(reader, &engine()), EDamagedSave);
    }
}
