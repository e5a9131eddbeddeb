#include "Party.h"

#include "../units/Vote_world.h"
#include "Borrowed_store.h"
#include "Campaign_tx.h"
#include "Format_settings.h"
#include "Qt_printers.h"

#include <gtest/gtest.h>

namespace {

const char* const mergeOpening =
    "Because you have secured your party's nomination, your campaign has begun to be "
    "officially supported by the party, and your campaign attributes have been "
    "upgraded. ";
const char* const mergeClosing = ". The merge will be completed once the convention is finished.";

// A campaign whose parties file holds the given text, played by the world's engine.
class NomineeQueriesTest : public testing::Test {
protected:
    void UseParties(const char* xml) {
        ASSERT_EQ(campaign.NewDocument(TCampaignFile::Parties).Parse(xml), tinyxml2::XML_SUCCESS);
        world.engine.CampaignStore = BorrowStore(campaign);
    }

    // P1's general-election strengths in the campaign, in the note's order: strategic, command, ads, spin,
    // fundraising, research, polling, ground.
    void UseGeneralStrengths(const std::array<const char*, 8>& values) {
        const char* names[] = {"strategic",   "command",  "ads",     "spin",
                               "fundraising", "research", "polling", "ground"};
        std::string xml = "<parties><party id=\"P\"><leaders><leader id=\"P1\"><attributes>";
        for (std::size_t i = 0; i < values.size(); ++i)
            xml += std::string("<") + names[i] + "_general_10 value=\"" + values[i] + "\"/>";
        xml += "</attributes></leader></leaders></party></parties>";
        UseParties(xml.c_str());
    }

    // Notes reach only the engine's players.
    void Enlist() {
        for (auto& player : world.players)
            world.engine.Players.List.push_back(std::move(player));
        world.players.clear();
    }

    static void SetStrengths(TLeader& leader, const std::array<double, 8>& values) {
        double TLeader::*members[] = {&TLeader::StrategicStrength,   &TLeader::CommandStrength,
                                      &TLeader::AdsStrength,         &TLeader::SpinStrength,
                                      &TLeader::FundraisingStrength, &TLeader::ResearchStrength,
                                      &TLeader::PollingStrength,     &TLeader::GroundStrength};
        for (std::size_t i = 0; i < values.size(); ++i)
            leader.*members[i] = values[i];
    }
    static std::array<double, 8> Strengths(const TLeader& leader) {
        return {leader.StrategicStrength, leader.CommandStrength,     leader.AdsStrength,
                leader.SpinStrength,      leader.FundraisingStrength, leader.ResearchStrength,
                leader.PollingStrength,   leader.GroundStrength};
    }

