#pragma once
// The news stories of a day. Holds what the rules built so far need; the record grows with the rules that
// need more of it.

#include <QString>
#include <vector>

struct TNewsStory {
    // The id of the issue the story is about; empty for a story about no issue.
    QString Issue;
    int Power = 0;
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
