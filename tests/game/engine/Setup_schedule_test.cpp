// Scripted events, debates, interviewers and ad types of a new game, each read into a small game by hand.

#include "../dealings/Endorser_world.h"
#include "Borrowed_store.h"
#include "Campaign_tx.h"
#include "Qt_printers.h"
#include "Scripted_messages.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

namespace {

class SetupSchedule : public testing::Test {
protected:
    TEndorserWorld world;
    TCampaignTx store;
    TScriptedMessages messages;

    SetupSchedule() { world.engine.CampaignStore = BorrowStore(store); }

    void File(TCampaignFile file, const char* xml) {
        ASSERT_EQ(store.NewDocument(file).Parse(xml), tinyxml2::XML_SUCCESS);
    }
    TGameEngine& Engine() { return world.engine; }
    QStringList Report() const { return world.engine.Setup.Report.Texts(); }

    // The error a reader stops with, or an empty text when it did not stop.
    template <typename Read> QString ErrorOf(Read read) {
        try {
            read();
        } catch (const ECreationError& error) {
            return error.Message();
        }
        return QString();
    }
};

// The common part of an event; what follows goes inside it.
QByteArray Event(const char* id, const char* inside, const char* chance = "10") {
    return QStringLiteral(R"(<event id="%1"><times_can_occur>2</times_can_occur><will_occur>0</will_occur>
<chance_occurs>%3</chance_occurs><start_date>01/02/2021</start_date><end_date>03/04/2021</end_date>%2</event>)")
        .arg(QString::fromLatin1(id), QString::fromLatin1(inside), QString::fromLatin1(chance))
        .toUtf8();
}

} // namespace

