#include "Game_engine.h"

#include "../players/Players_fixture.h"
#include "Creation_fixture.h"
#include "Random_source.h"
#include "Round_trip.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The players' game with its party, as a running game holds it: the blocks read into one of these must find
// the units, issues, leaders and parties the filled one names.
class TBlocksGame : public TPlayersGame {
public:
    TBlocksGame() { AddPartyOfThePlayers(); }
};

// One block kind: how a game writes it and how an empty game of the same shape reads it back.
struct TBlockKind {
    const char* name;
    std::function<void(const TGameEngine&, TSaveWriter&)> save;
    std::function<void(TGameEngine&, TSaveReader&)> load;
    // What the filled game's block ends with: the whole block where it has a fixed length.
    QString tail;
};

const TBlockKind& Kind(const char* name);

const std::vector<TBlockKind>& BlockKinds() {
    static const std::vector<TBlockKind> kinds = {
        {"barnstorm rules", [](const TGameEngine& e, TSaveWriter& w) { e.LeaderActivities.Save(w); },
         [](TGameEngine& e, TSaveReader& r) { e.LeaderActivities.Load(r); }, "3\n2\n4\n1.5\n"},
        {"advertising", [](const TGameEngine& e, TSaveWriter& w) { e.AdTypes.Save(w); },
         [](TGameEngine& e, TSaveReader& r) { e.AdTypes.Load(r); },
         "\n900\nBay\n2500\n1e+06\n40000\n3\n0.25\n0.5\n2\n10\n"},
        {"surrogate pool", [](const TGameEngine& e, TSaveWriter& w) { e.Surrogates.Save(w); },
         [](TGameEngine& e, TSaveReader& r) { e.Surrogates.Load(r); }, "\n4\n2\nCrusader\nCr\n"},
        {"calendar", [](const TGameEngine& e, TSaveWriter& w) { e.Calendar.Save(w); },
         [](TGameEngine& e, TSaveReader& r) { e.Calendar.Load(r); },
         "7\n3\n2\nold label\n5\n42000\n42100\n42010\n42050\n"},
        {"debates", [](const TGameEngine& e, TSaveWriter& w) { e.Debates.Save(w); },
         [](TGameEngine& e, TSaveReader& r) { e.Debates.Load(r); }, "\n12\n"},
        {"scenario factors", [](const TGameEngine& e, TSaveWriter& w) { e.ScenarioFactors.Save(w); },
         [](TGameEngine& e, TSaveReader& r) { e.ScenarioFactors.Load(r); },
         "2\n1.25\n0.5\n0.1\n4279246896\n"},
        {"game settings", [](const TGameEngine& e, TSaveWriter& w) { e.GameSettings.Save(w); },
         [](TGameEngine& e, TSaveReader& r) { e.GameSettings.Load(r); }, "0\n1\n1\n1\n2\n20000\n1\n1\n"},
        {"interviewers", [](const TGameEngine& e, TSaveWriter& w) { e.Interviews.Save(w); },
         [](TGameEngine& e, TSaveReader& r) { e.Interviews.Load(r); }, "2\nAnn Ames\n2\n0\n3\n\n6\n2\n1\n"},
        {"news", [](const TGameEngine& e, TSaveWriter& w) { e.News.Save(w); },
         [](TGameEngine& e, TSaveReader& r) { e.News.Load(r); }, "\n3\nThe writ drops\n1\n"},
        {"regional operations", [](const TGameEngine& e, TSaveWriter& w) { e.RegionalOps.Save(w); },
         [](TGameEngine& e, TSaveReader& r) { e.RegionalOps.Load(r); },
         "3\n2\n5\n5\n-1\n0.5\n7\n4\n2\n1\n0\n6\n0.1\n"},
        {"scenario texts", [](const TGameEngine& e, TSaveWriter& w) { e.ScenarioTexts.Save(w); },
         [](TGameEngine& e, TSaveReader& r) { e.ScenarioTexts.Load(r); },
         "$\nRiding\nRdg\nPrime Minister\n Parliament \nGovernor General\n\n"},
        {"polls", [](const TGameEngine& e, TSaveWriter& w) { e.PollStore.Save(w); },
         [](TGameEngine& e, TSaveReader& r) {
             e.PollStore.Load(r);
             e.PollStore.ResolveLoaded();
         },
         "\n1\nPOLL2\n9\n5\n3\n1\n"},
        {"scandals", [](const TGameEngine& e, TSaveWriter& w) { e.Scandals.Save(w); },
         [](TGameEngine& e, TSaveReader& r) { e.Scandals.Load(r); }, "1\nBay\n9\nHOUSING\nOTTO\n1\n0\n"},
        {"spy rules", [](const TGameEngine& e, TSaveWriter& w) { e.SpyOps.Save(w); },
         [](TGameEngine& e, TSaveReader& r) { e.SpyOps.Load(r); }, "0.05\n10\n-5\n2500\n"},
    };
    return kinds;
}

