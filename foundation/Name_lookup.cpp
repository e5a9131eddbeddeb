#include "Name_lookup.h"

#include <algorithm>
#include <QCollator>
#include <QLocale>

namespace {
const QString Placeholder = QStringLiteral("None");

QString Capitals(const QString& text) {
    return QLocale().toUpper(text);
}

// The n characters of the text from position start, compared in capitals with the key.
bool MatchesAt(const QString& text, qsizetype start, qsizetype n, const QString& key) {
    return Capitals(text.mid(start, n)) == key;
}

bool IsPlaceholderAt(const QString& text, qsizetype index) {
    return index == 0 && text == Placeholder;
}

void SortByText(TNamedItems& items) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items.begin(), items.end(), [&collator](const TNamedItem& a, const TNamedItem& b) {
        return collator.compare(a.text.toCaseFolded(), b.text.toCaseFolded()) < 0;
    });
}
} // namespace

int FindListIndexByPrefix(const QStringList& items, const QString& typed) {
    const QString key = Capitals(typed);
    for (qsizetype i = 0; i < items.size(); ++i)
        if (MatchesAt(items[i], 0, typed.size(), key) && !IsPlaceholderAt(items[i], i))
            return int(i);
    return -1;
}

int WordPrefixIndex(const QString& item, const QString& typed) {
    const QString key = Capitals(typed);
    int word = 0;
    for (qsizetype i = 0; i < item.size(); ++i) {
        const bool startsWord = item[i] != QLatin1Char(' ') && (i == 0 || item[i - 1] == QLatin1Char(' '));
        if (!startsWord)
            continue;
        if (MatchesAt(item, i, typed.size(), key))
            return word;
        ++word;
    }
    return -1;
}

void FindWordPrefixMatches(const TNamedItems& source, const QString& typed, TNamedItems& result) {
    if (typed.isEmpty())
        return;
    TNamedItems laterWordMatches;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const TNamedItem& item = source[i];
        if (IsPlaceholderAt(item.text, i))
            continue;
        const int word = WordPrefixIndex(item.text, typed);
        if (word == 0)
            result.append(item);
        else if (word > 0)
            laterWordMatches.append(item);
    }
    SortByText(result);
    SortByText(laterWordMatches);
    result.append(laterWordMatches);
}
