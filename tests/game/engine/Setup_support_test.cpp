// Game creation's starting support of a fundamental unit: the records its voter groups are handed out to,
// from polls or percentages, for the general election and the primaries, with the campaign's shifts.
#include "Borrowed_store.h"
#include "Campaign_regional.h"
#include "Campaign_tx.h"
#include "Election.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Party.h"
#include "Player.h"
#include "Political_unit.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <vector>

namespace {

using TRecord = TGameEngine::TSetup::TStartingSupport;

TEST(StartingSupportRecords, KeepEveryValueInTheOrderAppendedUntilCleared) {
    TGameEngine engine;
    TGameEngine::TSetup& setup = engine.Setup;
    setup.ClearStartingSupport(); // an empty list stays empty
    EXPECT_TRUE(setup.StartingSupport.empty());

    TParty first(&engine);
    TParty second(&engine);
    setup.AddStartingSupport(60, 40, 20, 20, 20, nullptr, &first, -1, -1, -1);
    setup.AddStartingSupport(30, 10, 20, 30, 40, nullptr, &second, 55, 25, 20);
    setup.AddStartingSupport(10, 0, 0, 0, 100, nullptr, &first, 0, 0, 100);

    ASSERT_EQ(setup.StartingSupport.size(), 3u);
    const TRecord& record = setup.StartingSupport[1];
    EXPECT_EQ(record.Total, 30);
    EXPECT_EQ(record.Committed, 10);
    EXPECT_EQ(record.Leaning, 20);
    EXPECT_EQ(record.Undecided, 30);
    EXPECT_EQ(record.Alienated, 40);
    EXPECT_EQ(record.Leader, nullptr);
    EXPECT_EQ(record.Party, &second);
    EXPECT_EQ(record.GeneralCommitted, 55);
    EXPECT_EQ(record.GeneralLeaning, 25);
    EXPECT_EQ(record.GeneralUndecided, 20);
    EXPECT_EQ(setup.StartingSupport[0].Total, 60);
    EXPECT_EQ(setup.StartingSupport[0].GeneralCommitted, -1);
    EXPECT_EQ(setup.StartingSupport[2].Total, 10);

    setup.ClearStartingSupport();
    EXPECT_TRUE(setup.StartingSupport.empty());
    setup.AddStartingSupport(100, 50, 25, 25, 0, nullptr, &second, -1, -1, -1);
    ASSERT_EQ(setup.StartingSupport.size(), 1u);
    EXPECT_EQ(setup.StartingSupport.front().Party, &second);
}

// Three parties PA, PB, PC. In a general-election game each has one player (A1, B1, C1); with primaries PA
// has two candidates (A1, A2) and every candidate a player. The nation holds one region holding the ridings
// R1 and R2, each with a general election where every party is on the ballot unless a test says otherwise.
class TSupportWorld {
public:
    TCampaignTx store;
    TGameEngine engine;
    TParty* pa = AddParty("PA");
    TParty* pb = AddParty("PB");
    TParty* pc = AddParty("PC");
    TPU* r1 = nullptr;
    TPU* r2 = nullptr;

    explicit TSupportWorld(bool primaries) {
        engine.CampaignStore = BorrowStore(store);
        engine.Elections.GeneralElectionStarted = !primaries;
        engine.Calendar.StartDate = EncodeDateValue(2021, 3, 1);
        AddCandidate(pa, "A1");
        if (primaries)
            AddCandidate(pa, "A2");
        AddCandidate(pb, "B1");
        AddCandidate(pc, "C1");
        engine.RootUnit = std::make_unique<TPU>(&engine, QStringLiteral("NATION"), nullptr);
        engine.RootUnit->Kind.Value = 1;
        TPU* region = engine.RootUnit->AddChild(
            std::make_unique<TPU>(&engine, QStringLiteral("REG"), engine.RootUnit.get()));
        region->Kind.Value = 1;
        r1 = AddRiding(*region, "R1");
        r2 = AddRiding(*region, "R2");
        Parse(TCampaignFile::Parties,
              R"(<parties><party id="PA"><leaders><leader id="A1"/><leader id="A2"/>)"
              R"(</leaders></party><party id="PB"><leaders><leader id="B1"/></leaders>)"
              R"(</party><party id="PC"><leaders><leader id="C1"/></leaders></party>)"
              R"(</parties>)");
    }

