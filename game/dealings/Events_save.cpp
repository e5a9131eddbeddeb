// The scripted events' block of a saved game, and the events a new game builds from the campaign. A list
// that is absent is written as the absent-object line, so that absent and empty lists stay apart.

#include "Events.h"

#include "Campaign_tx.h"
#include "Convert_error.h"
#include "Date_text.h"
#include "Game_engine.h"
#include "Save_steps.h"
#include "Store_xml.h"
#include "Value_ranges.h"

#include <tinyxml2.h>

using tinyxml2::XMLElement;

namespace {

template <typename T, typename SaveItem>
void SaveList(TSaveWriter& writer, const TOwnedList<T>& list, SaveItem saveItem) {
    if (!list) {
        WriteLine(writer, nullptr);
        return;
    }
    WriteCount(writer, static_cast<qsizetype>(list->size()));
    for (const auto& item : *list)
        saveItem(*item);
}

// An absent list, or one whose count is followed by its items, each taking at least linesPerItem lines.
template <typename T, typename LoadItem>
void LoadList(TSaveReader& reader, TOwnedList<T>& list, int linesPerItem, LoadItem loadItem) {
    if (reader.TakeNull()) {
        list.reset();
        return;
    }
    const int count = ReadCount(reader, linesPerItem);
    list.emplace();
    for (int i = 0; i < count; ++i) {
        auto item = std::make_unique<T>();
        loadItem(*item);
        list->push_back(std::move(item));
    }
}

TIssue* ReadIssue(TSaveReader& reader, const TIssues& issues) {
    return ReadReference(reader, QStringLiteral("issue"),
                         [&](const QString& id) { return issues.FindIssue(id); });
}

const QString EventsFile = QStringLiteral("events.xml");

// Where an event's value sits, for the author.
QString EventPath(const QString& eventId) {
    return QStringLiteral("events/scripted_events/event[%1]").arg(eventId);
}

QString AttributeText(const XMLElement* element, const char* name) {
    const char* text = element ? element->Attribute(name) : nullptr;
    return text ? QString::fromUtf8(text) : QString();
}

QString ElementName(const XMLElement* element) {
    return QString::fromUtf8(element->Name());
}

// A whole number of the campaign's events; text that is none is reported and read as 0. path is the
// parent's.
int WholeNumber(TCreationReport& report, const XMLElement* parent, const QString& path, const char* field) {
    const QString text = StoreXml::ChildText(parent, field);
    try {
        return WholeTextToInt(text);
    } catch (const EConvertError&) {
        report.Add(EventsFile, path + QLatin1Char('/') + QString::fromLatin1(field),
                   QStringLiteral("'%1' is not a whole number; 0 is used").arg(text));
        return 0;
    }
}

TDateValue Date(TCreationReport& report, const XMLElement* parent, const QString& path, const char* field) {
    const QString text = StoreXml::ChildText(parent, field);
    try {
        return DateFromText(text);
    } catch (const EConvertError&) {
        report.Add(EventsFile, path + QLatin1Char('/') + QString::fromLatin1(field),
                   QStringLiteral("'%1' is not a date; day 0 is used").arg(text));
        return 0;
    }
}

// Whether what the condition names is in the game: a candidate, a party, an event of the campaign; a running
// mate is chosen during play, so any id may name one.
bool TargetExists(const TGameEngine& engine, const QStringList& eventIds, const TEventCondition& condition) {
    switch (condition.Kind) {
    case EventCode::Who:
    case EventCode::Leader:
        return engine.Parties.FindLeaderById(condition.Id) != nullptr;
    case EventCode::EventOccurred:
    case EventCode::EventNotOccurred:
        return eventIds.contains(condition.Id, Qt::CaseSensitive);
    case EventCode::Party:
        return engine.Parties.FindPartyById(condition.Id) != nullptr;
    default:
        return true;
    }
}

void ReadOutcome(TGameEngine& engine, TEvent& event, const XMLElement* element) {
    TCreationReport& report = engine.Setup.Report;
    const QString path = EventPath(event.Id) + QStringLiteral("/outcomes/") + ElementName(element);
    auto outcome = std::make_unique<TEventOutcome>();
    outcome->Chance = WholeNumber(report, element, path, "chance");
    outcome->ProfileChange = WholeNumber(report, element, path, "profile_change");
    outcome->IssueCenterChance = WholeNumber(report, element, path, "chance_issue_center_moves");
    outcome->IssueCenterDistance = WholeNumber(report, element, path, "distance_issue_center_moves");
    outcome->TargetIssueCenter = TIssue::Parse(StoreXml::ChildText(element, "target_issue_center"));
    outcome->UnitChance = 100;
    outcome->Headline = StoreXml::ChildText(element, "headline");
    const TIssues& issues = engine.RootUnit->Issues;
    outcome->Issue = issues.FindIssue(AttributeText(StoreXml::Child(element, "issue_affected"), "id"));
    if (!outcome->Issue)
        outcome->Issue = issues.FindIssue(QStringLiteral("leadership"));
    const XMLElement* effects = StoreXml::Child(element, "effects");
    for (const XMLElement* each = effects ? effects->FirstChildElement() : nullptr; each;
         each = each->NextSiblingElement()) {
        const XMLElement* change = each->FirstChildElement();
        if (!change)
            continue;
        auto effect = std::make_unique<TEventEffect>(TEvents::ParseEffectTarget(ElementName(each)),
                                                     TEvents::ParseEffectType(ElementName(change)));
        effect->TargetId = AttributeText(each, "id");
        const QString amount = GetElementText(change);
        try {
            effect->Amount = WholeTextToInt(amount);
        } catch (const EConvertError&) {
            report.Add(EventsFile,
                       path + QStringLiteral("/effects/") + ElementName(each) + QLatin1Char('/') +
                           ElementName(change),
                       QStringLiteral("'%1' is not a whole number; 0 is used").arg(amount));
        }
        outcome->AddEffect(std::move(effect));
    }
    event.AddOutcome(std::move(outcome));
}

} // namespace

