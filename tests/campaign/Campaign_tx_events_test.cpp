#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Date_value.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

QList<XMLElement*> Items(const TIntKeyList& list) {
    QList<XMLElement*> items;
    for (int index = 0; index < list.Count(); ++index)
        items.append(static_cast<XMLElement*>(list.DataAt(index)));
    return items;
}

QStringList EventIds(const QList<XMLElement*>& events) {
    QStringList ids;
    for (const XMLElement* event : events)
        ids.append(TCampaignTx::GetEventId(event));
    return ids;
}

QStringList EffectSummaries(const XMLElement* outcome) {
    TIntKeyList list;
    TCampaignTx::CollectOutcomeEffects(outcome, list);
    QStringList summaries;
    for (const XMLElement* effect : Items(list))
        summaries.append(TCampaignTx::GetEffectSummary(effect));
    return summaries;
}

QStringList ConditionLabels(const XMLElement* event) {
    TIntKeyList list;
    TCampaignTx::CollectEventConditions(event, list);
    QStringList labels;
    for (const XMLElement* condition : Items(list))
        labels.append(TCampaignTx::GetConditionLabel(condition));
    return labels;
}

XMLElement* Outcome(const XMLElement* event, int index) {
    TIntKeyList list;
    TCampaignTx::CollectEventOutcomes(event, list);
    return static_cast<XMLElement*>(list.DataAt(index));
}

XMLElement* FirstElement(XMLElement* parent, const char* name) {
    return parent ? parent->FirstChildElement(name) : nullptr;
}

// The test campaign, with hand-made events documents for the cases its own events do not show.
class ScriptedEvents : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.LoadFolder(FixtureCampaignFolder())); }

    void UseEvents(const char* xml) {
        ASSERT_EQ(store.NewDocument(TCampaignFile::Events).Parse(xml), tinyxml2::XML_SUCCESS);
    }
    XMLElement* Event(const QString& id) {
        return FindChildElementByAttribute(
            ChildElement(store.Root(TCampaignFile::Events), "scripted_events", false), "event", "id", id,
            false);
    }
    QStringList AllEventIds() {
        QList<XMLElement*> events;
        XMLElement* list = ChildElement(store.Root(TCampaignFile::Events), "scripted_events", false);
        for (XMLElement* event = FirstElement(list, "event"); event;
             event = event->NextSiblingElement("event"))
            events.append(event);
        return EventIds(events);
    }
    QString EventsText() { return PrintedXml(store.Document(TCampaignFile::Events)); }

    TScriptedMessages messages;
    TCampaignTx store;
};

} // namespace

// ---- Events ---------------------------------------------------------------------------------------------

TEST_F(ScriptedEvents, CollectsEventsByStartDayAmongWhatTheListHolds) {
    TIntKeyList list;
    int marker = 0;
    list.Add(static_cast<int>(EncodeDateValue(2021, 3, 1)), &marker);
    store.CollectScriptedEvents(list);

    // File order: FERRY_STRIKE 03/10, OIL_SPILL 02/15, TAX_LEAK 03/10.
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(TCampaignTx::GetEventId(Items(list).at(0)), "OIL_SPILL");
    EXPECT_EQ(list.DataAt(1), &marker);
    const int march10 = static_cast<int>(EncodeDateValue(2021, 3, 10));
    EXPECT_EQ(list.KeyAt(2), march10);
    EXPECT_EQ(list.KeyAt(3), march10);
    EXPECT_EQ(QSet<QString>(
                  {TCampaignTx::GetEventId(Items(list).at(2)), TCampaignTx::GetEventId(Items(list).at(3))}),
              QSet<QString>({"FERRY_STRIKE", "TAX_LEAK"}));
    EXPECT_EQ(list.KeyAt(0), static_cast<int>(EncodeDateValue(2021, 2, 15)));
}

TEST_F(ScriptedEvents, CollectingWithoutScriptedEventsAddsNothingAndAStartDateThatIsNoDateKeysAsZero) {
    UseEvents("<events/>");
    TIntKeyList list;
    store.CollectScriptedEvents(list);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.IsSorted());

    UseEvents("<events><scripted_events>"
              "<event id='A'><start_date>01/10/2021</start_date></event>"
              "<event id='B'><start_date>13/45/2021</start_date></event>"
              "<event id='C'/>"
              "</scripted_events></events>");
    store.CollectScriptedEvents(list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.KeyAt(0), 0);
    EXPECT_EQ(list.KeyAt(1), 0);
    EXPECT_EQ(TCampaignTx::GetEventId(Items(list).at(2)), "A");
    EXPECT_EQ(TCampaignTx::GetEventStartDateValue(Event("B")), 0.0);
}

