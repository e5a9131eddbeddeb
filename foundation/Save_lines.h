#pragma once
// Saved games are UTF-8 text, one value per LF-ended line. The writer escapes CR, LF and backslash so that
// no value can split into two lines; the reader undoes the escapes, tells the end of the file apart from an
// empty line and turns every value it cannot use into one exception, so that a load either completes or
// stops with a clear message.

#include <cstddef>
#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

// The growing bytes of a save. Large savers may take what has been written so far and pass it on to the
// file, leaving the writer empty for the next lines.
class TSaveWriter {
public:
    const QByteArray& Bytes() const { return bytes; }
    QByteArray TakeBytes();
    bool IsEmpty() const { return bytes.isEmpty(); }
    // The text escaped, in UTF-8, then LF.
    void AddLine(const QString& text);
    // The absent-object mark, the one line written as it stands.
    void AddNullMark();
    // Lines already in their saved form (escaped, each ended by LF), as a bulk writer makes them.
    void AddSavedLines(const char* lines, qsizetype size) {
        // Grown by doubling: a whole save is built of many such runs.
        const qsizetype needed = bytes.size() + size;
        if (bytes.capacity() < needed)
            bytes.reserve(needed > 2 * bytes.capacity() ? needed : 2 * bytes.capacity());
        bytes.append(lines, size);
    }

private:
    QByteArray bytes;
};

// The line of an absent object. Write it with WriteLine(writer, nullptr) and test for it with TakeNull: a
// text equal to it is written escaped, so that it reads back as that text.
inline const QString NullLineText = QStringLiteral("NULL");

// Every overload writes one line. Only the listed types are accepted: anything else (a char, a float, a
// Currency, a pointer) must be converted on purpose by the caller, so that no value silently takes the form
// of another type.
void WriteLine(TSaveWriter& writer, const QString& text);
void WriteLine(TSaveWriter& writer, const char* utf8Text);
void WriteLine(TSaveWriter& writer, int value);
void WriteLine(TSaveWriter& writer, long value);
void WriteLine(TSaveWriter& writer, long long value);
void WriteLine(TSaveWriter& writer, unsigned value);
void WriteLine(TSaveWriter& writer, bool value);
void WriteLine(TSaveWriter& writer, double value);
// An absent object.
void WriteLine(TSaveWriter& writer, std::nullptr_t);
template <typename T> void WriteLine(TSaveWriter&, T) = delete;

// Raised for a save that ends early or holds a value of the wrong kind. Message() is ready to show.
class EDamagedSave : public std::runtime_error {
public:
    EDamagedSave(const QString& source, int line, const QString& problem);
    const QString& Message() const { return text; }
    int Line() const { return lineNumber; }

private:
    QString text;
    int lineNumber;
};

class TSaveReader {
public:
    // The bytes of a whole save; UTF-8, or Windows-1252 when they are not valid UTF-8. The source (usually
    // the file's name) only goes into messages.
    explicit TSaveReader(const QByteArray& bytes, const QString& source = QString());

    bool AtEnd() const { return next >= lineCount; }
    // The number of the line the next read takes, counting from 1.
    int LineNumber() const { return static_cast<int>(next) + 1; }
    // Lines not read yet; lets a reader check a count against what the file can still hold.
    qsizetype LinesLeft() const { return lineCount - next; }
    const QString& Source() const { return source; }

    // The next line, or nothing at the end of the file.
    std::optional<QString> TryReadText();
    // The typed reads throw EDamagedSave at the end of the file and on a line that is not of their kind.
    QString ReadText();
    int ReadInt();
    long long ReadInt64();
    unsigned ReadUnsigned();
    bool ReadBool();
    // A decimal point or comma, as every reader of the program takes them. NaN, an infinity, or a magnitude
    // above 2^53 (where a double stops holding every whole number, far beyond any sum, count or date of a
    // game) is a damaged save: no rule of the game can use it.
    double ReadReal();
    // True, and the line taken, when the next line is the absent-object mark; otherwise nothing is taken.
    bool TakeNull();
    // The next line as it stands (escapes and all), for a bulk reader that parses its own values; the end of
    // the file is reported as the typed reads report it. The view lives as long as the reader.
    QStringView TakeRawLine(const char* expected) { return Take(expected); }

    // Reports the line last read as unusable, for checks the typed reads cannot make (a count out of range,
    // an unknown kind).
    [[noreturn]] void Fail(const QString& problem) const;

private:
    // Lines are found as they are read, so that a save of millions of lines is held as one text.
    QStringView TakeLine();
    QStringView Take(const char* expected);
    [[noreturn]] void FailAt(int line, const QString& problem) const;

    QString text;
    qsizetype lineCount = 0;
    // Where the next line starts, and how many lines were taken.
    qsizetype position = 0;
    qsizetype next = 0;
    // The line taken last, for messages.
    QStringView last;
    QString source;
};
