#pragma once
// A media interviewer of the campaign: the position it leans to, how widely it is seen (0 low to 2 high) and
// how contentious its questions are (1 low to 3 high). The two levels count from different origins on
// purpose: the news power of an interview is the visibility plus one.

#include "Save_lines.h"

#include <QString>

class TInterviewer {
public:
    TInterviewer();

    QString Name = QStringLiteral("None");
    // 1 "Far-Left" to 7 "Far-Right"; -1 when the campaign's word is no position.
    int Stance;
    int Visibility = 1;
    int Contentiousness = 1;

    // "LOW", "MED", "HIGH" in any case, untrimmed; anything else is low. 0..2 and 1..3.
    static int ParseLevel(const QString& text);
    static int ParseLevelAnsi(const QString& text);

    void Save(TSaveWriter& writer) const;
    void Load(TSaveReader& reader);
};
