#pragma once
// One story of the daily news: a headline about a player and an issue, its size (extent) and its slant for
// or against the player. Its id stays the same on the copies the news makes of it from day to day, so spin
// allocations, which name a story by id, keep applying to it.

#include "Save_lines.h"

#include <QString>

class TGameEngine;
class TIssue;
class TPlayer;

class TNewsStory {
public:
    // 0 ordinary (closed to spin by its first spin phase), 2 open to spin until it exhausts itself, 3 gone
    // after one day.
    enum TKind { Ordinary = 0, Lasting = 2, OneDay = 3 };

    explicit TNewsStory(const QString& id = QString()) : Id(id) {}
    // Copies every field, the id included.
    TNewsStory(const TNewsStory&) = default;
    TNewsStory& operator=(const TNewsStory&) = default;

    QString Id;
    int Kind = Ordinary;
    // Not owned; none when null.
    TPlayer* Player = nullptr;
    TIssue* Issue = nullptr;
    int Extent = 0;
    // Above 0 favourable to the player, below 0 harmful.
    int Slant = 0;
    // Kept, copied and saved; no rule reads them.
    int ReservedA = 0;
    int ReservedB = 5;
    QString Headline = QStringLiteral("empty");
    int ReservedC = 0;
    bool OpenToSpin = true;
    // Made today and not yet through the day's ranking.
    bool Fresh = true;
    // Not saved.
    bool Neutralized = false;
    QString SpinReport;

    int GetPower() const { return Extent * Slant; }
    bool IsExpired() const { return Extent <= 0; }

    // Eleven lines; the id is the day's to write. The player is named by its leader's id, the issue by its
    // id.
    void Save(TSaveWriter& writer) const;
    // A player or issue that is not the absent-object line and names nothing of the engine is a damaged save.
    void Load(TSaveReader& reader, const TGameEngine& engine);
};
