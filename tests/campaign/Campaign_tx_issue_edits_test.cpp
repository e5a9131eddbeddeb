// Issues across the campaign and the campaign year: renames, new and deleted issues and year changes reach
// every file that holds what they change and leave nothing dangling; refusals and bad dates change nothing.

#include "Campaign_edit_checks.h"
#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Scripted_messages.h"

#include <functional>
#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

// Dates of the year: mm/dd/yyyy texts and year attributes.
int DatesOfYear(const TCampaignTx& store, int year) {
    const QString all = PrintedDocuments(store).join(QString());
    return all.count(QStringLiteral("/%1<").arg(year)) + all.count(QStringLiteral("year=\"%1\"").arg(year));
}

QStringList PlatformIds(XMLElement* owner) {
    QStringList ids;
    for (XMLElement* entry = ChildPath(owner, {"platform", "issue"}); entry;
         entry = entry->NextSiblingElement("issue"))
        ids.append(QString::fromUtf8(entry->Attribute("id")));
    return ids;
}

QStringList ChildIds(XMLElement* parent, const char* name) {
    QStringList ids;
    for (XMLElement* child = ChildPath(parent, {name}); child; child = child->NextSiblingElement(name))
        ids.append(QString::fromUtf8(child->Attribute("id")));
    return ids;
}

class IssueEdits : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.LoadFolder(copy.Folder()));
        // The issue outcomes fall back to, as every real campaign has it, and one more endorser entry.
        AppendXml(store.Root(TCampaignFile::Issues),
                  "<issue id='leadership'><name>Leadership</name><type>ATTRIBUTE</type>"
                  "<scandals_apply>0</scandals_apply><picture>leadership.png</picture></issue>");
        AppendXml(ChildPath(store.GetUniversalPoliticalUnit(), {"issue_centers"}),
                  "<issue id='leadership'><initial_primaries_profile>Low</initial_primaries_profile>"
                  "<initial_generalelection_profile>Low</initial_generalelection_profile></issue>");
        AppendXml(ChildPath(store.FindEndorser("BACKER"), {"issues"}),
                  "<issue id='TAX'><favored_position>Right</favored_position></issue>");
        ASSERT_TRUE(ProblemTexts(store).isEmpty())
            << QStringList(ProblemTexts(store).values()).join("\n").toStdString();
    }

    // A second store holding what this one holds, for an edit of its own.
    void Load(TCampaignTx& edited) const {
        ASSERT_TRUE(edited.LoadFolder(copy.Folder()));
        for (const TCampaignFile file : CampaignFiles)
            if (store.Document(file))
                store.Document(file)->DeepCopy(edited.Document(file));
    }

    TCampaignCopy copy;
    TCampaignTx store;
    TScriptedMessages messages;
};

struct TEdit {
    const char* name;
    std::function<TEditResult(TCampaignTx&)> run;
    QList<TCampaignFile> changed;
    // What else the edit must have done.
    std::function<void(TCampaignTx& before, TCampaignTx& after, const TEditResult&)> check;
};

const QList<TCampaignFile> IssueFiles = {TCampaignFile::Parties, TCampaignFile::Issues,
                                         TCampaignFile::PoliticalUnits, TCampaignFile::Events,
                                         TCampaignFile::Endorsers};

