// Accessors of scenario.xml: the campaign's name, credits, office texts, introductions, start and end dates,
// currency symbol and the root attributes that carry the new-game options; and the typed attribute helpers
// that the store's accessors share.

#include "Campaign_tx.h"

#include "Convert_error.h"
#include "Date_text.h"
#include "Number_text.h"

#include <limits>

using tinyxml2::XMLElement;

namespace {

XMLElement* ScenarioRoot(const TCampaignTx& store) {
    tinyxml2::XMLDocument* document = store.Document(TCampaignFile::Scenario);
    return document ? document->FirstChildElement("scenario") : nullptr;
}

// The element at the end of the path under "scenario", or null where the path breaks.
XMLElement* FindScenarioElement(const TCampaignTx& store, std::initializer_list<const char*> path) {
    XMLElement* element = ScenarioRoot(store);
    for (const char* name : path)
        element = ChildElement(element, QString::fromLatin1(name), false);
    return element;
}

// The same, creating each missing element as its parent's last child.
XMLElement* MakeScenarioElement(const TCampaignTx& store, std::initializer_list<const char*> path) {
    XMLElement* element = ScenarioRoot(store);
    for (const char* name : path)
        element = ChildElement(element, QString::fromLatin1(name), true);
    return element;
}

// Names and introductions are never left without a text.
QString NonEmptyText(const QString& text) {
    return text.isEmpty() ? QStringLiteral("_") : text;
}

QList<XMLElement*> CollectStartDates(XMLElement* phase, TIntKeyList& list) {
    QList<XMLElement*> unreadable;
    for (XMLElement* startDate = phase ? phase->FirstChildElement("start_date") : nullptr; startDate;
         startDate = startDate->NextSiblingElement("start_date")) {
        const std::optional<TDateValue> date = TCampaignTx::GetElementDate(startDate);
        if (date)
            list.Add(static_cast<int>(*date), startDate);
        else
            unreadable.append(startDate);
    }
    list.Sort(0);
    return unreadable;
}

bool ListStartDates(XMLElement* phase, TElementItems& items) {
    TIntKeyList list;
    const QList<XMLElement*> unreadable = CollectStartDates(phase, list);
    for (int index = 0; index < list.Count(); ++index) {
        auto* startDate = static_cast<XMLElement*>(list.DataAt(index));
        items.append({GetElementText(startDate), startDate});
    }
    for (XMLElement* startDate : unreadable)
        items.append({GetElementText(startDate), startDate});
    return unreadable.isEmpty();
}

} // namespace

// ---- Typed attributes
// ---------------------------------------------------------------------------------------

bool TElementXml::GetAttributeBool(XMLElement* element, const QString& name, bool defaultValue) {
    return ::GetAttributeBool(element, name, defaultValue);
}

void TElementXml::SetAttributeBool(XMLElement* element, const QString& name, bool value) {
    ::SetAttributeBool(element, name, value);
}

int TElementXml::GetAttributeInt(XMLElement* element, const QString& name, int defaultValue) {
    return ::GetAttributeInt(element, name, defaultValue);
}

double TElementXml::GetAttributeDouble(XMLElement* element, const QString& name, double defaultValue) {
    try {
        return ::GetAttributeDouble(element, name, defaultValue);
    } catch (const EConvertError&) {
        return defaultValue;
    }
}

void TElementXml::SetAttributeDouble(XMLElement* element, const QString& name, double value) {
    ::SetAttributeDouble(element, name, value);
}

qint64 TElementXml::GetAttributeInt64(XMLElement* element, const QString& name, qint64 defaultValue) {
    qint64 value = 0;
    if (!ParseWholeNumber(GetAttributeString(element, name, QString::number(defaultValue)), value))
        return defaultValue;
    return value;
}

void TElementXml::SetAttributeInt64(XMLElement* element, const QString& name, qint64 value) {
    SetAttributeString(element, name, QString::number(value));
}

QString TElementXml::GetElementText(const XMLElement* element) {
    return ::GetElementText(element);
}

void TElementXml::SetElementText(XMLElement* element, const QString& text) {
    ::SetElementText(element, text);
}

// ---- Name, credits, office and introductions
// ---------------------------------------------------------------

QString TCampaignTx::GetScenarioName() const {
    return GetElementText(FindScenarioElement(*this, {"name"}));
}

void TCampaignTx::SetScenarioName(const QString& name) {
    SetElementText(MakeScenarioElement(*this, {"name"}), NonEmptyText(name));
}

QString TCampaignTx::GetPrimariesIntroduction() const {
    return GetElementText(FindScenarioElement(*this, {"primaries_introduction"}));
}

void TCampaignTx::SetPrimariesIntroduction(const QString& text) {
    SetElementText(MakeScenarioElement(*this, {"primaries_introduction"}), NonEmptyText(text));
}

