// Game creation's political units: the tree, each unit's figures and issues, and the national values rolled
// up from the units where votes are cast.
#include "Borrowed_store.h"
#include "Campaign_tx.h"
#include "Election.h"
#include "Game_engine.h"
#include "Party.h"
#include "Political_unit.h"
#include "Test_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>

namespace {

// The test campaign's units, read after its issues; units.xml edited by the edits given, each once.
struct TUnitCreation {
    QTemporaryDir folder;
    TCampaignTx store;
    TGameEngine engine;

    explicit TUnitCreation(const std::vector<std::pair<QString, QString>>& edits = {}) {
        const QDir source(FixturePath(QStringLiteral("campaigns/rivira-mini")));
        for (const QString& name : source.entryList(QDir::Files)) {
            QFile in(source.filePath(name));
            EXPECT_TRUE(in.open(QIODevice::ReadOnly));
            QString text = QString::fromUtf8(in.readAll());
            if (name == QLatin1String("political_units.xml"))
                for (const auto& [from, to] : edits) {
                    const qsizetype at = text.indexOf(from);
                    EXPECT_GE(at, 0) << from.toStdString();
                    if (at >= 0)
                        text.replace(at, from.size(), to);
                }
            QFile out(QDir(folder.path()).filePath(name));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(text.toUtf8());
        }
        // The region pictures the units name.
        EXPECT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("region_images")));
        QImage picture(4, 3, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        for (const char* name : {"rivira.png", "nord.png", "sud.png", "elvdal.png"})
            EXPECT_TRUE(
                picture.save(folder.path() + QStringLiteral("/region_images/") + QString::fromUtf8(name)));
        EXPECT_TRUE(store.LoadFolder(folder.path()));
        engine.CampaignStore = BorrowStore(store);
        engine.Elections.GeneralElectionStarted = true; // no primaries unless a test says so
        engine.CampaignFolder = folder.path();
    }

    std::string Error() {
        try {
            engine.Setup.ReadIssues();
            engine.Setup.ReadPoliticalUnits();
        } catch (const ECreationError& error) {
            return error.Message().toStdString();
        }
        return {};
    }
    TPU* Unit(const char* name) const {
        TPU* root = engine.RootUnit.get();
        if (root->Name == name)
            return root;
        for (int i = 0; i < root->GetChildCount(); ++i) {
            TPU* secondary = root->GetChild(i);
            if (secondary->Name == name)
                return secondary;
            for (int j = 0; j < secondary->GetChildCount(); ++j)
                if (secondary->GetChild(j)->Name == name)
                    return secondary->GetChild(j);
        }
        return nullptr;
    }
    QStringList Report() const { return engine.Setup.Report.Texts(); }
};