const TEdit Edits[] = {
    {"rename an issue named in every file that names issues",
     [](TCampaignTx& s) { return s.ChangeIssueId(s.FindIssue("FJORDS"), "COAST"); }, IssueFiles,
     [](TCampaignTx& before, TCampaignTx& after, const TEditResult&) {
         EXPECT_EQ(IdMentions(after, "FJORDS"), 0);
         EXPECT_EQ(IdMentions(after, "COAST"), IdMentions(before, "FJORDS"));
         EXPECT_EQ(TCampaignTx::GetIssueName(after.FindIssue("COAST")), "Fjord Protection");
     }},
    {"add an issue as a copy of another",
     [](TCampaignTx& s) { return s.AddIssue(s.FindIssue("TAX"), "TAX_2"); },
     {TCampaignFile::Parties, TCampaignFile::Issues, TCampaignFile::PoliticalUnits},
     [](TCampaignTx&, TCampaignTx& after, const TEditResult& result) {
         XMLElement* made = result.made;
         ASSERT_NE(made, nullptr);
         EXPECT_EQ(made, after.Root(TCampaignFile::Issues)->LastChildElement("issue"));
         EXPECT_EQ(CompactXml(made).replace("TAX_2", "TAX"), CompactXml(after.FindIssue("TAX")));
         XMLElement* soc = after.FindParty("SOC");
         EXPECT_EQ(PlatformIds(soc), QStringList({"TAX", "FJORDS", "TAX_2"}));
         EXPECT_EQ(TCampaignTx::GetPartyPlatformPosition(soc, "TAX_2"), "Left");
         EXPECT_EQ(
             TCampaignTx::GetLeaderPlatformPosition(TCampaignTx::FindLeader(soc, "SOC_DUMONT"), "TAX_2"),
             "Center-Left");
         // 3 party and 4 leader platforms, the universal unit's centre and the issue itself.
         EXPECT_EQ(IdMentions(after, "TAX_2"), 9);
         EXPECT_EQ(ChildIds(ChildPath(after.GetUniversalPoliticalUnit(), {"issue_centers"}), "issue"),
                   QStringList({"TAX", "FJORDS", "INTEGRITY", "leadership", "TAX_2"}));
         EXPECT_EQ(ChildIds(ChildPath(after.FindPoliticalUnit("NORD_HAVN"), {"issue_centers"}), "issue"),
                   QStringList({"TAX", "FJORDS"}))
             << "the units below inherit the universal unit's centre";
     }},
    {"delete an issue that outcomes and an endorser name",
     [](TCampaignTx& s) { return s.DeleteIssue("FJORDS"); }, IssueFiles,
     [](TCampaignTx&, TCampaignTx& after, const TEditResult& result) {
         EXPECT_EQ(IdMentions(after, "FJORDS"), 0);
         EXPECT_EQ(after.FindIssue("FJORDS"), nullptr);
         EXPECT_EQ(ChildIds(ChildPath(after.FindEndorser("FISHERS"), {"issues"}), "issue"), QStringList())
             << "the entry goes, no \"-1\" entry is left";
         EXPECT_EQ(CompactXml(ChildPath(after.FindEndorser("FISHERS"), {"issues"})),
                   "<issues><only_pos value=\"false\"/></issues>");
         XMLElement* spill = ChildPath(after.Root(TCampaignFile::Events), {"scripted_events", "event"})
                                 ->NextSiblingElement("event");
         XMLElement* outcome = ChildPath(spill, {"outcomes", "outcome"});
         EXPECT_EQ(TCampaignTx::GetOutcomeIssueAffected(outcome), "leadership");
         EXPECT_EQ(TCampaignTx::GetOutcomeTargetIssueCenter(outcome), "very strong");
         EXPECT_EQ(CompactXml(ChildPath(outcome, {"effects"})),
                   "<effects><issue_position id=\"very strong\"><momentum>1</momentum></issue_position>"
                   "<party id=\"CON\"><momentum>-1</momentum></party></effects>");
         ASSERT_EQ(result.notes.size(), 3);
         EXPECT_EQ(result.notes[0],
                   "The outcome \"Ferry workers strike along the fjords\" of the event "
                   "\"FERRY_STRIKE\" now moves the issue \"leadership\" instead of \"FJORDS\".");
     }},
    {"move the year of the season, parties, polls, events and endorsers",
     [](TCampaignTx& s) { return s.ChangeYear(2021, 2022); },
     {TCampaignFile::Scenario, TCampaignFile::Parties, TCampaignFile::Percentages, TCampaignFile::Events,
      TCampaignFile::Endorsers},
     [](TCampaignTx& before, TCampaignTx& after, const TEditResult&) {
         EXPECT_EQ(DatesOfYear(after, 2021), 0);
         EXPECT_EQ(DatesOfYear(after, 2022), DatesOfYear(before, 2021));
         EXPECT_EQ(DatesOfYear(after, 2027), 2) << "the election events of another year stay";
         EXPECT_EQ(after.GetPrimariesStartDate(), "01/04/2022");
         EXPECT_EQ(after.GetEndorserEndDate(after.FindEndorser("BACKER")), "  /  /    ")
             << "no date stays none";
     }},
    {"move the year of the election events of every unit",
     [](TCampaignTx& s) { return s.ChangeYear(2027, 2025); },
     {TCampaignFile::PoliticalUnits},
     [](TCampaignTx&, TCampaignTx& after, const TEditResult&) {
         EXPECT_EQ(DatesOfYear(after, 2027), 0);
         EXPECT_EQ(DatesOfYear(after, 2025), 2);
     }},
};

