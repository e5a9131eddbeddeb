#pragma once
// The problem reports of the accessors of parties.xml (and of surrogates in endorsers.xml). A null element
// reads as absent, as in Store_xml.h.

#include "Convert_error.h"
#include "Number_text.h"
#include "Parties_xml.h"
#include "Store_xml.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <QString>
#include <QStringList>
#include <tinyxml2.h>

namespace PartiesXml {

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
            place += QStringLiteral(", %1 \"%2\"")
                         .arg(QString::fromUtf8(e->Name()), StoreXml::AttributeText(e, "id"));
            break;
        }
    }
    if (place.startsWith(QStringLiteral(", ")))
        place.remove(0, 2);
    return place + QStringLiteral(": ") + what + QLatin1Char('.');
}

// A real written with "." or ","; none for text that is no number, and none for "INF" or "NAN", which no
// amount or level of a campaign can use.
inline std::optional<double> FiniteNumber(const QString& text) {
    try {
        const double value = TextToDouble(text);
        if (std::isfinite(value))
            return value;
    } catch (const EConvertError&) {
    }
    return std::nullopt;
}

inline void AddProblem(QStringList* problems, const tinyxml2::XMLElement* at, const QString& what) {
    if (problems)
        problems->append(ProblemText(at, what));
}

// The picture name, or the empty text (no picture) when the name could lead out of the folder it is looked
// up in.
inline QString SafePicture(const tinyxml2::XMLElement* owner, const QString& fileName,
                           QStringList* problems) {
    if (TElementXml::IsSafePictureName(fileName))
        return fileName;
    AddProblem(
        problems, owner,
        QStringLiteral("picture name \"%1\" would lead outside the campaign folder; no picture is shown")
            .arg(fileName));
    return QString();
}

// Older files write a default-on setting as "1" or "0"; the callers know only "yes" as on.
inline QString DefaultOnWord(const QString& stored) {
    if (stored == QLatin1String("1"))
        return QStringLiteral("yes");
    if (stored == QLatin1String("0"))
        return QStringLiteral("no");
    return stored;
}

} // namespace PartiesXml
