// How strong a barnstorm or rally is: the candidate's, the running mate's and a surrogate's, each with the
// explanation the planner shows, and the name the reports give whoever held it.
#include "Game_engine.h"
#include "Issue.h"
#include "Leader.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Party.h"
#include "Political_unit.h"
#include "Vice_leader.h"

#include <cmath>

namespace {

// The explanation is made only for a caller who asked for it; the values never depend on it.
class TExplanation {
public:
    explicit TExplanation(QStringList* lines) : lines(lines) {}

    void Term(const char* label, double value) const {
        if (lines)
            lines->append(QLatin1String(label) + SignedNumberText(value, false, QString()));
    }
    void Line(const QString& text) const {
        if (lines)
            lines->append(text);
    }
    // The headline of the candidate's and the running mate's explanation stands above everything else.
    void Headline(const TIssue* issue, double power) const {
        if (lines)
            lines->insert(0, IssueName(issue) + QStringLiteral(" Power = ") +
                                 RealToDisplayText(RoundToDigits(power, 1)));
    }
    bool Wanted() const { return lines != nullptr; }

    static QString IssueName(const TIssue* issue) { return issue ? issue->Name : QString(); }

private:
    QStringList* lines;
};

// The terms the candidate and the running mate share, all of the candidate's campaign: the economy for or
// against his party, the issue edge, his momentum in the unit and his organisation there.
double SharedTerms(const TGameEngine& engine, const TPlayer* player, const TIssue* issue,
                   const TPlayer* target, const TPU* unit, bool rally, const TExplanation& explanation) {
    const TLeader* leader = player->Leader;
    const int level = engine.Economy.level;
    const double economy = leader->Party && leader->Party->Incumbent ? level - 3.0 : 3.0 - level;
    explanation.Term(", Economy: ", economy);
    const double position = engine.IssuesG.GetIssueEdge(player, target, unit, issue);
    explanation.Term(", Issue Position: ", position);
    double momentum = unit->Issues.GetMomentum(leader);
    // Only a crowd that is already warm to the candidate doubles his momentum.
    if (rally && momentum > 0)
        momentum *= 2;
    explanation.Term(", Momentum: ", momentum);
    // A unit where the candidate has no ballot line has no organisation of his to count.
    const TCampaignRegional* line = unit->GetLeaderCampaign(leader);
    double organisation = line ? line->GetOrgStrength() : 0;
    if (rally)
        organisation *= 2;
    explanation.Term(", Organizational Strength: ", organisation);
    return economy + position + momentum + organisation;
}

double LeaderPower(const TGameEngine::TLeaderActivities& activities, const TPlayer* player,
                   const TIssue* issue, const TPlayer* target, const TPU* unit, bool rally,
                   const TExplanation& explanation) {
    const TGameEngine& engine = *activities.Engine;
    const bool own = !target || target == player;
    double power = engine.IssuesG.IsPrimaryContest(player, target) ? 0 : 1;
    explanation.Term(" (Starting: ", power);
    const int intuition = engine.IssuesG.GetIntuitionEdge(player, target, issue);
    explanation.Term(", Intuition: ", intuition);
    const double charisma = own ? ScaleAttributeToModifier(player->Leader->Attributes.charisma) : 0;
    explanation.Term(", Charisma: ", charisma);
    power += intuition + charisma + SharedTerms(engine, player, issue, target, unit, rally, explanation);

    const double before = power;
    if (player->Leader->BarnstormCounts.GetCount(unit) >= activities.TimesLeaderWithoutPenalty)
        power /= 3.0;
    // The candidate's line shows the fall in whole points only.
    const double change = std::trunc(power - before);
    if (change != 0)
        explanation.Term(", Barnstormed too many times recently in region: ", RoundToDigits(change, 1));
    explanation.Line(QStringLiteral(")"));
    explanation.Headline(issue, power);
    return power;
}

double RunningMatePower(const TGameEngine::TLeaderActivities& activities, const TPlayer* player,
                        const TIssue* issue, const TPlayer* target, const TPU* unit, bool rally,
                        const TExplanation& explanation) {
    const ViceLeader& mate = *player->RunningMate;
    double power = 0;
    explanation.Term(" (Starting: ", 0);
    const double charisma = target == player ? ScaleAttributeToModifier(mate.Charisma) : 0;
    explanation.Term(", Charisma: ", charisma);
    power += charisma + SharedTerms(*activities.Engine, player, issue, target, unit, rally, explanation);

    const double before = power;
    if (mate.GetBarnstormCount(unit) >= activities.TimesViceLeaderWithoutPenalty)
        power /= 3.0;
    const double change = power - before;
    if (change != 0)
        explanation.Term(", Barnstormed too many times in region: ", RoundToDigits(change, 1));
    explanation.Line(QStringLiteral(")"));
    explanation.Headline(issue, power);
    return power;
}

double SurrogatePower(const TGameEngine::TLeaderActivities& activities, const TPlayer* player,
                      const TIssue* issue, const TPU* unit, const TSurrogate& surrogate,
                      const TExplanation& explanation) {
    double power = surrogate.BarnstormingPower;
    if (explanation.Wanted())
        explanation.Line(TExplanation::IssueName(issue) + QStringLiteral(" (") +
                         surrogate.PersonName.FullName() + QStringLiteral(": ") +
                         QString::number(surrogate.BarnstormingPower));
    const TCampaignRegional* line = unit->GetLeaderCampaign(player->Leader);
    const int strength = line ? line->GetOrgStrength() : 0;
    power += strength;
    explanation.Term(", Organizational Strength: ", strength);
    const int bonus = surrogate.GetRegionalBonus(unit);
    power += bonus;
    if (bonus != 0)
        explanation.Term(", Regional Bonus: ", bonus);

    const double before = std::trunc(power);
    // Counts are kept only where votes are cast; anywhere else the surrogate has no count (-1).
    const int count = unit->Kind.IsFundamental() ? surrogate.GetPointsFor(unit->Name) : -1;
    if (count >= activities.TimesCrusaderWithoutPenalty)
        power /= 3.0;
    const double change = std::trunc(power - before);
    if (change != 0)
        explanation.Term(", Barnstormed too many times in region: ", change);
    if (explanation.Wanted())
        explanation.Line(QStringLiteral(") Power = ") + RealToDisplayText(power));
    return power;
}

} // namespace