TEST_F(IssueEdits, EditsReachEveryFileThatHoldsWhatTheyChangeAndLeaveNothingDangling) {
    for (const TEdit& edit : Edits) {
        SCOPED_TRACE(edit.name);
        TCampaignTx edited;
        Load(edited);
        const QStringList before = PrintedDocuments(edited);

        const TEditResult result = edit.run(edited);
        ASSERT_TRUE(result) << result.reason.toStdString();

        ExpectChangedFiles(before, PrintedDocuments(edited), edit.changed);
        EXPECT_TRUE(ProblemTexts(edited).isEmpty())
            << QStringList(ProblemTexts(edited).values()).join("\n").toStdString();
        edit.check(store, edited, result);
    }
}

TEST_F(IssueEdits, RefusedIssueEditsChangeNothing) {
    XMLElement* tax = store.FindIssue("TAX");
    XMLElement* noId = AppendXml(store.Root(TCampaignFile::Issues), "<issue><name>_</name></issue>");
    XMLElement* notAnIssue = ChildPath(store.FindParty("SOC"), {"platform", "issue"});
    const QStringList before = PrintedDocuments(store);
    struct TRefusal {
        const char* name;
        std::function<TEditResult()> run;
    };
    const TRefusal refusals[] = {
        {"another issue's id in other letter case", [&] { return store.ChangeIssueId(tax, "fjords"); }},
        {"the id that means no issue", [&] { return store.ChangeIssueId(tax, "-1"); }},
        {"an empty id", [&] { return store.ChangeIssueId(tax, ""); }},
        {"a line break", [&] { return store.ChangeIssueId(tax, "TA\nX"); }},
        {"an issue without id", [&] { return store.ChangeIssueId(noId, "NEW"); }},
        {"a platform entry for an issue", [&] { return store.ChangeIssueId(notAnIssue, "NEW"); }},
        {"a copy under the source's own id", [&] { return store.AddIssue(tax, "Tax"); }},
        {"a copy of a platform entry", [&] { return store.AddIssue(notAnIssue, "NEW"); }},
        {"deleting the fallback issue", [&] { return store.DeleteIssue("leadership"); }},
        {"deleting an empty id", [&] { return store.DeleteIssue(""); }},
    };
    for (const TRefusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const TEditResult result = refusal.run();
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_EQ(PrintedDocuments(store), before);
    }
    EXPECT_TRUE(store.ChangeIssueId(tax, "tax")) << "its own id in other letter case";
    EXPECT_EQ(IdMentions(store, "TAX"), 0);
}

TEST_F(IssueEdits, NoIssueIsDeletedWhileTheCampaignHasNoFallbackIssue) {
    ASSERT_TRUE(store.ChangeIssueId(store.FindIssue("leadership"), "Leadership"));
    const QStringList before = PrintedDocuments(store);
    const TEditResult result = store.DeleteIssue("TAX");
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.reason.contains("no issue \"leadership\"")) << result.reason.toStdString();
    EXPECT_EQ(PrintedDocuments(store), before);
}