    void Parse(TCampaignFile file, const QString& xml) {
        ASSERT_EQ(store.NewDocument(file).Parse(xml.toUtf8().constData()), tinyxml2::XML_SUCCESS)
            << xml.toStdString();
    }
    // percentages.xml with R1's section; R1's element in political_units.xml with the given attributes and
    // children.
    void Load(const QString& rootAttributes, const QString& shifts, const QString& section,
              const QString& polls, const QString& unitAttributes, const QString& unitChildren) {
        Parse(
            TCampaignFile::Percentages,
            QStringLiteral("<percentages %1>%2<political_units><political_unit id=\"R1\">%3</political_unit>"
                           "</political_units>%4</percentages>")
                .arg(rootAttributes, shifts, section, polls));
        Parse(TCampaignFile::PoliticalUnits,
              QStringLiteral("<political_units><political_unit id=\"NATION\"><political_units>"
                             "<political_unit id=\"REG\"><political_units><political_unit id=\"R1\" %1>%2"
                             "</political_unit><political_unit id=\"R2\"/></political_units></political_unit>"
                             "</political_units></political_unit></political_units>")
                  .arg(unitAttributes, unitChildren));
    }
    QString Printed(TCampaignFile file) const {
        tinyxml2::XMLPrinter printer;
        store.Document(file)->Print(&printer);
        return QString::fromUtf8(printer.CStr());
    }
    std::vector<TRecord> R1Records() {
        const TSupportSetupIndex index = engine.Setup.BuildSupportIndex();
        engine.Setup.SetUpUnitStartingSupport(*r1, index);
        return engine.Setup.StartingSupport;
    }
    void TakeOffBallot(const QString& partyId) {
        r1->FindElection(nullptr)->Campaigns.FindById(partyId)->OnBallot = false;
    }

private:
    TParty* AddParty(const char* id) {
        auto party = std::make_unique<TParty>(&engine);
        party->Id = QString::fromUtf8(id);
        return engine.Parties.Add(std::move(party));
    }
    void AddCandidate(TParty* party, const char* id) {
        auto leader = std::make_unique<TLeader>();
        leader->Id = QString::fromUtf8(id);
        TLeader* added = party->AddCandidate(std::move(leader));
        auto player = std::make_unique<TPlayer>(&engine);
        player->Index = engine.PlayerCount();
        player->Leader = added;
        added->Player = player.get();
        engine.Players.List.push_back(std::move(player));
    }
    TPU* AddRiding(TPU& region, const char* id) {
        TPU* riding = region.AddChild(std::make_unique<TPU>(&engine, QString::fromUtf8(id), &region));
        riding->Kind.Value = 0;
        auto election = std::make_unique<TElection>(riding, ElectionType::General);
        for (TParty* party : {pa, pb, pc})
            election->Campaigns.AddCampaign(party, QString(), true, TBallotEntryTexts{});
        riding->AddElection(std::move(election));
        return riding;
    }
};

struct TExpected {
    double total, committed, leaning, undecided, alienated;
    const char* leader; // "" for none
    const char* party;
    double generalCommitted = -1, generalLeaning = -1, generalUndecided = -1;
};

struct TSupportCase {
    const char* what;
    bool primaries;
    const char* rootAttributes;
    const char* shifts;
    const char* section;
    std::vector<TExpected> expected;
    int reportLines = 0;
    const char* unitAttributes = "";
    const char* unitChildren = R"(<turnout_general perc="60"/>)";
    TDateValue start = EncodeDateValue(2021, 3, 1);
    const char* polls = "";
    const char* offBallot = "";
};

const char* const Percentages = R"(use_polls_general="no" use_polls_primaries="no")";
const char* const GeneralPolls = R"(use_polls_general="yes" use_polls_primaries="no")";
const char* const PrimaryPolls = R"(use_polls_general="no" use_polls_primaries="yes")";

void ExpectRecords(const std::vector<TRecord>& records, const std::vector<TExpected>& expected) {
    ASSERT_EQ(records.size(), expected.size());
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i);
        const TRecord& record = records[i];
        const TExpected& want = expected[i];
        EXPECT_EQ(record.Party->Id.toStdString(), want.party);
        EXPECT_EQ(record.Leader ? record.Leader->Id.toStdString() : std::string(), want.leader);
        EXPECT_NEAR(record.Total, want.total, 1e-9);
        EXPECT_NEAR(record.Committed, want.committed, 1e-9);
        EXPECT_NEAR(record.Leaning, want.leaning, 1e-9);
        EXPECT_NEAR(record.Undecided, want.undecided, 1e-9);
        EXPECT_NEAR(record.Alienated, want.alienated, 1e-9);
        EXPECT_NEAR(record.GeneralCommitted, want.generalCommitted, 1e-9);
        EXPECT_NEAR(record.GeneralLeaning, want.generalLeaning, 1e-9);
        EXPECT_NEAR(record.GeneralUndecided, want.generalUndecided, 1e-9);
    }
}

