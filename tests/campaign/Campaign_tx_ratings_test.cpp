#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Format_settings.h"
#include "Number_text.h"
#include "Qt_printers.h"
#include "Rating_scales.h"
#include "Scripted_messages.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <QRegularExpression>

using tinyxml2::XMLElement;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// ---- Scale conversions

TEST(RatingScales, TenPointLevelsFallIntoUnevenFivePointBands) {
    const struct {
        double tenPoint;
        double fivePoint;
    } cases[] = {
        {-1, 1}, {0, 1},   {1, 1}, {1.5, 2}, {2, 2},   {2.5, 2}, {3, 2},  {3.5, 3}, {4, 3},   {5, 3},
        {6, 3},  {6.5, 4}, {7, 4}, {8, 4},   {8.5, 5}, {9, 5},   {10, 5}, {12, 5},  {NaN, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tenPoint);
        EXPECT_EQ(TenPointToFivePoint(c.tenPoint), c.fivePoint);
    }
}

TEST(RatingScales, FivePointLevelsMapOntoOddTenPointLevelsAndStrayLevelsStayOnTheScale) {
    const struct {
        double fivePoint;
        double tenPoint;
    } cases[] = {
        {1, 1},
        {2, 3},
        {3, 5},
        {4, 7},
        {5, 9},
        // Hand-made files: between the levels on the same line, outside them at the nearest end.
        {2.5, 4},
        {0, 1},
        {-3, 1},
        {6, 9},
        {NaN, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fivePoint);
        EXPECT_EQ(FivePointToTenPoint(c.fivePoint), c.tenPoint);
    }
    for (double level = 1; level <= 5; ++level)
        EXPECT_EQ(TenPointToFivePoint(FivePointToTenPoint(level)), level);
}

// ---- Generic readers and writers on fragments

struct TReadCase {
    const char* label;
    const char* tenPointName;
    const char* legacyName;
    const char* before;
    double expected;
    const char* after; // null: unchanged
};

using TReader = double (*)(XMLElement*, const QString&, const QString&, QStringList*);
using TWriter = void (*)(XMLElement*, const QString&, const QString&, double);

void CheckReads(TReader read, const TReadCase* begin, const TReadCase* end) {
    for (const TReadCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->label);
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.Parse(c->before), tinyxml2::XML_SUCCESS);
        EXPECT_EQ(read(document.RootElement(), c->tenPointName, c->legacyName, nullptr), c->expected);
        const QString after = CompactXml(document.RootElement());
        EXPECT_EQ(after, QString::fromUtf8(c->after ? c->after : c->before));
        // What a read adds makes a second read take the same path to the same level, adding nothing.
        EXPECT_EQ(read(document.RootElement(), c->tenPointName, c->legacyName, nullptr), c->expected);
        EXPECT_EQ(CompactXml(document.RootElement()), after);
    }
}

struct TWriteCase {
    const char* label;
    const char* tenPointName;
    const char* legacyName;
    const char* before;
    double level;
    const char* after;
};

void CheckWrites(TWriter write, TReader read, const TWriteCase* begin, const TWriteCase* end) {
    // Files hold "." whatever the separator the player sees.
    const TScopedDecimalSeparator comma(QChar(','));
    for (const TWriteCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->label);
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.Parse(c->before), tinyxml2::XML_SUCCESS);
        write(document.RootElement(), c->tenPointName, c->legacyName, c->level);
        EXPECT_EQ(CompactXml(document.RootElement()), QString::fromUtf8(c->after));
        write(document.RootElement(), c->tenPointName, c->legacyName, c->level);
        EXPECT_EQ(CompactXml(document.RootElement()), QString::fromUtf8(c->after));
        EXPECT_EQ(read(document.RootElement(), c->tenPointName, c->legacyName, nullptr), c->level);
    }
}