TEST_F(SetupSchedule, EventsKeepTheFilesOrderAndWhatTheGameCannotRunNeverHappens) {
    const QByteArray outcome = R"(<outcomes><outcome><chance>30</chance><profile_change>-1</profile_change>
<chance_issue_center_moves>50</chance_issue_center_moves><distance_issue_center_moves>2</distance_issue_center_moves>
<target_issue_center>center</target_issue_center><headline>Strike!</headline><issue_affected id="TAX"/>
<effects><leader id="SOC_A"><momentum>-5</momentum></leader><party id="CON"/></effects></outcome>
<happening><chance>70</chance><profile_change>0</profile_change><chance_issue_center_moves>0</chance_issue_center_moves>
<distance_issue_center_moves>0</distance_issue_center_moves><target_issue_center>far_left</target_issue_center>
<headline/><issue_affected id="NOPE"/></happening></outcomes>)";
    const QByteArray xml =
        "<events><scripted_events>" +
        Event("STRIKE", ("<conditions><condition><LEADER id=\"SOC_A\"/></condition>"
                         "<condition><event_not_occurred id=\"GHOST\"/></condition></conditions>" +
                         outcome)
                            .constData()) +
        Event("QUIET", "") +
        Event("WEATHER", ("<conditions><c><weather id=\"x\"/></c></conditions>" + outcome).constData()) +
        Event("ABSENT", ("<conditions><c><party id=\"LIB\"/></c></conditions>" + outcome).constData()) +
        Event("ODD", R"(<outcomes><outcome><chance>1</chance><profile_change>0</profile_change>
<chance_issue_center_moves>0</chance_issue_center_moves><distance_issue_center_moves>0</distance_issue_center_moves>
<effects><leader id="SOC_A"><votes>3</votes></leader></effects></outcome></outcomes>)") +
        "</scripted_events></events>";
    File(TCampaignFile::Events, xml.constData());
    Engine().Setup.ReadScriptedEvents();

    const TEvents& events = Engine().Events;
    ASSERT_EQ(events.GetEventCount(), 5);
    const TEvent& strike = *events.GetEvent(0);
    EXPECT_EQ(strike.Id, QStringLiteral("STRIKE"));
    EXPECT_EQ(strike.TimesLeft, 2);
    EXPECT_FALSE(strike.WillOccur);
    EXPECT_EQ(strike.Chance, 10);
    EXPECT_LT(strike.StartDate, strike.EndDate);
    ASSERT_EQ(strike.GetConditionCount(), 1) << "a condition on an event the campaign lacks always holds";
    EXPECT_EQ(strike.GetCondition(0)->Kind, EventCode::Leader) << "kind words in any case";
    ASSERT_EQ(strike.GetOutcomeCount(), 2);
    EXPECT_EQ(strike.OutcomeChanceTotal, 100);
    const TEventOutcome& first = *strike.GetOutcome(0);
    EXPECT_EQ(first.ProfileChange, -1);
    EXPECT_EQ(first.IssueCenterChance, 50);
    EXPECT_EQ(first.IssueCenterDistance, 2);
    EXPECT_EQ(first.TargetIssueCenter, 4);
    EXPECT_EQ(first.UnitChance, 100);
    EXPECT_EQ(first.Headline, QStringLiteral("Strike!"));
    EXPECT_EQ(first.Issue, Engine().RootUnit->Issues.FindIssue(QStringLiteral("TAX")));
    ASSERT_EQ(first.GetEffectCount(), 1) << "an effect without a change is passed over";
    EXPECT_EQ(first.GetEffect(0)->Target, EventCode::TargetLeader);
    EXPECT_EQ(first.GetEffect(0)->Type, EventCode::Momentum);
    EXPECT_EQ(first.GetEffect(0)->TargetId, QStringLiteral("SOC_A"));
    EXPECT_EQ(first.GetEffect(0)->Amount, -5);
    const TEventOutcome& second = *strike.GetOutcome(1);
    EXPECT_EQ(second.TargetIssueCenter, -1);
    EXPECT_EQ(second.Issue, nullptr) << "no such issue and no leadership issue in this game";
    EXPECT_TRUE(second.Headline.isEmpty());

    // Reported, and never happening: no outcomes, an unknown condition word, a condition that can never hold,
    // an unknown change word.
    for (const int i : {1, 2, 3, 4}) {
        SCOPED_TRACE(events.GetEvent(i)->Id.toStdString());
        EXPECT_EQ(events.GetEvent(i)->TimesLeft, 0);
    }
    const QStringList report = Report();
    ASSERT_EQ(report.size(), 5) << report.join(" | ").toStdString();
    EXPECT_TRUE(report[0].contains("'GHOST' is not in the game; the condition is left out"));
    EXPECT_TRUE(report[1].contains("event[id=QUIET]")) << report[1].toStdString();
    EXPECT_TRUE(report[1].endsWith("the event has no outcomes; it never happens"));
    EXPECT_TRUE(report[2].contains("'weather' is no condition the game knows"));
    EXPECT_TRUE(report[3].contains("'LIB' is not in the game; the event never happens"));
    EXPECT_TRUE(report[4].contains("'votes' of 'leader' is no effect the game knows"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SetupSchedule, AnEventNumberThatIsNoNumberStopsCreationNamingFileAndField) {
    File(TCampaignFile::Events, ("<events><scripted_events>" + Event("A", "") + Event("B", "", "often") +
                                 "</scripted_events></events>")
                                    .constData());
    const QString error = ErrorOf([&] { Engine().Setup.ReadScriptedEvents(); });
    EXPECT_TRUE(error.startsWith("events.xml, ")) << error.toStdString();
    EXPECT_TRUE(error.contains("event[id=B] > chance_occurs")) << error.toStdString();
    EXPECT_EQ(Engine().Events.GetEventCount(), 1) << "the events read before stay until the game is dropped";
}

TEST_F(SetupSchedule, DebatesGoToTheirListsAndPrimariesOnlyWithPrimaries) {
    File(TCampaignFile::Scenario, R"(<scenario><debates><energy_points>3</energy_points>
<primaries>
  <party id="SOC"><debate><date>02/01/2021</date><language>english</language><percent_to_qualify>5</percent_to_qualify>
    <type>Viceleader</type><max_candidates_count value="2"/></debate></party>
  <party id="LIB"><debate><date>02/02/2021</date><percent_to_qualify>1</percent_to_qualify></debate></party>
  <party id="SOC"><second><date>02/03/2021</date><language>French</language><percent_to_qualify>0</percent_to_qualify></second></party>
</primaries>
<general_election>
  <debate><type>Leader</type><date>04/20/2021</date><percent_to_qualify>5</percent_to_qualify>
    <invites value="yes"><invite party_id="CON"/><invite party_id=""/><invite party_id="GRN"/></invites></debate>
  <debate><type>VICELEADER</type><date>04/22/2021</date><percent_to_qualify>7</percent_to_qualify>
    <invites value="Yes"><invite party_id="CON"/></invites></debate>
  <debate><type>Vice-Leader</type><date>04/21/2021</date><percent_to_qualify>0</percent_to_qualify></debate>
</general_election></debates></scenario>)");
    for (const bool primaries : {true, false}) {
        SCOPED_TRACE(primaries);
        TEndorserWorld game;
        game.engine.CampaignStore = BorrowStore(store);
        game.engine.Elections.GeneralElectionStarted = !primaries;
        game.engine.Setup.ReadDebates();
        const TGameEngine& engine = game.engine;
        EXPECT_EQ(engine.Debates.EnergyPoints, 3.0);
        const TParty& soc = *engine.Parties.FindPartyById(QStringLiteral("SOC"));
        EXPECT_EQ(engine.GameSettings.FrenchDebates, primaries) << "only a primaries debate is in French";
        if (primaries) {
            ASSERT_EQ(soc.GetDebateCount(), 2) << "both elements of one party, in order";
            const TDebate& first = *soc.GetDebate(0);
            EXPECT_TRUE(first.IsPrimaries);
            EXPECT_FALSE(first.IsViceLeader) << "a primaries debate is between leaders";
            EXPECT_EQ(first.PartyId, QStringLiteral("SOC"));
            EXPECT_EQ(first.MaxCandidatesCount, 2);
            EXPECT_EQ(first.Language, 0);
            EXPECT_EQ(soc.GetDebate(1)->Language, 1);
            EXPECT_EQ(soc.GetDebate(1)->MaxCandidatesCount, -1);
            EXPECT_EQ(game.engine.Setup.Report.Texts().size(), 1);
            EXPECT_TRUE(game.engine.Setup.Report.Texts().value(0).contains("'LIB' is no party of the game"));
        } else {
            EXPECT_EQ(soc.GetDebateCount(), 0);
            EXPECT_TRUE(game.engine.Setup.Report.IsEmpty());
        }
        ASSERT_EQ(engine.Debates.LeaderDebates.size(), 2u);
        ASSERT_EQ(engine.Debates.ViceLeaderDebates.size(), 1u);
        const TDebate& leaders = *engine.Debates.LeaderDebates[0];
        EXPECT_EQ(leaders.InvitedPartyIds, QStringList({"CON", "GRN"}));
        EXPECT_FALSE(leaders.IsPrimaries);
        EXPECT_TRUE(leaders.PartyId.isEmpty());
        EXPECT_EQ(engine.Debates.LeaderDebates[1]->PercentToQualify, 0)
            << "'Vice-Leader' is a leaders' debate";
        const TDebate& vice = *engine.Debates.ViceLeaderDebates[0];
        EXPECT_TRUE(vice.IsViceLeader);
        EXPECT_EQ(vice.PercentToQualify, 7);
        EXPECT_TRUE(vice.InvitedPartyIds.isEmpty()) << "only \"yes\" invites";
    }
}

TEST_F(SetupSchedule, DebateValuesThatAreNoNumberOrDateStopCreation) {
    struct TCase {
        const char* debate;
        const char* field;
    };
    const TCase cases[] = {
        {"<debate><date>13/45/2021</date><percent_to_qualify>5</percent_to_qualify></debate>", "> date"},
        {"<debate><date>04/20/2021</date><percent_to_qualify>5.5</percent_to_qualify></debate>",
         "percent_to_qualify"},
        {"<debate><date>04/20/2021</date><percent_to_qualify>5</percent_to_qualify><max_candidates_count/></"
         "debate>",
         "max_candidates_count (line 1) @value"},
        {"<debate><date>04/20/2021</date></debate>", "percent_to_qualify"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.debate);
        File(TCampaignFile::Scenario,
             QStringLiteral("<scenario><debates><energy_points>2</energy_points><general_election>%1"
                            "</general_election></debates></scenario>")
                 .arg(QString::fromLatin1(c.debate))
                 .toUtf8()
                 .constData());
        const QString error = ErrorOf([&] {
            TEndorserWorld game;
            game.engine.CampaignStore = BorrowStore(store);
            game.engine.Setup.ReadDebates();
        });
        EXPECT_TRUE(error.startsWith("scenario.xml, ")) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.field))) << error.toStdString();
    }
    File(TCampaignFile::Scenario,
         "<scenario><debates><energy_points>2.5</energy_points></debates></scenario>");
    EXPECT_TRUE(ErrorOf([&] { Engine().Setup.ReadDebates(); }).contains("energy_points"));
}

