#pragma once
// Which pictures show a person: the picture folder by kind, and the file names of the large and the small
// picture as the campaign gives them. Holds no picture: one is read from the campaign folder when a window
// asks for it.

#include "Save_lines.h"

#include <QImage>
#include <QString>

class TGameEngine;

struct TPortrait {
    // 0 a candidate, 1 a running mate (both in the candidates' folder), 2 a surrogate; any other kind is
    // looked for in the surrogates' folder.
    int Kind = 0;
    // Relative to the kind's folder, extension included; empty when the person has no picture of that size.
    QString ImageLarge;
    QString ImageSmall;

    // The campaign folder (no trailing separator), "/party_images/", the kind's folder and the file name.
    QString PicturePath(const QString& campaignFolder, bool large) const;
    // The picture read from the campaign folder; a null image when the name is empty, is no plain file name
    // (a path, "." or "..") or names nothing readable, so the window keeps what it showed.
    QImage LoadPicture(const QString& campaignFolder, bool large) const;
    // The same from the folder of the campaign the engine plays.
    QImage LoadPicture(const TGameEngine& engine, bool large) const;

    // The kind, the large name, the small name.
    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader);
};
