#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Scripted_messages.h"

#include <functional>
#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

const QString UpdatedMessage = "Updated scenario format: politicals_units.xml > political_units > "
                               "election_events > general > incumbent_party";

// A universal unit with two secondary units of two fundamental units each. The event under test stands in
// the last fundamental unit of the last secondary unit; the others hold plain general elections.
QString UnitsWithEvent(const QString& event) {
    const QString plain =
        "<election_events><event><type>GENERAL</type><seat/><ballot><party id='A'/></ballot>"
        "</event></election_events>";
    return "<political_units><political_unit id='U'><political_units>"
           "<political_unit id='S1'><political_units>"
           "<political_unit id='F1'>" +
           plain +
           "</political_unit>"
           "<political_unit id='F2'>" +
           plain +
           "</political_unit>"
           "</political_units></political_unit>"
           "<political_unit id='S2'><political_units>"
           "<political_unit id='F3'>" +
           plain +
           "</political_unit>"
           "<political_unit id='F4'><election_events>" +
           event +
           "</election_events></political_unit>"
           "</political_units></political_unit>"
           "</political_units></political_unit></political_units>";
}

XMLElement* LastEvent(TCampaignTx& store) {
    XMLElement* secondaries =
        ChildElement(ChildElement(store.Root(TCampaignFile::PoliticalUnits), "political_unit", false),
                     "political_units", false);
    XMLElement* f4 = GetChildElementAt(
        ChildElement(GetChildElementAt(secondaries, "political_unit", 1), "political_units", false),
        "political_unit", 1);
    return ChildElement(ChildElement(f4, "election_events", false), "event", false);
}

void Load(TCampaignTx& store, const QString& xml) {
    ASSERT_EQ(store.NewDocument(TCampaignFile::PoliticalUnits).Parse(xml.toUtf8().constData()),
              tinyxml2::XML_SUCCESS);
}

} // namespace