TEST_F(IssueEdits, AnIdTwoIssuesShareKeepsItsReferencesUntilTheLastGoes) {
    TCampaignTx::SetAttributeString(store.FindIssue("INTEGRITY"), "id", "TAX");
    const int mentions = IdMentions(store, "TAX");
    ASSERT_TRUE(store.DeleteIssue("TAX"));
    EXPECT_EQ(IdMentions(store, "TAX"), mentions - 1) << "only the first issue went";
    ASSERT_TRUE(store.ChangeIssueId(store.FindIssue("TAX"), "INTEGRITY"));
    EXPECT_EQ(IdMentions(store, "TAX"), 0) << "the last issue of the id takes its references along";
}

TEST_F(IssueEdits, MovesKeepTheElementWithinItsOwnParent) {
    XMLElement* parties = store.Root(TCampaignFile::Parties);
    XMLElement* con = store.FindParty("CON");
    con->SetAttribute("kept", "yes");
    const QString conText = CompactXml(con);
    EXPECT_EQ(store.ShiftPartyDown(con), con);
    EXPECT_EQ(ChildIds(parties, "party"), QStringList({"SOC", "GRN", "CON"}));
    EXPECT_EQ(CompactXml(con), conText) << "every attribute and child kept";
    EXPECT_EQ(store.ShiftPartyDown(con), con);
    EXPECT_EQ(ChildIds(parties, "party"), QStringList({"SOC", "GRN", "CON"}));
    store.ShiftPartyUp(con);
    store.ShiftPartyUp(con);
    EXPECT_EQ(ChildIds(parties, "party"), QStringList({"CON", "SOC", "GRN"}));

    // A leader id that an earlier party's leader shares: the move stays in the leader's own party.
    XMLElement* grnLeaders = ChildPath(store.FindParty("GRN"), {"leaders"});
    XMLElement* twin = AppendXml(grnLeaders, "<leader id='SOC_HALVORSEN'><title>Dr.</title></leader>");
    EXPECT_EQ(store.ShiftLeaderUp(twin), twin);
    EXPECT_EQ(ChildIds(grnLeaders, "leader"), QStringList({"SOC_HALVORSEN", "GRN_OKAFOR"}));
    EXPECT_EQ(ChildIds(ChildPath(store.FindParty("SOC"), {"leaders"}), "leader"),
              QStringList({"SOC_HALVORSEN", "SOC_DUMONT"}));
    store.ShiftLeaderDown(twin);
    EXPECT_EQ(ChildIds(grnLeaders, "leader"), QStringList({"GRN_OKAFOR", "SOC_HALVORSEN"}));

    XMLElement* issues = store.Root(TCampaignFile::Issues);
    EXPECT_EQ(store.ShiftIssueUp(store.FindIssue("FJORDS")), store.FindIssue("FJORDS"));
    EXPECT_EQ(ChildIds(issues, "issue"), QStringList({"FJORDS", "TAX", "INTEGRITY", "leadership"}));
    store.ShiftIssueDown(store.FindIssue("TAX"));
    EXPECT_EQ(ChildIds(issues, "issue"), QStringList({"FJORDS", "INTEGRITY", "TAX", "leadership"}));

    const QStringList before = PrintedDocuments(store);
    XMLElement* entry = ChildPath(store.FindParty("SOC"), {"platform", "issue"});
    EXPECT_EQ(store.ShiftIssueDown(entry), entry);
    EXPECT_EQ(store.ShiftPartyUp(store.FindIssue("TAX")), store.FindIssue("TAX"));
    EXPECT_EQ(store.ShiftLeaderUp(con), con);
    EXPECT_EQ(store.ShiftLeaderDown(nullptr), nullptr);
    EXPECT_EQ(PrintedDocuments(store), before) << "what is not a record of its kind stays";
}