TEST_F(ScriptedEvents, FieldsReadAndStoreTheirTextsUnchecked) {
    struct TField {
        const char* name;
        QString (*get)(const XMLElement*);
        void (*set)(XMLElement*, const QString&);
        const char* stored;
    };
    const TField fields[] = {
        {"name", TCampaignTx::GetEventName, TCampaignTx::SetEventName, "Oil spill off Nordkapp"},
        {"start_date", TCampaignTx::GetEventStartDate, TCampaignTx::SetEventStartDate, "02/15/2021"},
        {"end_date", TCampaignTx::GetEventEndDate, TCampaignTx::SetEventEndDate, "03/15/2021"},
        {"chance_occurs", TCampaignTx::GetEventChanceOccurs, TCampaignTx::SetEventChanceOccurs, "10"},
        {"times_can_occur", TCampaignTx::GetEventTimesCanOccur, TCampaignTx::SetEventTimesCanOccur, "1"},
        {"will_occur", TCampaignTx::GetEventWillOccur, TCampaignTx::SetEventWillOccur, "1"},
        {"id", TCampaignTx::GetEventId, TCampaignTx::SetEventId, "OIL_SPILL"},
    };
    XMLElement* event = Event("OIL_SPILL");
    for (const TField& field : fields) {
        SCOPED_TRACE(field.name);
        EXPECT_EQ(field.get(event), field.stored);
        field.set(event, "150");
        EXPECT_EQ(field.get(event), "150");
        field.set(event, "  ");
        EXPECT_EQ(field.get(event), "  ");
        field.set(event, "");
        EXPECT_EQ(field.get(event), QString(field.name) == "name" ? "_" : "");
    }
    EXPECT_EQ(CountChildElements(event, "name"), 1);
    EXPECT_EQ(CountChildElements(event, "will_occur"), 1);
}

TEST_F(ScriptedEvents, FieldsOfHandMadeEventsReadAsTheyStand) {
    UseEvents("<events><scripted_events>"
              "<event><will_occur>true</will_occur><name/><chance_occurs><!--odds-->5</chance_occurs></event>"
              "</scripted_events></events>");
    XMLElement* event =
        FirstElement(FirstElement(store.Root(TCampaignFile::Events), "scripted_events"), "event");
    const QString before = EventsText();
    EXPECT_EQ(TCampaignTx::GetEventWillOccur(event), "true");
    EXPECT_EQ(TCampaignTx::GetEventId(event), "");
    EXPECT_EQ(TCampaignTx::GetEventName(event), "");
    EXPECT_EQ(TCampaignTx::GetEventEndDate(event), "");
    EXPECT_EQ(EventsText(), before) << "getters create nothing";

    // A setter gives the field the text, whether its element was empty, missing or began with a comment.
    TCampaignTx::SetEventName(event, "Storm");
    TCampaignTx::SetEventEndDate(event, "05/01/2021");
    TCampaignTx::SetEventChanceOccurs(event, "7");
    EXPECT_EQ(TCampaignTx::GetEventName(event), "Storm");
    EXPECT_EQ(TCampaignTx::GetEventEndDate(event), "05/01/2021");
    EXPECT_EQ(TCampaignTx::GetEventChanceOccurs(event), "7");
    EXPECT_EQ(CompactXml(event),
              "<event><will_occur>true</will_occur><name>Storm</name>"
              "<chance_occurs>7<!--odds-->5</chance_occurs><end_date>05/01/2021</end_date></event>");
}

TEST_F(ScriptedEvents, DuplicateGivesEachCopyAnIdNoOtherEventHas) {
    struct TCase {
        const char* proposed;
        const char* expected;
    };
    const TCase cases[] = {
        {"new_event_id", "new_event_id"},   {"new_event_id", "new_event_id_2"},
        {"NEW_EVENT_ID", "NEW_EVENT_ID_3"}, {"oil_spill", "oil_spill_2"},
        {"TAX_LEAK_2", "TAX_LEAK_2"},       {"TAX_LEAK", "TAX_LEAK_3"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.proposed);
        EXPECT_EQ(store.MakeUniqueEventId(c.proposed), c.expected);
        XMLElement* copy = store.DuplicateEvent(Event("TAX_LEAK"), c.proposed);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(TCampaignTx::GetEventId(copy), c.expected);
    }
    EXPECT_EQ(AllEventIds(),
              QStringList({"FERRY_STRIKE", "OIL_SPILL", "TAX_LEAK", "new_event_id", "new_event_id_2",
                           "NEW_EVENT_ID_3", "oil_spill_2", "TAX_LEAK_2", "TAX_LEAK_3"}));
}

