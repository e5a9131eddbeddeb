#include "Save_lines.h"

#include "Convert_error.h"
#include "Number_text.h"
#include "Text_decoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
// A text that equals the absent-object mark is written with a backslash in front, so that it reads back
// as the text and never as an absent object.
QString EscapeLineText(const QString& text) {
    if (text == NullLineText)
        return QLatin1Char('\\') + NullLineText;
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else
            escaped += c;
    }
    return escaped;
}

// A backslash before anything but n, r or another backslash is kept as it stands, so a line that a
// person edited by hand still reads as it looks.
QString UnescapeLineText(QStringView line) {
    if (!line.contains(QLatin1Char('\\')))
        return line.toString();
    if (line.size() == NullLineText.size() + 1 && line.endsWith(NullLineText))
        return NullLineText;
    QString text;
    text.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c != QLatin1Char('\\') || i + 1 == line.size()) {
            text += c;
            continue;
        }
        const QChar escaped = line.at(i + 1);
        if (escaped == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (escaped == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else if (escaped == QLatin1Char('\\'))
            text += QLatin1Char('\\');
        else {
            text += c;
            continue;
        }
        ++i;
    }
    return text;
}

// Saves carry no byte-order mark, so a U+FEFF at the very start is the first character of a text.
QString DecodeSave(const QByteArray& bytes) {
    return DecodeUtf8OrWindows1252(bytes, TByteOrderMark::Keep);
}

// LF ends a line; CR LF and a lone CR are accepted too, for a save that passed through an editor. Escaped
// values hold neither, so every break here is a real line end. A last line without its LF still counts.
// The end of the line that starts at start: the place of its break, or the text's size.
qsizetype LineEnd(const QString& text, qsizetype start) {
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    qsizetype i = start;
    while (i < size && data[i] != QLatin1Char('\n') && data[i] != QLatin1Char('\r'))
        ++i;
    return i;
}

// Where the line after the one ending at end starts.
qsizetype NextLineStart(const QString& text, qsizetype end) {
    if (end >= text.size())
        return end;
    if (text.at(end) == QLatin1Char('\r') && end + 1 < text.size() && text.at(end + 1) == QLatin1Char('\n'))
        return end + 2;
    return end + 1;
}

qsizetype CountLines(const QString& text) {
    qsizetype count = 0;
    for (qsizetype start = 0; start < text.size(); start = NextLineStart(text, LineEnd(text, start)))
        ++count;
    return count;
}

// A real in the form the writer makes, read without building a text; nothing when the line is in another
// form, which the general conversion then judges.
std::optional<double> ReadPlainReal(QStringView line) {
    constexpr qsizetype longest = 40;
    if (line.isEmpty() || line.size() > longest)
        return std::nullopt;
    char digits[longest];
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = line.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u'e' || c == u'E'))
            return std::nullopt;
        digits[i] = static_cast<char>(c);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits, digits + line.size(), value);
    if (error != std::errc() || end != digits + line.size())
        return std::nullopt;
    return value;
}

QString Quoted(QStringView line) {
    constexpr qsizetype shown = 40;
    const QString cut =
        line.size() > shown ? line.left(shown).toString() + QStringLiteral("...") : line.toString();
    return QLatin1Char('"') + cut + QLatin1Char('"');
}
} // namespace

QByteArray TSaveWriter::TakeBytes() {
    QByteArray taken;
    taken.swap(bytes);
    return taken;
}

void TSaveWriter::AddLine(const QString& text) {
    // Nearly every line of a save is plain ASCII with nothing to escape (numbers, ids): its bytes are its
    // characters, copied straight in. A save holds millions of lines.
    const qsizetype size = text.size();
    const QChar* data = text.constData();
    bool plain = text != NullLineText;
    for (qsizetype i = 0; i < size && plain; ++i) {
        const char16_t c = data[i].unicode();
        plain = c < 0x80 && c != u'\\' && c != u'\n' && c != u'\r';
    }
    if (!plain) {
        bytes += EscapeLineText(text).toUtf8();
        bytes += '\n';
        return;
    }
    const qsizetype at = bytes.size();
    if (bytes.capacity() < at + size + 1)
        bytes.reserve(std::max(2 * bytes.capacity(), at + size + 1));
    bytes.resize(at + size + 1);
    char* out = bytes.data() + at;
    for (qsizetype i = 0; i < size; ++i)
        out[i] = static_cast<char>(data[i].unicode());
    out[size] = '\n';
}

void TSaveWriter::AddNullMark() {
    bytes += NullLineText.toLatin1();
    bytes += '\n';
}

