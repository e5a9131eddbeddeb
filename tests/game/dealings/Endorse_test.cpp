#include "../players/Fixed_random.h"
#include "Daily_news.h"
#include "Endorser_world.h"
#include "Game_engine.h"
#include "News_story.h"
#include "Qt_printers.h"
#include "Random_source.h"
#include "Surrogate.h"

#include <gtest/gtest.h>

namespace {

// An endorser on FJORDS: momentum 2 in the region NORD (so in both its units), 0 in SUD_ELV; three
// footsoldier tries at 100 in NORD_HAVN, three at 0 in SUD_ELV and two at 100 in SUD_LUND, where nobody has a
// ballot line; a potential surrogate. Player 0 (SOC_A) is endorsed.
class EndorseTest : public testing::Test {
protected:
    TEndorserWorld world;
    TEndorser* endorser = nullptr;
    TLeader* leader = nullptr;
    TSurrogate* surrogate = nullptr;

    void SetUp() override {
        SeedRandom(45);
        TIntKeyList momentum, footsoldiers, chance;
        const auto add = [&](const char* unit, int m, int f, int c) {
            momentum.Add(m, world.Unit(unit));
            footsoldiers.Add(f, world.Unit(unit));
            chance.Add(c, world.Unit(unit));
        };
        add("NORD", 2, 0, 0);
        add("NORD_HAVN", 2, 3, 100);
        add("NORD_FJELL", 2, 0, 0);
        add("SUD_ELV", 0, 3, 0);
        add("SUD_LUND", 0, 2, 100);
        const QStringList names = {QStringLiteral("NORD"), QStringLiteral("SUD_ELV"),
                                   QStringLiteral("SUD_LUND")};
        endorser = world.engine.Endorsers.Add(std::make_unique<TEndorser>(
            QStringLiteral("GUILD"), world.engine.Issues.FindIssue(QStringLiteral("FJORDS")), 2, 2500,
            QStringLiteral("Farmers Guild"), false, 0, 2, QStringLiteral("About."), false, &names, momentum,
            footsoldiers, chance, &world.engine));
        endorser->IsPotentialSurrogate = true;
        endorser->SurrogateId = QStringLiteral("GUILD_C1");
        auto made = std::make_unique<TSurrogate>();
        made->Id = QStringLiteral("GUILD_C1");
        made->PersonName = {QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("Dr."), QString()};
        made->ActivityLog = std::make_unique<TActivities>(&world.engine, made->Id);
        surrogate = made.get();
        world.engine.Surrogates.List.push_back(std::move(made));
        world.MakeStandings();
        leader = world.leaders[0];
        world.UnitIssue("NORD_HAVN", "FJORDS")->SetValueFor(leader, 1.5);
        world.Line("NORD_HAVN", 0)->FootsoldiersLevel = 4;
        world.Line("SUD_ELV", 0)->FootsoldiersLevel = 2;
    }

    int NotesOf(int player) const { return static_cast<int>(world.Player(player)->Notes.size()); }
};

} // namespace

TEST_F(EndorseTest, EndorsingGivesEverythingTheEndorsementBrings) {
    leader->Funds.Funds = 1000;
    auto pips = [](TLeader* who, int count) {
        auto list = std::make_unique<TIntKeyList>();
        list->Add(count, who);
        return list;
    };
    endorser->Offers.push_back(
        std::make_unique<TEndorsementOffer>(world.leaders[2], endorser, pips(world.leaders[2], 3)));
    endorser->Offers.push_back(
        std::make_unique<TEndorsementOffer>(world.leaders[1], endorser, pips(world.leaders[1], 4)));
    endorser->Offers.push_back(std::make_unique<TEndorsementOffer>(leader, endorser, pips(leader, 5)));
    world.SetScore(0, endorser, 37);

    const auto drawsBefore = RandomDrawCount();
    endorser->Endorse(world.Player(0));
    EXPECT_EQ(RandomDrawCount() - drawsBefore, 8u)
        << "one draw per footsoldier try; units with momentum 0 and a required issue draw nothing";

    EXPECT_DOUBLE_EQ(leader->Funds.Funds, 3500);
    EXPECT_DOUBLE_EQ(world.UnitIssue("NORD_HAVN", "FJORDS")->GetValueFor(leader), 3.5) << "no limit at 2";
    EXPECT_DOUBLE_EQ(world.UnitIssue("NORD_FJELL", "FJORDS")->GetValueFor(leader), 2);
    EXPECT_DOUBLE_EQ(world.UnitIssue("SUD_ELV", "FJORDS")->GetValueFor(leader), 0);
    EXPECT_DOUBLE_EQ(world.UnitIssue("NORD", "FJORDS")->GetValueFor(leader), 0)
        << "abstract units are not touched";
    EXPECT_EQ(world.Line("NORD_HAVN", 0)->FootsoldiersLevel, 5);
    EXPECT_EQ(world.Line("SUD_ELV", 0)->FootsoldiersLevel, 2);
    EXPECT_EQ(surrogate->WorksFor, QStringLiteral("SOC_A"));
    EXPECT_EQ(endorser->EndorsedPlayer, world.Player(0));
    EXPECT_EQ(world.Score(0, endorser), 100);

    for (int player = 0; player < 4; ++player) {
        SCOPED_TRACE(player);
        EXPECT_EQ(world.Player(player)->Notes,
                  QStringList({QStringLiteral("SOC_Ason endorsed by Farmers Guild > FJORDS issue!"),
                               QStringLiteral("Dr. Ann Lee is now a potential Surrogate for SOC_Ason!")}));
        EXPECT_EQ(world.Player(player)->NoteCategories, QList<std::optional<int>>({8, 8}));
    }
    ASSERT_TRUE(world.engine.News.Current());
    ASSERT_EQ(world.engine.News.Current()->Stories.size(), 1u);
    const TNewsStory& story = *world.engine.News.Current()->Stories[0];
    EXPECT_EQ(story.Headline, QStringLiteral("SOC_Ason Endorsed By Farmers Guild!"));
    EXPECT_EQ(story.Player, world.Player(0));
    ASSERT_TRUE(story.Issue);
    EXPECT_EQ(story.Issue->Id, QStringLiteral("FJORDS"));
    EXPECT_EQ(story.Extent, 2);
    EXPECT_EQ(story.Slant, 0);

    EXPECT_EQ(world.leaders[2]->Relations->PipBalance(), 3);
    EXPECT_EQ(world.leaders[1]->Relations->PipBalance(), 4) << "a party colleague with a player of his own";
    EXPECT_EQ(leader->Relations->PipBalance(), 0) << "the endorsed player's own offer stays spent";
    EXPECT_EQ(endorser->Offers.size(), 3u);
}