TEST(LeaderRatings, ReaderPrefersTheTenPointFormAndConvertsTheOlderOne) {
    const TReadCase cases[] = {
        {"ten-point level wins", "leadership_10", "leadership",
         "<attributes><leadership_10 value=\"7.5\"/><leadership>1</leadership></attributes>", 7.5, nullptr},
        {"comma as decimal mark", "leadership_10", "leadership",
         "<attributes><leadership_10 value=\"6,5\"/></attributes>", 6.5, nullptr},
        {"levels are not clamped", "leadership_10", "leadership",
         "<attributes><leadership_10 value=\"12\"/></attributes>", 12, nullptr},
        {"negative level", "leadership_10", "leadership",
         "<attributes><leadership_10 value=\"-1\"/></attributes>", -1, nullptr},
        {"missing value", "corruption_10", "corruption",
         "<attributes><corruption_10/><corruption>1</corruption></attributes>", 5,
         "<attributes><corruption_10 value=\"5\"/><corruption>1</corruption></attributes>"},
        {"empty value", "corruption_10", "corruption", "<attributes><corruption_10 value=\"\"/></attributes>",
         5, "<attributes><corruption_10 value=\"5\"/></attributes>"},
        {"ten-point level that is no number", "stamina_10", "stamina",
         "<attributes><stamina_10 value=\"high\"/><stamina>4</stamina></attributes>", 5, nullptr},
        {"ten-point NAN", "stamina_10", "stamina", "<attributes><stamina_10 value=\"NAN\"/></attributes>", 5,
         nullptr},
        {"older text", "stamina_10", "stamina", "<attributes><stamina>4</stamina></attributes>", 7, nullptr},
        {"older text with a comma", "stamina_10", "stamina",
         "<attributes><stamina>4,0</stamina></attributes>", 7, nullptr},
        {"older text with blanks around", "stamina_10", "stamina",
         "<attributes><stamina> 2.0 </stamina></attributes>", 3, nullptr},
        {"older text that is no number", "stamina_10", "stamina",
         "<attributes><stamina>four</stamina></attributes>", 5, nullptr},
        {"older level off the scale", "stamina_10", "stamina",
         "<attributes><stamina>0</stamina></attributes>", 1, nullptr},
        {"neither form: an empty element after the last child", "stamina_10", "stamina",
         "<attributes><x/><!--note--></attributes>", 5, "<attributes><x/><!--note--><stamina/></attributes>"},
        {"only the first older element counts", "experience_10", "experience",
         "<attributes><experience/><experience>4</experience></attributes>", 5, nullptr},
        {"split level", "command_primaries_10", "command_strength_primaries",
         "<attributes><command_strength primaries=\"4\" general=\"1\"/></attributes>", 7, nullptr},
        {"split level missing beside the other", "command_primaries_10", "command_strength_primaries",
         "<attributes><command_strength general=\"2\"/></attributes>", 5,
         "<attributes><command_strength general=\"2\" primaries=\"3\"/></attributes>"},
        {"split element missing", "debating_general_10", "debating_general", "<attributes/>", 5,
         "<attributes><debating general=\"3\"/></attributes>"},
        {"split element holding a text", "spin_primaries_10", "spin_strength_primaries",
         "<attributes><spin_strength>4</spin_strength></attributes>", 5,
         "<attributes><spin_strength primaries=\"3\">4</spin_strength></attributes>"},
        {"split level that is no number", "ads_general_10", "ads_strength_general",
         "<attributes><ads_strength general=\"x\"/></attributes>", 5, nullptr},
        {"ideologue is an attribute", "ideologue_10", "ideologue",
         "<attributes><ideologue value=\"5\">1</ideologue></attributes>", 9, nullptr},
        {"older attribute with a comma", "ambition_10", "ambition",
         "<attributes><ambition value=\"2,0\"/></attributes>", 3, nullptr},
        {"names are exact", "leadership_10", "leadership",
         "<attributes><Leadership_10 value=\"9\"/><leadership>2</leadership></attributes>", 3, nullptr},
        {"a name outside the split table is a text", "issue_familiarity_10", "issue_familiarity",
         "<attributes><issue_familiarity general=\"5\">2</issue_familiarity></attributes>", 3, nullptr},
    };
    CheckReads(TCampaignTx::GetLeaderAttributeValue, std::begin(cases), std::end(cases));
}

