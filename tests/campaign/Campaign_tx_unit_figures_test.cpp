#include "Campaign_tx.h"
#include "Convert_error.h"
#include "Fixture_units.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

class UnitFigures : public TFixtureUnitsTest {};

// Keys and x, y texts of a fill-position list, as "x,y" in list order.
QStringList Positions(const TIntKeyList& list) {
    QStringList texts;
    for (int i = 0; i < list.Count(); ++i) {
        const auto* position = static_cast<const XMLElement*>(list.DataAt(i));
        EXPECT_EQ(QString::number(list.KeyAt(i)), TCampaignTx::GetFillPositionX(position));
        texts << TCampaignTx::GetFillPositionLabel(position);
    }
    return texts;
}

} // namespace

// ---- Figures

TEST_F(UnitFigures, SumsAddTheFundamentalUnitsOrTheDirectChildren) {
    EXPECT_EQ(store.GetTotalPopulationText(), "360000");
    EXPECT_EQ(store.GetTotalEligibleVotersText(), "270000");
    EXPECT_EQ(TCampaignTx::GetChildPoliticalUnitsPopulationText(Unit("NORD")), "180000");
    EXPECT_EQ(TCampaignTx::GetChildPoliticalUnitsEligibleVotersText(Unit("SUD")), "135000");
    // The universal unit's children are the regions, with their own stored figures.
    TCampaignTx::SetPoliticalUnitPopulation(Unit("SUD"), "7");
    EXPECT_EQ(TCampaignTx::GetChildPoliticalUnitsPopulationText(Unit("RIV")), "180007");
    EXPECT_EQ(store.GetTotalPopulationText(), "360000");
    EXPECT_EQ(TCampaignTx::GetChildPoliticalUnitsPopulationText(Unit("NORD_HAVN")), "0");
}

TEST_F(UnitFigures, SumsAreSixtyFourBitAndCountWhatIsNoNumberAsZero) {
    struct Case {
        const char* havn;
        const char* total;
        bool reported;
    } const cases[] = {
        {"3000000000", "3000240000", false}, // beyond 32 bits
        {" 1.5E3 ", "241500", false},        // a real is cut to a whole number
        {"-10", "239990", false},
        {"", "240000", true},
        {"12a", "240000", true},
        {"NAN", "240000", true},
        {"9223372036854775807", "9223372036854775807", false}, // saturates, never wraps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.havn);
        TCampaignTx::SetPoliticalUnitPopulation(Unit("NORD_HAVN"), c.havn);
        QStringList problems;
        EXPECT_EQ(store.GetTotalPopulationText(&problems), c.total);
        EXPECT_EQ(store.GetTotalPopulationText(), c.total);
        if (c.reported)
            EXPECT_EQ(problems,
                      QStringList({QStringLiteral("political_units.xml, line %1, unit \"NORD_HAVN\": "
                                                  "population \"%2\" is no number; counted as 0.")
                                       .arg(Unit("NORD_HAVN")->GetLineNum())
                                       .arg(c.havn)}));
        else
            EXPECT_TRUE(problems.isEmpty());
    }
    QStringList problems;
    TCampaignTx::DeleteElement(Unit("SUD_LUND")->FirstChildElement("eligible_voters"));
    EXPECT_EQ(TCampaignTx::GetChildPoliticalUnitsEligibleVotersText(Unit("SUD"), &problems), "60000");
    EXPECT_EQ(problems.size(), 1);
}

// ---- Child units and look-ups

TEST_F(UnitFigures, ChildUnitsAreCountedAlwaysAndPickedFromAbstractUnitsOnly) {
    EXPECT_EQ(TCampaignTx::GetChildPoliticalUnitCount(Unit("RIV")), 2);
    EXPECT_EQ(TCampaignTx::GetChildPoliticalUnitCount(Unit("NORD")), 2);
    EXPECT_EQ(TCampaignTx::GetChildPoliticalUnitCount(Unit("NORD_HAVN")), 0);
    EXPECT_EQ(TCampaignTx::GetChildPoliticalUnitByIndex(Unit("NORD"), 0), Unit("NORD_HAVN"));
    EXPECT_EQ(TCampaignTx::GetChildPoliticalUnitByIndex(Unit("RIV"), 1), Unit("SUD"));
    EXPECT_EQ(TCampaignTx::GetChildPoliticalUnitByIndex(Unit("NORD"), 2), nullptr);
    EXPECT_EQ(TCampaignTx::GetChildPoliticalUnitByIndex(Unit("NORD"), -1), nullptr);
    TCampaignTx::SetElementText(Unit("NORD")->FirstChildElement("type"), "Abstract");
    EXPECT_EQ(TCampaignTx::GetChildPoliticalUnitByIndex(Unit("NORD"), 0), nullptr);
    EXPECT_EQ(TCampaignTx::GetChildPoliticalUnitCount(Unit("NORD")), 2);
}