    TOneUnit world;
    TParty* party = world.AddParty(QStringLiteral("P"));
    TLeader* p1 = world.AddCandidate(party, QStringLiteral("P1"));
    TCampaignTx campaign;
};

TEST_F(NomineeQueriesTest, TheNomineeIsTheFirstMarkedCandidate) {
    TLeader* p2 = world.AddCandidate(party, QStringLiteral("P2"));
    TLeader* p3 = world.AddCandidate(party, QStringLiteral("P3"));
    EXPECT_EQ(party->GetNominee(), nullptr);
    EXPECT_FALSE(party->HasNominee());
    p3->Nominee = true;
    EXPECT_EQ(party->GetNominee(), p3);
    p2->Nominee = true;
    EXPECT_EQ(party->GetNominee(), p2);
    EXPECT_TRUE(party->HasNominee());

    const TParty empty(&world.engine);
    EXPECT_EQ(empty.GetNominee(), nullptr);
    EXPECT_EQ(empty.GetPollRating(&world.perc), 0);
}

TEST_F(NomineeQueriesTest, TheSelectionComesFromTheCampaignAndAMissingSettingIsWrittenAsPrimaries) {
    EXPECT_EQ(party->GetNomineeSelection(), 2) << "a game without a campaign";
    const struct {
        const char* setting;
        int code;
    } cases[] = {
        {"<nominee_selection value=\"none\"/>", 0},
        {"<nominee_selection value=\"convention\"/>", 1},
        {"<nominee_selection value=\"primaries_and_convention\"/>", 2},
        {"<nominee_selection value=\"\"/>", 2},
        {"", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        UseParties((std::string("<parties><party id=\"P\">") + c.setting + "</party></parties>").c_str());
        EXPECT_EQ(party->GetNomineeSelection(), c.code);
        EXPECT_EQ(TCampaignTx::GetPartyNomineeSelection(campaign.FindParty(QStringLiteral("P"))), c.code);
    }
    // The last case wrote the default into the document.
    const tinyxml2::XMLElement* setting =
        campaign.FindParty(QStringLiteral("P"))->FirstChildElement("nominee_selection");
    ASSERT_NE(setting, nullptr);
    EXPECT_STREQ(setting->Attribute("value"), "primaries_and_convention");
}

TEST(PollRating, SharesGoToWholeStepsOfTenHalvesUp) {
    const struct {
        double share;
        int rating;
    } cases[] = {{0, 0}, {4.9, 0}, {5, 1}, {34.9, 3}, {35, 4}, {45, 5}, {100, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        EXPECT_EQ(TParty::PollRatingFromShare(c.share), c.rating);
    }
}

TEST_F(NomineeQueriesTest, ThePollRatingCountsEveryCandidateWithTheUndecided) {
    EXPECT_EQ(party->GetPollRating(&world.perc), 0) << "a result without votes";
    EXPECT_EQ(party->GetPollRating(nullptr), 0);
    TLeader* p2 = world.AddCandidate(party, QStringLiteral("P2"));
    TLeader* q1 = world.AddPartyCandidate(QStringLiteral("Q"), QStringLiteral("Q1"));
    world.Vote({{p1, 30}, {q1, 40}, {p2, 25}});
    world.perc.AddVotes(Currency(5), q1, VoteCategory::Undecided, true, true);
    EXPECT_EQ(party->GetPollRating(&world.perc), 6);     // 55 percent
    EXPECT_EQ(q1->Party->GetPollRating(&world.perc), 5); // 40 and 5 undecided: 45 percent
}

TEST_F(NomineeQueriesTest, TheMergeRaisesStrengthsMoreThanAPointBelowHalfwayAndTellsThePlayer) {
    Enlist();
    UseGeneralStrengths({"8", "7", "6", "5", "10", "3", "9", "6"});
    SetStrengths(*p1, {3, 6, 4, 6, 7, 2, 5, 8});
    party->BeginCampaignMerge(p1);
    EXPECT_EQ(Strengths(*p1), (std::array<double, 8>{5, 6, 5, 6, 8, 2, 7, 8}));
    EXPECT_EQ(p1->Player->Notes,
              QStringList{QString::fromUtf8(mergeOpening) +
                          "Strategic 3 -> 5, Ads 4 -> 5, Fundraising 7 -> 8, Polling 5 -> 7" +
                          QString::fromUtf8(mergeClosing)});
    EXPECT_EQ(p1->Player->NoteCategories, QList<std::optional<int>>{TNotes::Alerts});
}

TEST_F(NomineeQueriesTest, TheMergeListsOnlyWhatChangedInItsFixedOrder) {
    Enlist();
    UseGeneralStrengths({"4", "4", "4", "4", "4", "4", "10", "6.5"});
    SetStrengths(*p1, {3, 3, 3, 3, 3, 3, 5.5, 4});
    const TScopedDecimalSeparator comma(QChar(','));
    party->BeginCampaignMerge(p1);
    EXPECT_EQ(Strengths(*p1), (std::array<double, 8>{3, 3, 3, 3, 3, 3, 7, 5}));
    EXPECT_EQ(p1->Player->Notes,
              QStringList{QString::fromUtf8(mergeOpening) + "Polling 5,5 -> 7, Ground 4 -> 5" +
                          QString::fromUtf8(mergeClosing)});
}

TEST_F(NomineeQueriesTest, NoNoteWhenNothingChangesOrNobodyPlaysTheCandidate) {
    Enlist();
    UseGeneralStrengths({"4", "4", "4", "4", "4", "4", "4", "4"});
    SetStrengths(*p1, {3, 3, 3, 3, 3, 3, 3, 9});
    party->BeginCampaignMerge(p1);
    EXPECT_EQ(Strengths(*p1), (std::array<double, 8>{3, 3, 3, 3, 3, 3, 3, 9}));
    EXPECT_TRUE(p1->Player->Notes.isEmpty());

    UseGeneralStrengths({"9", "4", "4", "4", "4", "4", "4", "4"});
    p1->Player = nullptr;
    party->BeginCampaignMerge(p1);
    EXPECT_EQ(p1->StrategicStrength, 6);
    EXPECT_TRUE(world.engine.Players.List[0]->Notes.isEmpty());
}

TEST_F(NomineeQueriesTest, ACandidateTheCampaignDoesNotDescribeIsLeftAlone) {
    Enlist();
    UseParties("<parties><party id=\"P\"><leaders><leader id=\"P1\"/></leaders></party></parties>");
    SetStrengths(*p1, {1, 1, 1, 1, 1, 1, 1, 1});
    party->BeginCampaignMerge(p1);
    UseParties("<parties/>");
    party->BeginCampaignMerge(p1);
    EXPECT_EQ(Strengths(*p1), (std::array<double, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(p1->Player->Notes.isEmpty());
}

} // namespace
