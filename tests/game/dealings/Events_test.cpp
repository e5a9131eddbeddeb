#include "Campaign_tx.h"
#include "Daily_news.h"
#include "Endorser_world.h"
#include "Events.h"
#include "Game_engine.h"
#include "News_story.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Round_trip.h"
#include "Scripted_draws.h"
#include "Scripted_messages.h"
#include "Test_support.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

TRandomSourceOverride Script(std::deque<int> draws) {
    return TRandomSourceOverride(std::make_unique<TScriptedDraws>(std::move(draws)));
}

// The endorser tests' game with the test campaign's candidates, its events read from the campaign, every
// unit of population 100 and a standing of 0 for every candidate on every issue; the game is on day 44270
// (15 March 2021).
class EventsTest : public testing::Test {
protected:
    TEndorserWorld world{{"SOC_HALVORSEN", "SOC_DUMONT"}, {"CON_ABERNATHY"}, {"GRN_OKAFOR"}};
    TEvents& events = world.engine.Events;
    TCampaignTx store;

    void SetUp() override {
        ASSERT_TRUE(store.LoadFolder(FixturePath("campaigns/rivira-mini")));
        const auto setPopulation = [](TPU* unit, auto&& self) -> void {
            unit->Description.Population =
                unit->GetFundamentalCount() ? 100.0 * unit->GetFundamentalCount() : 100.0;
            for (int i = 0; i < unit->GetChildCount(); ++i)
                self(unit->GetChild(i), self);
        };
        setPopulation(world.engine.RootUnit.get(), setPopulation);
        ReadScriptedEvents(world.engine, store);
        world.engine.Calendar.CurrentDate = 44270;
    }
    TEvent* Event(const char* id) const {
        for (int i = 0; i < events.GetEventCount(); ++i)
            if (events.GetEvent(i)->Id == QLatin1String(id))
                return events.GetEvent(i);
        return nullptr;
    }
    QStringList NotesOf(int player) const { return world.Player(player)->Notes; }
};

} // namespace

TEST_F(EventsTest, BuiltFromTheCampaignsEvents) {
    ASSERT_EQ(events.GetEventCount(), 3);
    const TEvent* spill = Event("OIL_SPILL");
    EXPECT_EQ(spill->TimesLeft, 1);
    EXPECT_TRUE(spill->WillOccur);
    EXPECT_EQ(spill->Chance, 10);
    EXPECT_EQ(spill->StartDate, 44242);
    EXPECT_EQ(spill->EndDate, 44270);
    ASSERT_EQ(spill->GetConditionCount(), 1);
    EXPECT_EQ(spill->GetCondition(0)->Kind, EventCode::EventNotOccurred);
    EXPECT_EQ(spill->GetOutcomeCount(), 2);
    EXPECT_EQ(spill->OutcomeChanceTotal, 100);
    const TEventOutcome* blamed = spill->GetOutcome(0);
    EXPECT_EQ(blamed->Issue, world.engine.RootUnit->Issues.FindIssue(QStringLiteral("FJORDS")));
    EXPECT_EQ(blamed->TargetIssueCenter, -1) << "far_left is no position word";
    EXPECT_EQ(Event("FERRY_STRIKE")->GetOutcome(0)->TargetIssueCenter, 2);
    EXPECT_EQ(blamed->UnitChance, 100);
    ASSERT_EQ(blamed->GetEffectCount(), 2);
    EXPECT_EQ(blamed->GetEffect(0)->Target, EventCode::TargetIssuePosition);
    EXPECT_EQ(blamed->GetEffect(1)->Target, EventCode::TargetParty);
    EXPECT_EQ(blamed->GetEffect(1)->Amount, -1);
    EXPECT_EQ(Event("FERRY_STRIKE")->GetCondition(0)->Kind, EventCode::Party);
    EXPECT_EQ(Event("TAX_LEAK")->GetConditionCount(), 2);

    EXPECT_EQ(TEvents::ParseConditionKind(QStringLiteral("LeAdEr")), EventCode::Leader);
    EXPECT_EQ(TEvents::ParseEffectType(QStringLiteral("MOMENTUM")), EventCode::Momentum);
    EXPECT_EQ(TEvents::ParseEffectTarget(QStringLiteral("vice_leader")), EventCode::TargetViceLeader);
}

