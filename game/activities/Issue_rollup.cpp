// The issue values of the larger units, derived from the fundamental units below them as population-weighted
// means. A unit of no population has nothing to weigh by: it takes its fundamental units' plain mean, or 0
// with none below it.
#include "Game_engine.h"

#include <initializer_list>

namespace {

void RollUpUnit(TPU& unit, std::initializer_list<double TIssue::*> fields) {
    // A fundamental unit holds the campaign's own values.
    if (unit.Kind.IsFundamental())
        return;
    const double population = unit.Description.Population;
    for (const auto& issue : unit.Issues.Items)
        for (double TIssue::*field : fields) {
            double weighted = 0;
            double plain = 0;
            int counted = 0;
            for (int f = 0; f < unit.GetFundamentalCount(); ++f) {
                const TPU* fundamental = unit.GetFundamental(f);
                const TIssue* same = fundamental->Issues.FindIssue(issue->Id);
                if (!same)
                    continue;
                weighted += (*same).*field * fundamental->Description.Population;
                plain += (*same).*field;
                ++counted;
            }
            if (population != 0)
                (*issue).*field = weighted / population;
            else
                (*issue).*field = counted == 0 ? 0.0 : plain / counted;
        }
}

} // namespace

void TGameEngine::TIssuesG::RollUpUnitIssuePositions(TPU* unit) const {
    RollUpUnit(*unit, {&TIssue::Centre});
}

void TGameEngine::TIssuesG::RollUpUnitIssueImportance(TPU* unit) const {
    RollUpUnit(*unit, {&TIssue::Importance, &TIssue::ImportanceProgress});
}

void TGameEngine::TIssuesG::RollUpIssuePositions() const {
    TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    for (int i = 0; i < root->GetChildCount(); ++i)
        RollUpUnitIssuePositions(root->GetChild(i));
    RollUpUnitIssuePositions(root);
}

void TGameEngine::TIssuesG::RollUpIssueWeights() const {
    TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    for (int i = 0; i < root->GetChildCount(); ++i)
        RollUpUnitIssueImportance(root->GetChild(i));
    RollUpUnitIssueImportance(root);
}
