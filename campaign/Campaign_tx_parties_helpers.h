#pragma once
// Small steps shared by the accessors of parties.xml (and of surrogates in endorsers.xml). Every step reads
// a null element as absent, as the helpers of Tx_functions.h do.

#include "Tx_functions.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <QString>
#include <QStringList>

namespace PartiesXml {

inline tinyxml2::XMLElement* Child(tinyxml2::XMLElement* parent, const char* name) {
    return parent ? parent->FirstChildElement(name) : nullptr;
}

inline const tinyxml2::XMLElement* Child(const tinyxml2::XMLElement* parent, const char* name) {
    return parent ? parent->FirstChildElement(name) : nullptr;
}

inline QString ChildText(const tinyxml2::XMLElement* parent, const char* name) {
    return GetElementText(Child(parent, name));
}

inline void SetChildText(tinyxml2::XMLElement* parent, const char* name, const QString& text) {
    SetElementText(Child(parent, name), text);
}

inline QString Attribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* text = element ? element->Attribute(name) : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

// Ids are compared as exact text; a missing id is the empty text.
inline bool HasId(const tinyxml2::XMLElement* element, const QString& id) {
    return Attribute(element, "id") == id;
}

// The first element from first on, among its siblings of the same name, whose id is the one wanted.
inline tinyxml2::XMLElement* FirstWithId(tinyxml2::XMLElement* first, const char* name, const QString& id) {
    for (tinyxml2::XMLElement* element = first; element; element = element->NextSiblingElement(name))
        if (HasId(element, id))
            return element;
    return nullptr;
}

inline void AppendIds(tinyxml2::XMLElement* first, const char* name, QStringList& ids) {
    for (tinyxml2::XMLElement* element = first; element; element = element->NextSiblingElement(name))
        ids.append(Attribute(element, "id"));
}

// "parties.xml, line 40, leader "SOC_DUMONT": " and the text, so that an author can find the place.
inline QString ProblemText(const tinyxml2::XMLElement* at, const QString& what) {
    if (!at)
        return what + QLatin1Char('.');
    QString place;
    if (const tinyxml2::XMLElement* root = at->GetDocument()->RootElement())
        place = QString::fromUtf8(root->Name()) + QStringLiteral(".xml");
    if (at->GetLineNum() > 0)
        place += QStringLiteral(", line %1").arg(at->GetLineNum());
    static constexpr const char* owners[] = {"leader", "viceleader", "crusader", "party", "endorser"};
    for (const tinyxml2::XMLElement* e = at; e; e = e->Parent() ? e->Parent()->ToElement() : nullptr) {
        const bool isOwner = std::any_of(std::begin(owners), std::end(owners),
                                         [e](const char* n) { return !std::strcmp(n, e->Name()); });
        if (isOwner) {
            place += QStringLiteral(", %1 \"%2\"").arg(QString::fromUtf8(e->Name()), Attribute(e, "id"));
            break;
        }
    }
    if (place.startsWith(QStringLiteral(", ")))
        place.remove(0, 2);
    return place + QStringLiteral(": ") + what + QLatin1Char('.');
}

inline void AddProblem(QStringList* problems, const tinyxml2::XMLElement* at, const QString& what) {
    if (problems)
        problems->append(ProblemText(at, what));
}

} // namespace PartiesXml
