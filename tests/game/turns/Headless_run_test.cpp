// Whole computer-only games run without a window: the transcript of the run campaign against its golden file,
// the same seed giving the same game in one process and in two, a game saved and loaded after every turn
// going on as if it never was, the stock campaign played to its end, and runs that end with a message.
//
// The golden transcript is rewritten, never compared, when MERIDANE_REGENERATE_GOLDEN=1 is set:
//   MERIDANE_REGENERATE_GOLDEN=1 ./build/tests/game_tests --gtest_filter='HeadlessRun.RunCampaign*'

#include "../engine/Creation_fixture.h"
#include "Campaign_tx.h"
#include "Creation_report.h"
#include "Election.h"
#include "Folders.h"
#include "Format_settings.h"
#include "Headless_run.h"
#include "Political_unit.h"
#include "Saved_game.h"
#include "Test_support.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

QString RunCampaign() {
    return FixturePath(QStringLiteral("campaigns/rivira-run"));
}

QString GoldenFile() {
    return FixturePath(QStringLiteral("golden/rivira-run-seed-1.txt"));
}

constexpr std::uint64_t GoldenSeed = 1;

std::shared_ptr<TCampaignTx> Load(const QString& folder) {
    auto store = std::make_shared<TCampaignTx>();
    EXPECT_TRUE(store->LoadFolder(folder)) << folder.toStdString();
    return store;
}

THeadlessRunResult PlayGame(const QString& folder, std::uint64_t seed, THeadlessRunOptions options = {}) {
    options.Seed = seed;
    options.WantTranscript = true;
    return RunComputerOnlyGame(Load(folder), options);
}

// An after-turn hook that puts a saved and loaded copy of the game in place of the one that played the turn.
std::function<QString(std::unique_ptr<TGameEngine>&)> SaveAndLoad(const TCampaignFolders& folders) {
    return [folders](std::unique_ptr<TGameEngine>& engine) {
        TLoadedGame loaded =
            TGameEngine::LoadGameBytes(engine->SaveGameBytes({}), QStringLiteral("turn.sav"), folders);
        if (loaded.Error)
            return loaded.Error->Message();
        engine = std::move(loaded.Engine);
        return QString();
    };
}

QString Text(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The first line where the two differ, for a readable failure.
std::string FirstDifference(const QStringList& expected, const QStringList& actual) {
    const qsizetype common = std::min(expected.size(), actual.size());
    for (qsizetype i = 0; i < common; ++i)
        if (expected[i] != actual[i])
            return "line " + std::to_string(i + 1) + ":\n  expected: " + expected[i].toStdString() +
                   "\n  actual:   " + actual[i].toStdString();
    return "lengths " + std::to_string(expected.size()) + " and " + std::to_string(actual.size());
}

void ExpectSameTranscript(const QStringList& expected, const QStringList& actual) {
    EXPECT_TRUE(expected == actual) << FirstDifference(expected, actual);
}

// A turn step that throws, as a fault deep in a phase would.
class TFailingStep : public TGameEngine::TTurnObserver {
public:
    TFailingStep(std::string step, int turn) : step(std::move(step)), turn(turn) {}
    void StepStarting(const char* name) override {
        if (std::string(name) == "TIssuesG::RefreshLeaderDistances")
            ++turnsStarted;
        if (turnsStarted == turn && step == name)
            throw std::runtime_error("injected failure");
    }

private:
    std::string step;
    int turn;
    int turnsStarted = 0;
};

const char* ChildOutput = "MERIDANE_HEADLESS_RUN_OUT";

// The run campaign copied to a folder of its own, each (file, from, to) edit replacing the first occurrence.
struct TRunCampaignCopy {
    QTemporaryDir folder;

    explicit TRunCampaignCopy(const std::vector<std::array<QString, 3>>& edits) {
        EXPECT_TRUE(folder.isValid());
        const QDir source(RunCampaign());
        for (const QString& name : source.entryList(QDir::Files)) {
            QFile in(source.filePath(name));
            EXPECT_TRUE(in.open(QIODevice::ReadOnly));
            QString text = QString::fromUtf8(in.readAll());
            for (const auto& [file, from, to] : edits) {
                if (file != name)
                    continue;
                const qsizetype at = text.indexOf(from);
                EXPECT_GE(at, 0) << from.toStdString();
                if (at >= 0)
                    text.replace(at, from.size(), to);
            }
            QFile out(QDir(folder.path()).filePath(name));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
        }
    }
    QString Path() const { return folder.path(); }
};

// The run campaign begun at the general election: a day a turn.
std::vector<std::array<QString, 3>> WithoutPrimaries() {
    return {{QStringLiteral("scenario.xml"), QStringLiteral("<primaries option=\"yes\">"),
             QStringLiteral("<primaries option=\"no\">")}};
}

} // namespace

