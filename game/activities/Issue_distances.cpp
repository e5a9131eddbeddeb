// How far apart platforms, voters and endorsers stand on the issues, as percentages of the largest gap
// possible. A gap of 0 (no position issue, or no importance anywhere) leaves nothing to measure against:
// every distance is then 0.
#include "Game_engine.h"
#include "Number_limits.h"

#include <algorithm>
#include <cmath>

namespace {

// Positions run from 1 to 7: no two differ by more.
constexpr double WidestStep = 6.0;
constexpr double CentrePosition = 4.0;
constexpr double LowestPosition = 1.0;
constexpr double HighestPosition = 7.0;

int CutToWhole(double value) {
    return SaturatedInt(value);
}

double Percentage(double part, double whole) {
    return whole == 0 ? 0.0 : part / whole * 100.0;
}

} // namespace

void TGameEngine::TIssuesG::UpdateDistanceDivisor() {
    DistanceDivisor = GetMaxUnitDifference(Engine->RootUnit.get());
}

int TGameEngine::TIssuesG::GetMaxUnitDifference(const TPU* unit) const {
    if (!unit)
        return 0;
    double sum = 0;
    for (int i = 0; i < Engine->Issues.GetIssueCount(); ++i) {
        if (Engine->Issues.GetIssue(i)->IsAttribute())
            continue;
        if (const TIssue* local = unit->Issues.GetIssue(i))
            sum += WidestStep * local->Importance;
    }
    return CutToWhole(sum);
}

double TGameEngine::TIssuesG::GetWeightedIssueDifference(const TPlatform* a, const TPlatform* b) const {
    const TPU* root = Engine->RootUnit.get();
    if (!root)
        return 0.0;
    double sum = 0;
    for (const auto& issue : root->Issues.Items)
        if (!issue->IsAttribute())
            sum += std::abs(a->GetPosition(issue.get()) - b->GetPosition(issue.get())) * issue->Importance;
    return sum;
}

double TGameEngine::TIssuesG::GetLeaderDistance(const TPlatform* a, const TPlatform* b) const {
    return std::trunc(Percentage(GetWeightedIssueDifference(a, b), DistanceDivisor));
}

int TGameEngine::TIssuesG::GetUnitDifference(const TLeader* leader, const TPU* unit, bool partyMode) const {
    if (!unit)
        return 0;
    double sum = 0;
    for (int i = 0; i < Engine->Issues.GetIssueCount(); ++i) {
        const TIssue* issue = Engine->Issues.GetIssue(i);
        const TIssue* local = unit->Issues.GetIssue(i);
        if (issue->IsAttribute() || !local)
            continue;
        // A leader without a party is measured against the voters themselves.
        const double target = partyMode && leader->Party
                                  ? GetRegionalPartyPosition(unit, leader->Party, issue, true)
                                  : local->Centre;
        sum += local->Importance * std::abs(leader->Platform.GetPosition(issue) - target);
    }
    return CutToWhole(sum);
}

double TGameEngine::TIssuesG::GetUnitDistance(const TLeader* leader, const TPU* unit, bool partyMode) const {
    return Percentage(GetUnitDifference(leader, unit, partyMode), GetMaxUnitDifference(unit));
}

double TGameEngine::TIssuesG::GetRegionalPartyPosition(const TPU* unit, const TParty* party,
                                                       const TIssue* issue, bool weighted) const {
    if (issue) {
        const double base = party->Platform.GetPosition(issue);
        if (!unit->Parent || issue->IsAttribute())
            return base;
        const TIssue* local = unit->Issues.FindIssue(issue->Id);
        if (!local)
            return base;
        return std::clamp(base + (local->Centre - CentrePosition), LowestPosition, HighestPosition);
    }
    double weightSum = 0;
    double sum = 0;
    for (const auto& local : unit->Issues.Items) {
        const double weight = weighted ? local->Importance : 1.0;
        weightSum += weight;
        sum += weight * GetRegionalPartyPosition(unit, party, local.get(), weighted);
    }
    return weightSum == 0 ? 0.0 : sum / weightSum;
}

int TGameEngine::TIssuesG::GetEndorserDifference(const TLeader* leader, const TEndorser* endorser) const {
    const TPU* root = Engine->RootUnit.get();
    if (!root)
        return 0;
    double sum = 0;
    for (const auto& issue : Engine->Issues.Items) {
        if (issue->IsAttribute())
            continue;
        if (const TIssue* weighed = root->Issues.FindIssue(issue->Id))
            sum += weighed->Importance *
                   std::abs(leader->Platform.GetPosition(issue.get()) - endorser->Position);
    }
    return CutToWhole(sum);
}

double TGameEngine::TIssuesG::GetEndorserDistance(const TLeader* leader, const TEndorser* endorser) const {
    return Percentage(GetEndorserDifference(leader, endorser), GetMaxUnitDifference(Engine->RootUnit.get()));
}
