#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

// A store whose documents are parsed from inline text.
class EndorserStore : public ::testing::Test {
protected:
    void Load(TCampaignFile file, const char* xml) {
        ASSERT_EQ(store.NewDocument(file).Parse(xml), tinyxml2::XML_SUCCESS) << xml;
    }
    XMLElement* LoadEndorser(const QString& innerXml) {
        const QByteArray xml =
            ("<endorsers><endorser id='E'>" + innerXml + "</endorser></endorsers>").toUtf8();
        Load(TCampaignFile::Endorsers, xml.constData());
        return store.FindEndorser("E");
    }
    QString Endorsers() const { return CompactXml(store.Root(TCampaignFile::Endorsers)); }

    TCampaignTx store;
};

} // namespace

// ---- Records

TEST_F(EndorserStore, LookupIsExactAndTakesTheFirstMatch) {
    Load(TCampaignFile::Endorsers, "<endorsers><endorser id='A'><name>First</name></endorser>"
                                   "<endorser><name>No id</name></endorser>"
                                   "<endorser id='A'><name>Second</name></endorser>"
                                   "<note id='N'/><endorser id='B'><name>_</name></endorser></endorsers>");
    EXPECT_EQ(store.GetEndorserNameById("A"), "First");
    EXPECT_EQ(store.GetEndorserNameById(""), "No id");
    EXPECT_EQ(store.GetEndorserNameById("B"), "_");
    EXPECT_EQ(store.GetEndorserNameById("a"), "");
    EXPECT_EQ(store.FindEndorser("a"), nullptr);
    EXPECT_EQ(store.FindEndorser(" A"), nullptr);

    QStringList ids{"kept"};
    store.ListEndorserIds(ids);
    EXPECT_EQ(ids, QStringList({"kept", "A", "", "A", "N", "B"}));
}

