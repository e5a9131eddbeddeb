#include "Campaign_fixture.h"
#include "Campaign_tx.h"

#include "Convert_error.h"
#include "Date_value.h"
#include "Format_settings.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

// A store holding only the documents a test gives it.
struct TStore {
    TCampaignTx tx;
    explicit TStore(const QString& parties, const QString& scenario = QString()) {
        EXPECT_EQ(tx.NewDocument(TCampaignFile::Parties).Parse(parties.toUtf8().constData()),
                  tinyxml2::XML_SUCCESS);
        if (!scenario.isEmpty()) {
            EXPECT_EQ(tx.NewDocument(TCampaignFile::Scenario).Parse(scenario.toUtf8().constData()),
                      tinyxml2::XML_SUCCESS);
        }
    }
    XMLElement* Party(const QString& id) const { return tx.FindParty(id); }
    XMLElement* Leader(const QString& id) const { return tx.FindLeaderInAnyParty(id); }
};

// One element parsed on its own, for the accessors that take an element whatever document it is in.
struct TFragment {
    tinyxml2::XMLDocument document;
    explicit TFragment(const char* xml) { EXPECT_EQ(document.Parse(xml), tinyxml2::XML_SUCCESS) << xml; }
    XMLElement* Root() { return document.RootElement(); }
    XMLElement* Child(const char* name) { return Root()->FirstChildElement(name); }
};

const TProduct Presidential(0);
const TProduct Rivira(3);

const char* const TwoPartiesSharingIds = R"(<parties>
    <party id="A"><name>Alpha</name>
        <leaders><leader id="L1"/><leader id="L2"/></leaders>
        <viceleaders><viceleader id="V1"/></viceleaders>
    </party>
    <party id="B"><name>Beta</name><leaders><leader id="L1"/><leader id="l1"/></leaders></party>
    <party id="A"><name>Second Alpha</name><leaders/></party>
    <party><name>Without id</name></party>
</parties>)";

} // namespace

// ---- Look-ups ------------------------------------------------------------------------------------------

