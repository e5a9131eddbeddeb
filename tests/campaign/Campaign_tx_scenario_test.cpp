#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Format_settings.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

namespace {

// An element with the given attributes, in a document of its own.
class TElementDoc {
public:
    explicit TElementDoc(const char* xml = "<e/>") { document.Parse(xml); }
    tinyxml2::XMLElement* Element() { return document.RootElement(); }
    // The attribute's text; "<absent>" when the element lacks it.
    QString Attr(const char* name) {
        const char* text = Element()->Attribute(name);
        return text ? QString::fromUtf8(text) : QStringLiteral("<absent>");
    }

private:
    tinyxml2::XMLDocument document;
};

} // namespace

TEST(TypedAttributes, MissingOrEmptyAttributeTakesAndKeepsTheDefaultText) {
    struct TCase {
        const char* xml;
        const char* what;
    };
    for (const TCase& c : {TCase{"<e/>", "missing"}, TCase{"<e v=''/>", "empty"}}) {
        SCOPED_TRACE(c.what);
        TElementDoc doc(c.xml);
        EXPECT_FALSE(TCampaignTx::GetAttributeBool(doc.Element(), "v", false));
        EXPECT_EQ(doc.Attr("v"), "false");

        TElementDoc b(c.xml);
        EXPECT_TRUE(TCampaignTx::GetAttributeBool(b.Element(), "v", true));
        EXPECT_EQ(b.Attr("v"), "true");

        TElementDoc i(c.xml);
        EXPECT_EQ(TCampaignTx::GetAttributeInt(i.Element(), "v", 255), 255);
        EXPECT_EQ(i.Attr("v"), "255");

        TElementDoc l(c.xml);
        EXPECT_EQ(TCampaignTx::GetAttributeInt64(l.Element(), "v", -1), -1);
        EXPECT_EQ(l.Attr("v"), "-1");

        TElementDoc d(c.xml);
        EXPECT_EQ(TCampaignTx::GetAttributeDouble(d.Element(), "v", 65.0), 65.0);
        EXPECT_EQ(d.Attr("v"), "65");
    }
}

TEST(TypedAttributes, ForeignTextIsNeitherRepairedNorThrown) {
    TElementDoc doc("<e b='True' i='ten' l='12x' big='9223372036854775808' d='1.5.2' s='1.5 kr'/>");
    EXPECT_FALSE(TCampaignTx::GetAttributeBool(doc.Element(), "b", true));
    EXPECT_EQ(TCampaignTx::GetAttributeInt(doc.Element(), "i", 255), 0);
    EXPECT_EQ(TCampaignTx::GetAttributeInt64(doc.Element(), "l", 7), 7);
    EXPECT_EQ(TCampaignTx::GetAttributeInt64(doc.Element(), "big", 7), 7);
    EXPECT_EQ(TCampaignTx::GetAttributeDouble(doc.Element(), "d", 2.5), 2.5);
    EXPECT_EQ(TCampaignTx::GetAttributeDouble(doc.Element(), "s", 2.5), 2.5);
    EXPECT_EQ(doc.Attr("b"), "True");
    EXPECT_EQ(doc.Attr("i"), "ten");
    EXPECT_EQ(doc.Attr("l"), "12x");
    EXPECT_EQ(doc.Attr("d"), "1.5.2");
}

TEST(TypedAttributes, Int64ReadsTheWholeRange) {
    struct TCase {
        const char* text;
        qint64 value;
    };
    const TCase cases[] = {
        {"10000000000", 10000000000LL},
        {"  -42", -42},
        {"+7", 7},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"-9223372036854775809", 3},
        {"-", 3},
        {"4 ", 3},
        {"0x10", 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        TElementDoc doc;
        doc.Element()->SetAttribute("v", c.text);
        EXPECT_EQ(TCampaignTx::GetAttributeInt64(doc.Element(), "v", 3), c.value);
    }
}

