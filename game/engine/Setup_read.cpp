#include "Setup_read.h"

#include "Convert_error.h"
#include "Id_references.h"
#include "Number_text.h"
#include "Political_unit.h"
#include "Rating_scales.h"
#include "Store_xml.h"
#include "Value_ranges.h"

#include <cmath>

using tinyxml2::XMLElement;

namespace {

// An empty text is a text: an error names it as ''.
QString TextOf(const XMLElement* element) {
    const QString text = GetElementText(element);
    return text.isNull() ? QLatin1String("") : text;
}

} // namespace

namespace SetupRead {

QString AttributeOf(const tinyxml2::XMLElement* element, const char* name) {
    const char* text = element ? element->Attribute(name) : nullptr;
    return QString::fromUtf8(text ? text : "");
}

QString ChildTextOf(const tinyxml2::XMLElement* parent, const char* name) {
    const QString text = GetElementText(parent ? parent->FirstChildElement(name) : nullptr);
    return text.isNull() ? QLatin1String("") : text;
}

QString Where(const XMLElement* element) {
    return QStringLiteral("%1 (line %2)").arg(IdReferences::ElementPath(element)).arg(element->GetLineNum());
}

const XMLElement* Required(const QString& file, const XMLElement* parent, const char* name) {
    const XMLElement* child = parent->FirstChildElement(name);
    if (!child)
        CreationRead::Missing(file, Where(parent) + QStringLiteral(" > ") + QString::fromUtf8(name));
    return child;
}

QString RequiredText(const QString& file, const XMLElement* parent, const char* name) {
    return GetElementText(Required(file, parent, name));
}

QString RequiredAttribute(const QString& file, const XMLElement* element, const char* name) {
    const char* text = element->Attribute(name);
    if (!text)
        CreationRead::Missing(file, Where(element) + QStringLiteral(" @") + QString::fromUtf8(name));
    return QString::fromUtf8(text);
}

int Whole(const QString& file, const XMLElement* parent, const char* name) {
    const XMLElement* child = Required(file, parent, name);
    return CreationRead::Whole(file, Where(child), TextOf(child));
}

double Real(const QString& file, const XMLElement* parent, const char* name) {
    const XMLElement* child = Required(file, parent, name);
    return CreationRead::Real(file, Where(child), TextOf(child));
}

int WholeAttribute(const QString& file, const XMLElement* element, const char* name) {
    return CreationRead::Whole(file, AttributeWhere(element, name), RequiredAttribute(file, element, name));
}

int WholeIn(const QString& file, const XMLElement* parent, const char* name, int lo, int hi) {
    const XMLElement* child = Required(file, parent, name);
    return CreationRead::WholeIn(file, Where(child), TextOf(child), lo, hi);
}

double RealIn(const QString& file, const XMLElement* parent, const char* name, double lo, double hi) {
    const XMLElement* child = Required(file, parent, name);
    return CreationRead::RealIn(file, Where(child), TextOf(child), lo, hi);
}

int WholeAttributeIn(const QString& file, const XMLElement* element, const char* name, int lo, int hi) {
    return CreationRead::WholeIn(file, AttributeWhere(element, name), RequiredAttribute(file, element, name),
                                 lo, hi);
}

QString AttributeWhere(const XMLElement* element, const char* name) {
    return Where(element) + QStringLiteral(" @") + QString::fromUtf8(name);
}

double FiniteReal(const QString& file, const QString& element, const QString& text) {
    const double value = CreationRead::Real(file, element, text);
    if (!std::isfinite(value))
        throw ECreationError(file, element, text, QStringLiteral("is not a number"));
    return value;
}

double FiniteRealAttribute(const QString& file, const XMLElement* element, const char* name) {
    const char* attribute = element->Attribute(name);
    const QString text = QString::fromUtf8(attribute ? attribute : "");
    double value = 0;
    try {
        value = TextToDouble(text);
    } catch (const EConvertError&) {
        value = std::nan("");
    }
    // Where the attribute sits is worked out only now, for the message.
    if (!std::isfinite(value) || std::abs(value) > 9007199254740992.0)
        return CreationRead::Real(file, AttributeWhere(element, name), text);
    return value;
}

quint32 Colour(const QString& file, const XMLElement* parent, const char* name) {
    const XMLElement* colour = Required(file, parent, name);
    const auto channel = [&](const char* attribute) {
        return static_cast<quint32>(WholeAttribute(file, colour, attribute)) & 0xFFu;
    };
    const quint32 red = channel("red");
    const quint32 green = channel("green");
    const quint32 blue = channel("blue");
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

double Rating(const QString& file, const TRatingSource& source) {
    constexpr double Middle = 5;
    if (!source.Element)
        return Middle;
    const QString text = source.Attribute
                             ? QString::fromUtf8(source.Element->Attribute(source.Attribute)
                                                     ? source.Element->Attribute(source.Attribute)
                                                     : "")
                             : TextOf(source.Element);
    if (text.isEmpty())
        return Middle;
    const QString where =
        source.Attribute ? AttributeWhere(source.Element, source.Attribute) : Where(source.Element);
    const double level = FiniteReal(file, where, text);
    const double tenPoint = source.FivePoint ? FivePointToTenPoint(level) : level;
    if (!ValueRanges::Rating.Holds(tenPoint))
        throw ECreationError(file, where, text, QStringLiteral("is outside the ratings the game can use"));
    return tenPoint;
}

void ReadPercentageBonuses(TCreationReport& report, const QString& file, const tinyxml2::XMLElement* element,
                           TPU* root, const QString& owner, const std::function<void(int, TPU*)>& add) {
    const tinyxml2::XMLElement* bonuses =
        element ? element->FirstChildElement("percentage_bonuses") : nullptr;
    for (const tinyxml2::XMLElement* entry = bonuses ? bonuses->FirstChildElement() : nullptr; entry;
         entry = entry->NextSiblingElement()) {
        const int bonus =
            WholeIn(file, entry, "bonus", ValueRanges::Rule.WholeLo(), ValueRanges::Rule.WholeHi());
        const QString id = AttributeOf(entry, "id");
        TPU* unit = root ? root->FindByName(id) : nullptr;
        if (!unit) {
            report.Add(
                file, AttributeWhere(entry, "id"),
                QStringLiteral("'%1' is not a political unit: the bonus of %2 is left out").arg(id, owner));
            continue;
        }
        add(bonus, unit);
    }
}

} // namespace SetupRead
