#include "../engine/Creation_fixture.h"
#include "../units/Vote_world.h"
#include "Campaign_tx.h"
#include "Endorser_world.h"
#include "Endorsers_setup.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Message_service.h"
#include "Player.h"
#include "Poll.h"
#include "Qt_printers.h"
#include "Round_trip.h"
#include "Scripted_messages.h"
#include "Surrogate.h"
#include "Test_support.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

QString Lines(std::initializer_list<const char*> lines) {
    QString text;
    for (const char* line : lines)
        text += QString::fromLatin1(line) + QLatin1Char('\n');
    return text;
}

class EndorsersTest : public testing::Test {
protected:
    TEndorserWorld world;
    TEndorsers& endorsers = world.engine.Endorsers;
};

} // namespace

TEST_F(EndorsersTest, FindsByPlaceAndExactId) {
    TEndorser* first = world.AddEndorser("UNION");
    world.AddEndorser("UNION");
    EXPECT_EQ(endorsers.GetEndorser(-1), nullptr);
    EXPECT_EQ(endorsers.GetEndorser(2), nullptr);
    EXPECT_EQ(endorsers.FindById(QStringLiteral("UNION")), first);
    EXPECT_EQ(endorsers.FindById(QStringLiteral("union")), nullptr);
}

TEST_F(EndorsersTest, StandingsRankTheActivePlayersLeaders) {
    TEndorser* endorser = world.AddEndorser("UNION");
    world.MakeStandings();
    int score = 0;
    EXPECT_EQ(endorsers.FindLeadingLeader(1, endorser, score), world.leaders[0])
        << "equal scores keep player order";
    EXPECT_EQ(endorsers.FindLeadingLeader(4, endorser, score), world.leaders[3]);
    EXPECT_EQ(endorsers.FindLeadingLeader(0, endorser, score), nullptr);
    EXPECT_EQ(score, -1);
    EXPECT_EQ(endorsers.FindLeadingLeader(5, endorser, score), nullptr);

    world.SetScore(2, endorser, 60);
    world.SetScore(3, endorser, 60);
    world.Player(0)->EndorserOffers->Scores.Clear();
    world.Player(1)->Eliminated = true;
    EXPECT_NE(endorsers.FindLeadingLeader(1, endorser, score), nullptr);
    EXPECT_EQ(score, 60);
    endorsers.FindLeadingLeader(2, endorser, score);
    EXPECT_EQ(score, 60) << "a shared first place shows as equal first and second";
    EXPECT_EQ(endorsers.FindLeadingLeader(3, endorser, score), world.leaders[0]);
    EXPECT_EQ(score, -1) << "a player without an entry ranks behind every score";
    EXPECT_EQ(endorsers.GetLeaderRank(endorser, world.leaders[0]), 3);
    EXPECT_EQ(endorsers.GetLeaderRank(endorser, world.leaders[1]), 0) << "eliminated";
    for (const auto& player : world.engine.Players.List)
        player->Eliminated = true;
    EXPECT_EQ(endorsers.FindLeadingLeader(1, endorser, score), nullptr);
    EXPECT_EQ(endorsers.GetLeaderRank(endorser, world.leaders[2]), 0);
}

