#include "Campaign_tx.h"
#include "Fixture_percentages.h"
#include "Poll_index.h"

#include <gtest/gtest.h>

#include <vector>

using tinyxml2::XMLElement;

namespace {

const TDateValue Today = EncodeDateValue(2021, 3, 1);

// One poll: its age in days before Today (negative: after it), unit, the asked leader's or party's total,
// margin and further leader entries.
struct TPoll {
    int age;
    double total;
    double margin = 0;
    const char* unit = "NORD_HAVN";
    const char* others = "";
};

class Estimate : public TFixturePercentagesTest {
protected:
    // General-election polls of SOC_HALVORSEN (leader entries) and of SOC (party entries) alike.
    void UsePolls(const std::vector<TPoll>& polls) {
        QString body;
        for (const TPoll& p : polls) {
            const QString total = p.total < 0 ? QString() : QStringLiteral(R"( total="%1")").arg(p.total);
            body += QStringLiteral(
                        R"(<poll political_unit_id="%1" general_election="yes" margin="%2">%3)"
                        R"(<percentages><leader leader_id="SOC_HALVORSEN"%4/><party party_id="SOC"%4/>%5)"
                        R"(</percentages></poll>)")
                        .arg(p.unit)
                        .arg(p.margin)
                        .arg(DateXml(Today - p.age), total, QString::fromUtf8(p.others));
        }
        UsePercentages("<polls>" + body + "</polls>");
    }
    double LeaderEstimate(const char* unit = "NORD_HAVN") {
        return PollEstimate("SOC_HALVORSEN", unit, Today, true, GameLeaders);
    }
    // Every estimate is asked of the store and of a poll index made from it, which must agree exactly.
    double PollEstimate(const QString& leaderId, const QString& unitId, TDateValue date, bool general,
                        const QStringList& gameLeaderIds) {
        const double estimate = store.GetPollEstimate(leaderId, unitId, date, general, gameLeaderIds);
        EXPECT_EQ(TPollIndex(store).GetPollEstimate(leaderId, unitId, date, general, gameLeaderIds), estimate)
            << "the poll index";
        return estimate;
    }
    double PartyPollEstimate(const QString& partyId, const QString& unitId, TDateValue date,
                             const QString& leaderId) {
        const double estimate = store.GetPartyPollEstimate(partyId, unitId, date, leaderId);
        EXPECT_EQ(TPollIndex(store).GetPartyPollEstimate(partyId, unitId, date, leaderId), estimate)
            << "the poll index";
        return estimate;
    }
    const QStringList GameLeaders{"SOC_HALVORSEN", "CON_ABERNATHY", "GRN_OKAFOR"};
};

} // namespace

