// Edits across files run whole or not at all, and the integrity check finds every reference that leads
// nowhere and every id defined twice.

#include "Campaign_edit_checks.h"
#include "Campaign_fixture.h"
#include "Campaign_tx.h"
#include "Convert_error.h"
#include "Scripted_messages.h"

#include <functional>
#include <gtest/gtest.h>

using tinyxml2::XMLElement;

namespace {

QStringList Texts(const QList<TIntegrityProblem>& problems) {
    QStringList texts;
    for (const TIntegrityProblem& problem : problems)
        texts.append(problem.Text());
    return texts;
}

class CampaignEdits : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.LoadFolder(copy.Folder())); }

    // Changes in five documents, as a leader's removal would make them.
    void ChangeFiveDocuments() {
        XMLElement* soc = store.FindParty("SOC");
        TCampaignTx::DeleteElement(TCampaignTx::FindLeader(soc, "SOC_DUMONT"));
        TCampaignTx::DeleteElement(ChildPath(store.Root(TCampaignFile::Relations), {"leaders", "relation"}));
        store.SetLeaderOnPrimaryBallot("NORD_FJELL", "SOC", "SOC_HALVORSEN", false);
        store.SetEndorserLeaderInitialStance(store.FindEndorser("FISHERS"), "CON_ABERNATHY", "NONE");
        TCampaignTx::SetEventId(store.Root(TCampaignFile::Events)->FirstChildElement()->FirstChildElement(),
                                "RENAMED");
    }

    TCampaignCopy copy;
    TCampaignTx store;
    TScriptedMessages messages;
};

const std::initializer_list<TCampaignFile> LeaderFiles = {
    TCampaignFile::Parties,   TCampaignFile::PoliticalUnits, TCampaignFile::Percentages,
    TCampaignFile::Relations, TCampaignFile::Events,         TCampaignFile::Endorsers};

TEST_F(CampaignEdits, AFailingLaterStepPutsEveryDocumentBack) {
    struct TFailure {
        const char* name;
        std::function<void(TEditResult&)> fail;
        QString reason;
    };
    const TFailure failures[] = {
        {"a refusal", [](TEditResult&) { throw EEditRefused("The id is taken."); }, "The id is taken."},
        {"a conversion error", [](TEditResult&) { throw EConvertError("'x' is not a valid integer value"); },
         "'x' is not a valid integer value"},
        {"any other exception", [](TEditResult&) { throw std::runtime_error("disk on fire"); },
         "disk on fire"},
        {"a result set to failed",
         [](TEditResult& result) {
             result.ok = false;
             result.reason = "No leader left.";
         },
         "No leader left."},
        {"a failure without reason", [](TEditResult& result) { result.ok = false; }, "The edit failed."},
    };
    const QStringList before = PrintedDocuments(store);
    for (const TFailure& failure : failures) {
        SCOPED_TRACE(failure.name);
        const TEditResult result = store.RunEdit(LeaderFiles, [&](TEditResult& edit) {
            edit.notes.append("a note");
            edit.made = store.FindParty("CON");
            ChangeFiveDocuments();
            failure.fail(edit);
        });
        EXPECT_FALSE(result);
        EXPECT_EQ(result.reason, failure.reason);
        EXPECT_TRUE(result.notes.isEmpty());
        EXPECT_EQ(result.made, nullptr) << "nothing made survives a failure";
        EXPECT_EQ(PrintedDocuments(store), before);
    }
    EXPECT_NE(TCampaignTx::FindLeader(store.FindParty("SOC"), "SOC_DUMONT"), nullptr);
    EXPECT_TRUE(store.IsLeaderOnPrimaryBallot("NORD_FJELL", "SOC", "SOC_HALVORSEN"));
}

