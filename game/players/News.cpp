// The day's news stories.

#include "Game_engine.h"

TNewsStory& TGameEngine::TNews::AddStory(TPlayer* player, TIssue* issue, int strength, int sign,
                                         const QString& text, int kind) {
    TNewsStory story;
    story.Number = QString::number(StoryCounter++);
    story.Kind = kind;
    story.Player = player;
    story.IssueRecord = issue;
    story.Issue = issue ? issue->Id : QString();
    story.Power = strength;
    story.Sign = sign;
    story.Text = text;
    story.BothSet = player && issue;
    Today.Stories.push_back(story);
    return Today.Stories.back();
}