TEST(LeaderRatings, WriterStoresBothFormsWithAPoint) {
    const TWriteCase cases[] = {
        {"text form, both new", "leadership_10", "leadership", "<attributes/>", 7,
         "<attributes><leadership_10 value=\"7\"/><leadership>4</leadership></attributes>"},
        {"split form, both new", "debating_primaries_10", "debating_primaries", "<attributes/>", 5,
         "<attributes><debating_primaries_10 value=\"5\"/><debating primaries=\"3\"/></attributes>"},
        {"split form keeps the other level", "debating_primaries_10", "debating_primaries",
         "<attributes><debating general=\"2\"/></attributes>", 10,
         "<attributes><debating general=\"2\" primaries=\"5\"/><debating_primaries_10 "
         "value=\"10\"/></attributes>"},
        {"existing ten-point element, new older one after the last child", "ideologue_10", "ideologue",
         "<attributes><ideologue_10 value=\"9\"/><x/></attributes>", 2,
         "<attributes><ideologue_10 value=\"2\"/><x/><ideologue value=\"2\"/></attributes>"},
        {"older text rewritten in place", "integrity_10", "integrity",
         "<attributes><integrity>2</integrity></attributes>", 9,
         "<attributes><integrity>5</integrity><integrity_10 value=\"9\"/></attributes>"},
        {"older element in the other shape keeps its text", "ideologue_10", "ideologue",
         "<attributes><ideologue>3</ideologue></attributes>", 8,
         "<attributes><ideologue value=\"4\">3</ideologue><ideologue_10 value=\"8\"/></attributes>"},
        {"fraction", "charisma_10", "charisma", "<attributes><charisma/></attributes>", 7.5,
         "<attributes><charisma>4</charisma><charisma_10 value=\"7.5\"/></attributes>"},
        {"above the scale", "charisma_10", "charisma", "<attributes/>", 12,
         "<attributes><charisma_10 value=\"12\"/><charisma>5</charisma></attributes>"},
        {"below the scale", "charisma_10", "charisma", "<attributes/>", -1,
         "<attributes><charisma_10 value=\"-1\"/><charisma>1</charisma></attributes>"},
        {"only the first of two", "ambition_10", "ambition",
         "<attributes><ambition_10 value=\"1\"/><ambition_10 value=\"2\"/></attributes>", 6,
         "<attributes><ambition_10 value=\"6\"/><ambition_10 value=\"2\"/><ambition "
         "value=\"3\"/></attributes>"},
        {"names are exact", "ideologue_10", "Ideologue", "<attributes/>", 1,
         "<attributes><ideologue_10 value=\"1\"/><Ideologue>1</Ideologue></attributes>"},
    };
    CheckWrites(TCampaignTx::SetLeaderAttributeValue, TCampaignTx::GetLeaderAttributeValue, std::begin(cases),
                std::end(cases));
}

TEST(ViceLeaderRatings, ReaderTakesTheOlderTextElseItsGeneralLevel) {
    const TReadCase cases[] = {
        {"ten-point level wins", "leadership_10", "leadership",
         "<attributes><leadership_10 value=\"8\"/><leadership>1</leadership></attributes>", 8, nullptr},
        {"missing value", "leadership_10", "leadership", "<attributes><leadership_10/></attributes>", 5,
         "<attributes><leadership_10 value=\"5\"/></attributes>"},
        {"comma as decimal mark", "leadership_10", "leadership",
         "<attributes><leadership_10 value=\"7,5\"/></attributes>", 7.5, nullptr},
        {"ten-point level that is no number", "leadership_10", "leadership",
         "<attributes><leadership_10 value=\"x\"/><leadership>4</leadership></attributes>", 5, nullptr},
        {"older text", "leadership_10", "leadership", "<attributes><leadership>4</leadership></attributes>",
         7, nullptr},
        {"older text with a comma", "leadership_10", "leadership",
         "<attributes><leadership>2,0</leadership></attributes>", 3, nullptr},
        {"text wins over general", "leadership_10", "leadership",
         "<attributes><leadership general=\"1\">5</leadership></attributes>", 9, nullptr},
        {"empty text reads general", "leadership_10", "leadership",
         "<attributes><leadership general=\"2\"/></attributes>", 3, nullptr},
        {"empty element: the middle of the scale", "leadership_10", "leadership",
         "<attributes><leadership/></attributes>", 5, "<attributes><leadership general=\"3\"/></attributes>"},
        {"neither form", "charisma_10", "charisma", "<attributes><x/></attributes>", 5,
         "<attributes><x/><charisma general=\"3\"/></attributes>"},
        {"older text that is no number", "leadership_10", "leadership",
         "<attributes><leadership>abc</leadership></attributes>", 5, nullptr},
        {"general that is no number", "leadership_10", "leadership",
         "<attributes><leadership general=\"abc\"/></attributes>", 5, nullptr},
        {"a leader as running mate reads its general-election level", "issue_familiarity_10",
         "issue_familiarity",
         "<attributes><issue_familiarity_general_10 value=\"8\"/><issue_familiarity "
         "general=\"4\"/></attributes>",
         7, nullptr},
    };
    CheckReads(TCampaignTx::GetViceLeaderAttribute10, std::begin(cases), std::end(cases));
}

