#pragma once
// The news of one game day: its stories in display order, which the day owns. Every part of the game posts
// its stories through AddStory on the engine's current day; the turn ages, ranks and copies days.

#include "Date_value.h"
#include "News_story.h"
#include "Save_lines.h"

#include <memory>
#include <QString>
#include <vector>

class TGameEngine;
class TIssue;
class TPlayer;

class TDailyNews {
public:
    explicit TDailyNews(TGameEngine* engine = nullptr, TDateValue date = 0) : Date(date), Engine(engine) {}
    TDailyNews(const TDailyNews&) = delete;
    TDailyNews& operator=(const TDailyNews&) = delete;

    std::vector<std::unique_ptr<TNewsStory>> Stories;
    // A whole day.
    TDateValue Date;
    // Makes the new stories' ids; a day without an engine gives its stories empty ids.
    TGameEngine* Engine;

    // A story missing its player or its issue can never be spun.
    void AddStory(TPlayer* player, TIssue* issue, int extent, int slant, const QString& headline, int kind);
    // The day takes the story.
    void AppendStory(std::unique_ptr<TNewsStory> story);
    int GetStoryCount() const { return static_cast<int>(Stories.size()); }
    // Null outside 0..count-1.
    TNewsStory* GetStory(int index) const;
    // The first story with exactly that id, or null.
    TNewsStory* FindStory(const QString& id) const;
    // One day older: every extent drops by one (one-day stories to 0) and spent stories go.
    void AgeStories();
    // Orders the day by extent, fresh stories first among equals and one draw per story after that, and
    // drops the spent ones.
    void RankStories();
    void ClearStories() { Stories.clear(); }
    // Replaces the day's stories with copies of the source's, each made through the news so that the story
    // counter advances, each keeping its source's id.
    TDailyNews& CopyStoriesFrom(const TDailyNews& source);

    // The absolute power of the player's stories: a harmful story covers a player as much as a favourable
    // one.
    int GetPlayerCoverage(const TPlayer* player) const;
    // The extent of the stories about the issue, its id matched exactly (letter case included).
    int GetIssueCoverage(const QString& issueId) const;

    // The day, the count, then per story its id and its block.
    void Save(TSaveWriter& writer) const;
    // Appends the stories read; the story counter does not move.
    void Load(TSaveReader& reader, const TGameEngine& engine);
};