// ---- records ----

void TEventCondition::Save(TSaveWriter& writer) const {
    WriteLine(writer, Kind);
    WriteLine(writer, Id);
}

void TEventCondition::Load(TSaveReader& reader) {
    Kind = ReadIntInRange(reader, EventCode::Who, EventCode::Party);
    Id = reader.ReadText();
}

void TEventEffect::Save(TSaveWriter& writer) const {
    WriteLine(writer, Target);
    WriteLine(writer, Type);
    WriteLine(writer, TargetId);
    WriteLine(writer, Amount);
}

void TEventEffect::Load(TSaveReader& reader) {
    Target = reader.ReadInt();
    Type = reader.ReadInt();
    TargetId = reader.ReadText();
    Amount = ValueRanges::ReadWhole(reader, ValueRanges::Money);
}

void TEventOutcome::Save(TSaveWriter& writer) const {
    for (const int value :
         {Chance, ProfileChange, IssueCenterChance, IssueCenterDistance, TargetIssueCenter, UnitChance})
        WriteLine(writer, value);
    WriteLine(writer, Headline);
    if (Issue)
        WriteLine(writer, Issue->Id);
    else
        WriteLine(writer, nullptr);
    SaveList(writer, Effects, [&](const TEventEffect& effect) { effect.Save(writer); });
}

void TEventOutcome::Load(TSaveReader& reader, const TIssues& issues) {
    for (int* value :
         {&Chance, &ProfileChange, &IssueCenterChance, &IssueCenterDistance, &TargetIssueCenter, &UnitChance})
        *value = reader.ReadInt();
    Headline = reader.ReadText();
    Issue = reader.TakeNull() ? nullptr : ReadIssue(reader, issues);
    LoadList(reader, Effects, 4, [&](TEventEffect& effect) { effect.Load(reader); });
}

void TEvent::Save(TSaveWriter& writer) const {
    WriteLine(writer, Id);
    WriteLine(writer, TimesLeft);
    WriteLine(writer, WillOccur);
    WriteLine(writer, Chance);
    WriteDayLine(writer, StartDate);
    WriteDayLine(writer, EndDate);
    SaveList(writer, Conditions, [&](const TEventCondition& condition) { condition.Save(writer); });
    SaveList(writer, Outcomes, [&](const TEventOutcome& outcome) { outcome.Save(writer); });
    WriteLine(writer, OutcomeChanceTotal);
}

void TEvent::Load(TSaveReader& reader, const TIssues& issues) {
    Id = reader.ReadText();
    TimesLeft = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    WillOccur = reader.ReadBool();
    Chance = ValueRanges::ReadWhole(reader, ValueRanges::Rule);
    StartDate = ReadDayLine(reader);
    EndDate = ReadDayLine(reader);
    LoadList(reader, Conditions, 2, [&](TEventCondition& condition) { condition.Load(reader); });
    // The total is read as saved, not summed again.
    LoadList(reader, Outcomes, 9, [&](TEventOutcome& outcome) { outcome.Load(reader, issues); });
    OutcomeChanceTotal = reader.ReadInt();
}

void TEventIssueTexts::Save(TSaveWriter& writer) const {
    WriteLine(writer, Issue ? Issue->Id : QString());
    WriteCount(writer, Texts.size());
    for (const QString& text : Texts)
        WriteLine(writer, text);
}