TEST(ViceLeaderRatings, WriterStoresTheTenPointLevelAndTheOlderText) {
    const TWriteCase cases[] = {
        {"both new", "leadership_10", "leadership", "<attributes/>", 7,
         "<attributes><leadership_10 value=\"7\"/><leadership>4</leadership></attributes>"},
        {"top", "leadership_10", "leadership", "<attributes/>", 10,
         "<attributes><leadership_10 value=\"10\"/><leadership>5</leadership></attributes>"},
        {"bottom", "leadership_10", "leadership", "<attributes/>", 0,
         "<attributes><leadership_10 value=\"0\"/><leadership>1</leadership></attributes>"},
        {"fraction", "leadership_10", "leadership", "<attributes/>", 6.5,
         "<attributes><leadership_10 value=\"6.5\"/><leadership>4</leadership></attributes>"},
        {"general stays, the text now counts", "debating_10", "debating",
         "<attributes><debating general=\"2\"/><debating_10 value=\"1\"/></attributes>", 6,
         "<attributes><debating general=\"2\">3</debating><debating_10 value=\"6\"/></attributes>"},
    };
    CheckWrites(TCampaignTx::SetViceLeaderAttribute10, TCampaignTx::GetViceLeaderAttribute10,
                std::begin(cases), std::end(cases));
}

TEST(Ratings, LevelsThatAreNoNumberAreReportedWhereTheAuthorFindsThem) {
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse("<parties><party id=\"P\">\n"
                             "<leaders><leader id=\"L\"><attributes>\n"
                             "<leadership_10 value=\"strong\"/>\n"
                             "<stamina>lots</stamina>\n"
                             "</attributes></leader></leaders>\n"
                             "<viceleaders><viceleader id=\"V\"><attributes>\n"
                             "<charisma general=\"?\"/>\n"
                             "</attributes></viceleader></viceleaders>\n"
                             "</party></parties>"),
              tinyxml2::XML_SUCCESS);
    XMLElement* party = document.RootElement()->FirstChildElement("party");
    XMLElement* leader = TCampaignTx::GetLeaderAttributes(TCampaignTx::FindLeader(party, "L"));
    XMLElement* viceLeader = TCampaignTx::GetViceLeaderAttributes(TCampaignTx::FindViceLeader(party, "V"));
    QStringList problems;
    EXPECT_EQ(TCampaignTx::GetLeaderLeadership(leader, &problems), 5);
    EXPECT_EQ(TCampaignTx::GetLeaderStamina(leader, &problems), 5);
    EXPECT_EQ(TCampaignTx::GetViceLeaderCharisma(viceLeader, &problems), 5);
    EXPECT_EQ(TCampaignTx::GetLeaderCharisma(leader, &problems), 5); // missing: no problem
    EXPECT_EQ(
        problems,
        QStringList({
            "parties.xml, line 3, leader \"L\": leadership_10 value \"strong\" is no number; the rating "
            "reads 5.",
            "parties.xml, line 4, leader \"L\": stamina \"lots\" is no number; the rating reads 5.",
            "parties.xml, line 7, viceleader \"V\": charisma general \"?\" is no number; the rating reads 5.",
        }));

    // A person without an attributes element reads the middle of the scale and takes no writes.
    TCampaignTx::SetLeaderLeadership(nullptr, 9);
    TCampaignTx::SetViceLeaderLeadership(nullptr, 9);
    EXPECT_EQ(TCampaignTx::GetLeaderLeadership(nullptr), 5);
    EXPECT_EQ(TCampaignTx::GetViceLeaderLeadership(nullptr), 5);
}

