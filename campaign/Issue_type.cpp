#include "Issue_type.h"

#include <array>

namespace {

constexpr std::array<const char*, 7> PositionWords{"Far-Left",     "Left",  "Center-Left", "Center",
                                                   "Center-Right", "Right", "Far-Right"};

constexpr std::array<const char*, 11> StrengthWords{
    "Non-existent", "Extremely Weak", "Very Weak", "Weak",        "Below average",
    "Average",      "Above average",  "Strong",    "Very Strong", "Exceptionally Strong",
    "Legendary"};

constexpr std::array<const char*, 4> ImportanceWords{"Low", "Medium", "High", "Very High"};

template <std::size_t N> QString WordAt(const std::array<const char*, N>& words, int index) {
    if (index < 0 || index >= static_cast<int>(N))
        return QString();
    return QString::fromLatin1(words[static_cast<std::size_t>(index)]);
}

// The index of the word equal to the upper-cased text, or -1.
template <std::size_t N> int IndexOfUpper(const std::array<const char*, N>& words, const QString& upper) {
    for (std::size_t i = 0; i < N; ++i)
        if (upper == QString::fromLatin1(words[i]).toUpper())
            return static_cast<int>(i);
    return -1;
}

} // namespace

int ParseIssueType(const QString& typeText) {
    return typeText.toUpper() == QLatin1String("ATTRIBUTE") ? IssueKindAttribute : IssueKindPosition;
}

int ParseIssueValue(const QString& word) {
    const QString upper = word.toUpper();
    const int position = IndexOfUpper(PositionWords, upper);
    if (position >= 0)
        return position + 1;
    for (int strength = 0; strength < static_cast<int>(StrengthWords.size()); ++strength)
        if (upper == QLatin1String("STRENGTH") + QString::number(strength))
            return strength;
    return -1;
}

QString IssuePositionWord(int position) {
    return WordAt(PositionWords, position - 1);
}

QString IssueStrengthWord(int strength) {
    return WordAt(StrengthWords, strength);
}

int ParseIssueImportance(const QString& word) {
    const int index = IndexOfUpper(ImportanceWords, word.toUpper());
    return index < 0 ? -1 : index + 1;
}

QString IssueImportanceWord(int level) {
    const QString word = WordAt(ImportanceWords, level - 1);
    return word.isEmpty() ? QStringLiteral("Error") : word;
}