TEST_F(IssueEdits, AnIssuePictureIsItsFileNameInTheIssueImagesFolder) {
    XMLElement* tax = store.FindIssue("TAX");
    EXPECT_TRUE(TCampaignTx::SetIssuePicture(tax, "one.png"));
    EXPECT_TRUE(TCampaignTx::SetIssuePicture(tax, "two.png"));
    EXPECT_EQ(TCampaignTx::GetIssuePicture(tax), "two.png");
    EXPECT_FALSE(TCampaignTx::SetIssuePicture(tax, "../two.png"));
    EXPECT_FALSE(TCampaignTx::SetIssuePicture(tax, "..\\two.png"));
    EXPECT_EQ(TCampaignTx::GetIssuePicture(tax), "two.png");
    XMLElement* bare = AppendXml(store.Root(TCampaignFile::Issues), "<issue id='BARE'><picture/></issue>");
    EXPECT_TRUE(TCampaignTx::SetIssuePicture(bare, "bare.png"));
    EXPECT_EQ(CompactXml(bare), "<issue id=\"BARE\"><picture>bare.png</picture></issue>");
    TCampaignTx::DeleteElement(bare->FirstChildElement("picture"));
    EXPECT_TRUE(TCampaignTx::SetIssuePicture(bare, "again.png"));
    EXPECT_EQ(TCampaignTx::GetIssuePicture(bare), "again.png");
}

// Dates of a leap year's February 29 in each form the files use, and dates of other years.
class YearChange : public IssueEdits {
protected:
    void SetUp() override {
        IssueEdits::SetUp();
        XMLElement* debate =
            ChildPath(store.Root(TCampaignFile::Scenario), {"debates", "general_election", "debate"});
        TCampaignTx::SetDebateDate(debate, "02/29/2024");
        AppendXml(debate->Parent()->ToElement(), "<debate><type>Leader</type><date>9/5/2019</date></debate>");
        store.SetEndorserEndDate(store.FindEndorser("BACKER"), "2/29/2024");
        XMLElement* amount =
            ChildPath(TCampaignTx::FindLeader(store.FindParty("SOC"), "SOC_DUMONT"), {"funds", "amount"});
        amount->SetAttribute("year", "2024");
        amount->SetAttribute("month", "02");
        amount->SetAttribute("day", "29");
        TCampaignTx::SetEventEndDate(
            ChildPath(store.Root(TCampaignFile::Events), {"scripted_events", "event"}), "9/5/2024");
    }
    XMLElement* Debate(int index) const {
        XMLElement* debate =
            ChildPath(store.Root(TCampaignFile::Scenario), {"debates", "general_election", "debate"});
        for (int i = 0; i < index; ++i)
            debate = debate->NextSiblingElement("debate");
        return debate;
    }
    XMLElement* Amount() const {
        return ChildPath(TCampaignTx::FindLeader(store.FindParty("SOC"), "SOC_DUMONT"), {"funds", "amount"});
    }
    XMLElement* FirstEvent() const {
        return ChildPath(store.Root(TCampaignFile::Events), {"scripted_events", "event"});
    }
};

