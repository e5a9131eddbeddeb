#include "Campaign_tx.h"
#include "Fixture_units.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

void Parse(TCampaignTx& store, TCampaignFile file, const QByteArray& xml) {
    ASSERT_EQ(store.NewDocument(file).Parse(xml.constData()), tinyxml2::XML_SUCCESS) << xml.constData();
}

// A tree with the odd shapes a hand-made file can have: shared ids across levels, a unit without an id,
// a comment and a foreign element between units, a unit without a name, a region without a list of its own
// and a fourth level that no walk may reach.
const char* const OddTree = R"(<political_units>
  <political_unit id="U"><name>Union</name><type>abstract</type><political_units>
    <political_unit id="R1"><name>North</name><type>abstract</type><political_units>
      <political_unit id="F1"><name>North One</name><type>fundamental</type></political_unit>
      <!-- a comment between units -->
      <district id="F1X"><name>Not a unit</name></district>
      <political_unit id="DUP"><name>North Dup</name><type>fundamental</type>
        <political_units><political_unit id="DEEP"><name>Too deep</name></political_unit></political_units>
      </political_unit>
      <political_unit><name>No id</name><type>fundamental</type></political_unit>
      <political_unit id="NONAME"><type>fundamental</type></political_unit>
    </political_units></political_unit>
    <political_unit id="BARE"><name>Bare</name><type>abstract</type></political_unit>
    <political_unit id="DUP"><name>South Dup</name><type>abstract</type><political_units>
      <political_unit id="R1"><name>South R1</name><type>fundamental</type></political_unit>
      <political_unit id="F2"><name>South Two</name><type>fundamental</type></political_unit>
    </political_units></political_unit>
  </political_units></political_unit>
</political_units>)";

class UnitTree : public ::testing::Test {
protected:
    void SetUp() override { Parse(store, TCampaignFile::PoliticalUnits, OddTree); }
    TCampaignTx store;
};

class FixtureUnits : public TFixtureUnitsTest {};

QString NameOf(const XMLElement* unit) {
    return unit ? TCampaignTx::GetElementText(unit->FirstChildElement("name")) : QStringLiteral("<none>");
}

} // namespace

// ---- The tree

