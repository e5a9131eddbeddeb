// The debate score of one participant: the debater's own terms, the exchanges with the other participants'
// focus, and the explanation of every term as lines and as one summary text.

#include "Game_engine.h"
#include "Leader.h"
#include "Number_text.h"
#include "Party.h"
#include "Player.h"
#include "Random_helpers.h"
#include "Vice_leader.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <QtGlobal>

namespace {

// What the score reads of the one who debates: the leader, or the running mate in a running mates' debate.
struct TDebater {
    double issueFamiliarity = 0;
    int issueFamiliarityProgress = 0;
    double debating = 0;
    int debatingProgress = 0;
    // A leader's charisma counts in whole levels, a running mate's as it stands.
    double charisma = 0;
    double energy = 0;
    const TPlayer* focus = nullptr;
    QString lastName;
    // Boasts and attacks use a leader's whole levels too; the defence always uses the full level.
    double exchangeSkill = 0;
};

TDebater LeaderDebater(const TLeader& leader) {
    const TLeader::TAttributes& a = leader.Attributes;
    return {a.issue_familiarity, a.issue_familiarity_progress, a.debating,
            a.debating_progress, std::trunc(a.charisma),       leader.Energy,
            leader.DebateFocus,  leader.Name.LastName,         std::trunc(a.debating)};
}

// A running mate's debate focus is the player whose ticket it last stood on for debates: the saved game
// keeps it in that very link.
TDebater ViceLeaderDebater(const ViceLeader& mate) {
    return {mate.IssueFamiliarity, mate.IssueFamiliarityCounter,
            mate.Debating,         mate.DebatingCounter,
            mate.Charisma,         mate.EnergyPoints,
            mate.RunningMateOf,    mate.Name.LastName,
            mate.Debating};
}

bool HasDebater(const TPlayer& player, bool viceLeaderDebate) {
    return player.Leader && (!viceLeaderDebate || player.RunningMate);
}

TDebater DebaterOf(const TPlayer& player, bool viceLeaderDebate) {
    return viceLeaderDebate ? ViceLeaderDebater(*player.RunningMate) : LeaderDebater(*player.Leader);
}

double SkillTerm(double level) {
    return 2 * ScaleAttributeToModifier(level);
}

// The chance to gain a level: won or lost in a real run (one draw, whatever the progress), its expected
// value in an estimate. Progress counts up to 100.
double UpgradeTerm(int progress, bool realRun) {
    const int capped = std::min(progress, 100);
    double half = 0;
    if (realRun)
        half = Chance(capped) ? 0.5 : 0;
    else
        half = capped / 100.0 / 2.0;
    return 2 * half;
}

double EnergyTerm(double energy) {
    if (energy >= 100)
        return 3;
    if (energy >= 80)
        return 2;
    if (energy >= 60)
        return 1;
    if (energy <= 0)
        return -3;
    if (energy < 20)
        return -2;
    if (energy < 40)
        return -1;
    return 0;
}

// A quarter of the time +1, a quarter -1, else 0: up to two draws.
double RandomSwing() {
    if (!Chance(50))
        return 0;
    return Chance(50) ? -1 : 1;
}

// Two chances at the level in tens of percent: 0, 1 or 2; the second only after the first succeeded.
int TwoStepChance(double level) {
    if (!Chance(10 * level))
        return 0;
    return Chance(10 * level) ? 2 : 1;
}

// What one participant focused on the scored player does to its score: its own boast, or an attack that
// the scored debater defends with its full debating level.
int ExchangeValue(bool boast, double actingSkill, double defenceSkill) {
    if (boast)
        return TwoStepChance(actingSkill);
    int attack = 1;
    for (int i = 0; i < 2; ++i)
        if (Chance(10 * actingSkill))
            ++attack;
    const int defence = TwoStepChance(defenceSkill);
    int harm = 2 * (attack - 2 * defence);
    if (harm < 0)
        harm = -1;
    return -harm;
}

QString Signed(double value) {
    return SignedNumberText(value, false, QString());
}

} // namespace

