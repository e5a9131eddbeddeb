// Game creation's leaders step: candidates and their players, goals, relations and influence points, running
// mates, surrogates, platforms and percentage bonuses, on the test campaign and on variants of it.
#include "Campaign_copy.h"
#include "Political_unit.h"
#include "Qt_printers.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The test campaign with every kind of leader: a human with a running mate, a leader switched off, one
// without a status (the computer plays him), and values off the beaten track.
const TTextEdits LeaderEdits = {
    // SOC_HALVORSEN: human, named running mate, goals, points, PAC, strengths, bonuses.
    {R"(<campaign_type value="official"/>)",
     R"(<campaign_type value="official"/><status on="human" campaign_type="undecided" vice_leader_id="SOC_BERG"/>)"},
    {"<goals><percentage>-1</percentage><seats>-1</seats></goals>",
     "<goals><seats>20</seats><percentage>35</percentage><minority_government/></goals>"},
    {"<political_influence_points>10</political_influence_points>",
     "<political_influence_points>12</political_influence_points>"},
    {R"(<pac name="_" type="_" primaries="0" general="0"/>)",
     R"(<pac name="Nord Fund" type="independent" primaries="3" general="5"/><pac primaries="9" general="9"/>)"},
    {"<attributes>",
     R"(<attributes ><strategic_primaries_10 value="2"/><strategic_general_10 value="8"/>)"
     R"(<ads_strength primaries="4" general="2"/><corruption_10 value="12"/><spin_general_10 value="7.5"/>)"
     R"(<debating_bonus_alt>1.5</debating_bonus_alt><stay_in_primaries_until_convention value="yes"/>)"
     R"(<ambition>5</ambition><issue_familiarity general="4" primaries="1"/>)"},
    {"<percentage_bonuses/>",
     R"(<percentage_bonuses ><political_unit id="NORD"><bonus>3</bonus></political_unit>)"
     R"(<political_unit id="SUD_LUND"><bonus>-2</bonus></political_unit></percentage_bonuses>)"},
    // SOC_DUMONT: switched off, so one of the party's running mates.
    {R"(<campaign_type value="undecided"/>)", R"(<campaign_type value="undecided"/><status on="off"/>)"},
    {"<goals><percentage>-1</percentage><seats>-1</seats></goals>", "<goals />"},
    {"<political_influence_points>10</political_influence_points>",
     "<political_influence_points>7</political_influence_points>"},
    {R"(<pac name="_" type="_" primaries="0" general="0"/>)",
     R"(<pac name="_" type="_" primaries="0" general="0" />)"},
    // CON_ABERNATHY: no status; a negative balance, an empty goal list.
    {"<goals><percentage>-1</percentage><seats>-1</seats></goals>", "<goals/>"},
    {"<political_influence_points>10</political_influence_points>",
     "<political_influence_points>-5</political_influence_points>"},
    {R"(<pac name="_" type="_" primaries="0" general="0"/>)",
     R"(<pac name="Blue PAC" type="party" primaries="1" general="2"/>)"},
    // GRN_OKAFOR: "Human" is not "human".
    {R"(<home_political_unit id="NORD_FJELL"/>
                <funds)",
     R"(<status on="Human"/><home_political_unit id="NORD_FJELL"/>
                <funds)"},
};

struct TLeadersCreation : TCampaignCopy {
    explicit TLeadersCreation(const TTextEdits& parties = LeaderEdits, const TFileEdits& others = {})
        : TCampaignCopy(WithParties(parties, others)) {}

    static TFileEdits WithParties(const TTextEdits& parties, TFileEdits others) {
        TTextEdits& edits = others[QStringLiteral("parties.xml")];
        edits.insert(edits.begin(), parties.begin(), parties.end());
        return others;
    }

