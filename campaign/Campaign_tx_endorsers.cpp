// Endorsers of endorsers.xml: records, the units they act on, their favoured issue, their stances and the
// positions they are limited to; and the ids of new surrogates.

#include "Campaign_tx.h"
#include "Issue_type.h"
#include "Store_xml.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

const QString EmptyDateEntry = QStringLiteral("  /  /    ");
const QString NoDate = QStringLiteral("-1");
const QString EmptyText = QStringLiteral("_");
const QString Zero = QStringLiteral("0");
const QString NoStance = QStringLiteral("NONE");

// The document's first top-level element of that name, or null.
XMLElement* NamedRoot(XMLDocument* document, const char* name) {
    return document ? document->FirstChildElement(name) : nullptr;
}

// An editor's chance field can hold anything typed; a text that is no whole number stands for no chance
// rather than failing the edit.
QString ChanceText(const QString& value, bool& positive) {
    int chance = 0;
    if (!ParseIntegerText(value, chance)) {
        positive = false;
        return Zero;
    }
    positive = chance > 0;
    return value;
}

void SetFootsoldierChance(XMLElement* entry, const QString& chance, bool positive) {
    XMLElement* footsoldiers = ChildElement(entry, QStringLiteral("footsoldiers"), true);
    SetAttributeString(footsoldiers, QStringLiteral("chance"), chance);
    SetElementText(footsoldiers, positive ? QStringLiteral("1") : Zero);
}

QString ReadStance(const XMLElement* endorser, const char* list, const char* entryName, const QString& id) {
    const XMLElement* entry = FindChildById(Child(endorser, list), entryName, id);
    if (!entry)
        return NoStance;
    const QString stance = ChildText(entry, "initial_stance").toUpper();
    if (stance == QLatin1String("LEANING"))
        return QStringLiteral("25");
    if (stance == QLatin1String("DECIDED"))
        return QStringLiteral("50");
    if (stance == QLatin1String("ZERO"))
        return Zero;
    return stance;
}

void WriteStance(XMLElement* endorser, const char* list, const char* entryName, const QString& id,
                 const QString& value) {
    if (value == NoStance) {
        DeleteElement(FindChildById(Child(endorser, list), entryName, id));
        return;
    }
    XMLElement* entry =
        FindChildElementByAttribute(ChildElement(endorser, QString::fromLatin1(list), true),
                                    QString::fromLatin1(entryName), QStringLiteral("id"), id, true);
    SetOrAddChildText(entry, "initial_stance", value);
}

const XMLElement* FirstEndorser(const TCampaignTx& store) {
    return Child(NamedRoot(store.Document(TCampaignFile::Endorsers), "endorsers"), "endorser");
}

} // namespace

// ---- Records

// Every element after the first endorser counts, whatever its name.
void TCampaignTx::ListEndorserIds(QStringList& ids) const {
    AppendIds(FirstEndorser(*this), nullptr, ids);
}

XMLElement* TCampaignTx::FindEndorser(const QString& id) const {
    return const_cast<XMLElement*>(FirstWithId(FirstEndorser(*this), nullptr, id));
}

QString TCampaignTx::GetEndorserNameById(const QString& id) const {
    return ChildText(FindEndorser(id), "name");
}

void TCampaignTx::SetEndorserName(XMLElement* endorser, const QString& name) {
    SetOrAddChildText(endorser, "name", name.isEmpty() ? EmptyText : name);
}

QString TCampaignTx::GetEndorserDescription(const XMLElement* endorser) const {
    return ChildText(endorser, "description");
}

void TCampaignTx::SetEndorserDescription(XMLElement* endorser, const QString& description) {
    SetOrAddChildText(endorser, "description", description.isEmpty() ? EmptyText : description);
}

namespace {

QString DateEntry(const XMLElement* endorser, const char* name) {
    const QString stored = ChildText(endorser, name);
    return stored == NoDate ? EmptyDateEntry : stored;
}

void SetDateEntry(XMLElement* endorser, const char* name, const QString& date) {
    SetOrAddChildText(endorser, name, date == EmptyDateEntry ? NoDate : date);
}

} // namespace

QString TCampaignTx::GetEndorserStartDate(const XMLElement* endorser) const {
    return DateEntry(endorser, "start_date");
}

void TCampaignTx::SetEndorserStartDate(XMLElement* endorser, const QString& date) {
    SetDateEntry(endorser, "start_date", date);
}

QString TCampaignTx::GetEndorserEndDate(const XMLElement* endorser) const {
    return DateEntry(endorser, "end_date");
}

void TCampaignTx::SetEndorserEndDate(XMLElement* endorser, const QString& date) {
    SetDateEntry(endorser, "end_date", date);
}

QString TCampaignTx::GetEndorserMonetaryBonus(const XMLElement* endorser) const {
    return ChildText(endorser, "monetary_bonus");
}

void TCampaignTx::SetEndorserMonetaryBonus(XMLElement* endorser, const QString& bonus) {
    SetOrAddChildText(endorser, "monetary_bonus", bonus);
}

