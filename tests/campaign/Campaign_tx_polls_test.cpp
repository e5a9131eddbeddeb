#include "Campaign_tx.h"
#include "Fixture_percentages.h"
#include "Format_settings.h"

#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

class Polls : public TFixturePercentagesTest {
protected:
    // The organisation ids of the listed polls, which the tests use to tell polls apart.
    static QStringList Listed(const TIntKeyList& list) {
        QStringList ids;
        for (int i = 0; i < list.Count(); ++i)
            ids << TCampaignTx::GetPollOrganizationId(static_cast<const XMLElement*>(list.DataAt(i)));
        return ids;
    }
    // A poll with its organisation id, unit, election and day of March 2021.
    static QString PollXml(const char* tag, int day, const char* election = R"(general_election="yes")",
                           const char* unit = "NORD_HAVN") {
        return QStringLiteral(
                   R"(<poll organization_id="%1" political_unit_id="%2" %3>%4<percentages/></poll>)")
            .arg(tag, unit, election, DateXml(EncodeDateValue(2021, 3, day)));
    }
};

} // namespace

TEST_F(Polls, SameDayPollsFollowTheKeyedListsExchangeSort) {
    struct Case {
        std::vector<int> days; // of polls A, B, C in document order
        QStringList expected;
    };
    const Case cases[] = {{{10, 10, 20}, {"C", "B", "A"}},
                          {{10, 20, 10}, {"B", "A", "C"}},
                          {{10, 10, 10}, {"A", "B", "C"}},
                          {{1, 2, 3}, {"C", "B", "A"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.join(",").toStdString());
        QString polls;
        const char* tags[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i)
            polls += PollXml(tags[i], c.days[static_cast<size_t>(i)]);
        UsePercentages("<polls>" + polls + "</polls>");
        TIntKeyList all, general;
        store.CollectPollsByDate(all);
        store.CollectElectionPollsByDate(general, true, "ANY");
        EXPECT_EQ(Listed(all), c.expected);
        EXPECT_EQ(Listed(general), c.expected);
        EXPECT_TRUE(all.IsSorted());
        EXPECT_NE(all.SortDirection(), 0);
    }
}

TEST_F(Polls, ListsWithoutPollsAreLeftAsTheyWere) {
    TIntKeyList list;
    list.Add(5, nullptr);
    UsePercentages(QString());
    store.CollectPollsByDate(list);
    store.CollectUnitElectionPollsByDate(list, true, "", "NORD_HAVN");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.IsSorted());

    UsePercentages("<polls/>");
    TIntKeyList empty;
    store.CollectUnitElectionPollsByDate(empty, true, "", "NORD_HAVN");
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_TRUE(empty.IsSorted()); // later additions are put in order
    empty.Add(1, nullptr);
    empty.Add(9, nullptr);
    EXPECT_EQ(empty.KeyAt(0), 9);
}

TEST_F(Polls, ElectionAndUnitFiltersCompareExactly) {
    UsePercentages("<polls>" + PollXml("G", 1) +
                   PollXml("Gy", 2, R"(general_election="Yes" party_id="SOC")") +
                   PollXml("S", 3, R"(general_election="no" party_id="SOC")") +
                   PollXml("Ssud", 4, R"(general_election="no" party_id="SOC")", "SUD_ELV") +
                   PollXml("E", 5, R"(general_election="no")") +
                   PollXml("Gsoc", 6, R"(general_election="yes" party_id="SOC")") + "</polls>");
    struct Case {
        bool general;
        const char* party;
        const char* unit;
        QStringList expected;
    };
    const Case cases[] = {
        {true, "CON", "", {"Gsoc", "G"}},
        {false, "SOC", "", {"Ssud", "S", "Gy"}},
        {false, "SOC", "NORD_HAVN", {"S", "Gy"}},
        {false, "SOC", "NORD", {}}, // the unit must be the poll's own
        {false, "", "", {"E"}},
        {false, "soc", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.general).arg(c.party, c.unit).toStdString());
        TIntKeyList list;
        store.CollectUnitElectionPollsByDate(list, c.general, c.party, c.unit);
        EXPECT_EQ(Listed(list), c.expected);
    }
    // Entries the list held take part in the sort and in the unit filter.
    TIntKeyList list;
    list.Add(EncodeDateValue(2021, 3, 7), Poll(4)); // "E", of no unit
    list.Add(EncodeDateValue(2021, 3, 8), Poll(3)); // "Ssud"
    store.CollectElectionPollsByDate(list, false, "SOC");
    EXPECT_EQ(Listed(list), QStringList({"Ssud", "E", "Ssud", "S", "Gy"}));
    list.Clear();
    list.Add(EncodeDateValue(2021, 3, 8), Poll(3));
    store.CollectUnitElectionPollsByDate(list, false, "SOC", "NORD_HAVN");
    EXPECT_EQ(Listed(list), QStringList({"S", "Gy"}));
}