QString PollsXml(const char* body) {
    return QStringLiteral("<polls>%1</polls>").arg(QString::fromUtf8(body));
}

// One poll of R1 taken the day before the start: general with party_id empty, else the party's primary.
#define POLL(general, party, figures)                                                                        \
    "<poll political_unit_id=\"R1\" general_election=\"" general "\" party_id=\"" party "\" margin=\"0\">"   \
    "<date year=\"2021\" month=\"2\" day=\"28\"/><percentages>" figures "</percentages></poll>"

TEST(StartingSupportReaders, GiveEachUnitItsRecordsInOrder) {
    const std::vector<TSupportCase> cases = {
        // ---- general election from percentages: one record per player whose party has figures ----
        {"shares rescaled over the players' parties, splits scaled to the turnout",
         false,
         Percentages,
         "",
         R"(<parties><party id="PA"><general_election total="50" committed="50" leaning="30" undecided="20"/></party>)"
         R"(<party id="PB"><general_election total="30" committed="20" leaning="20" undecided="20"/></party></parties>)",
         {{62.5, 30, 18, 12, 40, "", "PA"}, {37.5, 20, 20, 20, 40, "", "PB"}}},
        {"a relative and a point shift; a share shifted below 0 counts as 0 and keeps its record",
         false,
         Percentages,
         R"(<shift><relative_percentage id="PA">10.9</relative_percentage><percentage_point id="PB" value="-50"/></shift>)",
         R"(<parties><party id="PA"><general_election total="40" committed="20" leaning="20" undecided="20"/></party>)"
         R"(<party id="PB"><general_election total="30" committed="20" leaning="20" undecided="20"/></party>)"
         R"(<party id="PC"><general_election total="16" committed="20" leaning="20" undecided="20"/></party></parties>)",
         {{44 * 100 / 60.0, 20, 20, 20, 40, "", "PA"},
          {0, 20, 20, 20, 40, "", "PB"},
          {16 * 100 / 60.0, 20, 20, 20, 40, "", "PC"}}},
        {"a unit exempt from shifts takes none",
         false,
         Percentages,
         R"(<shift><relative_percentage id="PA">10</relative_percentage><percentage_point id="PB" value="-50"/></shift>)",
         R"(<parties><party id="PA"><general_election total="40" committed="20" leaning="20" undecided="20"/></party>)"
         R"(<party id="PB"><general_election total="30" committed="20" leaning="20" undecided="20"/></party>)"
         R"(<party id="PC"><general_election total="16" committed="20" leaning="20" undecided="20"/></party></parties>)",
         {{40 * 100 / 86.0, 20, 20, 20, 40, "", "PA"},
          {30 * 100 / 86.0, 20, 20, 20, 40, "", "PB"},
          {16 * 100 / 86.0, 20, 20, 20, 40, "", "PC"}},
         0,
         R"(exempt_shifts="true")"},
        {"the day before a dated set the undated set is in force (shares summing to 100 stay)",
         false,
         Percentages,
         R"(<shift><relative_percentage id="PA">10</relative_percentage></shift><shifts><shift year="2021" month="3" day="1"><relative_percentage id="PA">20</relative_percentage></shift></shifts>)",
         R"(<parties><party id="PA"><general_election total="40" committed="20" leaning="20" undecided="20"/></party>)"
         R"(<party id="PB"><general_election total="34" committed="20" leaning="20" undecided="20"/></party>)"
         R"(<party id="PC"><general_election total="22" committed="20" leaning="20" undecided="20"/></party></parties>)",
         {{44, 20, 20, 20, 40, "", "PA"}, {34, 20, 20, 20, 40, "", "PB"}, {22, 20, 20, 20, 40, "", "PC"}},
         0,
         "",
         R"(<turnout_general perc="60"/>)",
         EncodeDateValue(2021, 2, 28)},
        {"from its date on the dated set is in force",
         false,
         Percentages,
         R"(<shift><relative_percentage id="PA">10</relative_percentage></shift><shifts><shift year="2021" month="3" day="1"><relative_percentage id="PA">20</relative_percentage></shift></shifts>)",
         R"(<parties><party id="PA"><general_election total="40" committed="20" leaning="20" undecided="20"/></party>)"
         R"(<party id="PB"><general_election total="34" committed="20" leaning="20" undecided="20"/></party>)"
         R"(<party id="PC"><general_election total="22" committed="20" leaning="20" undecided="20"/></party></parties>)",
         {{48 * 100 / 104.0, 20, 20, 20, 40, "", "PA"},
          {34 * 100 / 104.0, 20, 20, 20, 40, "", "PB"},
          {22 * 100 / 104.0, 20, 20, 20, 40, "", "PC"}}},
        {"a party off the ballot takes its relative shift but not its point shift",
         false,
         Percentages,
         R"(<shift><relative_percentage id="PB">50</relative_percentage><percentage_point id="PB" value="10"/></shift>)",
         R"(<parties><party id="PA"><general_election total="40" committed="20" leaning="20" undecided="20"/></party>)"
         R"(<party id="PB"><general_election total="20" committed="20" leaning="20" undecided="20"/></party>)"
         R"(<party id="PC"><general_election total="30" committed="20" leaning="20" undecided="20"/></party></parties>)",
         {{40, 20, 20, 20, 40, "", "PA"}, {30, 20, 20, 20, 40, "", "PB"}, {30, 20, 20, 20, 40, "", "PC"}},
         0,
         "",
         R"(<turnout_general perc="60"/>)",
         EncodeDateValue(2021, 3, 1),
         "",
         "PB"},
        {"negative figures count as 0; an all-zero split is fully undecided; no turnout is 65",
         false,
         Percentages,
         "",
         R"(<parties><party id="PA"><general_election total="50" committed="-10" leaning="10" undecided="0"/></party>)"
         R"(<party id="PB"><general_election total="50"/></party></parties>)",
         {{50, 0, 65, 0, 35, "", "PA"}, {50, 0, 0, 65, 35, "", "PB"}},
         0,
         "",
         ""},
        {"no player's party keeps a share after the shifts: no records, one report line",
         false,
         Percentages,
         R"(<shift><percentage_point id="PA" value="-20"/></shift>)",
         R"(<parties><party id="PA"><general_election total="10" committed="20" leaning="20" undecided="20"/></party>)"
         R"(<party id="PB"><general_election total="0" committed="20" leaning="20" undecided="20"/></party></parties>)",
         {},
         1},
        {"a section without parties: no records, one report line", false, Percentages, "", "", {}, 1},
        {"a party without general_election: no record for it, one report line",
         false,
         Percentages,
         "",
         R"(<parties><party id="PA"/><party id="PB"><general_election total="50" committed="20" leaning="20" undecided="20"/></party></parties>)",
         {{100, 20, 20, 20, 40, "", "PB"}},
         1},

        // ---- general election from polls: largest estimate first ----
        {"estimates 30, 10, 60 give the third, the first, the second player; whole-number splits",
         false,
         GeneralPolls,
         "",
         R"(<parties><party id="PA"><primaries><leader id="A1" committed="40" leaning="20" undecided="20"/></primaries></party>)"
         R"(<party id="PC"><primaries><leader id="C1" committed="12.5" leaning="0"/></primaries></party></parties>)",
         {{60, 0, 0, 60, 40, "", "PC"}, {30, 30, 15, 15, 40, "", "PA"}, {10, 0, 0, 60, 40, "", "PB"}},
         0,
         "",
         R"(<turnout_general perc="60"/>)",
         EncodeDateValue(2021, 3, 1),
         POLL(
             "yes", "",
             R"(<leader leader_id="A1" total="30"/><leader leader_id="B1" total="10"/><leader leader_id="C1" total="60"/>)")},
        {"equal estimates stand as the exchange sort leaves them: second, first, third",
         false,
         GeneralPolls,
         "",
         "",
         {{40, 0, 0, 60, 40, "", "PB"}, {40, 0, 0, 60, 40, "", "PA"}, {20, 0, 0, 60, 40, "", "PC"}},
         0,
         "",
         R"(<turnout_general perc="60"/>)",
         EncodeDateValue(2021, 3, 1),
         POLL(
             "yes", "",
             R"(<leader leader_id="A1" total="20"/><leader leader_id="B1" total="20"/><leader leader_id="C1" total="10"/>)")},
        {"no poll at all: every player still gets a record, of share 0",
         false,
         GeneralPolls,
         "",
         "",
         {{0, 0, 0, 60, 40, "", "PA"}, {0, 0, 0, 60, 40, "", "PB"}, {0, 0, 0, 60, 40, "", "PC"}}},

        // ---- primaries from percentages: party after party as the unit lists them, leaders as listed ----
        {"party shares, leader shares within the party, splits rescaled to 100 then to the turnout",
         true,
         Percentages,
         "",
         R"(<parties><party id="PB"><general_election total="20" committed="10" leaning="10" undecided="10"/>)"
         R"(<primaries><leader id="B1" total="5" committed="10" leaning="0" undecided="0"/></primaries></party>)"
         R"(<party id="PA"><general_election total="60" committed="12,5" leaning="30" undecided="20"/><primaries>)"
         R"(<leader id="A1" total="30" committed="50" leaning="30" undecided="20"/><leader id="X9" total="100" committed="1"/>)"
         R"(<leader id="A2" total="10" committed="2" leaning="1" undecided="1"/></primaries></party></parties>)",
         {{25, 60, 0, 0, 40, "B1", "PB", 10, 10, 10},
          {56.25, 30, 18, 12, 40, "A1", "PA", 12.5, 30, 20},
          {18.75, 30, 15, 15, 40, "A2", "PA", 12.5, 30, 20}}},
        {"a leader's shift from the undated set's primaries; a point shift gives a party without figures a "
         "share",
         true,
         Percentages,
         R"(<shift><percentage_point id="PC" value="10"/><primaries><relative_percentage id="A2">50</relative_percentage></primaries></shift>)",
         R"(<parties><party id="PA"><general_election total="60" committed="5" leaning="5" undecided="5"/><primaries>)"
         R"(<leader id="A1" total="30" committed="50" leaning="30" undecided="20"/>)"
         R"(<leader id="A2" total="10" committed="50" leaning="30" undecided="20"/></primaries></party></parties>)",
         {{(60 * 100 / 70.0) * (30 * 100 / 45.0) / 100, 30, 18, 12, 40, "A1", "PA", 5, 5, 5},
          {(60 * 100 / 70.0) * (15 * 100 / 45.0) / 100, 30, 18, 12, 40, "A2", "PA", 5, 5, 5}}},
        {"a leader of total 0 or of an all-zero split gets no record",
         true,
         Percentages,
         "",
         R"(<parties><party id="PA"><general_election total="60" committed="5" leaning="5" undecided="5"/><primaries>)"
         R"(<leader id="A1" total="30"/><leader id="A2" total="0" committed="50"/></primaries></party>)"
         R"(<party id="PB"><general_election total="40" committed="5" leaning="5" undecided="5"/><primaries>)"
         R"(<leader id="B1" total="10" committed="50" leaning="30" undecided="20"/></primaries></party></parties>)",
         {{40, 30, 18, 12, 40, "B1", "PB", 5, 5, 5}}},
        {"no party keeps a share: no records, one report line",
         true,
         Percentages,
         "",
         R"(<parties><party id="PA"><general_election total="0" committed="5" leaning="5" undecided="5"/><primaries>)"
         R"(<leader id="A1" total="30" committed="50" leaning="30" undecided="20"/></primaries></party></parties>)",
         {},
         1},
        {"a party without primaries: no records for it, one report line",
         true,
         Percentages,
         "",
         R"(<parties><party id="PA"><general_election total="50" committed="5" leaning="5" undecided="5"/></party>)"
         R"(<party id="PB"><general_election total="50" committed="5" leaning="5" undecided="5"/><primaries>)"
         R"(<leader id="B1" total="10" committed="50" leaning="30" undecided="20"/></primaries></party></parties>)",
         {{50, 30, 18, 12, 40, "B1", "PB", 5, 5, 5}},
         1},

        // ---- primaries from polls: a candidate or party no poll sees counts 0.01 ----
        {"candidate estimates largest first within the party, times the party's estimate among all parties",
         true,
         PrimaryPolls,
         "",
         R"(<parties><party id="PA"><general_election total="1" committed="5" leaning="6" undecided="7"/><primaries>)"
         R"(<leader id="A1" committed="12.5" leaning="10" undecided="10"/></primaries></party>)"
         R"(<party id="PB"><general_election total="1" committed="1" leaning="2" undecided="3"/></party></parties>)",
         {{75 * (40 * 100 / 100.01) / 100, 0, 0, 60, 40, "A2", "PA", 5, 6, 7},
          {25 * (40 * 100 / 100.01) / 100, 0, 30, 30, 40, "A1", "PA", 5, 6, 7},
          {100 * (60 * 100 / 100.01) / 100, 0, 0, 60, 40, "B1", "PB", 1, 2, 3}},
         0,
         "",
         R"(<turnout_general perc="60"/>)",
         EncodeDateValue(2021, 3, 1),
         POLL("yes", "", R"(<party party_id="PA" total="40"/><party party_id="PB" total="60"/>)")
             POLL("no", "PA", R"(<leader leader_id="A1" total="10"/><leader leader_id="A2" total="30"/>)")},
    };
    for (const TSupportCase& c : cases) {
        SCOPED_TRACE(c.what);
        TSupportWorld world(c.primaries);
        world.engine.Calendar.StartDate = c.start;
        world.Load(QString::fromUtf8(c.rootAttributes), QString::fromUtf8(c.shifts),
                   QString::fromUtf8(c.section), *c.polls ? PollsXml(c.polls) : QString(),
                   QString::fromUtf8(c.unitAttributes), QString::fromUtf8(c.unitChildren));
        if (*c.offBallot)
            world.TakeOffBallot(QString::fromUtf8(c.offBallot));
        const QString figures = world.Printed(TCampaignFile::Percentages);
        const QString units = world.Printed(TCampaignFile::PoliticalUnits);
        ExpectRecords(world.R1Records(), c.expected);
        EXPECT_EQ(world.engine.Setup.Report.Lines().size(), static_cast<size_t>(c.reportLines))
            << world.engine.Setup.Report.Texts().join(" | ").toStdString();
        // The readers use a default the file leaves out; they never write it back.
        EXPECT_EQ(world.Printed(TCampaignFile::Percentages), figures);
        EXPECT_EQ(world.Printed(TCampaignFile::PoliticalUnits), units);
    }
}

