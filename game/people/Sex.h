#pragma once
// A candidate's or running mate's sex as the campaign gives it: 0 male, 1 female. Any other value is
// neither, so a damaged value never picks the wrong words.

struct TSex {
    int Value = 0;

    bool IsMale() const { return Value == 0; }
    bool IsFemale() const { return Value == 1; }
};
