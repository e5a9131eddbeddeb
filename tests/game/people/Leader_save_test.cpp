#include "Leader.h"

#include "Game_engine.h"
#include "People_fixture.h"
#include "Qt_printers.h"
#include "Round_trip.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

TEST(PersonName, TheTwoFormsJoinEveryPartWithItsBlank) {
    const struct {
        const char *first, *last, *title, *full, *withTitle;
    } cases[] = {
        {"Ada", "Marsh", "Dr.", "Ada Marsh", "Dr. Ada Marsh"},
        {"Ada", "Marsh", "", "Ada Marsh", " Ada Marsh"},
        {"", "Marsh", "Dr.", " Marsh", "Dr.  Marsh"},
        {"Ada", "", "Dr.", "Ada ", "Dr. Ada "},
        {"", "", "", " ", "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        TName name{QString::fromLatin1(c.first), QString::fromLatin1(c.last), QString::fromLatin1(c.title),
                   QStringLiteral("FIN")};
        EXPECT_EQ(name.FullName(), c.full);
        EXPECT_EQ(name.FullNameWithTitle(), c.withTitle);
    }
}

TEST(PersonName, TheCommitteeLineIsWrittenAndReadOnlyWithTheCommittee) {
    const TName name{QStringLiteral(" Ada"), QStringLiteral("Marsh "), QString(), QStringLiteral("FIN")};
    for (bool committee : {false, true}) {
        SCOPED_TRACE(committee);
        const QString written = ExpectRoundTrip([&](TSaveWriter& w) { name.Save(w, committee); },
                                                [&](TSaveReader& r, TSaveWriter& w) {
                                                    TName loaded;
                                                    loaded.Load(r, committee);
                                                    EXPECT_EQ(loaded.FirstName, " Ada");
                                                    EXPECT_EQ(loaded.CommitteeAbbrev, committee ? "FIN" : "");
                                                    loaded.Save(w, committee);
                                                });
        EXPECT_EQ(written, committee ? " Ada\nMarsh \n\nFIN\n" : " Ada\nMarsh \n\n");
    }
}

TEST(PersonSex, OnlyTheWholeWordMaleInAnyCaseIsMale) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"MALE", 0}, {"Male", 0},  {"mAlE", 0},  {"Female", 1}, {"FEMALE", 1}, {"F", 1},
                 {"", 1},     {" male", 1}, {"male ", 1}, {"M", 1},      {"males", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TSex::Parse(QString::fromLatin1(c.text)), c.value);
    }
}

TEST(Portrait, PicturesAreLookedForInTheKindsFolderOfTheCampaign) {
    const struct {
        int kind;
        bool large;
        const char* path;
    } cases[] = {{0, true, "C/party_images/candidates/big.png"},
                 {1, true, "C/party_images/candidates/big.png"},
                 {2, false, "C/party_images/surrogates/small"},
                 {3, false, "C/party_images/surrogates/small"},
                 {-1, true, "C/party_images/surrogates/big.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const TPortrait portrait{c.kind, QStringLiteral("big.png"), QStringLiteral("small")};
        EXPECT_EQ(portrait.PicturePath(QStringLiteral("C"), c.large), c.path);
    }
}

TEST(Portrait, APictureIsReadFromTheEnginesCampaignFolderOnRequest) {
    QTemporaryDir campaign;
    ASSERT_TRUE(campaign.isValid());
    ASSERT_TRUE(QDir(campaign.path()).mkpath(QStringLiteral("party_images/candidates")));
    QImage picture(75, 87, QImage::Format_ARGB32);
    picture.fill(0xFF336699u);
    ASSERT_TRUE(picture.save(campaign.filePath(QStringLiteral("party_images/candidates/ada.png"))));
    // Outside the picture folder, where a hand-edited save could point.
    ASSERT_TRUE(picture.save(campaign.filePath(QStringLiteral("party_images/outside.png"))));
    TGameEngine engine;
    engine.CampaignFolder = campaign.path();

    TPortrait portrait{0, QStringLiteral("ada.png"), QString()};
    const QImage loaded = portrait.LoadPicture(engine, true);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.size(), QSize(75, 87));
    EXPECT_EQ(loaded.pixel(3, 3), 0xFF336699u);
    // No small picture, a missing file, or a name that leaves the folder: no picture.
    EXPECT_TRUE(portrait.LoadPicture(engine, false).isNull());
    portrait.ImageSmall = QStringLiteral("missing.png");
    EXPECT_TRUE(portrait.LoadPicture(engine, false).isNull());
    portrait.ImageSmall = QStringLiteral("../outside.png");
    EXPECT_TRUE(portrait.LoadPicture(engine, false).isNull());
}

TEST(Portrait, TheThreeLinesRoundTrip) {
    const TPortrait portrait{-1, QStringLiteral("big.png"), QString()};
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { portrait.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TPortrait loaded;
                                                loaded.Load(r);
                                                EXPECT_EQ(loaded.Kind, -1);
                                                loaded.Save(w);
                                            });
    EXPECT_EQ(written, "-1\nbig.png\n\n");
    ExpectEveryCutFails(written, [](TSaveReader& r) { TPortrait().Load(r); });
}

