#include "Convert_error.h"
#include "Format_settings.h"
#include "Tx_functions.h"

#include <gtest/gtest.h>
#include <limits>
#include <tuple>

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {

// Parses the text into the document and returns its root element.
XMLElement* Parse(XMLDocument& document, const char* xml) {
    EXPECT_EQ(document.Parse(xml), tinyxml2::XML_SUCCESS) << xml;
    return document.RootElement();
}

QString Compact(const XMLElement* element) {
    tinyxml2::XMLPrinter printer(nullptr, true);
    element->Accept(&printer);
    return QString::fromUtf8(printer.CStr());
}

} // namespace

TEST(XmlElements, CountAndIndexSkipOtherNodesAndMatchWholeNamesOnly) {
    XMLDocument document;
    XMLElement* units = Parse(document, "<political_units><political_unit id='a'/><!--c-->text"
                                        "<name/><political_unit id='b'/><Political_unit/>"
                                        "<political_unit id='c'/></political_units>");
    EXPECT_EQ(CountChildElements(units, "political_unit"), 3);
    EXPECT_EQ(CountChildElements(units, "political"), 0);
    EXPECT_EQ(CountChildElements(units, ""), 0);
    ASSERT_NE(GetChildElementAt(units, "political_unit", 2), nullptr);
    EXPECT_STREQ(GetChildElementAt(units, "political_unit", 2)->Attribute("id"), "c");
    EXPECT_EQ(GetChildElementAt(units, "political_unit", 3), nullptr);
    EXPECT_EQ(GetChildElementAt(units, "political_unit", -1), nullptr);
    EXPECT_EQ(ChildElement(units, "Name", false), nullptr);
}

TEST(XmlElements, ChildElementFindsTheFirstOrAppendsOnce) {
    XMLDocument document;
    XMLElement* scenario =
        Parse(document, "<scenario><name>x</name><leader n='1'/><leader n='2'/></scenario>");
    EXPECT_STREQ(ChildElement(scenario, "leader", true)->Attribute("n"), "1");
    EXPECT_EQ(ChildElement(scenario, "credits", false), nullptr);
    XMLElement* credits = ChildElement(scenario, "credits", true);
    EXPECT_EQ(ChildElement(scenario, "credits", true), credits);
    EXPECT_EQ(scenario->LastChildElement(), credits);
    EXPECT_EQ(CountChildElements(scenario, "credits"), 1);
}

TEST(XmlElements, NewChildElementAlwaysAddsAtEitherEnd) {
    XMLDocument document;
    XMLElement* parent = Parse(document, "<p>text<!--c--><a/></p>");
    NewChildElement(&document, "a", parent, false);
    NewChildElement(&document, "first", parent, true);
    EXPECT_EQ(Compact(parent), "<p><first/>text<!--c--><a/><a/></p>");
    // A document that does not hold the parent cannot own its child; the parent's document makes it.
    XMLDocument other;
    XMLElement* made = NewChildElement(&other, "b", parent, false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetDocument(), &document);
}

TEST(XmlElements, ElementTextIsTheFirstChildWhenThatIsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"<e>hello</e>", "hello"},         {"<e/>", ""},
        {"<e><b/>after</e>", ""},          {"<e><!--c-->after</e>", ""},
        {"<e><![CDATA[a<b]]></e>", "a<b"}, {"<e>Zo\xC3\xAB</e>", "Zo\u00EB"},
    };
    for (const auto& [xml, text] : cases) {
        XMLDocument document;
        EXPECT_EQ(GetElementText(Parse(document, xml)), QString::fromUtf8(text)) << xml;
    }
}

TEST(XmlElements, SetElementTextReplacesTextAndNeverOverwritesOtherNodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"<e/>", "<e>new</e>"},
        {"<e>old</e>", "<e>new</e>"},
        {"<e><!--keep--></e>", "<e>new<!--keep--></e>"},
        {"<e><child/>tail</e>", "<e>new<child/>tail</e>"},
    };
    for (const auto& [xml, expected] : cases) {
        XMLDocument document;
        XMLElement* element = Parse(document, xml);
        SetElementText(element, "new");
        EXPECT_EQ(Compact(element), expected) << xml;
        EXPECT_EQ(GetElementText(element), "new") << xml;
    }
    XMLDocument document;
    XMLElement* element = Parse(document, "<e>old</e>");
    SetElementText(element, "");
    ASSERT_NE(element->FirstChild(), nullptr);
    EXPECT_NE(element->FirstChild()->ToText(), nullptr);
    EXPECT_EQ(GetElementText(element), "");
    const QString foreign = QString::fromUtf8("Ville-Mar\xC3\xA9 \xE2\x80\x94 \xC5\x8Ctaki");
    SetElementText(element, foreign);
    EXPECT_EQ(GetElementText(element), foreign);
}