TEST_F(EventsTest, EachConditionKindHoldsAndFails) {
    world.GiveRunningMate(1, "MATE");
    TEvent probe;
    probe.AddCondition(std::make_unique<TEventCondition>());
    TEventCondition& condition = *probe.GetCondition(0);
    struct TCase {
        int kind;
        const char* id;
        bool holds;
    };
    events.MarkOccurred(Event("OIL_SPILL"));
    const TCase cases[] = {
        {EventCode::Who, "CON_ABERNATHY", true},
        {EventCode::Leader, "CON_ABERNATHY", true},
        {EventCode::Leader, "NOBODY", false},
        {EventCode::EventOccurred, "OIL_SPILL", true},
        {EventCode::EventOccurred, "oil_spill", false},
        {EventCode::EventOccurred, "TAX_LEAK", false},
        {EventCode::EventNotOccurred, "OIL_SPILL", false},
        {EventCode::EventNotOccurred, "TAX_LEAK", true},
        {EventCode::ViceLeader, "MATE", true},
        {EventCode::ViceLeader, "OTHER", false},
        {EventCode::Party, "GRN", true},
        {EventCode::Party, "LIB", false},
        {9, "anything", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.id);
        condition.Kind = c.kind;
        condition.Id = QString::fromLatin1(c.id);
        EXPECT_EQ(events.ConditionsMet(&probe), c.holds);
    }
    world.Player(2)->Eliminated = true;
    world.Player(1)->Eliminated = true;
    for (const auto& [kind, id] :
         {std::pair{EventCode::Leader, "CON_ABERNATHY"}, std::pair{EventCode::ViceLeader, "MATE"}}) {
        condition.Kind = kind;
        condition.Id = QString::fromLatin1(id);
        EXPECT_FALSE(events.ConditionsMet(&probe)) << "the player is out of the race";
    }
}

TEST_F(EventsTest, OutcomesAreDrawnByWeight) {
    TEvent event;
    for (const int chance : {50, 50}) {
        auto outcome = std::make_unique<TEventOutcome>();
        outcome->Chance = chance;
        event.AddOutcome(std::move(outcome));
    }
    auto script = std::make_unique<TRandomSourceOverride>(
        std::make_unique<TScriptedDraws>(std::deque<int>{0, 50, 51, 99}));
    for (const int expected : {0, 0, 1, 1})
        EXPECT_EQ(event.PickOutcome(), event.GetOutcome(expected));
    script.reset();
    TEvent none;
    EXPECT_EQ(none.PickOutcome(), nullptr);
}

TEST_F(EventsTest, TheDailyPassOverTheCampaignsEvents) {
    // 15 March is OIL_SPILL's last day and it will occur: it fires without a draw, picking its first
    // outcome; its effects draw once per unit for the CON party (the position effect names no position).
    // FERRY_STRIKE draws its chance (fails), TAX_LEAK sees OIL_SPILL occurred and draws (fails).
    auto script = Script({/*ferry*/ 9999, /*outcome*/ 10, /*centres move*/ 0, /*CON in 4 units*/ 0, 0, 0, 0,
                          /*leak*/ 9999});
    events.ProcessDay();
    EXPECT_EQ(Event("OIL_SPILL")->TimesLeft, 0);
    EXPECT_TRUE(events.HasOccurred(QStringLiteral("OIL_SPILL")));
    EXPECT_EQ(Event("FERRY_STRIKE")->TimesLeft, 1);
    TLeader* abernathy = world.leaders[2];
    EXPECT_DOUBLE_EQ(world.UnitIssue("SUD_ELV", "FJORDS")->GetValueFor(abernathy), -1);
    EXPECT_DOUBLE_EQ(world.UnitIssue("NORD_HAVN", "FJORDS")->Importance, 3);
    EXPECT_DOUBLE_EQ(world.UnitIssue("NORD_HAVN", "FJORDS")->Centre, 1)
        << "an unknown target keeps the centre on the scale";
    EXPECT_EQ(NotesOf(0).first(), QStringLiteral("Event \"Spill blamed on lax rules\" has occurred."));
    EXPECT_EQ(NotesOf(0).last(),
              QStringLiteral("Event caused a momentum change of -3 for CON_ABERNATHYson's campaign."))
        << "standing -1 everywhere on an issue now of profile 3";
    EXPECT_TRUE(NotesOf(3).contains(
        QStringLiteral("Event increases FJORDS issue profile by 2 to High, speeches replenished.")));
    EXPECT_TRUE(NotesOf(3).contains(QStringLiteral(
        "Event moves all regional issue centers for FJORDS issue 2 positions towards Unknown.")));
    ASSERT_EQ(world.engine.News.Current()->Stories.size(), 1u);
    EXPECT_EQ(world.engine.News.Current()->Stories[0]->Kind, 3);
    EXPECT_EQ(world.engine.News.Current()->Stories[0]->Extent, 5);

    // Nothing fires on the next day: OIL_SPILL has no times left and its window has closed.
    world.engine.Calendar.CurrentDate += 1;
    auto next = Script({9999, 9999});
    events.ProcessDay();
    EXPECT_EQ(Event("OIL_SPILL")->TimesLeft, 0);
}

