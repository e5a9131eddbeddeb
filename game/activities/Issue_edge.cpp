// How the stands taken on an issue help or hurt a player in a unit, and the issues ranked by it.
#include "Game_engine.h"
#include "Issue.h"
#include "Number_text.h"
#include "Political_unit.h"

#include <cmath>

namespace {

// The measured player's leader against a reference position; an opponent's distance from it helps.
double Edge(const TPlayer* player, const TPlayer* other, const TIssue* issue, double reference) {
    const bool own = player == other;
    const TLeader* leader = other ? other->Leader : nullptr;
    const int level = leader ? leader->Platform.GetPosition(issue) : 4;
    if (issue->IsAttribute()) {
        const double edge = (level - 5) / 2.0;
        return own ? edge : -edge;
    }
    const double distance = std::fabs(level - reference);
    return own ? 1.0 - distance : distance - 1.0;
}

} // namespace

double TGameEngine::TIssuesG::GetIssueEdgeVsVoters(const TPU* unit, const TPlayer* player,
                                                   const TPlayer* other, const TIssue* issue) const {
    const TIssue* there = unit && issue ? unit->Issues.FindIssue(issue->Id) : nullptr;
    if (!there || !player)
        return 0.0;
    return RoundToDigits(Edge(player, other, issue, there->Centre), 1);
}

double TGameEngine::TIssuesG::GetIssueEdgeVsParty(const TPU* unit, const TPlayer* player,
                                                  const TPlayer* other, const TIssue* issue) const {
    if (!unit || !issue || !player || !player->Leader || !unit->Issues.FindIssue(issue->Id))
        return 0.0;
    if (issue->IsAttribute())
        return Edge(player, other, issue, 0.0);
    const double reference = GetRegionalPartyPosition(unit, player->Leader->Party, issue, false);
    return Edge(player, other, issue, reference);
}

double TGameEngine::TIssuesG::GetIssueScore(const TPlayer* player, const QString& issueId, const TPU* unit,
                                            const TPlayer* target, bool primaries) const {
    const TIssue* issue = Engine->Issues.FindIssue(issueId);
    if (!issue || !player)
        return 0.0;
    double score = player->PlayerTheme.GetIssueLevel(issue->Id);
    score += primaries ? GetIssueEdgeVsParty(unit, player, target, issue)
                       : GetIssueEdgeVsVoters(unit, player, target, issue);
    const int bonus = target && target->Leader ? target->Leader->IssueBonuses.GetBonus(issue->Id) : 0;
    return target == player ? score + bonus : score - bonus;
}

void TGameEngine::TIssuesG::RankIssues(std::vector<TIssue*>& list, const TPU* unit, const TPlayer* player,
                                       const TPlayer* target, bool primaries, bool speeches) const {
    TDoubleKeyList ranked;
    for (int i = 0; i < Engine->Issues.GetIssueCount(); ++i) {
        TIssue* issue = Engine->Issues.GetIssue(i);
        if (speeches && !player->PolicySpeeches.IsAvailable(issue->Id))
            continue;
        const TIssue* there = unit ? unit->Issues.FindIssue(issue->Id) : nullptr;
        const double importance = there ? there->Importance : 0.0;
        ranked.Add(importance * 10.0 + GetIssueScore(player, issue->Id, unit, target, primaries), issue);
    }
    ranked.Sort(1);
    for (int i = 0; i < ranked.Count(); ++i)
        list.push_back(static_cast<TIssue*>(ranked.DataAt(i)));
}

namespace {

bool HoldsOrder(const TPU& unit, const TIssues& national) {
    if (unit.Issues.GetIssueCount() != national.GetIssueCount())
        return false;
    for (int i = 0; i < national.GetIssueCount(); ++i)
        if (unit.Issues.GetIssue(i)->Id != national.GetIssue(i)->Id)
            return false;
    for (int i = 0; i < unit.GetChildCount(); ++i)
        if (!HoldsOrder(*unit.GetChild(i), national))
            return false;
    return true;
}

} // namespace

bool TGameEngine::TIssuesG::UnitsHoldNationalIssueOrder() const {
    const TPU* root = Engine->RootUnit.get();
    return !root || HoldsOrder(*root, Engine->Issues);
}