TEST(UnitCreation, TheTestCampaignsTreeWithFiguresIssuesAndRolledUpValues) {
    TUnitCreation creation;
    ASSERT_EQ(creation.Error(), "");
    EXPECT_EQ(creation.Report(), QStringList());
    const TPU* root = creation.engine.RootUnit.get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name, "RIV");
    struct TExpected {
        const char* name;
        const char* parent;
        int kind;
        int children;
        double population;
        double voters;
        double taxCentre;
        double fjordsCentre;
        double taxImportance;
        double fjordsImportance;
    };
    // Without primaries the general-election profiles count. SUD_ELV inherits its Fjords centre from SUD,
    // which inherits it from the nation, as read before the roll-up.
    const TExpected expected[] = {
        {"RIV", "", 1, 2, 360000, 270000, 4, 800000.0 / 360000, 3, 2},
        {"NORD", "RIV", 1, 2, 180000, 135000, 3, 2, 3, 2},
        {"SUD", "RIV", 1, 2, 180000, 135000, 5, 440000.0 / 180000, 3, 2},
        {"NORD_HAVN", "NORD", 0, 0, 120000, 90000, 3, 2, 3, 2},
        {"SUD_ELV", "SUD", 0, 0, 80000, 60000, 5, 3, 3, 2},
        {"SUD_LUND", "SUD", 0, 0, 100000, 75000, 5, 2, 3, 2},
    };
    for (const TExpected& e : expected) {
        SCOPED_TRACE(e.name);
        const TPU* unit = creation.Unit(e.name);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->Parent ? unit->Parent->Name.toStdString() : "", e.parent);
        EXPECT_EQ(unit->Kind.GetValue(), e.kind);
        EXPECT_EQ(unit->GetChildCount(), e.children);
        EXPECT_EQ(unit->Description.Population, e.population);
        EXPECT_EQ(unit->Description.EligibleVoters, e.voters);
        ASSERT_EQ(unit->Issues.GetIssueCount(), 3);
        const TIssue& tax = *unit->Issues.GetIssue(0);
        const TIssue& fjords = *unit->Issues.GetIssue(1);
        const TIssue& integrity = *unit->Issues.GetIssue(2);
        EXPECT_DOUBLE_EQ(tax.Centre, e.taxCentre);
        EXPECT_DOUBLE_EQ(fjords.Centre, e.fjordsCentre);
        EXPECT_DOUBLE_EQ(tax.Importance, e.taxImportance);
        EXPECT_DOUBLE_EQ(fjords.Importance, e.fjordsImportance);
        EXPECT_EQ(integrity.Centre, 10.0);
        EXPECT_TRUE(integrity.IsAttribute());
        EXPECT_EQ(integrity.Positions.size(), 11u);
        EXPECT_EQ(tax.Positions.size(), 7u);
        EXPECT_EQ(fjords.Index, 1);
        EXPECT_NE(&tax, creation.engine.Issues.GetIssue(0)) << "every unit holds issues of its own";
    }
    EXPECT_EQ(creation.Unit("NORD_HAVN")->Description.Name, "Havnby");
    EXPECT_EQ(creation.engine.Setup.UnitElements.size(), 7u);
}

TEST(UnitCreation, PrimariesReadThePrimariesProfile) {
    TUnitCreation creation;
    creation.engine.Elections.GeneralElectionStarted = false;
    ASSERT_EQ(creation.Error(), "");
    EXPECT_EQ(creation.Unit("SUD_LUND")->Issues.GetIssue(2)->Importance, 1)
        << "Low, inherited from the nation";
}