TEST_F(EventsTest, WindowsCountsAndEventsWithoutOutcomes) {
    TEvent* leak = Event("TAX_LEAK");
    leak->Conditions.reset();
    leak->Chance = 100;
    for (auto& event : *events.Events)
        if (event.get() != leak)
            event->StartDate = event->EndDate = 0;
    struct TCase {
        const char* name;
        double today;
        int timesLeft;
        bool fires;
    };
    for (const TCase& c :
         {TCase{"before the window", 44264, 1, false}, TCase{"first day", 44265, 1, true},
          TCase{"last day", 44317, 1, true}, TCase{"after", 44318, 1, false},
          TCase{"no times left", 44270, 0, false}, TCase{"no limit below 0", 44270, -3, true}}) {
        SCOPED_TRACE(c.name);
        world.engine.Calendar.CurrentDate = c.today;
        leak->TimesLeft = c.timesLeft;
        std::deque<int> draws;
        if (c.fires)
            draws = {/*chance*/ 0,
                     /*outcome*/ 0,
                     /*centres stay*/ 9999,
                     /*CON_ABERNATHY in 4 units*/ 0,
                     0,
                     0,
                     0};
        auto script = Script(draws);
        events.ProcessDay();
        EXPECT_EQ(leak->TimesLeft, c.fires ? c.timesLeft - 1 : c.timesLeft);
    }
    leak->Outcomes->clear();
    leak->TimesLeft = 1;
    auto none = Script({});
    events.ProcessDay();
    EXPECT_EQ(leak->TimesLeft, 1) << "an event without outcomes is never fired and draws nothing";
}

TEST_F(EventsTest, EffectsOnMomentumAndMoney) {
    TIssue* fjords = world.engine.RootUnit->Issues.FindIssue(QStringLiteral("FJORDS"));
    TEventOutcome outcome;
    outcome.Issue = fjords;
    const auto effect = [&](int target, int type, const char* id, int amount) {
        outcome.Effects.reset();
        auto made = std::make_unique<TEventEffect>(target, type);
        made->TargetId = QString::fromLatin1(id);
        made->Amount = amount;
        outcome.AddEffect(std::move(made));
    };
    TLeader* okafor = world.leaders[3];
    okafor->Funds.Funds = 100;
    effect(EventCode::TargetLeader, EventCode::Financial, "GRN_OKAFOR", -50000);
    events.ApplyEffects(&outcome);
    EXPECT_DOUBLE_EQ(okafor->Funds.Funds, -49900);
    EXPECT_EQ(okafor->Funds.Expenses.size(), 1);

    effect(EventCode::TargetParty, EventCode::Financial, "SOC", 250000);
    world.Player(1)->Eliminated = true;
    events.ApplyEffects(&outcome);
    EXPECT_DOUBLE_EQ(world.leaders[0]->Funds.Funds, 250000);
    EXPECT_DOUBLE_EQ(world.leaders[1]->Funds.Funds, 0) << "out of the race";

    world.UnitIssue("NORD_HAVN", "FJORDS")->SetValueFor(okafor, 1);
    effect(EventCode::TargetLeader, EventCode::Momentum, "GRN_OKAFOR", 3);
    {
        auto all = Script({0, 0, 0, 0});
        events.ApplyEffects(&outcome);
    }
    EXPECT_DOUBLE_EQ(world.UnitIssue("NORD_HAVN", "FJORDS")->GetValueFor(okafor), 2);
    EXPECT_DOUBLE_EQ(world.UnitIssue("SUD_LUND", "FJORDS")->GetValueFor(okafor), 2);

    world.GiveRunningMate(1, "MATE");
    effect(EventCode::TargetViceLeader, EventCode::Momentum, "MATE", -5);
    {
        auto all = Script({0, 0, 0, 0});
        events.ApplyEffects(&outcome);
    }
    EXPECT_DOUBLE_EQ(world.UnitIssue("SUD_ELV", "FJORDS")->GetValueFor(world.leaders[1]), -2)
        << "a running mate's player moves even out of the race";
    effect(EventCode::TargetViceLeader, EventCode::Financial, "MATE", 900);
    events.ApplyEffects(&outcome);

    // The issue position: only leaders holding it, each unit at 10 x (command + 1) percent.
    auto position = std::make_unique<TIssuePosition>(2, false);
    position->Id = QStringLiteral("FJ_LEFT");
    fjords->AddPosition(std::move(position));
    world.leaders[2]->Platform.AddIssue(2, world.engine.Issues.FindIssue(QStringLiteral("FJORDS")), false);
    world.leaders[2]->CommandStrength = 4.5;
    effect(EventCode::TargetIssuePosition, EventCode::Financial, "fj_left", 1);
    {
        auto draws = Script({5499, 5500, 0, 9999});
        events.ApplyEffects(&outcome);
    }
    EXPECT_DOUBLE_EQ(world.UnitIssue("NORD_HAVN", "FJORDS")->GetValueFor(world.leaders[2]), 1);
    EXPECT_DOUBLE_EQ(world.UnitIssue("NORD_FJELL", "FJORDS")->GetValueFor(world.leaders[2]), 0);
    EXPECT_DOUBLE_EQ(world.UnitIssue("SUD_ELV", "FJORDS")->GetValueFor(world.leaders[2]), 1);
    EXPECT_DOUBLE_EQ(world.UnitIssue("SUD_ELV", "FJORDS")->GetValueFor(world.leaders[0]), 0);
}