TEST(XmlElements, FindByAttributeComparesWholeValuesAndCreatesOnce) {
    XMLDocument document;
    XMLElement* issues =
        Parse(document,
              "<issues><issue id='07'/><issue id=' 7'/><issue id='Tax'/><issue/><issue id='7'/></issues>");
    EXPECT_EQ(FindChildElementByAttribute(issues, "issue", "id", "7", false), issues->LastChildElement());
    EXPECT_EQ(FindChildElementByAttribute(issues, "issue", "id", "tax", false), nullptr);
    EXPECT_EQ(FindChildElementByAttribute(issues, "issue", "id", "", false),
              GetChildElementAt(issues, "issue", 3));
    XMLElement* made = FindChildElementByAttribute(issues, "issue", "id", "health", true);
    EXPECT_EQ(Compact(made), "<issue id=\"health\"/>");
    EXPECT_EQ(issues->LastChildElement(), made);
    EXPECT_EQ(FindChildElementByAttribute(issues, "issue", "id", "health", true), made);
    EXPECT_EQ(CountChildElements(issues, "issue"), 6);
}

TEST(XmlElements, DeleteElementFreesTheSubtreeWhereverItIsLinked) {
    XMLDocument document;
    XMLElement* root = Parse(document, "<r><u><x><y/></x></u><u/></r>");
    DeleteElement(root->FirstChildElement("u"));
    EXPECT_EQ(CountChildElements(root, "u"), 1);
    DeleteElement(document.NewElement("never_linked"));
    DeleteElement(root);
    EXPECT_EQ(document.RootElement(), nullptr);
}

TEST(XmlElements, NullParentsAndMissingRootsReadAsAbsent) {
    XMLDocument empty; // as a file that failed to load leaves it
    XMLElement* root = empty.RootElement();
    ASSERT_EQ(root, nullptr);
    EXPECT_EQ(CountChildElements(root, "issue"), 0);
    EXPECT_EQ(GetChildElementAt(root, "issue", 0), nullptr);
    EXPECT_EQ(ChildElement(root, "issue", true), nullptr);
    EXPECT_EQ(NewChildElement(&empty, "issue", root, false), nullptr);
    EXPECT_EQ(FindChildElementByAttribute(root, "issue", "id", "x", true), nullptr);
    EXPECT_EQ(GetElementText(root), "");
    SetElementText(root, "x");
    DeleteElement(root);
    EXPECT_EQ(GetAttributeString(root, "a", "d"), "d");
    EXPECT_TRUE(GetAttributeBool(root, "a", true));
    EXPECT_EQ(GetAttributeInt(root, "a", 7), 7);
    EXPECT_EQ(GetAttributeDouble(root, "a", 1.0 / 3), 1.0 / 3);
    SetAttributeString(root, "a", "x");
    SetAttributeBool(root, "a", true);
    SetAttributeInt(root, "a", 1);
    SetAttributeDouble(root, "a", 1.5);
    EXPECT_EQ(empty.FirstChild(), nullptr);
}

TEST(XmlAttributes, AbsentOrEmptyTextGetsTheDefaultWrittenBack) {
    XMLDocument document;
    XMLElement* e = Parse(document, "<e first='1' empty='' spaced=' a b '/>");
    EXPECT_EQ(GetAttributeString(e, "missing", "dflt"), "dflt");
    EXPECT_EQ(GetAttributeString(e, "empty", "filled"), "filled");
    EXPECT_EQ(GetAttributeString(e, "spaced", "x"), " a b ");
    EXPECT_EQ(GetAttributeString(e, "blank", ""), "");
    EXPECT_EQ(GetAttributeString(e, "blank", ""), "");
    EXPECT_EQ(Compact(e), "<e first=\"1\" empty=\"filled\" spaced=\" a b \" missing=\"dflt\" blank=\"\"/>");
    const QString foreign = QString::fromUtf8("Saint-\xC3\x89tienne \xE2\x82\xAC");
    SetAttributeString(e, "first", foreign);
    EXPECT_EQ(GetAttributeString(e, "first", "x"), foreign);
}