TEST(PartyLookup, FirstMatchInDocumentOrderWithExactIds) {
    TStore s(TwoPartiesSharingIds);
    XMLElement* alpha = s.Party("A");
    XMLElement* beta = s.Party("B");
    ASSERT_NE(alpha, nullptr);
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(s.tx.GetPartyNameById("A"), "Alpha");
    EXPECT_EQ(s.tx.GetPartyNameById(""), "Without id");
    for (const char* id : {"a", "A ", " A", "C"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(s.Party(id), nullptr);
        EXPECT_EQ(s.tx.GetPartyNameById(id), "");
    }

    XMLElement* firstL1 = TCampaignTx::FindLeader(alpha, "L1");
    XMLElement* secondL1 = TCampaignTx::FindLeader(beta, "L1");
    ASSERT_NE(firstL1, nullptr);
    ASSERT_NE(secondL1, nullptr);
    EXPECT_NE(firstL1, secondL1);
    EXPECT_EQ(s.Leader("L1"), firstL1);
    EXPECT_EQ(s.tx.FindPartyOfLeader("L1"), alpha);
    EXPECT_EQ(s.tx.FindPartyOfLeader("l1"), beta);
    EXPECT_EQ(TCampaignTx::FindLeader(alpha, "l1"), nullptr);
    // Vice-leaders are not leaders.
    EXPECT_EQ(s.Leader("V1"), nullptr);
    EXPECT_EQ(s.tx.FindPartyOfLeader("V1"), nullptr);
    EXPECT_EQ(TCampaignTx::FindLeader(nullptr, "L1"), nullptr);
}

TEST(PartyLookup, IdListsAppendInDocumentOrderAndKeepDuplicates) {
    TStore s(TwoPartiesSharingIds);
    QStringList parties{"kept"};
    s.tx.ListPartyIds(parties);
    s.tx.ListPartyIds(parties);
    EXPECT_EQ(parties, QStringList({"kept", "A", "B", "A", "", "A", "B", "A", ""}));

    QStringList leaders{"kept"};
    s.tx.ListAllLeaderIds(leaders);
    EXPECT_EQ(leaders, QStringList({"kept", "L1", "L2", "L1", "l1"}));

    QStringList ofParty;
    TCampaignTx::ListLeaderIdsOfParty(s.Party("B"), ofParty);
    TCampaignTx::ListLeaderIdsOfParty(s.Party("Second Alpha"), ofParty);
    TCampaignTx::ListLeaderIdsOfParty(s.tx.FindParty(""), ofParty);
    EXPECT_EQ(ofParty, QStringList({"L1", "l1"}));
}

TEST(PartyLookup, StoreWithoutPartiesFindsNothing) {
    TCampaignTx store;
    QStringList ids;
    store.ListPartyIds(ids);
    store.ListAllLeaderIds(ids);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(store.FindParty(""), nullptr);
    EXPECT_EQ(store.FindLeaderInAnyParty(""), nullptr);
    EXPECT_EQ(store.GetPartyNameById("A"), "");
}

TEST(LeaderNames, FullNamesKeepEveryPartAsStored) {
    const struct {
        const char* xml;
        const char* fullName;
    } cases[] = {
        {"<leader><title>Dr.</title><firstname>Ann</firstname><lastname>Lee</lastname></leader>",
         "Dr. Ann Lee"},
        {"<leader><title/><firstname>Ann</firstname><lastname>Lee</lastname></leader>", " Ann Lee"},
        {"<leader><title>Dr.</title><firstname></firstname><lastname>Lee</lastname></leader>", "Dr.  Lee"},
        {"<leader><title> Dr. </title><firstname>_</firstname><lastname>Lee</lastname></leader>",
         " Dr.  _ Lee"},
        {"<leader/>", "  "},
        // A vice-leader carries its names the same way.
        {"<viceleader><title>Mr.</title><firstname>Bo</firstname><lastname>Ek</lastname></viceleader>",
         "Mr. Bo Ek"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        TFragment f(c.xml);
        EXPECT_EQ(TCampaignTx::GetLeaderFullName(f.Root()), c.fullName);
    }

    TFragment surrogate("<crusader><title/><first_name/><last_name/><firstname>Not</firstname></crusader>");
    EXPECT_EQ(TCampaignTx::GetCrusaderFullName(surrogate.Root()), "  ");

    TStore s(R"(<parties><party id="P"><leaders><leader id="L"><title>Ms.</title><firstname>Ida</firstname>
        <lastname>Moe</lastname></leader></leaders></party></parties>)");
    EXPECT_EQ(TCampaignTx::GetLeaderFullNameById(s.Party("P"), "L"), "Ms. Ida Moe");
    EXPECT_EQ(TCampaignTx::GetLeaderFullNameById(s.Party("P"), "M"), "");
}

TEST(LeaderHomeUnit, ReadsAndWritesTheIdOfTheExistingElement) {
    TFragment f("<leader><home_political_unit/></leader>");
    EXPECT_EQ(TCampaignTx::GetLeaderHomePoliticalUnit(f.Root()), "");
    TCampaignTx::SetLeaderHomePoliticalUnit(f.Root(), "NORD");
    EXPECT_EQ(TCampaignTx::GetLeaderHomePoliticalUnit(f.Root()), "NORD");
    TCampaignTx::SetLeaderHomePoliticalUnit(f.Root(), "");
    EXPECT_EQ(CompactXml(f.Root()), "<leader><home_political_unit id=\"\"/></leader>");

    TFragment without("<leader/>");
    TCampaignTx::SetLeaderHomePoliticalUnit(without.Root(), "NORD");
    EXPECT_EQ(CompactXml(without.Root()), "<leader/>");
}

// ---- Texts, pictures and colours -----------------------------------------------------------------------

TEST(LeaderTexts, EmptyNamesAndDescriptionsAreStoredAsPlaceholder) {
    const struct {
        const char* element;
        void (*set)(XMLElement*, const QString&);
        QString (*get)(XMLElement*);
    } fields[] = {
        {"title", TCampaignTx::SetLeaderTitle, TCampaignTx::GetLeaderTitle},
        {"firstname", TCampaignTx::SetLeaderFirstName, TCampaignTx::GetLeaderFirstName},
        {"lastname", TCampaignTx::SetLeaderLastName, TCampaignTx::GetLeaderLastName},
        {"committee_abbrev", TCampaignTx::SetLeaderCommitteeAbbrev, TCampaignTx::GetLeaderCommitteeAbbrev},
        {"primaries_description", TCampaignTx::SetLeaderPrimariesDescription,
         TCampaignTx::GetLeaderPrimariesDescription},
        {"generalelection_description", TCampaignTx::SetLeaderGeneralElectionDescription,
         TCampaignTx::GetLeaderGeneralElectionDescription},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.element);
        const QByteArray xml = QStringLiteral("<leader><%1>old</%1><other>x</other></leader>")
                                   .arg(QString::fromLatin1(field.element))
                                   .toUtf8();
        TFragment f(xml.constData());
        EXPECT_EQ(field.get(f.Root()), "old");
        field.set(f.Root(), "");
        EXPECT_EQ(field.get(f.Root()), "_");
        field.set(f.Root(), " ");
        EXPECT_EQ(field.get(f.Root()), " ");
        field.set(f.Root(), "New");
        EXPECT_EQ(field.get(f.Root()), "New");
        EXPECT_EQ(GetElementText(f.Child("other")), "x");

        // An element without text is given it; a missing element is not created.
        TFragment empty(QStringLiteral("<leader><%1/></leader>").arg(field.element).toUtf8().constData());
        EXPECT_EQ(field.get(empty.Root()), "");
        field.set(empty.Root(), "Set");
        EXPECT_EQ(field.get(empty.Root()), "Set");
        TFragment missing("<leader/>");
        field.set(missing.Root(), "Set");
        EXPECT_EQ(CompactXml(missing.Root()), "<leader/>");
    }
}

TEST(Pictures, NamesAreReadAndWrittenAsGivenAndEmptyClears) {
    TFragment leader(
        "<leader><image_large>con.png</image_large><image_small>a..b.png</image_small></leader>");
    EXPECT_EQ(TCampaignTx::GetLeaderImageLarge(leader.Root()), "con.png");
    EXPECT_EQ(TCampaignTx::GetLeaderImageSmall(leader.Root()), "a..b.png");
    EXPECT_TRUE(TCampaignTx::SetLeaderImageLarge(leader.Root(), ""));
    EXPECT_EQ(TCampaignTx::GetLeaderImageLarge(leader.Root()), "");
    EXPECT_TRUE(TCampaignTx::SetLeaderImageSmall(leader.Root(), "small.png"));
    EXPECT_EQ(TCampaignTx::GetLeaderImageSmall(leader.Root()), "small.png");

    TFragment party("<party><picture>p.png</picture></party>");
    EXPECT_EQ(TCampaignTx::GetPartyPicture(party.Root()), "p.png");
    EXPECT_TRUE(TCampaignTx::SetPartyPicture(party.Root(), ""));
    EXPECT_EQ(CompactXml(party.Root()), "<party><picture></picture></party>");
}

TEST(Pictures, NamesThatCouldLeaveTheCampaignFolderAreRefused) {
    const char* const unsafe[] = {"../x.png",    "..",      ".",         "sub/x.png", "sub\\x.png",
                                  "/etc/passwd", "C:x.png", "C:\\x.png", "..\\x.png"};
    for (const char* name : unsafe) {
        SCOPED_TRACE(name);
        tinyxml2::XMLDocument document;
        XMLElement* party = document.NewElement("parties");
        document.InsertFirstChild(party);
        party = party->InsertNewChildElement("party");
        party->SetAttribute("id", "P");
        party->InsertNewChildElement("picture")->SetText(name);

        QStringList problems;
        EXPECT_EQ(TCampaignTx::GetPartyPicture(party, &problems), "");
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems[0].startsWith("parties.xml, party \"P\": picture name \""))
            << problems[0].toStdString();

        EXPECT_TRUE(TCampaignTx::SetPartyPicture(party, "ok.png"));
        EXPECT_FALSE(TCampaignTx::SetPartyPicture(party, name));
        EXPECT_EQ(GetElementText(party->FirstChildElement("picture")), "ok.png");
        EXPECT_FALSE(TCampaignTx::SetLeaderImageLarge(party, name));
        EXPECT_FALSE(TCampaignTx::IsSafePictureName(name));
    }
}

