#pragma once
// The news stories of a day. Holds what the rules built so far need; the record grows with the rules that
// need more of it.

#include <QString>
#include <vector>

class TIssue;
class TPlayer;

struct TNewsStory {
    // The id of the issue the story is about; empty for a story about no issue.
    QString Issue;
    // The story's strength: what its coverage of the issue counts.
    int Power = 0;
    // The running number of the story, as text.
    QString Number = QString();
    // 0 an ordinary campaign story, 2 a scandal, 3 economy and scripted events.
    int Kind = 0;
    // Not owned; either may be null.
    TPlayer* Player = nullptr;
    TIssue* IssueRecord = nullptr;
    // -1 against the player, 0 neutral, 1 for; the story's weight is the strength times the sign.
    int Sign = 0;
    QString Text = QString();
    // Both a player and an issue are named.
    bool BothSet = false;
    int DaysLeft = 5;
};

class TDailyNews {
public:
    std::vector<TNewsStory> Stories;

    // The total power of the day's stories about the issue, its id matched exactly (letter case included).
    int GetIssueCoverage(const QString& issueId) const {
        int coverage = 0;
        for (const TNewsStory& story : Stories)
            if (!story.Issue.isEmpty() && story.Issue == issueId)
                coverage += story.Power;
        return coverage;
    }
};