TEST_F(EventsTest, ProfileAndCentreMovesWithTheirNotes) {
    TEventOutcome outcome;
    outcome.Issue = world.engine.RootUnit->Issues.FindIssue(QStringLiteral("TAX"));
    struct TCase {
        int change;
        double level;
        const char* note;
    };
    for (const TCase& c :
         {TCase{7, 4, "Event increases TAX issue profile by 3 to Very High, speeches replenished."},
          TCase{0, 4, "Event replenishes speeches for TAX issue issue."},
          TCase{-9, 1, "Event decreases TAX issue profile by -3 to Low, speeches replenished."}}) {
        SCOPED_TRACE(c.change);
        for (const auto& player : world.engine.Players.List) {
            player->PolicySpeeches = TPolicySpeeches(world.engine.Issues);
            player->PolicySpeeches.SetAvailable(QStringLiteral("TAX"), false);
            player->PolicySpeeches.SetAvailable(QStringLiteral("FJORDS"), false);
        }
        outcome.ProfileChange = c.change;
        events.ApplyProfileChange(&outcome);
        for (const auto& player : world.engine.Players.List) {
            EXPECT_TRUE(player->PolicySpeeches.IsAvailable(QStringLiteral("TAX")));
            EXPECT_FALSE(player->PolicySpeeches.IsAvailable(QStringLiteral("FJORDS")));
        }
        EXPECT_DOUBLE_EQ(world.UnitIssue("SUD_LUND", "TAX")->Importance, c.level);
        EXPECT_EQ(NotesOf(0).last(), QString::fromLatin1(c.note));
    }

    outcome.IssueCenterChance = 100;
    outcome.IssueCenterDistance = 3;
    outcome.TargetIssueCenter = 2;
    const std::pair<const char*, double> centres[] = {
        {"NORD_HAVN", 6.2}, {"NORD_FJELL", 2}, {"SUD_ELV", 4}, {"SUD_LUND", 1}};
    for (const auto& [unit, centre] : centres)
        world.UnitIssue(unit, "TAX")->Centre = centre;
    {
        auto moves = Script({0});
        events.MoveIssueCenters(&outcome);
    }
    EXPECT_DOUBLE_EQ(world.UnitIssue("NORD_HAVN", "TAX")->Centre, 3.2);
    EXPECT_DOUBLE_EQ(world.UnitIssue("NORD_FJELL", "TAX")->Centre, 2);
    EXPECT_DOUBLE_EQ(world.UnitIssue("SUD_ELV", "TAX")->Centre, 2);
    EXPECT_DOUBLE_EQ(world.UnitIssue("SUD_LUND", "TAX")->Centre, 2);
    EXPECT_DOUBLE_EQ(world.UnitIssue("NORD", "TAX")->Centre, 2.6) << "the regions are rolled up";
    EXPECT_EQ(
        NotesOf(2).last(),
        QStringLiteral("Event moves all regional issue centers for TAX issue 3 positions towards Left."));
    outcome.IssueCenterChance = 0;
    const int notes = static_cast<int>(NotesOf(2).size());
    {
        auto fails = Script({0});
        events.MoveIssueCenters(&outcome);
    }
    EXPECT_EQ(NotesOf(2).size(), notes);
}

