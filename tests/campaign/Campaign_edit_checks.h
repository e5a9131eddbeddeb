#pragma once
// What the tests of edits across files share: fragments added to a campaign, and the checks that an edit
// reached every file and left nothing dangling.

#include "Campaign_tx.h"

#include <initializer_list>
#include <QSet>
#include <QString>
#include <QStringList>

// Adds the fragment as the last child of the parent, made in the parent's document; gives it.
tinyxml2::XMLElement* AppendXml(tinyxml2::XMLElement* parent, const char* xml);
// The element reached by taking the first child of each name in turn; null where one is missing.
tinyxml2::XMLElement* ChildPath(tinyxml2::XMLElement* element, std::initializer_list<const char*> names);
// Every document of the store as it would be saved, in file order; an empty slot prints as the empty text.
QStringList PrintedDocuments(const TCampaignTx& store);
// How often the id stands as a whole attribute value anywhere in the campaign.
int IdMentions(const TCampaignTx& store, const QString& id);
// The integrity check's problems as texts without their lines, which shift when an edit takes elements out.
QSet<QString> ProblemTexts(const TCampaignTx& store);
// Each document differs after the edit exactly when the list names its file.
void ExpectChangedFiles(const QStringList& before, const QStringList& after,
                        const QList<TCampaignFile>& changed);
// The edit's notes and the integrity check each name that many references, all of them event conditions:
// what a removal leaves on purpose, and nothing else.
void ExpectOnlyConditionsLeft(const TCampaignTx& store, const TEditResult& result, int conditions);
