// Scripted events of events.xml: the events, their outcomes, the outcomes' effects and the events'
// conditions, as the campaign editor's events window reads and changes them.

#include "Campaign_tx.h"
#include "Store_xml.h"

#include "Date_text.h"
#include "Field_filters.h"

#include <optional>
#include <QByteArray>

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using namespace StoreXml;

namespace {

const QString EventsRoot = QStringLiteral("events");
const QString ScriptedEventsName = QStringLiteral("scripted_events");
const QString EventName = QStringLiteral("event");
const QString OutcomesName = QStringLiteral("outcomes");
const QString OutcomeName = QStringLiteral("outcome");
const QString EffectsName = QStringLiteral("effects");
const QString ConditionsName = QStringLiteral("conditions");
const QString ConditionName = QStringLiteral("condition");
const QString IdName = QStringLiteral("id");

const QStringList EffectKinds = {"issue_position", "leader", "vice_leader", "party"};
const QStringList ChangeKinds = {"momentum", "financial"};
const QStringList ConditionTypes = {"leader", "vice_leader", "party", "event_occurred", "event_not_occurred"};
constexpr int EventOccurred = 3;
constexpr int EventNotOccurred = 4;

// The Tx_functions helpers take mutable elements because some of them write defaults back; the readers
// here never do, so dropping const only lets them share those helpers.
XMLElement* Mutable(const XMLElement* element) {
    return const_cast<XMLElement*>(element);
}

QString NameOf(const XMLElement* element) {
    return element ? QString::fromUtf8(element->Name()) : QString();
}

int CodeOf(const QStringList& words, const QString& word) {
    return static_cast<int>(words.indexOf(word));
}

QString WordOf(const QStringList& words, int code) {
    return code >= 0 && code < words.size() ? words.at(code) : QString();
}

// A renamed element must still print as well-formed XML, so only names of letters, digits, "_", "-" and
// "." that start with a letter or "_" are taken.
bool IsElementName(const QString& name) {
    if (name.isEmpty() || !(name.front().isLetter() || name.front() == u'_'))
        return false;
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != u'_' && c != u'-' && c != u'.')
            return false;
    }
    return true;
}

void Rename(XMLElement* element, const QString& name) {
    element->SetName(name.toUtf8().constData());
}

XMLElement* FirstChild(const XMLElement* element) {
    return element ? Mutable(element)->FirstChildElement() : nullptr;
}

// Appends (0, child) for each child named so, or for every child when the name is empty.
void CollectChildren(const XMLElement* parent, const QString& name, TIntKeyList& list) {
    if (!parent)
        return;
    const QByteArray key = name.toUtf8();
    const char* filter = name.isEmpty() ? nullptr : key.constData();
    for (XMLElement* child = Mutable(parent)->FirstChildElement(filter); child;
         child = child->NextSiblingElement(filter))
        list.Add(0, child);
}

XMLElement* EventsElement(const XMLDocument* document) {
    return document ? Mutable(document->FirstChildElement(EventsRoot.toUtf8().constData())) : nullptr;
}

XMLElement* ScriptedEvents(const XMLDocument* document) {
    return ChildElement(EventsElement(document), ScriptedEventsName, false);
}

QList<XMLElement*> EventsOf(const XMLDocument* document) {
    QList<XMLElement*> events;
    XMLElement* list = ScriptedEvents(document);
    for (XMLElement* event = list ? list->FirstChildElement("event") : nullptr; event;
         event = event->NextSiblingElement("event"))
        events.append(event);
    return events;
}

int StartDay(const XMLElement* event) {
    return static_cast<int>(TCampaignTx::GetEventStartDateValue(event));
}

QString CopyName(const QString& name) {
    return name + QStringLiteral(" 2");
}

} // namespace

// ---- Events ---------------------------------------------------------------------------------------------

void TCampaignTx::CollectScriptedEvents(TIntKeyList& list) const {
    if (!ScriptedEvents(Document(TCampaignFile::Events)))
        return;
    for (XMLElement* event : EventsOf(Document(TCampaignFile::Events)))
        list.Add(StartDay(event), event);
    list.Sort(0);
}

TDateValue TEventsXml::GetEventStartDateValue(const XMLElement* event) {
    return GetElementDate(Child(event, "start_date")).value_or(0);
}

XMLElement* TCampaignTx::DuplicateEvent(const XMLElement* source, const QString& newId) {
    XMLDocument* document = Document(TCampaignFile::Events);
    XMLElement* root = EventsElement(document);
    if (!root)
        return nullptr;
    // Chosen before the copy exists, which would otherwise count as an event holding no id.
    const QString id = MakeUniqueEventId(newId);
    XMLElement* list = ChildElement(root, ScriptedEventsName, true);
    XMLElement* copy = NewChildElement(document, EventName, list, false);
    CopyChildNodes(copy, source, document);
    SetAttributeString(copy, IdName, id);
    const QString name = GetEventName(copy);
    SetEventName(copy, CopyName(name.isEmpty() ? QStringLiteral("_") : name));
    return copy;
}

