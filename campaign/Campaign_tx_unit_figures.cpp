// Figures and look-ups of the political units of political_units.xml: population and eligible voters with
// their sums, child units, look-ups by id, logos and fresh unit ids.

#include "Campaign_tx.h"
#include "Store_xml.h"
#include "Unit_tree.h"

#include <limits>
#include <QSet>

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

// "political_units.xml, line 24, unit "NORD_HAVN": population "12a" is no number; counted as 0."
QString FigureProblem(const XMLElement* unit, const char* figure, const QString& text) {
    QString place = QStringLiteral("political_units.xml");
    if (unit && unit->GetLineNum() > 0)
        place += QStringLiteral(", line %1").arg(unit->GetLineNum());
    return place + QStringLiteral(", unit \"%1\": %2 \"%3\" is no number; counted as 0.")
                       .arg(AttributeText(unit, "id"), QString::fromLatin1(figure), text);
}

// A figure as a 64-bit whole number; a real is cut toward zero, and text that is no number counts as 0.
qint64 Figure(const XMLElement* unit, const char* figure, QStringList* problems) {
    const QString text = ChildText(unit, figure);
    qint64 value = 0;
    if (UnitTree::ReadWholeNumber(text, value))
        return value;
    if (problems)
        problems->append(FigureProblem(unit, figure, text));
    return 0;
}

// Sums saturate rather than wrap, so no file can turn a large electorate negative.
void Add(qint64& sum, qint64 value) {
    if (__builtin_add_overflow(sum, value, &sum))
        sum = value > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

QString TotalOverFundamentalUnits(XMLElement* universal, const char* figure, QStringList* problems) {
    qint64 sum = 0;
    UnitTree::ForEachFundamental(universal, [&](const XMLElement* unit, const XMLElement*) {
        Add(sum, Figure(unit, figure, problems));
    });
    return QString::number(sum);
}

QString TotalOverChildren(const XMLElement* unit, const char* figure, QStringList* problems) {
    qint64 sum = 0;
    for (const XMLElement* child = UnitTree::FirstSubunit(unit); child; child = UnitTree::NextUnit(child))
        Add(sum, Figure(child, figure, problems));
    return QString::number(sum);
}

// The "logo" element a unit shows: its own, else that of the secondary unit holding it.
XMLElement* LogoElement(const TCampaignTx& store, XMLElement* unit) {
    if (XMLElement* own = const_cast<XMLElement*>(Child(unit, "logo")))
        return own;
    if (!unit)
        return nullptr;
    return const_cast<XMLElement*>(
        Child(store.FindSecondaryPoliticalUnitOf(TCampaignTx::GetPoliticalUnitId(unit)), "logo"));
}

} // namespace

// ---- Figures

QString TUnitsXml::GetPoliticalUnitPopulationText(const XMLElement* unit) {
    return ChildText(unit, "population");
}

void TUnitsXml::SetPoliticalUnitPopulation(XMLElement* unit, const QString& text) {
    SetOrAddChildText(unit, "population", text);
}

QString TUnitsXml::GetPoliticalUnitEligibleVotersText(const XMLElement* unit) {
    return ChildText(unit, "eligible_voters");
}

void TUnitsXml::SetPoliticalUnitEligibleVoters(XMLElement* unit, const QString& text) {
    SetOrAddChildText(unit, "eligible_voters", text);
}

QString TCampaignTx::GetTotalPopulationText(QStringList* problems) const {
    return TotalOverFundamentalUnits(GetUniversalPoliticalUnit(), "population", problems);
}

QString TCampaignTx::GetTotalEligibleVotersText(QStringList* problems) const {
    return TotalOverFundamentalUnits(GetUniversalPoliticalUnit(), "eligible_voters", problems);
}

QString TUnitsXml::GetChildPoliticalUnitsPopulationText(const XMLElement* unit, QStringList* problems) {
    return TotalOverChildren(unit, "population", problems);
}

QString TUnitsXml::GetChildPoliticalUnitsEligibleVotersText(const XMLElement* unit, QStringList* problems) {
    return TotalOverChildren(unit, "eligible_voters", problems);
}

// ---- Child units and look-ups by id

int TUnitsXml::GetChildPoliticalUnitCount(const XMLElement* unit) {
    return ::CountChildElements(Child(unit, "political_units"), QStringLiteral("political_unit"));
}

XMLElement* TUnitsXml::GetChildPoliticalUnitByIndex(const XMLElement* unit, int index) {
    if (!IsPoliticalUnitAbstract(unit) || index < 0)
        return nullptr;
    XMLElement* child = UnitTree::FirstSubunit(unit);
    for (int i = 0; child && i < index; ++i)
        child = UnitTree::NextUnit(child);
    return child;
}

bool TCampaignTx::IsPoliticalUnitAbstractById(const QString& unitId) const {
    return IsPoliticalUnitAbstract(FindPoliticalUnit(unitId));
}

QString TCampaignTx::GetSecondaryPoliticalUnitIdOf(const QString& unitId) const {
    return GetPoliticalUnitId(FindSecondaryPoliticalUnitOf(unitId));
}

QString TCampaignTx::GetPoliticalUnitAbbreviationById(const QString& unitId) const {
    return ChildText(FindPoliticalUnit(unitId), "abbreviation");
}

// ---- Logos

QString TCampaignTx::GetPoliticalUnitLogo(XMLElement* unit) const {
    return ::GetElementText(LogoElement(*this, unit));
}

void TCampaignTx::SetPoliticalUnitLogo(XMLElement* unit, const QString& fileName) {
    XMLElement* logo = LogoElement(*this, unit);
    ::SetElementText(logo ? logo : ::ChildElement(unit, QStringLiteral("logo"), true), fileName);
}

// ---- Fresh ids

QString TCampaignTx::MakeUniquePoliticalUnitId(const QString& proposedId) const {
    // One walk gathers the ids, however many proposals it takes to find a free one.
    QSet<QString> taken;
    UnitTree::Find(GetUniversalPoliticalUnit(),
                   [&taken](const XMLElement* unit, const XMLElement*, UnitTree::TLevel) {
                       taken.insert(GetPoliticalUnitId(unit));
                       return false;
                   });
    if (!taken.contains(proposedId))
        return proposedId;
    for (qint64 n = 2;; ++n) {
        const QString candidate = proposedId + QLatin1Char('_') + QString::number(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}