// One candidate of party "P" with every member of the block filled with a value of its own.
class LeaderBlockTest : public testing::Test {
protected:
    TPeopleFixture game{"A"};
    TLeader& leader = *game.leaders[0];
    TParty& party = *game.engine.Parties.GetParty(0);

    void SetUp() override {
        game.engine.Issues.AddIssue(MakeIssue("ECONOMY", 2));
        game.engine.Issues.AddIssue(MakeIssue("TAXES", 2));
        TLeader::TFunds& funds = leader.Funds;
        funds.TotalRaised = 1250.5;
        funds.RaisedThisTurn = 250;
        funds.Expenses = {QStringLiteral("Spies=-2500"), QStringLiteral("Polling=-300.25"),
                          QStringLiteral("Rally=-1")};
        funds.ExpenseLines = {QStringLiteral("Polling: $ 300")};
        funds.Funds = -1.5;
        funds.StartingFunds = 1e12;
        funds.TurnChange = -2800.25;
        funds.CanFundraise = false;
        funds.BlockGrantAccepted = true;
        funds.BlockGrantSettled = true;
        TLeader::TAttributes& a = leader.Attributes;
        a = {6, 7, 8, 9, 5, 4, 3, -0.5, 2, 1, true, -1, 81};
        leader.EnergyFromStamina = 4;
        leader.DaysOffTrail = 13;
        leader.CommandStrength = 3;
        leader.StrategicStrength = 7;
        leader.AdsStrength = 1;
        leader.SpinStrength = 2;
        leader.FundraisingStrength = 4;
        leader.ResearchStrength = 5;
        leader.PollingStrength = 6;
        leader.GroundStrength = 8;
        leader.Corruption = 0.25;
        leader.Pac = {500, QStringLiteral("Friends of Ada"), QStringLiteral("union")};
        leader.Upgrades[TLeader::Command] = {true, 2, 17};
        leader.Upgrades[TLeader::Ground] = {false, 0, 9};
        leader.MediumColor = 0xFFFFFFFFu;
        leader.LightColor = 0xFF000000u;
        leader.DarkColor = 0x12345678u;
        leader.Nominee = true;
        leader.NominationSecured = true;
        leader.NominationNoticePending = true;
        leader.Portrait = {0, QStringLiteral("ada.png"), QStringLiteral("ada_small.png")};
        leader.Locations = {QStringLiteral("NORTH"), QStringLiteral("SOUTH"), QStringLiteral("ISLAND")};
        leader.Platform.AddIssue(2, game.engine.Issues.FindIssue(QStringLiteral("TAXES")), true);
        leader.Platform.Id = QStringLiteral("platform_A");
        leader.PlayerType = 1;
        leader.Name = {QStringLiteral("Ada"), QStringLiteral("Marsh"), QStringLiteral("Dr."), QString()};
        leader.Reserved = -7;
        leader.Sex.Value = 1;
        leader.Energy = 100;
        leader.SeatsDisplayPosition = 2;
        leader.Status.Value = TLeader::TStatus::Undecided;
        leader.InitialStatus.Value = TLeader::TStatus::NotSeeking;
        leader.Declared = true;
        leader.ExploratoryCommittee = false;
        leader.PrimaryResults.UniversalUnitId = QStringLiteral("RIVIRA");
        leader.PrimaryResults.AddResult(QStringLiteral("NORTH"), 43893.75, 12, 48.5, 10234.5);
        leader.PrimaryResults.AddResult(QString(), -1.5, 0, 0, 0);
        leader.PrimaryResults.FirstRoundConventionWin = true;
        leader.EndorsedLeaderId = QStringLiteral("B");
        leader.BigMoTold = true;
        leader.MomentumTold = true;
        leader.OutOfMoneyTold = true;
    }

    QStringList Lines(const QString& written) const {
        QStringList lines = written.split(QLatin1Char('\n'));
        lines.removeLast();
        return lines;
    }
};