double TGameEngine::TDebates::GetDebateScore(TDebate& debate, const TPlayer& player, bool realRun,
                                             bool viceLeaderDebate, QString& summary,
                                             const TIntKeyList& participants, QStringList* lines) {
    // The debate days leave out a player without the debater of the debate's kind.
    Q_ASSERT(HasDebater(player, viceLeaderDebate));
    if (!HasDebater(player, viceLeaderDebate))
        return 0;
    QStringList ownLines;
    QStringList& out = lines ? *lines : ownLines;

    // A real run's record belongs to the debate from the moment it is made; a run that fails takes it back.
    auto made = std::make_unique<TDebateParticipant>();
    TDebateParticipant& record = *made;
    if (realRun)
        debate.Participants.push_back(std::move(made));
    const auto takeBack = [&debate, &record, realRun] {
        if (realRun && !debate.Participants.empty() && debate.Participants.back().get() == &record)
            debate.Participants.pop_back();
    };

    try {
        const TLeader& leader = *player.Leader;
        const TDebater debater = DebaterOf(player, viceLeaderDebate);
        record.LeaderId = leader.Id;
        // A running mate the player has not aimed yet focuses on nobody: no exchange, no target.
        if (debater.focus && debater.focus->Leader)
            record.FocusLeaderId = debater.focus->Leader->Id;

        double total = 0;
        record.IssueFamiliarityTerm = SkillTerm(debater.issueFamiliarity);
        total += record.IssueFamiliarityTerm;
        record.IssueFamiliarityUpgradeTerm = UpgradeTerm(debater.issueFamiliarityProgress, realRun);
        total += record.IssueFamiliarityUpgradeTerm;
        record.DebatingTerm = SkillTerm(debater.debating);
        total += record.DebatingTerm;
        record.DebatingUpgradeTerm = UpgradeTerm(debater.debatingProgress, realRun);
        total += record.DebatingUpgradeTerm;
        record.CharismaTerm = ScaleAttributeToModifier(debater.charisma);
        total += record.CharismaTerm;
        record.EnergyTerm = EnergyTerm(debater.energy);
        total += record.EnergyTerm;
        // A party that does not run in every unit debates at a disadvantage.
        record.PartyTerm = leader.Party && leader.Party->RegionalAllUnits ? 0 : -1;
        total += record.PartyTerm;
        if (!viceLeaderDebate && debate.Language != 0)
            total += leader.Attributes.debating_bonus_alt;
        record.RandomTerm = realRun ? RandomSwing() : 0;
        total += record.RandomTerm;

        if (realRun) {
            if (viceLeaderDebate)
                player.RunningMate->AddEnergyPoints(-EnergyPoints);
            else
                player.Leader->Energy -= EnergyPoints;
        }

        QString built;
        const QString separator = QStringLiteral(", ");
        const auto add = [&out, &built](const QString& line, const QString& after) {
            out.append(line);
            built.append(line + after);
        };
        add(debater.lastName + QStringLiteral(" Estimate:"), QString());
        out.append(QString());
        add(QStringLiteral("Issue Familiarity of ") + RealToDisplayText(debater.issueFamiliarity) +
                QStringLiteral(": ") + Signed(record.IssueFamiliarityTerm),
            separator);
        add(QStringLiteral("Issue Familiarity Upgrade Random ") +
                QString::number(std::min(debater.issueFamiliarityProgress, 100)) + QStringLiteral("%: ") +
                Signed(record.IssueFamiliarityUpgradeTerm),
            separator);
        add(QStringLiteral("Debating Skills of ") + RealToDisplayText(debater.debating) +
                QStringLiteral(": ") + Signed(record.DebatingTerm),
            separator);
        add(QStringLiteral("Debating Skills Upgrade Random ") +
                QString::number(std::min(debater.debatingProgress, 100)) + QStringLiteral("%: ") +
                Signed(record.DebatingUpgradeTerm),
            separator);
        add(QStringLiteral("Charisma of ") + RealToDisplayText(debater.charisma) + QStringLiteral(": ") +
                Signed(record.CharismaTerm),
            separator);
        add(QStringLiteral("Energy Points of ") + RealToDisplayText(debater.energy) + QStringLiteral(": ") +
                Signed(record.EnergyTerm),
            separator);
        add(QStringLiteral("Random: ") + Signed(record.RandomTerm), QString());

        for (int i = 0; realRun && i < participants.Count(); ++i) {
            const auto* acting = static_cast<const TPlayer*>(participants.DataAt(i));
            if (!acting || !HasDebater(*acting, viceLeaderDebate))
                continue;
            const TDebater actor = DebaterOf(*acting, viceLeaderDebate);
            if (actor.focus != &player)
                continue;
            const int value = ExchangeValue(acting == &player, actor.exchangeSkill, debater.debating);
            total += value;
            const QString line = acting->Leader->Id + QLatin1Char('=') + QString::number(value);
            out.append(line);
            built.append(separator + line);
            record.FocusEffects.append(line);
        }

        out.append(QString());
        built.append(separator);
        add(QStringLiteral("Total = ") + RealToDisplayText(total), QString());
        summary = built;
        record.Score = total;
        return total;
    } catch (...) {
        takeBack();
        throw;
    }
}