TEST(TypedAttributes, ValuesWrittenReadBackUnderEitherSeparator) {
    for (const QChar separator : {QChar('.'), QChar(',')}) {
        TScopedDecimalSeparator scope(separator);
        SCOPED_TRACE(QString(separator).toStdString());
        TElementDoc doc("<e point='1.5' comma='1,5'/>");
        EXPECT_EQ(TCampaignTx::GetAttributeDouble(doc.Element(), "point", 0), 1.5);
        EXPECT_EQ(TCampaignTx::GetAttributeDouble(doc.Element(), "comma", 0), 1.5);

        // The file is the same whatever the player's locale.
        TCampaignTx::SetAttributeDouble(doc.Element(), "half", 0.5);
        EXPECT_EQ(doc.Attr("half"), "0.5");
        TCampaignTx::SetAttributeInt64(doc.Element(), "votes", 10000000000LL);
        EXPECT_EQ(doc.Attr("votes"), "10000000000");
        TCampaignTx::SetAttributeBool(doc.Element(), "flag", true);
        EXPECT_EQ(doc.Attr("flag"), "true");
        EXPECT_EQ(TCampaignTx::GetAttributeInt64(doc.Element(), "votes", 0), 10000000000LL);
        EXPECT_TRUE(TCampaignTx::GetAttributeBool(doc.Element(), "flag", false));
    }
}

TEST(TypedAttributes, NullElementGivesTheDefault) {
    EXPECT_EQ(TCampaignTx::GetAttributeInt64(nullptr, "v", 9), 9);
    EXPECT_EQ(TCampaignTx::GetAttributeDouble(nullptr, "v", 1.25), 1.25);
    TCampaignTx::SetAttributeInt64(nullptr, "v", 1);
    TCampaignTx::SetAttributeDouble(nullptr, "v", 1);
}

namespace {

// A store whose scenario document is the given text; the other documents stay empty.
class TScenarioStore {
public:
    explicit TScenarioStore(const char* xml) {
        EXPECT_EQ(store.NewDocument(TCampaignFile::Scenario).Parse(xml), tinyxml2::XML_SUCCESS) << xml;
    }
    TCampaignTx store;
    QString Xml() const { return CompactXml(store.Document(TCampaignFile::Scenario)); }
    tinyxml2::XMLElement* Root() const { return store.Root(TCampaignFile::Scenario); }
};

QStringList Texts(const TElementItems& items) {
    QStringList texts;
    for (const TElementItem& item : items)
        texts << item.text;
    return texts;
}

} // namespace

TEST(ScenarioTexts, FixtureCampaignReadsAndSavesItsTexts) {
    TScriptedMessages messages;
    TCampaignCopy copy;
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    EXPECT_EQ(store.GetScenarioName(), "Rivira Mini 2021");
    EXPECT_EQ(store.GetScenarioCredits(), "Meridane test campaign");
    EXPECT_EQ(store.GetScenarioLeaderPosition(), "Prime Minister");
    EXPECT_EQ(store.GetScenarioLeaderInstitution(), "Storting of Rivira");
    EXPECT_EQ(store.GetScenarioLeaderAppointedBy(), "Crown");
    EXPECT_EQ(store.GetPrimariesIntroduction(), "_");
    EXPECT_EQ(store.GetGeneralElectionIntroduction(), "Three parties contest the four ridings of Rivira.");
    EXPECT_EQ(store.GetPrimariesStartDate(), "01/04/2021");
    EXPECT_EQ(store.GetGeneralElectionStartDate(), "04/05/2021");
    EXPECT_EQ(store.GetGeneralElectionEndDate(), "05/06/2021");
    EXPECT_EQ(store.GetCurrencySymbol(), "kr");

    const QString name = QString::fromUtf8("Rivira \xC3\x98st & <Vest>");
    store.SetScenarioName(name);
    store.SetScenarioCredits("Team \"R\"");
    store.SetScenarioLeaderAppointedBy("the Storting");
    store.SetGeneralElectionIntroduction("Two lines:\nhere.");
    store.SetGeneralElectionEndDate("05/13/2021");
    store.SetCurrencySymbol(QString::fromUtf8("\xE2\x82\xAC"));
    store.SetScenarioAttribute("persons_count", "2");
    ASSERT_TRUE(store.SaveFolder());

    TCampaignTx reloaded;
    ASSERT_TRUE(reloaded.LoadFolder(copy.Folder()));
    EXPECT_EQ(reloaded.GetScenarioName(), name);
    EXPECT_EQ(reloaded.GetScenarioCredits(), "Team \"R\"");
    EXPECT_EQ(reloaded.GetScenarioLeaderAppointedBy(), "the Storting");
    EXPECT_EQ(reloaded.GetGeneralElectionIntroduction(), "Two lines:\nhere.");
    EXPECT_EQ(reloaded.GetGeneralElectionEndDate(), "05/13/2021");
    EXPECT_EQ(reloaded.GetCurrencySymbol(), QString::fromUtf8("\xE2\x82\xAC"));
    EXPECT_EQ(reloaded.GetScenarioAttribute("persons_count"), "2");
}

