#pragma once
// Incremental search of names in lists: what the user has typed so far against the items of a list,
// ignoring case. A list may start with the placeholder item "None", which the searches pass over.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// One item of a list as a combo box holds it: its text and the data it carries.
struct TNamedItem {
    QString text;
    QVariant data;
};
using TNamedItems = QList<TNamedItem>;

// The index of the first item that begins with the typed text, or -1.
int FindListIndexByPrefix(const QStringList& items, const QString& typed);
// The index of the first word of the item (0 for its first) whose start matches the typed text, or -1.
// Words are separated by spaces only; the typed text may run on past the end of the word.
int WordPrefixIndex(const QString& item, const QString& typed);
// Appends every source item in which some word begins with the typed text: the result list (with what
// it held before) sorted, then the items that match only at a later word, sorted too. Does nothing
// when the typed text is empty.
void FindWordPrefixMatches(const TNamedItems& source, const QString& typed, TNamedItems& result);