TEST_F(Estimate, PollSetsCombineIntoOneShare) {
    struct Case {
        const char* what;
        std::vector<TPoll> polls;
        double expected;
    };
    const Case cases[] = {
        {"no poll", {}, -1},
        {"one poll, whatever its margin", {{2, 40, 9}}, 40},
        {"ranges share 39..43", {{2, 40, 3}, {3, 42, 3}}, 41},
        {"mean 37 raised into the common range", {{2, 30, 10}, {3, 50, 10}, {4, 31, 10}}, 40},
        {"two conflicting ranges: the mean", {{2, 40, 3}, {3, 50, 3}}, 45},
        {"the outlier 60 is dropped", {{2, 40, 2}, {3, 41, 2}, {4, 60, 2}}, 40.5},
        {"equally far: the newest is dropped", {{2, 40}, {3, 42}, {4, 44}}, 43},
        {"44 is dropped, the two 40s agree", {{2, 40}, {3, 40}, {4, 44}}, 40},
        {"a poll of the same day counts", {{0, 40}}, 40},
        {"a later poll does not count while another does", {{-1, 70}, {2, 40}}, 40},
        {"only later polls: the fallback takes them", {{-1, 70}}, 70},
        {"window of 7 days leaves the 8-day-old poll out", {{3, 40}, {8, 60}}, 40},
        {"window of 14 days takes both", {{8, 40}, {14, 60}}, 50},
        {"700 days old still counts", {{700, 33}}, 33},
        {"701 days old: the fallback takes every poll", {{701, 20}, {900, 30}}, 25},
        {"the newest poll lacks the leader: every poll of any date", {{2, -1}, {30, 36}, {31, 38}}, 37},
        {"a leader outside the game at 15 drops a poll",
         {{2, 40, 0, "NORD_HAVN", R"(<leader leader_id="OUT" total="15"/>)"}, {5, 30}},
         30},
        {"at 14.9 the poll stays",
         {{2, 40, 0, "NORD_HAVN", R"(<leader leader_id="OUT" total="14.9"/>)"}, {5, 30}},
         35},
        {"the universal unit when the unit has none", {{2, 38, 0, "RIV"}}, 38},
        {"the enclosing region is never asked", {{2, 38, 0, "NORD"}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UsePolls(c.polls);
        EXPECT_DOUBLE_EQ(LeaderEstimate(), c.expected);
    }
}

TEST_F(Estimate, ThePollIndexAgreesWithTheStoreForEveryLeaderUnitAndElection) {
    // Polls of one day in several units and elections: ties of date, primaries of two parties, a poll
    // without a unit, one of a unit the tree lacks.
    QString body;
    const auto add = [&](const char* unit, const char* election, int age, double soc, double dumont,
                         double con) {
        body += QStringLiteral(R"(<poll political_unit_id="%1" %2 margin="3">%3<percentages>)"
                               R"(<leader leader_id="SOC_HALVORSEN" total="%4"/>)"
                               R"(<leader leader_id="SOC_DUMONT" total="%5"/>)"
                               R"(<leader leader_id="CON_ABERNATHY" total="%6"/>)"
                               R"(<party party_id="SOC" total="%4"/><party party_id="CON" total="%6"/>)"
                               R"(</percentages></poll>)")
                    .arg(QString::fromUtf8(unit), QString::fromUtf8(election), DateXml(Today - age))
                    .arg(soc)
                    .arg(dumont)
                    .arg(con);
    };
    const char* general = R"(general_election="yes")";
    const char* socPrimary = R"(general_election="no" party_id="SOC")";
    const char* conPrimary = R"(general_election="no" party_id="CON")";
    add("NORD_HAVN", general, 2, 40, 5, 30);
    add("NORD_HAVN", general, 2, 48, 6, 22);
    add("NORD_HAVN", general, 9, 20, 7, 50);
    add("NORD", general, 2, 35, 8, 35);
    add("RIV", general, 30, 33, 9, 33);
    add("SUD_ELV", socPrimary, 2, 60, 40, 0);
    add("SUD_ELV", socPrimary, 2, 70, 30, 0);
    add("RIV", socPrimary, 40, 55, 45, 0);
    add("NORD_HAVN", conPrimary, 3, 0, 0, 80);
    add("", general, 2, 10, 10, 10);
    add("NOWHERE", general, 2, 90, 1, 1);
    UsePercentages("<polls>" + body + "</polls>");

    const TPollIndex index(store);
    const QStringList leaders{"SOC_HALVORSEN", "SOC_DUMONT", "CON_ABERNATHY", "GRN_OKAFOR", "NOBODY"};
    const QStringList units{"NORD_HAVN", "SUD_ELV", "NORD", "SUD", "RIV", "", "NOWHERE"};
    for (const QString& unit : units) {
        for (const QString& leader : leaders) {
            SCOPED_TRACE((leader + " in " + unit).toStdString());
            for (const bool general : {true, false})
                EXPECT_EQ(index.GetPollEstimate(leader, unit, Today, general, GameLeaders),
                          store.GetPollEstimate(leader, unit, Today, general, GameLeaders));
            for (const QString& party : {QStringLiteral("SOC"), QStringLiteral("CON"), QStringLiteral("GRN")})
                EXPECT_EQ(index.GetPartyPollEstimate(party, unit, Today, leader),
                          store.GetPartyPollEstimate(party, unit, Today, leader));
        }
    }
    // Spot checks that the table above compares figures, not two failures.
    EXPECT_DOUBLE_EQ(index.GetPollEstimate("SOC_HALVORSEN", "NORD_HAVN", Today, true, GameLeaders), 44);
    EXPECT_DOUBLE_EQ(index.GetPollEstimate("SOC_DUMONT", "SUD_ELV", Today, false, {}), 35);
}

TEST_F(Estimate, NoPollsElementOrNoPollOfTheElectionGivesNoEstimate) {
    UsePercentages(QString());
    EXPECT_EQ(LeaderEstimate(), -1.0);
    EXPECT_EQ(PartyPollEstimate("SOC", "NORD_HAVN", Today, ""), -1.0);
    store.NewDocument(TCampaignFile::Percentages);
    EXPECT_EQ(LeaderEstimate(), -1.0);
    // A primaries estimate reads the primaries polls of the leader's party only.
    UsePolls({{2, 40}});
    EXPECT_EQ(PollEstimate("SOC_HALVORSEN", "NORD_HAVN", Today, false, {}), -1.0);
    EXPECT_EQ(PollEstimate("NOBODY", "NORD_HAVN", Today, false, {}), -1.0);
}

TEST_F(Estimate, AnEmptyUnitIdCombinesThePollsOfEveryUnit) {
    UsePolls({{2, 40, 0, "NORD_HAVN"}, {3, 40, 0, "SUD_ELV"}, {4, 44, 0, "NORD"}});
    EXPECT_EQ(LeaderEstimate(""), 40.0);
}

TEST_F(Estimate, PartySharesFallBackThroughTheEnclosingUnitsAndStayOnTheScale) {
    struct Case {
        const char* what;
        std::vector<TPoll> polls;
        const char* unit;
        double expected;
    };
    const Case cases[] = {
        {"the unit's own poll", {{2, 30}}, "NORD_HAVN", 30},
        {"the region's poll", {{2, 31, 0, "NORD"}}, "NORD_HAVN", 31},
        {"the nation's poll", {{2, 32, 0, "RIV"}}, "NORD_HAVN", 32},
        {"no poll anywhere up the tree", {{2, 33, 0, "SUD"}}, "NORD_HAVN", -1},
        {"an old poll of the unit beats the region's", {{800, 34}, {2, 20, 0, "NORD"}}, "NORD_HAVN", 34},
        {"an id no unit has", {{2, 35, 0, "RIV"}}, "NOWHERE", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UsePolls(c.polls);
        EXPECT_DOUBLE_EQ(PartyPollEstimate("SOC", c.unit, Today, ""), c.expected);
    }
}

TEST_F(Estimate, TheLeadersAppealMovesThePartyShareAtEveryLevel) {
    TCampaignTx::SetLeaderCharisma(
        TCampaignTx::GetLeaderAttributes(store.FindLeaderInAnyParty("SOC_HALVORSEN")), 9);
    const double appeal = store.GetLeaderAppealAdjustment("SOC_HALVORSEN", "NORD_HAVN");
    ASSERT_NE(appeal, 0.0);
    ASSERT_EQ(store.GetLeaderAppealAdjustment("SOC_HALVORSEN", "NORD"), appeal);
    UsePolls({{2, 30, 0, "NORD"}});
    EXPECT_DOUBLE_EQ(PartyPollEstimate("SOC", "NORD_HAVN", Today, "SOC_HALVORSEN"),
                     std::clamp(std::clamp(30 + appeal, 0.0, 100.0) + appeal, 0.0, 100.0));
    UsePolls({{2, 3}});
    EXPECT_EQ(PartyPollEstimate("SOC", "NORD_HAVN", Today, "SOC_HALVORSEN"), appeal < 0 ? 0.0 : 3 + appeal);
}

TEST_F(Estimate, CombiningAlwaysEndsWithAShareOnTheScale) {
    // Negative margins leave no common range while every total equals the mean: nothing can be dropped.
    UsePolls({{2, 50, -1}, {3, 50, -1}, {4, 50, -1}});
    TIntKeyList polls;
    store.CollectPollsByDate(polls);
    EXPECT_EQ(TCampaignTx::CombinePollTotals(polls, "SOC", true), 50.0);
    EXPECT_EQ(polls.Count(), 3);
    // Totals beyond the scale give a share on it.
    UsePolls({{2, 150}, {3, 170}});
    polls.Clear();
    store.CollectPollsByDate(polls);
    EXPECT_EQ(TCampaignTx::CombinePollTotals(polls, "SOC_HALVORSEN", false), 100.0);
    TIntKeyList empty;
    EXPECT_EQ(TCampaignTx::CombinePollTotals(empty, "SOC", true), 0.0);
}

TEST_F(Estimate, PollListHelpers) {
    UsePolls({{2, 40}, {5, -1}, {9, 50}});
    TIntKeyList polls;
    store.CollectPollsByDate(polls);
    EXPECT_EQ(TCampaignTx::GetAveragePollTotal(polls, "SOC", true), 45.0);
    EXPECT_EQ(TCampaignTx::GetAveragePollTotal(polls, "CON", true), 0.0);

    // Distances are cut toward zero and taken on either side of the date.
    TIntKeyList days;
    for (int day : {92, 93, 99, 100, 101, 104})
        days.Add(day, nullptr);
    TIntKeyList week(days);
    TCampaignTx::RemovePollsOutsideWindow(week, 100.75, 7);
    EXPECT_EQ(week.Count(), 5);
    EXPECT_EQ(week.KeyAt(0), 93);
    TIntKeyList none(days);
    TCampaignTx::RemovePollsOutsideWindow(none, 100.75, 0);
    ASSERT_EQ(none.Count(), 2);
    EXPECT_EQ(none.KeyAt(0), 100);
    EXPECT_EQ(none.KeyAt(1), 101);
}

// ---- Appeal

namespace {

class Appeal : public TFixturePercentagesTest {
protected:
    void SetUp() override {
        TFixturePercentagesTest::SetUp();
        leader = store.FindLeaderInAnyParty("SOC_HALVORSEN");
        attributes = TCampaignTx::GetLeaderAttributes(leader);
        for (auto set : {&TCampaignTx::SetLeaderLeadership, &TCampaignTx::SetLeaderIntegrity,
                         &TCampaignTx::SetLeaderExperience, &TCampaignTx::SetLeaderIssueFamiliarityGeneral,
                         &TCampaignTx::SetLeaderCharisma})
            set(attributes, 5);
        store.SetLeaderPlatformToParty(leader);
        for (const char* issue : {"TAX", "FJORDS", "INTEGRITY", "leadership"})
            TCampaignTx::SetPoliticalUnitIssueGeneralProfile(Unit("NORD"), issue, "High");
        store.SetPoliticalUnitIssueCenter(Unit("NORD"), "TAX", "Center");
        store.SetPoliticalUnitIssueCenter(Unit("NORD"), "FJORDS", "Center");
    }
    double Adjustment(const char* unit = "NORD_HAVN") {
        return store.GetLeaderAppealAdjustment("SOC_HALVORSEN", unit);
    }
    XMLElement* leader = nullptr;
    XMLElement* attributes = nullptr;
};

} // namespace

TEST_F(Appeal, QualitiesCountAgainstTheMiddleWeightedByTheUnitsProfile) {
    EXPECT_EQ(Adjustment(), 0.0);
    EXPECT_EQ(store.GetLeaderAppealAdjustment("", "NORD_HAVN"), 0.0);
    struct Case {
        const char* what;
        void (*set)(XMLElement*, double);
        double level;
        const char* profile; // of "leadership" in the region
        double expected;
    };
    const Case cases[] = {
        {"charisma 10", &TCampaignTx::SetLeaderCharisma, 10, "High", 10},
        {"charisma 0", &TCampaignTx::SetLeaderCharisma, 0, "High", -10},
        {"leadership 10, very high", &TCampaignTx::SetLeaderLeadership, 10, "VERY HIGH", 10},
        {"leadership 10, low", &TCampaignTx::SetLeaderLeadership, 10, "low", 2.5},
        {"an unknown importance counts nothing", &TCampaignTx::SetLeaderLeadership, 10, "Huge", 0},
        {"the campaign's own attribute issue, in its letter case", &TCampaignTx::SetLeaderIntegrity, 10,
         "Low", 7.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        TCampaignTx::SetPoliticalUnitIssueGeneralProfile(Unit("NORD"), "leadership", c.profile);
        c.set(attributes, c.level);
        EXPECT_DOUBLE_EQ(Adjustment(), c.expected);
        EXPECT_DOUBLE_EQ(Adjustment("NORD"), c.expected); // a fundamental unit takes its region's figures
    }
}

TEST_F(Appeal, PositionsCountByTheirDistanceFromTheUnitsCentre) {
    // Party at Left (2), leader at Center-Left (3), centre Center (4), importance High (3), two issues.
    TCampaignTx::SetLeaderPlatformPosition(leader, "TAX", "Center-Left");
    EXPECT_DOUBLE_EQ(Adjustment(), 5 * 3 * (2 - 1) / 2.0);
    TCampaignTx::SetLeaderPlatformPosition(leader, "TAX", "Far-Left");
    EXPECT_DOUBLE_EQ(Adjustment(), 5 * 3 * (2 - 3) / 2.0);
    // A centre the region does not give, or a position the issue words do not know, counts nothing.
    store.SetPoliticalUnitIssueCenter(Unit("NORD"), "TAX", "Inherit");
    EXPECT_EQ(Adjustment(), 0.0);
    store.SetPoliticalUnitIssueCenter(Unit("NORD"), "TAX", "Center");
    TCampaignTx::SetLeaderPlatformPosition(leader, "TAX", "Leftish");
    EXPECT_EQ(Adjustment(), 0.0);
    // The nation is its own reference: its centre and profile of TAX are Center and High.
    TCampaignTx::SetLeaderPlatformPosition(leader, "TAX", "Center-Left");
    store.SetPoliticalUnitIssueCenter(Unit("NORD"), "TAX", "Far-Right");
    EXPECT_DOUBLE_EQ(store.GetLeaderAppealAdjustment("SOC_HALVORSEN", "RIV"), 7.5);
    EXPECT_DOUBLE_EQ(Adjustment(), 5 * 3 * (5 - 4) / 2.0);
}
