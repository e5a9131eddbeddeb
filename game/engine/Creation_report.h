#pragma once
// What game creation found wrong in a campaign. A fault creation can pass over becomes a report line and
// reading goes on; the caller shows the report once the game exists. A fault it cannot pass over (a required
// value missing, or a text that does not convert) ends creation with one ECreationError naming the file, the
// element and the text, and no game is made. Creation never opens a window itself.

#include "Date_value.h"

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

struct TCreationReportLine {
    QString File;
    // Where the value sits in the file, from the root element, "/" between elements and "@" before an
    // attribute: "scenario/money_coefficient", "scenario/poll@cost_seat". An element among siblings of its
    // name shows its id or its place counted from 1: "endorsers/endorser[NRA]", "targets/target[2]".
    QString Element;
    QString Message;
};

class TCreationReport {
public:
    void Add(const QString& file, const QString& element, const QString& message);
    const std::vector<TCreationReportLine>& Lines() const { return lines; }
    bool IsEmpty() const { return lines.empty(); }
    // One "file, element: message" text per line, in the order found.
    QStringList Texts() const;

private:
    std::vector<TCreationReportLine> lines;
};

class ECreationError : public std::runtime_error {
public:
    // problem says what is wrong with the text ("is not a whole number", "is missing", ...).
    ECreationError(const QString& file, const QString& element, const QString& text, const QString& problem);
    const QString& File() const { return file; }
    const QString& Element() const { return element; }
    const QString& Text() const { return text; }
    // "file, element: 'text' problem"
    const QString& Message() const { return message; }

private:
    QString file;
    QString element;
    QString text;
    QString message;
};

// The strict conversions every creation reader uses: a text that does not convert ends creation with the file
// and the element named. Reals accept "." or "," whatever the user's locale, and never NaN, an infinity or a
// magnitude beyond which a double no longer holds every whole number; dates are read as the campaign files
// write them.
namespace CreationRead {
int Whole(const QString& file, const QString& element, const QString& text);
double Real(const QString& file, const QString& element, const QString& text);
TDateValue Date(const QString& file, const QString& element, const QString& text);
// The same for a value the game can only use within lo..hi: outside it ends creation, naming the range.
int WholeIn(const QString& file, const QString& element, const QString& text, int lo, int hi);
double RealIn(const QString& file, const QString& element, const QString& text, double lo, double hi);
// A required value that is absent.
[[noreturn]] void Missing(const QString& file, const QString& element);
} // namespace CreationRead
