#include "Issues.h"

#include "Save_steps.h"

namespace {

// The fewest lines one issue can take: its seven fields and its position count.
constexpr int IssueLines = 8;

} // namespace

TIssue* TIssues::GetIssue(int index) const {
    if (index < 0 || index >= GetIssueCount())
        return nullptr;
    return Items[static_cast<std::size_t>(index)].get();
}

TIssue* TIssues::FindIssue(const QString& id) const {
    for (const auto& issue : Items)
        if (issue->Id == id)
            return issue.get();
    return nullptr;
}

int TIssues::AddIssue(std::unique_ptr<TIssue> issue) {
    Items.push_back(std::move(issue));
    return GetIssueCount() - 1;
}

int TIssues::SetMomentum(double value, TLeader* leader) {
    const int index = Momentum.IndexOfData(leader);
    if (index < 0)
        return Momentum.Add(value, leader);
    Momentum.SetKey(index, value);
    return index;
}

double TIssues::GetMomentumAt(int playerIndex) const {
    if (playerIndex < 0 || playerIndex >= Momentum.Count())
        return 0.0;
    return Momentum.KeyAt(playerIndex);
}

double TIssues::GetMomentum(const TLeader* leader) const {
    return GetMomentumAt(Momentum.IndexOfData(leader));
}

void TIssues::Save(TSaveWriter& writer) const {
    WriteCount(writer, GetIssueCount());
    for (const auto& issue : Items)
        issue->Save(writer, PU != nullptr);
    if (PU)
        SaveLeaderKeys(writer, Momentum);
}

void TIssues::Load(TSaveReader& reader, const TParties* parties) {
    Items.clear();
    const int count = ReadCount(reader, IssueLines);
    for (int i = 0; i < count; ++i) {
        auto issue = std::make_unique<TIssue>();
        issue->Load(reader, parties);
        AddIssue(std::move(issue));
    }
    if (parties)
        LoadLeaderKeys(reader, *parties, Momentum);
}
