#pragma once
// Small read-and-write steps over the campaign documents that the store's accessors share. Unlike the typed
// getters of Tx_functions.h, nothing here writes a default back: reading leaves the document as it was.
// A null element or parent reads as absent, as everywhere in Tx_functions.h. Names are UTF-8 C strings, and a
// null name matches an element of any name, as in TinyXML-2.

#include "Tx_functions.h"

#include <QString>
#include <QStringList>

namespace StoreXml {

inline tinyxml2::XMLElement* Child(tinyxml2::XMLElement* parent, const char* name) {
    return parent ? parent->FirstChildElement(name) : nullptr;
}

inline const tinyxml2::XMLElement* Child(const tinyxml2::XMLElement* parent, const char* name) {
    return parent ? parent->FirstChildElement(name) : nullptr;
}

inline tinyxml2::XMLElement* ParentElement(tinyxml2::XMLElement* element) {
    return element && element->Parent() ? element->Parent()->ToElement() : nullptr;
}

inline const tinyxml2::XMLElement* ParentElement(const tinyxml2::XMLElement* element) {
    return element && element->Parent() ? element->Parent()->ToElement() : nullptr;
}

inline QString ChildText(const tinyxml2::XMLElement* parent, const char* name) {
    return ::GetElementText(Child(parent, name));
}

// Writes only into a child that is already there.
inline void SetChildText(tinyxml2::XMLElement* parent, const char* name, const QString& text) {
    ::SetElementText(Child(parent, name), text);
}

// Adds the child after the parent's last child when it has none yet.
inline void SetOrAddChildText(tinyxml2::XMLElement* parent, const char* name, const QString& text) {
    ::SetElementText(::ChildElement(parent, QString::fromUtf8(name), true), text);
}

// A missing attribute is the null text.
inline QString AttributeText(const tinyxml2::XMLElement* element, const char* name) {
    const char* text = element ? element->Attribute(name) : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

// Ids are compared as exact text; a missing id is the empty text.
inline bool HasId(const tinyxml2::XMLElement* element, const QString& id) {
    return AttributeText(element, "id") == id;
}

// The first element from first on, among its later siblings of the same name, whose id is the one wanted.
inline tinyxml2::XMLElement* FirstWithId(tinyxml2::XMLElement* first, const char* name, const QString& id) {
    for (tinyxml2::XMLElement* element = first; element; element = element->NextSiblingElement(name))
        if (HasId(element, id))
            return element;
    return nullptr;
}

inline const tinyxml2::XMLElement* FirstWithId(const tinyxml2::XMLElement* first, const char* name,
                                               const QString& id) {
    return FirstWithId(const_cast<tinyxml2::XMLElement*>(first), name, id);
}

// The first child named so whose id is the one wanted.
inline tinyxml2::XMLElement* FindChildById(tinyxml2::XMLElement* parent, const char* name,
                                           const QString& id) {
    return FirstWithId(Child(parent, name), name, id);
}

inline const tinyxml2::XMLElement* FindChildById(const tinyxml2::XMLElement* parent, const char* name,
                                                 const QString& id) {
    return FirstWithId(Child(parent, name), name, id);
}

// The ids of first and of its later siblings of the same name, in file order; a missing id adds the null
// text.
inline void AppendIds(const tinyxml2::XMLElement* first, const char* name, QStringList& ids) {
    for (const tinyxml2::XMLElement* element = first; element; element = element->NextSiblingElement(name))
        ids.append(AttributeText(element, "id"));
}

// The proposal when no id taken equals it with letter case ignored, else the first free of proposal_2,
// proposal_3, ... (each made from the proposal, never from an earlier candidate).
inline QString UniqueId(const QString& proposed, const QStringList& taken) {
    if (!taken.contains(proposed, Qt::CaseInsensitive))
        return proposed;
    for (qint64 n = 2;; ++n) {
        const QString candidate = proposed + QLatin1Char('_') + QString::number(n);
        if (!taken.contains(candidate, Qt::CaseInsensitive))
            return candidate;
    }
}

} // namespace StoreXml
