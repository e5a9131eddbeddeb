// The day's progress of what the campaigns have under construction, in the order that is also the order of
// the day's draws.

#include "Game_engine.h"
#include "Issue.h"
#include "Leader.h"
#include "Random_helpers.h"

#include <array>

void TGameEngine::TCreationProgress::RunDailyProgress(const TProduct& product) {
    GrowThemeBonuses();
    ProgressResearch();
    ProgressSurrogateCreation();
    AdvanceAdProduction();
    if (product.IsPresidential || product.IsPrimeMinister)
        DecideEndorsements();
    AdvanceSpies();
    AdvanceCommandStrength();
    AdvanceStrategicStrength();
    AdvanceAdStrength();
    AdvanceSpinStrength();
    AdvanceFundraisingStrength();
    AdvanceResearchStrength();
    AdvancePollingStrength();
    AdvanceGroundStrength();
    AdvancePolling();
    ClearSecondFocusMarks();
    AdvanceTargeting();
    AdvanceOrgStrength();
    AdvanceFootsoldiers();
    AdvanceBallotAccess();
}

void TGameEngine::TCreationProgress::GrowThemeBonuses() {
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        Theme& theme = player->PlayerTheme;
        std::array<int, Theme::SlotCount> before{};
        for (int slot = 0; slot < Theme::SlotCount; ++slot) {
            before[static_cast<std::size_t>(slot)] = theme.GetSlotThemeBonus(slot);
            // Every slot draws, an empty one too.
            if (Chance(50.0))
                theme.AddSlotBonusProgress(slot);
        }
        theme.UpdateThemeBonuses();
        for (int slot = 0; slot < Theme::SlotCount; ++slot)
            if (theme.GetSlotThemeBonus(slot) != before[static_cast<std::size_t>(slot)])
                Engine->Notes.AddNote(player,
                                      QStringLiteral("Theme ") + theme.GetSlotIssue(slot)->Name +
                                          QStringLiteral(" bonus increased."),
                                      true, TNotes::Breakthroughs);
    }
}

namespace {

// How open the target's candidate is to a scandal: his corruption, or on the integrity issue how far he
// falls short of full integrity.
double Vulnerability(const TBreakthrough& item, const TIssue* integrity, double previous) {
    const TLeader* leader = item.target ? item.target->Leader : nullptr;
    if (!leader)
        return previous;
    if (integrity && item.issue == integrity)
        return 10.0 - leader->Attributes.integrity;
    return leader->Corruption;
}

} // namespace

void TGameEngine::TCreationProgress::ProgressResearch() {
    const TIssue* integrity = Engine->Issues.FindIssue(QStringLiteral("integrity"));
    const TCalendar& calendar = Engine->Calendar;
    for (int i = 0; i < Engine->Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        TResearch* research = player->Research.get();
        if (!research)
            continue;
        const double strength = player->Leader ? player->Leader->ResearchStrength : 0.0;
        double vulnerability = -1.0;
        for (int j = 0; j < research->GetBreakthroughCount(); ++j) {
            TBreakthrough& item = research->GetBreakthrough(j);
            if (!item.IsInResearch())
                continue;
            if (item.IsScandal())
                vulnerability = Vulnerability(item, integrity, vulnerability);
            if (!research->AdvanceOneDay(player, vulnerability, item, strength) ||
                !player->PlayerType.IsHuman())
                continue;
            // The days of the turn after today were committed to the project and are given back.
            const double refund = static_cast<double>(calendar.DaysPerTurn - (calendar.DayOfTurn + 1)) *
                                  research->GetDailyCost();
            if (refund <= 0 || !player->Hq)
                continue;
            player->Hq->ReturnCommandPoints(refund);
            player->AddNoteLine(QStringLiteral("Returned ") + QString::number(refund) +
                                    QStringLiteral(" cps for early research completion"),
                                std::nullopt);
        }
    }
}