// Each unit's records as "type party incumbent links", where links counts the child records its seats are
// tied to. The children's records are read before their parent's, so the larger units' records exist at all.
TEST(UnitCreation, EveryUnitGetsItsElectionRecordsWithSeatsLinkedToItsChildren) {
    TUnitCreation creation;
    creation.engine.Elections.GeneralElectionStarted = false;
    for (const char* id : {"SOC", "CON", "GRN"}) {
        auto party = std::make_unique<TParty>(&creation.engine);
        party->Id = QString::fromUtf8(id);
        creation.engine.Parties.Add(std::move(party));
    }
    ASSERT_EQ(creation.Error(), "");
    const struct {
        const char* name;
        const char* records;
    } expected[] = {
        {"NORD_HAVN", "General - SOC 0 | Primary SOC - 0"},
        {"NORD_FJELL", "General - GRN 0 | Caucus SOC - 0"},
        {"NORD", "General - - 2 | Primary SOC - 2"},
        {"SUD_ELV", "General - CON 0"},
        {"SUD_LUND", "General - CON 0"},
        {"SUD", "General - - 2"},
        // SUD holds no SOC primary, so the nation's is tied to NORD's alone.
        {"RIV", "General - - 2 | Primary SOC - 1"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const TPU* unit = creation.Unit(e.name);
        ASSERT_NE(unit, nullptr);
        QStringList records;
        for (int i = 0; i < unit->GetElectionCount(); ++i) {
            const TElection* election = unit->GetElection(i);
            records << QStringLiteral("%1 %2 %3 %4")
                           .arg(TElection::TypeText(election->Type),
                                election->Party ? election->Party->Id : QStringLiteral("-"),
                                election->IncumbentPartyId.isEmpty() ? QStringLiteral("-")
                                                                     : election->IncumbentPartyId)
                           .arg(election->Seats.Children.size());
        }
        EXPECT_EQ(records.join(QStringLiteral(" | ")).toStdString(), e.records);
        EXPECT_EQ(unit->GetElectionCount() == 0 ? 0 : unit->GetElection(0)->Campaigns.GetCampaignCount(), 3)
            << "a ballot line for every party of the game";
    }
    EXPECT_EQ(creation.Unit("RIV")->Description.Population, 360000) << "records leave the figures alone";
}

// Each unit's description as one line: capital, motto, logo, nickname, blurb, year, majority party, the four
// election-night times, cities, fill positions and the label's place.
TEST(UnitCreation, DescriptionsTakeTheParentsValueWhereTheUnitGivesNone) {
    TUnitCreation creation({
        {R"(<poll_close_time>1900</poll_close_time>)",
         R"(<poll_close_time>1900</poll_close_time><capital>Rivstad</capital><motto>Ever on</motto>
            <nickname>The Fjord State</nickname><blurb>A land of fjords.</blurb><year_of_entry>1814</year_of_entry>
            <party_with_congressional_delegation_majority id="SOC"/><cities><city>Rivstad</city><town/></cities>
            <map><fill_positions><position><x>5</x><y>6</y></position></fill_positions></map>)"},
        // NORD: an empty capital counts, a motto of its own, the label's place only, a city of its own.
        {R"(<logo>nord.png</logo>)",
         R"(<logo>nord.png</logo><capital/><motto>North</motto><year_of_entry>1905</year_of_entry>
            <cities><city>Nordby</city></cities><map><abbreviation_position><x>9</x><y>8</y></abbreviation_position></map>)"},
        // NORD_HAVN: points off the map, a point marking none.
        {R"(<position><x>100</x><y>20</y></position>)", R"(<position><x>-1</x><y>20</y></position>)"},
        {R"(<position><x>300</x><y>40</y></position>)", R"(<position><x>999</x><y>-7</y></position>)"},
        {R"(<eligible_voters>45000</eligible_voters>)",
         R"(<eligible_voters>45000</eligible_voters><poll_close_time>-1</poll_close_time>)"},
        {R"(<logo>elvdal.png</logo>)", R"(<logo>elvdal.png</logo><poll_close_time>2030</poll_close_time>)"},
        {R"(<logo>sud.png</logo>)", R"(<logo>../sud.png</logo><blurb></blurb>)"},
    });
    ASSERT_EQ(creation.Error(), "");
    const struct {
        const char* name;
        const char* description;
    } expected[] = {
        {"RIV", "Rivstad|Ever on|rivira.png|The Fjord State|A land of fjords.|1814|SOC|1900 2359 10 -1|"
                "Rivstad,|5:6|0:0"},
        {"NORD", "|North|nord.png|The Fjord State|A land of fjords.|1905|SOC|1900 2200 10 -1|Nordby||9:8"},
        {"NORD_HAVN", "|North|nord.png|The Fjord State|A land of fjords.|1905|SOC|1900 2200 0 45||"
                      "200:10 -1:20 200:30 500:0|120:45"},
        {"NORD_FJELL", "|North|nord.png|The Fjord State|A land of fjords.|1905|SOC|1900 2200 10 -1|||9:8"},
        {"SUD", "Rivstad|Ever on||The Fjord State||1814|SOC|1900 2359 10 -1||5:6|0:0"},
        {"SUD_ELV", "Rivstad|Ever on|elvdal.png|The Fjord State||1814|SOC|2030 2359 10 -1||500:380|500:0"},
        {"SUD_LUND", "Rivstad|Ever on||The Fjord State||1814|SOC|1900 2359 10 -1||5:6|0:0"},
    };
    const auto points = [](const TPUDescription& d) {
        QStringList list;
        for (const auto& [x, y] : d.FillPositions)
            list << QStringLiteral("%1:%2").arg(x).arg(y);
        return list.join(QLatin1Char(' '));
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const TPU* unit = creation.Unit(e.name);
        ASSERT_NE(unit, nullptr);
        const TPUDescription& d = unit->Description;
        const QString line = QStringList{d.Capital,
                                         d.Motto,
                                         d.Logo,
                                         d.Nickname,
                                         d.Blurb,
                                         QString::number(d.YearOfEntry),
                                         d.MajorityPartyId,
                                         QStringLiteral("%1 %2 %3 %4")
                                             .arg(d.PollCloseTime)
                                             .arg(d.TimeFinalResults)
                                             .arg(d.HowOftenResultsUpdated)
                                             .arg(d.TimeFinalResultsFromPollClose),
                                         d.Cities.join(QLatin1Char(',')),
                                         points(d),
                                         QStringLiteral("%1:%2").arg(d.AbbreviationX).arg(d.AbbreviationY)}
                                 .join(QLatin1Char('|'));
        EXPECT_EQ(line.toStdString(), e.description);
    }
    EXPECT_EQ(
        creation.Report(),
        QStringList{QStringLiteral(
            "political_units.xml, political_units > political_unit[id=RIV] > political_units > "
            "political_unit[id=SUD] > logo (line 116): '../sud.png' is not a plain file name in the folder "
            "\"region_images\"; no picture is read")});
}

TEST(UnitCreation, OddTreesAndUnknownWords) {
    struct TCase {
        const char* name;
        std::vector<std::pair<QString, QString>> edits;
        const char* error;    // empty: creation goes on
        const char* reported; // empty: nothing reported
    };
    const TCase cases[] = {
        {"two sibling units of one id",
         {{R"(<political_unit id="SUD">)", R"(<political_unit id="NORD">)"}},
         "political_units.xml, political_units > political_unit[id=RIV] > political_units > "
         "political_unit[id=NORD] "
         "(line 106): 'NORD' is also the id of political_units > political_unit[id=RIV] > political_units > "
         "political_unit[id=NORD] (line 17): units beside each other need ids of their own",
         ""},
        {"a fourth level",
         {{"<population>60000</population>",
           R"(<population>60000</population><political_units><political_unit id="DEEP"/></political_units>)"}},
         "",
         "political_unit[id=NORD_FJELL] (line 69): holds units of a fourth level: they play no part"},
        {"a secondary unit without units",
         {{R"(<political_unit id="NORD_HAVN">)", R"(<unused id="NORD_HAVN">)"},
          {R"(</political_unit>
                    <political_unit id="NORD_FJELL">)",
           R"(</unused>
                    <unused id="NORD_FJELL">)"},
          {R"(</political_unit>
                </political_units>
            </political_unit>
            <political_unit id="SUD">)",
           R"(</unused>
                </political_units>
            </political_unit>
            <political_unit id="SUD">)"}},
         "",
         "political_unit[id=NORD] (line 17): holds no units: no votes are cast in it"},
        {"an unknown centre word is kept as -1",
         {{"<center>Center-Right</center>", "<center>far right</center>"}},
         "",
         "political_unit[id=SUD_ELV] (line 114): the centre 'far right' of the issue TAX is no position: "
         "kept as "
         "unknown (-1)"},
        {"an unknown importance word is kept as -1",
         {{"<initial_generalelection_profile>High</initial_generalelection_profile>",
           "<initial_generalelection_profile>very  high</initial_generalelection_profile>"}},
         "",
         "the importance 'very  high' of the issue TAX is no importance: kept as unknown (-1)"},
        {"a population that is no number",
         {{"<population>120000</population>", "<population>lots</population>"}},
         "political_units.xml, political_units > political_unit[id=RIV] > political_units > "
         "political_unit[id=NORD] "
         "> political_units > political_unit[id=NORD_HAVN] > population (line 30): 'lots' is not a whole "
         "number",
         ""},
        {"an empty year",
         {{"<logo>nord.png</logo>", "<logo>nord.png</logo><year_of_entry/>"}},
         "political_units.xml, political_units > political_unit[id=RIV] > political_units > "
         "political_unit[id=NORD] > year_of_entry (line 23): '' is not a whole number",
         ""},
        {"a map point that is no number",
         {{"<x>200</x><y>10</y>", "<x>200</x><y>north</y>"}},
         "'north' is not a whole number",
         ""},
        {"an election-night time that is no number",
         {{R"(time_final_results="2200")", R"(time_final_results="10pm")"}},
         "political_unit[id=NORD] (line 17) > polls@time_final_results: '10pm' is not a whole number",
         ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TUnitCreation creation(c.edits);
        const std::string error = creation.Error();
        if (*c.error && !std::string(c.error).starts_with("political_units.xml"))
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        else
            EXPECT_EQ(error, c.error);
        const QStringList report = creation.Report();
        if (*c.reported) {
            ASSERT_EQ(report.size(), 1) << report.join('\n').toStdString();
            EXPECT_TRUE(report[0].contains(c.reported)) << report[0].toStdString();
        } else {
            EXPECT_EQ(report, QStringList());
        }
    }
}

TEST(UnitCreation, UnknownWordsAreKeptAsMinusOne) {
    TUnitCreation creation({{"<center>Center-Right</center>", "<center>far right</center>"},
                            {"<initial_generalelection_profile>Inherit</initial_generalelection_profile>",
                             "<initial_generalelection_profile>Huge</initial_generalelection_profile>"}});
    ASSERT_EQ(creation.Error(), "");
    EXPECT_EQ(creation.Unit("SUD_ELV")->Issues.GetIssue(0)->Centre, -1);
    EXPECT_EQ(creation.Unit("NORD_HAVN")->Issues.GetIssue(0)->Importance, -1);
    EXPECT_EQ(creation.Report().size(), 2);
}

TEST(UnitCreation, CongressionalSeatsNotUpThisCycleWeighAsATokenElectorate) {
    const TProduct congressional(1);
    const TProduct rivira(3);
    struct TCase {
        const char* name;
        const TProduct* edition;
        double havnPopulation, havnVoters;
    };
    const TCase cases[] = {
        {"congressional: off-year seat counts 100", &congressional, 100, 100},
        {"parliamentary: every seat counts its people", &rivira, 120000, 90000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // NORD_HAVN's general election is the first event of the file.
        TUnitCreation creation(
            {{QStringLiteral("<event off_year=\"false\">"), QStringLiteral("<event off_year=\"true\">")}});
        creation.store.Edition = c.edition;
        ASSERT_EQ(creation.Error(), "");
        const TPU* havn = creation.Unit("NORD_HAVN");
        EXPECT_EQ(havn->Description.Population, c.havnPopulation);
        EXPECT_EQ(havn->Description.EligibleVoters, c.havnVoters);
        // The sums above take the token figure, and so does the weighting of the roll-up.
        EXPECT_EQ(creation.Unit("NORD")->Description.Population, c.havnPopulation + 60000);
        EXPECT_EQ(creation.Unit("RIV")->Description.Population, c.havnPopulation + 240000);
    }
}

// The stock campaign read as a new game reads it. The expected figures were taken from political_units.xml by
// hand: sums over its 340 ridings and population-weighted means of their issue centres.
TEST(StockCampaignCreation, BuildsTheTreeWithInheritedAndRolledUpValues) {
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(FixturePath(QStringLiteral("../../data/scenarios/canada-2015"))));
    TGameEngine engine;
    engine.CampaignStore = BorrowStore(store);
    engine.CampaignFolder = store.Folder;
    engine.Elections.GeneralElectionStarted = true;
    engine.Setup.ReadParties();
    engine.Setup.ReadIssues();
    engine.Setup.ReadPoliticalUnits();
    EXPECT_EQ(engine.Setup.Report.Texts(), QStringList());
    const TPU* root = engine.RootUnit.get();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetChildCount(), 13);
    EXPECT_EQ(root->GetFundamentalCount(), 340);
    EXPECT_EQ(engine.Setup.UnitElements.size(), 354u);
    QHash<QString, const TPU*> units;
    for (const auto& [unit, element] : engine.Setup.UnitElements)
        units.insert(unit->Name, unit);
    const int taxes = engine.Issues.FindIssue(QStringLiteral("TAXES"))->Index;
    struct TExpected {
        const char* name;
        const char* parent;
        int children;
        double population, voters;
        const char* capital;
        double taxesCentre, taxesImportance;
    };
    const TExpected expected[] = {
        // The nation and two provinces: sums and population-weighted means.
        {"RIV", "", 13, 36985670, 27409697, "Alderquay", 4.147826171595648, 3},
        {"VAL", "RIV", 121, 14341720, 10634544, "Alderquay", 4.009215073226922, 3},
        {"KEL", "RIV", 1, 42750, 30352, "Ironfrost", 4, 3},
        // Ridings: CAL_001 takes its centre from the nation through a province that names none, BRI_017 from
        // its province (Center-Right); VAL_072 names its own and inherits its importance.
        {"CAL_001", "CAL", 0, 83300, 58310, "Port Sennick", 4, 3},
        {"BRI_017", "BRI", 0, 108640, 78220, "Fort Callan", 5, 3},
        {"VAL_072", "VAL", 0, 132160, 93833, "Alderquay", 5, 3},
    };
    for (const TExpected& e : expected) {
        SCOPED_TRACE(e.name);
        const TPU* unit = units.value(QString::fromUtf8(e.name));
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->Parent ? unit->Parent->Name.toStdString() : "", e.parent);
        EXPECT_EQ(unit->GetChildCount(), e.children);
        EXPECT_EQ(unit->Description.Population, e.population);
        EXPECT_EQ(unit->Description.EligibleVoters, e.voters);
        EXPECT_EQ(unit->Description.Capital, e.capital);
        ASSERT_EQ(unit->Issues.GetIssueCount(), engine.Issues.GetIssueCount());
        EXPECT_NEAR(unit->Issues.GetIssue(taxes)->Centre, e.taxesCentre, 1e-12);
        EXPECT_NEAR(unit->Issues.GetIssue(taxes)->Importance, e.taxesImportance, 1e-12);
    }
}