TEST(Pictures, ViceLeaderReadsImageElementFirstAndOlderElementsOtherwise) {
    TFragment newer("<viceleader><image small=\"s.png\"/><image_large>old.png</image_large></viceleader>");
    EXPECT_EQ(TCampaignTx::GetViceLeaderImageLarge(newer.Root()), "");
    EXPECT_EQ(TCampaignTx::GetViceLeaderImageSmall(newer.Root()), "s.png");
    EXPECT_TRUE(TCampaignTx::SetViceLeaderImageLarge(newer.Root(), "l.png"));
    EXPECT_TRUE(TCampaignTx::SetViceLeaderImageSmall(newer.Root(), ""));
    EXPECT_EQ(
        CompactXml(newer.Root()),
        "<viceleader><image small=\"\" large=\"l.png\"/><image_large>old.png</image_large></viceleader>");
    EXPECT_EQ(TCampaignTx::GetViceLeaderImageSmall(newer.Root()), "");

    // The older form stays the older form: an "image" element would hide the picture it does not hold.
    TFragment older(
        "<viceleader><image_large>l.png</image_large><image_small>s.png</image_small></viceleader>");
    EXPECT_EQ(TCampaignTx::GetViceLeaderImageLarge(older.Root()), "l.png");
    EXPECT_EQ(TCampaignTx::GetViceLeaderImageSmall(older.Root()), "s.png");
    EXPECT_TRUE(TCampaignTx::SetViceLeaderImageLarge(older.Root(), "new.png"));
    EXPECT_EQ(TCampaignTx::GetViceLeaderImageLarge(older.Root()), "new.png");
    EXPECT_EQ(TCampaignTx::GetViceLeaderImageSmall(older.Root()), "s.png");
    EXPECT_EQ(older.Child("image"), nullptr);

    TFragment unsafe("<viceleader><image large=\"../l.png\"/></viceleader>");
    EXPECT_EQ(TCampaignTx::GetViceLeaderImageLarge(unsafe.Root()), "");
    EXPECT_FALSE(TCampaignTx::SetViceLeaderImageSmall(unsafe.Root(), "a/b.png"));
    EXPECT_EQ(CompactXml(unsafe.Root()), "<viceleader><image large=\"../l.png\"/></viceleader>");
}

namespace {

struct TColourAccessor {
    const char* element;
    TAlphaColor (*get)(XMLElement*, QStringList*);
    void (*set)(XMLElement*, TAlphaColor);
};

const TColourAccessor ColourAccessors[] = {
    {"light_color", TCampaignTx::GetLeaderLightColor, TCampaignTx::SetLeaderLightColor},
    {"medium_color", TCampaignTx::GetLeaderMediumColor, TCampaignTx::SetLeaderMediumColor},
    {"dark_color", TCampaignTx::GetLeaderDarkColor, TCampaignTx::SetLeaderDarkColor},
    {"light_color", TCampaignTx::GetPartyLightColor, TCampaignTx::SetPartyLightColor},
    {"medium_color", TCampaignTx::GetPartyMediumColor, TCampaignTx::SetPartyMediumColor},
    {"dark_color", TCampaignTx::GetPartyDarkColor, TCampaignTx::SetPartyDarkColor},
};

} // namespace

TEST(Colours, ChannelsOutsideTheByteAreBroughtToTheNearerEnd) {
    const struct {
        const char* red;
        const char* green;
        const char* blue;
        TAlphaColor colour;
    } cases[] = {
        {"18", "52", "86", 0xFF123456},
        {"300", "0", "-1", 0xFFFF0000},
        {"256", "255", "-300", 0xFFFFFF00},
        {" 7", "+8", "0", 0xFF070800},
    };
    for (const TColourAccessor& accessor : ColourAccessors) {
        for (const auto& c : cases) {
            SCOPED_TRACE(
                QStringLiteral("%1 %2 %3 %4").arg(accessor.element, c.red, c.green, c.blue).toStdString());
            const QByteArray xml =
                QStringLiteral("<leader><%1 red=\"%2\" green=\"%3\" blue=\"%4\"/></leader>")
                    .arg(accessor.element, c.red, c.green, c.blue)
                    .toUtf8();
            TFragment f(xml.constData());
            QStringList problems;
            EXPECT_EQ(accessor.get(f.Root(), &problems), c.colour);
            EXPECT_TRUE(problems.isEmpty());
        }
    }
}

TEST(Colours, ColourThatCannotBeReadGivesTheDefaultAndIsReported) {
    const char* const broken[] = {
        "<party id=\"P\"/>",
        "<party id=\"P\"><light_color red=\"1\" blue=\"3\"/></party>",
        "<party id=\"P\"><light_color red=\"1\" green=\"\" blue=\"3\"/></party>",
        "<party id=\"P\"><light_color red=\"1\" green=\"2.5\" blue=\"3\"/></party>",
        "<party id=\"P\"><light_color red=\"red\" green=\"2\" blue=\"3\"/></party>",
        "<party id=\"P\"><light_color red=\"99999999999\" green=\"2\" blue=\"3\"/></party>",
    };
    for (const char* xml : broken) {
        SCOPED_TRACE(xml);
        TFragment f(xml);
        QStringList problems;
        TAlphaColor colour = 0;
        EXPECT_NO_THROW(colour = TCampaignTx::GetPartyLightColor(f.Root(), &problems));
        EXPECT_EQ(colour, TCampaignTx::DefaultColour);
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems[0].contains("party \"P\": ")) << problems[0].toStdString();
        EXPECT_TRUE(problems[0].contains("light_color")) << problems[0].toStdString();
        EXPECT_EQ(TCampaignTx::GetPartyLightColor(f.Root()), TCampaignTx::DefaultColour);
    }
}