TEST_F(EndorserStore, FieldsReadBackWhatWasSetWithTheirStoredForms) {
    struct Case {
        const char* label;
        void (TCampaignTx::*set)(XMLElement*, const QString&);
        QString (TCampaignTx::*get)(const XMLElement*) const;
        const char* element;
        QString given, stored, readBack;
    };
    const Case cases[] = {
        {"empty description", &TCampaignTx::SetEndorserDescription, &TCampaignTx::GetEndorserDescription,
         "description", "", "_", "_"},
        {"description", &TCampaignTx::SetEndorserDescription, &TCampaignTx::GetEndorserDescription,
         "description", " Coastal fleets ", " Coastal fleets ", " Coastal fleets "},
        {"no start date", &TCampaignTx::SetEndorserStartDate, &TCampaignTx::GetEndorserStartDate,
         "start_date", "  /  /    ", "-1", "  /  /    "},
        {"start date", &TCampaignTx::SetEndorserStartDate, &TCampaignTx::GetEndorserStartDate, "start_date",
         "03/15/2021", "03/15/2021", "03/15/2021"},
        {"no end date", &TCampaignTx::SetEndorserEndDate, &TCampaignTx::GetEndorserEndDate, "end_date",
         "  /  /    ", "-1", "  /  /    "},
        {"-1 with a blank is no date mark", &TCampaignTx::SetEndorserEndDate,
         &TCampaignTx::GetEndorserEndDate, "end_date", " -1", " -1", " -1"},
        {"bonus", &TCampaignTx::SetEndorserMonetaryBonus, &TCampaignTx::GetEndorserMonetaryBonus,
         "monetary_bonus", "12x", "12x", "12x"},
        {"influence", &TCampaignTx::SetEndorserPpEffect, &TCampaignTx::GetEndorserPpEffect, "pp_effect", "-3",
         "-3", "-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        XMLElement* endorser =
            LoadEndorser("<description>d</description><start_date>01/01/2020</start_date>"
                         "<end_date>01/01/2020</end_date><monetary_bonus>5</monetary_bonus>"
                         "<pp_effect>1</pp_effect>");
        (store.*c.set)(endorser, c.given);
        EXPECT_EQ(GetElementText(ChildElement(endorser, c.element, false)), c.stored);
        EXPECT_EQ((store.*c.get)(endorser), c.readBack);
        EXPECT_EQ(CountChildElements(endorser, c.element), 1);
    }

    XMLElement* endorser = LoadEndorser("<name>Fishers</name><start_date>-1</start_date>");
    store.SetEndorserName(endorser, "");
    EXPECT_EQ(store.GetEndorserNameById("E"), "_");
    EXPECT_EQ(store.GetEndorserStartDate(endorser), "  /  /    ");
    // A record that lacks a field reads it as empty, and a setter adds it rather than dropping the value.
    EXPECT_EQ(store.GetEndorserPpEffect(endorser), "");
    store.SetEndorserPpEffect(endorser, "4");
    EXPECT_EQ(store.GetEndorserPpEffect(endorser), "4");
}

TEST_F(EndorserStore, NewEndorserIdsIgnoreLetterCase) {
    Load(TCampaignFile::Endorsers, "<endorsers><endorser id='UNION'/><endorser id='UNION_2'/>"
                                   "<endorser id='union_3'/><other id='Free'/></endorsers>");
    EXPECT_EQ(store.MakeUniqueEndorserId("Free"), "Free");
    EXPECT_EQ(store.MakeUniqueEndorserId("UNION"), "UNION_4");
    EXPECT_EQ(store.MakeUniqueEndorserId("Union"), "Union_4");
    EXPECT_EQ(store.MakeUniqueEndorserId("UNION_2"), "UNION_2_2");
}

TEST_F(EndorserStore, DuplicateSitsAfterItsSourceWithEveryFieldAndFreshSurrogateIds) {
    Load(TCampaignFile::Parties, "<parties><party id='P'><leaders><leader id='L'><crusaders>"
                                 "<crusader id='C1_2'/></crusaders></leader></leaders></party></parties>");
    Load(TCampaignFile::Endorsers,
         "<endorsers><endorser id='A' kickstarter='true'><name>Union</name>"
         "<party_stance><party id='P'><initial_stance>50</initial_stance></party></party_stance>"
         "<crusader id='C1'><last_name>Vik</last_name></crusader><crusader id='c1_3'/></endorser>"
         "<endorser id='B'/></endorsers>");

    store.DuplicateEndorser(store.FindEndorser("A"), "A_2");
    EXPECT_EQ(
        Endorsers(),
        "<endorsers><endorser id=\"A\" kickstarter=\"true\"><name>Union</name>"
        "<party_stance><party id=\"P\"><initial_stance>50</initial_stance></party></party_stance>"
        "<crusader id=\"C1\"><last_name>Vik</last_name></crusader><crusader id=\"c1_3\"/></endorser>"
        "<endorser id=\"A_2\"><name>Union</name>"
        "<party_stance><party id=\"P\"><initial_stance>50</initial_stance></party></party_stance>"
        "<crusader id=\"C1_4\"><last_name>Vik</last_name></crusader><crusader id=\"c1_3_2\"/></endorser>"
        "<endorser id=\"B\"/></endorsers>");

    store.DuplicateEndorser(store.FindEndorser("B"), "B_2");
    EXPECT_EQ(store.Root(TCampaignFile::Endorsers)->LastChildElement()->Attribute("id"), std::string("B_2"));

    // Only an endorser of this store's file is copied.
    const QString before = Endorsers();
    tinyxml2::XMLDocument other;
    other.Parse("<endorsers><endorser id='X'/></endorsers>");
    store.DuplicateEndorser(other.RootElement()->FirstChildElement(), "X_2");
    store.DuplicateEndorser(ChildElement(store.FindEndorser("A"), "party_stance", false), "S");
    store.DuplicateEndorser(nullptr, "N");
    EXPECT_EQ(Endorsers(), before);
}

TEST_F(EndorserStore, DeleteRemovesOnlyAnEndorserOfThisStore) {
    Load(TCampaignFile::Endorsers, "<endorsers><endorser id='A'><name>a</name></endorser></endorsers>");
    tinyxml2::XMLDocument other;
    other.Parse("<endorsers><endorser id='A'/></endorsers>");
    store.DeleteEndorser(other.RootElement()->FirstChildElement());
    EXPECT_NE(other.RootElement()->FirstChildElement(), nullptr);

    store.DeleteEndorser(store.FindEndorser("A"));
    EXPECT_EQ(Endorsers(), "<endorsers/>");
}

TEST_F(EndorserStore, AFileThatDidNotLoadHasNoEndorsers) {
    QStringList ids;
    store.ListEndorserIds(ids);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(store.FindEndorser(""), nullptr);
    EXPECT_EQ(store.GetEndorserNameById(""), "");
    EXPECT_EQ(store.MakeUniqueEndorserId("A"), "A");
    EXPECT_EQ(store.MakeUniqueCrusaderId("A"), "A");
    store.DuplicateEndorser(nullptr, "A");
    store.DeleteEndorser(nullptr);
}

// ---- Units affected

TEST_F(EndorserStore, UnitSettersAddChangeAndDropEntries) {
    const auto entry = [](const char* id, const char* momentum, const char* chance, const char* flag) {
        return QString("<political_unit id=\"%1\"><momentum>%2</momentum><footsoldiers chance=\"%3\">%4"
                       "</footsoldiers></political_unit>")
            .arg(id, momentum, chance, flag);
    };
    enum Field { Momentum, Chance };
    struct Case {
        const char* label;
        QString before;
        Field field;
        const char* value;
        QString after;
    };
    const Case cases[] = {
        {"zero momentum for an unlisted unit adds nothing", "", Momentum, "0", ""},
        {"momentum for an unlisted unit appends an entry", entry("X", "1", "5", "1"), Momentum, "3",
         entry("X", "1", "5", "1") + entry("U", "3", "0", "0")},
        {"a positive chance appends an entry flagged 1", "", Chance, "15", entry("U", "0", "15", "1")},
        {"zero momentum with zero chance drops the entry", entry("U", "2", "0", "0"), Momentum, "0", ""},
        {"zero chance with momentum keeps the entry", entry("U", "2", "10", "1"), Chance, "0",
         entry("U", "2", "0", "0")},
        {"a negative chance is kept and flags 0", entry("U", "2", "10", "1"), Chance, "-5",
         entry("U", "2", "-5", "0")},
        {"a chance that is no number stores 0", entry("U", "2", "10", "1"), Chance, "ten",
         entry("U", "2", "0", "0")},
        {"an empty chance stores 0 and drops an all-0 entry", entry("U", "0", "10", "1"), Chance, "", ""},
        {"a chance that is no number adds nothing", "", Chance, "2.5", ""},
        {"a set drops every all-0 entry but not 00", entry("Z", "0", "0", "0") + entry("D", "00", "0", "0"),
         Momentum, "4", entry("D", "00", "0", "0") + entry("U", "4", "0", "0")},
        {"an entry without footsoldiers stays",
         "<political_unit id=\"F\"><momentum>0</momentum></political_unit>", Chance, "0",
         "<political_unit id=\"F\"><momentum>0</momentum></political_unit>"},
        {"the first of two entries changes", entry("U", "1", "1", "1") + entry("U", "2", "2", "1"), Momentum,
         "7", entry("U", "7", "1", "1") + entry("U", "2", "2", "1")},
        {"values are stored as given", entry("U", "1", "1", "1"), Momentum, " 08",
         entry("U", " 08", "1", "1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        XMLElement* endorser =
            LoadEndorser("<political_units_affected>" + c.before + "</political_units_affected>");
        if (c.field == Momentum)
            store.SetEndorserPoliticalUnitMomentum(endorser, c.value, "U");
        else
            store.SetEndorserPoliticalUnitFootsoldierChance(endorser, c.value, "U");
        const QString expected = c.after.isEmpty()
                                     ? "<political_units_affected/>"
                                     : "<political_units_affected>" + c.after + "</political_units_affected>";
        EXPECT_EQ(CompactXml(ChildElement(endorser, "political_units_affected", false)), expected);
    }
}

TEST_F(EndorserStore, UnitGettersAnswerFromTheFirstEntryAndZeroWithoutOne) {
    XMLElement* endorser = LoadEndorser("<political_units_affected>"
                                        "<political_unit id='U'><momentum/><footsoldiers>1</footsoldiers>"
                                        "</political_unit><political_unit id='U'><momentum>9</momentum>"
                                        "<footsoldiers chance='9'>1</footsoldiers></political_unit>"
                                        "</political_units_affected>");
    EXPECT_EQ(store.GetEndorserPoliticalUnitMomentum(endorser, "U"), "");
    EXPECT_EQ(store.GetEndorserPoliticalUnitFootsoldierChance(endorser, "U"), "");
    EXPECT_EQ(store.GetEndorserPoliticalUnitMomentum(endorser, "u"), "0");
    EXPECT_EQ(store.GetEndorserPoliticalUnitFootsoldierChance(endorser, "V"), "0");

    // An endorser without the list gets one when a unit is given a value.
    endorser = LoadEndorser("<name>n</name>");
    EXPECT_EQ(store.GetEndorserPoliticalUnitMomentum(endorser, "U"), "0");
    store.SetEndorserPoliticalUnitFootsoldierChance(endorser, "0", "U");
    EXPECT_EQ(ChildElement(endorser, "political_units_affected", false), nullptr);
    store.SetEndorserPoliticalUnitMomentum(endorser, "2", "U");
    EXPECT_EQ(store.GetEndorserPoliticalUnitMomentum(endorser, "U"), "2");
    EXPECT_EQ(store.GetEndorserPoliticalUnitFootsoldierChance(endorser, "U"), "0");
}

TEST_F(EndorserStore, AddedUnitEntriesAreAppendedEvenForAListedUnit) {
    XMLElement* endorser = LoadEndorser("<political_units_affected><political_unit id='U'/>"
                                        "</political_units_affected>");
    XMLElement* added = store.AddEndorserPoliticalUnit(endorser, "U");
    EXPECT_EQ(CompactXml(added),
              "<political_unit id=\"U\"><momentum>0</momentum><footsoldiers chance=\"0\">0</footsoldiers>"
              "</political_unit>");
    EXPECT_EQ(added->PreviousSiblingElement("political_unit")->Attribute("id"), std::string("U"));
    store.RemoveZeroEndorserPoliticalUnits(endorser);
    EXPECT_EQ(CompactXml(ChildElement(endorser, "political_units_affected", false)),
              "<political_units_affected><political_unit id=\"U\"/></political_units_affected>");
}

TEST_F(EndorserStore, SummaryNamesEachUnitAndShowsItsValuesAsStored) {
    Load(TCampaignFile::PoliticalUnits,
         "<political_units><political_unit id='ALL'><name>Rivira</name><type>abstract</type><political_units>"
         "<political_unit id='N'><name>Nordmark</name><type>abstract</type><political_units>"
         "<political_unit id='N1'><name>Havnby</name><type>fundamental</type></political_unit>"
         "</political_units></political_unit></political_units></political_unit></political_units>");
    XMLElement* endorser = LoadEndorser("<political_units_affected>"
                                        "<political_unit id='N1'><momentum>0</momentum>"
                                        "<footsoldiers chance='0'>0</footsoldiers></political_unit>"
                                        "<political_unit id='ALL'><momentum>02</momentum>"
                                        "<footsoldiers chance='-4'>0</footsoldiers></political_unit>"
                                        "<political_unit id='GONE'><momentum>1</momentum>"
                                        "<footsoldiers chance='5'>1</footsoldiers></political_unit>"
                                        "</political_units_affected>");
    QStringList lines{"Summary"};
    store.ListEndorserPoliticalUnitBonuses(endorser, lines);
    EXPECT_EQ(lines, QStringList({"Summary", "Havnby Momentum 0, Footsoldier Chance 0",
                                  "Rivira Momentum 02, Footsoldier Chance -4",
                                  "GONE Momentum 1, Footsoldier Chance 5"}));

    lines.clear();
    store.ListEndorserPoliticalUnitBonuses(LoadEndorser("<political_units_affected/>"), lines);
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(EndorserStore, DisplayNameFollowsTheUnitKindAndTheEdition) {
    Load(TCampaignFile::PoliticalUnits,
         "<political_units><political_unit id='US'><name>Union</name><type>abstract</type><political_units>"
         "<political_unit id='OH'><name>Ohio</name><type>abstract</type><political_units>"
         "<political_unit id='OH1'><name>Ohio 1</name><type>fundamental</type></political_unit>"
         "<political_unit id='OH2'><name>Ohio 2</name><type>Abstract</type></political_unit>"
         "</political_units></political_unit>"
         "<political_unit id='ME'><name>Maine</name><type>fundamental</type><political_units>"
         "<political_unit id='ME1'><name>Maine 1</name><type>abstract</type></political_unit>"
         "</political_units></political_unit></political_units></political_unit></political_units>");
    struct Case {
        const char* id;
        const char* presidential;
        const char* otherEditions;
    };
    const Case cases[] = {
        {"US", "Union", "Union"},
        {"OH", "Ohio", "Ohio"},
        {"OH1", "Ohio", "Ohio 1"},
        {"OH2", "Ohio", "Ohio 2"}, // only the exact type "abstract" counts
        {"ME1", "Maine 1", "Maine 1"},
        {"ME", "Maine", "Maine"}, // a region holds no region of its own
        {"oh1", "", ""},
        {"", "", ""},
    };
    const TProduct presidential(0);
    const TProduct rivira(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        store.Edition = &presidential;
        EXPECT_EQ(store.GetPoliticalUnitDisplayNameById(c.id), c.presidential);
        store.Edition = &rivira;
        EXPECT_EQ(store.GetPoliticalUnitDisplayNameById(c.id), c.otherEditions);
    }
}

// ---- Favoured issue

TEST_F(EndorserStore, FavouredPositionRepointsTheOneIssueEntry) {
    XMLElement* endorser = LoadEndorser("<issues><issue id='TAX'><favored_position>Left</favored_position>"
                                        "</issue><only_pos value='false'/></issues>");
    EXPECT_EQ(store.GetEndorserIssueId(endorser), "TAX");
    EXPECT_EQ(store.GetEndorserIssueFavoredPosition(endorser, "TAX"), "Left");
    EXPECT_EQ(store.GetEndorserIssueFavoredPosition(endorser, "tax"), "");

    store.SetEndorserIssueFavoredPosition(endorser, "-1", "Far-Right");
    EXPECT_EQ(store.GetEndorserIssueId(endorser), "-1");
    EXPECT_EQ(store.GetEndorserIssueFavoredPosition(endorser, "-1"), "Far-Right");
    EXPECT_EQ(store.GetEndorserIssueFavoredPosition(endorser, "TAX"), "");
    store.SetEndorserIssueId(endorser, "FJORDS");
    EXPECT_EQ(CompactXml(ChildElement(endorser, "issues", false)),
              "<issues><issue id=\"FJORDS\"><favored_position>Far-Right</favored_position></issue>"
              "<only_pos value=\"false\"/></issues>");

    endorser = LoadEndorser("<name>n</name>");
    EXPECT_EQ(store.GetEndorserIssueId(endorser), "");
    store.SetEndorserIssueFavoredPosition(endorser, "TAX", "Center");
    EXPECT_EQ(store.GetEndorserIssueFavoredPosition(endorser, "TAX"), "Center");
}

// ---- Stances

TEST_F(EndorserStore, StanceWordsReadAsNumbersForPartiesAndLeaders) {
    struct Case {
        const char* stored;
        const char* read;
    };
    const Case cases[] = {
        {"leaning", "25"},
        {"Leaning", "25"},
        {"LEANING", "25"},
        {"decided", "50"},
        {"ZERO", "0"},
        {"zero", "0"},
        {"75", "75"},
        {"0", "0"},
        {"none", "NONE"},
        {"", ""},
        {" leaning", " LEANING"},
        {"decided ", "DECIDED "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        XMLElement* endorser = LoadEndorser(
            (QString(
                 "<party_stance><party id='P'><initial_stance>%1</initial_stance></party></party_stance>"
                 "<leader_stance><leader id='L'><initial_stance>%1</initial_stance></leader></leader_stance>")
                 .arg(c.stored)));
        EXPECT_EQ(store.GetEndorserPartyInitialStance(endorser, "P"), c.read);
        EXPECT_EQ(store.GetEndorserLeaderInitialStance(endorser, "L"), c.read);
        // Reading never rewrites the file's word.
        EXPECT_EQ(GetElementText(ChildElement(
                      ChildElement(ChildElement(endorser, "party_stance", false), "party", false),
                      "initial_stance", false)),
                  c.stored);
    }
}

TEST_F(EndorserStore, StancesAreFoundByExactId) {
    XMLElement* endorser =
        LoadEndorser("<party_stance><party id='01'><initial_stance>25</initial_stance></party>"
                     "<party><initial_stance>50</initial_stance></party>"
                     "<party id='P'><initial_stance>75</initial_stance></party>"
                     "<party id='P'><initial_stance>100</initial_stance></party>"
                     "</party_stance>");
    EXPECT_EQ(store.GetEndorserPartyInitialStance(endorser, "1"), "NONE");
    EXPECT_EQ(store.GetEndorserPartyInitialStance(endorser, "01"), "25");
    EXPECT_EQ(store.GetEndorserPartyInitialStance(endorser, ""), "50");
    EXPECT_EQ(store.GetEndorserPartyInitialStance(endorser, "P"), "75");
    EXPECT_EQ(store.GetEndorserLeaderInitialStance(endorser, "P"), "NONE");

    store.SetEndorserPartyInitialStance(endorser, "P", "NONE");
    EXPECT_EQ(store.GetEndorserPartyInitialStance(endorser, "P"), "100");
    store.SetEndorserPartyInitialStance(endorser, "P", "0");
    EXPECT_EQ(CountChildElements(ChildElement(endorser, "party_stance", false), "party"), 3);
    EXPECT_EQ(store.GetEndorserPartyInitialStance(endorser, "P"), "0");
}

TEST_F(EndorserStore, StanceSetterAddsReplacesAndRemovesEntries) {
    XMLElement* endorser = LoadEndorser("<party_stance><party id='A'><initial_stance>50</initial_stance>"
                                        "</party></party_stance><leader_stance/>");
    const QString before = Endorsers();
    store.SetEndorserLeaderInitialStance(endorser, "L", "NONE");
    EXPECT_EQ(Endorsers(), before);

    store.SetEndorserLeaderInitialStance(endorser, "L", "25");
    store.SetEndorserLeaderInitialStance(endorser, "L", "LEANING");
    EXPECT_EQ(
        CompactXml(ChildElement(endorser, "leader_stance", false)),
        "<leader_stance><leader id=\"L\"><initial_stance>LEANING</initial_stance></leader></leader_stance>");
    EXPECT_EQ(store.GetEndorserLeaderInitialStance(endorser, "L"), "25");

    store.SetEndorserPartyInitialStance(endorser, "B", "None");
    EXPECT_EQ(store.GetEndorserPartyInitialStance(endorser, "B"), "NONE");
    store.SetEndorserPartyInitialStance(endorser, "A", "NONE");
    EXPECT_EQ(CompactXml(ChildElement(endorser, "party_stance", false)),
              "<party_stance><party id=\"B\"><initial_stance>None</initial_stance></party></party_stance>");

    // An endorser without a stance list gets one rather than losing the value.
    endorser = LoadEndorser("<name>n</name>");
    store.SetEndorserPartyInitialStance(endorser, "A", "NONE");
    EXPECT_EQ(ChildElement(endorser, "party_stance", false), nullptr);
    store.SetEndorserPartyInitialStance(endorser, "A", "75");
    EXPECT_EQ(store.GetEndorserPartyInitialStance(endorser, "A"), "75");
}

// ---- Position limit

TEST_F(EndorserStore, PositionLimitFlagsAreCreatedAndWrittenAsFalse) {
    XMLElement* endorser = LoadEndorser("<name>n</name>");
    EXPECT_FALSE(store.GetEndorserOnlyPos(endorser));
    EXPECT_FALSE(store.GetEndorserOnlyPosPosition(endorser, 3));
    EXPECT_EQ(CompactXml(endorser), "<endorser id=\"E\"><name>n</name><issues>"
                                    "<only_pos value=\"false\" Center-Left=\"false\"/></issues></endorser>");

    store.SetEndorserOnlyPos(endorser, true);
    for (int position = 1; position <= 7; ++position)
        EXPECT_FALSE(store.GetEndorserOnlyPosPosition(endorser, position)) << position;
    store.SetEndorserOnlyPosPosition(endorser, 2, true);
    store.SetEndorserOnlyPosPosition(endorser, 6, true);
    EXPECT_TRUE(store.GetEndorserOnlyPosPosition(endorser, 2));
    EXPECT_TRUE(store.GetEndorserOnlyPosPosition(endorser, 6));

    store.SetEndorserOnlyPos(endorser, false);
    EXPECT_EQ(CompactXml(ChildElement(endorser, "issues", false)),
              "<issues><only_pos value=\"false\" Center-Left=\"false\" Far-Left=\"false\" Left=\"false\" "
              "Center=\"false\" Center-Right=\"false\" Right=\"false\" Far-Right=\"false\"/></issues>");

    store.SetEndorserOnlyPosPosition(endorser, 7, true);
    EXPECT_FALSE(store.GetEndorserOnlyPos(endorser));
    EXPECT_TRUE(store.GetEndorserOnlyPosPosition(endorser, 7));
    EXPECT_EQ(CountChildElements(endorser, "issues"), 1);
    EXPECT_EQ(CountChildElements(ChildElement(endorser, "issues", false), "only_pos"), 1);
}

TEST_F(EndorserStore, PositionLimitKeepsForeignTextsAndRefusesUnknownPositions) {
    XMLElement* endorser =
        LoadEndorser("<issues><issue id='-1'/><only_pos value='True' Left='yes'/></issues>");
    EXPECT_FALSE(store.GetEndorserOnlyPos(endorser));
    EXPECT_FALSE(store.GetEndorserOnlyPosPosition(endorser, 2));
    EXPECT_FALSE(store.GetEndorserOnlyPosPosition(endorser, 0));
    store.SetEndorserOnlyPosPosition(endorser, 8, true);
    EXPECT_EQ(CompactXml(ChildElement(endorser, "issues", false)),
              "<issues><issue id=\"-1\"/><only_pos value=\"True\" Left=\"yes\"/></issues>");
}

// ---- Surrogate ids

TEST_F(EndorserStore, CrusaderIdsAreFreeAcrossLeadersAndEndorsers) {
    Load(
        TCampaignFile::Parties,
        "<parties><party id='P'><leaders>"
        "<leader id='L'><crusaders><crusader id='SUR'/><crusader id='Sur_2'/><crusader id='x_2'/>"
        "<crusader id='OTHER'/></crusaders><crusaders><crusader id='SECOND_LIST'/></crusaders>"
        "<viceleaders><viceleader id='VICE'/></viceleaders></leader>"
        "<member id='M'><crusaders><crusader id='ODD'/></crusaders></member>"
        "</leaders><leaders><leader><crusaders><crusader id='SECOND_LEADERS'/></crusaders></leader></leaders>"
        "</party></parties>");
    Load(TCampaignFile::Endorsers, "<endorsers><endorser id='E'><crusader id='END_C'/><name/>"
                                   "<crusader id='END_D'/></endorser></endorsers>");
    struct Case {
        const char* proposed;
        const char* result;
    };
    const Case cases[] = {
        {"NEW", "NEW"},
        {"L", "L"}, // a leader's own id is no surrogate's
        {"E", "E"},
        {"VICE", "VICE"},
        {"SUR", "SUR_3"},
        {"sur", "sur_3"},
        {"other", "other_2"},
        {"Sur_2", "Sur_2_2"},
        {"x", "x"},
        {"ODD", "ODD_2"},
        {"END_C", "END_C_2"},
        {"END_D", "END_D_2"},
        {"SECOND_LIST", "SECOND_LIST"},
        {"SECOND_LEADERS", "SECOND_LEADERS"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.MakeUniqueCrusaderId(c.proposed), c.result) << c.proposed;

    Load(TCampaignFile::Endorsers, "<endorsers><endorser id='E'><crusader/></endorser></endorsers>");
    EXPECT_EQ(store.MakeUniqueCrusaderId(""), "_2");
}

// ---- The test campaign

TEST(EndorserCampaign, CopiedEndorserAndItsNewSurrogateReachTheFile) {
    TScriptedMessages messages;
    const TCampaignCopy copy;
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));

    XMLElement* fishers = store.FindEndorser("FISHERS");
    ASSERT_NE(fishers, nullptr);
    QStringList lines;
    store.ListEndorserPoliticalUnitBonuses(fishers, lines);
    EXPECT_EQ(lines, QStringList({"Fjellheim Momentum 1, Footsoldier Chance 20"}));
    EXPECT_EQ(store.GetEndorserPartyInitialStance(fishers, "GRN"), "50");
    EXPECT_EQ(store.GetEndorserLeaderInitialStance(fishers, "CON_ABERNATHY"), "0");

    XMLElement* backer = store.FindEndorser("BACKER");
    const QString newId = store.MakeUniqueEndorserId("BACKER");
    EXPECT_EQ(newId, "BACKER_2");
    store.DuplicateEndorser(backer, newId);
    store.SetEndorserName(store.FindEndorser(newId), "Backer Circle II");
    ASSERT_TRUE(store.SaveFolder());

    TCampaignTx reloaded;
    ASSERT_TRUE(reloaded.LoadFolder(copy.Folder()));
    QStringList ids;
    reloaded.ListEndorserIds(ids);
    EXPECT_EQ(ids, QStringList({"FISHERS", "BACKER", "BACKER_2"}));
    XMLElement* copied = reloaded.FindEndorser("BACKER_2");
    EXPECT_EQ(reloaded.GetEndorserNameById("BACKER_2"), "Backer Circle II");
    EXPECT_EQ(reloaded.GetEndorserStartDate(copied), "03/15/2021");
    EXPECT_EQ(reloaded.GetEndorserEndDate(copied), "  /  /    ");
    EXPECT_EQ(reloaded.GetEndorserIssueFavoredPosition(copied, reloaded.GetEndorserIssueId(copied)),
              "Center");
    EXPECT_EQ(ChildElement(copied, "crusader", false)->Attribute("id"), std::string("BACKER_C1_2"));
    EXPECT_EQ(ChildElement(reloaded.FindEndorser("BACKER"), "crusader", false)->Attribute("id"),
              std::string("BACKER_C1"));
}
