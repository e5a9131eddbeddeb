#include "Text_fitting.h"

#include <cmath>

namespace {
bool IsBlank(QChar c) {
    return c.unicode() <= 32;
}

QString WithoutLeadingBlanks(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && IsBlank(text.at(first)))
        ++first;
    return text.mid(first);
}

QString WithoutTrailingBlanks(const QString& text) {
    qsizetype last = text.size();
    while (last > 0 && IsBlank(text.at(last - 1)))
        --last;
    return text.left(last);
}

// The space at index i (0-based) with the word after it, up to the next space or the end.
QString LookAheadAtSpace(const QString& text, qsizetype i) {
    const qsizetype nextSpace = text.indexOf(QLatin1Char(' '), i + 1);
    const qsizetype end = nextSpace < 0 ? text.size() : nextSpace;
    return text.mid(i, end - i);
}

// How many of the word's first characters fit on a line of their own; at least one, so that every line
// uses something up, and never half of a surrogate pair.
qsizetype FittingPrefixLength(const QString& word, double controlWidth, const TTextMeasurer& measurer) {
    qsizetype length = word.size();
    while (length > 1 && measurer.TextWidth(word.left(length)) + 1 > controlWidth)
        --length;
    if (length < word.size() && word.at(length - 1).isHighSurrogate())
        length += length == 1 ? 1 : -1;
    return length;
}

void AddWordOnLinesOfItsOwn(QString word, double controlWidth, const TTextMeasurer& measurer,
                            QStringList& lines) {
    while (!word.isEmpty()) {
        const qsizetype length = FittingPrefixLength(word, controlWidth, measurer);
        lines << word.left(length);
        word.remove(0, length);
    }
}
} // namespace

TFontTextMeasurer::TFontTextMeasurer(const QFont& font) : metrics(font) {}

TFontTextMeasurer::TFontTextMeasurer(const QString& family, int pixelSize)
    : metrics([&] {
          QFont font(family);
          if (pixelSize > 0)
              font.setPixelSize(pixelSize);
          return font;
      }()) {}

double TFontTextMeasurer::TextWidth(const QString& text) const {
    return text.isEmpty() ? 0.0 : metrics.horizontalAdvance(text);
}

QString FitTextToWidth(const QString& text, const QString& suffix, int width, const TTextMeasurer& measurer) {
    if (measurer.TextWidth(text) <= width)
        return text;
    // The loop compares whole widths on purpose: a candidate a fraction over the width still fits.
    QString candidate = text;
    while (!candidate.isEmpty() && std::trunc(measurer.TextWidth(candidate + suffix)) > width)
        candidate.chop(1);
    return candidate + suffix;
}

QString FitTextToWidth(const QString& text, const QString& suffix, int width, const QString& fontFamily,
                       int fontSize) {
    return FitTextToWidth(text, suffix, width, TFontTextMeasurer(fontFamily, fontSize));
}

void WrapTextToWidth(const QString& text, QStringList& lines, double limit, const TTextMeasurer& measurer) {
    if (text.isEmpty()) {
        lines << QString();
        return;
    }
    // Every pass places one character, so the loop ends whatever the limit.
    QString line;
    for (qsizetype p = 0; p < text.size(); ++p) {
        line += text.at(p);
        const QString lookAhead = text.at(p) == QLatin1Char(' ') ? LookAheadAtSpace(text, p) : QString();
        const bool full = measurer.TextWidth(line) + measurer.TextWidth(lookAhead) + 2 >= limit;
        if (full || p + 1 == text.size()) {
            lines << line;
            line.clear();
        }
    }
}

void WrapParagraphsToWidth(const QStringList& paragraphs, QStringList& lines, double limit,
                           const TTextMeasurer& measurer) {
    for (const QString& paragraph : paragraphs)
        WrapTextToWidth(paragraph, lines, limit, measurer);
}

void WrapTextToControl(const QString& text, double controlWidth, const TTextMeasurer& measurer,
                       QStringList& lines) {
    const auto fits = [&](const QString& candidate) {
        return measurer.TextWidth(candidate) + 1 <= controlWidth;
    };
    QString remaining = text;
    while (!remaining.isEmpty()) {
        QString line;
        bool atLineStart = true;
        bool lineEnded = false;
        while (!lineEnded) {
            QString rest = remaining;
            const QString word = TakeNextWord(remaining, rest, atLineStart);
            if (fits(line + word)) {
                remaining = rest;
                line += word;
                lineEnded = remaining.isEmpty();
            } else if (line.isEmpty() && !word.isEmpty()) {
                // Left on the next line, a word this wide would never be placed: it gets lines of its own.
                remaining = rest;
                AddWordOnLinesOfItsOwn(word, controlWidth, measurer, lines);
                break;
            } else if (line.isEmpty()) {
                remaining = rest; // an empty word still uses up a space
                lineEnded = remaining.isEmpty();
            } else {
                lineEnded = true;
            }
            atLineStart = false;
        }
        if (lineEnded)
            lines << line;
    }
}

QString TakeNextWord(const QString& text, QString& rest, bool atLineStart) {
    QString word;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (i > 0 && c == QLatin1Char(' '))
            break;
        rest.remove(0, 1);
        if (!(atLineStart && c == QLatin1Char(' ')))
            word += c;
    }
    return word;
}

QString TextAfterFirstSpace(const QString& text) {
    if (text.size() == 1)
        return text;
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    return space < 0 ? text : text.mid(space + 1);
}

void RemoveBlankAndCommentLines(QStringList& lines) {
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString stripped = WithoutLeadingBlanks(lines.at(i));
        if (stripped.isEmpty() || stripped.startsWith(QLatin1String("//")))
            lines.removeAt(i);
    }
}

void TrimTextLines(QStringList& lines) {
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        lines[i] = WithoutTrailingBlanks(WithoutLeadingBlanks(lines.at(i)));
}
