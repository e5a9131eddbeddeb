// The research dialog's one-line label of a research item.

#include "Game_engine.h"
#include "Issue.h"
#include "Leader.h"
#include "Political_unit.h"

QString TGameEngine::TIssuesG::GetResearchLabel(const TPlayer* target, const TIssue* issue, const TPU* unit,
                                                const TProduct& product) const {
    QString who;
    if (target) {
        const QString lastName = target->Leader ? target->Leader->Name.LastName : QString();
        who = product.IsPresidential || !unit ? lastName : unit->GetCandidateLabel(target, false, product);
        if (target != Engine->Players.GetPlayerAt(Engine->CurrentPlayerIndex))
            who = QStringLiteral("Attacking ") + who;
    }
    const QString what = issue ? issue->Name : QString();
    const QString separator = target && issue ? QStringLiteral(" / ") : QString();
    return what + separator + who;
}
