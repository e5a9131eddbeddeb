#pragma once
// The kind of an issue as the campaign files write it in its "type" element. Kept apart from the store so
// that the game model's issue can take it over unchanged.

#include <QString>

inline constexpr int IssueKindAttribute = 0;
inline constexpr int IssueKindPosition = 1;

// "ATTRIBUTE" in any letter case marks an attribute issue; any other text, blanks around the word and the
// empty text included, a position issue.
int ParseIssueType(const QString& typeText);
