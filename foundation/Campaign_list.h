#pragma once
// The campaigns a player can choose from, in their fixed order, and the names shown for them.
//
// A campaign is a folder holding a "scenario.xml" whose <scenario><name> has text. Official campaigns are the
// folders directly in the official campaigns folder, those named in the edition's "scenarios.txt" first and
// in its order; user campaigns follow, their names marked " (User)". Two builds from unchanged folders give
// the same lists in the same order, so a row picked in one list selects the same campaign in another.

#include <QString>
#include <QStringList>

// The official campaign list file of this edition: "text/specific/" + long product name + "/scenarios.txt"
// in the program's data folder. Neither tested nor made.
QString GetOfficialCampaignListPath();

// Appends the folders named in the list file, then the other official folders, then the user folders, and
// then drops every entry of the list, the caller's own included, that has no campaign name. A list file line
// must name one folder directly in the official campaigns folder (one trailing "/" allowed); other lines are
// skipped. A missing or unreadable list file, or an unreadable official folder, is reported and the list
// goes on without it.
void BuildCampaignList(QStringList& paths, const QString& listFile);
// Append the folders directly in the official or in the user campaigns folder that the list does not hold
// yet (letter case ignored), in name order.
void AddOfficialCampaignFolders(QStringList& list);
void AddUserCampaignFolders(QStringList& list);

// The campaign's name; empty when the folder holds no "scenario.xml" or it names nothing. A file that
// cannot be read is reported.
QString ReadScenarioName(const QString& folder);
// Appends one name per path, " (User)" after the name of a folder that is not official.
void AddCampaignNames(const QStringList& paths, QStringList& names);

// True when the folder lies directly in the official campaigns folder, however the two paths are written.
bool IsOfficialCampaignFolder(const QString& path);
