// The turn driver: the turn-start steps, the day's phases in their fixed order, the closing steps, and the
// step code that says where a failure came.

#include "Game_engine.h"
#include "Message_service.h"

#include <exception>

namespace {

struct TStep {
    const char* Name;
    // Counted steps move the step code on once they are done; a failure is reported with the code.
    bool Counted;
    void (*Run)(TGameEngine&);
};

// A loaded game computes the distance divisor and the platform distances afresh from the state it read, while
// a game played on holds the figures of the last day's refresh, which the day's close (issue roll-ups) has since
// moved past. The turn ends with the same computation, so that between turns (and for a human's orders there) a
// game played on holds what a loaded one holds; it begins with it too, for a game saved before its first turn.
void RefreshPlatformDistances(TGameEngine& e) {
    e.IssuesG.UpdateDistanceDivisor();
    e.IssuesG.Distances.RefreshAll(e);
}

const TStep TurnStartSteps[] = {
    {"TPlatformDistances::RefreshAll", false, RefreshPlatformDistances},
    {"TIssuesG::RefreshLeaderDistances", true, [](TGameEngine& e) { e.IssuesG.RefreshLeaderDistances(); }},
    {"TNotes::ClearPlayerNotes", true, [](TGameEngine& e) { e.Notes.ClearPlayerNotes(); }},
    {"TNotes::ClearExpenseLists", true, [](TGameEngine& e) { e.Notes.ClearExpenseLists(); }},
    {"TFundraising::ResetTurnMoneyChange", true,
     [](TGameEngine& e) { e.Fundraising.ResetTurnMoneyChange(); }},
    {"TStrategies::StartTurn", true, [](TGameEngine& e) { e.Strategies.StartTurn(); }},
    {"TNotes::AddTurnHeader", true, [](TGameEngine& e) { e.Notes.AddTurnHeader(); }},
};

void RollUpStandings(TGameEngine& e) {
    e.UnitStandings.RollUpStandings();
}

// The order is the game's: later phases read what earlier ones left, and the day's random draws are the
// phases' draws in this order.
const TStep DayPhases[] = {
    {"TNews::StartNextDay", false, [](TGameEngine& e) { e.News.StartNextDay(); }},
    {"TNews::SpinStories", true, [](TGameEngine& e) { e.News.SpinStories(); }},
    {"TNews::PublishPendingStories", true, [](TGameEngine& e) { e.News.PublishPendingStories(); }},
    {"TElections::CheckGeneralCampaignStart", true,
     [](TGameEngine& e) { e.Elections.CheckGeneralCampaignStart(); }},
    {"TComputerPlayers::ComputerPlayersDecide", true,
     [](TGameEngine& e) { e.ComputerPlayers.ComputerPlayersDecide(); }},
    {"TComputerPlayers::RefreshHumanRaceStatus", true,
     [](TGameEngine& e) { e.ComputerPlayers.RefreshHumanRaceStatus(); }},
    {"TUnitStandings::DecayIssueStandings", true,
     [](TGameEngine& e) { e.UnitStandings.DecayIssueStandings(); }},
    {"TUnitStandings::DecayIssueImportance", true,
     [](TGameEngine& e) { e.UnitStandings.DecayIssueImportance(); }},
    {"TFundraising::DailyFundraising", true, [](TGameEngine& e) { e.Fundraising.DailyFundraising(); }},
    {"TIssuesG::ProcessPlankChanges", true, [](TGameEngine& e) { e.IssuesG.ProcessPlankChanges(); }},
    {"TRegionalOps::ChargeOrgStrengthUpkeep", true,
     [](TGameEngine& e) { e.RegionalOps.ChargeOrgStrengthUpkeep(); }},
    {"TRegionalOps::ChargeTargetedUpkeep", true,
     [](TGameEngine& e) { e.RegionalOps.ChargeTargetedUpkeep(); }},
    {"TRegionalOps::RunGroundOps", true, [](TGameEngine& e) { e.RegionalOps.RunGroundOps(); }},
    {"TLeaderActivities::RecoverFundraisingPotential", true,
     [](TGameEngine& e) { e.LeaderActivities.RecoverFundraisingPotential(); }},
    {"TLeaderActivities::RestIdleLeaders", true,
     [](TGameEngine& e) { e.LeaderActivities.RestIdleLeaders(); }},
    {"TLeaderActivities::RestIdleViceLeaders", true,
     [](TGameEngine& e) { e.LeaderActivities.RestIdleViceLeaders(); }},
    {"TLeaderActivities::RunScheduledActivities", true,
     [](TGameEngine& e) { e.LeaderActivities.RunScheduledActivities(); }},
    {"TCampaignPoints::ApplyOverspendingPenalty", true,
     [](TGameEngine& e) { e.CampaignPoints.ApplyOverspendingPenalty(); }},
    {"TLeaderActivities::RestoreEnergyFromStamina", true,
     [](TGameEngine& e) { e.LeaderActivities.RestoreEnergyFromStamina(); }},
    {"TGameEngine::FundraiseFromUnusedCPs", false, [](TGameEngine& e) { e.FundraiseFromUnusedCPs(); }},
    {"TLeaderRoster::StopSpendingWhenOutOfFunds", true,
     [](TGameEngine& e) { e.LeaderRoster.StopSpendingWhenOutOfFunds(); }},
    {"TLeaderActivities::RunSurrogateActivities", true,
     [](TGameEngine& e) { e.LeaderActivities.RunSurrogateActivities(); }},
    {"TLeaderActivities::ReportLeadersOffCampaignTrail", true,
     [](TGameEngine& e) { e.LeaderActivities.ReportLeadersOffCampaignTrail(); }},
    {"TLeaderActivities::DecayVisitCounts", true,
     [](TGameEngine& e) { e.LeaderActivities.DecayVisitCounts(); }},
    {"TAdTypes::RunDailyAds", true, [](TGameEngine& e) { e.AdTypes.RunDailyAds(); }},
    {"TScandals::RunDailyScandals", true, [](TGameEngine& e) { e.Scandals.RunDailyScandals(); }},
    {"TSpyOps::RunDailySpies", true, [](TGameEngine& e) { e.SpyOps.RunDailySpies(); }},
    {"TNegativeThemes::RunDailyEffects", true, [](TGameEngine& e) { e.NegativeThemes.RunDailyEffects(); }},
    {"TCreationProgress::RunDailyProgress", true,
     [](TGameEngine& e) { e.CreationProgress.RunDailyProgress(); }},
    {"TLeaderRoster::RunSkillDrift", true, [](TGameEngine& e) { e.LeaderRoster.RunSkillDrift(); }},
    {"TRelationsG::RecoverRelations", true, [](TGameEngine& e) { e.RelationsG.RecoverRelations(); }},
    {"TLeaderRoster::UpdateStaminaRates", true, [](TGameEngine& e) { e.LeaderRoster.UpdateStaminaRates(); }},
    {"TUnitStandings::RollUpStandings", false, RollUpStandings},
    {"TNews::RunPopConcerts", true, [](TGameEngine& e) { e.News.RunPopConcerts(); }},
    {"TInterviews::RunInterviewDay", true, [](TGameEngine& e) { e.Interviews.RunInterviewDay(); }},
    {"TDebates::RunDebateDay", true, [](TGameEngine& e) { e.Debates.RunDebateDay(); }},
    {"TUnitStandings::RollUpStandings", false, RollUpStandings},
    {"TEconomy::DailyEffects", true, [](TGameEngine& e) { e.Economy.DailyEffects(); }},
    {"TEvents::ProcessDay", true, [](TGameEngine& e) { e.Events.ProcessDay(); }},
    {"TUnitStandings::RollUpStandings", false, RollUpStandings},
    {"TUnitStandings::RunMomentumNews", true, [](TGameEngine& e) { e.UnitStandings.RunMomentumNews(); }},
    {"TPU::TPeopleP::ApplyMomentum", true,
     [](TGameEngine& e) {
         if (e.RootUnit)
             e.RootUnit->PeopleP.ApplyMomentum(1.0);
     }},
    {"TUnitStandings::RollUpStandings", false, RollUpStandings},
    {"TIssuesG::UpdateDistanceDivisor", false, [](TGameEngine& e) { e.IssuesG.UpdateDistanceDivisor(); }},
    {"TPlatformDistances::RefreshAll", false, [](TGameEngine& e) { e.IssuesG.Distances.RefreshAll(e); }},
    {"TPeople::UpdateTree", false,
     [](TGameEngine& e) {
         if (e.RootUnit)
             e.RootUnit->People.UpdateTree();
     }},
    {"TPU::TallyVotes", true,
     [](TGameEngine& e) {
         if (e.RootUnit)
             e.RootUnit->TallyVotes(false);
     }},
    {"TPU::TSeatsP::AllocateAll", true,
     [](TGameEngine& e) {
         if (e.RootUnit)
             e.RootUnit->SeatsP.AllocateAll();
     }},
    {"TPollStore::RunPolls", true, [](TGameEngine& e) { e.PollStore.RunPolls(); }},
    {"TDebates::AnnounceUpcomingDebates", true, [](TGameEngine& e) { e.Debates.AnnounceUpcomingDebates(); }},
    {"TUnitStandings::UpdateHQMorale", true, [](TGameEngine& e) { e.UnitStandings.UpdateHQMorale(); }},
    {"TNomination::RunConventionDays", true, [](TGameEngine& e) { e.Nomination.RunConventionDays(); }},
    {"TElections::RunDailyElections", true, [](TGameEngine& e) { e.Elections.RunDailyElections(); }},
    {"TEndorsers::DailyRefresh", true, [](TGameEngine& e) { e.Endorsers.DailyRefresh(); }},
    {"TComputerPlayers::ProcessCandidacies", true,
     [](TGameEngine& e) { e.ComputerPlayers.ProcessCandidacies(); }},
    {"TNews::ProcessDailyNews", true, [](TGameEngine& e) { e.News.ProcessDailyNews(); }},
    {"TUnitStandings::RollUpStandings", false, RollUpStandings},
    {"TComputerPlayers::RunNegotiations", true, [](TGameEngine& e) { e.ComputerPlayers.RunNegotiations(); }},
    {"TElections::CheckGeneralElectionStart", true,
     [](TGameEngine& e) { e.Elections.CheckGeneralElectionStart(); }},
    {"TCalendar::AdvanceDate", true, [](TGameEngine& e) { e.Calendar.AdvanceDate(); }},
    {"TCampaignPoints::RefreshPoints", true, [](TGameEngine& e) { e.CampaignPoints.RefreshPoints(); }},
    {"TNews::ArchiveDayNews", true, [](TGameEngine& e) { e.News.ArchiveDayNews(); }},
    {"TComputerPlayers::AutoSpin", true, [](TGameEngine& e) { e.ComputerPlayers.AutoSpin(); }},
    {"TNews::OfferSpin", true, [](TGameEngine& e) { e.News.OfferSpin(); }},
    {"TIssuesG::RollUpIssuePositions", true, [](TGameEngine& e) { e.IssuesG.RollUpIssuePositions(); }},
    {"TIssuesG::RollUpIssueWeights", true, [](TGameEngine& e) { e.IssuesG.RollUpIssueWeights(); }},
    {"TRelationsG::CountDownPacts", false, [](TGameEngine& e) { e.RelationsG.CountDownPacts(); }},
};
// The progress display follows the day's third phase: the day's news is open and published by then.
constexpr int PhasesBeforeProgress = 3;

const TStep ClosingSteps[] = {
    {"TNomination::AnnounceConventions", true, [](TGameEngine& e) { e.Nomination.AnnounceConventions(); }},
    {"TPlayers::ArrangeNotes", true, [](TGameEngine& e) { e.Players.ArrangeNotes(); }},
    {"TPlatformDistances::RefreshAll", false, RefreshPlatformDistances},
};

// Sets the flag for the life of the object, whatever way the scope is left.
class TFlagScope {
public:
    explicit TFlagScope(bool& flag) : flag(flag) { flag = true; }
    ~TFlagScope() { flag = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& flag;
};

// Nothing may leave the engine, the report included.
void Report(const QStringList& paragraphs) {
    try {
        ShowMessageLines(paragraphs, nullptr, QStringLiteral("Message"));
    } catch (...) {
    }
}

} // namespace

bool TGameEngine::ProcessTurns() {
    if (Halted) {
        Report({QStringLiteral("The game has stopped after a failure in a turn; no further turn can be run."),
                HaltReason});
        return false;
    }
    if (turnUnderWay) {
        Report({QStringLiteral("A turn is already being processed.")});
        return false;
    }
    const TFlagScope running(turnUnderWay);

    int code = 0;
    const char* stepName = "";
    const auto run = [&](const TStep& step) {
        stepName = step.Name;
        if (TurnObserver)
            TurnObserver->StepStarting(step.Name);
        step.Run(*this);
        if (step.Counted)
            ++code;
    };
    QString failure;
    try {
        for (const TStep& step : TurnStartSteps)
            run(step);
        Calendar.DayOfTurn = 0;
        while (Calendar.DayOfTurn < Calendar.DaysPerTurn) {
            stepName = "TCalendar::EndDate";
            // The date moves on late in each day, so the day that takes it past the end date is the last.
            if (Calendar.CurrentDate == Calendar.EndDate + 1.0)
                break;
            int phase = 0;
            for (const TStep& step : DayPhases) {
                run(step);
                if (++phase == PhasesBeforeProgress && !GameSettings.Simulation) {
                    stepName = "TEngineHost::ShowTurnProgress";
                    Host().ShowTurnProgress(true, true);
                }
            }
            ++Calendar.DayOfTurn;
        }
        for (const TStep& step : ClosingSteps)
            run(step);
        return true;
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    } catch (...) {
        failure = QStringLiteral("unknown failure");
    }
    // The day is left half processed: nothing of the game can be trusted to go on from here.
    const QStringList paragraphs{QStringLiteral("TGameEngine::ProcessTurns () > Code = ") +
                                     QString::number(code),
                                 QStringLiteral("Step: ") + QString::fromLatin1(stepName), failure};
    Halted = true;
    HaltReason = paragraphs.join(QLatin1Char('\n'));
    Report(paragraphs);
    return false;
}

bool TGameEngine::EndPlayerTurn() {
    if (turnUnderWay || handOverUnderWay) {
        Report({QStringLiteral("A turn is already being processed.")});
        return false;
    }
    if (Halted) {
        Report({QStringLiteral("The game has stopped after a failure in a turn; no further turn can be run."),
                HaltReason});
        return false;
    }
    const TFlagScope handingOver(handOverUnderWay);
    bool turnRun = false;
    for (;;) {
        for (const auto& player : Players.List) {
            if (!player->SwitchToHuman)
                continue;
            player->PlayerType.Set(0);
            if (player->Leader)
                player->Leader->PlayerType = 0;
            player->SwitchToHuman = false;
        }
        if (Players.GetActiveHumanCount() == 0)
            return true;
        int index = CurrentPlayerIndex + 1;
        while (index < PlayerCount()) {
            const TPlayer* player = Players.GetPlayerAt(index);
            if (!player->PlayerType.IsComputer() && !player->Eliminated)
                break;
            ++index;
        }
        if (index < PlayerCount()) {
            Players.SetCurrentPlayer(Players.GetPlayerAt(index));
            return true;
        }
        // From -1 a human player in the race is always found, so one hand-over runs at most one turn.
        if (turnRun)
            return true;
        if (!ProcessTurns())
            return false;
        turnRun = true;
        CurrentPlayerIndex = -1;
    }
}