void TEventIssueTexts::Load(TSaveReader& reader, const TIssues& issues) {
    Issue = ReadIssue(reader, issues);
    const int count = ReadCount(reader);
    Texts.clear();
    for (int i = 0; i < count; ++i)
        Texts.append(reader.ReadText());
}

void TEvents::Save(TSaveWriter& writer) const {
    SaveList(writer, IssueTexts, [&](const TEventIssueTexts& texts) { texts.Save(writer); });
    SaveList(writer, Events, [&](const TEvent& event) { event.Save(writer); });
    if (!Occurred) {
        WriteLine(writer, nullptr);
        return;
    }
    WriteCount(writer, Occurred->size());
    for (const QString& id : *Occurred)
        WriteLine(writer, id);
}

void TEvents::Load(TSaveReader& reader, const TIssues& issues) {
    LoadList(reader, IssueTexts, 2, [&](TEventIssueTexts& texts) { texts.Load(reader, issues); });
    // Events are read whole before their conditions are checked: a condition may name a later event.
    std::vector<int> conditionLines;
    LoadList(reader, Events, 9, [&](TEvent& event) {
        conditionLines.push_back(reader.LineNumber());
        event.Load(reader, issues);
    });
    QStringList ids;
    for (int i = 0; i < GetEventCount(); ++i)
        ids.append(GetEvent(i)->Id);
    for (int i = 0; i < GetEventCount(); ++i) {
        const TEvent* event = GetEvent(i);
        for (int c = 0; c < event->GetConditionCount(); ++c) {
            const TEventCondition* condition = event->GetCondition(c);
            if (Engine && !TargetExists(*Engine, ids, *condition))
                throw EDamagedSave(
                    reader.Source(), conditionLines[static_cast<std::size_t>(i)],
                    QStringLiteral("the event \"%1\" has a condition naming \"%2\", which the game "
                                   "does not hold")
                        .arg(event->Id, condition->Id));
        }
    }
    if (reader.TakeNull()) {
        Occurred.reset();
        return;
    }
    const int count = ReadCount(reader);
    Occurred.emplace();
    for (int i = 0; i < count; ++i)
        Occurred->append(reader.ReadText());
}

// ---- game creation ----

void ReadScriptedEvents(TGameEngine& engine, TCampaignTx& store) {
    XMLElement* root = store.Root(TCampaignFile::Events);
    XMLElement* list = StoreXml::Child(root, "scripted_events");
    if (!list || !engine.RootUnit)
        return;
    QStringList eventIds;
    for (const XMLElement* element = list->FirstChildElement(); element;
         element = element->NextSiblingElement())
        eventIds.append(AttributeText(element, "id"));
    for (const XMLElement* element = list->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        auto event = std::make_unique<TEvent>();
        event->Id = AttributeText(element, "id");
        TCreationReport& report = engine.Setup.Report;
        const QString path = EventPath(event->Id);
        event->TimesLeft = WholeNumber(report, element, path, "times_can_occur");
        event->WillOccur = WholeNumber(report, element, path, "will_occur") != 0;
        event->Chance = WholeNumber(report, element, path, "chance_occurs");
        event->StartDate = Date(report, element, path, "start_date");
        event->EndDate = Date(report, element, path, "end_date");
        const XMLElement* conditions = StoreXml::Child(element, "conditions");
        for (const XMLElement* each = conditions ? conditions->FirstChildElement() : nullptr; each;
             each = each->NextSiblingElement()) {
            const XMLElement* kind = each->FirstChildElement();
            auto condition = std::make_unique<TEventCondition>(
                kind ? TEvents::ParseConditionKind(ElementName(kind)) : EventCode::Unknown);
            condition->Id = AttributeText(kind, "id");
            // A condition naming what the campaign does not hold is reported and left out, as a saved game
            // could not name it again.
            if (!TargetExists(engine, eventIds, *condition) || condition->Kind == EventCode::Unknown) {
                report.Add(EventsFile, path + QStringLiteral("/conditions"),
                           QStringLiteral("the condition \"%1\" names \"%2\", which is not in the campaign; "
                                          "it is left out")
                               .arg(kind ? ElementName(kind) : QString(), condition->Id));
                continue;
            }
            event->AddCondition(std::move(condition));
        }
        const XMLElement* outcomes = StoreXml::Child(element, "outcomes");
        for (const XMLElement* each = outcomes ? outcomes->FirstChildElement() : nullptr; each;
             each = each->NextSiblingElement())
            ReadOutcome(engine, *event, each);
        engine.Events.AddEvent(std::move(event));
    }
}
