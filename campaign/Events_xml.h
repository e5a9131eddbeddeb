#pragma once
// The accessors of events.xml that work on an element handed in (an event, an outcome, an effect or a
// condition) and never touch the store. TCampaignTx derives from TEventsXml, so every one of them is also
// reached through the store, as TCampaignTx::...; the look-ups that walk the document from its root stay with
// the store (Campaign_tx.h).

#include "Element_xml.h"

#include <optional>
#include <QString>
#include <QStringList>

struct TEventsXml : TElementXml {
    // events > scripted_events > event, each with its outcomes > outcome > effects and its conditions >
    // condition. Fields are the texts of child elements (an event's id is an attribute) and are stored as
    // given, unchecked. Getters create nothing and read a missing field as the empty text; setters create a
    // missing field element, so the text given is always the field's text afterwards. Element names
    // (kinds, change kinds, condition types) are only ever renamed to valid XML names: a word that is not
    // one changes nothing, so no save can write a broken file.

    // 0 when the start date is no date.
    static TDateValue GetEventStartDateValue(const tinyxml2::XMLElement* event);

    static QString GetEventId(const tinyxml2::XMLElement* event);
    static void SetEventId(tinyxml2::XMLElement* event, const QString& id);
    static QString GetEventName(const tinyxml2::XMLElement* event);
    // The empty name is stored as "_".
    static void SetEventName(tinyxml2::XMLElement* event, const QString& name);
    static QString GetEventStartDate(const tinyxml2::XMLElement* event);
    static void SetEventStartDate(tinyxml2::XMLElement* event, const QString& date);
    static QString GetEventEndDate(const tinyxml2::XMLElement* event);
    static void SetEventEndDate(tinyxml2::XMLElement* event, const QString& date);
    static QString GetEventChanceOccurs(const tinyxml2::XMLElement* event);
    static void SetEventChanceOccurs(tinyxml2::XMLElement* event, const QString& chance);
    static QString GetEventTimesCanOccur(const tinyxml2::XMLElement* event);
    static void SetEventTimesCanOccur(tinyxml2::XMLElement* event, const QString& times);
    // "1": the event occurs for certain on its end date while it still can.
    static QString GetEventWillOccur(const tinyxml2::XMLElement* event);
    static void SetEventWillOccur(tinyxml2::XMLElement* event, const QString& willOccur);

    // Outcomes. Appends (0, outcome) for each outcome of the event, in file order.
    static void CollectEventOutcomes(const tinyxml2::XMLElement* event, TIntKeyList& list);
    // A copy of the source with everything it holds, after the event's last outcome; its headline is the
    // source's with " 2" added ("2" for an empty one).
    static tinyxml2::XMLElement* DuplicateOutcome(const tinyxml2::XMLElement* source);
    static void RemoveOutcome(tinyxml2::XMLElement* outcome);
    static QString GetOutcomeHeadline(const tinyxml2::XMLElement* outcome);
    static void SetOutcomeHeadline(tinyxml2::XMLElement* outcome, const QString& headline);
    static QString GetOutcomeChance(const tinyxml2::XMLElement* outcome);
    static void SetOutcomeChance(tinyxml2::XMLElement* outcome, const QString& chance);
    // The id of the issue of issues.xml that the outcome moves.
    static QString GetOutcomeIssueAffected(const tinyxml2::XMLElement* outcome);
    static QString GetOutcomeTargetIssueCenter(const tinyxml2::XMLElement* outcome);
    static void SetOutcomeTargetIssueCenter(tinyxml2::XMLElement* outcome, const QString& center);
    static QString GetOutcomeDistanceIssueCenterMoves(const tinyxml2::XMLElement* outcome);
    static void SetOutcomeDistanceIssueCenterMoves(tinyxml2::XMLElement* outcome, const QString& distance);
    static QString GetOutcomeChanceIssueCenterMoves(const tinyxml2::XMLElement* outcome);
    static void SetOutcomeChanceIssueCenterMoves(tinyxml2::XMLElement* outcome, const QString& chance);
    static QString GetOutcomeProfileChange(const tinyxml2::XMLElement* outcome);
    static void SetOutcomeProfileChange(tinyxml2::XMLElement* outcome, const QString& change);

    // Effects: an element named by its kind, its target in "id", holding one change element (named by the
    // change kind) whose text is the amount. Kind codes: 0 "issue_position", 1 "leader", 2 "vice_leader",
    // 3 "party"; change kind codes: 0 "momentum", 1 "financial"; -1 for any other name.
    // Appends (0, effect) for every child of the outcome's effects, whatever its name.
    static void CollectOutcomeEffects(const tinyxml2::XMLElement* outcome, TIntKeyList& list);
    static int GetEffectKind(const tinyxml2::XMLElement* effect);
    static QString GetEffectId(const tinyxml2::XMLElement* effect);
    static QString GetEffectChangeName(const tinyxml2::XMLElement* effect);
    static int GetEffectChangeKind(const tinyxml2::XMLElement* effect);
    static QString GetEffectChangeAmount(const tinyxml2::XMLElement* effect);
    // "leader SOC_HALVORSEN, momentum 1".
    static QString GetEffectSummary(const tinyxml2::XMLElement* effect);
    // Renames the effect; its id and change stay until they are set.
    static void SetEffectKind(tinyxml2::XMLElement* effect, const QString& kind);
    static void SetEffectId(tinyxml2::XMLElement* effect, const QString& id);
    // Renames the change, keeping its amount; an effect without one gets one with the amount "0".
    static void SetEffectChangeKind(tinyxml2::XMLElement* effect, const QString& changeKind);
    // An effect without a change gets a momentum change.
    static void SetEffectChangeAmount(tinyxml2::XMLElement* effect, const QString& amount);
    // A copy with the same kind, id (empty when the source has none) and change, after the last effect.
    static tinyxml2::XMLElement* DuplicateEffect(const tinyxml2::XMLElement* effect);
    static void RemoveOutcomeEffect(tinyxml2::XMLElement* effect);

    // Conditions: a "condition" element whose first child names the condition type and carries the target
    // in "id". Type codes: 0 "leader", 1 "vice_leader", 2 "party" (type="who"), 3 "event_occurred",
    // 4 "event_not_occurred" (type="event"); -1 for any other word.
    // Appends (0, condition) for each "condition" child of the event's conditions.
    static void CollectEventConditions(const tinyxml2::XMLElement* event, TIntKeyList& list);
    static int ParseConditionType(const QString& word);
    static int GetConditionType(const tinyxml2::XMLElement* condition);
    // Empty for a type outside the five.
    static QString GetConditionTypeText(const tinyxml2::XMLElement* condition);
    static QString GetConditionTargetId(const tinyxml2::XMLElement* condition);
    // "vice_leader V1".
    static QString GetConditionLabel(const tinyxml2::XMLElement* condition);
    // Sets the type attribute to match and renames the target; the target id stays until it is set. A
    // condition without a target gets one with an empty id.
    static void SetConditionType(tinyxml2::XMLElement* condition, const QString& word);
    // A condition without a target gets one of the kind its type attribute names (event_occurred or leader).
    static void SetConditionTargetId(tinyxml2::XMLElement* condition, const QString& id);
    static void RemoveEventCondition(tinyxml2::XMLElement* condition);
};