TEST_F(UnitTree, FindTakesTheFirstUnitInDocumentOrderOnAnyLevel) {
    struct Case {
        const char* id;
        const char* name;
    } const cases[] = {
        {"U", "Union"},
        {"R1", "North"},      // a secondary unit before a later fundamental unit of the same id
        {"DUP", "North Dup"}, // a fundamental unit before a later secondary unit of the same id
        {"F2", "South Two"},
        {"", "No id"},      // the empty id finds the first unit without one
        {"F1X", "<none>"},  // not a unit
        {"DEEP", "<none>"}, // below the fundamental level
        {"f1", "<none>"},   // ids are exact text
        {"F1 ", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(NameOf(store.FindPoliticalUnit(c.id)), c.name);
    }
    EXPECT_EQ(store.GetUniversalPoliticalUnitId(), "U");
}

TEST_F(UnitTree, FundamentalNamesComeFromTheThirdLevelOnly) {
    struct Case {
        const char* id;
        const char* name;
    } const cases[] = {
        {"F1", "North One"}, {"DUP", "North Dup"}, {"R1", "South R1"}, {"NONAME", "North"},
        {"U", ""},           {"BARE", ""},         {"DEEP", ""},       {"f2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(store.GetFundamentalPoliticalUnitNameById(c.id), c.name);
    }

    QStringList names = {"stale"};
    store.ListFundamentalPoliticalUnitNames(names, {"F2", "nobody", "NONAME", "F2", "R1", ""});
    EXPECT_EQ(names, QStringList({"South Two", "", "North", "South Two", "South R1", "No id"}));
    store.ListFundamentalPoliticalUnitNames(names, {});
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(UnitTree, ListsAppendInDocumentOrderAndFollowTheEdition) {
    QStringList ids = {"kept"};
    store.ListSecondaryPoliticalUnitIds(ids);
    EXPECT_EQ(ids, QStringList({"kept", "R1", "BARE", "DUP"}));

    const QStringList fundamental = {"F1", "DUP", "", "NONAME", "R1", "F2"};
    ids.clear();
    store.ListFundamentalPoliticalUnitIds(ids);
    store.ListFundamentalPoliticalUnitIds(ids);
    EXPECT_EQ(ids, fundamental + fundamental);

    const TProduct presidential(0);
    const TProduct congressional(1);
    const TProduct rivira(3);
    store.Edition = &presidential;
    ids.clear();
    store.ListPoliticalUnitIds(ids);
    EXPECT_EQ(ids, fundamental);
    for (const TProduct* edition : {&congressional, &rivira}) {
        store.Edition = edition;
        ids.clear();
        store.ListPoliticalUnitIds(ids);
        EXPECT_EQ(ids, QStringList({"R1", "BARE", "DUP"}) + fundamental);
    }

    struct Case {
        const char* id;
        QStringList ids;
    } const of[] = {
        {"U", fundamental}, {"R1", {"F1", "DUP", "", "NONAME"}},
        {"DUP", {}}, // the first unit of that id is a fundamental unit: it holds none that count
        {"BARE", {}},       {"F2", {}},
        {"nobody", {}},
    };
    for (const Case& c : of) {
        SCOPED_TRACE(c.id);
        ids.clear();
        store.ListFundamentalPoliticalUnitIdsOf(ids, c.id);
        EXPECT_EQ(ids, c.ids);
    }
}

TEST(UnitTreeShape, FilesWithoutTheExpectedListsReadAsHoldingNothing) {
    const char* const documents[] = {
        "<political_units/>",
        "<regions><political_unit id='U'/></regions>",
        "<political_units><political_unit id='U'><name>U</name></political_unit></political_units>",
        "<political_units><political_unit id='U'><political_units/></political_unit></political_units>",
    };
    for (const char* xml : documents) {
        SCOPED_TRACE(xml);
        TCampaignTx store;
        Parse(store, TCampaignFile::PoliticalUnits, xml);
        QStringList ids;
        store.ListPoliticalUnitIds(ids);
        store.ListFundamentalPoliticalUnitIdsOf(ids, "U");
        EXPECT_TRUE(ids.isEmpty());
        EXPECT_EQ(store.FindPoliticalUnit("F"), nullptr);
        EXPECT_EQ(store.GetFundamentalPoliticalUnitNameById(""), "");
        EXPECT_EQ(store.GetTotalGeneralElectionSeats(), "0");
        EXPECT_FALSE(store.IsPartyOnGeneralBallot("F", "P"));
    }
    TCampaignTx empty;
    EXPECT_EQ(empty.GetUniversalPoliticalUnit(), nullptr);
    EXPECT_EQ(empty.GetUniversalPoliticalUnitId(), "");
}

TEST(UnitTreeShape, ADeeplyNestedFileIsWalkedOnlyToItsThirdLevel) {
    TCampaignTx store;
    tinyxml2::XMLDocument& document = store.NewDocument(TCampaignFile::PoliticalUnits);
    XMLElement* unit = document.NewElement("political_units");
    document.InsertEndChild(unit);
    for (int depth = 0; depth < 3000; ++depth) {
        XMLElement* child = unit->InsertNewChildElement("political_unit");
        child->SetAttribute("id", depth);
        unit = child->InsertNewChildElement("political_units");
    }
    EXPECT_NE(store.FindPoliticalUnit("2"), nullptr);
    EXPECT_EQ(store.FindPoliticalUnit("3"), nullptr);
    QStringList ids;
    store.ListPoliticalUnitIds(ids);
    EXPECT_EQ(ids, QStringList({"1", "2"}));
}

// ---- Names, abbreviations and kind

TEST(UnitKind, OnlyTheExactTypeAbstractCounts) {
    struct Case {
        const char* unit;
        bool abstract;
    } const cases[] = {
        {"<political_unit><type>abstract</type></political_unit>", true},
        {"<political_unit><type>Abstract</type></political_unit>", false},
        {"<political_unit><type> abstract</type></political_unit>", false},
        {"<political_unit><type/></political_unit>", false},
        {"<political_unit/>", false},
        {"<political_unit><type>fundamental</type><type>abstract</type></political_unit>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.Parse(c.unit), tinyxml2::XML_SUCCESS);
        EXPECT_EQ(TCampaignTx::IsPoliticalUnitAbstract(document.RootElement()), c.abstract);
    }
    EXPECT_FALSE(TCampaignTx::IsPoliticalUnitAbstract(nullptr));
    EXPECT_EQ(TCampaignTx::GetPoliticalUnitId(nullptr), "");
}

TEST_F(UnitTree, TheHoldingSecondaryUnitIsFoundByFundamentalIdsOnly) {
    struct Case {
        const char* id;
        const char* holder;
    } const cases[] = {
        {"F1", "North"},     {"NONAME", "North"}, {"", "North"},      {"R1", "South Dup"}, {"DUP", "North"},
        {"F2", "South Dup"}, {"U", "<none>"},     {"BARE", "<none>"}, {"DEEP", "<none>"},  {"F1X", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(NameOf(store.FindSecondaryPoliticalUnitOf(c.id)), c.holder);
    }
}

TEST_F(FixtureUnits, DisplayNamesAndAbbreviationsFollowTheEdition) {
    struct Case {
        const char* id;
        const char* presidential;
        const char* others;
    } const cases[] = {
        {"RIV", "Rivira/RIV", "Rivira/RIV"},
        {"NORD", "Nordmark/NM", "Nordmark/NM"},
        {"NORD_FJELL", "Nordmark/NM", "Fjellheim/FJE"},
        {"SUD_ELV", "Südmark/SM", "Elvdal/ELV"},
    };
    const TProduct presidential(0);
    const TProduct congressional(1);
    const TProduct united(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const XMLElement* unit = Unit(c.id);
        for (const TProduct* edition : {&presidential, &congressional, &united}) {
            store.Edition = edition;
            const QString shown = store.GetPoliticalUnitDisplayName(unit) + QLatin1Char('/') +
                                  store.GetPoliticalUnitDisplayAbbreviation(unit);
            EXPECT_EQ(shown, edition == &presidential ? c.presidential : c.others) << edition->Edition;
            EXPECT_EQ(store.GetPoliticalUnitDisplayNameById(c.id), shown.section('/', 0, 0));
        }
    }
    EXPECT_EQ(store.GetPoliticalUnitDisplayNameById("nord"), "");
}

TEST_F(FixtureUnits, RenamingWritesTheUnitShownAndNeverLeavesAnEmptyText) {
    const TProduct presidential(0);
    store.Edition = &presidential;
    store.SetPoliticalUnitDisplayName(Unit("NORD_FJELL"), "Northland");
    store.SetPoliticalUnitDisplayAbbreviation(Unit("NORD_FJELL"), "");
    EXPECT_EQ(store.GetPoliticalUnitDisplayName(Unit("NORD_HAVN")), "Northland");
    EXPECT_EQ(store.GetPoliticalUnitDisplayAbbreviation(Unit("NORD_HAVN")), "_");
    EXPECT_EQ(store.GetFundamentalPoliticalUnitNameById("NORD_FJELL"), "Fjellheim");

    const TProduct rivira(3);
    store.Edition = &rivira;
    store.SetPoliticalUnitDisplayName(Unit("NORD_FJELL"), "");
    EXPECT_EQ(store.GetFundamentalPoliticalUnitNameById("NORD_FJELL"), "_");
    EXPECT_EQ(store.GetPoliticalUnitDisplayName(Unit("NORD")), "Northland");

    // A unit saved without the element gets one rather than losing the author's text.
    XMLElement* havn = Unit("NORD_HAVN");
    TCampaignTx::DeleteElement(havn->FirstChildElement("abbreviation"));
    EXPECT_EQ(store.GetPoliticalUnitDisplayAbbreviation(havn), "");
    store.SetPoliticalUnitDisplayAbbreviation(havn, "HV");
    EXPECT_EQ(store.GetPoliticalUnitDisplayAbbreviation(havn), "HV");
}

// ---- Primary ballots

TEST_F(FixtureUnits, PrimaryBallotsOfEveryFundamentalUnitAreReadAndCleared) {
    // Fjellheim is the second fundamental unit of its region, and its caucus lists Dumont twice.
    EXPECT_TRUE(store.IsLeaderOnPrimaryBallot("NORD_FJELL", "SOC", "SOC_DUMONT"));
    EXPECT_TRUE(store.IsLeaderOnPrimaryBallot("NORD_HAVN", "SOC", "SOC_HALVORSEN"));
    EXPECT_FALSE(store.IsLeaderOnPrimaryBallot("NORD_HAVN", "SOC", "SOC_DUMONT"));
    EXPECT_FALSE(store.IsLeaderOnPrimaryBallot("NORD_FJELL", "soc", "SOC_DUMONT"));
    EXPECT_FALSE(store.IsLeaderOnPrimaryBallot("NORD", "SOC", "SOC_DUMONT"));

    store.SetLeaderOnPrimaryBallot("NORD_FJELL", "SOC", "SOC_DUMONT", false);
    EXPECT_FALSE(store.IsLeaderOnPrimaryBallot("NORD_FJELL", "SOC", "SOC_DUMONT"));
    const XMLElement* caucus =
        Unit("NORD_FJELL")->FirstChildElement("election_events")->LastChildElement("event");
    EXPECT_EQ(CompactXml(caucus->FirstChildElement("ballot")),
              "<ballot><leader id=\"SOC_HALVORSEN\"/></ballot>");

    store.SetLeaderOnPrimaryBallot("NORD_FJELL", "SOC", "SOC_DUMONT", true);
    store.SetLeaderOnPrimaryBallot("NORD_FJELL", "SOC", "SOC_DUMONT", true);
    EXPECT_EQ(CompactXml(caucus->FirstChildElement("ballot")),
              "<ballot><leader id=\"SOC_HALVORSEN\"/><leader id=\"SOC_DUMONT\"/></ballot>");
    EXPECT_FALSE(store.IsLeaderOnPrimaryBallot("NORD_HAVN", "SOC", "SOC_DUMONT"));
}

TEST(PrimaryBallots, EveryPrimaryOfThePartyInTheUnitIsOneBallotToTheEditor) {
    TCampaignTx store;
    Parse(store, TCampaignFile::PoliticalUnits, R"(<political_units><political_unit id="U"><political_units>
      <political_unit id="R"><political_units>
        <political_unit id="A"><election_events>
          <event><type>general</type><party id="P"/><ballot><leader id="L"/></ballot></event>
          <event><type>PRIMARY</type><party id="Q"/><ballot><leader id="L"/></ballot></event>
          <event><type>PRIMARY</type><party id="P"/><ballot><leader id="K"/></ballot></event>
          <event><type></type><party id="P"/><ballot><leader id="l"/><leader id="L"/></ballot></event>
          <event><type>caucus</type><party id="P"/></event>
        </election_events></political_unit>
      </political_units></political_unit>
    </political_units></political_unit></political_units>)");
    const auto events = [&store] {
        return store.FindPoliticalUnit("A")->FirstChildElement("election_events");
    };
    EXPECT_TRUE(store.IsLeaderOnPrimaryBallot("A", "P", "L")); // on the third primary only
    EXPECT_FALSE(store.IsLeaderOnPrimaryBallot("A", "P", "M"));

    store.SetLeaderOnPrimaryBallot("A", "P", "L", false);
    EXPECT_FALSE(store.IsLeaderOnPrimaryBallot("A", "P", "L"));
    EXPECT_TRUE(store.IsLeaderOnPrimaryBallot("A", "Q", "L")); // another party's primary stays
    store.SetLeaderOnPrimaryBallot("A", "P", "", true);
    EXPECT_EQ(
        CompactXml(events()),
        "<election_events>"
        "<event><type>general</type><party id=\"P\"/><ballot><leader id=\"L\"/></ballot></event>"
        "<event><type>PRIMARY</type><party id=\"Q\"/><ballot><leader id=\"L\"/></ballot></event>"
        "<event><type>PRIMARY</type><party id=\"P\"/><ballot><leader id=\"K\"/><leader id=\"\"/></ballot>"
        "</event>"
        "<event><type/><party id=\"P\"/><ballot><leader id=\"l\"/><leader id=\"\"/></ballot></event>"
        "<event><type>caucus</type><party id=\"P\"/><ballot><leader id=\"\"/></ballot></event>"
        "</election_events>");
    EXPECT_TRUE(store.IsLeaderOnPrimaryBallot("A", "P", ""));
    store.SetLeaderOnPrimaryBallot("B", "P", "L", true); // no such unit: nothing to change
    store.SetLeaderOnPrimaryBallot("A", "Z", "L", true); // no primary of that party
    EXPECT_FALSE(store.IsLeaderOnPrimaryBallot("A", "Z", "L"));
}

// ---- The general-election ballot

TEST_F(FixtureUnits, TakingAPartyOffAndBackGivesAFreshEntryAtTheEnd) {
    EXPECT_TRUE(store.IsPartyOnGeneralBallot("SUD_ELV", "CON"));
    EXPECT_FALSE(store.IsPartyOnGeneralBallot("SUD_ELV", "con"));
    EXPECT_FALSE(store.IsPartyOnGeneralBallot("SUD", "CON"));
    store.SetPartyOnGeneralBallot("SUD_ELV", "CON", true);
    const XMLElement* ballot = Unit("SUD_ELV")
                                   ->FirstChildElement("election_events")
                                   ->FirstChildElement("event")
                                   ->FirstChildElement("ballot");
    EXPECT_EQ(TCampaignTx::CountChildElements(ballot, "party"), 3);

    store.SetPartyOnGeneralBallot("SUD_ELV", "CON", false);
    EXPECT_FALSE(store.IsPartyOnGeneralBallot("SUD_ELV", "CON"));
    store.SetPartyOnGeneralBallot("SUD_ELV", "CON", true);
    EXPECT_EQ(
        CompactXml(ballot->LastChildElement()),
        "<party id=\"CON\" candidate=\"Unknown\" strength=\"1\" fundraising=\"1\" initial_funds=\"0\"/>");
    EXPECT_TRUE(store.IsPartyOnGeneralBallot("SUD_LUND", "CON")); // the neighbour is untouched
}

TEST(GeneralBallot, OnlyTheFirstGeneralEventCountsAndDuplicatesLeaveTogether) {
    TCampaignTx store;
    Parse(store, TCampaignFile::PoliticalUnits, R"(<political_units><political_unit id="U"><political_units>
      <political_unit id="R"><political_units>
        <political_unit id="A"><election_events>
          <event><type>PRIMARY</type><party id="P"/><ballot><party id="X"/></ballot></event>
          <event><type>General</type><ballot><party id="P"/><party id="Q"/><party id="P"/></ballot></event>
          <event><type>GENERAL</type><ballot><party id="X"/></ballot></event>
        </election_events></political_unit>
        <political_unit id="B"><election_events><event><type>PRIMARY</type></event></election_events></political_unit>
        <political_unit id="B"><election_events><event><type>GENERAL</type></event></election_events></political_unit>
      </political_units></political_unit>
    </political_units></political_unit></political_units>)");
    EXPECT_FALSE(store.IsPartyOnGeneralBallot("A", "X"));
    store.SetPartyOnGeneralBallot("A", "P", false);
    EXPECT_FALSE(store.IsPartyOnGeneralBallot("A", "P"));
    store.SetPartyOnGeneralBallot("A", "X", true);
    const XMLElement* first =
        GetChildElementAt(store.FindPoliticalUnit("A")->FirstChildElement("election_events"), "event", 1);
    EXPECT_EQ(CompactXml(first->FirstChildElement("ballot")),
              "<ballot><party id=\"Q\"/>"
              "<party id=\"X\" candidate=\"Unknown\" strength=\"1\" fundraising=\"1\" "
              "initial_funds=\"0\"/></ballot>");

    // The second unit of an id serves when the first has no general election; its missing ballot is made.
    store.SetPartyOnGeneralBallot("B", "", true);
    EXPECT_TRUE(store.IsPartyOnGeneralBallot("B", ""));
    store.SetPartyOnGeneralBallot("C", "P", true);
    EXPECT_FALSE(store.IsPartyOnGeneralBallot("C", "P"));
}

TEST(GeneralBallot, SeatTotalsTakeEachUnitsFirstGeneralEvent) {
    TCampaignTx store;
    Parse(store, TCampaignFile::PoliticalUnits, R"(<political_units><political_unit id="U"><political_units>
      <political_unit id="R"><political_units>
        <political_unit id="A"><election_events>
          <event><type>PRIMARY</type><seat><number>7</number></seat></event>
          <event><type>general</type><seat><number>2.5</number></seat></event>
          <event><type>GENERAL</type><seat><number>100</number></seat></event>
        </election_events></political_unit>
        <political_unit id="A"><election_events><event><type>GENERAL</type><seat><number>1</number></seat></event>
        </election_events></political_unit>
        <political_unit id="B"/>
      </political_units></political_unit>
    </political_units></political_unit></political_units>)");
    EXPECT_EQ(store.GetTotalGeneralElectionSeats(), "3.5");
}

// ---- Child lists and removal

TEST(ChildLists, CollectAppendsWithKeyZeroAndKeepsWhatTheListHeld) {
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse("<poll><leader id='A'/><party/><leader id='B'/><Leader id='C'/></poll>"),
              tinyxml2::XML_SUCCESS);
    TIntKeyList list;
    int held = 5;
    list.Add(7, &held);
    TCampaignTx::CollectChildElements(document.RootElement(), "leader", list);
    TCampaignTx::CollectChildElements(document.RootElement(), "", list);
    TCampaignTx::CollectChildElements(nullptr, "leader", list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.KeyAt(0), 7);
    EXPECT_EQ(list.KeyAt(1), 0);
    EXPECT_EQ(list.KeyAt(2), 0);
    EXPECT_EQ(static_cast<XMLElement*>(list.DataAt(1))->Attribute("id"), std::string("A"));
    EXPECT_EQ(static_cast<XMLElement*>(list.DataAt(2))->Attribute("id"), std::string("B"));
}

TEST(ChildLists, SurrogatesAreRemovedOnlyFromTheirOwnLeaderOrEndorser) {
    tinyxml2::XMLDocument document;
    ASSERT_EQ(
        document.Parse("<file>"
                       "<leader id='L'><crusaders><crusader id='C1'/><crusader id='C2'/></crusaders></leader>"
                       "<leader id='M'><crusaders><crusader id='C3'/></crusaders></leader>"
                       "<endorser id='E'><crusader id='C4'/></endorser>"
                       "<endorser id='F'><crusader id='C5'/></endorser>"
                       "</file>"),
        tinyxml2::XML_SUCCESS);
    XMLElement* root = document.RootElement();
    XMLElement* leader = root->FirstChildElement("leader");
    XMLElement* other = leader->NextSiblingElement("leader");
    XMLElement* endorser = root->FirstChildElement("endorser");
    XMLElement* otherEndorser = endorser->NextSiblingElement("endorser");
    const auto crusader = [](XMLElement* owner) {
        XMLElement* list = owner->FirstChildElement("crusaders");
        return (list ? list : owner)->FirstChildElement("crusader");
    };

    TCampaignTx::DeleteCrusader(leader, crusader(other));
    TCampaignTx::DeleteCrusader(leader, crusader(endorser));
    TCampaignTx::DeleteCrusader(leader, nullptr);
    TCampaignTx::DeleteEndorserCrusader(endorser, crusader(otherEndorser));
    TCampaignTx::DeleteEndorserCrusader(endorser, crusader(leader));
    TCampaignTx::DeleteEndorserCrusader(endorser, nullptr);
    const QString untouched = CompactXml(root);

    TCampaignTx::DeleteCrusader(leader, crusader(leader));
    TCampaignTx::DeleteEndorserCrusader(endorser, crusader(endorser));
    EXPECT_EQ(CompactXml(root),
              QString(untouched)
                  .remove("<crusader id=\"C1\"/>")
                  .replace("<endorser id=\"E\"><crusader id=\"C4\"/></endorser>", "<endorser id=\"E\"/>"));
}
