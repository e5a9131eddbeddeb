// Starting support in percentages.xml: each party's general-election figures and each leader's primaries
// figures per unit, the default shift of the primaries, the poll switches and the alienated share.

#include "Campaign_tx.h"
#include "Percentages_xml.h"

using tinyxml2::XMLElement;
using namespace StoreXml;
using PercentagesXml::FirstWithAttribute;

namespace {

XMLElement* UnitSections(XMLElement* root) {
    return Child(Child(root, "political_units"), "political_unit");
}

XMLElement* NextUnitSection(XMLElement* unit, const QString& unitId) {
    return FirstWithAttribute(unit->NextSiblingElement("political_unit"), "political_unit", "id", unitId);
}

// Every party section of the party in every unit section of the unit, in document order, until visit
// returns true; that party section is given back.
template <typename F>
XMLElement* FindPartySection(XMLElement* root, const QString& unitId, const QString& partyId, F&& visit) {
    for (XMLElement* unit = FirstWithAttribute(UnitSections(root), "political_unit", "id", unitId); unit;
         unit = NextUnitSection(unit, unitId))
        for (XMLElement* party =
                 PercentagesXml::FindChildWithAttribute(Child(unit, "parties"), "party", "id", partyId);
             party; party = FirstWithAttribute(party->NextSiblingElement("party"), "party", "id", partyId))
            if (visit(party))
                return party;
    return nullptr;
}

XMLElement* FindPrimariesEntry(XMLElement* root, const QString& unitId, const QString& partyId,
                               const QString& leaderId) {
    XMLElement* entry = nullptr;
    FindPartySection(root, unitId, partyId, [&](XMLElement* party) {
        entry = PercentagesXml::FindChildWithAttribute(Child(party, "primaries"), "leader", "id", leaderId);
        return entry != nullptr;
    });
    return entry;
}

QString FigureOf(const XMLElement* element, const QString& attribute) {
    if (!element)
        return QStringLiteral("0");
    const char* text = element->Attribute(attribute.toUtf8().constData());
    return text ? QString::fromUtf8(text) : QString();
}

XMLElement* DefaultShiftPrimaries(XMLElement* root) {
    return Child(Child(root, "shift"), "primaries");
}

// An absent switch is the empty text, so the older spelling can stand in for it.
bool IsYes(const QString& text) {
    return text == QLatin1String("yes");
}

void SetSwitch(XMLElement* root, const char* name, bool on) {
    if (root)
        ::SetAttributeString(root, QString::fromLatin1(name),
                             on ? QStringLiteral("yes") : QStringLiteral("no"));
}

} // namespace

QString TCampaignTx::GetPrimariesLeaderPercentage(const QString& attribute, const QString& unitId,
                                                  const QString& partyId, const QString& leaderId) const {
    XMLElement* root = PercentagesXml::Root(Document(TCampaignFile::Percentages));
    return FigureOf(FindPrimariesEntry(root, unitId, partyId, leaderId), attribute);
}

QString TCampaignTx::GetGeneralElectionPartyPercentage(const QString& attribute, const QString& unitId,
                                                       const QString& partyId) const {
    XMLElement* root = PercentagesXml::Root(Document(TCampaignFile::Percentages));
    XMLElement* party = FindPartySection(root, unitId, partyId, [](XMLElement*) { return true; });
    if (!party)
        return QStringLiteral("0");
    // A party section without its figures element reads as one whose figures lack the attribute.
    const XMLElement* figures = Child(party, "general_election");
    return figures ? FigureOf(figures, attribute) : QString();
}

void TCampaignTx::SetPrimariesLeaderPercentage(const QString& attribute, const QString& unitId,
                                               const QString& partyId, const QString& leaderId,
                                               const QString& value) {
    XMLElement* root = PercentagesXml::Root(Document(TCampaignFile::Percentages));
    if (XMLElement* entry = FindPrimariesEntry(root, unitId, partyId, leaderId))
        ::SetAttributeString(entry, attribute, value);
}

void TCampaignTx::SetGeneralElectionPartyPercentage(const QString& attribute, const QString& unitId,
                                                    const QString& partyId, const QString& value) {
    XMLElement* root = PercentagesXml::Root(Document(TCampaignFile::Percentages));
    XMLElement* unit = FirstWithAttribute(UnitSections(root), "political_unit", "id", unitId);
    if (!unit)
        return;
    XMLElement* parties = ::ChildElement(unit, QStringLiteral("parties"), true);
    XMLElement* party = PercentagesXml::FindChildWithAttribute(parties, "party", "id", partyId);
    if (!party) {
        party = AddPercentagesParty(parties, partyId);
        ::SetAttributeString(Child(party, "general_election"), attribute, value);
        return;
    }
    ::SetAttributeString(::ChildElement(party, QStringLiteral("general_election"), true), attribute, value);
    if (Edition->IsPresidential && attribute == QLatin1String("total"))
        ::SetAttributeString(Child(party, "primaries"), attribute, value);
}