TEST(ScenarioTexts, EmptyNamesAndIntroductionsAreStoredAsUnderscoreButDatesAsGiven) {
    TScenarioStore s("<scenario><name>A</name><primaries_introduction>B</primaries_introduction>"
                     "<generalelection_introduction>C</generalelection_introduction>"
                     "<primaries><start_date>01/01/2020</start_date></primaries>"
                     "<general_election><start_date>02/01/2020</start_date><end_date>03/01/2020</end_date>"
                     "</general_election></scenario>");
    TCampaignTx& store = s.store;
    store.SetScenarioName("");
    store.SetPrimariesIntroduction("");
    store.SetGeneralElectionIntroduction("");
    EXPECT_EQ(store.GetScenarioName(), "_");
    EXPECT_EQ(store.GetPrimariesIntroduction(), "_");
    EXPECT_EQ(store.GetGeneralElectionIntroduction(), "_");

    store.SetPrimariesStartDate("");
    store.SetGeneralElectionStartDate(" 1/2/2020");
    store.SetGeneralElectionEndDate("");
    EXPECT_EQ(store.GetPrimariesStartDate(), "");
    EXPECT_EQ(store.GetGeneralElectionStartDate(), " 1/2/2020");
    EXPECT_EQ(store.GetGeneralElectionEndDate(), "");
    // An emptied date keeps its element, so setting it again needs nothing new.
    store.SetGeneralElectionEndDate("12/31/2020");
    EXPECT_EQ(s.Xml(), "<scenario><name>_</name><primaries_introduction>_</primaries_introduction>"
                       "<generalelection_introduction>_</generalelection_introduction>"
                       "<primaries><start_date></start_date></primaries><general_election>"
                       "<start_date> 1/2/2020</start_date><end_date>12/31/2020</end_date></general_election>"
                       "</scenario>");
}

TEST(ScenarioTexts, CreditsAndOfficeTextsAreCreatedWhenRead) {
    TScenarioStore s("<scenario><name>A</name></scenario>");
    TCampaignTx& store = s.store;
    EXPECT_EQ(store.GetScenarioCredits(), "");
    EXPECT_EQ(store.GetScenarioLeaderPosition(), "");
    EXPECT_EQ(store.GetScenarioLeaderInstitution(), "");
    EXPECT_EQ(store.GetScenarioCredits(), "");
    EXPECT_EQ(s.Xml(), "<scenario><name>A</name><credits value=\"\"/><leader><position/><institution/>"
                       "</leader></scenario>");

    store.SetScenarioLeaderPosition("Chancellor");
    store.SetScenarioLeaderAppointedBy("the Diet");
    store.SetScenarioCredits("Us");
    EXPECT_EQ(store.GetScenarioLeaderPosition(), "Chancellor");
    EXPECT_EQ(s.Xml(),
              "<scenario><name>A</name><credits value=\"Us\"/><leader><position>Chancellor</position>"
              "<institution/><appointed_by>the Diet</appointed_by></leader></scenario>");
}

