// The political-unit tree of political_units.xml: finding units, listing their ids, the names and
// abbreviations they are shown under, their kind; and the child lists and removals the store's editors share.

#include "Campaign_tx.h"
#include "Store_xml.h"
#include "Unit_tree.h"

#include <QHash>

using tinyxml2::XMLElement;
using namespace StoreXml;
using UnitTree::TLevel;

namespace {

const QString EmptyText = QStringLiteral("_");

// A fundamental unit without a name of its own is known by its secondary unit's.
QString FundamentalName(const XMLElement* unit, const XMLElement* region) {
    return Child(unit, "name") ? ChildText(unit, "name") : ChildText(region, "name");
}

// The unit whose name and abbreviation stand for this one on screen.
XMLElement* ShownUnit(const TCampaignTx& store, const XMLElement* unit) {
    XMLElement* own = const_cast<XMLElement*>(unit);
    if (!unit || TCampaignTx::IsPoliticalUnitAbstract(unit) || !store.Edition->IsPresidential)
        return own;
    XMLElement* region = store.FindSecondaryPoliticalUnitOf(TCampaignTx::GetPoliticalUnitId(unit));
    return region ? region : own;
}

} // namespace

// ---- The tree

XMLElement* TCampaignTx::GetUniversalPoliticalUnit() const {
    return UnitTree::Universal(Document(TCampaignFile::PoliticalUnits));
}

QString TCampaignTx::GetUniversalPoliticalUnitId() const {
    return GetPoliticalUnitId(GetUniversalPoliticalUnit());
}

XMLElement* TCampaignTx::FindPoliticalUnit(const QString& unitId) const {
    const UnitTree::TIdMatch isWanted(unitId);
    return UnitTree::Find(GetUniversalPoliticalUnit(), [&isWanted](const XMLElement* unit, const XMLElement*,
                                                                   TLevel) { return isWanted(unit); });
}

QString TCampaignTx::GetFundamentalPoliticalUnitNameById(const QString& unitId) const {
    const UnitTree::TIdMatch isWanted(unitId);
    const XMLElement* holder = nullptr;
    const XMLElement* unit = UnitTree::FindFundamental(GetUniversalPoliticalUnit(),
                                                       [&](const XMLElement* candidate, XMLElement* region) {
                                                           holder = region;
                                                           return isWanted(candidate);
                                                       });
    return unit ? FundamentalName(unit, holder) : QString();
}

void TCampaignTx::ListFundamentalPoliticalUnitNames(QStringList& names, const QStringList& unitIds) const {
    names.clear();
    // The first unit of an id answers, as in GetFundamentalPoliticalUnitNameById.
    QHash<QString, QString> nameOf;
    UnitTree::ForEachFundamental(GetUniversalPoliticalUnit(),
                                 [&nameOf](const XMLElement* unit, XMLElement* region) {
                                     const QString id = GetPoliticalUnitId(unit);
                                     if (!nameOf.contains(id))
                                         nameOf.insert(id, FundamentalName(unit, region));
                                 });
    for (const QString& id : unitIds)
        names.append(nameOf.value(id));
}

void TCampaignTx::ListSecondaryPoliticalUnitIds(QStringList& ids) const {
    UnitTree::Find(GetUniversalPoliticalUnit(),
                   [&ids](const XMLElement* unit, const XMLElement*, TLevel level) {
                       if (level == TLevel::Secondary)
                           ids.append(GetPoliticalUnitId(unit));
                       return false;
                   });
}

void TCampaignTx::ListFundamentalPoliticalUnitIds(QStringList& ids) const {
    UnitTree::ForEachFundamental(
        GetUniversalPoliticalUnit(),
        [&ids](const XMLElement* unit, const XMLElement*) { ids.append(GetPoliticalUnitId(unit)); });
}

void TCampaignTx::ListFundamentalPoliticalUnitIdsOf(QStringList& ids, const QString& unitId) const {
    const UnitTree::TIdMatch isWanted(unitId);
    if (GetUniversalPoliticalUnit() && unitId == GetUniversalPoliticalUnitId()) {
        ListFundamentalPoliticalUnitIds(ids);
        return;
    }
    // Units below the fundamental level are no units at all, so only a secondary unit holds any.
    TLevel level = TLevel::Universal;
    const XMLElement* unit = UnitTree::Find(GetUniversalPoliticalUnit(),
                                            [&](const XMLElement* candidate, const XMLElement*, TLevel at) {
                                                level = at;
                                                return isWanted(candidate);
                                            });
    if (unit && level == TLevel::Secondary)
        AppendIds(UnitTree::FirstSubunit(unit), "political_unit", ids);
}

