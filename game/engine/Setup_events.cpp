// The scripted events of a new game, from events.xml.

#include "Campaign_tx.h"
#include "Game_engine.h"
#include "Setup_read.h"
#include "Store_xml.h"
#include "Value_ranges.h"

#include <tinyxml2.h>

using tinyxml2::XMLElement;

namespace {

const QString EventsFile = QStringLiteral("events.xml");

QString NameOf(const XMLElement* element) {
    return QString::fromUtf8(element->Name());
}

int WholeText(const XMLElement* parent, const char* name) {
    return SetupRead::WholeIn(EventsFile, parent, name, ValueRanges::Rule.WholeLo(),
                              ValueRanges::Rule.WholeHi());
}

TDateValue DateText(const XMLElement* parent, const char* name) {
    const XMLElement* child = SetupRead::Required(EventsFile, parent, name);
    return CreationRead::Date(EventsFile, SetupRead::Where(child), GetElementText(child));
}

// Whether a condition can ever hold in this game: what it names must be in it. A condition on an event that
// has not occurred holds for an event the campaign lacks, so only the others are checked.
bool CanHold(const TGameEngine& engine, const QStringList& eventIds, const TEventCondition& condition) {
    switch (condition.Kind) {
    case EventCode::Who:
    case EventCode::Leader:
        return engine.Parties.FindLeaderById(condition.Id) != nullptr;
    case EventCode::EventOccurred:
        return eventIds.contains(condition.Id);
    case EventCode::Party:
        return engine.Parties.FindPartyById(condition.Id) != nullptr;
    default:
        return true;
    }
}

bool NamesSomething(const QStringList& eventIds, const TGameEngine& engine,
                    const TEventCondition& condition) {
    if (condition.Kind == EventCode::EventNotOccurred)
        return eventIds.contains(condition.Id);
    return CanHold(engine, eventIds, condition);
}

} // namespace

void TGameEngine::TSetup::ReadScriptedEvents() {
    const XMLElement* list =
        StoreXml::Child(Engine->CampaignStore->Root(TCampaignFile::Events), "scripted_events");
    if (!list)
        return;
    for (const XMLElement* element = list->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        auto event = std::make_unique<TEvent>();
        event->Id = StoreXml::AttributeText(element, "id");
        event->TimesLeft = WholeText(element, "times_can_occur");
        event->WillOccur = WholeText(element, "will_occur") != 0;
        event->Chance = WholeText(element, "chance_occurs");
        event->StartDate = DateText(element, "start_date");
        event->EndDate = DateText(element, "end_date");
        ReadEventConditions(*event, element);
        ReadEventOutcomes(*event, element);
        if (event->GetOutcomeCount() == 0) {
            Report.Add(EventsFile, SetupRead::Where(element),
                       QStringLiteral("the event has no outcomes; it never happens"));
            event->TimesLeft = 0;
        }
        Engine->Events.AddEvent(std::move(event));
    }
}

// A condition the game cannot keep (a kind word it does not know, or one naming what the campaign does not
// hold) is left out, as a saved game could not name it; where it could never have held, the event never
// happens.
void TGameEngine::TSetup::ReadEventConditions(TEvent& event, const XMLElement* element) {
    const XMLElement* conditions = StoreXml::Child(element, "conditions");
    if (!conditions)
        return;
    QStringList eventIds;
    for (const XMLElement* each = StoreXml::ParentElement(element)->FirstChildElement(); each;
         each = each->NextSiblingElement())
        eventIds.append(StoreXml::AttributeText(each, "id"));
    for (const XMLElement* each = conditions->FirstChildElement(); each; each = each->NextSiblingElement()) {
        const XMLElement* kind = each->FirstChildElement();
        auto condition = std::make_unique<TEventCondition>(kind ? TEvents::ParseConditionKind(NameOf(kind))
                                                                : EventCode::Unknown);
        if (condition->Kind == EventCode::Unknown) {
            Report.Add(EventsFile, SetupRead::Where(kind ? kind : each),
                       QStringLiteral("'%1' is no condition the game knows; the event never happens")
                           .arg(kind ? NameOf(kind) : QString()));
            event.TimesLeft = 0;
            continue;
        }
        condition->Id = StoreXml::AttributeText(kind, "id");
        if (!NamesSomething(eventIds, *Engine, *condition)) {
            const bool holds = CanHold(*Engine, eventIds, *condition);
            Report.Add(EventsFile, SetupRead::AttributeWhere(kind, "id"),
                       QStringLiteral("'%1' is not in the game; %2")
                           .arg(condition->Id, holds ? QStringLiteral("the condition is left out")
                                                     : QStringLiteral("the event never happens")));
            if (!holds)
                event.TimesLeft = 0;
            continue;
        }
        event.AddCondition(std::move(condition));
    }
}

void TGameEngine::TSetup::ReadEventOutcomes(TEvent& event, const XMLElement* element) {
    const XMLElement* outcomes = StoreXml::Child(element, "outcomes");
    if (!outcomes)
        return;
    const TIssues& issues = Engine->RootUnit->Issues;
    for (const XMLElement* each = outcomes->FirstChildElement(); each; each = each->NextSiblingElement()) {
        auto outcome = std::make_unique<TEventOutcome>();
        outcome->Chance = WholeText(each, "chance");
        outcome->ProfileChange = WholeText(each, "profile_change");
        outcome->IssueCenterChance = WholeText(each, "chance_issue_center_moves");
        outcome->IssueCenterDistance = WholeText(each, "distance_issue_center_moves");
        outcome->TargetIssueCenter = TIssue::Parse(StoreXml::ChildText(each, "target_issue_center"));
        outcome->UnitChance = 100;
        outcome->Headline = StoreXml::ChildText(each, "headline");
        outcome->Issue =
            issues.FindIssue(StoreXml::AttributeText(StoreXml::Child(each, "issue_affected"), "id"));
        if (!outcome->Issue)
            outcome->Issue = issues.FindIssue(QStringLiteral("leadership"));
        const XMLElement* effects = StoreXml::Child(each, "effects");
        for (const XMLElement* target = effects ? effects->FirstChildElement() : nullptr; target;
             target = target->NextSiblingElement()) {
            const XMLElement* change = target->FirstChildElement();
            if (!change)
                continue;
            auto effect = std::make_unique<TEventEffect>(TEvents::ParseEffectTarget(NameOf(target)),
                                                         TEvents::ParseEffectType(NameOf(change)));
            if (effect->Target == EventCode::Unknown || effect->Type == EventCode::Unknown) {
                Report.Add(EventsFile, SetupRead::Where(change),
                           QStringLiteral("'%1' of '%2' is no effect the game knows; the event never happens")
                               .arg(NameOf(change), NameOf(target)));
                event.TimesLeft = 0;
            }
            effect->TargetId = StoreXml::AttributeText(target, "id");
            effect->Amount =
                CreationRead::WholeIn(EventsFile, SetupRead::Where(change), GetElementText(change),
                                      ValueRanges::Money.WholeLo(), ValueRanges::Money.WholeHi());
            outcome->AddEffect(std::move(effect));
        }
        event.AddOutcome(std::move(outcome));
    }
}