const TBlockKind& Kind(const char* name) {
    for (const TBlockKind& kind : BlockKinds())
        if (QLatin1String(kind.name) == QLatin1String(name))
            return kind;
    throw std::logic_error(name);
}

// Every member filled with values that tell the lines apart, lists with more than one entry where order
// could be lost.
class MemberBlocks : public testing::Test {
protected:
    void SetUp() override {
        TGameEngine& e = game.engine;
        e.LeaderActivities.TimesLeaderWithoutPenalty = 3;
        e.LeaderActivities.TimesViceLeaderWithoutPenalty = 2;
        e.LeaderActivities.TimesCrusaderWithoutPenalty = 4;
        e.LeaderActivities.CostCrusader = 1.5;

        e.AdTypes.Add(game.MakeAdType(QStringLiteral("RADIO")));
        e.AdTypes.Add(game.MakeAdType());
        e.AdTypes.MaxPerPlayer = 3;
        e.AdTypes.BonusLocalizedRegion = 0.25;
        e.AdTypes.BonusLocalizedConstituency = 0.5;
        e.AdTypes.AdsStrengthHighlySuccessfulMultiple = 2;
        e.AdTypes.AdHighlySuccessfulInsightBonus = 10;

        for (const char* id : {"S1", "S2"}) {
            e.Surrogates.List.push_back(
                std::make_unique<TSurrogate>(QStringList{"Ashford", "Bay"}, &e, QString::fromUtf8(id)));
            e.Surrogates.List.back()->Location = game.bay;
        }
        e.Surrogates.List.back()->WorksFor = QStringLiteral("OTTO");
        e.Surrogates.TurnsToCreate = 4;
        e.Surrogates.CpsPerTurnToCreate = 2;
        e.Surrogates.Name = QStringLiteral("Crusader");
        e.Surrogates.NameAbbrev = QStringLiteral("Cr");

        e.Calendar.DaysPerTurn = 7;
        e.Calendar.DayOfTurn = 3;
        e.Calendar.PollWeekday = 2;
        e.Calendar.Label = QStringLiteral("old label");
        e.Calendar.AdBanDaysBeforeElection = 5;
        e.Calendar.StartDate = 42000;
        e.Calendar.EndDate = 42100;
        // The time of day is not kept.
        e.Calendar.CurrentDate = 42010.75;
        e.Calendar.GeneralElectionStartDate = 42050;

        for (const int date : {42020, 42030}) {
            e.Debates.LeaderDebates.push_back(std::make_unique<TDebate>());
            e.Debates.LeaderDebates.back()->Date = date;
        }
        e.Debates.LeaderDebates[0]->InvitedPartyIds = {QStringLiteral("P")};
        e.Debates.LeaderDebates[0]->Participants.push_back(std::make_unique<TDebateParticipant>());
        e.Debates.LeaderDebates[0]->Participants.back()->LeaderId = QStringLiteral("MARA");
        e.Debates.ViceLeaderDebates.push_back(std::make_unique<TDebate>());
        e.Debates.ViceLeaderDebates.back()->IsViceLeader = true;
        e.Debates.EnergyPoints = 12;

        e.ScenarioFactors = {2, 1.25, 0.5, 0.1, 0xFF102030u};
        e.GameSettings = {false, true, true, 1, 2, 20000, true, true};

        for (const char* name : {"Ann Ames", ""}) {
            e.Interviews.Interviewers.push_back(std::make_unique<TInterviewer>());
            e.Interviews.Interviewers.back()->Name = QString::fromUtf8(name);
        }
        e.Interviews.Interviewers[0]->Stance = 2;
        e.Interviews.Interviewers[0]->Visibility = 0;
        e.Interviews.Interviewers[0]->Contentiousness = 3;
        e.Interviews.Interviewers[1]->Stance = 6;
        e.Interviews.Interviewers[1]->Visibility = 2;

        // Two kept days, the older one current, and a story waiting for the next day.
        e.News.Days.push_back(std::make_unique<TDailyNews>(&e, 42009));
        e.News.Days.push_back(std::make_unique<TDailyNews>(&e, 42010));
        e.News.CurrentIndex = 0;
        e.News.AddStory(game.rival, game.tax, 3, -1, QStringLiteral("Gaffe"), 0);
        e.News.Days[1]->AddStory(game.owner, game.housing, 2, 1, QStringLiteral("Rally"), 0);
        e.News.Pending = std::make_unique<TDailyNews>(&e, 42011);
        e.News.Pending->AddStory(game.owner, nullptr, 1, 0, QStringLiteral("Pick"), 0);
        e.News.InitialHeadline = QStringLiteral("The writ drops");
        e.News.ChanceScandalExhaustsItselfPerDay = 1;

        e.RegionalOps.Ground = {3, 2, 5, 5};
        e.RegionalOps.OrganizationalStrength = {-1, 0.5, 7, 4};
        e.RegionalOps.Targeted = {2, 1, 0, 6};
        e.RegionalOps.GotvPercentagePerPoint = 0.1;

        e.ScenarioTexts = {QStringLiteral("Riding"),
                           QStringLiteral("Rdg"),
                           QStringLiteral("$"),
                           QStringLiteral("Prime Minister"),
                           QStringLiteral(" Parliament "),
                           QStringLiteral("Governor General"),
                           QString()};

        e.PollStore.InitialSeatPlusMinus = 2;
        e.PollStore.CostSeat = 150;
        e.PollStore.CostNational = 5000;
        e.PollStore.CreatePoll(nullptr, nullptr, true, 42003, QStringLiteral("POLL1"));
        e.PollStore.National.Add(
            e.PollStore.CreatePoll(nullptr, nullptr, true, 42010, QStringLiteral("POLL2")));
        e.PollStore.Reserved = 9;
        e.PollStore.LockMargin = 5;
        e.PollStore.EdgeMargin = 3;
        e.PollStore.TieMargin = 1;

        e.Scandals.Effects.push_back(
            std::make_unique<TBreakthroughEffect>(game.housing, game.rival, game.bay, 9));
        e.Scandals.Effects.back()->nationalStory = true;

        e.SpyOps.ChanceCaughtPerDay = 0.05;
        e.SpyOps.IncreasesSpinningPercentage = 10;
        e.SpyOps.IfCaughtRelationsCost = -5;
        e.SpyOps.CostPerTurn = 2500;
    }