QString TCampaignTx::GetEndorserPpEffect(const XMLElement* endorser) const {
    return ChildText(endorser, "pp_effect");
}

void TCampaignTx::SetEndorserPpEffect(XMLElement* endorser, const QString& effect) {
    SetOrAddChildText(endorser, "pp_effect", effect);
}

QString TCampaignTx::MakeUniqueEndorserId(const QString& proposed) const {
    QStringList taken;
    AppendIds(FirstEndorser(*this), "endorser", taken);
    return UniqueId(proposed, taken);
}

void TCampaignTx::DuplicateEndorser(XMLElement* source, const QString& newId) {
    XMLDocument* document = Document(TCampaignFile::Endorsers);
    XMLElement* endorsers = NamedRoot(document, "endorsers");
    if (!endorsers || !source || source->Parent() != endorsers)
        return;
    XMLElement* copy = document->NewElement("endorser");
    endorsers->InsertAfterChild(source, copy);
    CopyChildNodes(copy, source, document);
    SetAttributeString(copy, QStringLiteral("id"), newId);
    // Each call sees the ids given before it, so the copies also differ from one another.
    for (XMLElement* crusader = copy->FirstChildElement("crusader"); crusader;
         crusader = crusader->NextSiblingElement("crusader"))
        SetAttributeString(crusader, QStringLiteral("id"),
                           MakeUniqueCrusaderId(AttributeText(crusader, "id")));
}

void TCampaignTx::DeleteEndorser(XMLElement* endorser) {
    const XMLDocument* document = Document(TCampaignFile::Endorsers);
    if (!document || !endorser || endorser->GetDocument() != document)
        return;
    DeleteElement(endorser);
}

// ---- Units affected and the favoured issue

namespace {

// Const or not, as the caller holds the endorser.
template <typename Element> Element* FindUnitEntry(Element* endorser, const QString& unitId) {
    return FindChildById(Child(endorser, "political_units_affected"), "political_unit", unitId);
}

} // namespace

QString TCampaignTx::GetEndorserPoliticalUnitMomentum(const XMLElement* endorser,
                                                      const QString& unitId) const {
    const XMLElement* entry = FindUnitEntry(endorser, unitId);
    return entry ? ChildText(entry, "momentum") : Zero;
}

void TCampaignTx::SetEndorserPoliticalUnitMomentum(XMLElement* endorser, const QString& value,
                                                   const QString& unitId) {
    XMLElement* entry = FindUnitEntry(endorser, unitId);
    if (entry)
        SetOrAddChildText(entry, "momentum", value);
    RemoveZeroEndorserPoliticalUnits(endorser);
    if (entry || value == Zero)
        return;
    SetOrAddChildText(AddEndorserPoliticalUnit(endorser, unitId), "momentum", value);
}

QString TCampaignTx::GetEndorserPoliticalUnitFootsoldierChance(const XMLElement* endorser,
                                                               const QString& unitId) const {
    const XMLElement* entry = FindUnitEntry(endorser, unitId);
    return entry ? AttributeText(Child(entry, "footsoldiers"), "chance") : Zero;
}

void TCampaignTx::SetEndorserPoliticalUnitFootsoldierChance(XMLElement* endorser, const QString& value,
                                                            const QString& unitId) {
    bool positive = false;
    const QString chance = ChanceText(value, positive);
    XMLElement* entry = FindUnitEntry(endorser, unitId);
    if (entry)
        SetFootsoldierChance(entry, chance, positive);
    RemoveZeroEndorserPoliticalUnits(endorser);
    if (entry || chance == Zero)
        return;
    SetFootsoldierChance(AddEndorserPoliticalUnit(endorser, unitId), chance, positive);
}

XMLElement* TCampaignTx::AddEndorserPoliticalUnit(XMLElement* endorser, const QString& unitId) {
    XMLElement* units = ChildElement(endorser, QStringLiteral("political_units_affected"), true);
    XMLElement* entry = NewChildElement(nullptr, QStringLiteral("political_unit"), units, false);
    SetAttributeString(entry, QStringLiteral("id"), unitId);
    SetElementText(NewChildElement(nullptr, QStringLiteral("momentum"), entry, false), Zero);
    SetFootsoldierChance(entry, Zero, false);
    return entry;
}

void TCampaignTx::RemoveZeroEndorserPoliticalUnits(XMLElement* endorser) {
    XMLElement* entry =
        ChildElement(ChildElement(endorser, QStringLiteral("political_units_affected"), false),
                     QStringLiteral("political_unit"), false);
    while (entry) {
        XMLElement* next = entry->NextSiblingElement("political_unit");
        const XMLElement* momentum = entry->FirstChildElement("momentum");
        const XMLElement* footsoldiers = entry->FirstChildElement("footsoldiers");
        if (momentum && footsoldiers && GetElementText(momentum) == Zero &&
            AttributeText(footsoldiers, "chance") == Zero)
            DeleteElement(entry);
        entry = next;
    }
}