TEST(ScenarioTexts, MissingElementsReadEmptyWithoutChangesAndAreMadeBySetters) {
    TScenarioStore s("<scenario/>");
    TCampaignTx& store = s.store;
    EXPECT_EQ(store.GetScenarioName(), "");
    EXPECT_EQ(store.GetGeneralElectionIntroduction(), "");
    EXPECT_EQ(store.GetPrimariesStartDate(), "");
    EXPECT_EQ(store.GetGeneralElectionEndDate(), "");
    EXPECT_EQ(s.Xml(), "<scenario/>");

    store.SetScenarioName("N");
    store.SetGeneralElectionEndDate("11/08/2016");
    store.SetGeneralElectionStartDate("09/01/2016");
    EXPECT_EQ(s.Xml(), "<scenario><name>N</name><general_election><end_date>11/08/2016</end_date>"
                       "<start_date>09/01/2016</start_date></general_election></scenario>");

    // A store that holds no scenario document answers with empty texts and changes nothing.
    TCampaignTx empty;
    empty.SetScenarioName("N");
    EXPECT_EQ(empty.GetScenarioName(), "");
    EXPECT_EQ(empty.GetScenarioCredits(), "");
    EXPECT_EQ(empty.GetCurrencySymbol(), "");
    TElementItems items;
    EXPECT_TRUE(empty.ListPrimariesStartDates(items));
    EXPECT_TRUE(items.isEmpty());
}

TEST(ScenarioDates, ElementDateIsNoneForTextsThatNameNoDate) {
    struct TCase {
        const char* text;
        std::optional<TDateValue> date;
    };
    const TCase cases[] = {
        {"11/08/2016", EncodeDateValue(2016, 11, 8)},
        {"1/5/2016", EncodeDateValue(2016, 1, 5)},
        {"02/29/2000", EncodeDateValue(2000, 2, 29)},
        {"02/29/2015", std::nullopt},
        {"13/01/2016", std::nullopt},
        {"04/31/2016", std::nullopt},
        {"  /  /    ", std::nullopt},
        {"", std::nullopt},
        {"tomorrow", std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        tinyxml2::XMLDocument document;
        document.Parse("<start_date/>");
        SetElementText(document.RootElement(), QString::fromUtf8(c.text));
        EXPECT_EQ(TCampaignTx::GetElementDate(document.RootElement()), c.date);
    }
    EXPECT_EQ(TCampaignTx::GetElementDate(nullptr), std::nullopt);
}

TEST(ScenarioDates, StartDateListsAreInDateOrderWithUnreadableDatesLast) {
    TScenarioStore s("<scenario><primaries>"
                     "<start_date default='true'>03/01/2020</start_date>"
                     "<start_date>02/30/2020</start_date>"
                     "<note>02/01/2020</note>"
                     "<start_date>1/15/2020</start_date>"
                     "<start_date>03/01/2020</start_date>"
                     "<start_date/>"
                     "</primaries>"
                     "<general_election><start_date>10/01/2020</start_date>"
                     "<start_date>09/01/2020</start_date></general_election></scenario>");
    TCampaignTx& store = s.store;
    // The single-date accessors keep to the first element, whatever its date.
    EXPECT_EQ(store.GetPrimariesStartDate(), "03/01/2020");

    TElementItems items{{"kept", nullptr}};
    EXPECT_FALSE(store.ListPrimariesStartDates(items));
    EXPECT_EQ(Texts(items), (QStringList{"kept", "1/15/2020", "03/01/2020", "03/01/2020", "02/30/2020", ""}));
    for (qsizetype i = 1; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(items[i].element, nullptr);
        EXPECT_EQ(TCampaignTx::GetElementText(items[i].element), items[i].text);
        EXPECT_STREQ(items[i].element->Name(), "start_date");
    }
    EXPECT_NE(items[2].element, items[3].element);

    // The editor mends a date through the element the list gave it.
    TCampaignTx::SetStartDateText(items[4].element, "02/28/2020");
    TElementItems mended;
    EXPECT_TRUE(store.ListGeneralElectionStartDates(mended));
    EXPECT_EQ(Texts(mended), (QStringList{"09/01/2020", "10/01/2020"}));
    TCampaignTx::SetStartDateText(items[5].element, "01/01/2020");
    mended.clear();
    EXPECT_TRUE(store.ListPrimariesStartDates(mended));
    EXPECT_EQ(Texts(mended),
              (QStringList{"01/01/2020", "1/15/2020", "02/28/2020", "03/01/2020", "03/01/2020"}));
}

TEST(ScenarioDates, CollectKeysByDaySortsWithWhatTheListHeldAndGivesBackUnreadableDates) {
    TScenarioStore s("<scenario><general_election><start_date>09/02/2020</start_date>"
                     "<start_date>9/31/2020</start_date><start_date>09/01/2020</start_date>"
                     "</general_election></scenario>");
    TIntKeyList list;
    int held = 0;
    list.Add(static_cast<int>(EncodeDateValue(2020, 9, 1)) + 1, &held);
    const QList<tinyxml2::XMLElement*> unreadable = s.store.CollectGeneralElectionStartDates(list);
    ASSERT_EQ(unreadable.size(), 1);
    EXPECT_EQ(TCampaignTx::GetElementText(unreadable[0]), "9/31/2020");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.KeyAt(0), static_cast<int>(EncodeDateValue(2020, 9, 1)));
    EXPECT_EQ(list.KeyAt(1), list.KeyAt(0) + 1);
    EXPECT_EQ(list.KeyAt(2), list.KeyAt(0) + 1);
    EXPECT_EQ(TCampaignTx::GetElementText(static_cast<tinyxml2::XMLElement*>(list.DataAt(0))), "09/01/2020");
    EXPECT_TRUE(list.DataAt(1) == &held || list.DataAt(2) == &held);
    EXPECT_TRUE(s.store.CollectPrimariesStartDates(list).isEmpty());
}

