#include "Endorser.h"

#include "Game_engine.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Random_helpers.h"
#include "Vice_leader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The score list entry of the endorser in the player's standing; -1 without a standing or an entry.
int ScoreIndex(const TPlayer* player, const TEndorser* endorser) {
    if (!player || !player->EndorserOffers)
        return -1;
    return player->EndorserOffers->Scores.IndexOfData(endorser);
}

void SetScore(TPlayer* player, const TEndorser* endorser, int score) {
    const int index = ScoreIndex(player, endorser);
    if (index >= 0)
        player->EndorserOffers->Scores.SetKey(index, score);
}

// The standing the leader holds on the issue of the unit whose id matches the given one, or on an issue
// drawn from the unit's own list when it has none. Null when the unit's list yields nothing.
TIssue* UnitIssue(const TPU& unit, const TIssue& issue) {
    if (TIssue* found = unit.Issues.FindIssue(issue.Id))
        return found;
    return unit.Issues.GetRandomWeighted(nullptr);
}

// Adds sign times each fundamental unit's momentum to the leader's standing on the issue there. A unit
// without an entry or with momentum 0 makes no look-up and no draw; a standing the issue does not keep for
// the leader stays unkept. No limit is applied.
void ApplyMomentum(const TEndorser& endorser, TPU& root, TLeader* leader, const TIssue& issue, double sign) {
    for (int i = 0; i < root.GetFundamentalCount(); ++i) {
        TPU* unit = root.GetFundamental(i);
        const int index = endorser.MomentumByUnit.IndexOfData(unit);
        if (index < 0)
            continue;
        const double momentum = endorser.MomentumByUnit.KeyAt(index);
        if (momentum == 0)
            continue;
        TIssue* target = UnitIssue(*unit, issue);
        if (!target)
            continue;
        const double old = target->GetValueFor(leader);
        target->SetValueFor(leader, old + sign * momentum);
    }
}

// One Chance draw per footsoldier try in each fundamental unit; a try that succeeds moves the leader's
// ballot line there one level up (to at most 5) or down (to at least 0). A unit where the leader has no
// ballot line still draws its tries, so that the draws of the other units do not depend on it, but changes
// nothing.
void ApplyFootsoldiers(const TEndorser& endorser, TPU& root, const TLeader* leader, bool raise) {
    for (int i = 0; i < root.GetFundamentalCount(); ++i) {
        TPU* unit = root.GetFundamental(i);
        const int index = endorser.FootsoldiersByUnit.IndexOfData(unit);
        if (index < 0)
            continue;
        const int tries = endorser.FootsoldiersByUnit.KeyAt(index);
        const double chance = endorser.FootsoldierChanceByUnit.KeyAt(index);
        for (int t = 0; t < tries; ++t) {
            if (!Chance(chance))
                continue;
            TCampaignRegional* line = unit->GetLeaderCampaign(leader);
            if (!line)
                continue;
            if (raise && line->FootsoldiersLevel < 5)
                ++line->FootsoldiersLevel;
            else if (!raise && line->FootsoldiersLevel > 0)
                --line->FootsoldiersLevel;
        }
    }
}

void NoteToEveryPlayer(TGameEngine& engine, const QString& text, const QString& second) {
    for (int i = 0; i < engine.PlayerCount(); ++i) {
        TPlayer* player = engine.Players.GetPlayerAt(i);
        engine.Notes.AddNote(player, text, true, TNotes::Endorsements);
        if (!second.isEmpty())
            engine.Notes.AddNote(player, second, true, TNotes::Endorsements);
    }
}

} // namespace

TEndorsementOffer::TEndorsementOffer(TLeader* leader, TEndorser* endorser,
                                     std::unique_ptr<TIntKeyList> pipsByLeader)
    : Leader(leader), Endorser(endorser), PipsByLeader(std::move(pipsByLeader)) {}