TEST_F(LeaderBlockTest, ACandidateWithEveryMemberFilledRoundTrips) {
    const QString written = ExpectRoundTrip([&](TSaveWriter& w) { leader.Save(w); },
                                            [&](TSaveReader& r, TSaveWriter& w) {
                                                TLeader loaded;
                                                loaded.Load(r, &party, game.engine);
                                                EXPECT_EQ(loaded.Party, &party);
                                                EXPECT_EQ(loaded.Platform.Leader, &loaded);
                                                EXPECT_EQ(loaded.Platform.Party, nullptr);
                                                EXPECT_EQ(loaded.StrategicStrength, 7);
                                                EXPECT_EQ(loaded.CommandStrength, 3);
                                                EXPECT_EQ(loaded.DarkColor, 0x12345678u);
                                                EXPECT_EQ(loaded.PrimaryResults.Results[0]->Date, 43893.0);
                                                EXPECT_EQ(loaded.PrimaryResults.Results[1]->Date, -1.0);
                                                EXPECT_EQ(loaded.Funds.Expenses, leader.Funds.Expenses);
                                                EXPECT_TRUE(loaded.Funds.BlockGrantSettled);
                                                loaded.Save(w);
                                            });
    const QStringList lines = Lines(written);
    // Three expense lines and one display line, one plank, two result records.
    ASSERT_EQ(lines.size(), 97 + 3 + 1 + 4 + 10);
    EXPECT_EQ(lines.last(), "1"); // the block grant settled
    const struct {
        int line; // counted from 1
        const char* text;
    } spots[] = {{1, "1250.5"}, {3, "3"},           {4, "Spies=-2500"}, {7, "1"},       {8, "Polling: $ 300"},
                 {16, "-0.5"},  {19, "1"},          {21, "-1"},         {22, "81"},     {24, "7"},
                 {25, "3"},     {33, "500"},        {36, "1"},          {37, "2"},      {38, "17"},
                 {59, "9"},     {60, "4294967295"}, {61, "4278190080"}, {66, "-1.5"},   {67, "1e+12"},
                 {69, "0"},     {70, "1"},          {72, "ada.png"},    {77, "A"},      {81, "TAXES"},
                 {84, "1"},     {85, "Ada"},        {88, "-7"},         {96, "RIVIRA"}, {97, "2"},
                 {99, "43893"}, {104, "-1"},        {108, "1"},         {109, "B"},     {110, "1"},
                 {111, "0"},    {114, "1"}};
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot.line);
        EXPECT_EQ(lines[spot.line - 1], spot.text);
    }
    ExpectEveryCutFails(written, [&](TSaveReader& r) { TLeader().Load(r, &party, game.engine); });
}

TEST_F(LeaderBlockTest, AnEmptyCandidateKeepsEveryLineAndFlagsReadAnyNonZeroAsSet) {
    TLeader blank;
    TSaveWriter writer;
    blank.Save(writer);
    QStringList lines = Lines(QString::fromUtf8(writer.Bytes()));
    ASSERT_EQ(lines.size(), 97);
    // The two lists give a bare count each.
    EXPECT_EQ(lines[2], "0");
    EXPECT_EQ(lines[3], "0");

    // A hand-edited block: flags of 2 and -1, a colour with a fraction, a count of results of 0.
    const int flagLine = 86; // declared
    lines[flagLine - 1] = QStringLiteral("2");
    lines[96 - 1] = QStringLiteral("-1"); // the last announcement flag
    lines[56 - 1] = QStringLiteral("4278190080.9");
    TSaveReader reader((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    TLeader loaded;
    loaded.Load(reader, &party, game.engine);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(loaded.Declared);
    EXPECT_TRUE(loaded.OutOfMoneyTold);
    EXPECT_EQ(loaded.MediumColor, 4278190080u);
    TSaveWriter again;
    loaded.Save(again);
    const QStringList back = Lines(QString::fromUtf8(again.Bytes()));
    EXPECT_EQ(back[flagLine - 1], "1");
    EXPECT_EQ(back[96 - 1], "1");
}

TEST_F(LeaderBlockTest, DamagedValuesStopTheLoad) {
    TSaveWriter writer;
    leader.Save(writer);
    const QStringList lines = Lines(QString::fromUtf8(writer.Bytes()));
    const struct {
        int line;
        const char* text;
        const char* what;
    } cases[] = {{33, "500.5", "a committee amount with a fraction"},
                 {81, "HEALTH", "a plank naming no national issue"},
                 {3, "-1", "a negative expense count"},
                 {97, "999", "more results than lines left"},
                 {24, "strong", "a strength that is no number"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList damaged = lines;
        damaged[c.line - 1] = QString::fromLatin1(c.text);
        TSaveReader reader((damaged.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        TLeader loaded;
        EXPECT_THROW(loaded.Load(reader, &party, game.engine), EDamagedSave);
    }
}

TEST_F(LeaderBlockTest, IssueBonusesRoundTripByIssueId) {
    leader.IssueBonuses.Items = {{QStringLiteral("TAXES"), -2}, {QStringLiteral("ECONOMY"), 3}};
    const QString written =
        ExpectRoundTrip([&](TSaveWriter& w) { leader.IssueBonuses.Save(w); },
                        [&](TSaveReader& r, TSaveWriter& w) {
                            TLeader loaded;
                            // The load replaces what the list held.
                            loaded.IssueBonuses.Items.push_back({QStringLiteral("HEALTH"), 9});
                            loaded.IssueBonuses.Load(r, game.engine);
                            EXPECT_EQ(loaded.IssueBonuses.GetBonus(QStringLiteral("TAXES")), -2);
                            loaded.IssueBonuses.Save(w);
                        });
    EXPECT_EQ(written, "2\n-2\nTAXES\n3\nECONOMY\n");
    ExpectEveryCutFails(written, [&](TSaveReader& r) { TLeader().IssueBonuses.Load(r, game.engine); });
    TSaveReader unknown(QByteArray("1\n4\nHEALTH\n"));
    EXPECT_THROW(TLeader().IssueBonuses.Load(unknown, game.engine), EDamagedSave);
}

} // namespace
