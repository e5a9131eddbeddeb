#include "Leader.h"

#include "Issues.h"
#include "Political_unit.h"

namespace {

// Depth first, so the units come in the tree's own order.
void AddFundamentalCounts(const TPU& unit, TIntKeyList& counts) {
    for (int i = 0; i < unit.GetChildCount(); ++i) {
        TPU* child = unit.GetChild(i);
        if (child->Kind.IsFundamental())
            counts.Add(0, child);
        else
            AddFundamentalCounts(*child, counts);
    }
}

constexpr int FirstProgress = 10;
constexpr double FullEnergy = 100.0;

} // namespace

TLeader::TLeader() {
    Platform.Leader = this;
    InitialStatus = Status;
}

TLeader::TLeader(const TPU& root, const TIssues& issues) {
    Platform.Leader = this;
    PrimaryResults.UniversalUnitId = root.Name;
    AddFundamentalCounts(root, BarnstormCounts.Counts);
    for (const auto& issue : issues.Items)
        IssueBonuses.Items.push_back({issue->Id, 0});
    Attributes.issue_familiarity_progress = FirstProgress;
    Attributes.debating_progress = FirstProgress;
    Energy = FullEnergy;
    InitialStatus = Status;
}

int TLeader::StatusFromText(const QString& text) {
    if (text == QLatin1String("undecided"))
        return TStatus::Undecided;
    if (text == QLatin1String("not_seeking"))
        return TStatus::NotSeeking;
    return TStatus::Official;
}
