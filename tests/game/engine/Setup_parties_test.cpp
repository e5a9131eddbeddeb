// Game creation's parties, national issues and party platforms, read from the test campaign and from
// variants of it.
#include "Borrowed_store.h"
#include "Campaign_tx.h"
#include "Date_value.h"
#include "Game_engine.h"
#include "Qt_printers.h"
#include "Test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Edits = std::vector<std::pair<QString, QString>>;

// Prints every document, so a test can tell that creation wrote nothing into the store.
QString StoreText(const TCampaignTx& store) {
    QString text;
    for (TCampaignFile file : CampaignFiles)
        if (const tinyxml2::XMLDocument* document = store.Document(file)) {
            tinyxml2::XMLPrinter printer;
            document->Print(&printer);
            text += QString::fromUtf8(printer.CStr());
        }
    return text;
}

// A game being created from the test campaign, copied with edits to a folder of its own.
class TCreation {
public:
    QTemporaryDir folder;
    TCampaignTx store;
    TGameEngine engine;

    explicit TCreation(const Edits& parties = {}, const Edits& issues = {}) { Load(parties, issues); }

    // The test campaign copied with each edit made once, in the order given, to the text of its file, plus a
    // readable picture for the first party.
    void Load(const Edits& parties, const Edits& issues) {
        ASSERT_TRUE(folder.isValid());
        const QDir source(FixturePath(QStringLiteral("campaigns/rivira-mini")));
        for (const QString& name : source.entryList(QDir::Files)) {
            QFile in(source.filePath(name));
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            QString text = QString::fromUtf8(in.readAll());
            const Edits* edits = name == QLatin1String("parties.xml")  ? &parties
                                 : name == QLatin1String("issues.xml") ? &issues
                                                                       : nullptr;
            for (const auto& [from, to] : edits ? *edits : Edits{}) {
                const qsizetype at = text.indexOf(from);
                ASSERT_GE(at, 0) << from.toStdString();
                text.replace(at, from.size(), to);
            }
            QFile out(QDir(folder.path()).filePath(name));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(text.toUtf8());
        }
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("party_images")));
        QImage picture(4, 3, QImage::Format_ARGB32);
        picture.fill(0xFF123456u);
        ASSERT_TRUE(picture.save(folder.path() + QStringLiteral("/party_images/soc.png")));
        ASSERT_TRUE(store.LoadFolder(folder.path()));
        engine.CampaignStore = BorrowStore(store);
        engine.CampaignFolder = folder.path();
        // A game without primaries unless a test says otherwise.
        engine.Elections.GeneralElectionStarted = true;
    }

    void Create() {
        engine.Setup.ReadParties();
        engine.Setup.ReadIssues();
        engine.Setup.ReadPartyPlatforms();
    }

    TParty& Party(int index) { return *engine.Parties.GetParty(index); }
    QStringList Report() const { return engine.Setup.Report.Texts(); }
    // The message creation stopped with; empty when it went through.
    std::string Error() {
        try {
            Create();
        } catch (const ECreationError& error) {
            return error.Message().toStdString();
        }
        return {};
    }
};

class CreationTest : public ::testing::Test, protected TCreation {};

