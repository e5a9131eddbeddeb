#pragma once
// Small steps over percentages.xml that the support, shift, poll and estimate accessors share.

#include "Store_xml.h"

#include <cstring>
#include <tinyxml2.h>

namespace PercentagesXml {

// The root, only when the document really is a percentages file.
inline tinyxml2::XMLElement* Root(tinyxml2::XMLDocument* document) {
    tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    return root && std::strcmp(root->Name(), "percentages") == 0 ? root : nullptr;
}

// The first element from first on, among its later siblings of the same name, whose attribute holds the
// text exactly (a missing attribute is the empty text).
inline tinyxml2::XMLElement* FirstWithAttribute(tinyxml2::XMLElement* first, const char* name,
                                                const char* attribute, const QString& text) {
    const QByteArray wanted = text.toUtf8();
    for (tinyxml2::XMLElement* element = first; element; element = element->NextSiblingElement(name)) {
        const char* value = element->Attribute(attribute);
        if (std::strcmp(value ? value : "", wanted.constData()) == 0)
            return element;
    }
    return nullptr;
}

inline tinyxml2::XMLElement* FindChildWithAttribute(tinyxml2::XMLElement* parent, const char* name,
                                                    const char* attribute, const QString& text) {
    return FirstWithAttribute(StoreXml::Child(parent, name), name, attribute, text);
}

// "percentages.xml, line 12: " and the text.
inline void AddProblem(QStringList* problems, const tinyxml2::XMLElement* at, const QString& what) {
    if (!problems)
        return;
    QString place = QStringLiteral("percentages.xml");
    if (at && at->GetLineNum() > 0)
        place += QStringLiteral(", line %1").arg(at->GetLineNum());
    problems->append(place + QStringLiteral(": ") + what + QLatin1Char('.'));
}

} // namespace PercentagesXml