    // The creation steps up to and including the leaders; the error text when one stops creation.
    std::string Create(bool primaries = false) {
        try {
            engine.Setup.ReadScenarioSettings();
            engine.Elections.GeneralElectionStarted = !primaries;
            engine.Setup.ReadParties();
            engine.Setup.ReadIssues();
            engine.Setup.ReadPartyPlatforms();
            engine.Setup.ReadPoliticalUnits();
            engine.Setup.ReadLeaders();
        } catch (const ECreationError& error) {
            return error.Message().toStdString();
        }
        return {};
    }
    // The report lines that mention the text.
    QStringList ReportWith(const QString& text) const { return Report().filter(text); }
};

QString GoalsText(const TPlayer& player) {
    QStringList goals;
    for (const TPlayer::TGoal& goal : player.Goals.List)
        goals.append(goal.Name + QLatin1Char('=') + goal.Value);
    return goals.join(QLatin1Char(' '));
}

QStringList ViceLeaderIds(const TParty& party) {
    QStringList ids;
    for (int i = 0; i < party.GetViceLeaderCount(); ++i)
        ids.append(party.GetViceLeader(i)->Id);
    return ids;
}

TEST(SetupLeaders, EveryPlayerFromTheTestCampaign) {
    struct TExpected {
        const char* id;
        int playerType;
        const char* name;
        const char* home;
        double strategic, ads, spin, command, corruption, issueFamiliarity, ambition, debatingBonus;
        bool stayInPrimaries;
        double pac;
        const char* pacName;
        const char* goals;
        int pips;
    };
    const TExpected expected[] = {
        {"SOC_HALVORSEN", 0, "Ingrid Halvorsen", "NORD_HAVN", 8, 3, 7.5, 5, 12, 7, 5, 1.5, true, 5,
         "Nord Fund", "seats=20 percentage=35 minority_government=", 12},
        {"CON_ABERNATHY", 1, "Margaret Abernathy", "SUD_ELV", 5, 5, 5, 5, 5, 5, 5, 0, false, 2, "Blue PAC",
         "", -5},
        {"GRN_OKAFOR", 1, "Chidi Okafor", "NORD_FJELL", 5, 5, 5, 5, 5, 5, 5, 0, false, 0, "_",
         "percentage=-1 seats=-1", 10},
    };
    TLeadersCreation creation;
    ASSERT_EQ(creation.Create(), "");
    TGameEngine& engine = creation.engine;
    ASSERT_EQ(engine.PlayerCount(), 3) << "SOC_DUMONT is switched off";
    for (int i = 0; i < engine.PlayerCount(); ++i) {
        const TExpected& e = expected[i];
        SCOPED_TRACE(e.id);
        const TPlayer& player = *engine.Players.List[static_cast<std::size_t>(i)];
        ASSERT_NE(player.Leader, nullptr);
        const TLeader& leader = *player.Leader;
        EXPECT_EQ(player.Index, i);
        EXPECT_EQ(leader.Player, &player);
        EXPECT_EQ(leader.DebateFocus, &player);
        EXPECT_EQ(leader.Id, e.id);
        EXPECT_EQ(player.PlayerType.Get(), e.playerType);
        EXPECT_EQ(leader.PlayerType, e.playerType);
        EXPECT_EQ(leader.Status.Value, TLeader::TStatus::Official)
            << "no primaries: every candidate is official";
        EXPECT_EQ(leader.InitialStatus.Value, TLeader::TStatus::Official);
        EXPECT_EQ(leader.Name.FirstName + QLatin1Char(' ') + leader.Name.LastName, e.name);
        EXPECT_EQ(leader.Locations.Home, e.home);
        EXPECT_EQ(leader.Locations.Current, e.home);
        EXPECT_EQ(leader.Locations.Base, e.home);
        EXPECT_EQ(leader.StrategicStrength, e.strategic);
        EXPECT_EQ(leader.AdsStrength, e.ads) << "five-point 2 reads 3";
        EXPECT_EQ(leader.SpinStrength, e.spin);
        EXPECT_EQ(leader.CommandStrength, e.command);
        EXPECT_EQ(leader.ResearchStrength, 5) << "missing in both forms";
        EXPECT_EQ(leader.Corruption, e.corruption) << "stored unclamped";
        EXPECT_EQ(leader.Attributes.leadership, 7);
        EXPECT_EQ(leader.Attributes.charisma, 6);
        EXPECT_EQ(leader.Attributes.debating, 6);
        EXPECT_EQ(leader.Attributes.issue_familiarity, e.issueFamiliarity);
        EXPECT_EQ(leader.Attributes.ambition, e.ambition);
        EXPECT_EQ(leader.Attributes.debating_bonus_alt, e.debatingBonus);
        EXPECT_EQ(leader.Attributes.stay_in_primaries_until_convention, e.stayInPrimaries);
        EXPECT_EQ(leader.Pac.Amount, e.pac);
        EXPECT_EQ(leader.Pac.Name, e.pacName);
        EXPECT_TRUE(leader.Nominee);
        EXPECT_TRUE(leader.NominationSecured);
        EXPECT_EQ(leader.Platform.Id, QStringLiteral("platform_") + e.id);
        EXPECT_EQ(leader.Platform.Leader, &leader);
        EXPECT_EQ(leader.Platform.GetPlankCount(), 2);
        EXPECT_EQ(GoalsText(player), e.goals);
        ASSERT_NE(leader.Activities, nullptr);
        EXPECT_EQ(leader.Activities->OwnerName, e.id);
        ASSERT_NE(leader.Relations, nullptr);
        EXPECT_EQ(leader.Relations->PipBalance(), e.pips);
        for (const auto& other : engine.Players.List)
            EXPECT_EQ(leader.Relations->GetRelation(other.get()), 50) << "every player, its own included";
    }
    // The leaders' platforms follow the parties' in player order.
    ASSERT_EQ(engine.IssuesG.Platforms.size(), 6u);
    EXPECT_EQ(engine.IssuesG.Platforms[3], &engine.Players.List[0]->Leader->Platform);
    EXPECT_EQ(engine.IssuesG.Platforms[5], &engine.Players.List[2]->Leader->Platform);
    // Percentage bonuses name units of any level, in document order.
    const TLeader& halvorsen = *engine.Players.List[0]->Leader;
    ASSERT_EQ(halvorsen.GetPercentageBonusCount(), 2);
    EXPECT_EQ(halvorsen.GetPercentageBonus(0)->Unit->Name, "NORD");
    EXPECT_EQ(halvorsen.GetPercentageBonus(1)->Bonus, -2);
    // The human's running mate is his, and no longer the party's to offer.
    const TPlayer& human = *engine.Players.List[0];
    ASSERT_NE(human.RunningMate, nullptr);
    EXPECT_EQ(human.RunningMate->Id, "SOC_BERG");
    EXPECT_EQ(human.RunningMate->Player, &human);
    EXPECT_EQ(human.RunningMate->RunningMateOf, &human);
    ASSERT_NE(human.RunningMate->Activities, nullptr);
    EXPECT_EQ(ViceLeaderIds(*engine.Parties.GetParty(0)), QStringList({"SOC_DUMONT"}));
    // The computer players name none and have no list of their own: no running mate, a report line each.
    EXPECT_EQ(engine.Players.List[1]->RunningMate, nullptr);
    EXPECT_EQ(creation.ReportWith(QStringLiteral("runs without a running mate")).size(), 2);
    // The leaders' surrogates, in pool order.
    ASSERT_EQ(engine.Surrogates.List.size(), 1u);
    const TSurrogate& surrogate = *engine.Surrogates.List[0];
    EXPECT_EQ(surrogate.Id, "SOC_C1");
    EXPECT_EQ(surrogate.WorksFor, "SOC_HALVORSEN");
    EXPECT_EQ(surrogate.PersonName.LastName, "Aas");
    EXPECT_EQ(surrogate.SurrogatePoints, 1000) << "-1 days";
    EXPECT_EQ(surrogate.PointsLeft, 1000);
    EXPECT_EQ(surrogate.BarnstormingPower, 3);
    EXPECT_EQ(surrogate.PipCost, 2);
    EXPECT_EQ(surrogate.TurnsToMake, 5) << "the scenario's default";
    ASSERT_NE(surrogate.Location, nullptr);
    EXPECT_EQ(surrogate.Location->Name, "NORD_FJELL");
    EXPECT_EQ(surrogate.RegionalBonuses, QStringList({"NORD_FJELL=2"}));
}