TEST_F(CreationTest, ReadsTheTestCampaignsPartiesWithTheirValues) {
    const QString before = StoreText(store);
    Create();
    EXPECT_EQ(StoreText(store), before) << "creation reads the store and never writes to it";

    struct TExpected {
        const char* id;
        const char* name;
        const char* noun;
        const char* abbreviation;
        quint32 light, medium, dark;
        int seatsPosition;
        bool incumbent, inDebates, allUnits;
        QStringList regionalIds;
        const char* pictureFile;
    };
    const TExpected expected[] = {
        {"SOC",
         "Social Democrats",
         "Social Democrat",
         "SD",
         0xFFE67878u,
         0xFFC82828u,
         0xFF780000u,
         -1,
         false,
         true,
         false,
         {},
         "soc.png"},
        {"CON",
         "Conservative Union",
         "Conservative",
         "CU",
         0xFF78A0E6u,
         0xFF1E50C8u,
         0xFF001E6Eu,
         1,
         true,
         true,
         false,
         {},
         ""},
        {"GRN",
         "Greens",
         "Green",
         "GR",
         0xFF96DC96u,
         0xFF28A03Cu,
         0xFF005A14u,
         -2,
         false,
         false,
         false,
         {},
         "grn.png"},
    };
    ASSERT_EQ(engine.Parties.GetPartyCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const TExpected& e = expected[i];
        SCOPED_TRACE(e.id);
        const TParty& party = Party(i);
        EXPECT_EQ(party.Id, e.id);
        EXPECT_EQ(party.Name, e.name);
        EXPECT_EQ(party.NounName, e.noun);
        EXPECT_EQ(party.Abbreviation, e.abbreviation);
        EXPECT_EQ(party.Funds, 500000);
        EXPECT_EQ(party.BlockGrant, 0);
        EXPECT_EQ(party.BlockGrantHighscoreBonus, 0);
        EXPECT_EQ(party.LightColor, e.light);
        EXPECT_EQ(party.MediumColor, e.medium);
        EXPECT_EQ(party.DarkColor, e.dark);
        EXPECT_EQ(party.SeatsDisplayPosition, e.seatsPosition);
        EXPECT_EQ(party.Incumbent, e.incumbent);
        EXPECT_EQ(party.InDebates, e.inDebates);
        EXPECT_EQ(party.RegionalAllUnits, e.allUnits);
        EXPECT_EQ(party.RegionalUnits.UnitIds, e.regionalIds);
        EXPECT_EQ(party.PictureFile.toStdString(), e.pictureFile);
        EXPECT_TRUE(party.Picture.isNull()) << "a new game keeps no picture";
        EXPECT_TRUE(party.Delegates.NoPrimaries) << "the test campaign has no primaries";
        const TConvention& convention = party.Convention();
        EXPECT_EQ(convention.StartDate, EncodeDateValue(2021, 2, 1));
        EXPECT_EQ(convention.NominationDate, EncodeDateValue(2021, 2, 2));
        EXPECT_EQ(convention.EndDate, EncodeDateValue(2021, 2, 3));
        EXPECT_EQ(convention.PoliticalUnitId, "NORD_HAVN");
        EXPECT_EQ(convention.Location, "Havnby");
        EXPECT_EQ(convention.OwnerParty, &party);
    }
    EXPECT_EQ(Party(0).LoadPicture().size(), QSize(4, 3));
    EXPECT_EQ(Party(0).GetPicture().pixel(0, 0), 0xFF123456u);
    // A picture that is not there is drawn as a square of the party's colour.
    EXPECT_TRUE(Party(1).LoadPicture().isNull());
    EXPECT_EQ(Party(1).GetPicture().pixel(0, 0), 0xFF1E50C8u);

    ASSERT_EQ(Report().size(), 2) << Report().join('\n').toStdString();
    // A device name is no file name on every system, with an extension or without.
    EXPECT_EQ(Report()[0].toStdString(),
              "parties.xml, parties > party[id=CON] > picture (line 128): 'con.png' is "
              "not a plain file name in the folder \"party_images\"; no picture is read");
    EXPECT_TRUE(Report()[1].contains("'grn.png'"));
}