QString TCampaignTx::MakeUniqueEventId(const QString& proposedId) const {
    QStringList ids;
    for (const XMLElement* event : EventsOf(Document(TCampaignFile::Events)))
        ids.append(GetEventId(event));
    return UniqueListName(proposedId, ids, QStringLiteral("_"));
}

int TCampaignTx::RemoveEvent(XMLElement* event) {
    if (!event)
        return 0;
    const QString id = GetEventId(event);
    DeleteElement(event);
    if (id.isEmpty())
        return 0;
    const QList<XMLElement*> events = EventsOf(Document(TCampaignFile::Events));
    for (const XMLElement* other : events) {
        if (GetEventId(other) == id)
            return 0;
    }
    int removed = 0;
    for (const XMLElement* other : events) {
        TIntKeyList conditions;
        CollectEventConditions(other, conditions);
        for (int index = 0; index < conditions.Count(); ++index) {
            auto* condition = static_cast<XMLElement*>(conditions.DataAt(index));
            const int type = GetConditionType(condition);
            if ((type == EventOccurred || type == EventNotOccurred) &&
                GetConditionTargetId(condition) == id) {
                RemoveEventCondition(condition);
                ++removed;
            }
        }
    }
    return removed;
}

QString TElementXml::GetElementDateText(const XMLElement* element) {
    const std::optional<TDateValue> date = GetElementDate(element);
    return date ? DateText(*date, true, true, true, false, true, false) : QString();
}

QString TEventsXml::GetEventId(const XMLElement* event) {
    return AttributeText(event, "id");
}

void TEventsXml::SetEventId(XMLElement* event, const QString& id) {
    SetAttributeString(event, IdName, id);
}

QString TEventsXml::GetEventName(const XMLElement* event) {
    return ChildText(event, "name");
}

void TEventsXml::SetEventName(XMLElement* event, const QString& name) {
    SetOrAddChildText(event, "name", name.isEmpty() ? QStringLiteral("_") : name);
}

QString TEventsXml::GetEventStartDate(const XMLElement* event) {
    return ChildText(event, "start_date");
}

void TEventsXml::SetEventStartDate(XMLElement* event, const QString& date) {
    SetOrAddChildText(event, "start_date", date);
}

QString TEventsXml::GetEventEndDate(const XMLElement* event) {
    return ChildText(event, "end_date");
}

void TEventsXml::SetEventEndDate(XMLElement* event, const QString& date) {
    SetOrAddChildText(event, "end_date", date);
}

QString TEventsXml::GetEventChanceOccurs(const XMLElement* event) {
    return ChildText(event, "chance_occurs");
}

void TEventsXml::SetEventChanceOccurs(XMLElement* event, const QString& chance) {
    SetOrAddChildText(event, "chance_occurs", chance);
}

QString TEventsXml::GetEventTimesCanOccur(const XMLElement* event) {
    return ChildText(event, "times_can_occur");
}

void TEventsXml::SetEventTimesCanOccur(XMLElement* event, const QString& times) {
    SetOrAddChildText(event, "times_can_occur", times);
}

QString TEventsXml::GetEventWillOccur(const XMLElement* event) {
    return ChildText(event, "will_occur");
}

void TEventsXml::SetEventWillOccur(XMLElement* event, const QString& willOccur) {
    SetOrAddChildText(event, "will_occur", willOccur);
}

// ---- Outcomes -------------------------------------------------------------------------------------------

void TEventsXml::CollectEventOutcomes(const XMLElement* event, TIntKeyList& list) {
    CollectChildren(ChildElement(Mutable(event), OutcomesName, false), OutcomeName, list);
}

XMLElement* TEventsXml::DuplicateOutcome(const XMLElement* source) {
    XMLElement* outcomes = ParentElement(Mutable(source));
    if (!outcomes)
        return nullptr;
    XMLDocument* document = outcomes->GetDocument();
    XMLElement* copy = NewChildElement(document, OutcomeName, outcomes, false);
    CopyChildNodes(copy, source, document);
    const QString headline = GetOutcomeHeadline(copy);
    SetOutcomeHeadline(copy, headline.isEmpty() ? QStringLiteral("2") : CopyName(headline));
    return copy;
}

void TEventsXml::RemoveOutcome(XMLElement* outcome) {
    DeleteElement(outcome);
}

QString TEventsXml::GetOutcomeHeadline(const XMLElement* outcome) {
    return ChildText(outcome, "headline");
}

void TEventsXml::SetOutcomeHeadline(XMLElement* outcome, const QString& headline) {
    SetOrAddChildText(outcome, "headline", headline);
}