    static QString Written(const TBlockKind& kind, const TGameEngine& engine) {
        TSaveWriter writer;
        kind.save(engine, writer);
        return QString::fromUtf8(writer.Bytes());
    }

    TBlocksGame game;
};

} // namespace

TEST_F(MemberBlocks, EveryBlockRoundTripsIntoAnEmptyGameAndACutBlockNeverLoads) {
    for (const TBlockKind& kind : BlockKinds()) {
        SCOPED_TRACE(kind.name);
        TBlocksGame loaded;
        const QString written = ExpectRoundTrip([&](TSaveWriter& w) { kind.save(game.engine, w); },
                                                [&](TSaveReader& r, TSaveWriter& w) {
                                                    kind.load(loaded.engine, r);
                                                    kind.save(loaded.engine, w);
                                                });
        EXPECT_TRUE(written.endsWith(kind.tail)) << written.toStdString();
        ExpectEveryCutFails(written, [&](TSaveReader& r) {
            TBlocksGame fresh;
            kind.load(fresh.engine, r);
        });
    }
}

// What the round trip cannot see by itself: the links and the values the game goes on with.
TEST_F(MemberBlocks, ALoadedGameHoldsTheSameObjectsAndLinks) {
    TBlocksGame loaded;
    TGameEngine& e = loaded.engine;
    for (const char* name : {"advertising", "surrogate pool", "calendar", "news", "polls", "scandals"}) {
        TSaveReader reader(Written(Kind(name), game.engine).toUtf8());
        Kind(name).load(e, reader);
    }
    ASSERT_EQ(e.AdTypes.GetCount(), 2);
    EXPECT_EQ(e.AdTypes.GetAdType(1)->GetBroadcastCostInUnit(loaded.bay), 900) << "a cost by the unit's name";
    ASSERT_EQ(e.Surrogates.List.size(), 2u);
    EXPECT_EQ(e.Surrogates.List[1]->Location, loaded.bay);
    EXPECT_EQ(e.Surrogates.List[1]->WorksFor, "OTTO");
    EXPECT_EQ(e.Calendar.CurrentDate, 42010) << "the day, without its time";

    ASSERT_EQ(e.News.GetDayCount(), 2);
    EXPECT_EQ(e.News.Current(), e.News.GetDay(0));
    EXPECT_EQ(e.News.Current()->GetStory(0)->Headline, "Gaffe");
    EXPECT_EQ(e.News.GetDay(1)->GetStory(0)->Id, "1");
    EXPECT_EQ(e.News.Pending->Date, 42011);
    // Stories made after the load never take a loaded story's id.
    EXPECT_EQ(e.News.NewStory()->Id, "3");

    ASSERT_EQ(e.PollStore.Polls.size(), 2u);
    EXPECT_EQ(e.PollStore.National.GetPoll(0), e.PollStore.FindPoll("POLL2"));
    EXPECT_EQ(e.PollStore.FindPoll("POLL1")->Date, 42003);

    ASSERT_EQ(e.Scandals.Effects.size(), 1u);
    EXPECT_EQ(e.Scandals.Effects[0]->unit, loaded.bay);
    EXPECT_EQ(e.Scandals.Effects[0]->issue, loaded.housing);
    EXPECT_EQ(e.Scandals.Effects[0]->target, loaded.rival);

    // Loading appends to the lists a member holds, as the surrogate pool does.
    TSaveReader again(Written(Kind("surrogate pool"), game.engine).toUtf8());
    e.Surrogates.Load(again);
    EXPECT_EQ(e.Surrogates.List.size(), 4u);
}