// ---- Every rating through a save and a load, on both forms

struct TLeaderRating {
    double (*get)(XMLElement*, QStringList*);
    void (*set)(XMLElement*, double);
    const char* tenPoint;
    const char* legacyElement;
    const char* legacyAttribute; // null: the level is the element's text
    double legacyLevel;          // in the older campaign
    double level;                // written by the test
};

// The general and primaries levels of one family sit in different bands, so that a level written into the
// other's place shows.
const TLeaderRating LeaderRatings[] = {
    {TCampaignTx::GetLeaderLeadership, TCampaignTx::SetLeaderLeadership, "leadership_10", "leadership",
     nullptr, 4, 0.5},
    {TCampaignTx::GetLeaderIntegrity, TCampaignTx::SetLeaderIntegrity, "integrity_10", "integrity", nullptr,
     2, 9.25},
    {TCampaignTx::GetLeaderExperience, TCampaignTx::SetLeaderExperience, "experience_10", "experience",
     nullptr, 5, 2},
    {TCampaignTx::GetLeaderCharisma, TCampaignTx::SetLeaderCharisma, "charisma_10", "charisma", nullptr, 1,
     7.5},
    {TCampaignTx::GetLeaderStamina, TCampaignTx::SetLeaderStamina, "stamina_10", "stamina", nullptr, 3, 4},
    {TCampaignTx::GetLeaderCorruption, TCampaignTx::SetLeaderCorruption, "corruption_10", "corruption",
     nullptr, 2, 10},
    {TCampaignTx::GetLeaderIdeologue, TCampaignTx::SetLeaderIdeologue, "ideologue_10", "ideologue", "value",
     4, 1},
    {TCampaignTx::GetLeaderAmbition, TCampaignTx::SetLeaderAmbition, "ambition_10", "ambition", "value", 1,
     6},
    {TCampaignTx::GetLeaderIssueFamiliarityGeneral, TCampaignTx::SetLeaderIssueFamiliarityGeneral,
     "issue_familiarity_general_10", "issue_familiarity", "general", 5, 8.75},
    {TCampaignTx::GetLeaderIssueFamiliarityPrimaries, TCampaignTx::SetLeaderIssueFamiliarityPrimaries,
     "issue_familiarity_primaries_10", "issue_familiarity", "primaries", 2, 1.25},
    {TCampaignTx::GetLeaderDebatingGeneral, TCampaignTx::SetLeaderDebatingGeneral, "debating_general_10",
     "debating", "general", 4, 0},
    {TCampaignTx::GetLeaderDebatingPrimaries, TCampaignTx::SetLeaderDebatingPrimaries,
     "debating_primaries_10", "debating", "primaries", 1, 7},
    {TCampaignTx::GetLeaderCommandStrengthGeneral, TCampaignTx::SetLeaderCommandStrengthGeneral,
     "command_general_10", "command_strength", "general", 5, 9},
    {TCampaignTx::GetLeaderCommandStrengthPrimaries, TCampaignTx::SetLeaderCommandStrengthPrimaries,
     "command_primaries_10", "command_strength", "primaries", 3, 3},
    {TCampaignTx::GetLeaderStrategicStrengthGeneral, TCampaignTx::SetLeaderStrategicStrengthGeneral,
     "strategic_general_10", "strategic_strength", "general", 2, 5.5},
    {TCampaignTx::GetLeaderStrategicStrengthPrimaries, TCampaignTx::SetLeaderStrategicStrengthPrimaries,
     "strategic_primaries_10", "strategic_strength", "primaries", 4, 8},
    {TCampaignTx::GetLeaderAdsStrengthGeneral, TCampaignTx::SetLeaderAdsStrengthGeneral, "ads_general_10",
     "ads_strength", "general", 1, 2.5},
    {TCampaignTx::GetLeaderAdsStrengthPrimaries, TCampaignTx::SetLeaderAdsStrengthPrimaries,
     "ads_primaries_10", "ads_strength", "primaries", 5, 10},
    {TCampaignTx::GetLeaderSpinStrengthGeneral, TCampaignTx::SetLeaderSpinStrengthGeneral, "spin_general_10",
     "spin_strength", "general", 3, 6.5},
    {TCampaignTx::GetLeaderSpinStrengthPrimaries, TCampaignTx::SetLeaderSpinStrengthPrimaries,
     "spin_primaries_10", "spin_strength", "primaries", 5, 0.75},
    {TCampaignTx::GetLeaderFundraisingStrengthGeneral, TCampaignTx::SetLeaderFundraisingStrengthGeneral,
     "fundraising_general_10", "fundraising_strength", "general", 2, 4.5},
    {TCampaignTx::GetLeaderFundraisingStrengthPrimaries, TCampaignTx::SetLeaderFundraisingStrengthPrimaries,
     "fundraising_primaries_10", "fundraising_strength", "primaries", 4, 8.5},
    {TCampaignTx::GetLeaderResearchStrengthGeneral, TCampaignTx::SetLeaderResearchStrengthGeneral,
     "research_general_10", "research_strength", "general", 3, 1},
    {TCampaignTx::GetLeaderResearchStrengthPrimaries, TCampaignTx::SetLeaderResearchStrengthPrimaries,
     "research_primaries_10", "research_strength", "primaries", 1, 6.25},
    {TCampaignTx::GetLeaderPollingStrengthGeneral, TCampaignTx::SetLeaderPollingStrengthGeneral,
     "polling_general_10", "polling_strength", "general", 4, 3.5},
    {TCampaignTx::GetLeaderPollingStrengthPrimaries, TCampaignTx::SetLeaderPollingStrengthPrimaries,
     "polling_primaries_10", "polling_strength", "primaries", 2, 9.5},
    {TCampaignTx::GetLeaderGroundStrengthGeneral, TCampaignTx::SetLeaderGroundStrengthGeneral,
     "ground_general_10", "ground_strength", "general", 5, 7.25},
    {TCampaignTx::GetLeaderGroundStrengthPrimaries, TCampaignTx::SetLeaderGroundStrengthPrimaries,
     "ground_primaries_10", "ground_strength", "primaries", 1, 2.75},
};

