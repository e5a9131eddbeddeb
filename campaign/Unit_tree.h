#pragma once
// The one walk of the political-unit tree of political_units.xml that the store's unit accessors share: the
// universal unit (the root's first "political_unit"), its secondary units (the "political_unit" children of
// its first "political_units"), and each secondary unit's fundamental units (the same one level further
// down), in document order.
//
// The tree has three levels by design and is walked by loops three deep, never by recursion: a hand-made file
// nested deeper cannot exhaust the stack, and nothing below a fundamental unit is read. Only elements named
// "political_unit" are units; other elements and comments between them are passed over. A unit without its
// "political_units" list holds no units, and a document whose root is not "political_units" holds none at
// all.

#include "Store_xml.h"

#include "Convert_error.h"
#include "Number_text.h"

#include <cmath>
#include <cstring>
#include <tinyxml2.h>

namespace UnitTree {

enum class TLevel { Universal, Secondary, Fundamental };

// Tells units by their id, as exact text (a missing id is the empty text). The wanted id is encoded once, so
// a walk compares the document's own bytes instead of decoding every unit's id.
class TIdMatch {
public:
    explicit TIdMatch(const QString& id) : utf8(id.toUtf8()) {}
    bool operator()(const tinyxml2::XMLElement* unit) const {
        const char* id = unit ? unit->Attribute("id") : nullptr;
        return std::strcmp(id ? id : "", utf8.constData()) == 0;
    }

private:
    QByteArray utf8;
};

inline tinyxml2::XMLElement* Universal(tinyxml2::XMLDocument* document) {
    tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root || std::strcmp(root->Name(), "political_units") != 0)
        return nullptr;
    return root->FirstChildElement("political_unit");
}

inline tinyxml2::XMLElement* FirstSubunit(const tinyxml2::XMLElement* unit) {
    return const_cast<tinyxml2::XMLElement*>(
        StoreXml::Child(StoreXml::Child(unit, "political_units"), "political_unit"));
}

inline tinyxml2::XMLElement* NextUnit(const tinyxml2::XMLElement* unit) {
    return const_cast<tinyxml2::XMLElement*>(unit->NextSiblingElement("political_unit"));
}

// Calls visit(unit, secondary, level) for every unit in search order: the universal unit, then each
// secondary unit followed by its own fundamental units. The secondary argument is the secondary unit that is
// or holds the unit (null for the universal unit). The walk stops at the first unit for which visit returns
// true and gives that unit; null when it never does.
template <typename F> tinyxml2::XMLElement* Find(tinyxml2::XMLElement* universal, F&& visit) {
    if (!universal)
        return nullptr;
    if (visit(universal, static_cast<tinyxml2::XMLElement*>(nullptr), TLevel::Universal))
        return universal;
    for (tinyxml2::XMLElement* region = FirstSubunit(universal); region; region = NextUnit(region)) {
        if (visit(region, region, TLevel::Secondary))
            return region;
        for (tinyxml2::XMLElement* unit = FirstSubunit(region); unit; unit = NextUnit(unit))
            if (visit(unit, region, TLevel::Fundamental))
                return unit;
    }
    return nullptr;
}

// As Find over the fundamental units alone: visit(unit, secondary).
template <typename F> tinyxml2::XMLElement* FindFundamental(tinyxml2::XMLElement* universal, F&& visit) {
    return Find(universal, [&visit](tinyxml2::XMLElement* unit, tinyxml2::XMLElement* region, TLevel level) {
        return level == TLevel::Fundamental && visit(unit, region);
    });
}

// Calls visit(unit, secondary) for every fundamental unit, in document order.
template <typename F> void ForEachFundamental(tinyxml2::XMLElement* universal, F&& visit) {
    FindFundamental(universal, [&visit](tinyxml2::XMLElement* unit, tinyxml2::XMLElement* region) {
        visit(unit, region);
        return false;
    });
}

// The unit whose "political_units" list holds this one; null at the universal unit and for an element that
// does not stand in such a list.
inline const tinyxml2::XMLElement* EnclosingUnit(const tinyxml2::XMLElement* unit) {
    const tinyxml2::XMLElement* list = StoreXml::ParentElement(unit);
    if (!list || std::strcmp(list->Name(), "political_units") != 0)
        return nullptr;
    const tinyxml2::XMLElement* enclosing = StoreXml::ParentElement(list);
    return enclosing && std::strcmp(enclosing->Name(), "political_unit") == 0 ? enclosing : nullptr;
}

// Election events of a fundamental unit: the "event" children of its first "election_events".
inline tinyxml2::XMLElement* FirstEvent(const tinyxml2::XMLElement* unit) {
    return const_cast<tinyxml2::XMLElement*>(
        StoreXml::Child(StoreXml::Child(unit, "election_events"), "event"));
}

inline tinyxml2::XMLElement* NextEvent(const tinyxml2::XMLElement* event) {
    return const_cast<tinyxml2::XMLElement*>(event->NextSiblingElement("event"));
}

// The type is compared upper-cased: "general" and "General" mark the general election too. Every other
// event, whatever its type, is a party's primary or caucus.
inline bool IsGeneralEvent(const tinyxml2::XMLElement* event) {
    return StoreXml::ChildText(event, "type").toUpper() == QLatin1String("GENERAL");
}

// A fundamental unit's general election: its first event typed so; null without one.
inline tinyxml2::XMLElement* FirstGeneralEvent(const tinyxml2::XMLElement* unit) {
    for (tinyxml2::XMLElement* event = FirstEvent(unit); event; event = NextEvent(event))
        if (IsGeneralEvent(event))
            return event;
    return nullptr;
}

// A primary's party is the "id" of the event's "party" child; an event without one belongs to the empty id.
inline bool IsPrimaryOf(const tinyxml2::XMLElement* event, const QString& partyId) {
    return !IsGeneralEvent(event) && StoreXml::HasId(StoreXml::Child(event, "party"), partyId);
}

// A whole-number figure or coordinate as hand-made files hold it: decimal digits with blanks and a sign, or a
// real, cut toward zero. False for text that is no finite number.
inline bool ReadWholeNumber(const QString& text, qint64& value) {
    if (ParseWholeNumber(QStringView(text).trimmed(), value))
        return true;
    try {
        const double real = TextToDouble(text);
        if (!std::isfinite(real))
            return false;
        value = TruncToInt64(real);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

} // namespace UnitTree