TEST(IncumbentUpgrade, BallotMarksMoveToTheSeat) {
    struct TCase {
        const char* label;
        const char* event;
        const char* expected;
        bool told;
    };
    const TCase cases[] = {
        {"one marked party",
         "<event><type>GENERAL</type><seat/><ballot><party id='A' incumbent_party='false'/>"
         "<party id='B' incumbent_party='true'/></ballot></event>",
         "<event><type>GENERAL</type><seat incumbent_party=\"B\"/><ballot><party id=\"A\"/><party id=\"B\"/>"
         "</ballot></event>",
         true},
        {"type in any case",
         "<event><type>General</type><seat/><ballot><party id='A' incumbent_party='true'/></ballot></event>",
         "<event><type>General</type><seat incumbent_party=\"A\"/><ballot><party id=\"A\"/></ballot></event>",
         true},
        {"marks other than true",
         "<event><type>GENERAL</type><seat incumbent_party='C'/><ballot><party id='A' "
         "incumbent_party='TRUE'/>"
         "<party id='B' incumbent_party='no'/></ballot></event>",
         "<event><type>GENERAL</type><seat incumbent_party=\"C\"/><ballot><party id=\"A\"/><party id=\"B\"/>"
         "</ballot></event>",
         false},
        {"empty mark stays",
         "<event><type>GENERAL</type><seat/><ballot><party id='A' incumbent_party=''/></ballot></event>",
         "<event><type>GENERAL</type><seat/><ballot><party id=\"A\" incumbent_party=\"\"/></ballot></event>",
         false},
        {"two marked parties leave no incumbent",
         "<event><type>GENERAL</type><seat incumbent_party='C'/><ballot><party id='A' "
         "incumbent_party='true'/>"
         "<party id='B' incumbent_party='true'/></ballot></event>",
         "<event><type>GENERAL</type><seat/><ballot><party id=\"A\"/><party id=\"B\"/></ballot></event>",
         true},
        {"seat with a named incumbent is kept",
         "<event><type>GENERAL</type><seat incumbent='Jo'/><ballot><party id='A' incumbent_party='true'/>"
         "</ballot></event>",
         "<event><type>GENERAL</type><seat incumbent=\"Jo\"/><ballot><party id=\"A\"/></ballot></event>",
         true},
        {"marked party without id",
         "<event><type>GENERAL</type><seat/><ballot><party incumbent_party='true'/></ballot></event>",
         "<event><type>GENERAL</type><seat/><ballot><party/></ballot></event>", true},
        {"earlier seat value replaced",
         "<event><type>GENERAL</type><seat incumbent_party='OLD'/><ballot><party id='A' "
         "incumbent_party='true'/>"
         "</ballot></event>",
         "<event><type>GENERAL</type><seat incumbent_party=\"A\"/><ballot><party id=\"A\"/></ballot></event>",
         true},
        {"primaries untouched",
         "<event><type>PRIMARY</type><seat/><ballot><party id='A' incumbent_party='true'/></ballot></event>",
         "<event><type>PRIMARY</type><seat/><ballot><party id=\"A\" "
         "incumbent_party=\"true\"/></ballot></event>",
         false},
        {"event without seat or ballot", "<event><type>GENERAL</type></event>",
         "<event><type>GENERAL</type></event>", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        TScriptedMessages messages;
        TCampaignTx store;
        Load(store, UnitsWithEvent(c.event));
        store.UpgradePoliticalUnits();
        EXPECT_EQ(CompactXml(LastEvent(store)), c.expected);
        EXPECT_EQ(messages.Texts(), c.told ? QStringList{UpdatedMessage} : QStringList{});
        // A second run, as the editor makes after loading, finds nothing left.
        messages.shown.clear();
        store.UpgradePoliticalUnits();
        EXPECT_EQ(CompactXml(LastEvent(store)), c.expected);
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST(IncumbentUpgrade, EveryFundamentalUnitAndOnlyThoseAreConverted) {
    TScriptedMessages messages;
    TCampaignTx store;
    const QString marked = "<event><type>GENERAL</type><seat/><ballot><party id='%1' incumbent_party='true'/>"
                           "</ballot></event>";
    // F4 holds two general elections, each converted on its own; the universal and secondary units' own
    // events are not election events of the tree and keep their marks.
    QString xml = UnitsWithEvent(marked.arg("X") + marked.arg("Y"));
    xml.replace(
        "<political_unit id='F2'><election_events><event><type>GENERAL</type><seat/><ballot><party id='A'/>",
        "<political_unit id='F2'><election_events><event><type>GENERAL</type><seat/><ballot>"
        "<party id='A' incumbent_party='true'/>");
    xml.replace("<political_unit id='S2'>",
                "<political_unit id='S2'><election_events>" + marked.arg("S") + "</election_events>");
    Load(store, xml);
    store.UpgradePoliticalUnits();
    EXPECT_EQ(messages.Texts(), QStringList{UpdatedMessage});
    const QString printed = PrintedXml(store.Document(TCampaignFile::PoliticalUnits));
    EXPECT_EQ(printed.count("incumbent_party=\"true\""), 1) << printed.toStdString();
    EXPECT_TRUE(printed.contains("<party id=\"S\" incumbent_party=\"true\"/>"));
    EXPECT_EQ(printed.count("<seat incumbent_party=\"A\"/>"), 1);
    EXPECT_EQ(printed.count("<seat incumbent_party=\"X\"/>"), 1);
    EXPECT_EQ(printed.count("<seat incumbent_party=\"Y\"/>"), 1);
}

TEST(IncumbentUpgrade, MissingPartsOfTheTreeMeanNothingToConvert) {
    const char* documents[] = {
        "",
        "<political_units/>",
        "<political_units><political_unit id='U'/></political_units>",
        ("<political_units><political_unit id='U'><political_units><political_unit id='S'/></political_units>"
         "</political_unit></political_units>"),
        "<other><political_unit/></other>",
    };
    for (const char* xml : documents) {
        SCOPED_TRACE(xml);
        TScriptedMessages messages;
        TCampaignTx store;
        store.NewDocument(TCampaignFile::PoliticalUnits).Parse(xml);
        const QString before = PrintedXml(store.Document(TCampaignFile::PoliticalUnits));
        store.UpgradePoliticalUnits();
        EXPECT_EQ(PrintedXml(store.Document(TCampaignFile::PoliticalUnits)), before);
        EXPECT_TRUE(messages.shown.empty());
    }
    TCampaignTx never_loaded;
    never_loaded.UpgradePoliticalUnits();
}

TEST(IncumbentUpgrade, AnOlderTestCampaignLoadsIntoTheCurrentForm) {
    TCampaignTx current;
    {
        TScriptedMessages quiet;
        ASSERT_TRUE(current.LoadFolder(FixtureCampaignFolder()));
    }
    // Write the campaign's political units in the older form: each seat's incumbent party becomes a mark on
    // that party's ballot entry, the other entries marked "false".
    tinyxml2::XMLDocument older;
    older.Parse(PrintedXml(current.Document(TCampaignFile::PoliticalUnits)).toUtf8().constData());
    int seats = 0;
    std::function<void(XMLElement*)> downgrade = [&](XMLElement* element) {
        for (XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
            downgrade(child);
        XMLElement* seat = element->FirstChildElement("seat");
        if (!seat || !seat->Attribute("incumbent_party"))
            return;
        const QString incumbent = seat->Attribute("incumbent_party");
        seat->DeleteAttribute("incumbent_party");
        for (XMLElement* party = element->FirstChildElement("ballot")->FirstChildElement("party"); party;
             party = party->NextSiblingElement("party"))
            party->SetAttribute("incumbent_party", incumbent == party->Attribute("id") ? "true" : "false");
        ++seats;
    };
    downgrade(older.RootElement());
    ASSERT_EQ(seats, 4);

    TScriptedMessages messages;
    TCampaignCopy copy;
    tinyxml2::XMLPrinter printer;
    older.Print(&printer);
    copy.Write("political_units.xml", printer.CStr());
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    EXPECT_EQ(messages.Texts(), QStringList{UpdatedMessage});
    EXPECT_EQ(PrintedXml(store.Document(TCampaignFile::PoliticalUnits)),
              PrintedXml(current.Document(TCampaignFile::PoliticalUnits)));
    // The file itself keeps the older form until the campaign is saved.
    EXPECT_TRUE(copy.Read("political_units.xml").contains("incumbent_party=\"true\""));
    ASSERT_TRUE(store.SaveFolder());
    EXPECT_FALSE(copy.Read("political_units.xml").contains("incumbent_party=\"true\""));
}