TEndorser::TEndorser(const QString& id, TIssue* issue, int position, int monetaryBonus, const QString& name,
                     bool hasEndDate, TDateValue endDate, int ppEffect, const QString& description,
                     bool national, const QStringList* unitNames, const TIntKeyList& momentumByUnit,
                     const TIntKeyList& footsoldiersByUnit, const TIntKeyList& footsoldierChanceByUnit,
                     TGameEngine* engine)
    : Engine(engine), Name(name), Description(description), Id(id), HasEndDate(hasEndDate), EndDate(endDate),
      Issue(issue), Position(position), PPEffect(ppEffect), National(national), MonetaryBonus(monetaryBonus) {
    if (unitNames)
        UnitNames = *unitNames;
    const auto copy = [](const TIntKeyList& from, TIntKeyList& to) {
        for (int i = 0; i < from.Count(); ++i)
            to.Add(from.KeyAt(i), from.DataAt(i));
    };
    copy(momentumByUnit, MomentumByUnit);
    copy(footsoldiersByUnit, FootsoldiersByUnit);
    copy(footsoldierChanceByUnit, FootsoldierChanceByUnit);
    // Kept within int: a campaign cannot make the total wrap into a negative number.
    FootsoldiersTotal = static_cast<int>(std::clamp<std::int64_t>(
        FootsoldiersByUnit.Sum(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

TEndorser::TEndorser(TGameEngine* engine) : Engine(engine) {}

// ---- status ----

void TEndorser::SetStatus(int status, TPlayer* player) {
    Status = status;
    StatusPlayer = player;
    TLeader* own = Engine ? Engine->Parties.FindLeaderById(Id) : nullptr;
    if (status != Endorsed || !player) {
        EndorsedPlayer = nullptr;
        if (own)
            own->EndorsedLeaderId.clear();
        return;
    }
    EndorsedPlayer = player;
    const int index = ScoreIndex(player, this);
    if (index >= 0 && player->EndorserOffers->Scores.KeyAt(index) < EndorsementLevel)
        player->EndorserOffers->Scores.SetKey(index, EndorsementLevel);
    if (own)
        own->EndorsedLeaderId = player->Leader ? player->Leader->Id : QString();
}

// ---- stance queries ----

bool TEndorser::HasUnit(const QString& unitName) const {
    return UnitNames.contains(unitName, Qt::CaseSensitive);
}

int TEndorser::FindOfferIndex(const TLeader* leader) const {
    for (std::size_t i = 0; i < Offers.size(); ++i)
        if (Offers[i]->Leader == leader)
            return static_cast<int>(i);
    return -1;
}

QString TEndorser::StatusText(int status) {
    switch (status) {
    case Open:
        return QStringLiteral("Open");
    case Leaning:
        return QStringLiteral("Leaning");
    case Decided:
        return QStringLiteral("Decided");
    case Endorsed:
        return QStringLiteral("Endorsed");
    default:
        return QStringLiteral("Error");
    }
}

double TEndorser::GetPositionDistance(const TLeader* leader) const {
    double position = 0;
    if (Issue)
        position = leader->Platform.GetPosition(Issue);
    else if (Engine && Engine->RootUnit)
        position = Engine->RootUnit->Issues.GetAveragePosition(leader->Player, true, false);
    return std::abs(Position - position);
}

double TEndorser::GetPlatformDistance(const TLeader* leader) const {
    if (Issue)
        return std::abs(PositionToPercent(Position) -
                        PositionToPercent(leader->Platform.GetPosition(Issue))) /
               2;
    return Engine ? Engine->IssuesG.GetEndorserDistance(leader, this) : 0.0;
}

bool TEndorser::IsAvailableNow() const {
    if (!HasEndDate)
        return true;
    return !(StartDate > Engine->Calendar.CurrentDate);
}

// ---- worth and the position requirement ----

int TEndorser::GetRankingValue() const {
    const TPU* root = Engine->RootUnit.get();
    // A money coefficient of 0 makes money worth nothing here rather than dividing by zero.
    const double divisor = Engine->ScenarioFactors.MoneyCoefficient * 500000.0 / 100.0;
    double worth = divisor != 0 ? MonetaryBonus / divisor : 0.0;
    const int momentum = MomentumByUnit.IndexOfData(root);
    if (momentum >= 0)
        worth += MomentumByUnit.KeyAt(momentum);
    const int ground = FootsoldiersByUnit.IndexOfData(root);
    if (ground >= 0)
        worth += 5.0 * (FootsoldiersByUnit.KeyAt(ground) *
                        static_cast<double>(FootsoldierChanceByUnit.KeyAt(ground)) / 100.0);
    if (HasEndorsed())
        worth = 0;
    if (IsPotentialSurrogate) {
        // A surrogate the pool lacks adds nothing.
        if (const TSurrogate* surrogate = Engine->Surrogates.FindSurrogate(SurrogateId)) {
            const int skills = std::min(9, surrogate->BarnstormingPower + surrogate->FundraisingPower +
                                               surrogate->SpinPower);
            worth += skills / 3.0;
        }
    }
    return SaturatedInt(worth);
}

bool* TEndorser::OnlyPosFlag(int position) {
    return const_cast<bool*>(static_cast<const TEndorser*>(this)->OnlyPosFlag(position));
}

const bool* TEndorser::OnlyPosFlag(int position) const {
    switch (position) {
    case 1:
        return &OnlyPosFL;
    case 2:
        return &OnlyPosL;
    case 3:
        return &OnlyPosCL;
    case 4:
        return &OnlyPosC;
    case 5:
        return &OnlyPosCR;
    case 6:
        return &OnlyPosR;
    case 7:
        return &OnlyPosFR;
    default:
        return nullptr;
    }
}

void TEndorser::SetOnlyPosFlag(int position, bool flag) {
    if (bool* slot = OnlyPosFlag(position))
        *slot = flag;
}

bool TEndorser::AllowsPosition(int position) const {
    if (!OnlyPos)
        return true;
    const bool* slot = OnlyPosFlag(position);
    return slot && *slot;
}

bool TEndorser::AllowsLeaderPosition(const TLeader* leader) const {
    if (!OnlyPos)
        return true;
    int position = 0;
    if (Issue)
        position = leader->Platform.GetPosition(Issue);
    else if (Engine->RootUnit)
        position = Engine->RootUnit->Issues.GetRoundedAveragePosition(leader->Player);
    return AllowsPosition(position);
}

void TEndorser::RecheckRequirement() {
    if (!OnlyPos)
        return;
    for (int i = 0; i < Engine->PlayerCount(); ++i) {
        TPlayer* player = Engine->Players.GetPlayerAt(i);
        if (!player->Leader || AllowsLeaderPosition(player->Leader))
            continue;
        SetScore(player, this, 0);
        if (EndorsedPlayer != player)
            continue;
        const bool ownRunningMate = player->RunningMate && player->RunningMate->Id == Id;
        if (!ownRunningMate && player->Leader->Id != Id)
            Unendorse(player->Leader);
        return;
    }
}

// ---- endorsing and withdrawing ----

void TEndorser::Endorse(TPlayer* player) {
    TGameEngine& engine = *Engine;
    TLeader* leader = player->Leader;
    if (leader->Funds.CanFundraise)
        leader->Funds.AddAmount(MonetaryBonus, QStringLiteral("miscellaneous"));

    TSurrogate* surrogate = IsPotentialSurrogate ? engine.Surrogates.FindSurrogate(SurrogateId) : nullptr;
    if (surrogate)
        surrogate->WorksFor = leader->Id;

    TIssue* issue = Issue ? Issue : engine.RootUnit->Issues.GetRandomWeighted(nullptr);
    if (issue)
        ApplyMomentum(*this, *engine.RootUnit, leader, *issue, 1.0);
    ApplyFootsoldiers(*this, *engine.RootUnit, leader, true);

    SetStatus(Endorsed, player);

    const QString issueName = issue ? issue->Name : QString();
    const QString note = leader->Name.LastName + QStringLiteral(" endorsed by ") + Name +
                         QStringLiteral(" > ") + issueName + QStringLiteral("!");
    const QString surrogateNote = surrogate ? surrogate->PersonName.FullNameWithTitle() +
                                                  QStringLiteral(" is now a potential ") +
                                                  engine.Surrogates.Name + QStringLiteral(" for ") +
                                                  leader->Name.LastName + QStringLiteral("!")
                                            : QString();
    NoteToEveryPlayer(engine, note, surrogateNote);

    const QString headline =
        !Name.isEmpty()
            ? leader->Name.LastName + QStringLiteral(" Endorsed By ") + Name + QStringLiteral("!")
            : leader->Name.LastName + QStringLiteral(" Endorsed On ") + issueName + QStringLiteral(" Issue");
    engine.News.AddStory(player, issue, 2, 0, headline, 0);

    for (const auto& offer : Offers) {
        TLeader* offering = offer->Leader;
        if (!offering || !offer->PipsByLeader || (offering->Player && offering->Player == EndorsedPlayer))
            continue;
        // Only a player's leader keeps a PIP balance.
        if (!offering->Relations)
            continue;
        for (int i = 0; i < offer->PipsByLeader->Count(); ++i)
            offering->Relations->AddPips(offer->PipsByLeader->KeyAt(i));
    }
}

void TEndorser::Unendorse(TLeader* leader) {
    TGameEngine& engine = *Engine;
    TPlayer* player = leader->Player;
    TIssue* storyIssue = Issue ? Issue : engine.Issues.FindIssue(QStringLiteral("integrity"));
    engine.News.AddStory(player, storyIssue, 2, -1, Name + QStringLiteral(" takes back endorsement!"), 0);

    TIssue* undoIssue = Issue ? Issue : engine.RootUnit->Issues.GetRandomWeighted(nullptr);
    if (undoIssue)
        ApplyMomentum(*this, *engine.RootUnit, leader, *undoIssue, -1.0);
    ApplyFootsoldiers(*this, *engine.RootUnit, leader, false);

    if (IsPotentialSurrogate) {
        if (TSurrogate* surrogate = engine.Surrogates.FindSurrogate(SurrogateId)) {
            if (surrogate->ActivityLog)
                surrogate->ActivityLog->Clear();
            surrogate->WorksFor.clear();
        }
    }

    // A game without an "integrity" issue names no issue rather than failing.
    const QString issuePart = storyIssue ? QStringLiteral(" > ") + storyIssue->Name : QString();
    const QString note =
        leader->Name.LastName + QStringLiteral(" unendorsed by ") + Name + issuePart + QStringLiteral("!");
    for (int i = 0; i < engine.PlayerCount(); ++i) {
        TPlayer* to = engine.Players.GetPlayerAt(i);
        engine.Notes.AddNote(to, note, true, TNotes::Endorsements);
        if (!IsPotentialSurrogate)
            continue;
        if (const TSurrogate* surrogate = engine.Surrogates.FindSurrogate(SurrogateId))
            engine.Notes.AddNote(to,
                                 surrogate->PersonName.FullNameWithTitle() +
                                     QStringLiteral(" is no longer a potential ") + engine.Surrogates.Name +
                                     QStringLiteral(" for ") + leader->Name.LastName + QStringLiteral("!"),
                                 true, TNotes::Endorsements);
    }

    SetStatus(Open, nullptr);
}