TEST_F(EndorsersTest, StandingOffersAndItsBlock) {
    TEndorser* e1 = world.AddEndorser("E1");
    TEndorser* e2 = world.AddEndorser("E2");
    TEndorserOffers offers(endorsers.List);
    offers.ChangePipOffer(e1, false, 5);
    EXPECT_EQ(offers.PipOffers.KeyAt(0), 0);
    EXPECT_EQ(offers.Scores.KeyAt(0), 0) << "nothing to take back";
    offers.ChangePipOffer(e1, true, 30);
    offers.ChangePipOffer(e1, true, 30);
    offers.ChangePipOffer(e2, true, -4);
    offers.ChangePipOffer(e2, false, 6);
    EXPECT_EQ(offers.Scores.KeyAt(1), -10) << "points move the score either way";
    offers.Scores.SetKey(0, 57);
    offers.Scores.SetKey(1, 10);
    offers.ChangeCpOffer(e2, false);
    EXPECT_EQ(offers.GetCpOffer(e2), 0);
    offers.ChangeCpOffer(e2, true);
    EXPECT_EQ(offers.GetCpOffer(e2), 1);
    EXPECT_EQ(offers.GetCpOffer(nullptr), -1);
    offers.SetCpOffer(nullptr, 3);

    const QString written = ExpectRoundTrip([&](TSaveWriter& writer) { offers.Save(writer); },
                                            [&](TSaveReader& reader, TSaveWriter& writer) {
                                                TEndorserOffers loaded;
                                                loaded.Load(reader, world.engine);
                                                EXPECT_EQ(loaded.Scores.DataAt(1), e2);
                                                loaded.Save(writer);
                                            });
    EXPECT_EQ(written,
              Lines({"2", "2", "E1", "0", "E2", "2", "57", "E1", "10", "E2", "2", "0", "E1", "1", "E2"}));
    ExpectEveryCutFails(written, [&](TSaveReader& reader) { TEndorserOffers().Load(reader, world.engine); });

    TSaveReader unknown(Lines({"1", "0", "E3", "0", "0"}).toUtf8(), QStringLiteral("x.sav"));
    EXPECT_THROW(TEndorserOffers().Load(unknown, world.engine), EDamagedSave);
    TEndorsers none(&world.engine);
    TSaveWriter empty;
    TEndorserOffers(none.List).Save(empty);
    EXPECT_EQ(QString::fromUtf8(empty.Bytes()), Lines({"0", "0", "0"}));
}

TEST_F(EndorsersTest, EndorserBlocksRoundTripWithOffersPlayersIssueAndUnits) {
    TIntKeyList momentum, footsoldiers, chance;
    for (const char* unit : {"NORD", "NORD_HAVN", "NORD_FJELL"}) {
        momentum.Add(-2, world.Unit(unit));
        footsoldiers.Add(3, world.Unit(unit));
        chance.Add(40, world.Unit(unit));
    }
    const QStringList names = {QStringLiteral("NORD"), QStringLiteral("NORD"), QString()};
    TEndorser* full = endorsers.Add(std::make_unique<TEndorser>(
        QStringLiteral("GUILD"), world.engine.Issues.FindIssue(QStringLiteral("TAX")), 6, -250,
        QStringLiteral("Farmers\nGuild"), true, 44300.75, 3, QString(), true, &names, momentum, footsoldiers,
        chance, &world.engine));
    full->StartDate = 44290;
    full->OnlyPos = true;
    full->SetOnlyPosFlag(2, true);
    full->SetOnlyPosFlag(7, true);
    full->IsPotentialSurrogate = true;
    full->SurrogateId = QStringLiteral("GUILD_C1");
    auto entries = std::make_unique<TIntKeyList>();
    entries->Add(2, world.leaders[1]);
    entries->Add(0, world.leaders[3]);
    full->Offers.push_back(std::make_unique<TEndorsementOffer>(world.leaders[1], full, std::move(entries)));
    full->Offers.push_back(std::make_unique<TEndorsementOffer>(nullptr, full, nullptr));
    full->Offers.push_back(std::make_unique<TEndorsementOffer>(world.leaders[2], full, nullptr));
    TEndorser* open = world.AddEndorser("OPEN", "");
    world.MakeStandings();
    full->SetStatus(TEndorser::Endorsed, world.Player(2));
    open->SetStatus(TEndorser::Leaning, world.Player(0));
    endorsers.NewEndorsersAvailable = true;

    const auto reload = [&](TSaveReader& reader, TSaveWriter& writer) {
        TEndorsers loaded(nullptr);
        loaded.Load(reader, world.engine.Parties, world.engine);
        ASSERT_EQ(loaded.GetEndorserCount(), 2);
        const TEndorser& back = *loaded.GetEndorser(0);
        EXPECT_EQ(back.Name, full->Name);
        EXPECT_EQ(back.EndorsedPlayer, world.Player(2));
        EXPECT_EQ(back.Issue, world.engine.Issues.FindIssue(QStringLiteral("TAX")));
        EXPECT_EQ(back.EndDate, 44300) << "dates are kept to the day";
        EXPECT_EQ(back.MomentumByUnit.DataAt(2), world.Unit("NORD_FJELL"));
        EXPECT_EQ(back.Offers[0]->Endorser, &back);
        EXPECT_EQ(back.Offers[0]->PipsByLeader->DataAt(1), world.leaders[3]);
        EXPECT_EQ(back.Offers[1]->Leader, nullptr);
        EXPECT_EQ(back.UnitNames, names);
        EXPECT_EQ(loaded.GetEndorser(1)->StatusPlayer, world.Player(0));
        EXPECT_TRUE(loaded.NewEndorsersAvailable);
        loaded.Save(writer);
    };
    const QString written = ExpectRoundTrip([&](TSaveWriter& writer) { endorsers.Save(writer); }, reload);
    const QStringList lines = written.split(QLatin1Char('\n'));
    // The open endorser's block: no offers, no issue, nothing leaned to but the status player.
    const QStringList openBlock = lines.mid(lines.indexOf(QStringLiteral("OPEN")) - 2, 30);
    EXPECT_EQ(openBlock.mid(0, 11),
              QStringList({"", "About.", "OPEN", "1", "NULL", "0", "0", "0", "0", "SOC_A", "NULL"}));
    EXPECT_EQ(lines.at(lines.indexOf(QStringLiteral("GUILD")) + 1), QStringLiteral("3"));
    EXPECT_TRUE(lines.contains(QStringLiteral("-250")));
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("1")) << "the flag ends the block";
    ExpectEveryCutFails(written, [&](TSaveReader& reader) {
        TEndorsers loaded(nullptr);
        loaded.Load(reader, world.engine.Parties, world.engine);
    });

    // References that name nothing of the game are a damaged save.
    ExpectEachEditFails(written,
                        {{QStringLiteral("\nCON_A\n3\n"), QStringLiteral("\nNOBODY\n3\n")},
                         {QStringLiteral("\nSOC_B\n2\n"), QStringLiteral("\nNOBODY\n2\n")},
                         {QStringLiteral("\nTAX\n"), QStringLiteral("\nTAXES\n")},
                         {QStringLiteral("\nNORD_FJELL\n"), QStringLiteral("\nNOWHERE\n")}},
                        [&](TSaveReader& reader) {
                            TEndorsers loaded(nullptr);
                            loaded.Load(reader, world.engine.Parties, world.engine);
                        });
}

