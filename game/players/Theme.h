#pragma once
// A player's campaign theme, as far as the ads need it: the theme's level on each issue it stresses. The
// record grows with the rules that need more of it.

#include "Issue.h"

#include <QString>

class Theme {
public:
    TIssueNumbers Levels;

    // 0 when the theme does not list the issue.
    int GetIssueLevel(const QString& issueId) const { return Levels.ValueFor(issueId); }
};