TEST_F(ScriptedEvents, DuplicateCopiesEverythingTheEventHoldsButItsOtherAttributes) {
    XMLElement* source = Event("OIL_SPILL");
    source->SetAttribute("editor_mark", "x");
    const QString sourceBefore = CompactXml(source);

    XMLElement* first = store.DuplicateEvent(source, "new_event_id");
    XMLElement* second = store.DuplicateEvent(source, "new_event_id");
    XMLElement* third = store.DuplicateEvent(first, "new_event_id");
    EXPECT_EQ(TCampaignTx::GetEventName(first), "Oil spill off Nordkapp 2");
    EXPECT_EQ(TCampaignTx::GetEventName(second), "Oil spill off Nordkapp 2");
    EXPECT_EQ(TCampaignTx::GetEventName(third), "Oil spill off Nordkapp 2 2");
    EXPECT_EQ(first->NextSiblingElement(), second);
    EXPECT_EQ(second->NextSiblingElement(), third);
    EXPECT_EQ(third->NextSiblingElement(), nullptr);
    EXPECT_EQ(first->Attribute("editor_mark"), nullptr);

    // Apart from its id and name, the copy is the source, and its outcomes and effects are its own.
    QString expected = sourceBefore;
    expected.replace(" editor_mark=\"x\"", "")
        .replace("OIL_SPILL", "new_event_id")
        .replace("Nordkapp<", "Nordkapp 2<");
    EXPECT_EQ(CompactXml(first), expected);
    TCampaignTx::SetOutcomeHeadline(Outcome(first, 0), "Changed");
    TCampaignTx::SetEffectChangeAmount(FirstElement(FirstElement(Outcome(first, 0), "effects"), "party"),
                                       "2");
    EXPECT_EQ(CompactXml(source), sourceBefore);
}

TEST_F(ScriptedEvents, DuplicateMakesAMissingEventListAndNamesAnUnnamedCopy) {
    UseEvents("<events><other/></events>");
    tinyxml2::XMLDocument outside;
    outside.Parse("<event id='X'><name></name><chance_occurs>4</chance_occurs></event>");

    XMLElement* copy = store.DuplicateEvent(outside.RootElement(), "X");
    EXPECT_EQ(
        CompactXml(store.Root(TCampaignFile::Events)),
        "<events><other/><scripted_events><event id=\"X\"><name>_ 2</name><chance_occurs>4</chance_occurs>"
        "</event></scripted_events></events>");
    EXPECT_EQ(copy, Event("X"));

    UseEvents("<not_events/>");
    EXPECT_EQ(store.DuplicateEvent(outside.RootElement(), "X"), nullptr);
    EXPECT_EQ(EventsText(), "<not_events/>\n");
}

TEST_F(ScriptedEvents, RemovingAnEventRemovesTheEventConditionsThatNameIt) {
    UseEvents("<events><scripted_events>"
              "<event id='A'><conditions>"
              "<condition type='event'><event_occurred id='B'/></condition>"
              "<condition type='who'><party id='B'/></condition>"
              "<condition type='event'><event_not_occurred id='b'/></condition>"
              "</conditions></event>"
              "<event id='B'/>"
              "<event id='C'><conditions>"
              "<condition type='event'><event_not_occurred id='B'/></condition>"
              "<condition type='event'><event_occurred id='A'/></condition>"
              "</conditions></event>"
              "</scripted_events></events>");

    EXPECT_EQ(store.RemoveEvent(Event("B")), 2);
    EXPECT_EQ(AllEventIds(), QStringList({"A", "C"}));
    EXPECT_EQ(ConditionLabels(Event("A")), QStringList({"party B", "event_not_occurred b"}));
    EXPECT_EQ(ConditionLabels(Event("C")), QStringList({"event_occurred A"}));
    EXPECT_EQ(store.RemoveEvent(nullptr), 0);
}

TEST_F(ScriptedEvents, ConditionsStayWhileAnotherEventStillCarriesTheId) {
    UseEvents("<events><scripted_events>"
              "<event id='A'><name>first</name></event>"
              "<event id='A'><name>second</name></event>"
              "<event id='C'><conditions><condition type='event'><event_occurred id='A'/></condition>"
              "<condition type='event'><event_occurred/></condition></conditions></event>"
              "<event><name>no id</name></event>"
              "</scripted_events></events>");
    XMLElement* list = FirstElement(store.Root(TCampaignFile::Events), "scripted_events");

    EXPECT_EQ(store.RemoveEvent(FirstElement(list, "event")), 0);
    EXPECT_EQ(ConditionLabels(Event("C")), QStringList({"event_occurred A", "event_occurred "}));
    // An event without an id cannot be named, so a condition without a target is not taken for one on it.
    EXPECT_EQ(store.RemoveEvent(list->LastChildElement("event")), 0);
    EXPECT_EQ(ConditionLabels(Event("C")), QStringList({"event_occurred A", "event_occurred "}));
    EXPECT_EQ(store.RemoveEvent(Event("A")), 1);
    EXPECT_EQ(ConditionLabels(Event("C")), QStringList({"event_occurred "}));
}

