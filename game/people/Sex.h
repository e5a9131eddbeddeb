#pragma once
// A candidate's or running mate's sex as the campaign gives it: 0 male, 1 female. Any other value is
// neither, so a damaged value never picks the wrong words.

#include <QString>

struct TSex {
    int Value = 0;

    bool IsMale() const { return Value == 0; }
    bool IsFemale() const { return Value == 1; }

    // 0 for the word male in any letter case, untrimmed; every other text, the empty one included, gives 1.
    static int Parse(const QString& text) { return text.toUpper() == QLatin1String("MALE") ? 0 : 1; }
};