void TCampaignTx::ListPoliticalUnitIds(QStringList& ids) const {
    if (!Edition->IsPresidential)
        ListSecondaryPoliticalUnitIds(ids);
    ListFundamentalPoliticalUnitIds(ids);
}

int TElementXml::CountChildElements(const XMLElement* element, const QString& name) {
    return ::CountChildElements(element, name);
}

XMLElement* TElementXml::GetChildElementAt(XMLElement* element, const QString& name, int index) {
    return ::GetChildElementAt(element, name, index);
}

// ---- Names, abbreviations and kind

QString TUnitsXml::GetPoliticalUnitId(const XMLElement* unit) {
    return AttributeText(unit, "id");
}

bool TUnitsXml::IsPoliticalUnitAbstract(const XMLElement* unit) {
    return ChildText(unit, "type") == QLatin1String("abstract");
}

XMLElement* TCampaignTx::FindSecondaryPoliticalUnitOf(const QString& unitId) const {
    const UnitTree::TIdMatch isWanted(unitId);
    XMLElement* holder = nullptr;
    const XMLElement* unit = UnitTree::FindFundamental(GetUniversalPoliticalUnit(),
                                                       [&](const XMLElement* candidate, XMLElement* region) {
                                                           holder = region;
                                                           return isWanted(candidate);
                                                       });
    return unit ? holder : nullptr;
}

QString TCampaignTx::GetPoliticalUnitDisplayName(const XMLElement* unit) const {
    return ChildText(ShownUnit(*this, unit), "name");
}

QString TCampaignTx::GetPoliticalUnitDisplayNameById(const QString& unitId) const {
    return GetPoliticalUnitDisplayName(FindPoliticalUnit(unitId));
}

QString TCampaignTx::GetPoliticalUnitDisplayAbbreviation(const XMLElement* unit) const {
    return ChildText(ShownUnit(*this, unit), "abbreviation");
}

void TCampaignTx::SetPoliticalUnitDisplayName(XMLElement* unit, const QString& name) {
    SetOrAddChildText(ShownUnit(*this, unit), "name", name.isEmpty() ? EmptyText : name);
}

void TCampaignTx::SetPoliticalUnitDisplayAbbreviation(XMLElement* unit, const QString& abbreviation) {
    SetOrAddChildText(ShownUnit(*this, unit), "abbreviation",
                      abbreviation.isEmpty() ? EmptyText : abbreviation);
}

// ---- Element helpers

XMLElement* TElementXml::FindChildElementByAttribute(XMLElement* parent, const QString& childName,
                                                     const QString& attributeName, const QString& value,
                                                     bool create) {
    return ::FindChildElementByAttribute(parent, childName, attributeName, value, create);
}

XMLElement* TElementXml::GetGrandparentElement(const XMLElement* element) {
    return const_cast<XMLElement*>(ParentElement(ParentElement(element)));
}

bool TCampaignTx::IsUniversalPoliticalUnit(const XMLElement* element) const {
    return element && element == GetUniversalPoliticalUnit();
}

// ---- Child lists and removal

void TElementXml::CollectChildElements(XMLElement* parent, const QString& name, TIntKeyList& list) {
    if (!parent || name.isEmpty())
        return;
    const QByteArray utf8 = name.toUtf8();
    for (XMLElement* child = parent->FirstChildElement(utf8.constData()); child;
         child = child->NextSiblingElement(utf8.constData()))
        list.Add(0, child);
}

void TElementXml::DeleteElement(XMLElement* element) {
    ::DeleteElement(element);
}

void TPartiesXml::DeleteCrusader(XMLElement* leader, XMLElement* crusader) {
    const XMLElement* crusaders = ParentElement(crusader);
    if (leader && crusaders && crusaders == Child(leader, "crusaders"))
        ::DeleteElement(crusader);
}

void TEndorsersXml::DeleteEndorserCrusader(XMLElement* endorser, XMLElement* crusader) {
    if (endorser && crusader && ParentElement(crusader) == endorser)
        ::DeleteElement(crusader);
}