TEST_F(EndorsersTest, NewEndorsersAreAnnouncedTheDayBeforeTheyOpen) {
    world.engine.Calendar.CurrentDate = 99;
    const auto add = [&](const char* id, double start, bool national, QStringList units) {
        TEndorser* endorser = world.AddEndorser(id, id);
        endorser->StartDate = start;
        endorser->National = national;
        endorser->UnitNames = units;
        return endorser;
    };
    struct TCase {
        const char* name;
        std::function<void()> make;
        QString note;
    };
    const TCase cases[] = {
        {"one regional", [&] { add("Fleet", 100, false, {QStringLiteral("SUD_ELV")}); },
         QStringLiteral("New endorser available > SUD_ELV shown > Fleet.")},
        {"national and regional, units sorted without case and collected once",
         [&] {
             add("Teachers", 100, true, {QStringLiteral("RIV")});
             add("Miners", 100, false, {QStringLiteral("NORD_HAVN"), QStringLiteral("NORD")});
             add("Later", 101, false, {QStringLiteral("SUD_ELV")});
             add("Fleet", 100, false, {QStringLiteral("nord_havn")});
         },
         QStringLiteral(
             "New endorsers available > RIV shown > Teachers, NORD shown > Miners, NORD_HAVN shown > Miners, "
             "Fleet.")},
        {"no units", [&] { add("Quiet", 100, false, {}); }, QStringLiteral("New endorser available > .")},
        {"nothing opens tomorrow", [&] { add("Old", 0, false, {}); }, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        endorsers.List.clear();
        for (const auto& player : world.engine.Players.List)
            player->Notes.clear();
        endorsers.NewEndorsersAvailable = true;
        c.make();
        endorsers.DailyRefresh(TProduct(3));
        EXPECT_EQ(endorsers.NewEndorsersAvailable, !c.note.isEmpty());
        for (const auto& player : world.engine.Players.List)
            EXPECT_EQ(player->Notes, c.note.isEmpty() ? QStringList() : QStringList({c.note}));
    }
    endorsers.DailyRefresh(TProduct(1));
    EXPECT_FALSE(endorsers.NewEndorsersAvailable) << "the congressional edition leaves even the flag";
}

TEST_F(EndorsersTest, FixedEndorsementsAtCreationAndRunningMatesEveryDay) {
    TEndorser* own = world.AddEndorser("CON_A");
    TEndorser* mate = world.AddEndorser("MATE");
    TEndorser* backer = world.AddEndorser("BACKER");
    TEndorser* idle = world.AddEndorser("IDLE");
    backer->IsPotentialSurrogate = true;
    backer->SurrogateId = QStringLiteral("BACKER_C1");
    idle->IsPotentialSurrogate = true;
    idle->SurrogateId = QStringLiteral("IDLE_C1");
    for (const char* id : {"BACKER_C1", "IDLE_C1"}) {
        auto surrogate = std::make_unique<TSurrogate>();
        surrogate->Id = QString::fromLatin1(id);
        world.engine.Surrogates.List.push_back(std::move(surrogate));
    }
    world.engine.Surrogates.List[0]->WorksFor = QStringLiteral("GRN_A");
    world.GiveRunningMate(1, "MATE");
    world.MakeStandings();
    EndorseAtCreation(world.engine);
    EXPECT_EQ(own->EndorsedPlayer, world.Player(2));
    EXPECT_EQ(mate->EndorsedPlayer, world.Player(1));
    EXPECT_EQ(backer->EndorsedPlayer, world.Player(3));
    EXPECT_FALSE(idle->HasEndorsed()) << "its surrogate works for nobody";

    mate->SetStatus(TEndorser::Open, nullptr);
    world.SetScore(1, mate, 0);
    endorsers.DailyRefresh(TProduct(3));
    EXPECT_EQ(mate->EndorsedPlayer, world.Player(1));
    EXPECT_EQ(world.Score(1, mate), 100);
}

TEST_F(EndorsersTest, DailyScoreGain) {
    TEndorser* endorser = world.AddEndorser("UNION");
    world.engine.RootUnit->Issues.FindIssue(QStringLiteral("integrity"))->Kind = IssueKindAttribute;
    TLeader* leader = world.leaders[0];
    leader->Platform.AddIssue(3, world.engine.Issues.FindIssue(QStringLiteral("TAX")), false);
    leader->Platform.AddIssue(4, world.engine.Issues.FindIssue(QStringLiteral("FJORDS")), false);
    struct TCase {
        double command;
        double share;
        bool onIssue;
        int favoured;
        int gain;
    };
    const TCase cases[] = {
        {5, 32.4, false, 4, 2}, // the worked example: base 4, mean 3.5, distance 0.5
        {4, 10, false, 3, 0},   // 1.25 + 1 rounds to 2; half a step away leaves 0.5, cut to 0
        {5, 20, true, 3, 4},    // 1.5 + 2 = 3.5 rounds to 4, on TAX at the favoured position
        {5, 20, true, 2, 1},    // one step away: 4 - 3
        {0, 40, true, 1, 0},    // a share of 40 gives 4 alone; two steps away give nothing
        {10, 0, true, 3, 3},    // 2.75 rounds to 3
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.command);
        leader->CommandStrength = c.command;
        endorser->Issue = c.onIssue ? world.engine.Issues.FindIssue(QStringLiteral("TAX")) : nullptr;
        endorser->Position = c.favoured;
        EXPECT_EQ(TEndorsers::GetDailyScoreGain(world.Player(0), endorser, c.share), c.gain);
    }
    EXPECT_EQ(endorsers.GetDailyScoreGain(world.Player(0), endorser), 3) << "no national poll yet counts 0";
}

