// The daily progress of the campaign-strength upgrades a candidate has under way.

#include "Game_engine.h"
#include "Leader.h"
#include "Number_text.h"

namespace {

struct TStrength {
    const char* Name;
    double TLeader::*Level;
};

// In the order of the leader's upgrades.
const TStrength Strengths[TLeader::StrengthKinds] = {
    {"Command Strength", &TLeader::CommandStrength},
    {"Strategic Strength", &TLeader::StrategicStrength},
    {"Ad Strength", &TLeader::AdsStrength},
    {"Spin Strength", &TLeader::SpinStrength},
    {"Fundraising Strength", &TLeader::FundraisingStrength},
    {"Research Strength", &TLeader::ResearchStrength},
    {"Polling Strength", &TLeader::PollingStrength},
    {"Ground Strength", &TLeader::GroundStrength},
};

} // namespace

void TGameEngine::TCreationProgress::AdvanceCommandStrength() {
    AdvanceStrength(TLeader::Command);
}
void TGameEngine::TCreationProgress::AdvanceStrategicStrength() {
    AdvanceStrength(TLeader::Strategic);
}
void TGameEngine::TCreationProgress::AdvanceAdStrength() {
    AdvanceStrength(TLeader::Ads);
}
void TGameEngine::TCreationProgress::AdvanceSpinStrength() {
    AdvanceStrength(TLeader::Spin);
}
void TGameEngine::TCreationProgress::AdvanceFundraisingStrength() {
    AdvanceStrength(TLeader::Fundraising);
}
void TGameEngine::TCreationProgress::AdvanceResearchStrength() {
    AdvanceStrength(TLeader::Research);
}
void TGameEngine::TCreationProgress::AdvancePollingStrength() {
    AdvanceStrength(TLeader::Polling);
}
void TGameEngine::TCreationProgress::AdvanceGroundStrength() {
    AdvanceStrength(TLeader::Ground);
}

void TGameEngine::TCreationProgress::AdvanceStrength(int kind) {
    const TStrength& strength = Strengths[kind];
    const QString name = QString::fromLatin1(strength.Name);
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        TLeader* leader = player->Leader;
        if (!leader)
            continue;
        TLeader::TStrengthUpgrade& upgrade = leader->Upgrades[static_cast<std::size_t>(kind)];
        if (!upgrade.Active)
            continue;
        upgrade.Progress += upgrade.DailyPoints;
        double& level = leader->*strength.Level;
        const double threshold = ScaleAttributeToPercent(level);
        if (upgrade.Progress > threshold) {
            upgrade = TLeader::TStrengthUpgrade{};
            level += 1.0;
            Engine->Notes.AddNote(player,
                                  name + QStringLiteral(" > increased to ") + RealToDisplayText(level) +
                                      QStringLiteral("!"),
                                  true, TNotes::Breakthroughs);
            continue;
        }
        // Without funds the work goes on unpaid.
        if (leader->Funds.Funds <= 0)
            continue;
        const double cost = UpgradeCostPerTime * upgrade.DailyPoints;
        leader->Funds.AddAmount(-cost, name + QStringLiteral(" - Create"));
        if (!Engine->Calendar.IsLastDayOfTurn())
            continue;
        Engine->Notes.AddNote(
            player,
            name + QStringLiteral(" > level ") + RealToDisplayText(level + 1) + QStringLiteral(" > ") +
                QString::number(upgrade.Progress) + QStringLiteral("/") + RealToDisplayText(threshold) +
                QStringLiteral(". (cost ") + Engine->ScenarioTexts.CurrencySymbol +
                FormatThousands(cost * Engine->Calendar.DaysPerTurn, 0, false) + QStringLiteral(")"),
            true, TNotes::Progress);
    }
}