struct TViceLeaderRating {
    double (*get)(XMLElement*, QStringList*);
    void (*set)(XMLElement*, double);
    const char* tenPoint;
    const char* legacyElement;
    const char* legacyText; // empty: the level stands in "general"
    double legacyLevel;
    double level;
};

const TViceLeaderRating ViceLeaderRatings[] = {
    {TCampaignTx::GetViceLeaderLeadership, TCampaignTx::SetViceLeaderLeadership, "leadership_10",
     "leadership", "4", 4, 1.5},
    {TCampaignTx::GetViceLeaderExperience, TCampaignTx::SetViceLeaderExperience, "experience_10",
     "experience", "", 2, 9},
    {TCampaignTx::GetViceLeaderIntegrity, TCampaignTx::SetViceLeaderIntegrity, "integrity_10", "integrity",
     "5", 5, 3.25},
    {TCampaignTx::GetViceLeaderIssueFamiliarity, TCampaignTx::SetViceLeaderIssueFamiliarity,
     "issue_familiarity_10", "issue_familiarity", "", 1, 7},
    {TCampaignTx::GetViceLeaderCharisma, TCampaignTx::SetViceLeaderCharisma, "charisma_10", "charisma", "3",
     3, 0},
    {TCampaignTx::GetViceLeaderStamina, TCampaignTx::SetViceLeaderStamina, "stamina_10", "stamina", "", 4,
     10},
    {TCampaignTx::GetViceLeaderDebating, TCampaignTx::SetViceLeaderDebating, "debating_10", "debating", "2",
     2, 5.5},
};