QString TEventsXml::GetOutcomeChance(const XMLElement* outcome) {
    return ChildText(outcome, "chance");
}

void TEventsXml::SetOutcomeChance(XMLElement* outcome, const QString& chance) {
    SetOrAddChildText(outcome, "chance", chance);
}

QString TEventsXml::GetOutcomeIssueAffected(const XMLElement* outcome) {
    return AttributeText(Child(outcome, "issue_affected"), "id");
}

void TCampaignTx::SetOutcomeIssueAffected(XMLElement* outcome, const QString& issueId) const {
    if (!outcome)
        return;
    SetAttributeString(ChildElement(outcome, QStringLiteral("issue_affected"), true), IdName, issueId);
    QStringList words;
    ListIssueValueTexts(words, issueId, true);
    TIntKeyList effects;
    CollectOutcomeEffects(outcome, effects);
    for (int index = 0; index < effects.Count(); ++index) {
        auto* effect = static_cast<XMLElement*>(effects.DataAt(index));
        if (GetEffectKind(effect) != 0 || words.contains(GetEffectId(effect), Qt::CaseInsensitive))
            continue;
        // The middle word: "normal" among the five strengths, "center" among the seven positions.
        SetEffectId(effect, words.at(words.size() / 2));
    }
}

QString TEventsXml::GetOutcomeTargetIssueCenter(const XMLElement* outcome) {
    return ChildText(outcome, "target_issue_center");
}

void TEventsXml::SetOutcomeTargetIssueCenter(XMLElement* outcome, const QString& center) {
    SetOrAddChildText(outcome, "target_issue_center", center);
}

QString TEventsXml::GetOutcomeDistanceIssueCenterMoves(const XMLElement* outcome) {
    return ChildText(outcome, "distance_issue_center_moves");
}

void TEventsXml::SetOutcomeDistanceIssueCenterMoves(XMLElement* outcome, const QString& distance) {
    SetOrAddChildText(outcome, "distance_issue_center_moves", distance);
}

QString TEventsXml::GetOutcomeChanceIssueCenterMoves(const XMLElement* outcome) {
    return ChildText(outcome, "chance_issue_center_moves");
}

void TEventsXml::SetOutcomeChanceIssueCenterMoves(XMLElement* outcome, const QString& chance) {
    SetOrAddChildText(outcome, "chance_issue_center_moves", chance);
}

QString TEventsXml::GetOutcomeProfileChange(const XMLElement* outcome) {
    return ChildText(outcome, "profile_change");
}

void TEventsXml::SetOutcomeProfileChange(XMLElement* outcome, const QString& change) {
    SetOrAddChildText(outcome, "profile_change", change);
}

// ---- Effects --------------------------------------------------------------------------------------------

void TEventsXml::CollectOutcomeEffects(const XMLElement* outcome, TIntKeyList& list) {
    CollectChildren(ChildElement(Mutable(outcome), EffectsName, false), QString(), list);
}

int TEventsXml::GetEffectKind(const XMLElement* effect) {
    return effect ? CodeOf(EffectKinds, NameOf(effect)) : -1;
}

QString TEventsXml::GetEffectId(const XMLElement* effect) {
    return AttributeText(effect, "id");
}

QString TEventsXml::GetEffectChangeName(const XMLElement* effect) {
    return NameOf(FirstChild(effect));
}

int TEventsXml::GetEffectChangeKind(const XMLElement* effect) {
    const XMLElement* change = FirstChild(effect);
    return change ? CodeOf(ChangeKinds, NameOf(change)) : -1;
}

QString TEventsXml::GetEffectChangeAmount(const XMLElement* effect) {
    return GetElementText(FirstChild(effect));
}

QString TEventsXml::GetEffectSummary(const XMLElement* effect) {
    return NameOf(effect) + QLatin1Char(' ') + GetEffectId(effect) + QStringLiteral(", ") +
           GetEffectChangeName(effect) + QLatin1Char(' ') + GetEffectChangeAmount(effect);
}

void TEventsXml::SetEffectKind(XMLElement* effect, const QString& kind) {
    if (effect && IsElementName(kind))
        Rename(effect, kind);
}

void TEventsXml::SetEffectId(XMLElement* effect, const QString& id) {
    SetAttributeString(effect, IdName, id);
}

void TEventsXml::SetEffectChangeKind(XMLElement* effect, const QString& changeKind) {
    if (!effect || !IsElementName(changeKind))
        return;
    if (XMLElement* change = FirstChild(effect)) {
        Rename(change, changeKind);
        return;
    }
    SetElementText(NewChildElement(effect->GetDocument(), changeKind, effect, true), QStringLiteral("0"));
}