TEST_F(CreationTest, ReadsTheNationalIssuesOfBothKinds) {
    Create();
    ASSERT_EQ(engine.Issues.GetIssueCount(), 3);
    struct TExpected {
        const char* id;
        const char* name;
        int kind;
        bool scandals;
        double centre;
        int positions;
    };
    const TExpected expected[] = {
        {"TAX", "Taxes", IssueKindPosition, false, 4.0, 7},
        {"FJORDS", "Fjord Protection", IssueKindPosition, true, 4.0, 7},
        {"INTEGRITY", "Integrity", IssueKindAttribute, true, 10.0, 11},
    };
    for (int i = 0; i < 3; ++i) {
        const TExpected& e = expected[i];
        SCOPED_TRACE(e.id);
        const TIssue& issue = *engine.Issues.GetIssue(i);
        EXPECT_EQ(issue.Id, e.id);
        EXPECT_EQ(issue.Name, e.name);
        EXPECT_EQ(issue.Index, i);
        EXPECT_EQ(issue.Kind, e.kind);
        EXPECT_EQ(issue.AttributeMark, e.kind == IssueKindAttribute);
        EXPECT_EQ(issue.ScandalsApply, e.scandals);
        EXPECT_EQ(issue.Centre, e.centre);
        EXPECT_EQ(issue.Importance, 2.0);
        EXPECT_EQ(static_cast<int>(issue.Positions.size()), e.positions);
    }
    const TIssue& tax = *engine.Issues.GetIssue(0);
    struct TPositionCase {
        int index;
        const char* id;
        int value;
        const char* valueText;
        const char* description;
        int fundraising;
    };
    const TPositionCase positions[] = {
        {0, "TAX1", 1, "Far-Left", "Tax wealth heavily.", -2},
        {3, "TAX4", 4, "Center", "Keep rates as they are.", 0},
        {6, "TAX7", 7, "Far-Right", "A flat tax.", 2},
    };
    for (const TPositionCase& p : positions) {
        SCOPED_TRACE(p.id);
        const TIssuePosition& position = *tax.GetPositionAt(p.index);
        EXPECT_EQ(position.Id, p.id);
        EXPECT_EQ(position.Value, p.value);
        EXPECT_EQ(position.ValueText, p.valueText);
        EXPECT_EQ(position.Description, p.description);
        EXPECT_EQ(position.Fundraising, p.fundraising);
    }
    // The eleven strengths of an attribute issue, each named by its strength text.
    const TIssue& integrity = *engine.Issues.GetIssue(2);
    for (int v = 0; v <= 10; ++v) {
        const TIssuePosition& position = *integrity.GetPositionAt(v);
        EXPECT_EQ(position.Value, v);
        EXPECT_EQ(position.Id, TIssue::Text(v, true));
        EXPECT_EQ(position.Description, TIssue::Text(v, true));
        EXPECT_EQ(position.Fundraising, 0);
    }
    EXPECT_EQ(integrity.GetPositionAt(0)->Id, "Non-existent, 0");
    EXPECT_EQ(integrity.GetPositionAt(10)->Id, "Legendary, 10");
}

TEST_F(CreationTest, EveryPartyPlatformIsRegisteredOnceWithAPlankPerPositionIssue) {
    Create();
    struct TExpected {
        const char* key;
        int tax;
        int fjords;
    };
    const TExpected expected[] = {{"platform_SOC", 2, 3}, {"platform_CON", 6, 4}, {"platform_GRN", 3, 1}};
    const TGameEngine::TIssuesG& issuesG = engine.IssuesG;
    ASSERT_EQ(issuesG.Platforms.size(), 3u);
    EXPECT_EQ(issuesG.Distances.GetRowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].key);
        const TPlatform& platform = Party(i).Platform;
        EXPECT_EQ(platform.Id, expected[i].key);
        EXPECT_EQ(platform.Party, &Party(i));
        EXPECT_EQ(issuesG.Platforms[static_cast<std::size_t>(i)], &platform);
        const auto* row = issuesG.Distances.FindRow(&platform);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Others.size(), 2u);
        ASSERT_EQ(platform.GetPlankCount(), 2) << "the attribute issue has no plank";
        EXPECT_EQ(platform.GetPlank(0)->Issue, engine.Issues.GetIssue(0));
        EXPECT_EQ(platform.GetPlank(1)->Issue, engine.Issues.GetIssue(1));
        EXPECT_EQ(platform.GetPlank(0)->Position, expected[i].tax);
        EXPECT_EQ(platform.GetPlank(0)->PreviousPosition, expected[i].tax);
        EXPECT_EQ(platform.GetPlank(1)->Position, expected[i].fjords);
        EXPECT_FALSE(platform.GetPlank(0)->Locked);
    }
}