XMLElement* TPercentagesXml::AddPercentagesParty(XMLElement* parties, const QString& partyId) {
    XMLElement* party = ::NewChildElement(nullptr, QStringLiteral("party"), parties, false);
    if (!party)
        return nullptr;
    ::SetAttributeString(party, QStringLiteral("id"), partyId);
    XMLElement* figures = ::NewChildElement(nullptr, QStringLiteral("general_election"), party, false);
    for (const char* figure : {"total", "committed", "leaning", "undecided"})
        ::SetAttributeString(figures, QString::fromLatin1(figure), QStringLiteral("0"));
    ::SetAttributeString(figures, QStringLiteral("alienated"), QStringLiteral("-1"));
    return party;
}

QString TCampaignTx::GetDefaultShiftPrimariesRelativePercentage(const QString& leaderId) const {
    XMLElement* root = PercentagesXml::Root(Document(TCampaignFile::Percentages));
    const XMLElement* entry = PercentagesXml::FindChildWithAttribute(DefaultShiftPrimaries(root),
                                                                     "relative_percentage", "id", leaderId);
    return entry ? ::GetElementText(entry) : QStringLiteral("0");
}

void TCampaignTx::SetDefaultShiftPrimariesRelativePercentage(const QString& leaderId, const QString& value) {
    XMLElement* root = PercentagesXml::Root(Document(TCampaignFile::Percentages));
    if (!root)
        return;
    XMLElement* primaries = ::ChildElement(::ChildElement(root, QStringLiteral("shift"), true),
                                           QStringLiteral("primaries"), true);
    if (XMLElement* entry =
            PercentagesXml::FindChildWithAttribute(primaries, "relative_percentage", "id", leaderId)) {
        ::SetElementText(entry, value);
        return;
    }
    if (value == QLatin1String("0"))
        return;
    XMLElement* entry = ::NewChildElement(nullptr, QStringLiteral("relative_percentage"), primaries, false);
    ::SetAttributeString(entry, QStringLiteral("id"), leaderId);
    ::SetElementText(entry, value);
}

void TCampaignTx::RenameLeaderInPercentages(const QString& oldId, const QString& newId) {
    XMLElement* root = PercentagesXml::Root(Document(TCampaignFile::Percentages));
    const auto renameAll = [&](XMLElement* parent, const char* name) {
        for (XMLElement* entry = PercentagesXml::FindChildWithAttribute(parent, name, "id", oldId); entry;
             entry = FirstWithAttribute(entry->NextSiblingElement(name), name, "id", oldId))
            ::SetAttributeString(entry, QStringLiteral("id"), newId);
    };
    renameAll(DefaultShiftPrimaries(root), "relative_percentage");
    for (XMLElement* unit = UnitSections(root); unit; unit = unit->NextSiblingElement("political_unit"))
        for (XMLElement* party = Child(Child(unit, "parties"), "party"); party;
             party = party->NextSiblingElement("party"))
            renameAll(Child(party, "primaries"), "leader");
}

bool TCampaignTx::GetUsePollsPrimaries() const {
    const XMLElement* root = PercentagesXml::Root(Document(TCampaignFile::Percentages));
    QString text = AttributeText(root, "use_polls_primaries");
    if (text.isEmpty())
        text = AttributeText(root, "use_polls");
    return IsYes(text);
}

void TCampaignTx::SetUsePollsPrimaries(bool on) {
    XMLElement* root = PercentagesXml::Root(Document(TCampaignFile::Percentages));
    SetSwitch(root, "use_polls_primaries", on);
    if (root)
        root->DeleteAttribute("use_polls");
}

bool TCampaignTx::GetUsePollsGeneral() const {
    return IsYes(
        AttributeText(PercentagesXml::Root(Document(TCampaignFile::Percentages)), "use_polls_general"));
}

void TCampaignTx::SetUsePollsGeneral(bool on) {
    SetSwitch(PercentagesXml::Root(Document(TCampaignFile::Percentages)), "use_polls_general", on);
}

bool TCampaignTx::GetUsePollsGeneralStartPrimaries() const {
    return IsYes(AttributeText(PercentagesXml::Root(Document(TCampaignFile::Percentages)),
                               "use_polls_general_start_primaries"));
}

void TCampaignTx::SetUsePollsGeneralStartPrimaries(bool on) {
    SetSwitch(PercentagesXml::Root(Document(TCampaignFile::Percentages)), "use_polls_general_start_primaries",
              on);
}