void WriteLine(TSaveWriter& writer, const QString& text) {
    writer.AddLine(text);
}
void WriteLine(TSaveWriter& writer, const char* utf8Text) {
    writer.AddLine(QString::fromUtf8(utf8Text));
}
void WriteLine(TSaveWriter& writer, int value) {
    writer.AddLine(QString::number(value));
}
void WriteLine(TSaveWriter& writer, long value) {
    writer.AddLine(QString::number(value));
}
void WriteLine(TSaveWriter& writer, long long value) {
    writer.AddLine(QString::number(value));
}
void WriteLine(TSaveWriter& writer, unsigned value) {
    writer.AddLine(QString::number(value));
}
void WriteLine(TSaveWriter& writer, bool value) {
    writer.AddLine(value ? QStringLiteral("1") : QStringLiteral("0"));
}
void WriteLine(TSaveWriter& writer, double value) {
    writer.AddLine(ExactRealText(value));
}
void WriteLine(TSaveWriter& writer, std::nullptr_t) {
    writer.AddNullMark();
}

EDamagedSave::EDamagedSave(const QString& source, int line, const QString& problem)
    : std::runtime_error(problem.toStdString()), lineNumber(line) {
    const QString where = source.isEmpty() ? QStringLiteral("The saved game")
                                           : QStringLiteral("The saved game \"%1\"").arg(source);
    // All at once: a file name or a problem holding "%1" must not take the place of the line number.
    text = QStringLiteral("%1 is damaged at line %2: %3.").arg(where, QString::number(line), problem);
}

TSaveReader::TSaveReader(const QByteArray& bytes, const QString& source)
    : text(DecodeSave(bytes)), lineCount(CountLines(text)), source(source) {}

QStringView TSaveReader::TakeLine() {
    const qsizetype end = LineEnd(text, position);
    last = QStringView(text).sliced(position, end - position);
    position = NextLineStart(text, end);
    ++next;
    return last;
}

std::optional<QString> TSaveReader::TryReadText() {
    if (AtEnd())
        return std::nullopt;
    return UnescapeLineText(TakeLine());
}

QStringView TSaveReader::Take(const char* expected) {
    if (AtEnd())
        FailAt(LineNumber(),
               QStringLiteral("the file ends where %1 was expected").arg(QLatin1String(expected)));
    return TakeLine();
}

QString TSaveReader::ReadText() {
    return UnescapeLineText(Take("a text"));
}

int TSaveReader::ReadInt() {
    int value = 0;
    if (!ParseWholeNumber(Take("a whole number"), value))
        Fail(QStringLiteral("%1 is not a whole number").arg(Quoted(last)));
    return value;
}

long long TSaveReader::ReadInt64() {
    qint64 value = 0;
    if (!ParseWholeNumber(Take("a whole number"), value))
        Fail(QStringLiteral("%1 is not a whole number").arg(Quoted(last)));
    return value;
}

unsigned TSaveReader::ReadUnsigned() {
    qint64 value = 0;
    if (!ParseWholeNumber(Take("a whole number"), value) || value < 0 ||
        value > std::numeric_limits<unsigned>::max())
        Fail(QStringLiteral("%1 is not a whole number from 0 up").arg(Quoted(last)));
    return static_cast<unsigned>(value);
}

bool TSaveReader::ReadBool() {
    const QStringView line = Take("a flag");
    if (line == QLatin1String("1"))
        return true;
    if (line == QLatin1String("0"))
        return false;
    Fail(QStringLiteral("%1 is not a flag (1 or 0)").arg(Quoted(line)));
}

double TSaveReader::ReadReal() {
    // 2^53: past it a double no longer holds every whole number.
    constexpr double largest = 9007199254740992.0;
    const QStringView line = Take("a number");
    double value = 0;
    if (const std::optional<double> plain = ReadPlainReal(line)) {
        value = *plain;
    } else {
        try {
            value = TextToDouble(line.toString());
        } catch (const EConvertError&) {
            Fail(QStringLiteral("%1 is not a number").arg(Quoted(line)));
        }
    }
    if (!std::isfinite(value) || std::abs(value) > largest)
        Fail(QStringLiteral("%1 is no number the game can use").arg(Quoted(line)));
    return value;
}

bool TSaveReader::TakeNull() {
    if (AtEnd())
        return false;
    const qsizetype end = LineEnd(text, position);
    if (QStringView(text).sliced(position, end - position) != NullLineText)
        return false;
    TakeLine();
    return true;
}

void TSaveReader::Fail(const QString& problem) const {
    FailAt(std::max(1, static_cast<int>(next)), problem);
}

void TSaveReader::FailAt(int line, const QString& problem) const {
    throw EDamagedSave(source, line, problem);
}