TEST_F(Polls, DatesGetTheirMissingPartsAndUnreadableDatesArePassedOver) {
    UsePercentages(QStringLiteral(R"(<polls>
<poll organization_id="A"><date/></poll>
<poll organization_id="B"><date year="2016" month="11"/></poll>
<poll organization_id="C"><date year="" month="3" day="8"/></poll>
<poll organization_id="D"><date year="" month="13" day="1"/></poll>
<poll organization_id="E"><date year="1" month="1" day="1"/></poll>
<poll organization_id="F"/>
</polls>)"));
    QStringList problems;
    TIntKeyList list;
    store.CollectPollsByDate(list, &problems);
    EXPECT_EQ(Listed(list), QStringList({"B", "C", "A", "E"}));
    EXPECT_EQ(list.KeyAt(2), 2); // 1 January 1900
    EXPECT_LT(list.KeyAt(3), 0);
    EXPECT_EQ(CompactXml(Poll(0)),
              R"(<poll organization_id="A"><date year="1900" month="1" day="1"/></poll>)");
    EXPECT_EQ(CompactXml(Poll(1)->FirstChildElement()), R"(<date year="2016" month="11" day="1"/>)");
    EXPECT_EQ(CompactXml(Poll(2)->FirstChildElement()), R"(<date year="1900" month="3" day="8"/>)");
    // The year written before the month was found wrong stays.
    EXPECT_EQ(CompactXml(Poll(3)->FirstChildElement()), R"(<date year="1900" month="13" day="1"/>)");
    ASSERT_EQ(problems.size(), 2);
    EXPECT_TRUE(problems.at(0).contains("13/1/1900")) << problems.at(0).toStdString();
    EXPECT_TRUE(problems.at(1).contains("without a date")) << problems.at(1).toStdString();

    TCampaignTx::SetPollDateMonth(Poll(3), "12");
    TCampaignTx::SetPollDateDay(Poll(3), "31");
    TCampaignTx::SetPollDateYear(Poll(3), "2020");
    EXPECT_EQ(TCampaignTx::GetPollDate(Poll(3)), EncodeDateValue(2020, 12, 31));
    TCampaignTx::SetElementYearMonthDay(Poll(4)->FirstChildElement("date"), EncodeDateValue(2016, 3, 7));
    EXPECT_EQ(CompactXml(Poll(4)->FirstChildElement()), R"(<date year="2016" month="3" day="7"/>)");
}

TEST_F(Polls, LeaderEntriesAreFoundAndRenamedByTheSameExactId) {
    UsePercentages(
        QStringLiteral(R"(<polls><poll><percentages><undecided/>)"
                       R"(<leader leader_id="L1" total="30"/><leader leader_id="l1" total="5"/>)"
                       R"(<leader leader_id="L1" total="31"/><leader total="7"/>)"
                       R"(<party party_id="P" total="40"/><party party_id="Q" leader_id="L1" total="20"/>)"
                       R"(</percentages></poll></polls>)"));
    XMLElement* poll = Poll(0);
    EXPECT_STREQ(store.FindPollLeader(poll, "L1", false)->Attribute("total"), "30");
    EXPECT_STREQ(store.FindPollLeader(poll, "", false)->Attribute("total"), "7");
    const QString before = Printed();
    EXPECT_EQ(store.FindPollLeader(poll, "L2", false), nullptr);
    EXPECT_EQ(Printed(), before);

    store.RenameLeaderInPolls("L1", "N1");
    EXPECT_EQ(store.FindPollLeader(poll, "L1", false), nullptr); // never found under the old id
    EXPECT_EQ(TCampaignTx::GetPollLeaderTotal(poll, "N1"), 30.0);
    EXPECT_EQ(TCampaignTx::GetPollLeaderTotal(poll, "l1"), 5.0);
    EXPECT_EQ(Printed().count("\"N1\""), 3); // two leader entries and the party entry naming the leader
    store.RenameLeaderInPolls("", "X");
    EXPECT_EQ(TCampaignTx::GetPollLeaderTotal(poll, "X"), 7.0);
    EXPECT_FALSE(CompactXml(poll).contains(R"(party_id="P" leader_id="X")"));

    XMLElement* created = store.FindPollLeader(poll, "L9", true);
    EXPECT_EQ(CompactXml(created), R"(<leader leader_id="L9" total=""/>)");
    EXPECT_EQ(poll->FirstChildElement("percentages")->LastChildElement(), created);
    EXPECT_EQ(store.FindPollLeader(poll, "L9", true), created);
    EXPECT_EQ(store.FindPollLeader(poll, "l9", false), nullptr);
}

TEST_F(Polls, TotalsReadTheirDefaultsAndWriteThemOnce) {
    UsePercentages(
        QStringLiteral(R"(<polls><poll><percentages>)"
                       R"(<party party_id="ABC" total="12"/><party party_id="ABC" total="13"/>)"
                       R"(<party party_id="X" total="many"/></percentages></poll><poll/></polls>)"));
    XMLElement* poll = Poll(0);
    EXPECT_EQ(TCampaignTx::GetPollPartyTotal(poll, "ABC"), 12.0);
    EXPECT_EQ(TCampaignTx::GetPollPartyTotal(poll, "abc"), -1.0);
    EXPECT_EQ(TCampaignTx::GetPollPartyTotal(poll, "X"), -1.0); // no number: not included
    EXPECT_EQ(TCampaignTx::GetPollLeaderTotal(poll, "ABC"), -1.0);

    XMLElement* added = store.FindPollParty(poll, "abc"); // exact: a new entry for the other case
    EXPECT_EQ(CompactXml(added), R"(<party party_id="abc" leader_id="" total=""/>)");
    EXPECT_EQ(TCampaignTx::GetPollPartyTotal(poll, "abc"), -1.0);
    EXPECT_STREQ(added->Attribute("total"), "-1");
    EXPECT_EQ(store.FindPollParty(poll, "abc"), added);

    TCampaignTx::SetPollEntryTotal(added, 45.5);
    SetDecimalSeparator(',');
    EXPECT_STREQ(added->Attribute("total"), "45.5"); // files always hold "."
    EXPECT_EQ(TCampaignTx::GetPollEntryTotal(added), 45.5);
    SetDecimalSeparator('.');
    TCampaignTx::SetPollEntryTotal(added, 150);
    EXPECT_EQ(TCampaignTx::GetPollPartyTotal(poll, "abc"),
              150.0); // the editor keeps to 0..100, not the store

    XMLElement* bare = Poll(1);
    EXPECT_EQ(TCampaignTx::GetPollMargin(bare), 0.0);
    EXPECT_EQ(TCampaignTx::GetPollUndecidedTotal(bare), 0.0);
    EXPECT_EQ(CompactXml(bare),
              R"(<poll margin="0"><percentages><undecided total="0"/></percentages></poll>)");
    TCampaignTx::SetPollMargin(bare, 2.5);
    TCampaignTx::SetPollUndecidedTotal(bare, 9);
    EXPECT_EQ(CompactXml(bare),
              R"(<poll margin="2.5"><percentages><undecided total="9"/></percentages></poll>)");
    EXPECT_EQ(CompactXml(TCampaignTx::AddPollLeaderEntry(bare, "L")), R"(<leader leader_id="L" total=""/>)");
}

TEST_F(Polls, PercentageLinesListLeadersThenPartiesHighestFirst) {
    UsePercentages(QStringLiteral(
        R"(<polls><poll><percentages><undecided total="50"/>)"
        R"(<leader leader_id="SOC_HALVORSEN" total="30"/><leader leader_id="CON_ABERNATHY" total="45"/>)"
        R"(<leader leader_id="GRN_OKAFOR" total="-1"/><leader leader_id="SOC_DUMONT"/>)"
        R"(<party party_id="GRN" total="12.5"/><party party_id="SOC" total="40"/>)"
        R"(<party party_id="CON" total="0"/></percentages></poll></polls>)"));
    tinyxml2::XMLElement* abernathy = store.FindLeaderInAnyParty("CON_ABERNATHY");
    tinyxml2::XMLElement* halvorsen = store.FindLeaderInAnyParty("SOC_HALVORSEN");
    SetDecimalSeparator(',');
    QStringList lines{"kept"};
    store.ListPollPercentages(lines, Poll(0));
    SetDecimalSeparator('.');
    EXPECT_EQ(lines,
              QStringList({"kept", TCampaignTx::GetLeaderFullName(abernathy) + " 45%",
                           TCampaignTx::GetLeaderFullName(halvorsen) + " 30%",
                           store.GetPartyNameById("SOC") + " 40%", store.GetPartyNameById("GRN") + " 12,5%",
                           store.GetPartyNameById("CON") + " 0%"}));
    // The entry never given a figure is left out and now holds "-1".
    EXPECT_TRUE(Printed().contains(R"(<leader leader_id="SOC_DUMONT" total="-1"/>)"));
}

// ---- Organisations

TEST_F(Polls, AddingOrganisationsGivesFreeIdsAndAdoptsPollsWithoutOne) {
    UsePercentages(QString());
    XMLElement* first = store.AddOrganization();
    EXPECT_EQ(Printed(), R"(<percentages><polls><organizations><organization id="org_id" name="Name"/>)"
                         R"(</organizations></polls></percentages>)");
    UsePercentages(
        QStringLiteral(R"(<polls><poll/><poll organization_id=""/><poll organization_id="B"/></polls>)"));
    first = store.AddOrganization();
    XMLElement* second = store.AddOrganization();
    EXPECT_EQ(TCampaignTx::GetOrganizationId(first), "org_id");
    EXPECT_EQ(TCampaignTx::GetOrganizationId(second), "org_id_2");
    EXPECT_EQ(TCampaignTx::GetPollOrganizationId(Poll(0)), "org_id");
    EXPECT_EQ(TCampaignTx::GetPollOrganizationId(Poll(1)), "org_id");
    EXPECT_EQ(TCampaignTx::GetPollOrganizationId(Poll(2)), "B");
    EXPECT_EQ(store.FindOrganizationOfPoll(Poll(0)), first);
    EXPECT_EQ(store.GetOrganizationNameById("org_id_2"), "Name");
}

TEST_F(Polls, ChangingAnIdMovesItsPollsAndNeverMergesTwoOrganisations) {
    UsePercentages(
        QStringLiteral(R"(<polls><organizations><organization id="A" name="Alpha"/>)"
                       R"(<organization id="B" name="Beta"/></organizations>)"
                       R"(<poll organization_id="A"/><poll organization_id="B"/><poll organization_id="A"/>)"
                       R"(<poll organization_id="a"/></polls>)"));
    XMLElement* alpha = store.FindOrganization("A");
    const QString before = Printed();
    EXPECT_FALSE(store.SetOrganizationId(alpha, "B"));
    EXPECT_EQ(Printed(), before);
    EXPECT_TRUE(store.SetOrganizationId(alpha, "A"));
    EXPECT_EQ(Printed(), before);

    EXPECT_TRUE(store.SetOrganizationId(alpha, "C"));
    QStringList ids;
    for (int i = 0; i < 4; ++i)
        ids << TCampaignTx::GetPollOrganizationId(Poll(i));
    EXPECT_EQ(ids, QStringList({"C", "B", "C", "a"}));
    EXPECT_EQ(store.GetPollOrganizationName(Poll(0)), "Alpha");
    EXPECT_EQ(store.FindOrganization("A"), nullptr);

    store.DeleteOrganization(alpha);
    ids.clear();
    for (XMLElement* poll = Poll(0); poll; poll = poll->NextSiblingElement("poll"))
        ids << TCampaignTx::GetPollOrganizationId(poll);
    EXPECT_EQ(ids, QStringList({"B", "a"}));
    TIntKeyList organizations;
    store.CollectOrganizations(organizations, false);
    ASSERT_EQ(organizations.Count(), 1);
    EXPECT_EQ(TCampaignTx::GetOrganizationName(static_cast<XMLElement*>(organizations.DataAt(0))), "Beta");
}

TEST_F(Polls, OrganisationsListInDocumentOrderOrByName) {
    UsePercentages(QStringLiteral(R"(<polls><organizations><organization id="1" name="beta"/>)"
                                  R"(<organization id="2" name="Alpha"/><organization id="3" name="gamma"/>)"
                                  R"(</organizations></polls>)"));
    for (bool byName : {false, true}) {
        TIntKeyList list;
        store.CollectOrganizations(list, byName);
        QStringList names;
        for (int i = 0; i < list.Count(); ++i) {
            EXPECT_EQ(list.KeyAt(i), 0);
            names << TCampaignTx::GetOrganizationName(static_cast<XMLElement*>(list.DataAt(i)));
        }
        EXPECT_EQ(names,
                  byName ? QStringList({"Alpha", "beta", "gamma"}) : QStringList({"beta", "Alpha", "gamma"}));
    }
    UsePercentages("<polls/>");
    TIntKeyList none;
    store.CollectOrganizations(none, true);
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(Polls, NewPollsAreFreshOrCopies) {
    UsePercentages(QStringLiteral(R"(<polls><organizations><organization id="Z" name="Zeta"/>)"
                                  R"(<organization id="B" name="beta"/></organizations></polls>)"));
    XMLElement* general = store.NewPoll(nullptr, true, "SOC");
    XMLElement* primaries = store.NewPoll(nullptr, false, "");
    EXPECT_EQ(CompactXml(general),
              R"(<poll organization_id="B" political_unit_id="RIV" general_election="yes" margin="0">)"
              R"(<date year="1" month="1" day="1"/><percentages><undecided/></percentages></poll>)");
    EXPECT_EQ(
        CompactXml(primaries),
        R"(<poll organization_id="B" political_unit_id="RIV" general_election="no" party_id="" margin="0">)"
        R"(<date year="1" month="1" day="1"/><percentages><undecided/></percentages></poll>)");
    EXPECT_EQ(store.GetPollDisplayName(general), store.GetPoliticalUnitDisplayNameById("RIV") + " > beta");

    store.FindPollParty(general, "SOC");
    XMLElement* copy = store.NewPoll(general, false, "CON");
    EXPECT_EQ(CompactXml(copy), CompactXml(general));
    EXPECT_EQ(Root()->FirstChildElement("polls")->LastChildElement(), copy);
    TCampaignTx::SetPollPoliticalUnitId(copy, "NORD");
    TCampaignTx::SetPollOrganizationId(copy, "nobody");
    EXPECT_EQ(TCampaignTx::GetPollPoliticalUnitId(general), "RIV");
    EXPECT_EQ(store.GetPollDisplayName(copy), "Nordmark > ");

    // Without any organisation one is added for the poll; the new poll's date is read as the oldest.
    UsePercentages(QString());
    XMLElement* fresh = store.NewPoll(nullptr, true, "");
    EXPECT_EQ(TCampaignTx::GetPollOrganizationId(fresh), "org_id");
    EXPECT_EQ(TCampaignTx::GetPollDate(fresh), EncodeDateValue(1, 1, 1));
}