void TCampaignTx::ListEndorserPoliticalUnitBonuses(const XMLElement* endorser, QStringList& lines) const {
    for (const XMLElement* entry = Child(Child(endorser, "political_units_affected"), "political_unit");
         entry; entry = entry->NextSiblingElement("political_unit")) {
        const QString id = AttributeText(entry, "id");
        const QString name = FindPoliticalUnit(id) ? GetPoliticalUnitDisplayNameById(id) : id;
        lines.append(name + QStringLiteral(" Momentum ") + ChildText(entry, "momentum") +
                     QStringLiteral(", Footsoldier Chance ") +
                     AttributeText(Child(entry, "footsoldiers"), "chance"));
    }
}

QString TCampaignTx::GetEndorserIssueId(const XMLElement* endorser) const {
    return AttributeText(Child(Child(endorser, "issues"), "issue"), "id");
}

void TCampaignTx::SetEndorserIssueId(XMLElement* endorser, const QString& issueId) {
    XMLElement* issues = ChildElement(endorser, QStringLiteral("issues"), true);
    SetAttributeString(ChildElement(issues, QStringLiteral("issue"), true), QStringLiteral("id"), issueId);
}

QString TCampaignTx::GetEndorserIssueFavoredPosition(const XMLElement* endorser,
                                                     const QString& issueId) const {
    // The entries run from the first "issue" through every later sibling, whatever its name.
    const XMLElement* issue = FirstWithId(Child(Child(endorser, "issues"), "issue"), nullptr, issueId);
    return issue ? ChildText(issue, "favored_position") : QString();
}

void TCampaignTx::SetEndorserIssueFavoredPosition(XMLElement* endorser, const QString& issueId,
                                                  const QString& position) {
    XMLElement* issue =
        ChildElement(ChildElement(endorser, QStringLiteral("issues"), true), QStringLiteral("issue"), true);
    SetAttributeString(issue, QStringLiteral("id"), issueId);
    SetOrAddChildText(issue, "favored_position", position);
}

// ---- Stances

QString TCampaignTx::GetEndorserPartyInitialStance(const XMLElement* endorser, const QString& partyId) const {
    return ReadStance(endorser, "party_stance", "party", partyId);
}

QString TCampaignTx::GetEndorserLeaderInitialStance(const XMLElement* endorser,
                                                    const QString& leaderId) const {
    return ReadStance(endorser, "leader_stance", "leader", leaderId);
}

void TCampaignTx::SetEndorserPartyInitialStance(XMLElement* endorser, const QString& partyId,
                                                const QString& value) {
    WriteStance(endorser, "party_stance", "party", partyId, value);
}

void TCampaignTx::SetEndorserLeaderInitialStance(XMLElement* endorser, const QString& leaderId,
                                                 const QString& value) {
    WriteStance(endorser, "leader_stance", "leader", leaderId, value);
}

// ---- Position limit

XMLElement* TCampaignTx::GetEndorserIssuesElement(XMLElement* endorser) {
    return ChildElement(endorser, QStringLiteral("issues"), true);
}

XMLElement* TCampaignTx::GetEndorserOnlyPosElement(XMLElement* endorser) {
    return ChildElement(GetEndorserIssuesElement(endorser), QStringLiteral("only_pos"), true);
}

bool TCampaignTx::GetEndorserOnlyPos(XMLElement* endorser) {
    return GetAttributeBool(GetEndorserOnlyPosElement(endorser), QStringLiteral("value"), false);
}

void TCampaignTx::SetEndorserOnlyPos(XMLElement* endorser, bool on) {
    XMLElement* onlyPos = GetEndorserOnlyPosElement(endorser);
    SetAttributeBool(onlyPos, QStringLiteral("value"), on);
    if (on)
        return;
    for (int position = 1; !IssuePositionWord(position).isEmpty(); ++position)
        SetAttributeBool(onlyPos, IssuePositionWord(position), false);
}

bool TCampaignTx::GetEndorserOnlyPosPosition(XMLElement* endorser, int position) {
    XMLElement* onlyPos = GetEndorserOnlyPosElement(endorser);
    const QString word = IssuePositionWord(position);
    return !word.isEmpty() && GetAttributeBool(onlyPos, word, false);
}

void TCampaignTx::SetEndorserOnlyPosPosition(XMLElement* endorser, int position, bool allowed) {
    XMLElement* onlyPos = GetEndorserOnlyPosElement(endorser);
    const QString word = IssuePositionWord(position);
    if (!word.isEmpty())
        SetAttributeBool(onlyPos, word, allowed);
}

// ---- Surrogate ids

QString TCampaignTx::MakeUniqueCrusaderId(const QString& proposed) const {
    QStringList taken;
    for (const XMLElement* party = Child(NamedRoot(Document(TCampaignFile::Parties), "parties"), "party");
         party; party = party->NextSiblingElement())
        for (const XMLElement* leader = Child(Child(party, "leaders"), "leader"); leader;
             leader = leader->NextSiblingElement())
            AppendIds(Child(Child(leader, "crusaders"), "crusader"), nullptr, taken);
    for (const XMLElement* endorser = FirstEndorser(*this); endorser;
         endorser = endorser->NextSiblingElement())
        AppendIds(Child(endorser, "crusader"), "crusader", taken);
    return UniqueId(proposed, taken);
}
