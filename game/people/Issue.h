#pragma once
// One issue as a running game holds it: in the game-wide list, or as a political unit's own copy with where
// the unit's voters stand, how much the issue weighs there and every candidate's momentum on it. A position
// issue has seven steps from "Far-Left" (1) to "Far-Right" (7); an attribute issue takes a candidate's own
// quality as a strength from 0 ("Non-existent") to 10 ("Legendary").

#include "Issue_type.h"
#include "Key_list.h"
#include "Save_lines.h"

#include <memory>
#include <QString>
#include <QtGlobal>
#include <vector>

class TLeader;
class TParties;

// One value an issue can take, with the texts shown for it.
class TIssuePosition {
public:
    // An empty record for a load to fill.
    TIssuePosition() = default;
    TIssuePosition(int value, bool strength);
    // Keeps Value and ValueText in step.
    void SetValue(int value, bool strength);

    QString Id;
    QString ValueText;
    int Value = 0;
    QString Description;
    int Fundraising = 0;

    // The three texts, then the value and the fundraising amount.
    void Save(TSaveWriter& writer) const;
    // Keeps the value text as written, even when it does not match the value.
    void Load(TSaveReader& reader);
};

// A whole number for each issue that has one, by issue id (a leader's bonuses, a theme's levels).
struct TIssueNumbers {
    struct TEntry {
        QString IssueId;
        int Value = 0;
    };
    std::vector<TEntry> Items;

    // The first entry's value for that id; 0 for an issue not listed.
    int ValueFor(const QString& issueId) const;
};

class TIssue {
public:
    QString Id;
    QString Name;
    // The issue's place in the list that holds it; the same in every list.
    int Index = 0;
    // Where the voters stand: a position 1..7 for a unit's position issue, 4 nationally, 10 for attributes.
    double Centre = 0.0;
    bool AttributeMark = false;
    bool ScandalsApply = false;
    int Kind = IssueKindPosition;
    // In reading order; an attribute issue holds one per strength, at the index of its strength.
    std::vector<std::unique_ptr<TIssuePosition>> Positions;
    // Of a unit's issue: per candidate (the item, a TLeader), in player order, the momentum on the issue in
    // the unit, -2..2, and that momentum times the importance. The game-wide issues hold no entries.
    TDoubleKeyList Momentum;
    TDoubleKeyList WeightedMomentum;
    // A whole level 1 (low) .. 4 (very high) held as a real, and how far the issue has moved within it.
    double Importance = 0.0;
    double ImportanceProgress = 50.0;

    bool IsAttribute() const { return Kind == IssueKindAttribute; }

    // The issue takes the record; returns its index.
    int AddPosition(std::unique_ptr<TIssuePosition> position);
    // The eleven strengths of an attribute issue, each named by its strength text.
    void AddStrengthPositions();
    // Null outside 0..count-1.
    TIssuePosition* GetPositionAt(int index) const;
    // The first record whose id equals the text in any letter case, or null.
    TIssuePosition* FindPosition(const QString& id) const;

    // A candidate without an entry reads -1 and is never given one by the setters.
    double GetValueFor(const TLeader* leader) const;
    void SetValueFor(const TLeader* leader, double value);
    // Adds delta and keeps the momentum within -2..2.
    void ShiftValueFor(const TLeader* leader, double delta);
    double GetSecondValueFor(const TLeader* leader) const;
    void SetSecondValueFor(const TLeader* leader, double value);

    // Campaigning on the issue counts by its size whatever its sign; past 100 the issue gains one level
    // (at most one per call), and at the top level the progress stays at 100.
    void AddImportanceProgress(int amount);
    // The colour of the importance level cut toward zero.
    quint32 GetImportanceColour() const;
    // 1 yellow, 2 orange, 3 red, 4 magenta, any other level white (ARGB).
    static quint32 ImportanceColour(int level);

    // 1..7.
    static bool IsValidPosition(unsigned int position);
    // A whole strength 0..10 as it is; anything else (a fraction, out of range, NaN) reads as the middle, 5.
    static int StrengthLevel(double value);

    // The words of the campaign files and screens (Issue_type.h holds the tables).
    static int Parse(const QString& text);
    static int ParseType(const QString& typeText);
    static QString ImportanceText(int level);
    static int ParseImportance(const QString& word);
    // The strength word, ", " and the value when strength is set (only ", " and the value outside 0..10);
    // else the position word, and "Unknown" outside 1..7.
    static QString Text(int value, bool strength);
    static QString& TextOf(QString& result, int value, bool strength);

    // The unit part (momentum and importance) belongs to a unit's issues only.
    void Save(TSaveWriter& writer, bool withUnitPart) const;
    // Reads the unit part when parties are given; a momentum entry naming no candidate of the parties is a
    // damaged save.
    void Load(TSaveReader& reader, const TParties* parties);
};

// Saved per candidate: the count, then each entry's value and its candidate's id.
void SaveLeaderKeys(TSaveWriter& writer, const TDoubleKeyList& list);
// Reads what SaveLeaderKeys wrote, appending to the list; every id must name a candidate of the parties.
void LoadLeaderKeys(TSaveReader& reader, const TParties& parties, TDoubleKeyList& list);