TEST_F(ScriptedEvents, EditsReachTheFileOnlyWithTheSave) {
    TCampaignCopy copy;
    TCampaignTx edited;
    ASSERT_TRUE(edited.LoadFolder(copy.Folder()));
    const QByteArray before = copy.Read("events.xml");
    auto eventOf = [](TCampaignTx& campaign, const char* id) {
        return FindChildElementByAttribute(
            ChildElement(campaign.Root(TCampaignFile::Events), "scripted_events", false), "event", "id", id,
            false);
    };

    XMLElement* copyOfLeak = edited.DuplicateEvent(eventOf(edited, "TAX_LEAK"), "new_event_id");
    TCampaignTx::SetEventStartDate(copyOfLeak, "01/05/2021");
    EXPECT_EQ(edited.RemoveEvent(eventOf(edited, "OIL_SPILL")), 2);
    EXPECT_EQ(copy.Read("events.xml"), before);
    ASSERT_TRUE(edited.SaveFolder());

    TCampaignTx reloaded;
    ASSERT_TRUE(reloaded.LoadFolder(copy.Folder()));
    TIntKeyList list;
    reloaded.CollectScriptedEvents(list);
    EXPECT_EQ(EventIds(Items(list)).first(), "new_event_id");
    EXPECT_EQ(TCampaignTx::GetEventName(eventOf(reloaded, "new_event_id")), "Leaked tax returns 2");
    EXPECT_EQ(ConditionLabels(eventOf(reloaded, "new_event_id")), QStringList({"leader CON_ABERNATHY"}));
    EXPECT_EQ(ConditionLabels(eventOf(reloaded, "TAX_LEAK")), QStringList({"leader CON_ABERNATHY"}));
    EXPECT_EQ(eventOf(reloaded, "OIL_SPILL"), nullptr);
}

TEST_F(ScriptedEvents, ElementDatesInWords) {
    UseEvents("<dates><d>01/05/2021</d><d>12/31/2020</d><d>02/30/2021</d><d>soon</d><d/></dates>");
    QStringList words;
    for (XMLElement* d = FirstElement(store.Root(TCampaignFile::Events), "d"); d;
         d = d->NextSiblingElement("d"))
        words.append(TCampaignTx::GetElementDateText(d));
    EXPECT_EQ(words, QStringList({"Jan. 5th, 2021", "Dec. 31st, 2020", "", "", ""}));
}

// ---- Outcomes -------------------------------------------------------------------------------------------

TEST_F(ScriptedEvents, OutcomesAreCollectedInFileOrder) {
    TIntKeyList list;
    int marker = 0;
    list.Add(9, &marker);
    TCampaignTx::CollectEventOutcomes(Event("OIL_SPILL"), list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.KeyAt(1), 0);
    EXPECT_EQ(list.KeyAt(2), 0);
    EXPECT_EQ(TCampaignTx::GetOutcomeHeadline(Items(list).at(1)), "Spill blamed on lax rules");
    EXPECT_EQ(TCampaignTx::GetOutcomeHeadline(Items(list).at(2)), "Quick clean-up praised");

    UseEvents("<events><scripted_events><event id='A'><outcomes><note/></outcomes></event>"
              "<event id='B'/></scripted_events></events>");
    TIntKeyList none;
    TCampaignTx::CollectEventOutcomes(Event("A"), none);
    TCampaignTx::CollectEventOutcomes(Event("B"), none);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(CompactXml(Event("B")), "<event id=\"B\"/>");
}