// A game with nothing in its lists and the settings at the ends of their ranges.
TEST(MemberBlocksOfABareGame, EmptyListsAndExtremeSettingsRoundTrip) {
    TBlocksGame bare;
    TGameEngine& e = bare.engine;
    e.ScenarioFactors.TiedColor = 0xFFFFFFFFu;
    e.GameSettings.PersonsCount = 500;
    e.News.Days.push_back(std::make_unique<TDailyNews>(&e, 42000));
    e.News.CurrentIndex = 0;
    struct TCase {
        const char* kind;
        QString written;
    };
    const TCase cases[] = {
        {"barnstorm rules", "0\n0\n0\n0\n"},
        {"advertising", "0\n0\n0\n0\n0\n0\n"},
        {"surrogate pool", "0\n0\n0\n\n\n"},
        {"calendar", "1\n0\n0\n\n0\n0\n0\n0\n0\n"},
        {"debates", "0\n0\n0\n"},
        {"scenario factors", "0\n0\n1\n1\n4294967295\n"},
        {"game settings", "0\n0\n0\n0\n0\n500\n0\n0\n"},
        {"interviewers", "0\n"},
        {"news", "1\n42000\n0\n0\n0\n0\n0\n\n0\n"},
        {"polls", "0\n0\n0\n0\n0\n0\n0\n0\n0\n"},
        {"scandals", "0\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const TBlockKind& kind = Kind(c.kind);
        TBlocksGame loaded;
        const QString written = ExpectRoundTrip([&](TSaveWriter& w) { kind.save(e, w); },
                                                [&](TSaveReader& r, TSaveWriter& w) {
                                                    kind.load(loaded.engine, r);
                                                    kind.save(loaded.engine, w);
                                                });
        EXPECT_EQ(written, c.written);
    }
}

// The blocks of a game created from the test campaign, with the first day's polls taken and a scandal in
// play: each is read into a second game created the same way, whose lists of that kind are emptied first
// (reading appends), and written again.
TEST(MemberBlocksOfACreatedGame, EveryBlockRoundTrips) {
    struct TCreated {
        std::unique_ptr<TGameEngine> engine;
        explicit TCreated(bool firstDay) {
            engine = CreationFixture::CreateGame(CreationFixture::TestCampaign(), false, 57);
            if (!engine || !firstDay)
                return;
            CreationFixture::CountFirstDay(*engine);
            TPU* riding = engine->RootUnit->GetChild(0)->GetChild(0);
            engine->Scandals.Effects.push_back(std::make_unique<TBreakthroughEffect>(
                engine->Issues.GetIssue(0), engine->Players.List.back().get(), riding, 7));
        }
    };
    const TCreated filled(true);
    ASSERT_TRUE(filled.engine);
    const TGameEngine& e = *filled.engine;
    ASSERT_GT(e.Surrogates.List.size(), 0u);
    ASSERT_GT(e.Debates.LeaderDebates.size(), 0u);
    ASSERT_GT(e.Interviews.Interviewers.size(), 0u);
    ASSERT_GT(e.AdTypes.GetCount(), 0);
    ASSERT_GT(e.PollStore.Polls.size(), 0u);
    ASSERT_GT(e.News.GetDayCount(), 0);

    for (const TBlockKind& kind : BlockKinds()) {
        SCOPED_TRACE(kind.name);
        TCreated target(false);
        ASSERT_TRUE(target.engine);
        TGameEngine& t = *target.engine;
        ASSERT_TRUE(t.PollStore.Polls.empty()) << "a created game has taken no poll yet";
        t.Surrogates.List.clear();
        t.Debates.LeaderDebates.clear();
        t.Debates.ViceLeaderDebates.clear();
        t.Interviews.Interviewers.clear();
        t.News.Days.clear();
        t.News.CurrentIndex = -1;
        t.Scandals.Effects.clear();
        // The catalogue keeps its ad types to itself: a second one stands in for it, linked to the same game.
        TAdTypes adTypes(&t);
        const bool advertising = QLatin1String(kind.name) == QLatin1String("advertising");
        ExpectRoundTrip([&](TSaveWriter& w) { kind.save(e, w); },
                        [&](TSaveReader& r, TSaveWriter& w) {
                            if (advertising) {
                                adTypes.Load(r);
                                adTypes.Save(w);
                                return;
                            }
                            kind.load(t, r);
                            kind.save(t, w);
                        });
    }
}

// A block the game could not have written stops the load at the line that shows it, naming the file.
TEST_F(MemberBlocks, DamagedBlocksEndTheLoadWithFileAndLine) {
    struct TCase {
        const char* kind;
        const char* problem;
        // The first occurrence of from is replaced; the failure is reported lineAfterEdit lines after the
        // line where from's first full line starts (its first line when it starts with no line break).
        QString from, to;
        int lineAfterEdit;
    };
    const TCase cases[] = {
        {"advertising", "count too large", "2\n", "90\n", 0},
        {"surrogate pool", "count too large", "2\n", "9\n", 0},
        {"debates", "count too large", "2\n", "40\n", 0},
        {"interviewers", "count too large", "2\n", "3\n", 0},
        {"news", "count too large", "2\n", "900\n", 0},
        {"polls", "count too large", "\n2\nPOLL1\n", "\n50\nPOLL1\n", 0},
        {"scandals", "count too large", "1\n", "2\n", 0},
        {"advertising", "unknown unit", "\n900\nBay\n", "\n900\nNowhere\n", 1},
        {"surrogate pool", "unknown unit", "\nBay\n", "\nbay\n", 0},
        {"scandals", "unknown unit", "\nBay\n", "\nNowhere\n", 0},
        {"scandals", "unknown issue", "\nHOUSING\n", "\nROADS\n", 0},
        {"scandals", "unknown leader", "\nOTTO\n", "\nNOBODY\n", 0},
        {"polls", "unknown poll in the national list", "\n1\nPOLL2\n", "\n1\nPOLL7\n", 1},
        {"polls", "empty poll id", "\nPOLL1\n", "\n\n", 0},
        {"polls", "two polls under one id", "\nPOLL2\nNULL\n", "\nPOLL1\nNULL\n", 0},
        {"news", "no day", "2\n", "0\n", 0},
        {"news", "current day outside the list", "\n0\n42011\n", "\n2\n42011\n", 0},
        {"news", "no current day", "\n0\n42011\n", "\n-1\n42011\n", 0},
        {"calendar", "day of the turn outside the turn", "7\n3\n", "7\n8\n", 1},
        {"calendar", "no weekday", "7\n3\n2\n", "7\n3\n7\n", 2},
        {"calendar", "text where a number stands", "\n5\n42000\n", "\nfive\n42000\n", 0},
        {"barnstorm rules", "text where a number stands", "3\n", "three\n", 0},
        {"debates", "a real where the whole energy cost stands", "\n12\n", "\n12.5\n", 0},
        {"scenario factors", "text where a number stands", "\n0.1\n", "\n0,1x\n", 0},
        {"game settings", "text where a number stands", "\n20000\n", "\n2e4\n", 0},
        {"game settings", "persons count out of range", "\n20000\n", "\n20001\n", 0},
        {"game settings", "difficulty out of range", "\n1\n2\n", "\n1\n3\n", 1},
        {"regional operations", "text where a number stands", "\n0.5\n", "\nhalf\n", 0},
        {"polls", "text where a number stands", "\n150\n", "\n150 coins\n", 0},
        {"spy rules", "text where a number stands", "\n10\n", "\nten\n", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << ": " << c.problem);
        const TBlockKind& kind = Kind(c.kind);
        QString edited = Written(kind, game.engine);
        const qsizetype at = edited.indexOf(c.from);
        ASSERT_GE(at, 0) << edited.toStdString();
        edited.replace(at, c.from.size(), c.to);
        const int editLine = static_cast<int>(edited.left(at + 1).count('\n')) + 1;
        TBlocksGame loaded;
        TSaveReader reader(edited.toUtf8(), QStringLiteral("game.sav"));
        try {
            kind.load(loaded.engine, reader);
            ADD_FAILURE() << "loaded";
        } catch (const EDamagedSave& e) {
            const int line = editLine + c.lineAfterEdit;
            EXPECT_EQ(e.Line(), line) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().startsWith(
                QString("The saved game \"game.sav\" is damaged at line %1:").arg(line)))
                << e.Message().toStdString();
        }
    }
}