TEST(PartyCreation, ValuesReadAsTheRulesGiveThem) {
    struct TCase {
        const char* name;
        Edits edits;
        std::function<void(const TParty&)> check;
    };
    const TCase cases[] = {
        {"only a channel's low eight bits count",
         {{R"(<light_color red="230" green="120" blue="120"/>)",
           R"(<light_color red="256" green="-1" blue="0"/>)"}},
         [](const TParty& p) { EXPECT_EQ(p.LightColor, 0xFF00FF00u); }},
        {"any whole number but 0 is incumbent",
         {{"<incumbent>0</incumbent>", "<incumbent>2</incumbent>"}},
         [](const TParty& p) { EXPECT_TRUE(p.Incumbent); }},
        {"a penalty for taking the grant",
         {{R"(highscore_bonus_if_accept="0">0<)", R"(highscore_bonus_if_accept="-5">1500.25<)"}},
         [](const TParty& p) {
             EXPECT_EQ(p.BlockGrantHighscoreBonus, -5);
             EXPECT_EQ(p.BlockGrant, 1500.25);
         }},
        {"no bonus attribute reads 0",
         {{R"( highscore_bonus_if_accept="0")", ""}},
         [](const TParty& p) { EXPECT_EQ(p.BlockGrantHighscoreBonus, 0); }},
        {"amounts read with a comma too, whatever the locale",
         {{"<funds>500000</funds>", "<funds>1,5</funds>"}},
         [](const TParty& p) { EXPECT_EQ(p.Funds, 1.5); }},
        {"regional entries of any name, empty ids kept, -1 the national flag",
         {{"<incumbent>0</incumbent>",
           R"(<incumbent>0</incumbent><regional_party_political_units><political_unit id="12"/><unit id="-1"/><political_unit id="12"/><political_unit/><political_unit id=" -1"/></regional_party_political_units>)"}},
         [](const TParty& p) {
             EXPECT_EQ(p.RegionalUnits.UnitIds, QStringList({"12", "12", "", " -1"}));
             EXPECT_TRUE(p.RegionalAllUnits);
         }},
        {"an empty regional list",
         {{"<incumbent>0</incumbent>", "<incumbent>0</incumbent><regional_party_political_units/>"}},
         [](const TParty& p) {
             EXPECT_TRUE(p.RegionalUnits.UnitIds.isEmpty());
             EXPECT_FALSE(p.RegionalAllUnits);
         }},
        {"no convention keeps an empty one",
         {{"<convention><start_date>02/01/2021</start_date><nomination_date>02/02/2021</nomination_date>"
           "<end_date>02/03/2021</end_date><location>Havnby</location><political_unit id=\"NORD_HAVN\"/>"
           "</convention>",
           ""}},
         [](const TParty& p) {
             EXPECT_EQ(p.Convention().StartDate, 0);
             EXPECT_EQ(p.Convention().Location, "");
             EXPECT_EQ(p.Convention().OwnerParty, &p);
         }},
        {"dates without leading zeros, in any order",
         {{"<start_date>02/01/2021</start_date>", "<start_date>7/4/2016</start_date>"}},
         [](const TParty& p) { EXPECT_EQ(p.Convention().StartDate, EncodeDateValue(2016, 7, 4)); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCreation creation(c.edits);
        ASSERT_EQ(creation.Error(), "");
        c.check(creation.Party(0));
    }
}

TEST(PartyCreation, OnlyPartiesWithALeaderInPlayTakePartAndNothingElseOfTheOthersIsRead) {
    // The second party is left out; its empty funds would not convert.
    TCreation creation(Edits{{R"(<leaders_selected value="1"/><incumbent>1</incumbent>)",
                              R"(<leaders_selected value="0"/><incumbent>1</incumbent>)"},
                             {"<funds>500000</funds>", "<funds>500000.0</funds>"},
                             {"<funds>500000</funds>", "<funds></funds>"}});
    ASSERT_EQ(creation.Error(), "");
    ASSERT_EQ(creation.engine.Parties.GetPartyCount(), 2);
    EXPECT_EQ(creation.Party(0).Id, "SOC");
    EXPECT_EQ(creation.Party(1).Id, "GRN");
    EXPECT_EQ(creation.engine.IssuesG.Platforms.size(), 2u);
    EXPECT_EQ(creation.Party(1).Platform.GetPlank(1)->Position, 1) << "read from its own element";
}

TEST(PartyCreation, PrimariesLeaveTheNoPrimariesFlagClear) {
    TCreation creation;
    creation.engine.Elections.GeneralElectionStarted = false;
    ASSERT_EQ(creation.Error(), "");
    EXPECT_FALSE(creation.Party(0).Delegates.NoPrimaries);
}

TEST(PartyCreation, AValueTheRulesNeedStopsCreationNamingFileElementAndText) {
    struct TCase {
        const char* name;
        Edits parties;
        Edits issues;
        const char* message;
    };
    const TCase cases[] = {
        {"incumbent is a number",
         {{"<incumbent>0</incumbent>", "<incumbent>true</incumbent>"}},
         {},
         "parties.xml, parties > party[id=SOC] > incumbent (line 12): 'true' is not a whole number"},
        {"empty funds",
         {{"<funds>500000</funds>", "<funds></funds>"}},
         {},
         "parties.xml, parties > party[id=SOC] > funds (line 13): '' is not a number"},
        {"no leaders_selected",
         {{R"(<leaders_selected value="1"/>)", ""}},
         {},
         "parties.xml, parties > party[id=SOC] (line 3) > leaders_selected: is missing"},
        {"a colour channel missing",
         {{R"(<light_color red="230" green="120" blue="120"/>)", R"(<light_color red="230" green="120"/>)"}},
         {},
         "parties.xml, parties > party[id=SOC] > light_color (line 8) @blue: is missing"},
        {"no seats position",
         {{"<seats_display_position>-1</seats_display_position>", ""}},
         {},
         "parties.xml, parties > party[id=SOC] (line 3) > seats_display_position: is missing"},
        {"a convention date that names no day",
         {{"<start_date>02/01/2021</start_date>", "<start_date>02/30/2021</start_date>"}},
         {},
         "parties.xml, parties > party[id=SOC] > convention > start_date (line 15): '02/30/2021' is not a "
         "date"},
        {"an issue without id",
         {},
         {{R"(<issue id="FJORDS">)", R"(<issue id="">)"}},
         "issues.xml, issues > issue[id=] (line 18): '' is no issue id: every issue needs an id of its own"},
        {"two issues with one id",
         {},
         {{R"(<issue id="FJORDS">)", R"(<issue id="TAX">)"}},
         "issues.xml, issues > issue[id=TAX] (line 18): 'TAX' is also the id of issues > issue[id=TAX] (line "
         "3): "
         "every issue needs an id of its own"},
        {"fundraising is a whole number",
         {},
         {{"<fundraising>-2</fundraising>", "<fundraising>-2.5</fundraising>"}},
         "issues.xml, issues > issue[id=TAX] > positions > position[id=TAX1] > fundraising (line 9): '-2.5' "
         "is not "
         "a whole number"},
        {"an issue without type",
         {},
         {{"<type>POSITION</type>", ""}},
         "issues.xml, issues > issue[id=TAX] (line 3) > type: is missing"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCreation creation(c.parties, c.issues);
        EXPECT_EQ(creation.Error(), c.message);
    }
}

TEST(PartyCreation, APictureNameOutsideTheFolderOrUnreadableIsReportedNeverAFailure) {
    struct TCase {
        const char* picture;
        const char* kept;
        const char* reported; // empty: nothing reported for the first party
    };
    const TCase cases[] = {
        {"<picture>soc.png</picture>", "soc.png", ""},
        {"<picture>../soc.png</picture>", "",
         "'../soc.png' is not a plain file name in the folder \"party_images\""},
        {"<picture>x/soc.png</picture>", "", "'x/soc.png' is not a plain file name"},
        {"<picture>CON</picture>", "", "'CON' is not a plain file name"},
        {"<picture></picture>", "", "names no picture; a placeholder is drawn"},
        {"", "", "party[id=SOC] (line 3) > picture: names no picture"},
        {"<picture>gone.png</picture>", "gone.png", "'gone.png' cannot be read as a picture"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.picture);
        TCreation creation(Edits{{"<picture>soc.png</picture>", c.picture}});
        ASSERT_EQ(creation.Error(), "");
        EXPECT_EQ(creation.Party(0).PictureFile.toStdString(), c.kept);
        const QStringList report = creation.Report();
        ASSERT_EQ(report.size(), *c.reported ? 3 : 2) << report.join('\n').toStdString();
        if (*c.reported) {
            EXPECT_TRUE(report[0].contains(c.reported)) << report[0].toStdString();
        }
    }
}

TEST(IssueCreation, TypesScandalsAndPositionWordsAreTakenAsTheyStand) {
    TCreation creation({},
                       {{"<type>POSITION</type>", "<type>attribute</type>"},
                        {"<scandals_apply>1</scandals_apply>", "<scandals_apply>Yes</scandals_apply>"},
                        {"<name>Far-Left</name><description>Ban", "<name>far left</name><description>Ban"},
                        {"<name>Left</name><description>Strict", "<name>STRENGTH3</name><description>Strict"},
                        {"<name>Right</name><description>Fewer", "<name>right</name><description>Fewer"}});
    ASSERT_EQ(creation.Error(), "");
    const TIssue& tax = *creation.engine.Issues.GetIssue(0);
    EXPECT_TRUE(tax.IsAttribute());
    EXPECT_EQ(tax.Centre, 10.0);
    EXPECT_EQ(tax.Positions.size(), 11u) << "an attribute issue's own positions are not read";
    const TIssue& fjords = *creation.engine.Issues.GetIssue(1);
    EXPECT_FALSE(fjords.ScandalsApply);
    EXPECT_EQ(fjords.GetPositionAt(0)->Value, -1);
    EXPECT_EQ(fjords.GetPositionAt(0)->ValueText, "Unknown");
    EXPECT_EQ(fjords.GetPositionAt(1)->Value, 3);
    EXPECT_EQ(fjords.GetPositionAt(1)->ValueText, "Center-Left");
    EXPECT_EQ(fjords.GetPositionAt(5)->Value, 6);
    // The attribute issue has no plank.
    EXPECT_EQ(creation.Party(0).Platform.GetPlankCount(), 1);
    EXPECT_EQ(creation.Party(0).Platform.GetPlank(0)->Issue, &fjords);
}

TEST(PlatformCreation, PositionsAsWrittenWithUnknownOnesKeptAsMinusOneAndReported) {
    struct TCase {
        const char* name;
        Edits edits;
        int tax;
        int fjords;
        const char* reported;
    };
    const TCase cases[] = {
        {"letter case does not count",
         {{R"(<issue id="TAX">Left</issue><issue id="FJORDS">Center-Left</issue>)",
           R"(<issue id="FJORDS">center-left</issue><issue id="TAX">LEFT</issue>)"}},
         2,
         3,
         ""},
        {"a word that names no position",
         {{R"(<issue id="TAX">Left</issue>)", R"(<issue id="TAX">far_left</issue>)"}},
         -1,
         3,
         "party[id=SOC] > platform > issue[id=TAX] (line 16): 'far_left' is not a position"},
        {"no entry for an issue",
         {{R"(<issue id="TAX">Left</issue>)", ""}},
         -1,
         3,
         "platform (line 16): holds no position on the issue TAX"},
        {"the first of two entries counts",
         {{R"(<issue id="TAX">Left</issue>)",
           R"(<issue id="TAX">Right</issue><issue id="TAX">Left</issue>)"}},
         6,
         3,
         ""},
        {"no platform",
         {{R"(<platform><issue id="TAX">Left</issue><issue id="FJORDS">Center-Left</issue></platform>)", ""}},
         -1,
         -1,
         "party[id=SOC] (line 3) > platform: is missing: every position of the party is unknown (-1)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCreation creation(c.edits);
        ASSERT_EQ(creation.Error(), "");
        const TPlatform& platform = creation.Party(0).Platform;
        ASSERT_EQ(platform.GetPlankCount(), 2);
        EXPECT_EQ(platform.GetPlank(0)->Position, c.tax);
        EXPECT_EQ(platform.GetPlank(1)->Position, c.fjords);
        const QStringList report = creation.Report();
        ASSERT_EQ(report.size(), *c.reported ? 3 : 2) << report.join('\n').toStdString();
        if (*c.reported) {
            EXPECT_TRUE(report[2].contains(c.reported)) << report[2].toStdString();
        }
    }
}

TEST(PlatformCreation, AnIssueTheGameLacksGetsNoPlankAndIsReported) {
    TCreation creation;
    creation.engine.Setup.ReadParties();
    creation.engine.Setup.ReadIssues();
    creation.engine.Issues.Items.erase(creation.engine.Issues.Items.begin());
    creation.engine.Setup.ReadPartyPlatforms();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(creation.Party(i).Platform.GetPlankCount(), 1);
        EXPECT_EQ(creation.Party(i).Platform.GetPlank(0)->Issue->Id, "FJORDS");
    }
    const QStringList report = creation.Report();
    ASSERT_EQ(report.size(), 5);
    EXPECT_EQ(report[2],
              "issues.xml, issues > issue[id=TAX] (line 3): is no issue of the game: the party SOC takes no "
              "position on it");
}

TEST(PlatformCreation, TwoPartiesOfOneIdGetKeysOfTheirOwnAndTheirOwnPositions) {
    TCreation creation(Edits{{R"(<party id="GRN">)", R"(<party id="SOC">)"}});
    ASSERT_EQ(creation.Error(), "");
    EXPECT_EQ(creation.Party(2).Platform.Id, "platform_SOC_2");
    EXPECT_EQ(creation.Party(2).Platform.GetPlank(1)->Position, 1);
}

TEST(PlatformRegister, ALoadedGameHoldsOneRowPerPlatform) {
    TCreation created;
    ASSERT_EQ(created.Error(), "");
    for (int i = 0; i < 3; ++i) {
        auto leader = std::make_unique<TLeader>();
        leader->Id = created.Party(i).Id + QStringLiteral("_LEADER");
        leader->Platform.AddIssue(5, created.engine.Issues.GetIssue(0), false);
        TLeader* candidate = created.Party(i).AddCandidate(std::move(leader));
        candidate->Platform.Leader = candidate;
        created.engine.IssuesG.RegisterPlatform(&candidate->Platform);
    }
    TSaveWriter writer;
    created.engine.Parties.Save(writer);

    TCreation loaded;
    loaded.engine.Setup.ReadIssues();
    TSaveReader reader(writer.Bytes(), QStringLiteral("t.sav"));
    loaded.engine.Parties.Load(reader);
    // Loading twice must not double the register.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        loaded.engine.IssuesG.RegisterLoadedPlatforms();
        const auto& issuesG = loaded.engine.IssuesG;
        ASSERT_EQ(issuesG.Platforms.size(), 6u);
        EXPECT_EQ(issuesG.Distances.GetRowCount(), 6);
        QStringList ids;
        for (const TPlatform* platform : issuesG.Platforms) {
            ids.append(platform->Id);
            ASSERT_NE(issuesG.Distances.FindRow(platform), nullptr);
            EXPECT_EQ(issuesG.Distances.FindRow(platform)->Others.size(), 5u);
        }
        EXPECT_EQ(ids, QStringList({"platform_SOC", "platform_CON", "platform_GRN", "platform_SOC_LEADER",
                                    "platform_CON_LEADER", "platform_GRN_LEADER"}));
    }
    EXPECT_EQ(loaded.Party(0).LoadPicture().size(), QSize(4, 3)) << "the saved game carries the picture";
}

TEST(StockCampaignCreation, ReadsEveryPartyIssueAndPlatformWithoutReport) {
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(FixturePath(QStringLiteral("../../data/scenarios/canada-2015"))));
    TGameEngine engine;
    engine.CampaignStore = BorrowStore(store);
    engine.CampaignFolder = store.Folder;
    engine.Elections.GeneralElectionStarted = true;
    engine.Setup.ReadParties();
    engine.Setup.ReadIssues();
    engine.Setup.ReadPartyPlatforms();
    EXPECT_EQ(engine.Setup.Report.Texts(), QStringList());
    EXPECT_EQ(engine.Parties.GetPartyCount(), 6);
    EXPECT_EQ(engine.Issues.GetIssueCount(), 21);
    int positionIssues = 0;
    for (const auto& issue : engine.Issues.Items)
        positionIssues += issue->IsAttribute() ? 0 : 1;
    for (int i = 0; i < engine.Parties.GetPartyCount(); ++i) {
        const TParty& party = *engine.Parties.GetParty(i);
        SCOPED_TRACE(party.Id.toStdString());
        EXPECT_EQ(party.Platform.GetPlankCount(), positionIssues);
        for (const auto& plank : party.Platform.Planks)
            EXPECT_TRUE(TIssue::IsValidPosition(static_cast<unsigned int>(plank->Position)));
        EXPECT_FALSE(party.LoadPicture().isNull());
    }
}

} // namespace
