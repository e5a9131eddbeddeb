// Where a political unit of political_units.xml sits on the campaign map: the position of its abbreviation
// label and the fill positions from which its area is flood-filled.

#include "Store_xml.h"
#include "Unit_tree.h"
#include "Units_xml.h"

#include "Date_text.h"

#include <algorithm>

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

// map.bmp is 501 x 381 pixels.
constexpr qint64 MapRight = 500;
constexpr qint64 MapBottom = 380;

// A coordinate outside the map reads as the nearest pixel on it; text that is no number is shown as stored.
QString OnMap(const QString& text, qint64 last) {
    qint64 value = 0;
    if (!UnitTree::ReadWholeNumber(text, value))
        return text;
    const qint64 kept = std::clamp<qint64>(value, 0, last);
    return kept == value && !text.isEmpty() ? text : QString::number(kept);
}

const XMLElement* AbbreviationPosition(const XMLElement* unit) {
    return Child(Child(unit, "map"), "abbreviation_position");
}

// The coordinate element, made with its path when missing so that an author's edit is never dropped.
XMLElement* CoordinateToSet(XMLElement* parent, const char* path1, const char* path2, const char* axis) {
    XMLElement* element = parent;
    for (const char* name : {path1, path2, axis})
        if (name)
            element = ::ChildElement(element, QString::fromLatin1(name), true);
    return element;
}

} // namespace

QString TUnitsXml::GetPoliticalUnitAbbreviationX(const XMLElement* unit) {
    return OnMap(ChildText(AbbreviationPosition(unit), "x"), MapRight);
}

QString TUnitsXml::GetPoliticalUnitAbbreviationY(const XMLElement* unit) {
    return OnMap(ChildText(AbbreviationPosition(unit), "y"), MapBottom);
}

void TUnitsXml::SetPoliticalUnitAbbreviationX(XMLElement* unit, const QString& x) {
    ::SetElementText(CoordinateToSet(unit, "map", "abbreviation_position", "x"), OnMap(x, MapRight));
}

void TUnitsXml::SetPoliticalUnitAbbreviationY(XMLElement* unit, const QString& y) {
    ::SetElementText(CoordinateToSet(unit, "map", "abbreviation_position", "y"), OnMap(y, MapBottom));
}

QString TUnitsXml::GetFillPositionX(const XMLElement* position) {
    return OnMap(ChildText(position, "x"), MapRight);
}

QString TUnitsXml::GetFillPositionY(const XMLElement* position) {
    return OnMap(ChildText(position, "y"), MapBottom);
}

void TUnitsXml::SetFillPositionX(XMLElement* position, const QString& x) {
    ::SetElementText(CoordinateToSet(position, nullptr, nullptr, "x"), OnMap(x, MapRight));
}

void TUnitsXml::SetFillPositionY(XMLElement* position, const QString& y) {
    ::SetElementText(CoordinateToSet(position, nullptr, nullptr, "y"), OnMap(y, MapBottom));
}

void TUnitsXml::CollectFillPositions(const XMLElement* unit, TIntKeyList& positions) {
    const XMLElement* fills = Child(Child(unit, "map"), "fill_positions");
    for (const XMLElement* position = Child(fills, "position"); position;
         position = position->NextSiblingElement("position"))
        positions.Add(WholeTextToInt(GetFillPositionX(position)), const_cast<XMLElement*>(position));
    positions.Sort(0);
}

QString TUnitsXml::GetFillPositionLabel(const XMLElement* position) {
    return GetFillPositionX(position) + QStringLiteral(", ") + GetFillPositionY(position);
}

XMLElement* TUnitsXml::NewFillPosition(const XMLElement* source) {
    XMLElement* fills = const_cast<XMLElement*>(ParentElement(source));
    XMLElement* copy = ::NewChildElement(nullptr, QStringLiteral("position"), fills, false);
    if (copy)
        CopyChildNodes(copy, source, copy->GetDocument());
    return copy;
}

void TUnitsXml::DeleteFillPosition(XMLElement* position) {
    ::DeleteElement(position);
}