QString TCampaignTx::GetGeneralElectionIntroduction() const {
    return GetElementText(FindScenarioElement(*this, {"generalelection_introduction"}));
}

void TCampaignTx::SetGeneralElectionIntroduction(const QString& text) {
    SetElementText(MakeScenarioElement(*this, {"generalelection_introduction"}), NonEmptyText(text));
}

QString TCampaignTx::GetScenarioCredits() {
    return GetAttributeString(MakeScenarioElement(*this, {"credits"}), QStringLiteral("value"), QString());
}

void TCampaignTx::SetScenarioCredits(const QString& credits) {
    SetAttributeString(MakeScenarioElement(*this, {"credits"}), QStringLiteral("value"), credits);
}

QString TCampaignTx::GetScenarioLeaderPosition() {
    return GetElementText(MakeScenarioElement(*this, {"leader", "position"}));
}

void TCampaignTx::SetScenarioLeaderPosition(const QString& text) {
    SetElementText(MakeScenarioElement(*this, {"leader", "position"}), text);
}

QString TCampaignTx::GetScenarioLeaderInstitution() {
    return GetElementText(MakeScenarioElement(*this, {"leader", "institution"}));
}

void TCampaignTx::SetScenarioLeaderInstitution(const QString& text) {
    SetElementText(MakeScenarioElement(*this, {"leader", "institution"}), text);
}

QString TCampaignTx::GetScenarioLeaderAppointedBy() {
    return GetElementText(MakeScenarioElement(*this, {"leader", "appointed_by"}));
}

void TCampaignTx::SetScenarioLeaderAppointedBy(const QString& text) {
    SetElementText(MakeScenarioElement(*this, {"leader", "appointed_by"}), text);
}

// ---- Dates
// --------------------------------------------------------------------------------------------------

QString TCampaignTx::GetPrimariesStartDate() const {
    return GetElementText(FindScenarioElement(*this, {"primaries", "start_date"}));
}

void TCampaignTx::SetPrimariesStartDate(const QString& date) {
    SetElementText(MakeScenarioElement(*this, {"primaries", "start_date"}), date);
}

QString TCampaignTx::GetGeneralElectionStartDate() const {
    return GetElementText(FindScenarioElement(*this, {"general_election", "start_date"}));
}

void TCampaignTx::SetGeneralElectionStartDate(const QString& date) {
    SetElementText(MakeScenarioElement(*this, {"general_election", "start_date"}), date);
}

QString TCampaignTx::GetGeneralElectionEndDate() const {
    return GetElementText(FindScenarioElement(*this, {"general_election", "end_date"}));
}

void TCampaignTx::SetGeneralElectionEndDate(const QString& date) {
    SetElementText(MakeScenarioElement(*this, {"general_election", "end_date"}), date);
}

std::optional<TDateValue> TElementXml::GetElementDate(const XMLElement* element) {
    try {
        return DateFromText(GetElementText(element));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

void TScenarioXml::SetStartDateText(XMLElement* startDate, const QString& date) {
    SetElementText(startDate, date);
}

QList<XMLElement*> TCampaignTx::CollectPrimariesStartDates(TIntKeyList& list) const {
    return CollectStartDates(FindScenarioElement(*this, {"primaries"}), list);
}

QList<XMLElement*> TCampaignTx::CollectGeneralElectionStartDates(TIntKeyList& list) const {
    return CollectStartDates(FindScenarioElement(*this, {"general_election"}), list);
}

bool TCampaignTx::ListPrimariesStartDates(TElementItems& list) const {
    return ListStartDates(FindScenarioElement(*this, {"primaries"}), list);
}

bool TCampaignTx::ListGeneralElectionStartDates(TElementItems& list) const {
    return ListStartDates(FindScenarioElement(*this, {"general_election"}), list);
}

// ---- Currency symbol and the root's attributes -----------------------------------------------------------

QString TCampaignTx::GetCurrencySymbol() {
    return GetElementText(MakeScenarioElement(*this, {"currency_symbol"}));
}

void TCampaignTx::SetCurrencySymbol(const QString& symbol) {
    SetElementText(MakeScenarioElement(*this, {"currency_symbol"}), symbol);
}

QString TCampaignTx::GetScenarioAttribute(const QString& name) const {
    const XMLElement* root = ScenarioRoot(*this);
    const char* value = root ? root->Attribute(name.toUtf8().constData()) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

void TCampaignTx::SetScenarioAttribute(const QString& name, const QString& value) {
    SetAttributeString(ScenarioRoot(*this), name, value);
}

QString TPartiesXml::SanitiseZeroToTenText(const QString& text) {
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    // Only the plain decimal spelling counts: no blanks, signs or leading zeros.
    if (isNumber && value >= 0 && value <= 10 && QString::number(value) == text)
        return text;
    return QStringLiteral("5");
}