TEST_F(SetupSchedule, InterviewersReadTheirLevelWordsInAnyCase) {
    File(TCampaignFile::Scenario, R"(<scenario><interviewers>
  <interviewer name="Solveig" stance="Far-Right" visibility="high" contentiousness="high"/>
  <host name="Tomas" stance="STRENGTH3" visibility="Med" contentiousness="MEDIUM"><interviewer name="deep"/></host>
  <interviewer/>
</interviewers><interviewers><interviewer name="second list"/></interviewers></scenario>)");
    Engine().Setup.ReadInterviewers();
    const auto& list = Engine().Interviews.Interviewers;
    ASSERT_EQ(list.size(), 3u);
    struct TExpected {
        const char* name;
        int stance, visibility, contentiousness;
    };
    const TExpected expected[] = {{"Solveig", 7, 2, 3}, {"Tomas", 3, 1, 1}, {"", -1, 0, 1}};
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i]->Name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(list[i]->Stance, expected[i].stance);
        EXPECT_EQ(list[i]->Visibility, expected[i].visibility);
        EXPECT_EQ(list[i]->Contentiousness, expected[i].contentiousness);
    }
}

namespace {

QByteArray AdType(const char* id, const char* costs = "", const char* population = "100000",
                  const char* budget = "2500.9") {
    return QStringLiteral(
               R"(<ad_type id="%1"><name>Spot</name><name>Second</name><universal_distribution>-1</universal_distribution>
<base_power>3</base_power><attack_backfire_chance>10</attack_backfire_chance><attack_power_bonus>2</attack_power_bonus>
<max_turns_can_run>-1</max_turns_can_run>%2<broadcast_cost_default population="%3">1000</broadcast_cost_default>
<broadcast_cost_universal_political_unit>3000,5</broadcast_cost_universal_political_unit>
<ad_qualities><quality><name>LOW</name><budget>%4</budget><turns_to_make>1</turns_to_make><chance_highly_successful>5</chance_highly_successful></quality>
<q><name>HIGH</name><budget>-0.5</budget><turns_to_make>3</turns_to_make><chance_highly_successful>30</chance_highly_successful></q>
</ad_qualities></ad_type>)")
        .arg(QString::fromLatin1(id), QString::fromLatin1(costs), QString::fromLatin1(population),
             QString::fromLatin1(budget))
        .toUtf8();
}

} // namespace

