#pragma once
// The personal activities planned for one campaigner (a leader, a running mate or a surrogate), each on one
// day. The list only stores and answers: the turn carries the activities out and removes them.

#include "Date_value.h"
#include "Save_lines.h"

#include <memory>
#include <QString>
#include <vector>

class TGameEngine;

struct TActivity {
    // Kinds: 1 issue study, 2 debate preparation, 3 policy speech, 4 barnstorm, 5 fundraiser, 6 rally,
    // 7 spin of a news story (surrogates only).
    explicit TActivity(TDateValue date) : Date(date) {}

    int Kind = 0;
    // Matched against unit names; empty for kinds that happen nowhere in particular.
    QString UnitName;
    QString IssueName;
    // The id of the leader the activity concerns.
    QString LeaderName;
    // Dated on a day only when equal to it, fraction included.
    TDateValue Date;
    QString StoryHeadline;

    bool IsIssueStudy() const { return Kind == 1; }
    bool IsDebatePrep() const { return Kind == 2; }
    bool IsPolicySpeech() const { return Kind == 3; }
    bool IsBarnstorm() const { return Kind == 4; }
    bool IsFundraiser() const { return Kind == 5; }
    bool IsRally() const { return Kind == 6; }
    bool IsSpin() const { return Kind == 7; }
};

class TActivities {
public:
    TActivities(TGameEngine* engine, const QString& ownerName) : OwnerName(ownerName), Engine(engine) {}
    TActivities(const TActivities&) = delete;
    TActivities& operator=(const TActivities&) = delete;

    // In the order added; every record belongs to this list alone.
    std::vector<std::unique_ptr<TActivity>> List;
    // A leader's id, a running mate's or a surrogate's identifier.
    QString OwnerName;
    TGameEngine* Engine;

    // A record for the day, appended; the caller sets its kind and texts.
    TActivity* AddActivity(TDateValue date);
    // Destroys the record; null, or a record of another list, changes nothing.
    void RemoveActivity(const TActivity* activity);
    // The record of that kind on that day added last.
    void RemoveLastOnDate(int kind, TDateValue date);
    void Clear();

    int GetCount() const { return static_cast<int>(List.size()); }
    // Outside the list: std::out_of_range.
    TActivity* GetActivity(int index) const;
    // Appends the matching records to target, which keeps what it held; the records stay this list's.
    void CollectOnDate(std::vector<TActivity*>& target, int kind, TDateValue date) const;
    // The spin of that very headline (case counts) on the day, or null.
    TActivity* FindSurrogateActivityOnDate(TDateValue date, const QString& headline) const;
    int CountForOnDate(int kind, TDateValue date) const;
    // Records of any kind.
    int CountOnDate(TDateValue date) const;
    // The abbreviations of the units of the day's activities of the kind, in the order each unit first
    // appears, with "x" and the number for a unit that has more than one ("ON x2, QC"). A unit name the game
    // does not know is left out.
    QString SummaryText(int kind, TDateValue date) const;
    // 2 for policy speeches and rallies, 1 for anything else.
    static int GetCommandPointCost(int kind);
    // What the day's activities of kinds 1 to 6 commit; spins cost nothing here.
    int GetCommandPointsOnDate(TDateValue date) const;

    // A count line, then per activity its day, kind, issue, leader, unit and headline.
    void Save(TSaveWriter& writer) const;
    // Replaces the records with those read.
    void Load(TSaveReader& reader);
};

// A running mate's list stands behind the line "ACTIVITIES", or is the absent-object line when the running
// mate has none.
void SaveRunningMateActivities(TSaveWriter& writer, const TActivities* activities);
// Null for the absent-object line; any other marker is a damaged save.
std::unique_ptr<TActivities> LoadRunningMateActivities(TSaveReader& reader, TGameEngine* engine,
                                                       const QString& ownerName);