TEST_F(EventsTest, TheBlockRoundTripsAndRefusesConditionsOnNothing) {
    {
        TEvents empty(&world.engine);
        TSaveWriter writer;
        empty.Save(writer);
        EXPECT_EQ(QString::fromUtf8(writer.Bytes()), QStringLiteral("NULL\nNULL\nNULL\n"));
    }
    Event("FERRY_STRIKE")->GetOutcome(0)->Effects->clear();
    Event("TAX_LEAK")->GetOutcome(0)->Issue = nullptr;
    events.MarkOccurred(Event("OIL_SPILL"));
    Event("OIL_SPILL")->TimesLeft = 0;
    events.IssueTexts.emplace();
    events.IssueTexts->push_back(std::make_unique<TEventIssueTexts>());
    events.IssueTexts->back()->Issue = world.engine.RootUnit->Issues.FindIssue(QStringLiteral("TAX"));
    events.IssueTexts->back()->Texts = {QStringLiteral("one"), QString()};
    const TIssues& issues = world.engine.RootUnit->Issues;
    const QString written =
        ExpectRoundTrip([&](TSaveWriter& writer) { events.Save(writer); },
                        [&](TSaveReader& reader, TSaveWriter& writer) {
                            TEvents loaded(&world.engine);
                            loaded.Load(reader, issues);
                            EXPECT_TRUE(loaded.HasOccurred(QStringLiteral("OIL_SPILL")));
                            EXPECT_TRUE(loaded.GetEvent(0)->GetOutcome(0)->Effects.has_value());
                            loaded.Save(writer);
                        });
    const QStringList lines = written.split(QLatin1Char('\n'));
    const int spill = static_cast<int>(lines.indexOf(QStringLiteral("OIL_SPILL")));
    EXPECT_EQ(lines.mid(spill, 7), QStringList({"OIL_SPILL", "0", "1", "10", "44242", "44270", "1"}));
    EXPECT_EQ(lines.mid(lines.size() - 3), QStringList({"1", "OIL_SPILL", ""}));
    ExpectEveryCutFails(written, [&](TSaveReader& reader) { TEvents(&world.engine).Load(reader, issues); });

    ExpectEachEditFails(written,
                        {{QStringLiteral("\n5\nSOC\n"), QStringLiteral("\n5\nLIB\n")},
                         {QStringLiteral("\n3\nCON_ABERNATHY\n"), QStringLiteral("\n3\nNOBODY\n")},
                         {QStringLiteral("\nCON_ABERNATHY\n1\nOIL_SPILL\n"),
                          QStringLiteral("\nCON_ABERNATHY\n1\nNO_EVENT\n")},
                         {QStringLiteral("\nFJORDS\n"), QStringLiteral("\nFJORD\n")}},
                        [&](TSaveReader& reader) { TEvents(&world.engine).Load(reader, issues); });
}

TEST(EventsSetup, FaultsPassedOverGoToTheCreationReportAndNoWindowOpens) {
    TScriptedMessages messages;
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(FixturePath("campaigns/rivira-mini")));
    tinyxml2::XMLElement* strike =
        store.Root(TCampaignFile::Events)->FirstChildElement("scripted_events")->FirstChildElement("event");
    strike->FirstChildElement("chance_occurs")->SetText("often");
    strike->FirstChildElement("conditions")
        ->FirstChildElement()
        ->FirstChildElement()
        ->SetAttribute("id", "NONE");
    TEndorserWorld world{{"SOC_HALVORSEN", "SOC_DUMONT"}, {"CON_ABERNATHY"}, {"GRN_OKAFOR"}};
    ReadScriptedEvents(world.engine, store);
    const QStringList report = world.engine.Setup.Report.Texts();
    EXPECT_TRUE(
        report.contains("events.xml, events/scripted_events/event[FERRY_STRIKE]/chance_occurs: 'often' is "
                        "not a whole number; 0 is used"))
        << report.join(" | ").toStdString();
    EXPECT_TRUE(
        report.contains("events.xml, events/scripted_events/event[FERRY_STRIKE]/conditions: the condition "
                        "\"party\" names \"NONE\", which is not in the campaign; it is left out"))
        << report.join(" | ").toStdString();
    EXPECT_TRUE(messages.shown.empty());
}
