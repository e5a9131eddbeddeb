#pragma once
// A person's name and picture as a campaigner's record keeps them and the saved game carries them.

#include "Save_lines.h"

#include <QString>

struct TName {
    QString First;
    QString Last;
    QString Title;
    // Kept by every edition; only the congressional edition saves it.
    QString Fourth;

    // First, last, title, and the fourth line in the congressional edition only.
    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader);
};

struct TPortrait {
    // 2 marks a surrogate's picture, kept in the surrogates' picture folder.
    int Kind = 0;
    QString Large;
    QString Small;

    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader);
};