TEST(HeadlessRun, RunCampaignIsAcceptedByTheIntegrityCheck) {
    const auto store = Load(RunCampaign());
    const QList<TIntegrityProblem> problems = store->CheckCampaignIntegrity();
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems";
}

// Whether the game opens with the primaries or at the general election, every voter group gets its starting
// support from the run campaign's figures, and every riding's general election counts votes from the first
// day.
TEST(HeadlessRun, RunCampaignGivesEveryRidingVotersWithOrWithoutPrimaries) {
    for (const bool primaries : {true, false}) {
        SCOPED_TRACE(primaries ? "with primaries" : "at the general election");
        const auto store = CreationFixture::LoadStore(RunCampaign(), primaries);
        ASSERT_TRUE(store);
        SeedRandom(GoldenSeed);
        TGameCreation creation = TGameEngine::Create(store);
        ASSERT_TRUE(creation.Engine);
        for (const TCreationReportLine& line : creation.Report.Lines())
            EXPECT_FALSE(line.Message.contains(QStringLiteral("no starting support")))
                << line.Element.toStdString() << ": " << line.Message.toStdString();
        TGameEngine& game = *creation.Engine;
        CreationFixture::CountFirstDay(game);
        for (int u = 0; u < game.RootUnit->GetFundamentalCount(); ++u) {
            const TPU* riding = game.RootUnit->GetFundamental(u);
            const TElection* general = riding->FindElection(nullptr);
            ASSERT_TRUE(general) << riding->Name.toStdString();
            EXPECT_GT(general->Seats.Perc.GetRawVoteTotal().ToDouble(), 0.0) << riding->Name.toStdString();
        }
    }
}