TEST(StartingSupportReaders, StopCreationOnAFigureThatIsNoNumber) {
    struct TErrorCase {
        const char* what;
        bool primaries;
        const char* shifts;
        const char* section;
        const char* unitChildren;
        const char* where; // in the error's element
        const char* text;
    };
    const char* const fine =
        R"(<parties><party id="PA"><general_election total="50" committed="5" leaning="5" undecided="5"/>)"
        R"(<primaries><leader id="A1" total="1" committed="1"/></primaries></party></parties>)";
    const char* const turnout = R"(<turnout_general perc="60"/>)";
    const TErrorCase cases[] = {
        {"a relative shift", false,
         R"(<shift><relative_percentage id="PA">abc</relative_percentage></shift>)", fine, turnout,
         "relative_percentage", "abc"},
        {"an empty relative shift", false, R"(<shift><relative_percentage id="PA"/></shift>)", fine, turnout,
         "relative_percentage", ""},
        {"a point shift without its value", false, R"(<shift><percentage_point id="PB"/></shift>)", fine,
         turnout, "@value", ""},
        {"a leader's shift", true,
         R"(<shift><primaries><relative_percentage id="A2">1O</relative_percentage></primaries></shift>)",
         fine, turnout, "relative_percentage", "1O"},
        {"a dated set's year", false, R"(<shift/><shifts><shift year="20x1"/></shifts>)", fine, turnout,
         "@year", "20x1"},
        {"a general-election total", false, "",
         R"(<parties><party id="PA"><general_election total="many"/></party></parties>)", turnout, "@total",
         "many"},
        {"a share that is no finite number", false, "",
         R"(<parties><party id="PA"><general_election total="NAN"/></party></parties>)", turnout, "@total",
         "NAN"},
        {"the turnout", false, "", fine, R"(<turnout_general perc="lots"/>)", "@perc", "lots"},
        {"a party's general-election committed in the primaries", true, "",
         R"(<parties><party id="PA"><general_election total="50" leaning="5" undecided="5"/>)"
         R"(<primaries><leader id="A1" total="1" committed="1"/></primaries></party></parties>)",
         turnout, "@committed", ""},
        {"a party's primaries total in the primaries", true, "",
         R"(<parties><party id="PA"><general_election committed="5" leaning="5" undecided="5"/></party></parties>)",
         turnout, "@total", ""},
    };
    for (const TErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        TSupportWorld world(c.primaries);
        world.Load(QString::fromUtf8(Percentages), QString::fromUtf8(c.shifts), QString::fromUtf8(c.section),
                   QString(), QString(), QString::fromUtf8(c.unitChildren));
        try {
            world.R1Records();
            ADD_FAILURE() << "no creation error";
        } catch (const ECreationError& error) {
            EXPECT_TRUE(error.Element().contains(QString::fromUtf8(c.where)))
                << error.Message().toStdString();
            EXPECT_EQ(error.Text(), QString::fromUtf8(c.text)) << error.Message().toStdString();
        }
    }
}

