#pragma once
// The words campaign files and screens use for issues: the kind of an issue ("type"), the positions and
// strengths a stance can take, and the importance levels ("profiles"). Kept apart from the store so that the
// store and the game model's issue read and show them through one table.

#include <QString>

inline constexpr int IssueKindAttribute = 0;
inline constexpr int IssueKindPosition = 1;

// The issue a scripted event's outcome stands for when the issue it names is not in the game, and the value
// word its issue_position effects and target centre take when an edit points them at it.
inline constexpr char FallbackIssueId[] = "leadership";
inline constexpr char FallbackIssueValueWord[] = "very strong";

// "ATTRIBUTE" in any letter case marks an attribute issue; any other text, blanks around the word and the
// empty text included, a position issue.
int ParseIssueType(const QString& typeText);

// "FAR-LEFT".."FAR-RIGHT" give the positions 1..7 and "STRENGTH0".."STRENGTH10" the strengths 0..10, in any
// letter case; nothing is trimmed and anything else gives -1. The word does not tell the scale: the reader
// applies the one of the issue's kind.
int ParseIssueValue(const QString& word);
// The word shown for a position ("Far-Left".."Far-Right"); empty outside 1..7.
QString IssuePositionWord(int position);
// The word shown for a strength ("Non-existent".."Legendary"); empty outside 0..10.
QString IssueStrengthWord(int strength);

// "LOW", "MEDIUM", "HIGH", "VERY HIGH" in any letter case give 1..4; anything else -1.
int ParseIssueImportance(const QString& word);
// "Low", "Medium", "High", "Very High" for 1..4; "Error" for any other level.
QString IssueImportanceWord(int level);