TEST(HeadlessRun, RunCampaignPlaysToItsScoreAndMatchesTheGoldenTranscript) {
    const THeadlessRunResult result = PlayGame(RunCampaign(), GoldenSeed);
    ASSERT_TRUE(result.Finished()) << result.Error.toStdString();
    EXPECT_EQ(result.Campaign, QStringLiteral("Rivira Run 2021"));
    EXPECT_EQ(result.Questions, 0);
    EXPECT_EQ(result.ChamberSeats, 8);
    ASSERT_EQ(result.Parties.size(), 3u);
    const std::int64_t seats = std::accumulate(result.Parties.begin(), result.Parties.end(), std::int64_t{0},
                                               [](std::int64_t sum, const auto& p) { return sum + p.Seats; });
    EXPECT_EQ(seats, result.ChamberSeats);
    EXPECT_EQ(result.Scores.size(), 4u);
    for (const THeadlessScore& score : result.Scores) {
        EXPECT_NE(score.RatingWord, QStringLiteral("Unknown")) << score.Leader.toStdString();
        ASSERT_FALSE(score.Lines.isEmpty());
        EXPECT_TRUE(score.Lines.last().startsWith(QStringLiteral("Total: ")));
    }
    for (const QString& line : result.Transcript) {
        // No time of day, no path.
        EXPECT_FALSE(line.contains(QStringLiteral("rivira-run"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1Char('\n')));
    }

    const QString golden = GoldenFile();
    if (qEnvironmentVariable("MERIDANE_REGENERATE_GOLDEN") == QLatin1String("1")) {
        QDir().mkpath(QFileInfo(golden).path());
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(Text(result.Transcript).toUtf8());
        GTEST_SKIP() << "golden transcript rewritten: " << golden.toStdString();
    }
    QFile in(golden);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "no golden transcript at " << golden.toStdString();
    QString expected = QString::fromUtf8(in.readAll());
    expected.chop(1);
    ExpectSameTranscript(expected.split(QLatin1Char('\n')), result.Transcript);
}

TEST(HeadlessRun, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
    const THeadlessRunResult first = PlayGame(RunCampaign(), 7);
    const THeadlessRunResult second = PlayGame(RunCampaign(), 7);
    const THeadlessRunResult other = PlayGame(RunCampaign(), 8);
    ASSERT_TRUE(first.Finished()) << first.Error.toStdString();
    ExpectSameTranscript(first.Transcript, second.Transcript);
    EXPECT_NE(first.Transcript, other.Transcript);
}

TEST(HeadlessRun, TheTranscriptReadsTheSameWhateverTheDecimalSeparator) {
    const THeadlessRunResult plain = PlayGame(RunCampaign(), 7);
    const TScopedDecimalSeparator comma(QLatin1Char(','));
    ExpectSameTranscript(plain.Transcript, PlayGame(RunCampaign(), 7).Transcript);
    EXPECT_EQ(DecimalSeparator(), QLatin1Char(','));
}

// A leader the set-up left to a human is the computer's before the game is made: the game is the one where
// nobody was human, and nothing is asked.
TEST(HeadlessRun, EveryLeaderIsPlayedByTheComputerFromCreationOn) {
    const TRunCampaignCopy human(
        {{QStringLiteral("parties.xml"), QStringLiteral("<campaign_type value=\"official\"/>"),
          QStringLiteral("<campaign_type value=\"official\"/><status on=\"human\"/>")}});
    const auto store = Load(human.Path());
    WriteComputerOnlySettings(*store, 0);
    EXPECT_EQ(TCampaignTx::GetLeaderStatusOn(store->FindParty(QStringLiteral("SOC")),
                                             QStringLiteral("SOC_HALVORSEN"))
                  .toStdString(),
              "computer");

    const THeadlessRunResult result = PlayGame(human.Path(), 7);
    ASSERT_TRUE(result.Finished()) << result.Error.toStdString();
    EXPECT_EQ(result.Questions, 0);
    QStringList expected = PlayGame(RunCampaign(), 7).Transcript;
    ExpectSameTranscript(expected, result.Transcript);
}

// Run by the next test in a process of its own; skipped otherwise.
TEST(HeadlessRun, ChildProcessWritesItsTranscript) {
    const QString path = qEnvironmentVariable(ChildOutput);
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as the child of TheSameSeedPlaysTheSameGameInTwoProcesses";
    const THeadlessRunResult result = PlayGame(RunCampaign(), 7);
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(Text(result.Transcript).toUtf8());
}

TEST(HeadlessRun, TheSameSeedPlaysTheSameGameInTwoProcesses) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList texts;
    for (int child = 0; child < 2; ++child) {
        const QString path = folder.filePath(QStringLiteral("child%1.txt").arg(child));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildOutput), path);
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=HeadlessRun.ChildProcessWritesItsTranscript")});
        ASSERT_TRUE(process.waitForFinished(600000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardOutput().toStdString();
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        texts.append(QString::fromUtf8(in.readAll()));
    }
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_EQ(texts[0], Text(PlayGame(RunCampaign(), 7).Transcript));
}

TEST(HeadlessRun, AGameSavedAndLoadedAfterEveryTurnTellsTheSameStory) {
    QTemporaryDir documents;
    const TFolderRootsScope roots(FixturePath(QStringLiteral("../..")), documents.path());
    const TRunCampaignCopy general(WithoutPrimaries());
    for (const QString& folder : {RunCampaign(), general.Path()}) {
        SCOPED_TRACE(folder.toStdString());
        const TCampaignFolders folders{GetScenariosFolder(), QFileInfo(folder).path()};
        const THeadlessRunResult straight = PlayGame(folder, GoldenSeed);
        ASSERT_TRUE(straight.Finished()) << straight.Error.toStdString();

        THeadlessRunOptions options;
        options.AfterTurn = SaveAndLoad(folders);
        const THeadlessRunResult reloaded = PlayGame(folder, GoldenSeed, options);
        ASSERT_TRUE(reloaded.Finished()) << reloaded.Error.toStdString();
        EXPECT_GT(reloaded.Turns, 3);
        ExpectSameTranscript(straight.Transcript, reloaded.Transcript);
    }
}

