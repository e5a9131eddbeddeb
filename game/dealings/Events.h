#pragma once
// The scripted events of a campaign as a running game holds them: each may happen on a day of its window, a
// limited number of times, while all its conditions hold; when it happens one of its outcomes, drawn by
// weight, changes the game (issue profile, issue centres, effects on momentum and money) and is told to every
// player. A list that has never had an element is absent, not empty: saved games keep the difference.

#include "Date_value.h"

#include <memory>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

class TCampaignTx;
class TGameEngine;
class TIssue;
class TIssues;
class TPlayer;
class TPU;
class TSaveReader;
class TSaveWriter;

template <typename T> using TOwnedList = std::optional<std::vector<std::unique_ptr<T>>>;

// Condition kinds, effect targets and change types, as the campaign's words give them.
namespace EventCode {
enum Condition { Who = 0, EventOccurred = 1, EventNotOccurred = 2, Leader = 3, ViceLeader = 4, Party = 5 };
enum Target { TargetParty = 0, TargetLeader = 1, TargetViceLeader = 2, TargetIssuePosition = 3 };
enum Type { Momentum = 0, Financial = 1 };
// What a parser gives for a word outside its table.
constexpr int Unknown = -1;
} // namespace EventCode

class TEventCondition {
public:
    explicit TEventCondition(int kind = EventCode::Unknown) : Kind(kind) {}
    int Kind;
    // The leader, running mate, party or event named.
    QString Id;

    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader);
};

class TEventEffect {
public:
    TEventEffect(int target = EventCode::Unknown, int type = EventCode::Unknown)
        : Target(target), Type(type) {}
    int Target;
    int Type;
    // The party, leader, running mate or issue position acted on.
    QString TargetId;
    int Amount = 0;

    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader);
};

class TEventOutcome {
public:
    // The weight among the event's outcomes.
    int Chance = 0;
    // Whole profile levels.
    int ProfileChange = 0;
    // The percent chance that the issue centres move, how far, and toward which position (-1 for none).
    int IssueCenterChance = 0;
    int IssueCenterDistance = 0;
    int TargetIssueCenter = -1;
    // The percent chance, per unit, that a momentum change applies there.
    int UnitChance = 100;
    QString Headline;
    // An issue of the universal unit; may be null.
    TIssue* Issue = nullptr;
    TOwnedList<TEventEffect> Effects;

    TEventEffect* AddEffect(std::unique_ptr<TEventEffect> effect);
    int GetEffectCount() const { return Effects ? static_cast<int>(Effects->size()) : 0; }
    TEventEffect* GetEffect(int index) const;

    void Save(TSaveWriter& writer) const;
    // The issue is looked up in issues and must be there.
    void Load(TSaveReader& reader, const TIssues& issues);
};

class TEvent {
public:
    QString Id;
    // Firings still allowed; below 0 there is no limit.
    int TimesLeft = 0;
    // Fires for certain on its end date.
    bool WillOccur = false;
    // Percent chance on each day of the window.
    int Chance = 0;
    TDateValue StartDate = 0;
    TDateValue EndDate = 0;
    TOwnedList<TEventCondition> Conditions;
    TOwnedList<TEventOutcome> Outcomes;
    // The sum of the outcomes' chances.
    int OutcomeChanceTotal = 0;

    TEventCondition* AddCondition(std::unique_ptr<TEventCondition> condition);
    int GetConditionCount() const { return Conditions ? static_cast<int>(Conditions->size()) : 0; }
    TEventCondition* GetCondition(int index) const;
    TEventOutcome* AddOutcome(std::unique_ptr<TEventOutcome> outcome);
    int GetOutcomeCount() const { return Outcomes ? static_cast<int>(Outcomes->size()) : 0; }
    TEventOutcome* GetOutcome(int index) const;
    // One draw among the outcomes by weight; null (after the draw) when there is none.
    TEventOutcome* PickOutcome() const;

    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader, const TIssues& issues);
};

// Texts kept per issue; only saved games hold them, and they are carried to the next save unchanged.
class TEventIssueTexts {
public:
    QStringList Texts;
    TIssue* Issue = nullptr;

    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader, const TIssues& issues);
};

class TEvents {
public:
    explicit TEvents(TGameEngine* engine) : Engine(engine) {}
    TEvents(const TEvents&) = delete;
    TEvents& operator=(const TEvents&) = delete;

    TOwnedList<TEventIssueTexts> IssueTexts;
    TOwnedList<TEvent> Events;
    // The ids of the events that have fired, each once.
    std::optional<QStringList> Occurred;
    TGameEngine* Engine;

    TEvent* AddEvent(std::unique_ptr<TEvent> event);
    int GetEventCount() const { return Events ? static_cast<int>(Events->size()) : 0; }
    TEvent* GetEvent(int index) const;
    // Exact, letter case included.
    bool HasOccurred(const QString& id) const;
    // Letter case ignored when looking for an id already there.
    void MarkOccurred(const TEvent* event);

    static int ParseConditionKind(const QString& word);
    static int ParseEffectTarget(const QString& word);
    static int ParseEffectType(const QString& word);

    // ---- the day ----
    bool ConditionsMet(const TEvent* event) const;
    // Every event in turn: conditions, window, then for certain on its end date or by its daily chance.
    void ProcessDay();
    // One firing: an outcome, its news and notes, its changes, the momentum report, the count and the record.
    void Fire(TEvent* event);

    // ---- what an outcome changes ----
    void ApplyProfileChange(const TEventOutcome* outcome);
    void ChangeProfileInUnits(TPU* unit, const TEventOutcome* outcome);
    void ChangeProfileInUnit(TPU* unit, const TEventOutcome* outcome);
    void MoveIssueCenters(const TEventOutcome* outcome);
    void ApplyEffects(const TEventOutcome* outcome);
    void ApplyPartyEffect(const TEventOutcome* outcome, const TEventEffect* effect);
    void ApplyLeaderEffect(const TEventOutcome* outcome, const TEventEffect* effect);
    void ApplyViceLeaderEffect(const TEventOutcome* outcome, const TEventEffect* effect);
    void ApplyIssuePositionEffect(const TEventOutcome* outcome, const TEventEffect* effect);

    // ---- the saved block ----
    void Save(TSaveWriter& writer) const;
    // Into an empty collection. Issues are looked up in the universal unit's list; every issue, leader,
    // party and event a record names must be in the game.
    void Load(TSaveReader& reader, const TIssues& issues);
};

// Builds the campaign's scripted events in file order.
void ReadScriptedEvents(TGameEngine& engine, TCampaignTx& store);
