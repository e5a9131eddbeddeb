// Shift sets of percentages.xml: the undated default set and the dated sets that move the parties'
// starting support, the choice of the set in force on a date, and a unit's exemption from them.

#include "Campaign_tx.h"
#include "Campaign_tx_parties_helpers.h"
#include "Number_text.h"
#include "Percentages_xml.h"

using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

double EntryNumber(const QString& text) {
    return PartiesXml::FiniteNumber(text).value_or(0.0);
}

XMLElement* FindEntry(XMLElement* set, const char* name, const QString& partyId) {
    return PercentagesXml::FindChildWithAttribute(set, name, "id", partyId);
}

XMLElement* EntryOrNew(XMLElement* set, const char* name, const QString& partyId) {
    if (XMLElement* entry = FindEntry(set, name, partyId))
        return entry;
    XMLElement* entry = ::NewChildElement(nullptr, QString::fromLatin1(name), set, false);
    ::SetAttributeString(entry, QStringLiteral("id"), partyId);
    return entry;
}

} // namespace

XMLElement* TCampaignTx::GetShiftsElement() {
    return ::ChildElement(PercentagesXml::Root(Document(TCampaignFile::Percentages)),
                          QStringLiteral("shifts"), true);
}

XMLElement* TCampaignTx::GetShiftSet(TDateValue date, QStringList* problems) const {
    XMLElement* root = PercentagesXml::Root(Document(TCampaignFile::Percentages));
    if (date == 0)
        return Child(root, "shift");
    return FindShiftSetByDate(Child(root, "shifts"), QStringLiteral("shift"), date, problems);
}

XMLElement* TPercentagesXml::FindShiftSetByDate(XMLElement* parent, const QString& childName, TDateValue date,
                                                QStringList* problems) {
    const QByteArray name = childName.toUtf8();
    for (XMLElement* set = Child(parent, name.constData()); set;
         set = set->NextSiblingElement(name.constData())) {
        const std::optional<TDateValue> setDate = ReadElementYearMonthDay(set, problems);
        if (setDate && *setDate == date)
            return set;
    }
    return nullptr;
}

void TCampaignTx::CollectShiftSetsByDate(TDoubleKeyList& list, QStringList* problems) const {
    XMLElement* root = PercentagesXml::Root(Document(TCampaignFile::Percentages));
    if (XMLElement* defaultSet = Child(root, "shift"))
        list.Add(0.0, defaultSet);
    for (XMLElement* set = Child(Child(root, "shifts"), "shift"); set; set = set->NextSiblingElement("shift"))
        if (const std::optional<TDateValue> date = ReadElementYearMonthDay(set, problems))
            list.Add(*date, set);
    list.Sort(0);
}

XMLElement* TCampaignTx::GetShiftSetInForce(TDateValue date, QStringList* problems) const {
    TDoubleKeyList sets;
    CollectShiftSetsByDate(sets, problems);
    XMLElement* defaultSet = Child(PercentagesXml::Root(Document(TCampaignFile::Percentages)), "shift");
    XMLElement* inForce = nullptr;
    for (int i = 0; i < sets.Count(); ++i) {
        auto* set = static_cast<XMLElement*>(sets.DataAt(i));
        // The default set is the fallback, never a dated candidate, wherever a date before 1900 sorts it.
        if (set != defaultSet && sets.KeyAt(i) <= date)
            inForce = set;
    }
    return inForce ? inForce : defaultSet;
}

double TPercentagesXml::GetShiftPercentagePoint(XMLElement* set, const QString& partyId) {
    return EntryNumber(AttributeText(FindEntry(set, "percentage_point", partyId), "value"));
}

double TPercentagesXml::GetShiftRelativePercentage(XMLElement* set, const QString& partyId) {
    return EntryNumber(::GetElementText(FindEntry(set, "relative_percentage", partyId)));
}

void TPercentagesXml::SetShiftPercentagePoint(XMLElement* set, const QString& partyId, double value) {
    if (set)
        ::SetAttributeDouble(EntryOrNew(set, "percentage_point", partyId), QStringLiteral("value"), value);
}

void TPercentagesXml::SetShiftRelativePercentage(XMLElement* set, const QString& partyId, double value) {
    if (set)
        ::SetElementText(EntryOrNew(set, "relative_percentage", partyId), RealToText(value));
}

double TCampaignTx::GetShiftPercentagePointAt(const QString& partyId, TDateValue date) const {
    return GetShiftPercentagePoint(GetShiftSetInForce(date), partyId);
}

double TCampaignTx::GetShiftRelativePercentageAt(const QString& partyId, TDateValue date) const {
    return GetShiftRelativePercentage(GetShiftSetInForce(date), partyId);
}

XMLElement* TCampaignTx::NewShiftSet(const XMLElement* source) {
    return source ? CopyElement(source, GetShiftsElement()) : nullptr;
}

void TPercentagesXml::DeleteShiftSet(XMLElement* set) {
    ::DeleteElement(set);
}

bool TUnitsXml::GetPoliticalUnitExemptShifts(XMLElement* unit) {
    return ::GetAttributeBool(unit, QStringLiteral("exempt_shifts"), false);
}