TEST_F(YearChange, FebruaryTwentyNinthBecomesTheMonthsLastDayAndOtherYearsKeepTheirText) {
    const int datesOf2021 = DatesOfYear(store, 2021);
    ASSERT_TRUE(store.ChangeYear(2024, 2025));
    EXPECT_EQ(TCampaignTx::GetDebateDate(Debate(0)), "02/28/2025");
    EXPECT_EQ(store.GetEndorserEndDate(store.FindEndorser("BACKER")), "02/28/2025");
    EXPECT_EQ(CompactXml(Amount()), "<amount value=\"400000\" year=\"2025\" month=\"2\" day=\"28\"/>");
    EXPECT_EQ(TCampaignTx::GetEventEndDate(FirstEvent()), "09/05/2025");
    EXPECT_EQ(TCampaignTx::GetDebateDate(Debate(1)), "9/5/2019") << "another year's text stays as written";
    EXPECT_EQ(DatesOfYear(store, 2021), datesOf2021);

    ASSERT_TRUE(store.ChangeYear(2019, 2028));
    ASSERT_TRUE(store.ChangeYear(2025, 2028));
    EXPECT_EQ(TCampaignTx::GetDebateDate(Debate(0)), "02/28/2028")
        << "the day the year lacked is not brought back";
    EXPECT_EQ(TCampaignTx::GetDebateDate(Debate(1)), "09/05/2028");
}

TEST_F(YearChange, ALeapDayMovedToALeapYearStays) {
    ASSERT_TRUE(store.ChangeYear(2024, 2028));
    EXPECT_EQ(TCampaignTx::GetDebateDate(Debate(0)), "02/29/2028");
    EXPECT_EQ(CompactXml(Amount()), "<amount value=\"400000\" year=\"2028\" month=\"2\" day=\"29\"/>");
}

TEST_F(YearChange, ABadDateAnywhereStopsTheChangeWithNothingChanged) {
    struct TBadDate {
        const char* name;
        std::function<void(TCampaignTx&)> spoil;
        const char* place;
    };
    const TBadDate bad[] = {
        {"a letter in an event's date",
         [](TCampaignTx& s) {
             TCampaignTx::SetEventEndDate(
                 ChildPath(s.Root(TCampaignFile::Events), {"scripted_events", "event"}), "04/1O/2021");
         },
         "events.xml, line 7, events > scripted_events > event[id=FERRY_STRIKE] > end_date: \"04/1O/2021\""},
        {"a poll on April 31",
         [](TCampaignTx& s) {
             ChildPath(s.Root(TCampaignFile::Percentages), {"polls", "poll", "date"})
                 ->SetAttribute("month", "4");
             ChildPath(s.Root(TCampaignFile::Percentages), {"polls", "poll", "date"})
                 ->SetAttribute("day", "31");
         },
         "percentages.xml, line 45, percentages > polls > poll > date: \"4/31/2021\""},
        {"an empty election event date of another year's unit",
         [](TCampaignTx& s) { s.SetElectionEventDate(s.FindElectionEvent("NORD_HAVN", "SOC"), ""); },
         "political_units.xml, line 59"},
        {"a month 13 in another year",
         [](TCampaignTx& s) { s.SetPartyConventionEndDate(s.FindParty("GRN"), "13/01/2019"); },
         "party[id=GRN] > convention > end_date: \"13/01/2019\""},
    };
    // Each refusal leaves the earlier spoilt dates, so every reason names the newest one among them.
    for (const TBadDate& date : bad) {
        SCOPED_TRACE(date.name);
        date.spoil(store);
        const QStringList before = PrintedDocuments(store);
        const TEditResult result = store.ChangeYear(2021, 2022);
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.reason.contains(date.place)) << result.reason.toStdString();
        EXPECT_EQ(PrintedDocuments(store), before);
    }
    const QStringList before = PrintedDocuments(store);
    EXPECT_FALSE(store.ChangeYear(2021, 10000));
    EXPECT_FALSE(store.ChangeYear(0, 2021));
    EXPECT_EQ(PrintedDocuments(store), before);
}

TEST_F(YearChange, TheSameYearBringsItsDatesIntoTheNormalForm) {
    ASSERT_TRUE(store.ChangeYear(2019, 2019));
    EXPECT_EQ(TCampaignTx::GetDebateDate(Debate(1)), "09/05/2019");
    const QStringList once = PrintedDocuments(store);
    ASSERT_TRUE(store.ChangeYear(2019, 2019));
    EXPECT_EQ(PrintedDocuments(store), once);
}

} // namespace
