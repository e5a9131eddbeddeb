#include "Events.h"

#include "Game_engine.h"
#include "Number_limits.h"
#include "Number_text.h"
#include "Random_helpers.h"
#include "Vice_leader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

template <typename T> T* AppendTo(TOwnedList<T>& list, std::unique_ptr<T> item) {
    if (!list)
        list.emplace();
    list->push_back(std::move(item));
    return list->back().get();
}

template <typename T> T* ItemAt(const TOwnedList<T>& list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(list->size()))
        return nullptr;
    return (*list)[static_cast<std::size_t>(index)].get();
}

int CodeOf(const QString& word, std::initializer_list<const char*> words) {
    const QString lower = word.toLower();
    int code = 0;
    for (const char* each : words) {
        if (lower == QLatin1String(each))
            return code;
        ++code;
    }
    return EventCode::Unknown;
}

// The running mate of a player still in the race, by id.
const ViceLeader* FindRunningMate(const TGameEngine& engine, const QString& id) {
    for (const auto& player : engine.Players.List)
        if (!player->Eliminated && player->RunningMate && player->RunningMate->Id == id)
            return player->RunningMate.get();
    return nullptr;
}

// The player whose running mate has the id, eliminated or not.
TPlayer* PlayerOfRunningMate(const TGameEngine& engine, const QString& id) {
    for (const auto& player : engine.Players.List)
        if (player->RunningMate && player->RunningMate->Id == id)
            return player.get();
    return nullptr;
}

QString ShortReal(double value) {
    return RealToText(value);
}

} // namespace

// ---- records ----

TEventEffect* TEventOutcome::AddEffect(std::unique_ptr<TEventEffect> effect) {
    return AppendTo(Effects, std::move(effect));
}

TEventEffect* TEventOutcome::GetEffect(int index) const {
    return ItemAt(Effects, index);
}

TEventCondition* TEvent::AddCondition(std::unique_ptr<TEventCondition> condition) {
    return AppendTo(Conditions, std::move(condition));
}

TEventCondition* TEvent::GetCondition(int index) const {
    return ItemAt(Conditions, index);
}

TEventOutcome* TEvent::AddOutcome(std::unique_ptr<TEventOutcome> outcome) {
    OutcomeChanceTotal += outcome->Chance;
    return AppendTo(Outcomes, std::move(outcome));
}

TEventOutcome* TEvent::GetOutcome(int index) const {
    return ItemAt(Outcomes, index);
}

TEventOutcome* TEvent::PickOutcome() const {
    const int r = RandomBelow(OutcomeChanceTotal);
    int running = 0;
    for (int i = 0; i < GetOutcomeCount(); ++i) {
        running += GetOutcome(i)->Chance;
        if (running >= r)
            return GetOutcome(i);
    }
    return nullptr;
}

TEvent* TEvents::AddEvent(std::unique_ptr<TEvent> event) {
    return AppendTo(Events, std::move(event));
}

TEvent* TEvents::GetEvent(int index) const {
    return ItemAt(Events, index);
}

bool TEvents::HasOccurred(const QString& id) const {
    return Occurred && Occurred->contains(id, Qt::CaseSensitive);
}

void TEvents::MarkOccurred(const TEvent* event) {
    if (!Occurred)
        Occurred.emplace();
    if (!Occurred->contains(event->Id, Qt::CaseInsensitive))
        Occurred->append(event->Id);
}

int TEvents::ParseConditionKind(const QString& word) {
    return CodeOf(word, {"who", "event_occurred", "event_not_occurred", "leader", "vice_leader", "party"});
}

int TEvents::ParseEffectTarget(const QString& word) {
    return CodeOf(word, {"party", "leader", "vice_leader", "issue_position"});
}

int TEvents::ParseEffectType(const QString& word) {
    return CodeOf(word, {"momentum", "financial"});
}

// ---- the day ----