// The older form of the fixture's two leaders and its vice-leader: the same campaign as an older program
// wrote it, without any ten-point element.
QByteArray OlderLeaderAttributes() {
    QMap<QString, QString> elements;
    for (const TLeaderRating& r : LeaderRatings) {
        QString& element = elements[r.legacyElement];
        const QString level = QString::number(r.legacyLevel);
        if (r.legacyAttribute)
            element += QStringLiteral(" %1=\"%2\"").arg(r.legacyAttribute, level);
        else
            element = QStringLiteral(">") + level;
    }
    QString xml = QStringLiteral("<attributes>");
    for (auto it = elements.cbegin(); it != elements.cend(); ++it)
        xml += it.value().startsWith(u'>') ? QStringLiteral("<%1%2</%1>").arg(it.key(), it.value())
                                           : QStringLiteral("<%1%2/>").arg(it.key(), it.value());
    return (xml + QStringLiteral("</attributes>")).toUtf8();
}

QByteArray OlderViceLeaderAttributes() {
    QString xml = QStringLiteral("<attributes>");
    for (const TViceLeaderRating& r : ViceLeaderRatings)
        xml += *r.legacyText ? QStringLiteral("<%1>%2</%1>").arg(r.legacyElement, r.legacyText)
                             : QStringLiteral("<%1 general=\"%2\"/>").arg(r.legacyElement).arg(r.legacyLevel);
    return (xml + QStringLiteral("</attributes>")).toUtf8();
}

void WriteOlderForm(const TCampaignCopy& copy) {
    QString parties = QString::fromUtf8(copy.Read("parties.xml"));
    const QRegularExpression leaderAttributes("(<leader id=\"[^\"]*\">.*?)<attributes>.*?</attributes>",
                                              QRegularExpression::DotMatchesEverythingOption);
    parties.replace(leaderAttributes, "\\1" + QString::fromUtf8(OlderLeaderAttributes()));
    const QRegularExpression viceLeaderAttributes(
        "(<viceleader id=\"[^\"]*\">.*?)<attributes>.*?</attributes>",
        QRegularExpression::DotMatchesEverythingOption);
    parties.replace(viceLeaderAttributes, "\\1" + QString::fromUtf8(OlderViceLeaderAttributes()));
    ASSERT_FALSE(parties.contains("_10 value")) << parties.toStdString();
    copy.Write("parties.xml", parties.toUtf8());
}

XMLElement* LeaderAttributes(const TCampaignTx& store, const char* leaderId) {
    return TCampaignTx::GetLeaderAttributes(store.FindLeaderInAnyParty(leaderId));
}

XMLElement* ViceLeaderAttributes(const TCampaignTx& store) {
    return TCampaignTx::GetViceLeaderAttributes(
        TCampaignTx::FindViceLeader(store.FindParty("SOC"), "SOC_BERG"));
}

// Leaves only the older form, as a program that knows nothing else reads the file.
void RemoveTenPointElements(XMLElement* attributes) {
    for (XMLElement* child = attributes->FirstChildElement(); child;) {
        XMLElement* next = child->NextSiblingElement();
        if (QString::fromUtf8(child->Name()).endsWith("_10"))
            attributes->DeleteChild(child);
        child = next;
    }
}