TEST_F(ScriptedEvents, OutcomeFieldsReadAndStoreTheirTextsUnchecked) {
    struct TField {
        const char* name;
        QString (*get)(const XMLElement*);
        void (*set)(XMLElement*, const QString&);
        const char* stored;
    };
    const TField fields[] = {
        {"headline", TCampaignTx::GetOutcomeHeadline, TCampaignTx::SetOutcomeHeadline,
         "Spill blamed on lax rules"},
        {"chance", TCampaignTx::GetOutcomeChance, TCampaignTx::SetOutcomeChance, "70"},
        {"target_issue_center", TCampaignTx::GetOutcomeTargetIssueCenter,
         TCampaignTx::SetOutcomeTargetIssueCenter, "far_left"},
        {"distance_issue_center_moves", TCampaignTx::GetOutcomeDistanceIssueCenterMoves,
         TCampaignTx::SetOutcomeDistanceIssueCenterMoves, "2"},
        {"chance_issue_center_moves", TCampaignTx::GetOutcomeChanceIssueCenterMoves,
         TCampaignTx::SetOutcomeChanceIssueCenterMoves, "80"},
        {"profile_change", TCampaignTx::GetOutcomeProfileChange, TCampaignTx::SetOutcomeProfileChange, "2"},
    };
    XMLElement* outcome = Outcome(Event("OIL_SPILL"), 0);
    EXPECT_EQ(TCampaignTx::GetOutcomeIssueAffected(outcome), "FJORDS");
    for (const TField& field : fields) {
        SCOPED_TRACE(field.name);
        EXPECT_EQ(field.get(outcome), field.stored);
        field.set(outcome, "250");
        EXPECT_EQ(field.get(outcome), "250");
        field.set(outcome, "");
        EXPECT_EQ(field.get(outcome), "");
        field.set(outcome, "-4");
        EXPECT_EQ(field.get(outcome), "-4");
        EXPECT_EQ(CountChildElements(outcome, field.name), 1);
    }

    // A hand-made outcome: missing fields read empty, and a setter gives them their element.
    UseEvents("<events><scripted_events><event id='A'><outcomes><outcome><headline/></outcome></outcomes>"
              "</event></scripted_events></events>");
    XMLElement* bare = Outcome(Event("A"), 0);
    EXPECT_EQ(TCampaignTx::GetOutcomeIssueAffected(bare), "");
    EXPECT_EQ(TCampaignTx::GetOutcomeChance(bare), "");
    EXPECT_EQ(CompactXml(bare), "<outcome><headline/></outcome>");
    TCampaignTx::SetOutcomeHeadline(bare, "Storm");
    TCampaignTx::SetOutcomeChance(bare, "5");
    store.SetOutcomeIssueAffected(bare, "TAX");
    EXPECT_EQ(CompactXml(bare),
              "<outcome><headline>Storm</headline><chance>5</chance><issue_affected id=\"TAX\"/></outcome>");
}

TEST_F(ScriptedEvents, DuplicatedOutcomeStandsLastWithItsOwnEffects) {
    XMLElement* source = Outcome(Event("OIL_SPILL"), 0);
    const QString sourceBefore = CompactXml(source);
    XMLElement* copy = TCampaignTx::DuplicateOutcome(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Outcome(Event("OIL_SPILL"), 2), copy);
    EXPECT_EQ(TCampaignTx::GetOutcomeHeadline(copy), "Spill blamed on lax rules 2");
    EXPECT_EQ(EffectSummaries(copy), EffectSummaries(source));

    TCampaignTx::SetEffectId(FirstElement(FirstElement(copy, "effects"), "party"), "SOC");
    TCampaignTx::RemoveOutcome(Outcome(Event("OIL_SPILL"), 1));
    EXPECT_EQ(CompactXml(source), sourceBefore);
    EXPECT_EQ(Outcome(Event("OIL_SPILL"), 1), copy);
    EXPECT_EQ(Outcome(Event("OIL_SPILL"), 2), nullptr);

    TCampaignTx::SetOutcomeHeadline(copy, "");
    EXPECT_EQ(TCampaignTx::GetOutcomeHeadline(TCampaignTx::DuplicateOutcome(copy)), "2");
    tinyxml2::XMLDocument loose;
    loose.Parse("<outcome/>");
    EXPECT_EQ(TCampaignTx::DuplicateOutcome(loose.RootElement()), nullptr);
}