TEST_F(CampaignEdits, ACompletedEditKeepsItsChangesAndItsResult) {
    const TEditResult result = store.RunEdit(LeaderFiles, [&](TEditResult& edit) {
        ChangeFiveDocuments();
        edit.notes.append("left one");
        edit.made = store.FindParty("CON");
    });
    EXPECT_TRUE(result);
    EXPECT_EQ(result.notes, QStringList({"left one"}));
    EXPECT_EQ(result.made, store.FindParty("CON"));
    EXPECT_EQ(TCampaignTx::FindLeader(store.FindParty("SOC"), "SOC_DUMONT"), nullptr);
    EXPECT_FALSE(store.IsLeaderOnPrimaryBallot("NORD_FJELL", "SOC", "SOC_HALVORSEN"));
}

TEST_F(CampaignEdits, ElementsOfADocumentTheFailedEditLeftAloneStayValid) {
    XMLElement* party = store.FindParty("GRN");
    tinyxml2::XMLDocument* events = store.Document(TCampaignFile::Events);
    const TEditResult result = store.RunEdit(LeaderFiles, [&](TEditResult&) {
        TCampaignTx::SetEventId(store.Root(TCampaignFile::Events)->FirstChildElement()->FirstChildElement(),
                                "RENAMED");
        throw EEditRefused("no");
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(store.FindParty("GRN"), party) << "parties.xml was not changed, so it was not rebuilt";
    EXPECT_EQ(store.Document(TCampaignFile::Events), events) << "a rebuilt document keeps its place";
    EXPECT_EQ(
        TCampaignTx::GetEventId(store.Root(TCampaignFile::Events)->FirstChildElement()->FirstChildElement()),
        "FERRY_STRIKE");
}

TEST_F(CampaignEdits, AnEditInsideAnotherFailsTheWholeEditAndBringsItsOwnFilesBack) {
    const QStringList before = PrintedDocuments(store);
    bool outerWentOn = false;
    const TEditResult result = store.RunEdit({TCampaignFile::Parties}, [&](TEditResult&) {
        TCampaignTx::SetPartyName(store.FindParty("SOC"), "Renamed");
        const TEditResult inner = store.RunEdit({TCampaignFile::Ads}, [&](TEditResult&) {
            TCampaignTx::DeleteElement(store.Root(TCampaignFile::Ads)->FirstChildElement());
            throw EEditRefused("The inner step refused.");
        });
        outerWentOn = true;
        EXPECT_TRUE(inner);
    });
    EXPECT_FALSE(outerWentOn) << "an inner failure stops the outer edit";
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, "The inner step refused.");
    EXPECT_EQ(PrintedDocuments(store), before) << "the inner edit's file is put back too";
}

TEST_F(CampaignEdits, ADocumentMadeByAFailedEditGoesAgain) {
    copy.Remove("ranked_choice.xml");
    ASSERT_TRUE(store.LoadFolder(copy.Folder()));
    const TEditResult result = store.RunEdit({TCampaignFile::RankedChoice}, [&](TEditResult&) {
        ASSERT_TRUE(store.CreateRankedChoiceFile());
        throw EEditRefused("no");
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(store.Document(TCampaignFile::RankedChoice), nullptr);
    EXPECT_TRUE(store.CreateRankedChoiceFile()) << "the store is in a state to make it again";
}

// ---- The integrity check

TEST_F(CampaignEdits, TheTestCampaignHasNoDanglingReferenceAndNoDuplicateId) {
    EXPECT_EQ(Texts(store.CheckCampaignIntegrity()), QStringList());
}

struct TBreak {
    const char* name;
    std::function<void(TCampaignTx&)> change;
    TIntegrityProblem::TKind kind;
    TCampaignFile file;
    QString what;
    QString id;
};

const TIntegrityProblem::TKind Dangling = TIntegrityProblem::TKind::Dangling;
const TIntegrityProblem::TKind Duplicate = TIntegrityProblem::TKind::Duplicate;

XMLElement* Unit(TCampaignTx& store, const char* id) {
    return store.FindPoliticalUnit(id);
}

XMLElement* EventNamed(TCampaignTx& store, const char* id) {
    for (XMLElement* event = ChildPath(store.Root(TCampaignFile::Events), {"scripted_events", "event"});
         event; event = event->NextSiblingElement("event"))
        if (TCampaignTx::GetEventId(event) == id)
            return event;
    return nullptr;
}

const TBreak Breaks[] = {
    {"a running mate from another party",
     [](TCampaignTx& s) {
         AppendXml(ChildPath(TCampaignTx::FindLeader(s.FindParty("SOC"), "SOC_HALVORSEN"), {"viceleaders"}),
                   "<viceleader id='CON_ABERNATHY'/>");
     },
     Dangling, TCampaignFile::Parties, "running mate", "CON_ABERNATHY"},
    {"a leader of the party taken as running mate is no fault",
     [](TCampaignTx& s) {
         AppendXml(ChildPath(TCampaignTx::FindLeader(s.FindParty("SOC"), "SOC_HALVORSEN"), {"viceleaders"}),
                   "<viceleader id='SOC_DUMONT'/>");
     },
     Dangling, TCampaignFile::Parties, "", ""},
    {"a ballot entry of nobody",
     [](TCampaignTx& s) {
         AppendXml(ChildPath(Unit(s, "NORD_FJELL"), {"election_events"})
                       ->LastChildElement()
                       ->FirstChildElement("ballot"),
                   "<leader id='GHOST'/>");
     },
     Dangling, TCampaignFile::PoliticalUnits, "leader", "GHOST"},
    {"a condition on an event that was never written",
     [](TCampaignTx& s) {
         AppendXml(ChildPath(EventNamed(s, "TAX_LEAK"), {"conditions"}),
                   "<condition type='event'><event_occurred id='NOPE'/></condition>");
     },
     Dangling, TCampaignFile::Events, "event", "NOPE"},
    {"a vice leader's effect naming a leader",
     [](TCampaignTx& s) {
         AppendXml(ChildPath(EventNamed(s, "TAX_LEAK"), {"outcomes", "outcome", "effects"}),
                   "<vice_leader id='SOC_DUMONT'><momentum>1</momentum></vice_leader>");
     },
     Dangling, TCampaignFile::Events, "vice leader", "SOC_DUMONT"},
    {"an effect whose party id is empty",
     [](TCampaignTx& s) {
         AppendXml(ChildPath(EventNamed(s, "TAX_LEAK"), {"outcomes", "outcome", "effects"}),
                   "<party id=''><momentum>1</momentum></party>");
     },
     Dangling, TCampaignFile::Events, "party", ""},
    {"an empty home unit is no fault",
     [](TCampaignTx& s) {
         TCampaignTx::SetLeaderHomePoliticalUnit(TCampaignTx::FindLeader(s.FindParty("GRN"), "GRN_OKAFOR"),
                                                 "");
     },
     Dangling, TCampaignFile::Parties, "", ""},
    {"a home unit that is a name",
     [](TCampaignTx& s) {
         TCampaignTx::SetLeaderHomePoliticalUnit(TCampaignTx::FindLeader(s.FindParty("GRN"), "GRN_OKAFOR"),
                                                 "Fjellheim");
     },
     Dangling, TCampaignFile::Parties, "political unit", "Fjellheim"},
    {"a relation to a leader that left",
     [](TCampaignTx& s) {
         AppendXml(ChildPath(s.Root(TCampaignFile::Relations), {"leaders"}),
                   "<relation from='SOC_DUMONT' to='OLD'>Good</relation>");
     },
     Dangling, TCampaignFile::Relations, "leader", "OLD"},
    {"a poll figure of nobody",
     [](TCampaignTx& s) {
         AppendXml(ChildPath(s.Root(TCampaignFile::Percentages), {"polls", "poll", "percentages"}),
                   "<leader leader_id='NOBODY' total='3'/>");
     },
     Dangling, TCampaignFile::Percentages, "leader", "NOBODY"},
    {"a voter flow to a party that is gone",
     [](TCampaignTx& s) {
         AppendXml(ChildPath(s.Root(TCampaignFile::RankedChoice), {"parties", "source_party", "voter_flow"}),
                   "<target_party id='LIB' percentage='0'/>");
     },
     Dangling, TCampaignFile::RankedChoice, "party", "LIB"},
    {"a primaries debate of a party that is gone",
     [](TCampaignTx& s) {
         AppendXml(ChildPath(s.Root(TCampaignFile::Scenario), {"debates", "primaries"}), "<party id='LIB'/>");
     },
     Dangling, TCampaignFile::Scenario, "party", "LIB"},
    {"an endorser's issue that is gone",
     [](TCampaignTx& s) { s.SetEndorserIssueId(s.FindEndorser("FISHERS"), "HEALTH"); }, Dangling,
     TCampaignFile::Endorsers, "issue", "HEALTH"},
    {"a vice leader under a leader's id in other letter case",
     [](TCampaignTx& s) {
         AppendXml(ChildPath(s.FindParty("CON"), {"viceleaders"}), "<viceleader id='soc_dumont'/>");
     },
     Duplicate, TCampaignFile::Parties, "vice leader", "soc_dumont"},
    {"a region under a riding's id",
     [](TCampaignTx& s) {
         AppendXml(ChildPath(s.GetUniversalPoliticalUnit(), {"political_units"}),
                   "<political_unit id='SUD_ELV'><name>Elvdal</name></political_unit>");
     },
     Duplicate, TCampaignFile::PoliticalUnits, "political unit", "SUD_ELV"},
    {"an endorser's surrogate under a leader's surrogate id",
     [](TCampaignTx& s) { AppendXml(s.FindEndorser("FISHERS"), "<crusader id='SOC_C1'/>"); }, Duplicate,
     TCampaignFile::Endorsers, "surrogate", "SOC_C1"},
};

TEST_F(CampaignEdits, TheCheckFindsEachKindOfFault) {
    for (const TBreak& fault : Breaks) {
        SCOPED_TRACE(fault.name);
        TCampaignTx broken;
        ASSERT_TRUE(broken.LoadFolder(copy.Folder()));
        fault.change(broken);
        const QList<TIntegrityProblem> problems = broken.CheckCampaignIntegrity();
        if (fault.what.isEmpty()) {
            EXPECT_EQ(Texts(problems), QStringList());
            continue;
        }
        ASSERT_EQ(problems.size(), 1) << Texts(problems).join("\n").toStdString();
        EXPECT_EQ(problems[0].kind, fault.kind);
        EXPECT_EQ(problems[0].file, fault.file);
        EXPECT_EQ(problems[0].what, fault.what);
        EXPECT_EQ(problems[0].id, fault.id);
    }
}

TEST_F(CampaignEdits, AProblemNamesItsFileLineAndPath) {
    XMLElement* ballot = ChildPath(Unit(store, "NORD_FJELL"), {"election_events"})
                             ->LastChildElement()
                             ->FirstChildElement("ballot");
    TCampaignTx::SetAttributeString(ballot->FirstChildElement("leader"), "id", "GHOST");
    AppendXml(ChildPath(store.FindParty("CON"), {"viceleaders"}), "<viceleader id='Soc_Dumont'/>");

    const QList<TIntegrityProblem> problems = store.CheckCampaignIntegrity();
    ASSERT_EQ(problems.size(), 2) << Texts(problems).join("\n").toStdString();
    EXPECT_EQ(
        problems[0].Text(),
        "parties.xml, parties > party[id=CON] > viceleaders > viceleader[id=Soc_Dumont]: the vice leader "
        "id \"Soc_Dumont\" is already defined at parties.xml, line 67 (letter case ignored).")
        << "an element made in memory has no line";
    EXPECT_EQ(problems[1].Text(),
              "political_units.xml, line 97, political_units > political_unit[id=RIV] > political_units > "
              "political_unit[id=NORD] > political_units > political_unit[id=NORD_FJELL] > election_events > "
              "event[2] > ballot > leader[id=GHOST]: the leader \"GHOST\" is defined nowhere.");
}

} // namespace