// The day's gain follows the player's share of the latest national poll, and only that poll's.
class EndorsersPollTest : public CreationFixture::TTestCampaignGame {};

TEST_F(EndorsersPollTest, DailyScoreGainFollowsTheLatestNationalShare) {
    TPlayer* player = PlayerAt(0);
    TLeader* leader = player->Leader;
    TLeader* rival = PlayerAt(1)->Leader;
    TEndorser* endorser = game->Endorsers.GetEndorser(0);
    ASSERT_NE(endorser, nullptr);
    EXPECT_EQ(game->Endorsers.GetDailyScoreGain(player, endorser),
              TEndorsers::GetDailyScoreGain(player, endorser, 0.0))
        << "no national poll yet";
    CreationFixture::CountFirstDay(*game);
    TPerc* national = TPoll::PercForUnit(game->PollStore.National.Latest(), root);
    ASSERT_NE(national, nullptr);
    // At the favoured position the gain is the base: command 0 gives 0.25, the share a tenth of itself.
    leader->CommandStrength = 0;
    endorser->Issue = game->Issues.FindIssue(QStringLiteral("TAX"));
    ASSERT_NE(endorser->Issue, nullptr);
    endorser->Position = leader->Platform.GetPosition(endorser->Issue);
    const struct {
        double share;
        int gain;
    } rows[] = {{0, 0}, {12, 1}, {22.4, 2}, {22.6, 3}, {32, 3}, {38, 4}, {70, 4}};
    for (const auto& row : rows) {
        TVoteWorld::SetVotes(*national, {{leader, row.share}, {rival, 100 - row.share}});
        EXPECT_EQ(game->Endorsers.GetDailyScoreGain(player, endorser), row.gain) << "share " << row.share;
    }
}