TEST(Colours, WritingDropsAlphaAndKeepsOtherAttributes) {
    for (const TColourAccessor& accessor : ColourAccessors) {
        SCOPED_TRACE(accessor.element);
        const QByteArray xml =
            QStringLiteral("<leader><%1 name=\"sky\" green=\"9\"/></leader>").arg(accessor.element).toUtf8();
        TFragment f(xml.constData());
        accessor.set(f.Root(), 0x80123456);
        EXPECT_EQ(CompactXml(f.Root()),
                  QStringLiteral("<leader><%1 name=\"sky\" green=\"52\" red=\"18\" blue=\"86\"/>"
                                 "</leader>")
                      .arg(accessor.element));
        EXPECT_EQ(accessor.get(f.Root(), nullptr), 0xFF123456u);

        TFragment missing("<leader/>");
        accessor.set(missing.Root(), 0xFF000000);
        EXPECT_EQ(CompactXml(missing.Root()), "<leader/>");
    }
}

// ---- Status and start actions --------------------------------------------------------------------------

TEST(LeaderStatus, DefaultOnReadsOlderDigitsAsWords) {
    const struct {
        const char* stored;
        const char* read;
    } cases[] = {{"1", "yes"}, {"0", "no"},      {"yes", "yes"}, {"no", "no"},
                 {"01", "01"}, {"true", "true"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TFragment f(QStringLiteral("<leader><default_on>%1</default_on></leader>")
                        .arg(c.stored)
                        .toUtf8()
                        .constData());
        EXPECT_EQ(TCampaignTx::GetLeaderDefaultOn(f.Root()), c.read);
    }
    TFragment f("<leader><default_on>1</default_on></leader>");
    TCampaignTx::SetLeaderDefaultOn(f.Root(), "no");
    EXPECT_EQ(CompactXml(f.Root()), "<leader><default_on>no</default_on></leader>");
}

TEST(LeaderStatus, CampaignTypeIsOfficialUntilWrittenAndTheWriteCreatesIt) {
    TFragment f("<leader><sex>male</sex><platform/></leader>");
    EXPECT_EQ(TCampaignTx::GetLeaderCampaignType(f.Root()), "official");
    EXPECT_EQ(CompactXml(f.Root()), "<leader><sex>male</sex><platform/></leader>");
    TCampaignTx::SetLeaderCampaignType(f.Root(), "not_seeking");
    EXPECT_EQ(CompactXml(f.Root()),
              "<leader><sex>male</sex><platform/><campaign_type value=\"not_seeking\"/></leader>");
    EXPECT_EQ(TCampaignTx::GetLeaderCampaignType(f.Root()), "not_seeking");

    TFragment valueless("<leader><campaign_type/></leader>");
    EXPECT_EQ(TCampaignTx::GetLeaderCampaignType(valueless.Root()), "");
}

TEST(LeaderStatus, SexSeatsPositionPacAndFundsAttributes) {
    TFragment f(
        R"(<leader><sex>female</sex><seats_display_position_primaries>-2</seats_display_position_primaries>
        <funds general="5"/><pacs><pac name="First" primaries="1"/><pac name="Second" type="Union"/></pacs></leader>)");
    XMLElement* leader = f.Root();
    EXPECT_EQ(TCampaignTx::GetLeaderSex(leader), "female");
    TCampaignTx::SetLeaderSex(leader, "male");
    EXPECT_EQ(TCampaignTx::GetLeaderSex(leader), "male");
    EXPECT_EQ(TCampaignTx::GetLeaderSeatsDisplayPositionPrimaries(leader), "-2");
    TCampaignTx::SetLeaderSeatsDisplayPositionPrimaries(leader, "3");
    EXPECT_EQ(TCampaignTx::GetLeaderSeatsDisplayPositionPrimaries(leader), "3");

    EXPECT_EQ(TCampaignTx::GetLeaderPacName(leader), "First");
    EXPECT_EQ(TCampaignTx::GetLeaderPacType(leader), "");
    TCampaignTx::SetLeaderPacType(leader, "Business");
    TCampaignTx::SetLeaderPacName(leader, "");
    EXPECT_EQ(CompactXml(f.Child("pacs")), "<pacs><pac name=\"\" primaries=\"1\" type=\"Business\"/>"
                                           "<pac name=\"Second\" type=\"Union\"/></pacs>");

    EXPECT_EQ(TCampaignTx::GetLeaderFundsPrimaries(leader), "");
    EXPECT_EQ(TCampaignTx::GetLeaderFundsGeneral(leader), "5");
    TCampaignTx::SetLeaderFundsPrimaries(leader, "7");
    EXPECT_EQ(CompactXml(f.Child("funds")), "<funds general=\"5\" primaries=\"7\"/>");
}

TEST(StartActions, TypeWordsAreExact) {
    EXPECT_EQ(TCampaignTx::ParseStartActionType("default_on"), TCampaignTx::StartActionDefaultOn);
    EXPECT_EQ(TCampaignTx::ParseStartActionType("campaign_type"), TCampaignTx::StartActionCampaignType);
    for (const char* other : {"", "Campaign_Type", "campaign_type ", "default_On", "status"})
        EXPECT_EQ(TCampaignTx::ParseStartActionType(other), TCampaignTx::StartActionDefaultOn) << other;
}

namespace {

QString Action(const char* type, const char* value, int year, int month, int day) {
    const QString typeAttribute = type ? QStringLiteral(" type=\"%1\"").arg(type) : QString();
    return QStringLiteral("<action%1 value=\"%2\" year=\"%3\" month=\"%4\" day=\"%5\"/>")
        .arg(typeAttribute, value)
        .arg(year)
        .arg(month)
        .arg(day);
}

QString LeaderWithActions(const QStringList& actions) {
    return QStringLiteral("<leader id=\"L\"><default_on>1</default_on><campaign_type value=\"undecided\"/>"
                          "<start>%1</start></leader>")
        .arg(actions.join(QString()));
}

} // namespace

TEST(StartActions, TheLatestActionOnOrBeforeTheDayDecidesEachSetting) {
    const struct {
        const char* label;
        QStringList actions;
        int day; // in June 2016
        const char* defaultOn;
        const char* campaignType;
    } cases[] = {
        {"no actions: the plain settings", {}, 15, "yes", "undecided"},
        {"an action on the day applies", {Action("default_on", "no", 2016, 6, 15)}, 15, "no", "undecided"},
        {"an action of the next day does not",
         {Action("default_on", "no", 2016, 6, 16)},
         15,
         "yes",
         "undecided"},
        {"the later day wins whatever the order",
         {Action("default_on", "later", 2016, 6, 10), Action("default_on", "earlier", 2016, 6, 1)},
         15,
         "later",
         "undecided"},
        {"each type decides its own setting",
         {Action("default_on", "no", 2016, 6, 1), Action("campaign_type", "official", 2016, 6, 10)},
         15,
         "no",
         "official"},
        {"the value is taken as stored", {Action("default_on", "1", 2016, 6, 1)}, 15, "1", "undecided"},
        {"an unknown or missing type counts as default_on",
         {Action("Campaign_Type", "odd", 2016, 6, 1), Action(nullptr, "untyped", 2016, 6, 2)},
         15,
         "untyped",
         "undecided"},
        {"same latest day: the first in the file",
         {Action("default_on", "first", 2016, 6, 10), Action("default_on", "second", 2016, 6, 10)},
         15,
         "first",
         "undecided"},
        {"same latest day followed by an earlier day: the second",
         {Action("default_on", "first", 2016, 6, 10), Action("default_on", "second", 2016, 6, 10),
          Action("default_on", "earlier", 2016, 6, 1)},
         15,
         "second",
         "undecided"},
        {"an earlier day before the same latest day: the first of the two",
         {Action("default_on", "earlier", 2016, 6, 1), Action("default_on", "first", 2016, 6, 10),
          Action("default_on", "second", 2016, 6, 10)},
         15,
         "first",
         "undecided"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TFragment f(LeaderWithActions(c.actions).toUtf8().constData());
        const QString day = QString::number(c.day);
        EXPECT_EQ(TCampaignTx::GetLeaderDefaultOnAtDate(f.Root(), "2016", "6", day), c.defaultOn);
        EXPECT_EQ(TCampaignTx::GetLeaderCampaignTypeAtDate(f.Root(), "2016", "6", day), c.campaignType);
    }

    TFragment plain("<leader/>");
    EXPECT_EQ(TCampaignTx::GetLeaderCampaignTypeAtDate(plain.Root(), "2016", "6", "15"), "official");
    EXPECT_EQ(TCampaignTx::FindLeaderStartActionAtDate(plain.Root(), 0, "2016", "6", "15"), nullptr);
}

TEST(StartActions, ActionsWithoutARealDateArePassedOverAndReported) {
    tinyxml2::XMLDocument document;
    ASSERT_EQ(
        document.Parse("<parties><party id=\"P\"><leaders>\n<leader id=\"L\"><start>\n"
                       "<action type=\"default_on\" value=\"bad\" year=\"2016\" month=\"2\" day=\"30\"/>\n"
                       "<action type=\"default_on\" value=\"partial\" year=\"2016\" day=\"3\"/>\n"
                       "<action type=\"campaign_type\" value=\"x\" year=\"y\" month=\"1\" day=\"1\"/>\n"
                       "<action type=\"default_on\" value=\"good\" year=\"2016\" month=\"1\" day=\"5\"/>\n"
                       "</start></leader></leaders></party></parties>"),
        tinyxml2::XML_SUCCESS);
    XMLElement* leader =
        document.RootElement()->FirstChildElement()->FirstChildElement()->FirstChildElement();

    QStringList problems;
    EXPECT_EQ(TCampaignTx::GetLeaderDefaultOnAtDate(leader, "2016", "6", "1", &problems), "good");
    // Only actions of the type asked for are read.
    EXPECT_EQ(problems,
              QStringList({
                  "parties.xml, line 3, leader \"L\": start action dated \"2/30/2016\" names no calendar "
                  "day and is passed over.",
                  "parties.xml, line 4, leader \"L\": start action dated \"/3/2016\" names no calendar "
                  "day and is passed over.",
              }));
    EXPECT_NO_THROW(TCampaignTx::GetLeaderCampaignTypeAtDate(leader, "2016", "6", "1"));

    TIntKeyList listed;
    problems.clear();
    TCampaignTx::ListLeaderStartActions(listed, leader, &problems);
    EXPECT_EQ(listed.Count(), 1);
    EXPECT_EQ(problems.size(), 3);

    // The day asked for is the caller's own and must be real.
    EXPECT_THROW(TCampaignTx::GetLeaderDefaultOnAtDate(leader, "2016", "2", "30"), EConvertError);
    TFragment withoutStart("<leader><default_on>yes</default_on></leader>");
    EXPECT_EQ(TCampaignTx::GetLeaderDefaultOnAtDate(withoutStart.Root(), "", "", ""), "yes");
}

TEST(StartActions, ListHoldsEveryActionLatestFirst) {
    TFragment f(LeaderWithActions({Action("default_on", "june", 2015, 6, 19),
                                   Action("campaign_type", "september", 2015, 9, 15)})
                    .toUtf8()
                    .constData());
    int marker = 0;
    TIntKeyList list;
    list.Add(static_cast<int>(EncodeDateValue(2015, 7, 1)), &marker);
    TCampaignTx::ListLeaderStartActions(list, f.Root());
    ASSERT_EQ(list.Count(), 3);
    const auto valueAt = [&list](int index) {
        return QString::fromUtf8(static_cast<XMLElement*>(list.DataAt(index))->Attribute("value"));
    };
    EXPECT_EQ(valueAt(0), "september");
    EXPECT_EQ(list.DataAt(1), &marker);
    EXPECT_EQ(valueAt(2), "june");
    EXPECT_TRUE(list.IsSorted());
    EXPECT_EQ(TCampaignTx::GetStartActionDate(static_cast<XMLElement*>(list.DataAt(0))),
              EncodeDateValue(2015, 9, 15));

    TFragment withoutStart("<leader/>");
    TIntKeyList untouched;
    untouched.Add(2, nullptr);
    untouched.Add(5, nullptr);
    TCampaignTx::ListLeaderStartActions(untouched, withoutStart.Root());
    EXPECT_EQ(untouched.Count(), 2);
    EXPECT_EQ(untouched.KeyAt(0), 2);
    EXPECT_FALSE(untouched.IsSorted());

    TFragment bad("<action year=\"2015\" month=\"13\" day=\"1\"/>");
    EXPECT_EQ(TCampaignTx::GetStartActionDate(bad.Root()), std::nullopt);
}

// ---- Funds ---------------------------------------------------------------------------------------------

namespace {

QString Amount(const char* value, int year, int month, int day) {
    return QStringLiteral("<amount value=\"%1\" year=\"%2\" month=\"%3\" day=\"%4\"/>")
        .arg(value)
        .arg(year)
        .arg(month)
        .arg(day);
}

// A party whose convention ends on 15 August 2016, with one leader "L" holding the amounts.
QString PartyWithAmounts(const QStringList& amounts,
                         const char* leaderFunds = "primaries=\"100\" general=\"200\"") {
    return QStringLiteral(
               "<parties><party id=\"P\"><funds>777</funds>"
               "<convention><end_date>08/15/2016</end_date></convention>"
               "<leaders><leader id=\"L\"><funds %1>%2</funds></leader></leaders></party></parties>")
        .arg(leaderFunds, amounts.join(QString()));
}

QString FundsOn(TStore& s, int month, int day, QStringList* problems = nullptr) {
    return s.tx.GetLeaderFundsOnDate(s.Leader("L"), "2016", QString::number(month), QString::number(day),
                                     problems);
}

} // namespace

TEST(FundsOnDate, TheLatestAmountOnOrBeforeTheDayApplies) {
    const struct {
        const char* label;
        QStringList amounts;
        int month;
        int day;
        const char* funds;
    } cases[] = {
        {"the day before June: March", {Amount("3", 2016, 3, 1), Amount("6", 2016, 6, 1)}, 5, 31, "3"},
        {"an amount applies on its own day", {Amount("3", 2016, 3, 1), Amount("6", 2016, 6, 1)}, 6, 1, "6"},
        {"before every amount: the party's funds",
         {Amount("3", 2016, 3, 1), Amount("6", 2016, 6, 1)},
         2,
         29,
         "777"},
        {"later amounts are passed over wherever they stand",
         {Amount("7", 2016, 7, 1), Amount("3", 2016, 3, 1)},
         6,
         15,
         "3"},
        {"same latest day: the first in the file",
         {Amount("1", 2016, 6, 1), Amount("2", 2016, 6, 1)},
         6,
         15,
         "1"},
        {"same latest day followed by an earlier one: the second",
         {Amount("1", 2016, 6, 1), Amount("2", 2016, 6, 1), Amount("3", 2016, 5, 1)},
         6,
         15,
         "2"},
        {"an earlier one before the same latest day: the first of the two",
         {Amount("3", 2016, 5, 1), Amount("1", 2016, 6, 1), Amount("2", 2016, 6, 1)},
         6,
         15,
         "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TStore s(PartyWithAmounts(c.amounts));
        s.tx.Edition = &Rivira;
        EXPECT_EQ(FundsOn(s, c.month, c.day), c.funds);
    }
}

TEST(FundsOnDate, WithoutAnAmountTheEditionDecides) {
    TStore s(PartyWithAmounts({Amount("9", 2016, 12, 1)}));
    s.tx.Edition = &Presidential;
    EXPECT_EQ(FundsOn(s, 8, 15), "100");
    EXPECT_EQ(FundsOn(s, 8, 16), "200");
    s.tx.Edition = &Rivira;
    EXPECT_EQ(FundsOn(s, 8, 16), "777");

    TStore missing(PartyWithAmounts({}, "general=\"200\""));
    missing.tx.Edition = &Presidential;
    EXPECT_EQ(FundsOn(missing, 8, 15), "");

    // The first party holding a leader of that id lends its funds and convention.
    TStore shared(R"(<parties>
        <party id="First"><funds>111</funds><convention><end_date>01/31/2016</end_date></convention>
            <leaders><leader id="L"/></leaders></party>
        <party id="Second"><funds>222</funds><convention><end_date>12/31/2016</end_date></convention>
            <leaders><leader id="L"><funds primaries="p" general="g"/></leader></leaders></party>
    </parties>)");
    XMLElement* second = TCampaignTx::FindLeader(shared.Party("Second"), "L");
    shared.tx.Edition = &Rivira;
    EXPECT_EQ(shared.tx.GetLeaderFundsOnDate(second, "2016", "6", "1"), "111");
    shared.tx.Edition = &Presidential;
    EXPECT_EQ(shared.tx.GetLeaderFundsOnDate(second, "2016", "6", "1"), "g");
}

TEST(FundsOnDate, AmountsThatCannotBeReadArePassedOverAndReported) {
    TStore s(PartyWithAmounts({Amount("5", 2016, 1, 1), Amount("lots", 2016, 6, 1), Amount("8", 2016, 6, 31),
                               Amount("", 2016, 5, 1), Amount("9", 2017, 13, 1)}));
    s.tx.Edition = &Rivira;
    QStringList problems;
    EXPECT_EQ(FundsOn(s, 6, 15, &problems), "5");
    ASSERT_EQ(problems.size(), 4);
    EXPECT_TRUE(problems[0].endsWith("leader \"L\": funds amount \"lots\" is no number and is passed over."))
        << problems[0].toStdString();
    EXPECT_TRUE(
        problems[1].endsWith("funds amount dated \"6/31/2016\" names no calendar day and is passed over."))
        << problems[1].toStdString();
    EXPECT_TRUE(problems[3].contains("\"13/1/2017\"")) << problems[3].toStdString();

    TIntKeyList listed;
    TCampaignTx::ListLeaderFundsAmounts(s.Leader("L"), listed);
    EXPECT_EQ(listed.Count(), 3);

    // A convention end date that cannot be read leaves the primaries funds, which a game begins with.
    TStore badEnd(QString(PartyWithAmounts({})).replace("08/15/2016", "08/32/2016"));
    badEnd.tx.Edition = &Presidential;
    problems.clear();
    EXPECT_EQ(FundsOn(badEnd, 12, 1, &problems), "100");
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains("party \"P\": convention end date \"08/32/2016\" cannot be read"))
        << problems[0].toStdString();

    EXPECT_THROW(FundsOn(s, 2, 30), EConvertError);
}

TEST(FundsAmounts, ListedLatestFirstAndShownWithTheCampaignCurrency) {
    TStore s(PartyWithAmounts(
                 {Amount("1000000", 2016, 1, 1), Amount("2500.5", 2016, 11, 22), Amount("abc", 2016, 2, 30)}),
             "<scenario><currency_symbol>kr</currency_symbol></scenario>");
    TIntKeyList amounts;
    TCampaignTx::ListLeaderFundsAmounts(s.Leader("L"), amounts);
    ASSERT_EQ(amounts.Count(), 2);
    const auto amountAt = [&amounts](int index) { return static_cast<XMLElement*>(amounts.DataAt(index)); };
    EXPECT_EQ(s.tx.GetFundsAmountText(amountAt(0)), "Nov. 22nd, 2016 > kr2,501");
    EXPECT_EQ(s.tx.GetFundsAmountText(amountAt(1)), "Jan. 1st, 2016 > kr1,000,000");
    {
        TScopedDecimalSeparator comma(QChar(','));
        EXPECT_EQ(s.tx.GetFundsAmountText(amountAt(1)), "Jan. 1st, 2016 > kr1.000.000");
    }
    XMLElement* broken = s.Leader("L")->FirstChildElement("funds")->LastChildElement("amount");
    EXPECT_EQ(s.tx.GetFundsAmountText(broken), "2/30/2016 > krabc");
    EXPECT_EQ(TCampaignTx::GetFundsAmountDate(broken), std::nullopt);
    EXPECT_EQ(TCampaignTx::GetFundsAmountDate(amountAt(1)), EncodeDateValue(2016, 1, 1));

    TStore withoutScenario(PartyWithAmounts({Amount("5", 2016, 3, 3)}));
    XMLElement* amount = withoutScenario.Leader("L")->FirstChildElement("funds")->FirstChildElement("amount");
    EXPECT_EQ(withoutScenario.tx.GetFundsAmountText(amount), "Mar. 3rd, 2016 > 5");
}

TEST(FundsAmounts, NewAmountCopiesTheChosenOneOrStartsFromTheCampaignStart) {
    const QString scenario =
        R"(<scenario><primaries option="no"><start_date default="true">01/04/2016</start_date>
        </primaries><general_election><start_date>04/05/2016</start_date><start_date default="true">03/01/2016</start_date>
        <start_date>03/09/2016</start_date></general_election></scenario>)";
    TStore s(PartyWithAmounts({Amount("300", 2016, 1, 10), Amount("900", 2016, 3, 2)}), scenario);
    s.tx.Edition = &Rivira;
    XMLElement* leader = s.Leader("L");
    XMLElement* fresh = s.tx.AddLeaderFundsAmount(leader, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(CompactXml(fresh), "<amount value=\"300\" year=\"2016\" month=\"3\" day=\"1\"/>");
    EXPECT_EQ(fresh, leader->FirstChildElement("funds")->LastChildElement());
    // Nothing the game reads has changed.
    EXPECT_EQ(FundsOn(s, 3, 1), "300");
    EXPECT_EQ(FundsOn(s, 3, 2), "900");

    XMLElement* copy = s.tx.AddLeaderFundsAmount(leader, fresh);
    EXPECT_EQ(CompactXml(copy), CompactXml(fresh));
    TIntKeyList listed;
    TCampaignTx::ListLeaderFundsAmounts(leader, listed);
    ASSERT_EQ(listed.Count(), 4);
    EXPECT_EQ(TCampaignTx::GetFundsAmountValue(static_cast<XMLElement*>(listed.DataAt(0))), "900");
    EXPECT_EQ(listed.KeyAt(1), listed.KeyAt(2));

    TCampaignTx::DeleteFundsAmount(copy);
    TCampaignTx::DeleteFundsAmount(fresh);
    EXPECT_EQ(leader->FirstChildElement("funds")->LastChildElement("amount")->Attribute("value"),
              std::string("900"));

    // With the primaries as the start, their date is the one; a leader without "funds" gets nothing.
    TStore primaries(PartyWithAmounts({}), QString(scenario).replace("option=\"no\"", "option=\"yes\""));
    primaries.tx.Edition = &Rivira;
    EXPECT_EQ(CompactXml(primaries.tx.AddLeaderFundsAmount(primaries.Leader("L"), nullptr)),
              "<amount value=\"777\" year=\"2016\" month=\"1\" day=\"4\"/>");
    TStore bare("<parties><party><leaders><leader id=\"L\"/></leaders></party></parties>");
    EXPECT_EQ(bare.tx.AddLeaderFundsAmount(bare.Leader("L"), nullptr), nullptr);

    // A campaign without a start date falls back to the first day of year 1, and funds that are no number to
    // 0.
    TStore noStart(PartyWithAmounts({}).replace("<funds>777</funds>", "<funds>?</funds>"));
    noStart.tx.Edition = &Rivira;
    EXPECT_EQ(CompactXml(noStart.tx.AddLeaderFundsAmount(noStart.Leader("L"), nullptr)),
              "<amount value=\"0\" year=\"1\" month=\"1\" day=\"1\"/>");
}

TEST(FundsFields, PartyAndLeaderFieldsAreStoredAsGiven) {
    TFragment party(R"(<party><funds>10</funds><general_election_block_grant>5</general_election_block_grant>
        <convention><end_date>08/15/2016</end_date></convention></party>)");
    XMLElement* p = party.Root();
    EXPECT_EQ(TCampaignTx::GetPartyBlockGrantHighscoreBonus(p), "0");
    TCampaignTx::SetPartyBlockGrantHighscoreBonus(p, "");
    EXPECT_EQ(TCampaignTx::GetPartyBlockGrantHighscoreBonus(p), "");
    TCampaignTx::SetPartyGeneralElectionBlockGrant(p, "6");
    EXPECT_EQ(
        CompactXml(party.Child("general_election_block_grant")),
        "<general_election_block_grant highscore_bonus_if_accept=\"\">6</general_election_block_grant>");
    TCampaignTx::SetPartyFunds(p, "");
    EXPECT_EQ(TCampaignTx::GetPartyFunds(p), "");
    TCampaignTx::SetPartyFunds(p, "12");
    EXPECT_EQ(TCampaignTx::GetPartyFunds(p), "12");
    EXPECT_EQ(TCampaignTx::GetPartyConventionEndDate(p), "08/15/2016");

    TFragment leader("<leader><political_influence_points/></leader>");
    EXPECT_EQ(TCampaignTx::GetLeaderPoliticalInfluencePoints(leader.Root()), "");
    TCampaignTx::SetLeaderPoliticalInfluencePoints(leader.Root(), "4");
    EXPECT_EQ(TCampaignTx::GetLeaderPoliticalInfluencePoints(leader.Root()), "4");

    TFragment amount("<amount value=\"1\" year=\"2016\"/>");
    TCampaignTx::SetFundsAmountDay(amount.Root(), "5");
    TCampaignTx::SetFundsAmountMonth(amount.Root(), "4");
    TCampaignTx::SetFundsAmountValue(amount.Root(), "2");
    TCampaignTx::SetFundsAmountYear(amount.Root(), "2017");
    EXPECT_EQ(CompactXml(amount.Root()), "<amount value=\"2\" year=\"2017\" day=\"5\" month=\"4\"/>");
    EXPECT_EQ(TCampaignTx::GetFundsAmountMonth(amount.Root()) + TCampaignTx::GetFundsAmountDay(amount.Root()),
              "45");
}

// ---- The test campaign ---------------------------------------------------------------------------------

TEST(PartiesCampaign, EveryPartyAndLeaderReadsAsGameCreationNeedsIt) {
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(FixtureCampaignFolder()));
    store.Edition = &Rivira;
    QStringList partyIds;
    store.ListPartyIds(partyIds);
    EXPECT_EQ(partyIds, QStringList({"SOC", "CON", "GRN"}));

    QStringList problems;
    int leaders = 0;
    for (const QString& partyId : partyIds) {
        XMLElement* party = store.FindParty(partyId);
        EXPECT_FALSE(TCampaignTx::GetPartyPicture(party, &problems).isEmpty());
        TCampaignTx::GetPartyLightColor(party, &problems);
        TCampaignTx::GetPartyMediumColor(party, &problems);
        TCampaignTx::GetPartyDarkColor(party, &problems);
        QStringList leaderIds;
        TCampaignTx::ListLeaderIdsOfParty(party, leaderIds);
        for (const QString& leaderId : leaderIds) {
            SCOPED_TRACE(leaderId.toStdString());
            XMLElement* leader = TCampaignTx::FindLeader(party, leaderId);
            ++leaders;
            EXPECT_FALSE(TCampaignTx::GetLeaderImageLarge(leader, &problems).isEmpty());
            EXPECT_FALSE(TCampaignTx::GetLeaderImageSmall(leader, &problems).isEmpty());
            TCampaignTx::GetLeaderLightColor(leader, &problems);
            TCampaignTx::GetLeaderMediumColor(leader, &problems);
            TCampaignTx::GetLeaderDarkColor(leader, &problems);
            EXPECT_FALSE(TCampaignTx::GetLeaderSex(leader).isEmpty());
            EXPECT_FALSE(store.GetLeaderFundsOnDate(leader, "2021", "3", "1", &problems).isEmpty());
            EXPECT_FALSE(
                TCampaignTx::GetLeaderDefaultOnAtDate(leader, "2021", "3", "1", &problems).isEmpty());
            EXPECT_FALSE(
                TCampaignTx::GetLeaderCampaignTypeAtDate(leader, "2021", "3", "1", &problems).isEmpty());
            EXPECT_FALSE(TCampaignTx::GetLeaderPoliticalInfluencePoints(leader).isEmpty());
        }
    }
    EXPECT_EQ(leaders, 4);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();

    XMLElement* dumont = store.FindLeaderInAnyParty("SOC_DUMONT");
    EXPECT_EQ(TCampaignTx::GetLeaderDefaultOnAtDate(dumont, "2021", "2", "28"), "no");
    EXPECT_EQ(TCampaignTx::GetLeaderDefaultOnAtDate(dumont, "2021", "3", "1"), "yes");
    EXPECT_EQ(TCampaignTx::GetLeaderCampaignTypeAtDate(dumont, "2021", "3", "19"), "undecided");
    EXPECT_EQ(TCampaignTx::GetLeaderCampaignTypeAtDate(dumont, "2021", "3", "20"), "official");
    EXPECT_EQ(store.GetLeaderFundsOnDate(dumont, "2021", "1", "9"), "500000");
    EXPECT_EQ(store.GetLeaderFundsOnDate(dumont, "2021", "3", "1"), "300000");
    EXPECT_EQ(store.GetLeaderFundsOnDate(dumont, "2021", "3", "15"), "400000");

    TIntKeyList amounts;
    TCampaignTx::ListLeaderFundsAmounts(dumont, amounts);
    EXPECT_EQ(store.GetFundsAmountText(static_cast<XMLElement*>(amounts.DataAt(0))),
              "Mar. 15th, 2021 > kr400,000");
    // The campaign starts with the general election, on its default date.
    EXPECT_EQ(CompactXml(store.AddLeaderFundsAmount(dumont, nullptr)),
              "<amount value=\"300000\" year=\"2021\" month=\"3\" day=\"1\"/>");
}
