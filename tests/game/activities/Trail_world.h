#pragma once
// The created test game set up for barnstorms, rallies and fundraisers: the socialist candidate (player 0,
// made a computer so that no difficulty eases his draws) campaigning in the first riding on TAX, with the
// conservative (player 2) as his rival, a running mate of his own and his surrogate Nils Aas.

#include "../engine/Creation_fixture.h"

#include "Daily_news.h"
#include "Issue.h"
#include "Leader.h"
#include "News_story.h"
#include "Number_text.h"
#include "Party.h"
#include "Political_unit.h"
#include "Vice_leader.h"

#include <memory>
#include <vector>

class TTrailGame : public CreationFixture::TTestCampaignGame {
public:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        player = PlayerAt(0);
        rival = PlayerAt(2);
        leader = player->Leader;
        tax = game->Issues.FindIssue(QStringLiteral("TAX"));
        fjords = game->Issues.FindIssue(QStringLiteral("FJORDS"));
        ASSERT_TRUE(tax && fjords && leader && rival->Leader);
        ASSERT_NE(leader->Party, rival->Leader->Party);
        player->PlayerType.Set(1);
        // Rested campaigners make no gaffe, whatever their draws.
        leader->Energy = 100;
        line = riding->GetLeaderCampaign(leader);
        ASSERT_NE(line, nullptr);
        std::vector<TPU*> units;
        for (int i = 0; i < root->GetFundamentalCount(); ++i)
            units.push_back(root->GetFundamental(i));
        player->RunningMate = std::make_unique<ViceLeader>(units);
        mate = player->RunningMate.get();
        mate->Name.LastName = QStringLiteral("Berg");
        mate->Player = player;
        mate->RunningMateOf = player;
        mate->EnergyPoints = 100;
        ASSERT_FALSE(game->Surrogates.List.empty());
        surrogate = game->Surrogates.List[0].get();
        ASSERT_EQ(surrogate->WorksFor, leader->Id);
        for (auto& each : game->Players.List) {
            each->Notes.clear();
            each->NoteCategories.clear();
        }
    }

    // The stories posted on the current day so far.
    int StoryCount() const { return game->News.Current() ? game->News.Current()->GetStoryCount() : 0; }
    const TNewsStory* LastStory() const {
        return StoryCount() > 0 ? game->News.Current()->GetStory(StoryCount() - 1) : nullptr;
    }

    TIssue* Here(const TIssue* issue, const TPU* unit = nullptr) const {
        return (unit ? unit : riding)->Issues.FindIssue(issue->Id);
    }
    // The candidate's bonus on the issue set to the value.
    void SetBonus(const TLeader* whose, const TIssue* issue, int value) const {
        TLeader* l = const_cast<TLeader*>(whose);
        l->IssueBonuses.AddBonus(issue->Id, value - l->IssueBonuses.GetBonus(issue->Id));
    }
    // An activity of the kind, dated today, naming the unit, the issue and the leader by id.
    std::unique_ptr<TActivity> Activity(int kind, const TIssue* issue, const TPlayer* about,
                                        const TPU* unit = nullptr) const {
        auto activity = std::make_unique<TActivity>(game->Calendar.CurrentDate);
        activity->Kind = kind;
        activity->UnitName = (unit ? unit : riding)->Name;
        activity->IssueName = issue ? issue->Id : QStringLiteral("NO_SUCH_ISSUE");
        activity->LeaderName = about ? about->Leader->Id : QStringLiteral("NO_SUCH_LEADER");
        return activity;
    }

    // The cases' set-ups reach the fixture from outside.
    using TTestCampaignGame::game;
    using TTestCampaignGame::riding;
    using TTestCampaignGame::root;
    TPlayer* player = nullptr;
    TPlayer* rival = nullptr;
    TLeader* leader = nullptr;
    ViceLeader* mate = nullptr;
    TSurrogate* surrogate = nullptr;
    TCampaignRegional* line = nullptr;
    TIssue* tax = nullptr;
    TIssue* fjords = nullptr;
    TGameEngine::TLeaderActivities& activities() const { return game->LeaderActivities; }
};