TEST(SetupLeaders, PrimariesGameKeepsStatusesSeasonAndRunningMatesInTheParty) {
    TLeadersCreation creation;
    ASSERT_EQ(creation.Create(true), "");
    TGameEngine& engine = creation.engine;
    const TLeader& halvorsen = *engine.Players.List[0]->Leader;
    EXPECT_EQ(halvorsen.Status.Value, TLeader::TStatus::Undecided);
    EXPECT_EQ(halvorsen.InitialStatus.Value, TLeader::TStatus::Undecided);
    EXPECT_EQ(halvorsen.StrategicStrength, 2);
    EXPECT_EQ(halvorsen.AdsStrength, 7) << "five-point 4 reads 7";
    EXPECT_EQ(halvorsen.Attributes.issue_familiarity, 1);
    EXPECT_EQ(halvorsen.Pac.Amount, 3);
    EXPECT_FALSE(halvorsen.Nominee);
    EXPECT_FALSE(halvorsen.NominationSecured);
    // Definitions first, then the leaders switched off; nobody has taken one yet.
    EXPECT_EQ(ViceLeaderIds(*engine.Parties.GetParty(0)), QStringList({"SOC_BERG", "SOC_DUMONT"}));
    EXPECT_EQ(ViceLeaderIds(*engine.Parties.GetParty(1)), QStringList());
    EXPECT_EQ(ViceLeaderIds(*engine.Parties.GetParty(2)), QStringList());
    for (const auto& player : engine.Players.List)
        EXPECT_EQ(player->RunningMate, nullptr);
    const ViceLeader& berg = *engine.Parties.GetParty(0)->GetViceLeader(0);
    EXPECT_EQ(berg.Party, engine.Parties.GetParty(0));
    EXPECT_EQ(berg.Name.LastName, "Berg");
    EXPECT_EQ(berg.Portrait.ImageLarge, "berg_large.png");
    ASSERT_NE(berg.HomeUnit, nullptr);
    EXPECT_EQ(berg.Location, "NORD_HAVN");
    EXPECT_EQ(berg.Integrity, 7);
    EXPECT_EQ(berg.Charisma, 5);
    EXPECT_EQ(berg.PoliticalPointsCost, 1);
    // A leader as running mate: his own ratings, the game's fundamental units.
    const ViceLeader& dumont = *engine.Parties.GetParty(0)->GetViceLeader(1);
    EXPECT_EQ(dumont.Leadership, 7);
    EXPECT_EQ(dumont.Sex.Value, 0);
    EXPECT_EQ(dumont.BarnstormCounts.Count(), 4);
}