TEST_F(ScriptedEvents, ChangingTheIssueRetargetsOnlyIssuePositionEffectsItCannotKeep) {
    struct TCase {
        const char* label;
        const char* fromIssue;
        const char* words; // issue_position effects, by target word
        const char* toIssue;
        QStringList expected;
    };
    const TCase cases[] = {
        {"position to attribute",
         "FJORDS",
         "far_left,center",
         "INTEGRITY",
         {"issue_position normal, momentum 1", "issue_position normal, momentum 1"}},
        {"letter case is ignored",
         "FJORDS",
         "Strong,VERY WEAK,far_left",
         "INTEGRITY",
         {"issue_position Strong, momentum 1", "issue_position VERY WEAK, momentum 1",
          "issue_position normal, momentum 1"}},
        {"attribute to position",
         "INTEGRITY",
         "strong,very strong",
         "TAX",
         {"issue_position center, momentum 1", "issue_position center, momentum 1"}},
        {"no issue has the id",
         "TAX",
         "left,weak",
         "NOWHERE",
         {"issue_position left, momentum 1", "issue_position center, momentum 1"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.label);
        QString effects;
        for (const QString& word : QString(c.words).split(','))
            effects += "<issue_position id='" + word + "'><momentum>1</momentum></issue_position>";
        const QString xml = "<events><scripted_events><event id='A'><outcomes><outcome>"
                            "<issue_affected id='" +
                            QString(c.fromIssue) +
                            "'/><target_issue_center>far_left</target_issue_center><effects>"
                            "<leader id='weak'><momentum>1</momentum></leader>" +
                            effects + "<party id='far_left'><financial>9</financial></party>" +
                            "</effects></outcome></outcomes></event></scripted_events></events>";
        UseEvents(xml.toUtf8().constData());
        XMLElement* outcome = Outcome(Event("A"), 0);

        store.SetOutcomeIssueAffected(outcome, c.toIssue);
        EXPECT_EQ(TCampaignTx::GetOutcomeIssueAffected(outcome), c.toIssue);
        EXPECT_EQ(EffectSummaries(outcome), QStringList{"leader weak, momentum 1"} + c.expected +
                                                QStringList{"party far_left, financial 9"});
        EXPECT_EQ(TCampaignTx::GetOutcomeTargetIssueCenter(outcome), "far_left");
    }
}

// ---- Effects --------------------------------------------------------------------------------------------

TEST_F(ScriptedEvents, EffectsOfEveryNameAreCollectedAfterWhatTheListHolds) {
    UseEvents("<events><scripted_events><event id='A'><outcomes>"
              "<outcome><effects><leader id='L'><momentum>1</momentum></leader>text<!--c-->"
              "<bonus id='B'><financial>5</financial></bonus></effects></outcome>"
              "<outcome><headline>none</headline></outcome>"
              "</outcomes></event></scripted_events></events>");
    TIntKeyList list;
    int marker = 0;
    list.Add(3, &marker);
    TCampaignTx::CollectOutcomeEffects(Outcome(Event("A"), 0), list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.DataAt(0), &marker);
    EXPECT_EQ(TCampaignTx::GetEffectSummary(Items(list).at(1)), "leader L, momentum 1");
    EXPECT_EQ(TCampaignTx::GetEffectSummary(Items(list).at(2)), "bonus B, financial 5");
    EXPECT_EQ(list.KeyAt(2), 0);

    XMLElement* bare = Outcome(Event("A"), 1);
    TCampaignTx::CollectOutcomeEffects(bare, list);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(CompactXml(bare), "<outcome><headline>none</headline></outcome>");
}

TEST_F(ScriptedEvents, EffectKindsAndChangeKindsHaveTheirCodes) {
    struct TCase {
        const char* xml;
        int kind;
        int changeKind;
        const char* summary;
    };
    const TCase cases[] = {
        {"<issue_position id='left'><momentum>-1</momentum></issue_position>", 0, 0,
         "issue_position left, momentum -1"},
        {"<leader id='L'><financial>-500</financial></leader>", 1, 1, "leader L, financial -500"},
        {"<vice_leader id='V1'><momentum>2</momentum></vice_leader>", 2, 0, "vice_leader V1, momentum 2"},
        {"<party id='SOC'><financial/></party>", 3, 1, "party SOC, financial "},
        {"<Leader><Momentum>1</Momentum></Leader>", -1, -1, "Leader , Momentum 1"},
        {"<party id='SOC'/>", 3, -1, "party SOC,  "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.xml);
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.Parse(c.xml), tinyxml2::XML_SUCCESS);
        const QString before = CompactXml(&document);
        XMLElement* effect = document.RootElement();
        EXPECT_EQ(TCampaignTx::GetEffectKind(effect), c.kind);
        EXPECT_EQ(TCampaignTx::GetEffectChangeKind(effect), c.changeKind);
        EXPECT_EQ(TCampaignTx::GetEffectSummary(effect), c.summary);
        EXPECT_EQ(CompactXml(&document), before) << "reading creates nothing";
    }
    EXPECT_EQ(TCampaignTx::GetEffectKind(nullptr), -1);
    EXPECT_EQ(TCampaignTx::GetEffectSummary(nullptr), " ,  ");
}