// The congressional rule, asked of the index as that edition's game would: a seat not up this cycle goes
// whole to its incumbent party, whatever the figures and shifts, and nobody stays home.
TEST(StartingSupportReaders, AnOffYearSeatGoesWholeToItsIncumbentPartyInTheCongressionalEdition) {
    TSupportWorld world(false);
    world.Load(
        QString::fromUtf8(Percentages),
        QStringLiteral(R"(<shift><percentage_point id="PA" value="30"/></shift>)"),
        QStringLiteral(R"(<parties><party id="PA"><general_election total="60" committed="50" leaning="30" )"
                       R"(undecided="20"/></party><party id="PB"><general_election total="10" committed="2" )"
                       R"(leaning="1" undecided="1"/></party></parties>)"),
        QString(), QString(), QStringLiteral(R"(<turnout_general perc="60"/>)"));
    TElection* general = world.r1->FindElection(nullptr);
    general->OffYear = true;
    general->IncumbentPartyId = QStringLiteral("PB");
    TSupportSetupIndex index = world.engine.Setup.BuildSupportIndex();
    index.Congressional = true;
    world.engine.Setup.SetUpUnitStartingSupport(*world.r1, index);
    ExpectRecords(world.engine.Setup.StartingSupport,
                  {{0, 50, 30, 20, 0, "", "PA"}, {100, 50, 25, 25, 0, "", "PB"}});

    // Elsewhere, or in an election that is up, the figures decide.
    index.Congressional = false;
    world.engine.Setup.SetUpUnitStartingSupport(*world.r1, index);
    ExpectRecords(world.engine.Setup.StartingSupport,
                  {{90, 30, 18, 12, 40, "", "PA"}, {10, 30, 15, 15, 40, "", "PB"}});
}

TEST(StartingSupportReaders, WalkEveryFundamentalUnitAndHandEachItsOwnRecords) {
    TSupportWorld world(false);
    world.Load(QString::fromUtf8(Percentages), QString(),
               QStringLiteral(R"(<parties><party id="PA"><general_election total="50"/></party>)"
                              R"(<party id="PB"><general_election total="50"/></party></parties>)"),
               QString(), QString(), QString());
    std::vector<std::pair<QString, size_t>> handedOut;
    world.engine.Setup.SetUpStartingSupport(
        [&](TPU& unit) { handedOut.emplace_back(unit.Name, world.engine.Setup.StartingSupport.size()); });
    // R2 has no figures: it is reported and never handed out.
    ASSERT_EQ(handedOut.size(), 1u);
    EXPECT_EQ(handedOut[0].first, QStringLiteral("R1"));
    EXPECT_EQ(handedOut[0].second, 2u);
    ASSERT_EQ(world.engine.Setup.Report.Lines().size(), 1u);
    EXPECT_TRUE(world.engine.Setup.Report.Lines()[0].Element.contains(QStringLiteral("R2")));
    EXPECT_TRUE(world.engine.Setup.StartingSupport.empty());
}

} // namespace
