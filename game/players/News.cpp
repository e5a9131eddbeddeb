// Posting a story from the rules that make news outside the daily news phase (endorsements, scripted events).

#include "Daily_news.h"
#include "Game_engine.h"
#include "News_story.h"

TNewsStory& TGameEngine::TNews::AddStory(TPlayer* player, TIssue* issue, int extent, int slant,
                                         const QString& headline, int kind) {
    if (!Current()) {
        Days.push_back(std::make_unique<TDailyNews>(Engine));
        CurrentIndex = static_cast<int>(Days.size()) - 1;
    }
    TDailyNews& day = *Current();
    day.AddStory(player, issue, extent, slant, headline, kind);
    return *day.Stories.back();
}