TEST_F(EndorseTest, WithoutAnIssueTheEndorsementDrawsOneAndNamesItEverywhere) {
    endorser->Issue = nullptr;
    endorser->Name.clear();
    leader->Funds.CanFundraise = false;
    TRandomSourceOverride never(NeverSucceeds());
    const auto drawsBefore = RandomDrawCount();
    endorser->Endorse(world.Player(0));
    EXPECT_EQ(RandomDrawCount() - drawsBefore, 9u);
    EXPECT_DOUBLE_EQ(leader->Funds.Funds, 0) << "a block grant takes the money away";
    // Every draw at the top of its range picks the last issue walked: integrity, all weights being equal.
    EXPECT_EQ(world.Player(2)->Notes.first(), QStringLiteral("SOC_Ason endorsed by  > integrity issue!"));
    EXPECT_EQ(world.engine.News.Current()->Stories[0]->Headline,
              QStringLiteral("SOC_Ason Endorsed On integrity issue Issue"));
    EXPECT_DOUBLE_EQ(world.UnitIssue("NORD_HAVN", "integrity")->GetValueFor(leader), 2);
    EXPECT_EQ(world.Line("NORD_HAVN", 0)->FootsoldiersLevel, 5) << "a chance of 100 succeeds on any draw";
}

TEST_F(EndorseTest, WithdrawingTakesBackWhatItCan) {
    endorser->Endorse(world.Player(0));
    surrogate->ActivityLog->AddActivity(10);
    world.Line("NORD_HAVN", 0)->FootsoldiersLevel = 1;
    for (int player = 0; player < 4; ++player)
        world.Player(player)->Notes.clear();
    const double funds = leader->Funds.Funds;

    const auto drawsBefore = RandomDrawCount();
    endorser->Unendorse(leader);
    EXPECT_EQ(RandomDrawCount() - drawsBefore, 8u);
    EXPECT_DOUBLE_EQ(world.UnitIssue("NORD_HAVN", "FJORDS")->GetValueFor(leader), 1.5);
    EXPECT_DOUBLE_EQ(world.UnitIssue("NORD_FJELL", "FJORDS")->GetValueFor(leader), 0);
    EXPECT_EQ(world.Line("NORD_HAVN", 0)->FootsoldiersLevel, 0) << "never below 0";
    EXPECT_TRUE(surrogate->WorksFor.isEmpty());
    EXPECT_EQ(surrogate->ActivityLog->GetCount(), 0);
    EXPECT_DOUBLE_EQ(leader->Funds.Funds, funds) << "the money stays";
    EXPECT_EQ(endorser->Status, TEndorser::Open);
    EXPECT_FALSE(endorser->HasEndorsed());
    EXPECT_EQ(endorser->StatusPlayer, nullptr);
    for (int player = 0; player < 4; ++player)
        EXPECT_EQ(
            world.Player(player)->Notes,
            QStringList({QStringLiteral("SOC_Ason unendorsed by Farmers Guild > FJORDS issue!"),
                         QStringLiteral("Dr. Ann Lee is no longer a potential Surrogate for SOC_Ason!")}));
    const TNewsStory& story = *world.engine.News.Current()->Stories.back();
    EXPECT_EQ(story.Headline, QStringLiteral("Farmers Guild takes back endorsement!"));
    EXPECT_EQ(story.Slant, -1);
    ASSERT_TRUE(story.Issue);
    EXPECT_EQ(story.Issue->Id, QStringLiteral("FJORDS"));
}

TEST_F(EndorseTest, WithdrawingWithoutAnIntegrityIssueNamesNoIssue) {
    endorser->Issue = nullptr;
    endorser->IsPotentialSurrogate = false;
    endorser->SetStatus(TEndorser::Endorsed, world.Player(0));
    auto& national = world.engine.Issues.Items;
    national.erase(national.end() - 1);
    endorser->Unendorse(leader);
    EXPECT_EQ(world.Player(3)->Notes, QStringList({QStringLiteral("SOC_Ason unendorsed by Farmers Guild!")}));
    EXPECT_TRUE(world.engine.News.Current()->Stories.back()->Issue == nullptr);
}
