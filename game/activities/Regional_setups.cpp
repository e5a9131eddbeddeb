// The day's work on the regional set-ups of the players' ballot lines: polling, targeting, Org. Strength and
// Footsoldiers levels, and ballot drives.

#include "Campaign_regional.h"
#include "Election.h"
#include "Game_engine.h"
#include "Leader.h"
#include "Number_text.h"
#include "Party.h"
#include "Political_unit.h"
#include "Product.h"

#include <algorithm>
#include <functional>

namespace {

// Every active player's line in every unit where votes are cast, players outer; units where the player's
// candidate has no line are passed over.
void ForEachPlayerLine(TGameEngine& engine,
                       const std::function<void(TPlayer*, TPU*, TCampaignRegional&)>& visit) {
    TPU* root = engine.RootUnit.get();
    if (!root)
        return;
    for (int i = 0; i < engine.Players.GetActivePlayerCount(); ++i) {
        TPlayer* player = engine.Players.GetActivePlayer(i);
        for (int j = 0; j < root->GetFundamentalCount(); ++j) {
            TPU* unit = root->GetFundamental(j);
            TCampaignRegional* line = player->Leader ? unit->GetLeaderCampaign(player->Leader) : nullptr;
            if (line)
                visit(player, unit, *line);
        }
    }
}

// A set-up switched on after a number of days of work: polling or targeting.
struct TSetUp {
    bool TCampaignRegional::*UnderWay;
    double TCampaignRegional::*Progress;
    bool TCampaignRegional::*Done;
    // Where the progress stands once complete, from the days needed.
    double (*ProgressWhenDone)(double needed);
    const char* DoneText;
    const char* ProgressText;
};

void AdvanceSetUp(TGameEngine& engine, const TSetUp& kind,
                  const std::function<double(const TCampaignRegional&)>& needed) {
    ForEachPlayerLine(engine, [&](TPlayer* player, TPU* unit, TCampaignRegional& line) {
        if (!(line.*kind.UnderWay))
            return;
        line.*kind.Progress += 1.0;
        const double days = needed(line);
        const QString name = unit->Description.Name;
        if (line.*kind.Progress > days) {
            line.*kind.Progress = kind.ProgressWhenDone(days);
            line.*kind.Done = true;
            line.*kind.UnderWay = false;
            engine.Notes.AddNote(player, name + QString::fromLatin1(kind.DoneText), true,
                                 TNotes::Breakthroughs);
        } else if (engine.Calendar.IsLastDayOfTurn()) {
            engine.Notes.AddNote(player,
                                 name + QString::fromLatin1(kind.ProgressText) +
                                     RealToDisplayText(line.*kind.Progress) + QStringLiteral("/") +
                                     RealToDisplayText(days) + QStringLiteral("."),
                                 true, TNotes::Progress);
        }
    });
}

// A level raised by days of work, each unpaid day going on while the leader's funds are above 0.
struct TLevel {
    bool TCampaignRegional::*UnderWay;
    double TCampaignRegional::*Progress;
    int TCampaignRegional::*Level;
    int Top;
    int CostKind;
    const char* Expense;
    const char* Name;
};

void AdvanceLevel(TGameEngine& engine, const TLevel& kind,
                  const std::function<double(const TCampaignRegional&)>& needed) {
    ForEachPlayerLine(engine, [&](TPlayer* player, TPU* unit, TCampaignRegional& line) {
        if (!(line.*kind.UnderWay))
            return;
        line.*kind.Progress += 1.0;
        const double days = needed(line);
        const QString name = unit->Description.Name + QStringLiteral(" > ") + QString::fromLatin1(kind.Name);
        int& level = line.*kind.Level;
        if (line.*kind.Progress > days) {
            line.*kind.Progress = 0;
            level = std::min(level + 1, kind.Top);
            line.*kind.UnderWay = false;
            engine.Notes.AddNote(player, name + QStringLiteral(" > %1 -> %2.").arg(level - 1).arg(level),
                                 true, TNotes::Breakthroughs);
            return;
        }
        TLeader* leader = player->Leader;
        if (leader->Funds.Funds <= 0)
            return;
        const double cost =
            player->Hq && player->Hq->Creations ? player->Hq->Creations->GetKindFactor(kind.CostKind) : 0;
        leader->Funds.AddAmount(-cost, QString::fromLatin1(kind.Expense));
        if (!engine.Calendar.IsLastDayOfTurn())
            return;
        engine.Notes.AddNote(
            player,
            name + QStringLiteral(" > level %1 > ").arg(level + 1) + RealToDisplayText(line.*kind.Progress) +
                QStringLiteral("/") + RealToDisplayText(days) + QStringLiteral(". (cost ") +
                engine.ScenarioTexts.CurrencySymbol +
                FormatThousands(cost * engine.Calendar.DaysPerTurn, 0, false) + QStringLiteral(")"),
            true, TNotes::Progress);
    });
}

} // namespace

void TGameEngine::TCreationProgress::AdvancePolling() {
    static const TSetUp polling{&TCampaignRegional::PollingUnderWay,
                                &TCampaignRegional::PollingProgress,
                                &TCampaignRegional::PollingOn,
                                [](double) { return 0.0; },
                                " > Polling! Now tracking results on a turn by turn basis.",
                                " > Polling > "};
    AdvanceSetUp(*Engine, polling, [](const TCampaignRegional& line) { return line.PollingDaysToCreate(); });
}