TEST(EndorsersSetup, ReadsTheCampaignsEndorsersAndStartScores) {
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(FixturePath("campaigns/rivira-mini")));
    for (const bool backers : {false, true}) {
        SCOPED_TRACE(backers);
        store.BackerRewardsOn = backers;
        TEndorserWorld world;
        world.engine.Calendar.StartDate = 44197;
        ReadEndorsers(world.engine, store);
        ASSERT_EQ(world.engine.Endorsers.GetEndorserCount(), backers ? 2 : 1);
        const TEndorser& fishers = *world.engine.Endorsers.GetEndorser(0);
        EXPECT_EQ(fishers.Name, QStringLiteral("Fishers' Union"));
        EXPECT_EQ(fishers.Issue, world.engine.RootUnit->Issues.FindIssue(QStringLiteral("FJORDS")));
        EXPECT_EQ(fishers.Position, 2);
        EXPECT_EQ(fishers.MonetaryBonus, 20000);
        EXPECT_EQ(fishers.PPEffect, 2);
        EXPECT_FALSE(fishers.HasEndDate);
        EXPECT_EQ(fishers.UnitNames, QStringList({QStringLiteral("NORD_FJELL")}));
        EXPECT_EQ(fishers.FootsoldierChanceByUnit.KeyAt(0), 20);
        EXPECT_EQ(fishers.FootsoldiersTotal, 1);
        EXPECT_FALSE(fishers.National);
        if (backers) {
            const TEndorser& backer = *world.engine.Endorsers.GetEndorser(1);
            EXPECT_TRUE(backer.IsPotentialSurrogate);
            EXPECT_EQ(backer.SurrogateId, QStringLiteral("BACKER_C1"));
            EXPECT_EQ(backer.Issue, nullptr);
            EXPECT_EQ(backer.StartDate, 44270);
        }
        MakeEndorserStandings(world.engine, store);
        const TEndorser* first = world.engine.Endorsers.GetEndorser(0);
        EXPECT_EQ(world.Score(3, first), 50) << "the GRN party's stance";
        EXPECT_EQ(world.Score(0, first), 0);
        EXPECT_EQ(world.Player(0)->EndorserOffers->Scores.Count(), backers ? 2 : 1);
    }
}

TEST(EndorsersSetup, FaultsPassedOverGoToTheCreationReportAndNoWindowOpens) {
    TScriptedMessages messages;
    TCampaignTx store;
    ASSERT_TRUE(store.LoadFolder(FixturePath("campaigns/rivira-mini")));
    tinyxml2::XMLElement* fishers = store.Root(TCampaignFile::Endorsers)->FirstChildElement("endorser");
    fishers->FirstChildElement("monetary_bonus")->SetText("lots");
    fishers->FirstChildElement("political_units_affected")
        ->FirstChildElement()
        ->SetAttribute("id", "ATLANTIS");
    TEndorserWorld world;
    world.engine.Calendar.StartDate = 44197;
    ReadEndorsers(world.engine, store);
    EXPECT_EQ(
        world.engine.Setup.Report.Texts(),
        QStringList({"endorsers.xml, endorsers/endorser[FISHERS]/political_units_affected: ATLANTIS is not "
                     "a valid political unit",
                     "endorsers.xml, endorsers/endorser[FISHERS]/monetary_bonus: 'lots' is not a whole "
                     "number; 0 is used"}));
    ASSERT_EQ(world.engine.Endorsers.GetEndorserCount(), 1);
    EXPECT_EQ(world.engine.Endorsers.GetEndorser(0)->MonetaryBonus, 0);
    EXPECT_TRUE(messages.shown.empty());
}
