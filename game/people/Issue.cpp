#include "Issue.h"

#include <array>

namespace {

const std::array<const char*, 7> PositionWords{"Far-Left",     "Left",  "Center-Left", "Center",
                                               "Center-Right", "Right", "Far-Right"};

const std::array<const char*, 11> StrengthNames{
    "Non-existent", "Extremely Weak", "Very Weak", "Weak",        "Below average",
    "Average",      "Above average",  "Strong",    "Very Strong", "Exceptionally Strong",
    "Legendary"};

} // namespace

TIssuePosition::TIssuePosition(int value, bool strength) {
    SetValue(value, strength);
}

void TIssuePosition::SetValue(int value, bool strength) {
    Value = value;
    ValueText = TIssue::Text(value, strength);
}

void TIssue::AddPosition(std::unique_ptr<TIssuePosition> position) {
    Positions.push_back(std::move(position));
}

void TIssue::AddStrengthPositions() {
    for (int strength = 0; strength <= 10; ++strength) {
        auto position = std::make_unique<TIssuePosition>(strength, true);
        TextOf(position->Id, strength, true);
        position->Description = Text(strength, true);
        position->Fundraising = 0;
        AddPosition(std::move(position));
    }
}

int TIssue::Parse(const QString& text) {
    const QString upper = text.toUpper();
    for (std::size_t i = 0; i < PositionWords.size(); ++i)
        if (upper == QString::fromLatin1(PositionWords[i]).toUpper())
            return static_cast<int>(i) + 1;
    for (int strength = 0; strength <= 10; ++strength)
        if (upper == QStringLiteral("STRENGTH%1").arg(strength))
            return strength;
    return -1;
}

QString TIssue::Text(int value, bool strength) {
    if (strength) {
        // A strength the scale does not name keeps its number, so the player still sees the value.
        const bool named = value >= 0 && value < static_cast<int>(StrengthNames.size());
        const QString name = named ? QString::fromLatin1(StrengthNames[static_cast<std::size_t>(value)])
                                   : QStringLiteral("Unknown");
        return name + QStringLiteral(", ") + QString::number(value);
    }
    if (value < 1 || value > static_cast<int>(PositionWords.size()))
        return QStringLiteral("Unknown");
    return QString::fromLatin1(PositionWords[static_cast<std::size_t>(value - 1)]);
}

QString& TIssue::TextOf(QString& result, int value, bool strength) {
    result = Text(value, strength);
    return result;
}