TEST(IssueRollUp, PopulationWeightedMeansAndUnitsOfNoPopulation) {
    struct TCase {
        const char* name;
        double populationA, positionA, populationB, positionB, unitPopulation;
        double expected;
    };
    const TCase cases[] = {
        {"weighted by population", 1000000, 2, 3000000, 6, 4000000, 5},
        {"divided by the unit's own figure", 1000000, 2, 3000000, 6, 5000000, 4},
        {"a unit of no population takes the plain mean", 1000000, 2, 3000000, 6, 0, 4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TGameEngine engine;
        engine.RootUnit = std::make_unique<TPU>(&engine, QStringLiteral("N"), nullptr);
        TPU* root = engine.RootUnit.get();
        root->Kind.SetValue(1);
        TPU* region = root->AddChild(std::make_unique<TPU>(&engine, QStringLiteral("R"), root));
        region->Kind.SetValue(1);
        region->Description.Population = c.unitPopulation;
        root->Description.Population = c.unitPopulation;
        const auto addIssue = [](TPU* unit, double centre, double importance) {
            auto issue = std::make_unique<TIssue>();
            issue->Id = QStringLiteral("I");
            issue->Centre = centre;
            issue->Importance = importance;
            issue->ImportanceProgress = centre * 10;
            unit->Issues.AddIssue(std::move(issue));
        };
        addIssue(root, 0, 0);
        addIssue(region, 0, 0);
        for (const auto& [population, position] :
             {std::pair{c.populationA, c.positionA}, std::pair{c.populationB, c.positionB}}) {
            TPU* fundamental = region->AddChild(std::make_unique<TPU>(&engine, QStringLiteral("F"), region));
            fundamental->Description.Population = population;
            addIssue(fundamental, position, position / 2);
        }
        engine.IssuesG.RollUpIssuePositions();
        engine.IssuesG.RollUpIssueWeights();
        for (const TPU* unit : std::vector<const TPU*>{region, root}) {
            const TIssue& issue = *unit->Issues.GetIssue(0);
            EXPECT_DOUBLE_EQ(issue.Centre, c.expected);
            EXPECT_DOUBLE_EQ(issue.Importance, c.expected / 2);
            EXPECT_DOUBLE_EQ(issue.ImportanceProgress, c.expected * 10);
        }
    }
    // No units below and no population: 0, never NaN.
    TGameEngine engine;
    engine.RootUnit = std::make_unique<TPU>(&engine, QStringLiteral("N"), nullptr);
    engine.RootUnit->Kind.SetValue(1);
    auto issue = std::make_unique<TIssue>();
    issue->Centre = 5;
    engine.RootUnit->Issues.AddIssue(std::move(issue));
    engine.IssuesG.RollUpIssuePositions();
    EXPECT_EQ(engine.RootUnit->Issues.GetIssue(0)->Centre, 0.0);
}

} // namespace