TEST(SetupLeaders, CreationWritesNothingIntoTheCampaign) {
    TLeadersCreation creation;
    const QString before = StoreText(creation.store);
    ASSERT_EQ(creation.Create(), "");
    EXPECT_EQ(StoreText(creation.store), before);
}

// Values creation can pass over: one report line each, and nothing of the entry left behind.
TEST(SetupLeaders, InvalidUnitsAreReportedAndLeaveNoEntry) {
    struct TCase {
        const char* name;
        TTextEdits edits;
        const char* reported;
        std::function<void(const TGameEngine&)> check;
    };
    const TCase cases[] = {
        {"surrogate home unit",
         {{R"(<home_political_unit id="NORD_FJELL"/>
                        <political_unit_bonuses>)",
           R"(<home_political_unit id="NORD"/>
                        <political_unit_bonuses>)"}},
         "Error: Surrogate SOC_C1 in home_political_unit, NORD is not a valid political unit",
         [](const TGameEngine& e) { EXPECT_TRUE(e.Surrogates.List.empty()); }},
        {"surrogate bonus unit",
         {{R"(<political_unit id="NORD_FJELL" barnstorming_bonus="2"/>)",
           R"(<political_unit id="RIV" barnstorming_bonus="1"/><political_unit id="nord_havn" barnstorming_bonus="2"/>)"}},
         "Error: Surrogate SOC_C1 in political_unit_bonuses, RIV is not a valid political unit",
         [](const TGameEngine& e) {
             ASSERT_EQ(e.Surrogates.List.size(), 1u);
             EXPECT_EQ(e.Surrogates.List[0]->RegionalBonuses, QStringList({"nord_havn=2"}));
         }},
        {"leader percentage bonus",
         {{"<percentage_bonuses/>",
           R"(<percentage_bonuses><political_unit id="ATLANTIS"><bonus>4</bonus></political_unit></percentage_bonuses>)"}},
         "'ATLANTIS' is not a political unit",
         [](const TGameEngine& e) { EXPECT_EQ(e.Players.List[0]->Leader->GetPercentageBonusCount(), 0); }},
        {"running mate's percentage bonus",
         {{"<integrity_10 value=\"7\"/>",
           R"(<integrity_10 value="7"/></attributes><percentage_bonuses><political_unit><bonus>4</bonus></political_unit></percentage_bonuses><attributes>)"}},
         "'' is not a political unit",
         [](const TGameEngine& e) {
             EXPECT_EQ(e.Parties.GetParty(0)->FindViceLeaderById("SOC_BERG")->GetRegionalBonusCount(), 0);
         }},
        {"platform issue",
         {{R"(<platform><issue id="TAX">Left</issue><issue id="FJORDS">Center-Left</issue></platform>
                <viceleaders>)",
           R"(<platform><issue id="TAXES">Left</issue><issue id="FJORDS">Center-Left</issue></platform>
                <viceleaders>)"}},
         "'TAXES' is no issue of the game",
         [](const TGameEngine& e) { EXPECT_EQ(e.Players.List[0]->Leader->Platform.GetPlankCount(), 1); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TLeadersCreation creation(c.edits);
        ASSERT_EQ(creation.Create(true), "");
        EXPECT_EQ(creation.ReportWith(QString::fromUtf8(c.reported)).size(), 1)
            << creation.Report().join('\n').toStdString();
        c.check(creation.engine);
    }
}

// A surrogate's bonus is read once, at creation: one that is no whole number is told there and counts 0,
// so that no barnstorm later stumbles over it.
TEST(SetupLeaders, ASurrogatesBonusThatIsNoWholeNumberIsReportedAndCountsNothing) {
    for (const char* text : {"2.5", "", "two"}) {
        SCOPED_TRACE(text);
        TLeadersCreation creation(
            {{R"(<political_unit id="NORD_FJELL" barnstorming_bonus="2"/>)",
              QStringLiteral(R"(<political_unit id="NORD_FJELL" barnstorming_bonus="%1"/>)").arg(text)}});
        ASSERT_EQ(creation.Create(), "");
        const QString told = QStringLiteral("barnstorming bonus \"%1\" is not a whole number").arg(text);
        EXPECT_EQ(creation.ReportWith(told).size(), 1) << creation.Report().join('\n').toStdString();
        ASSERT_EQ(creation.engine.Surrogates.List.size(), 1u);
        const TSurrogate& surrogate = *creation.engine.Surrogates.List[0];
        EXPECT_EQ(surrogate.RegionalBonuses, QStringList({"NORD_FJELL=0"}));
        EXPECT_EQ(surrogate.GetRegionalBonus(surrogate.Location), 0);
    }
}

// Values the game cannot pass over stop creation, naming the file and the field.
TEST(SetupLeaders, BrokenValuesStopCreation) {
    const struct {
        TTextEdits edits;
        const char* error;
    } cases[] = {
        {{{R"(<home_political_unit id="NORD_HAVN"/>)", R"(<home_political_unit id="NOWHERE"/>)"}},
         "parties.xml, parties > party[id=SOC] > leaders > leader[id=SOC_HALVORSEN] > home_political_unit"},
        {{{"<political_influence_points>10</political_influence_points>",
           "<political_influence_points>ten</political_influence_points>"}},
         "political_influence_points"},
        {{{R"(general="0"/></pacs>)", R"(/></pacs>)"}}, "pac"},
        {{{"<stamina_10 value=\"5\"/>", "<stamina_10 value=\"lots\"/>"}}, "stamina_10"},
        {{{"<attributes>", "<attributes><debating_bonus_alt></debating_bonus_alt>"}}, "debating_bonus_alt"},
        {{{"<seats_display_position_primaries>0</seats_display_position_primaries>", ""}},
         "seats_display_position_primaries: is missing"},
        {{{"<political_points_cost>2</political_points_cost>", "<political_points_cost/>"}},
         "political_points_cost"},
        // A share or seat goal is "-1" (none) or a whole number: the high score reads it as one.
        {{{"<seats>-1</seats>", "<seats>many</seats>"}},
         "leader[id=SOC_HALVORSEN] > goals > seats (line 38): 'many' is not a whole number"},
        {{{"<percentage>-1</percentage>", "<percentage>4.5</percentage>"}}, "goals > percentage"},
        {{{"<percentage>-1</percentage>", "<percentage/>"}}, "goals > percentage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        TLeadersCreation creation(c.edits);
        const std::string error = creation.Create();
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(error.rfind("parties.xml, ", 0), 0u) << error;
    }
}

TEST(SetupLeaders, SecondLeaderNamingATakenRunningMateGetsHisOwnListsFirst) {
    // Both SOC leaders play and name SOC_BERG; the second falls back to the first of his own list.
    TLeadersCreation creation(
        {{R"(<campaign_type value="official"/>)",
          R"(<campaign_type value="official"/><status on="computer" vice_leader_id="SOC_BERG"/>)"},
         {R"(<campaign_type value="undecided"/>)",
          R"(<campaign_type value="undecided"/><status on="computer" vice_leader_id="SOC_BERG"/>)"},
         {R"(<platform><issue id="TAX">Center-Left</issue><issue id="FJORDS">Center</issue></platform>)",
          R"(<platform><issue id="TAX">Center-Left</issue><issue id="FJORDS">Center</issue></platform>)"
          R"(<viceleaders><viceleader id="SOC_NONE"/><viceleader id="SOC_BERG"/></viceleaders>)"},
         {"</viceleaders>\n    </party>",
          R"(<viceleader id="SOC_NONE"><firstname>No</firstname><home_political_unit id="SUD"/></viceleader></viceleaders>
    </party>)"}});
    ASSERT_EQ(creation.Create(), "");
    const TGameEngine& engine = creation.engine;
    ASSERT_EQ(engine.PlayerCount(), 4);
    EXPECT_EQ(engine.Players.List[0]->RunningMate->Id, "SOC_BERG");
    ASSERT_NE(engine.Players.List[1]->RunningMate, nullptr);
    EXPECT_EQ(engine.Players.List[1]->RunningMate->Id, "SOC_NONE");
    EXPECT_EQ(creation.ReportWith(QStringLiteral("SOC_DUMONT runs with SOC_NONE")).size(), 1);
    EXPECT_EQ(engine.Parties.GetParty(0)->GetViceLeaderCount(), 0);
}

} // namespace
