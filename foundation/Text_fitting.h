#pragma once
// Making texts fit the fixed widths of labels and memos, and cleaning lines read from text files.
// Widths come from a text measurer, so the rules run and are tested without a window.

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

// The width of a text set on one line, in the units of control widths. The empty text measures 0.
class TTextMeasurer {
public:
    virtual ~TTextMeasurer() = default;
    virtual double TextWidth(const QString& text) const = 0;
};

// Measures with a font as Qt lays it out; needs a QGuiApplication (offscreen is enough).
class TFontTextMeasurer : public TTextMeasurer {
public:
    explicit TFontTextMeasurer(const QFont& font);
    // A font given by family and size in pixels, as labels name theirs.
    TFontTextMeasurer(const QString& family, int pixelSize);
    double TextWidth(const QString& text) const override;

private:
    QFontMetricsF metrics;
};

// The text unchanged when it fits the width; otherwise as many of its first characters as fit with the
// suffix after them, down to the suffix alone.
QString FitTextToWidth(const QString& text, const QString& suffix, int width, const TTextMeasurer& measurer);
QString FitTextToWidth(const QString& text, const QString& suffix, int width, const QString& fontFamily,
                       int fontSize);

// Appends the lines of the text broken character by character for the limit, looking one word ahead at
// every space. A line that ends at a space keeps it. The empty text gives one empty line.
void WrapTextToWidth(const QString& text, QStringList& lines, double limit, const TTextMeasurer& measurer);
// Each paragraph wrapped on its own, its lines appended in order: how the message dialog fills its memo.
void WrapParagraphsToWidth(const QStringList& paragraphs, QStringList& lines, double limit,
                           const TTextMeasurer& measurer);

// Appends the lines of the text broken word by word for a control of the given width: a line fits when its
// width plus 1 is not above the control's. A word too wide for the control is set on lines of its own,
// broken between characters. The empty text adds no line.
void WrapTextToControl(const QString& text, double controlWidth, const TTextMeasurer& measurer,
                       QStringList& lines);
// Reads the next word of the text for WrapTextToControl: the first character (a space too, unless at the
// start of a line, where one leading space is dropped) and what follows up to the next space. Rest, which
// holds the text on entry, loses exactly the characters read.
QString TakeNextWord(const QString& text, QString& rest, bool atLineStart);

// What follows the first space; a text of one character, or without a space, comes back unchanged.
QString TextAfterFirstSpace(const QString& text);

// Removes the lines that are blank or whose first non-blank characters are "//" (blanks: codes 0 to 32).
void RemoveBlankAndCommentLines(QStringList& lines);
// Removes the blanks at both ends of every line.
void TrimTextLines(QStringList& lines);
