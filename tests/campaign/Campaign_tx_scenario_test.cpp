#include "Campaign_tx.h"
#include "Format_settings.h"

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