// The run campaign leaves no party a majority of its own and goes to talks; begun at the general election,
// one party carries it alone.
TEST(HeadlessRun, PinnedRunsEndWithAMajorityAndWithTalks) {
    using TOutcomeKind = TGameEngine::TElectionNight::TOutcomeKind;
    const TRunCampaignCopy general(WithoutPrimaries());
    const THeadlessRunResult majority = PlayGame(general.Path(), GoldenSeed);
    ASSERT_TRUE(majority.Finished()) << majority.Error.toStdString();
    EXPECT_EQ(OutcomeName(majority.Outcome).toStdString(), "Majority");
    EXPECT_EQ(majority.Winner.toStdString(), "Ingrid Halvorsen");
    EXPECT_TRUE(majority.CoalitionPartners.isEmpty());

    const THeadlessRunResult talks = PlayGame(RunCampaign(), GoldenSeed);
    ASSERT_TRUE(talks.Finished()) << talks.Error.toStdString();
    const TOutcomeKind outcome = talks.Outcome;
    EXPECT_TRUE(outcome == TOutcomeKind::Coalition || outcome == TOutcomeKind::ConfidenceAndSupply ||
                outcome == TOutcomeKind::Minority)
        << OutcomeName(outcome).toStdString();
    EXPECT_EQ(talks.Questions, 0);
}

TEST(HeadlessRun, TheStockCampaignPlaysToItsEndWithEveryPlayerScored) {
    const THeadlessRunResult result = PlayGame(CreationFixture::StockCampaign(), 2015);
    ASSERT_TRUE(result.Finished()) << result.Error.toStdString();
    EXPECT_EQ(result.Questions, 0);
    EXPECT_GT(result.Turns, 1);
    EXPECT_GT(result.ElectionDate, 0);
    EXPECT_EQ(result.ChamberSeats, 340);
    EXPECT_NE(OutcomeName(result.Outcome).toStdString(), "Undecided");
    const std::int64_t seats = std::accumulate(result.Parties.begin(), result.Parties.end(), std::int64_t{0},
                                               [](std::int64_t sum, const auto& p) { return sum + p.Seats; });
    EXPECT_EQ(seats, result.ChamberSeats);
    EXPECT_EQ(result.Scores.size(), 6u);
    for (const THeadlessScore& score : result.Scores)
        EXPECT_NE(score.RatingWord, QStringLiteral("Unknown")) << score.Leader.toStdString();
}

// Election night carries a bloc by its largest party, so whoever governs with coalition partners holds at
// least as many seats as each of them; a majority or minority government has no partners. Seed 1 ends with a
// bloc's government and seed 7 with a minority government of a bloc's largest party; should no seed end with
// a bloc's government any more, the test says so.
TEST(HeadlessRun, TheStockCampaignsBlocGovernmentsAreLedByTheirLargestParty) {
    THeadlessRunOptions options;
    options.PersonsCount = 500;
    int blocGovernments = 0;
    for (const std::uint64_t seed : {1, 7}) {
        SCOPED_TRACE(seed);
        const THeadlessRunResult result = PlayGame(CreationFixture::StockCampaign(), seed, options);
        ASSERT_TRUE(result.Finished()) << result.Error.toStdString();
        QMap<QString, std::int64_t> seatsOfLeader;
        for (const THeadlessScore& score : result.Scores)
            for (const THeadlessPartyResult& party : result.Parties)
                if (party.Party == score.Party)
                    seatsOfLeader.insert(score.Leader, party.Seats);
        using TOutcomeKind = TGameEngine::TElectionNight::TOutcomeKind;
        if (result.Outcome != TOutcomeKind::Coalition &&
            result.Outcome != TOutcomeKind::ConfidenceAndSupply) {
            EXPECT_TRUE(result.CoalitionPartners.isEmpty())
                << result.CoalitionPartners.join(", ").toStdString();
            EXPECT_TRUE(result.SupplyPartners.isEmpty()) << result.SupplyPartners.join(", ").toStdString();
        }
        if (result.CoalitionPartners.isEmpty())
            continue;
        ++blocGovernments;
        ASSERT_TRUE(seatsOfLeader.contains(result.Winner)) << result.Winner.toStdString();
        for (const QString& partner : result.CoalitionPartners) {
            ASSERT_TRUE(seatsOfLeader.contains(partner)) << partner.toStdString();
            EXPECT_GE(seatsOfLeader[result.Winner], seatsOfLeader[partner])
                << result.Winner.toStdString() << " leads " << partner.toStdString();
        }
    }
    if (blocGovernments == 0)
        GTEST_SKIP() << "none of the seeds ended with a bloc's government: choose others";
}