TEST(XmlAttributes, BoolsAreTrueOnlyForExactTrue) {
    const std::tuple<const char*, bool, bool, const char*> cases[] = {
        // xml, default, result, text afterwards
        {"<e a='true'/>", false, true, "true"}, {"<e a='True'/>", true, false, "True"},
        {"<e a='1'/>", true, false, "1"},       {"<e/>", true, true, "true"},
        {"<e/>", false, false, "false"},        {"<e a=''/>", true, true, "true"},
    };
    for (const auto& [xml, fallback, result, after] : cases) {
        XMLDocument document;
        XMLElement* e = Parse(document, xml);
        EXPECT_EQ(GetAttributeBool(e, "a", fallback), result) << xml;
        EXPECT_STREQ(e->Attribute("a"), after) << xml;
    }
    XMLDocument document;
    XMLElement* e = Parse(document, "<e/>");
    SetAttributeBool(e, "a", false);
    EXPECT_STREQ(e->Attribute("a"), "false");
}

TEST(XmlAttributes, IntegerTextRule) {
    const std::tuple<const char*, bool, int> cases[] = {
        {"42", true, 42},
        {" 42", true, 42},
        {"42 ", false, 0},
        {"\t42", false, 0},
        {"+7", true, 7},
        {"-5", true, -5},
        {"007", true, 7},
        {"3.5", false, 0},
        {"1,000", false, 0},
        {"$1F", true, 31},
        {"x1f", true, 31},
        {"X10", true, 16},
        {"0x10", true, 16},
        {"0X10", true, 16},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"$000000010", true, 16},
        {"$100000000", false, 0},
        {"-2147483648", true, std::numeric_limits<int>::min()},
        {"2147483647", true, std::numeric_limits<int>::max()},
        {"2147483648", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"12a", false, 0},
    };
    for (const auto& [text, ok, expected] : cases) {
        int value = 0;
        EXPECT_EQ(ParseIntegerText(text, value), ok) << '"' << text << '"';
        if (ok) {
            EXPECT_EQ(value, expected) << '"' << text << '"';
        }
    }
}

TEST(XmlAttributes, IntsReadByTheRuleAndLeaveBrokenTextInPlace) {
    XMLDocument document;
    XMLElement* e = Parse(document, "<e broken='3.5' hex='$1F'/>");
    EXPECT_EQ(GetAttributeInt(e, "broken", 9), 0);
    EXPECT_EQ(GetAttributeInt(e, "hex", 9), 31);
    EXPECT_EQ(GetAttributeInt(e, "missing", 255), 255);
    SetAttributeInt(e, "negative", -5);
    SetAttributeInt(e, "zero", 0);
    EXPECT_EQ(Compact(e), "<e broken=\"3.5\" hex=\"$1F\" missing=\"255\" negative=\"-5\" zero=\"0\"/>");
}

TEST(XmlAttributes, RealsAreWrittenWithAPointAndReadWithEitherSeparator) {
    TScopedDecimalSeparator comma(',');
    XMLDocument document;
    XMLElement* e = Parse(document, "<e comma='0,5' point='0.25'/>");
    EXPECT_EQ(GetAttributeDouble(e, "comma", 0), 0.5);
    EXPECT_EQ(GetAttributeDouble(e, "point", 0), 0.25);
    EXPECT_EQ(GetAttributeDouble(e, "third", 1.0 / 3), 0.333333333333333);
    EXPECT_STREQ(e->Attribute("third"), "0.333333333333333");
    SetAttributeDouble(e, "half", 0.5);
    EXPECT_STREQ(e->Attribute("half"), "0.5");
}

TEST(XmlAttributes, RealTextThatDoesNotConvertRaisesAndStays) {
    XMLDocument document;
    XMLElement* e = Parse(document, "<e a='abc'/>");
    EXPECT_THROW(GetAttributeDouble(e, "a", 1.0), EConvertError);
    EXPECT_STREQ(e->Attribute("a"), "abc");
}