TEST(ScenarioCurrencyAndAttributes, CurrencySymbolElementIsMadeOnceAndOnlyWhenMissing) {
    TScenarioStore read("<scenario><name>A</name></scenario>");
    EXPECT_EQ(read.store.GetCurrencySymbol(), "");
    EXPECT_EQ(read.store.GetCurrencySymbol(), "");
    EXPECT_EQ(read.Xml(), "<scenario><name>A</name><currency_symbol/></scenario>");

    TScenarioStore set("<scenario><name>A</name></scenario>");
    set.store.SetCurrencySymbol("$");
    EXPECT_EQ(set.store.GetCurrencySymbol(), "$");
    EXPECT_EQ(set.Xml(), "<scenario><name>A</name><currency_symbol>$</currency_symbol></scenario>");
}

TEST(ScenarioCurrencyAndAttributes, RootAttributesAreReadWithoutChangeAndReplacedInPlace) {
    TScenarioStore s("<scenario spies_on='0' timed_game='1'><name>A</name></scenario>");
    EXPECT_EQ(s.store.GetScenarioAttribute("fogofwar_on"), "");
    EXPECT_EQ(s.store.GetScenarioAttribute("spies_on"), "0");
    EXPECT_EQ(s.Xml(), "<scenario spies_on=\"0\" timed_game=\"1\"><name>A</name></scenario>");
    s.store.SetScenarioAttribute("spies_on", "1");
    s.store.SetScenarioAttribute("start_date", "03/01/2021");
    EXPECT_EQ(s.Xml(), "<scenario spies_on=\"1\" timed_game=\"1\" start_date=\"03/01/2021\"><name>A</name>"
                       "</scenario>");
}

TEST(AttributeEntryCheck, OnlyThePlainTextsZeroToTenPass) {
    for (const char* text : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TCampaignTx::SanitiseZeroToTenText(text), text);
    }
    for (const char* text : {"", " 5", "5 ", "05", "010", "11", "-1", "+1", "5.0", "ten", "-0"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TCampaignTx::SanitiseZeroToTenText(text), "5");
    }
}