void TEventsXml::SetEffectChangeAmount(XMLElement* effect, const QString& amount) {
    if (!effect)
        return;
    XMLElement* change = FirstChild(effect);
    if (!change)
        change = NewChildElement(effect->GetDocument(), ChangeKinds.first(), effect, true);
    SetElementText(change, amount);
}

XMLElement* TCampaignTx::AddOutcomeEffect(XMLElement* outcome) const {
    XMLElement* effects = ChildElement(outcome, EffectsName, true);
    if (!effects)
        return nullptr;
    QStringList leaderIds;
    ListAllLeaderIds(leaderIds);
    XMLElement* effect = NewChildElement(effects->GetDocument(), EffectKinds.at(1), effects, false);
    SetEffectId(effect, leaderIds.value(0));
    SetElementText(NewChildElement(effects->GetDocument(), ChangeKinds.first(), effect, false),
                   QStringLiteral("0"));
    return effect;
}

XMLElement* TEventsXml::DuplicateEffect(const XMLElement* effect) {
    XMLElement* effects = ParentElement(Mutable(effect));
    if (!effects)
        return nullptr;
    XMLDocument* document = effects->GetDocument();
    XMLElement* copy = NewChildElement(document, NameOf(effect), effects, false);
    SetEffectId(copy, GetEffectId(effect));
    CopyChildNodes(copy, effect, document);
    return copy;
}

void TEventsXml::RemoveOutcomeEffect(XMLElement* effect) {
    DeleteElement(effect);
}

// ---- Conditions -----------------------------------------------------------------------------------------

void TEventsXml::CollectEventConditions(const XMLElement* event, TIntKeyList& list) {
    CollectChildren(ChildElement(Mutable(event), ConditionsName, false), ConditionName, list);
}

void TCampaignTx::ListOtherEventIds(QStringList& ids, const XMLElement* event) const {
    // Only the other events are sorted: the exchange sort's order for equal days depends on what it holds.
    TIntKeyList others;
    for (XMLElement* other : EventsOf(Document(TCampaignFile::Events))) {
        if (other != event)
            others.Add(StartDay(other), other);
    }
    others.Sort(0);
    for (int index = 0; index < others.Count(); ++index)
        ids.append(GetEventId(static_cast<const XMLElement*>(others.DataAt(index))));
}

int TEventsXml::ParseConditionType(const QString& word) {
    return CodeOf(ConditionTypes, word);
}

int TEventsXml::GetConditionType(const XMLElement* condition) {
    const XMLElement* target = FirstChild(condition);
    return target ? ParseConditionType(NameOf(target)) : -1;
}

QString TEventsXml::GetConditionTypeText(const XMLElement* condition) {
    return WordOf(ConditionTypes, GetConditionType(condition));
}

QString TEventsXml::GetConditionTargetId(const XMLElement* condition) {
    return AttributeText(FirstChild(condition), "id");
}

QString TEventsXml::GetConditionLabel(const XMLElement* condition) {
    return GetConditionTypeText(condition) + QLatin1Char(' ') + GetConditionTargetId(condition);
}

void TEventsXml::SetConditionType(XMLElement* condition, const QString& word) {
    if (!condition || !IsElementName(word))
        return;
    const int type = ParseConditionType(word);
    const bool onEvent = type == EventOccurred || type == EventNotOccurred;
    SetAttributeString(condition, QStringLiteral("type"),
                       onEvent ? QStringLiteral("event") : QStringLiteral("who"));
    if (XMLElement* target = FirstChild(condition)) {
        Rename(target, word);
        return;
    }
    SetAttributeString(NewChildElement(condition->GetDocument(), word, condition, true), IdName, QString());
}

void TEventsXml::SetConditionTargetId(XMLElement* condition, const QString& id) {
    if (!condition)
        return;
    XMLElement* target = FirstChild(condition);
    if (!target) {
        const bool onEvent = AttributeText(condition, "type") == QLatin1String("event");
        target = NewChildElement(condition->GetDocument(), ConditionTypes.at(onEvent ? EventOccurred : 0),
                                 condition, true);
    }
    SetAttributeString(target, IdName, id);
}

XMLElement* TCampaignTx::AddEventCondition(XMLElement* event) const {
    XMLElement* conditions = ChildElement(event, ConditionsName, true);
    if (!conditions)
        return nullptr;
    QStringList leaderIds;
    ListAllLeaderIds(leaderIds);
    XMLElement* condition = NewChildElement(conditions->GetDocument(), ConditionName, conditions, false);
    SetAttributeString(condition, QStringLiteral("type"), QStringLiteral("who"));
    XMLElement* leader = NewChildElement(conditions->GetDocument(), ConditionTypes.first(), condition, false);
    SetAttributeString(leader, IdName, leaderIds.value(0));
    return condition;
}

void TEventsXml::RemoveEventCondition(XMLElement* condition) {
    DeleteElement(condition);
}