TEST_F(SetupSchedule, AdTypesWithTheirQualitiesAndUnitCosts) {
    File(
        TCampaignFile::Ads,
        ("<ads>" +
         AdType("TV",
                R"(<broadcast_costs><political_unit id="NORD_HAVN" cost="1200"/><unit id="ATLANTIS" cost="5"/>
<political_unit id="NORD_HAVN" cost="99"/><political_unit id="RIV" cost="7.5"/></broadcast_costs>)") +
         AdType("RADIO") + "</ads>")
            .constData());
    Engine().Setup.ReadAdTypes();
    const TAdTypes& types = Engine().AdTypes;
    ASSERT_EQ(types.GetCount(), 2);
    const TAdType& tv = *types.GetAdType(0);
    EXPECT_EQ(tv.Id, QStringLiteral("TV"));
    EXPECT_EQ(tv.Name, QStringLiteral("Spot")) << "the first of two names";
    EXPECT_TRUE(tv.UniversalDistribution);
    EXPECT_EQ(tv.BasePower, 3);
    EXPECT_EQ(tv.AttackBackfireChance, 10);
    EXPECT_EQ(tv.AttackPowerBonus, 2);
    EXPECT_EQ(tv.MaxTurnsCanRun, -1);
    EXPECT_EQ(tv.Population, 100000.0);
    EXPECT_EQ(tv.BroadcastCostUniversal, 3000.5);
    ASSERT_EQ(tv.Qualities.size(), 2u);
    EXPECT_EQ(tv.Qualities[0]->Budget, 2500);
    EXPECT_EQ(tv.Qualities[1]->Budget, 0);
    EXPECT_EQ(tv.Qualities[1]->Name, QStringLiteral("HIGH"));
    ASSERT_EQ(tv.BroadcastCosts.Count(), 3) << "the entry naming no unit is dropped, repeats kept";
    EXPECT_EQ(tv.GetBroadcastCostInUnit(world.Unit("NORD_HAVN")), 1200.0);
    EXPECT_EQ(tv.GetBroadcastCostInUnit(Engine().RootUnit.get()), 7.5);
    EXPECT_EQ(types.GetAdType(1)->BroadcastCosts.Count(), 0);
    ASSERT_EQ(Report().size(), 1);
    EXPECT_TRUE(
        Report()[0].startsWith("ads.xml, ads > ad_type[id=TV] > broadcast_costs > unit[id=ATLANTIS]"));
    EXPECT_TRUE(
        Report()[0].endsWith("@id: 'ATLANTIS' is no political unit of the game; the cost is left out"));
}

TEST_F(SetupSchedule, AdTypeFaultsStopCreationNamingTheField) {
    struct TCase {
        QByteArray adType;
        const char* field;
    };
    QByteArray noPower = AdType("TV");
    noPower.replace("<base_power>3</base_power>", "");
    const TCase cases[] = {
        {AdType("TV", "", "-5"),
         "broadcast_cost_default (line 3) @population: '-5' is not a number of people"},
        {AdType("TV", "", "NaN"), "@population"},
        {AdType("TV", "", ""), "@population"},
        {AdType("TV", "", "100000", "lots"), "budget"},
        {AdType("TV", R"(<broadcast_costs><political_unit id="RIV" cost="cheap"/></broadcast_costs>)"),
         "@cost"},
        {noPower, "base_power"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.field);
        File(TCampaignFile::Ads, ("<ads>" + c.adType + "</ads>").constData());
        TEndorserWorld game;
        game.engine.CampaignStore = BorrowStore(store);
        const QString error = ErrorOf([&] { game.engine.Setup.ReadAdTypes(); });
        EXPECT_TRUE(error.startsWith("ads.xml, ")) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.field))) << error.toStdString();
    }
}