// Writes every rating, saves and loads the folder, then reads every rating on both forms.
void CheckRoundTrip(TCampaignTx& store, const TCampaignCopy& copy) {
    XMLElement* leader = LeaderAttributes(store, "SOC_DUMONT");
    XMLElement* viceLeader = ViceLeaderAttributes(store);
    ASSERT_NE(leader, nullptr);
    ASSERT_NE(viceLeader, nullptr);
    for (const TLeaderRating& r : LeaderRatings)
        r.set(leader, r.level);
    for (const TViceLeaderRating& r : ViceLeaderRatings)
        r.set(viceLeader, r.level);
    {
        const TScopedDecimalSeparator comma(QChar(','));
        ASSERT_TRUE(store.SaveFolder());
    }

    TCampaignTx reloaded;
    ASSERT_TRUE(reloaded.LoadFolder(copy.Folder()));
    leader = LeaderAttributes(reloaded, "SOC_DUMONT");
    viceLeader = ViceLeaderAttributes(reloaded);
    for (const TLeaderRating& r : LeaderRatings) {
        SCOPED_TRACE(r.tenPoint);
        EXPECT_EQ(r.get(leader, nullptr), r.level);
        const XMLElement* older = leader->FirstChildElement(r.legacyElement);
        ASSERT_NE(older, nullptr);
        const char* stored = r.legacyAttribute ? older->Attribute(r.legacyAttribute) : older->GetText();
        EXPECT_EQ(QString::fromUtf8(stored), RealToText(TenPointToFivePoint(r.level)));
    }
    for (const TViceLeaderRating& r : ViceLeaderRatings) {
        SCOPED_TRACE(r.tenPoint);
        EXPECT_EQ(r.get(viceLeader, nullptr), r.level);
    }

    RemoveTenPointElements(leader);
    RemoveTenPointElements(viceLeader);
    for (const TLeaderRating& r : LeaderRatings) {
        SCOPED_TRACE(r.tenPoint);
        EXPECT_EQ(r.get(leader, nullptr), FivePointToTenPoint(TenPointToFivePoint(r.level)));
    }
    for (const TViceLeaderRating& r : ViceLeaderRatings) {
        SCOPED_TRACE(r.tenPoint);
        EXPECT_EQ(r.get(viceLeader, nullptr), FivePointToTenPoint(TenPointToFivePoint(r.level)));
    }
}

} // namespace

TEST(RatingsCampaign, EveryRatingRoundTripsThroughTheTenPointCampaign) {
    TScriptedMessages messages;
    const TCampaignCopy copy;
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    // The test campaign holds some ratings: they read as written, the others as the middle of the scale.
    XMLElement* halvorsen = LeaderAttributes(store, "SOC_HALVORSEN");
    EXPECT_EQ(TCampaignTx::GetLeaderLeadership(halvorsen), 7);
    EXPECT_EQ(TCampaignTx::GetLeaderDebatingGeneral(halvorsen), 6);
    EXPECT_EQ(TCampaignTx::GetLeaderCorruption(halvorsen), 5);
    EXPECT_EQ(TCampaignTx::GetViceLeaderIntegrity(ViceLeaderAttributes(store)), 7);
    EXPECT_EQ(TCampaignTx::GetViceLeaderCharisma(ViceLeaderAttributes(store)), 5);
    CheckRoundTrip(store, copy);
}

TEST(RatingsCampaign, EveryRatingRoundTripsThroughTheOlderCampaign) {
    TScriptedMessages messages;
    const TCampaignCopy copy;
    WriteOlderForm(copy);
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));

    // Every rating of a complete older campaign reads converted, and reading it changes nothing.
    const QString before = PrintedXml(store.Document(TCampaignFile::Parties));
    for (const char* leaderId : {"SOC_HALVORSEN", "SOC_DUMONT", "CON_ABERNATHY"}) {
        SCOPED_TRACE(leaderId);
        XMLElement* attributes = LeaderAttributes(store, leaderId);
        for (const TLeaderRating& r : LeaderRatings) {
            SCOPED_TRACE(r.tenPoint);
            EXPECT_EQ(r.get(attributes, nullptr), 2 * r.legacyLevel - 1);
        }
    }
    for (const TViceLeaderRating& r : ViceLeaderRatings) {
        SCOPED_TRACE(r.tenPoint);
        EXPECT_EQ(r.get(ViceLeaderAttributes(store), nullptr), 2 * r.legacyLevel - 1);
    }
    EXPECT_EQ(PrintedXml(store.Document(TCampaignFile::Parties)), before);

    CheckRoundTrip(store, copy);
}