TEST_F(UnitFigures, LookUpsById) {
    struct Case {
        const char* id;
        bool abstract;
        const char* region;
        const char* abbreviation;
    } const cases[] = {
        {"RIV", true, "", "RIV"},
        {"SUD", true, "", "SM"},
        {"SUD_LUND", false, "SUD", "LUN"},
        {"NORD_HAVN", false, "NORD", "HAV"},
        {"sud", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(store.IsPoliticalUnitAbstractById(c.id), c.abstract);
        EXPECT_EQ(store.GetSecondaryPoliticalUnitIdOf(c.id), c.region);
        EXPECT_EQ(store.GetPoliticalUnitAbbreviationById(c.id), c.abbreviation);
    }
}

TEST_F(UnitFigures, LogosFallBackOneStepAndTheSetterWritesWhatIsShown) {
    EXPECT_EQ(store.GetPoliticalUnitLogo(Unit("NORD_HAVN")), "nord.png");
    EXPECT_EQ(store.GetPoliticalUnitLogo(Unit("SUD_ELV")), "elvdal.png");
    EXPECT_EQ(store.GetPoliticalUnitLogo(Unit("SUD_LUND")), "sud.png");
    EXPECT_EQ(store.GetPoliticalUnitLogo(Unit("NORD")), "nord.png");

    store.SetPoliticalUnitLogo(Unit("NORD_FJELL"), "north.png");
    EXPECT_EQ(store.GetPoliticalUnitLogo(Unit("NORD")), "north.png");
    EXPECT_EQ(store.GetPoliticalUnitLogo(Unit("NORD_HAVN")), "north.png");

    TCampaignTx::DeleteElement(Unit("SUD")->FirstChildElement("logo"));
    EXPECT_EQ(store.GetPoliticalUnitLogo(Unit("SUD_LUND")), "");
    store.SetPoliticalUnitLogo(Unit("SUD_LUND"), "lund.png");
    EXPECT_EQ(store.GetPoliticalUnitLogo(Unit("SUD_LUND")), "lund.png");
    EXPECT_EQ(store.GetPoliticalUnitLogo(Unit("SUD")), "");
}

TEST_F(UnitFigures, NewUnitIdsStepPastEveryIdTaken) {
    TCampaignTx::SetAttributeString(Unit("NORD_FJELL"), "id", "NORD_2");
    struct Case {
        const char* proposed;
        const char* unique;
    } const cases[] = {
        {"VEST", "VEST"}, {"NORD", "NORD_3"}, {"RIV", "RIV_2"}, {"nord", "nord"}, {"NORD_2", "NORD_2_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        EXPECT_EQ(store.MakeUniquePoliticalUnitId(c.proposed), c.unique);
    }
}

// ---- Map positions

TEST_F(UnitFigures, PositionsOutsideTheMapReadAndAreWrittenAsTheNearestPixel) {
    struct Case {
        const char* unit;
        const char* x;
        const char* y;
    } const read[] = {{"NORD_HAVN", "120", "45"}, {"SUD_ELV", "500", "0"}, {"SUD_LUND", "", ""}};
    for (const Case& c : read) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(TCampaignTx::GetPoliticalUnitAbbreviationX(Unit(c.unit)), c.x);
        EXPECT_EQ(TCampaignTx::GetPoliticalUnitAbbreviationY(Unit(c.unit)), c.y);
    }

    struct Written {
        const char* text;
        const char* x;
        const char* y;
    } const written[] = {{"380", "380", "380"},
                         {"381", "381", "380"},
                         {"-1", "0", "0"},
                         {"99999999999999999999", "500", "380"},
                         {"abc", "abc", "abc"}};
    XMLElement* lund = Unit("SUD_LUND");
    for (const Written& c : written) {
        SCOPED_TRACE(c.text);
        TCampaignTx::SetPoliticalUnitAbbreviationX(lund, c.text);
        TCampaignTx::SetPoliticalUnitAbbreviationY(lund, c.text);
        EXPECT_EQ(TCampaignTx::GetPoliticalUnitAbbreviationX(lund), c.x);
        EXPECT_EQ(TCampaignTx::GetPoliticalUnitAbbreviationY(lund), c.y);
    }
    EXPECT_EQ(CompactXml(lund->FirstChildElement("map")),
              "<map><abbreviation_position><x>abc</x><y>abc</y></abbreviation_position></map>");
}

TEST_F(UnitFigures, FillPositionsAreListedByXAndCopiedOrDeletedWhole) {
    TIntKeyList list;
    TCampaignTx::CollectFillPositions(Unit("NORD_HAVN"), list);
    EXPECT_EQ(Positions(list), QStringList({"100, 20", "200, 30", "200, 10", "300, 40"}));
    EXPECT_TRUE(list.IsSorted());

    TCampaignTx::CollectFillPositions(Unit("SUD_ELV"), list);
    EXPECT_EQ(Positions(list), QStringList({"100, 20", "200, 30", "200, 10", "300, 40", "500, 380"}));

    auto* first = static_cast<XMLElement*>(list.DataAt(2));
    XMLElement* copy = TCampaignTx::NewFillPosition(first);
    TCampaignTx::SetFillPositionX(copy, "7");
    TCampaignTx::SetFillPositionY(copy, "1000");
    EXPECT_EQ(CompactXml(copy), "<position><x>7</x><y>380</y></position>");
    EXPECT_EQ(TCampaignTx::GetFillPositionLabel(first), "200, 10");
    EXPECT_EQ(copy->Parent()->LastChildElement(), copy);

    XMLElement* elv = static_cast<XMLElement*>(list.DataAt(4));
    TCampaignTx::DeleteFillPosition(elv);
    EXPECT_EQ(CompactXml(Unit("SUD_ELV")->FirstChildElement("map")->FirstChildElement("fill_positions")),
              "<fill_positions/>");

    TCampaignTx::SetFillPositionX(first, "");
    list.Clear();
    EXPECT_THROW(TCampaignTx::CollectFillPositions(Unit("NORD_HAVN"), list), EConvertError);
    EXPECT_EQ(list.Count(), 0);
}