double TGameEngine::TLeaderActivities::BarnstormPower(const TPlayer* player, const TIssue* issue,
                                                      const TPlayer* target, int kind, const TPU* unit,
                                                      const TSurrogate* surrogate, QStringList* lines,
                                                      bool rally) const {
    if (!player || !player->Leader || !unit)
        return 0;
    const TExplanation explanation(lines);
    if (kind == 0)
        return LeaderPower(*this, player, issue, target, unit, rally, explanation);
    if (kind == 1)
        return player->RunningMate ? RunningMatePower(*this, player, issue, target, unit, rally, explanation)
                                   : 0;
    if (surrogate)
        return SurrogatePower(*this, player, issue, unit, *surrogate, explanation);
    return 0;
}

QString TGameEngine::TLeaderActivities::GetActorName(const TPlayer* player, int kind,
                                                     const TSurrogate* surrogate) const {
    const TLeader* leader = player ? player->Leader : nullptr;
    if (kind == 0)
        return leader ? leader->Name.LastName : QString();
    if (kind == 1)
        return player && player->RunningMate ? player->RunningMate->Name.LastName : QString();
    if (kind != 2 || !surrogate)
        return QString();
    const QString party = leader && leader->Party ? leader->Party->Abbreviation : QString();
    return Engine->Surrogates.Name + QLatin1Char(' ') + surrogate->PersonName.FullName() +
           QStringLiteral(" (") + party + QLatin1Char(')');
}

int TGameEngine::TIssuesG::GetIntuitionEdge(const TPlayer* player, const TPlayer* other,
                                            const TIssue* issue) const {
    if (!other)
        other = player;
    if (!issue || !other || !other->Leader)
        return 0;
    const int bonus = other->Leader->IssueBonuses.GetBonus(issue->Id);
    return other == player ? bonus : SaturatedSubtract(0, bonus);
}

bool TGameEngine::TIssuesG::IsPrimaryContest(const TPlayer* player, const TPlayer* other) const {
    if (!other)
        other = player;
    if (!player || !player->Leader || !other->Leader)
        return false;
    const TParty* party = player->Leader->Party;
    return party && party == other->Leader->Party && !party->HasNominee() &&
           !Engine->Elections.GeneralElectionStarted;
}

double TGameEngine::TIssuesG::GetIssueEdge(const TPlayer* player, const TPlayer* other, const TPU* unit,
                                           const TIssue* issue) const {
    if (!other)
        other = player;
    return IsPrimaryContest(player, other) ? GetIssueEdgeVsParty(unit, player, other, issue)
                                           : GetIssueEdgeVsVoters(unit, player, other, issue);
}
