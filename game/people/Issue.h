#pragma once
// Issues and the values a stance on them can take. A position issue has seven steps from "Far-Left" (1) to
// "Far-Right" (7); an attribute issue is a strength from 0 ("Non-existent") to 10 ("Legendary").

#include <memory>
#include <QString>
#include <vector>

// One value an issue can take, with the texts shown for it.
class TIssuePosition {
public:
    TIssuePosition(int value, bool strength);
    // Keeps Value and ValueText in step; the only way either changes.
    void SetValue(int value, bool strength);

    QString Id;
    QString ValueText;
    int Value = 0;
    QString Description;
    int Fundraising = 0;
};

class TIssue {
public:
    // 0 for an attribute issue, 1 for a position issue (also an issue the campaign does not describe).
    int Type = 1;
    // In reading order; an attribute issue holds one per strength, at the index of its strength.
    std::vector<std::unique_ptr<TIssuePosition>> Positions;

    bool IsAttribute() const { return Type == 0; }
    void AddPosition(std::unique_ptr<TIssuePosition> position);
    // The eleven strengths of an attribute issue, each named by its strength text.
    void AddStrengthPositions();

    // "FAR-LEFT".."FAR-RIGHT" give 1..7 and "STRENGTH0".."STRENGTH10" give 0..10, in any case and untrimmed;
    // anything else gives -1.
    static int Parse(const QString& text);
    // The strength text ("Average, 5") when strength is set, else the position word ("Center-Left"), and
    // "Unknown" for a position outside 1..7. Position words name attributes in endorsers.xml, so their
    // spelling is part of that file's format.
    static QString Text(int value, bool strength);
    static QString& TextOf(QString& result, int value, bool strength);
};

// The issues of the game, of a unit or of a player, in campaign order.
class TIssues {
public:
    std::vector<std::unique_ptr<TIssue>> Items;

    int GetIssueCount() const { return static_cast<int>(Items.size()); }
};