bool TEvents::ConditionsMet(const TEvent* event) const {
    const TParties& parties = Engine->Parties;
    for (int i = 0; i < event->GetConditionCount(); ++i) {
        const TEventCondition* condition = event->GetCondition(i);
        bool holds = true;
        switch (condition->Kind) {
        case EventCode::Who:
        case EventCode::Leader: {
            const TLeader* leader = parties.FindLeaderById(condition->Id);
            holds = leader && leader->Player && !leader->Player->Eliminated;
            break;
        }
        case EventCode::EventOccurred:
            holds = HasOccurred(condition->Id);
            break;
        case EventCode::EventNotOccurred:
            holds = !HasOccurred(condition->Id);
            break;
        case EventCode::ViceLeader:
            holds = FindRunningMate(*Engine, condition->Id) != nullptr;
            break;
        case EventCode::Party:
            holds = parties.FindPartyById(condition->Id) != nullptr;
            break;
        default:
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

void TEvents::ProcessDay() {
    for (int i = 0; i < GetEventCount(); ++i) {
        TEvent* event = GetEvent(i);
        if (!ConditionsMet(event))
            continue;
        const TDateValue today = Engine->Calendar.CurrentDate;
        if (today < event->StartDate || today > event->EndDate)
            continue;
        // An event without outcomes has nothing to fire: it never draws, counts down or occurs.
        if (event->GetOutcomeCount() == 0 || event->TimesLeft == 0)
            continue;
        const bool certain = today == event->EndDate && event->WillOccur;
        if (certain || Chance(event->Chance))
            Fire(event);
    }
}

void TEvents::Fire(TEvent* event) {
    TEventOutcome* outcome = event->PickOutcome();
    if (!outcome)
        return;
    TGameEngine& engine = *Engine;
    engine.News.AddStory(nullptr, outcome->Issue, 5, 0, outcome->Headline, 3);
    engine.Notes.AddNote(nullptr,
                         QStringLiteral("Event \"") + outcome->Headline + QStringLiteral("\" has occurred."),
                         false, TNotes::Alerts);
    const int players = engine.PlayerCount();
    TIssues* national = engine.RootUnit ? &engine.RootUnit->Issues : nullptr;
    std::vector<double> before(static_cast<std::size_t>(players), 0.0);
    for (int i = 0; i < players; ++i)
        before[static_cast<std::size_t>(i)] = national ? national->GetMomentumAt(i) : 0.0;

    ApplyProfileChange(outcome);
    MoveIssueCenters(outcome);
    ApplyEffects(outcome);
    if (national)
        national->UpdateMomentum(players);

    for (int i = 0; i < players; ++i) {
        TPlayer* player = engine.Players.GetPlayerAt(i);
        const double after = national ? national->GetMomentumAt(i) : 0.0;
        const double change = RoundToDigits(after - before[static_cast<std::size_t>(i)], 1);
        if (change == 0)
            continue;
        const QString sign = change > 0 ? QStringLiteral("+") : QStringLiteral("-");
        engine.Notes.AddNote(player,
                             QStringLiteral("Event caused a momentum change of ") + sign +
                                 ShortReal(std::abs(change)) + QStringLiteral(" for ") +
                                 (player->Leader ? player->Leader->Name.LastName : QString()) +
                                 QStringLiteral("'s campaign."),
                             false, TNotes::Alerts);
    }
    // Below 0 the count means no limit; it stops falling where an int ends.
    if (event->TimesLeft != std::numeric_limits<int>::min())
        --event->TimesLeft;
    MarkOccurred(event);
}

// ---- profile ----

void TEvents::ApplyProfileChange(const TEventOutcome* outcome) {
    TPU* root = Engine->RootUnit.get();
    if (!outcome->Issue || !root)
        return;
    TIssue* national = root->Issues.FindIssue(outcome->Issue->Id);
    Engine->IssuesG.RollUpIssueWeights();
    const double before = national ? national->Importance : 0.0;
    ChangeProfileInUnits(root, outcome);
    Engine->IssuesG.RollUpIssueWeights();
    // Whatever the change, zero included, every player may speak on the issue again.
    for (const auto& player : Engine->Players.List)
        player->PolicySpeeches.SetAvailable(outcome->Issue->Id, true);
    const double after = national ? national->Importance : 0.0;
    const double change = RoundToDigits(after - before, 1);
    QString text;
    if (change != 0)
        text = QStringLiteral("Event ") +
               (change > 0 ? QStringLiteral("increases ") : QStringLiteral("decreases ")) + national->Name +
               QStringLiteral(" profile by ") + ShortReal(change) + QStringLiteral(" to ") +
               TIssue::ImportanceText(SaturatedInt(after)) + QStringLiteral(", speeches replenished.");
    else
        text = QStringLiteral("Event replenishes speeches for ") + outcome->Issue->Name +
               QStringLiteral(" issue.");
    Engine->Notes.AddNote(nullptr, text, false, TNotes::Alerts);
}

void TEvents::ChangeProfileInUnits(TPU* unit, const TEventOutcome* outcome) {
    if (!unit->Kind.IsAbstract()) {
        ChangeProfileInUnit(unit, outcome);
        return;
    }
    for (int i = 0; i < unit->GetFundamentalCount(); ++i)
        ChangeProfileInUnit(unit->GetFundamental(i), outcome);
}

void TEvents::ChangeProfileInUnit(TPU* unit, const TEventOutcome* outcome) {
    TIssue* issue = unit->Issues.FindIssue(outcome->Issue->Id);
    if (!issue)
        return;
    const double level = std::trunc(issue->Importance + outcome->ProfileChange);
    issue->Importance = std::clamp(level, 1.0, 4.0);
}

// ---- issue centres ----

void TEvents::MoveIssueCenters(const TEventOutcome* outcome) {
    TPU* root = Engine->RootUnit.get();
    if (!outcome->Issue || outcome->Issue->IsAttribute() || !root)
        return;
    if (!Chance(outcome->IssueCenterChance))
        return;
    const double distance = outcome->IssueCenterDistance;
    const double target = outcome->TargetIssueCenter;
    for (int i = 0; i < root->GetFundamentalCount(); ++i) {
        TIssue* issue = root->GetFundamental(i)->Issues.FindIssue(outcome->Issue->Id);
        if (!issue || issue->Centre == target)
            continue;
        double centre = issue->Centre;
        if (distance > std::abs(centre - target))
            centre = target;
        else
            centre += centre > target ? -distance : distance;
        // A target outside the scale (a campaign's unknown word) or a negative distance never takes a centre
        // off the scale.
        issue->Centre = std::clamp(centre, 1.0, 7.0);
    }
    Engine->IssuesG.RollUpIssuePositions();
    Engine->Notes.AddNote(
        nullptr,
        QStringLiteral("Event moves all regional issue centers for ") + outcome->Issue->Name +
            QLatin1Char(' ') + ShortReal(distance) + QLatin1Char(' ') +
            (distance > 1 ? QStringLiteral("positions") : QStringLiteral("position")) +
            QStringLiteral(" towards ") + TIssue::Text(outcome->TargetIssueCenter, false) + QLatin1Char('.'),
        false, TNotes::Alerts);
}

// ---- effects ----

void TEvents::ApplyEffects(const TEventOutcome* outcome) {
    for (int i = 0; i < outcome->GetEffectCount(); ++i) {
        const TEventEffect* effect = outcome->GetEffect(i);
        switch (effect->Target) {
        case EventCode::TargetParty:
            ApplyPartyEffect(outcome, effect);
            break;
        case EventCode::TargetLeader:
            ApplyLeaderEffect(outcome, effect);
            break;
        case EventCode::TargetViceLeader:
            ApplyViceLeaderEffect(outcome, effect);
            break;
        case EventCode::TargetIssuePosition:
            ApplyIssuePositionEffect(outcome, effect);
            break;
        default:
            break;
        }
    }
}

void TEvents::ApplyPartyEffect(const TEventOutcome* outcome, const TEventEffect* effect) {
    const TParty* party = Engine->Parties.FindPartyById(effect->TargetId);
    if (!party)
        return;
    for (int i = 0; i < party->GetCandidateCount(); ++i) {
        TLeader* candidate = party->GetCandidate(i);
        const TPlayer* player = candidate->Player;
        if (!player || player->Eliminated)
            continue;
        if (effect->Type == EventCode::Momentum)
            Engine->ShiftIssueStanding(player, outcome->Issue, effect->Amount, outcome->UnitChance);
        else if (effect->Type == EventCode::Financial)
            candidate->Funds.AddAmount(effect->Amount, QStringLiteral("miscellaneous"));
    }
}

void TEvents::ApplyLeaderEffect(const TEventOutcome* outcome, const TEventEffect* effect) {
    TLeader* leader = Engine->Parties.FindLeaderById(effect->TargetId);
    if (!leader || !leader->Player || leader->Player->Eliminated)
        return;
    if (effect->Type == EventCode::Momentum)
        Engine->ShiftIssueStanding(leader->Player, outcome->Issue, effect->Amount, outcome->UnitChance);
    else if (effect->Type == EventCode::Financial)
        leader->Funds.AddAmount(effect->Amount, QStringLiteral("miscellaneous"));
}

void TEvents::ApplyViceLeaderEffect(const TEventOutcome* outcome, const TEventEffect* effect) {
    if (effect->Type != EventCode::Momentum)
        return;
    if (const TPlayer* player = PlayerOfRunningMate(*Engine, effect->TargetId))
        Engine->ShiftIssueStanding(player, outcome->Issue, effect->Amount, outcome->UnitChance);
}

void TEvents::ApplyIssuePositionEffect(const TEventOutcome* outcome, const TEventEffect* effect) {
    if (!outcome->Issue)
        return;
    const TIssuePosition* position = outcome->Issue->FindPosition(effect->TargetId);
    if (!position)
        return;
    for (const auto& player : Engine->Players.List) {
        if (player->Eliminated || !player->Leader)
            continue;
        const TLeader* leader = player->Leader;
        if (leader->Platform.GetPosition(outcome->Issue) != position->Value)
            continue;
        const int chance =
            SaturatedInt(ScaleAttributeToFive(leader->CommandStrength) * outcome->UnitChance * 0.2);
        Engine->ShiftIssueStanding(player.get(), outcome->Issue, effect->Amount, chance);
    }
}
