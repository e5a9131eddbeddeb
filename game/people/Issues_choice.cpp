// Drawing issues from a list, and where a unit, or a candidate as the unit sees it, stands on average.

#include "Issues.h"

#include "Daily_news.h"
#include "Leader.h"
#include "Message_service.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Player.h"
#include "Random_helpers.h"

TIssue* TIssues::GetRandomWeighted(const TDailyNews* news) const {
    TDoubleKeyList weights;
    for (const auto& issue : Items) {
        double weight = issue->Importance;
        if (news)
            weight += news->GetIssueCoverage(issue->Id);
        weights.Add(weight, issue.get());
    }
    // The walk runs from the heaviest issue down; the sort's order for equal weights decides which of them
    // a draw lands on.
    weights.Sort(1);
    const double r = RandomDouble(0.0, weights.Sum());
    double running = 0.0;
    for (int i = 0; i < weights.Count(); ++i) {
        running += weights.KeyAt(i);
        if (running > r)
            return static_cast<TIssue*>(weights.DataAt(i));
    }
    return nullptr;
}

TIssue* TIssues::GetRandomIssue() const {
    return GetIssue(RandomBelow(GetIssueCount()));
}

TIssue* TIssues::GetRandomScandalIssue() const {
    std::vector<TIssue*> scandalous;
    for (const auto& issue : Items)
        if (issue->ScandalsApply)
            scandalous.push_back(issue.get());
    // The draw is made even when there is nothing to draw from, so that the count of draws never depends on
    // the campaign's flags.
    const int index = RandomBelow(static_cast<int>(scandalous.size()));
    return scandalous.empty() ? nullptr : scandalous[static_cast<std::size_t>(index)];
}

double TIssues::GetAverageImportance() const {
    if (Items.empty())
        return 0.0;
    double sum = 0.0;
    for (const auto& issue : Items)
        sum += issue->Importance;
    return sum / GetIssueCount();
}

double TIssues::GetAveragePosition(const TPlayer* player, bool weighted, bool asPercent) const {
    if (!PU) {
        ShowMessageBox(QStringLiteral("No PU associated with TIssues object."));
        return 0.0;
    }
    const TPlatform* platform = player && player->Leader ? &player->Leader->Platform : nullptr;
    double weightSum = 0.0;
    double positionSum = 0.0;
    for (const auto& issue : Items) {
        if (issue->IsAttribute())
            continue;
        const double weight = weighted ? issue->Importance : 1.0;
        double position = platform ? platform->GetPosition(issue.get()) : issue->Centre;
        if (asPercent)
            position = PositionToPercent(position);
        weightSum += weight;
        positionSum += position * weight;
    }
    // Nothing to weigh (no position issue, or every importance 0) gives 0, as the national list does,
    // rather than a NaN that would spread through every comparison made with it.
    if (weightSum == 0.0)
        return 0.0;
    return positionSum / weightSum;
}

int TIssues::GetRoundedAveragePosition(const TPlayer* player) const {
    return SaturatedInt(RoundToDigits(GetAveragePosition(player, true, false), 0));
}

double PositionToPercent(double position) {
    return (position - 4.0) * 100.0 / 3.0;
}
