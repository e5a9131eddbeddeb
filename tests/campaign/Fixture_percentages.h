#pragma once
// The test campaign with its percentages.xml replaced by a document a test writes, for the support, shift
// and poll tests.

#include "Campaign_fixture.h"
#include "Date_value.h"
#include "Fixture_units.h"

#include <QString>

class TFixturePercentagesTest : public TFixtureUnitsTest {
protected:
    // Replaces percentages.xml by the text, which is wrapped in the percentages root.
    void UsePercentages(const QString& body) {
        tinyxml2::XMLDocument& document = store.NewDocument(TCampaignFile::Percentages);
        const QByteArray text =
            (QStringLiteral("<percentages>") + body + QStringLiteral("</percentages>")).toUtf8();
        ASSERT_EQ(document.Parse(text.constData()), tinyxml2::XML_SUCCESS) << text.constData();
    }
    tinyxml2::XMLElement* Root() const { return store.Root(TCampaignFile::Percentages); }
    QString Printed() const { return CompactXml(Root()); }
    // The poll at a position among the "poll" children of "polls".
    tinyxml2::XMLElement* Poll(int index) const {
        tinyxml2::XMLElement* poll = Root()->FirstChildElement("polls")->FirstChildElement("poll");
        for (int i = 0; i < index && poll; ++i)
            poll = poll->NextSiblingElement("poll");
        return poll;
    }
};

// A "date" element of a day.
inline QString DateXml(TDateValue day) {
    int year = 0, month = 0, dayOfMonth = 0;
    DecodeDateValue(day, year, month, dayOfMonth);
    return QStringLiteral("<date year=\"%1\" month=\"%2\" day=\"%3\"/>").arg(year).arg(month).arg(dayOfMonth);
}