void TGameEngine::TCreationProgress::ClearSecondFocusMarks() {
    ForEachPlayerLine(*Engine,
                      [](TPlayer*, TPU*, TCampaignRegional& line) { line.ComputerPriority = false; });
}

void TGameEngine::TCreationProgress::AdvanceTargeting() {
    static const TSetUp targeting{&TCampaignRegional::TargetingUnderWay,
                                  &TCampaignRegional::TargetingProgress,
                                  &TCampaignRegional::Targeted,
                                  [](double needed) { return needed - 1; },
                                  " > Targeted!",
                                  " > Targeting > "};
    const TGameEngine& engine = *Engine;
    AdvanceSetUp(*Engine, targeting,
                 [&engine](const TCampaignRegional& line) { return line.TargetingDaysToCreate(engine); });
}

void TGameEngine::TCreationProgress::AdvanceOrgStrength() {
    static const TLevel org{&TCampaignRegional::OrgStrengthUnderWay,
                            &TCampaignRegional::OrgStrengthProgress,
                            &TCampaignRegional::OrgStrengthLevel,
                            std::numeric_limits<int>::max(),
                            THq::TRegionalCreations::OrgStrength,
                            "Organizational Strength - Create",
                            "Org. Strength"};
    AdvanceLevel(*Engine, org, [](const TCampaignRegional& line) { return line.OrgStrengthDaysToCreate(); });
}

void TGameEngine::TCreationProgress::AdvanceFootsoldiers() {
    static const TLevel footsoldiers{&TCampaignRegional::FootsoldiersUnderWay,
                                     &TCampaignRegional::FootsoldiersProgress,
                                     &TCampaignRegional::FootsoldiersLevel,
                                     5,
                                     THq::TRegionalCreations::Footsoldiers,
                                     "Footsoldiers - Create",
                                     "Footsoldiers"};
    const TGameEngine& engine = *Engine;
    AdvanceLevel(*Engine, footsoldiers,
                 [&engine](const TCampaignRegional& line) { return line.FootsoldiersDaysToCreate(engine); });
}

// ---- Ballot drives ----

namespace {

// A point a day while the drive is on; true once the line has the points it needs, and is then on the ballot.
// A line that needs fewer than one point needs one, or it would pass every day.
bool AdvanceDrive(TCampaignRegional& line) {
    if (line.BallotUnderWay)
        ++line.BallotProgress;
    if (line.BallotProgress < std::max(line.PointsRequired, 1))
        return false;
    line.OnBallot = true;
    line.BallotUnderWay = false;
    line.BallotProgress = 0;
    return true;
}

QString DriveProgress(const TCampaignRegional& line) {
    return QStringLiteral("%1/%2.").arg(line.BallotProgress).arg(std::max(line.PointsRequired, 1));
}

} // namespace

void TGameEngine::TCreationProgress::AdvanceBallotAccess() {
    TPU* root = Engine->RootUnit.get();
    if (!root)
        return;
    const bool lastDay = Engine->Calendar.IsLastDayOfTurn();
    // The candidates' own lines in their parties' primaries, until the general campaign.
    for (int i = 0; !Engine->Elections.GeneralElectionStarted && i < Engine->Players.GetActivePlayerCount();
         ++i) {
        TPlayer* player = Engine->Players.GetActivePlayer(i);
        const TLeader* leader = player->Leader;
        if (!leader || !leader->Party)
            continue;
        for (int j = 0; j < root->GetFundamentalCount(); ++j) {
            TPU* unit = root->GetFundamental(j);
            const TElection* primary = unit->FindElection(leader->Party);
            TCampaignRegional* line = primary ? primary->Campaigns.FindById(leader->Id) : nullptr;
            if (!line)
                continue;
            if (AdvanceDrive(*line))
                Engine->Notes.AddNote(player, unit->Description.Name + QStringLiteral(" > on ballot!"), true,
                                      TNotes::Breakthroughs);
            else if (line->BallotUnderWay && lastDay)
                Engine->Notes.AddNote(
                    player, unit->Description.Name + QStringLiteral(" > Ballot > ") + DriveProgress(*line),
                    true, TNotes::Progress);
        }
    }
    // Every party's line in every general election; each candidate's player hears of it.
    for (int k = 0; k < Engine->Parties.GetPartyCount(); ++k) {
        TParty* party = Engine->Parties.GetParty(k);
        const auto tell = [&](const QString& text, int category) {
            for (int c = 0; c < party->GetCandidateCount(); ++c) {
                const TLeader* candidate = party->GetCandidate(c);
                if (candidate && candidate->Player)
                    Engine->Notes.AddNote(candidate->Player, text, true, category);
            }
        };
        for (int j = 0; j < root->GetFundamentalCount(); ++j) {
            TPU* unit = root->GetFundamental(j);
            const TElection* general = unit->FindElection(nullptr);
            TCampaignRegional* line = general ? general->Campaigns.FindById(party->Id) : nullptr;
            if (!line)
                continue;
            if (AdvanceDrive(*line)) {
                if ((ProductInfo.IsCongressional || ProductInfo.IsPrimeMinister) &&
                    line->CandidateName.isEmpty())
                    line->CandidateName = party->Name;
                tell(unit->Description.Name + QStringLiteral(" > party on ballot!"), TNotes::Breakthroughs);
            } else if (line->BallotUnderWay && lastDay) {
                tell(unit->Description.Name + QStringLiteral(" > party ballot > ") + DriveProgress(*line),
                     TNotes::Progress);
            }
        }
    }
}
