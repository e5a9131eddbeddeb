#include "Leader.h"

#include "Message_service.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Random_helpers.h"

#include <array>

namespace {

constexpr int TopLevel = 10;

// One day of training on a skill: the draw comes first, whatever the level and the counter.
QString TrainSkill(double level, int& counter, const char* opening, const char* atMaximum) {
    const int gain = Chance(80) ? 5 : 15;
    const int before = counter;
    counter += gain;
    const double ceiling = ScaleAttributeToPercent(TopLevel);
    const bool held = level >= TopLevel && counter > ceiling;
    if (held)
        counter = SaturatedInt(ceiling + 1);
    QString text = QLatin1String(opening) + QString::number(counter - before) + QStringLiteral(" to ") +
                   QString::number(counter) + QLatin1Char('/') + RealToText(ScaleAttributeToPercent(level)) +
                   QLatin1Char('.');
    if (held)
        text += QLatin1String(atMaximum);
    return text;
}

} // namespace

int TLeader::TAttributes::KindFromText(const QString& text) {
    struct TName {
        const char* word;
        int kind;
    };
    constexpr std::array<TName, 5> Names{{{"LEADERSHIP", 0},
                                          {"INTEGRITY", 1},
                                          {"EXPERIENCE", 2},
                                          {"ISSUE FAMILIARITY", 3},
                                          {"ISSUE_FAMILIARITY", 3}}};
    const QString upper = text.toUpper();
    for (const TName& name : Names)
        if (upper == QLatin1String(name.word))
            return name.kind;
    return -1;
}

double TLeader::TAttributes::GetStrength(int kind) const {
    switch (kind) {
    case 0:
        return leadership;
    case 1:
        return integrity;
    case 2:
        return experience;
    case 3:
        return issue_familiarity;
    default:
        MessageService().LogOnce(QStringLiteral("No candidate quality of kind %1; it reads 0.").arg(kind));
        return 0;
    }
}

double TLeader::TAttributes::GetStrengthByName(const QString& name) const {
    const int kind = KindFromText(name);
    if (kind < 0) {
        MessageService().LogOnce(
            QStringLiteral("No candidate quality is named \"%1\"; it reads 0.").arg(name));
        return 0;
    }
    return GetStrength(kind);
}

QString TLeader::TAttributes::IssueFamiliarityProgress() {
    return TrainSkill(issue_familiarity, issue_familiarity_progress,
                      "Issue Familiarity progress increased by ",
                      " Issue Familiarity is now at the maximum.");
}

QString TLeader::TAttributes::DebatingProgress() {
    return TrainSkill(debating, debating_progress, "Debating Skill progress increased by ",
                      " Debating Skill is now at the maximum.");
}