TEST_F(ScriptedEvents, ChangingAnEffectKeepsWhatTheChangeDoesNotName) {
    tinyxml2::XMLDocument document;
    document.Parse(
        "<effects><leader id='SOC_HALVORSEN' note='n'><financial>2500</financial></leader></effects>");
    XMLElement* effect = document.RootElement()->FirstChildElement();

    TCampaignTx::SetEffectKind(effect, "party");
    EXPECT_EQ(CompactXml(effect),
              "<party id=\"SOC_HALVORSEN\" note=\"n\"><financial>2500</financial></party>");
    TCampaignTx::SetEffectId(effect, "SOC");
    TCampaignTx::SetEffectChangeKind(effect, "momentum");
    TCampaignTx::SetEffectChangeAmount(effect, "-2");
    EXPECT_EQ(CompactXml(effect), "<party id=\"SOC\" note=\"n\"><momentum>-2</momentum></party>");

    // A word that cannot name an element would make the saved file unreadable.
    for (const char* word : {"", "two words", "<party>", "1party", "party/"}) {
        SCOPED_TRACE(word);
        TCampaignTx::SetEffectKind(effect, word);
        TCampaignTx::SetEffectChangeKind(effect, word);
        EXPECT_EQ(CompactXml(effect), "<party id=\"SOC\" note=\"n\"><momentum>-2</momentum></party>");
    }

    // A hand-made effect without a change gets one.
    document.Parse("<effects><leader/><party/></effects>");
    XMLElement* leader = document.RootElement()->FirstChildElement("leader");
    XMLElement* party = document.RootElement()->FirstChildElement("party");
    TCampaignTx::SetEffectChangeAmount(leader, "1");
    TCampaignTx::SetEffectChangeKind(party, "financial");
    TCampaignTx::SetEffectId(party, "CON");
    EXPECT_EQ(
        CompactXml(document.RootElement()),
        "<effects><leader><momentum>1</momentum></leader><party id=\"CON\"><financial>0</financial></party>"
        "</effects>");
}

TEST_F(ScriptedEvents, AddedDuplicatedAndRemovedEffects) {
    UseEvents("<events><scripted_events><event id='A'><outcomes>"
              "<outcome><effects><party id='SOC' x='1'><momentum>1</momentum></party>"
              "<leader id='CON_ABERNATHY'><financial>-9</financial></leader></effects></outcome>"
              "<outcome/>"
              "</outcomes></event></scripted_events></events>");
    XMLElement* outcome = Outcome(Event("A"), 0);
    XMLElement* added = store.AddOutcomeEffect(outcome);
    EXPECT_EQ(TCampaignTx::GetEffectSummary(added), "leader SOC_HALVORSEN, momentum 0");

    TIntKeyList list;
    TCampaignTx::CollectOutcomeEffects(outcome, list);
    XMLElement* copy = TCampaignTx::DuplicateEffect(Items(list).at(0));
    EXPECT_EQ(EffectSummaries(outcome),
              QStringList({"party SOC, momentum 1", "leader CON_ABERNATHY, financial -9",
                           "leader SOC_HALVORSEN, momentum 0", "party SOC, momentum 1"}));
    EXPECT_EQ(copy->Attribute("x"), nullptr);

    for (XMLElement* effect : Items(list))
        TCampaignTx::RemoveOutcomeEffect(effect);
    TCampaignTx::RemoveOutcomeEffect(copy);
    EXPECT_EQ(CompactXml(outcome), "<outcome><effects/></outcome>");

    // An outcome without effects gets its effects element; a campaign without leaders gives an empty target.
    XMLElement* bare = Outcome(Event("A"), 1);
    EXPECT_EQ(TCampaignTx::GetEffectSummary(store.AddOutcomeEffect(bare)),
              "leader SOC_HALVORSEN, momentum 0");
    store.NewDocument(TCampaignFile::Parties).Parse("<parties><party id='SOC'><leaders/></party></parties>");
    XMLElement* targetless = store.AddOutcomeEffect(bare);
    EXPECT_EQ(CompactXml(targetless), "<leader id=\"\"><momentum>0</momentum></leader>");
    XMLElement* targetlessCopy = TCampaignTx::DuplicateEffect(targetless);
    targetless->DeleteAttribute("id");
    EXPECT_EQ(CompactXml(TCampaignTx::DuplicateEffect(targetless)), CompactXml(targetlessCopy));
    EXPECT_EQ(store.AddOutcomeEffect(nullptr), nullptr);
}

// ---- Conditions -----------------------------------------------------------------------------------------

TEST_F(ScriptedEvents, ConditionsAreCollectedAndLabelled) {
    EXPECT_EQ(ConditionLabels(Event("TAX_LEAK")),
              QStringList({"leader CON_ABERNATHY", "event_occurred OIL_SPILL"}));

    UseEvents("<events><scripted_events><event id='A'><conditions>"
              "<condition type='who'><vice_leader id='V1'/></condition><note/>"
              "<condition type='who'><Party id='SOC'/></condition>"
              "<condition type='who'><party/></condition>"
              "</conditions></event><event id='B'/></scripted_events></events>");
    EXPECT_EQ(ConditionLabels(Event("A")), QStringList({"vice_leader V1", " SOC", "party "}));
    TIntKeyList list;
    TCampaignTx::CollectEventConditions(Event("B"), list);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(CompactXml(Event("B")), "<event id=\"B\"/>");

    struct TCase {
        const char* word;
        int code;
    };
    for (const TCase& c :
         {TCase{"leader", 0}, TCase{"vice_leader", 1}, TCase{"party", 2}, TCase{"event_occurred", 3},
          TCase{"event_not_occurred", 4}, TCase{"Leader", -1}, TCase{"", -1}}) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(TCampaignTx::ParseConditionType(c.word), c.code);
    }
}

