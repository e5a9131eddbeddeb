#pragma once
// The test campaign's game with every player human (so no computer reaction draws unasked), a scandal's
// owner and target, each the only player of its party (so each has a ballot line of its own in every unit),
// a third player, and the look-ups the scandal, spy and progress tests share.

#include "../engine/Creation_fixture.h"
#include "Daily_news.h"
#include "Issue.h"
#include "Leader.h"
#include "News_story.h"
#include "Political_unit.h"
#include "Qt_printers.h"
#include "Test_support.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>

class ScandalWorld : public CreationFixture::TTestCampaignGame {
protected:
    void SetUp() override {
        TTestCampaignGame::SetUp();
        ASSERT_GE(game->PlayerCount(), 3);
        for (const auto& player : game->Players.List)
            player->PlayerType.Set(0);
        owner = PlayerAt(2);
        target = PlayerAt(3);
        third = PlayerAt(0);
        issue = game->Issues.GetIssue(0);
        ASSERT_TRUE(issue);
        // Made after the game: creation draws from the seeded generator.
        draws = std::make_unique<TScriptedRandomScope>();
    }

    // Queues whole draws (Chance, RandomBelow) and real draws (RandomDouble) on the scripted generator.
    void Script(std::deque<int> wholes, std::deque<double> units = {}) {
        draws->Script().wholes = std::move(wholes);
        draws->Script().units = std::move(units);
    }
    void ExpectAllDrawsTaken() {
        EXPECT_TRUE(draws->Script().wholes.empty());
        EXPECT_TRUE(draws->Script().units.empty());
    }

    QStringList StoryHeadlines() const {
        QStringList headlines;
        if (const TDailyNews* day = game->News.Current())
            for (const auto& story : day->Stories)
                headlines.append(story->Headline);
        return headlines;
    }
    const TNewsStory* LastStory() const {
        const TDailyNews* day = game->News.Current();
        return day && !day->Stories.empty() ? day->Stories.back().get() : nullptr;
    }
    double Relation(const TPlayer* from, const TPlayer* to) const {
        return from->Leader->Relations->GetRelation(to);
    }
    static QString LastName(const TPlayer* player) { return player->Leader->Name.LastName; }

    std::unique_ptr<TScriptedRandomScope> draws;
    TPlayer* owner = nullptr;
    TPlayer* target = nullptr;
    TPlayer* third = nullptr;
    TIssue* issue = nullptr;
};