// The stock campaign at the least voter detail, saved and loaded after every turn, against the game played
// straight. The slowest test: a save of the stock game is some 50 MB.
TEST(HeadlessRun, TheStockCampaignSavedAndLoadedAfterEveryTurnTellsTheSameStory) {
    QTemporaryDir documents;
    const TFolderRootsScope roots(FixturePath(QStringLiteral("../..")), documents.path());
    const QString folder = CreationFixture::StockCampaign();
    const TCampaignFolders folders{GetScenariosFolder(), QFileInfo(folder).path()};
    THeadlessRunOptions options;
    options.PersonsCount = 500;
    const THeadlessRunResult straight = PlayGame(folder, 2015, options);
    ASSERT_TRUE(straight.Finished()) << straight.Error.toStdString();

    options.AfterTurn = SaveAndLoad(folders);
    const THeadlessRunResult reloaded = PlayGame(folder, 2015, options);
    ASSERT_TRUE(reloaded.Finished()) << reloaded.Error.toStdString();
    EXPECT_EQ(reloaded.Turns, straight.Turns);
    ExpectSameTranscript(straight.Transcript, reloaded.Transcript);
}

TEST(HeadlessRun, RunsThatCannotGoOnEndWithTheirMessage) {
    {
        SCOPED_TRACE("no campaign");
        const THeadlessRunResult result = RunComputerOnlyGame(nullptr, {});
        EXPECT_EQ(result.Error, QStringLiteral("No campaign is loaded."));
    }
    {
        SCOPED_TRACE("a campaign that makes no game");
        const TRunCampaignCopy copy(
            {{QStringLiteral("scenario.xml"), QStringLiteral("<base_cp>12.5</base_cp>"),
              QStringLiteral("<base_cp>lots</base_cp>")}});
        const THeadlessRunResult result = PlayGame(copy.Path(), 1);
        EXPECT_FALSE(result.Finished());
        EXPECT_TRUE(result.Error.contains(QStringLiteral("scenario.xml"))) << result.Error.toStdString();
        EXPECT_TRUE(result.Error.contains(QStringLiteral("lots"))) << result.Error.toStdString();
        EXPECT_EQ(result.Turns, 0);
        EXPECT_TRUE(result.Scores.empty());
    }
    {
        SCOPED_TRACE("a turn that fails");
        TFailingStep failing("TEvents::ProcessDay", 3);
        THeadlessRunOptions options;
        options.Observer = &failing;
        const THeadlessRunResult result = PlayGame(RunCampaign(), 1, options);
        EXPECT_FALSE(result.Finished());
        EXPECT_EQ(result.Turns, 3);
        EXPECT_TRUE(result.Error.contains(QStringLiteral("Step: TEvents::ProcessDay")))
            << result.Error.toStdString();
        EXPECT_TRUE(result.Error.contains(QStringLiteral("injected failure"))) << result.Error.toStdString();
        EXPECT_TRUE(result.Messages.last().contains(QStringLiteral("injected failure")));
        EXPECT_TRUE(result.Transcript.last().startsWith(QStringLiteral("Stopped: ")));
        EXPECT_TRUE(result.Scores.empty());
    }
}