TEST_F(ScriptedEvents, OtherEventIdsComeEarliestFirstWithoutTheGivenEvent) {
    UseEvents("<events><scripted_events>"
              "<event id='MAR'><start_date>03/01/2021</start_date></event>"
              "<event id='JAN'><start_date>01/15/2021</start_date></event>"
              "<event id='FEB'><start_date>02/10/2021</start_date></event>"
              "</scripted_events></events>");
    QStringList ids = {"kept"};
    store.ListOtherEventIds(ids, Event("MAR"));
    EXPECT_EQ(ids, QStringList({"kept", "JAN", "FEB"}));

    UseEvents("<events><scripted_events><event id='ONLY'><start_date>03/01/2021</start_date></event>"
              "</scripted_events></events>");
    QStringList none;
    store.ListOtherEventIds(none, Event("ONLY"));
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(ScriptedEvents, ChangingAConditionsTypeKeepsItsTargetUntilTheTargetIsSet) {
    struct TCase {
        const char* before;
        const char* word;
        const char* after;
    };
    const TCase cases[] = {
        {"<condition type='who'><leader id='L'/></condition>", "event_not_occurred",
         "<condition type=\"event\"><event_not_occurred id=\"L\"/></condition>"},
        {"<condition type='event'><event_occurred id='E2'/></condition>", "party",
         "<condition type=\"who\"><party id=\"E2\"/></condition>"},
        {"<condition><party id='P'/></condition>", "event_occurred",
         "<condition type=\"event\"><event_occurred id=\"P\"/></condition>"},
        {"<condition type='event'><event_occurred id='E2'/></condition>", "rally",
         "<condition type=\"who\"><rally id=\"E2\"/></condition>"},
        {"<condition type='event'><event_occurred id='E2'/></condition>", "two words",
         "<condition type=\"event\"><event_occurred id=\"E2\"/></condition>"},
        {"<condition type='event'/>", "vice_leader",
         "<condition type=\"who\"><vice_leader id=\"\"/></condition>"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.before + std::string(" + ") + c.word);
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.Parse(c.before), tinyxml2::XML_SUCCESS);
        TCampaignTx::SetConditionType(document.RootElement(), c.word);
        EXPECT_EQ(CompactXml(document.RootElement()), c.after);
    }

    tinyxml2::XMLDocument document;
    document.Parse("<conditions><condition type='who'><leader/></condition><condition type='event'/>"
                   "<condition/></conditions>");
    XMLElement* first = document.RootElement()->FirstChildElement();
    TCampaignTx::SetConditionTargetId(first, "SOC_DUMONT");
    TCampaignTx::SetConditionTargetId(first->NextSiblingElement(), "TAX_LEAK");
    TCampaignTx::SetConditionTargetId(document.RootElement()->LastChildElement(), "CON_ABERNATHY");
    EXPECT_EQ(CompactXml(document.RootElement()),
              "<conditions><condition type=\"who\"><leader id=\"SOC_DUMONT\"/></condition>"
              "<condition type=\"event\"><event_occurred id=\"TAX_LEAK\"/></condition>"
              "<condition><leader id=\"CON_ABERNATHY\"/></condition></conditions>");
}

TEST_F(ScriptedEvents, AddedAndRemovedConditions) {
    XMLElement* leak = Event("TAX_LEAK");
    XMLElement* added = store.AddEventCondition(leak);
    EXPECT_EQ(CompactXml(added), "<condition type=\"who\"><leader id=\"SOC_HALVORSEN\"/></condition>");
    EXPECT_EQ(ConditionLabels(leak),
              QStringList({"leader CON_ABERNATHY", "event_occurred OIL_SPILL", "leader SOC_HALVORSEN"}));

    TIntKeyList list;
    TCampaignTx::CollectEventConditions(leak, list);
    TCampaignTx::RemoveEventCondition(Items(list).at(1));
    EXPECT_EQ(ConditionLabels(leak), QStringList({"leader CON_ABERNATHY", "leader SOC_HALVORSEN"}));

    // An event without conditions gets its conditions element; a campaign without leaders an empty target.
    UseEvents("<events><scripted_events><event id='A'><name>a</name></event></scripted_events></events>");
    store.NewDocument(TCampaignFile::Parties).Parse("<parties><party id='SOC'/></parties>");
    store.AddEventCondition(Event("A"));
    EXPECT_EQ(CompactXml(Event("A")), "<event id=\"A\"><name>a</name><conditions><condition type=\"who\">"
                                      "<leader id=\"\"/></condition></conditions></event>");
    EXPECT_EQ(store.AddEventCondition(nullptr), nullptr);
}
