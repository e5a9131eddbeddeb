#include "Text_fitting.h"

#include <gtest/gtest.h>

namespace {
// Every character, the space included, measures the same.
class TFixedWidthMeasurer : public TTextMeasurer {
public:
    explicit TFixedWidthMeasurer(double charWidth = 10) : charWidth(charWidth) {}
    double TextWidth(const QString& text) const override { return charWidth * text.size(); }

private:
    double charWidth;
};

// Tables write a space as a middle dot so that trailing and doubled spaces show.
QString Spaced(const char* text) {
    return QString::fromUtf8(text).replace(QChar(0xB7), QLatin1Char(' '));
}

QStringList SpacedLines(std::initializer_list<const char*> lines) {
    QStringList result;
    for (const char* line : lines)
        result << Spaced(line);
    return result;
}

QStringList SpacedAll(QStringList lines) {
    for (QString& line : lines)
        line.replace(QChar(0xB7), QLatin1Char(' '));
    return lines;
}

std::string Shown(const QStringList& lines) {
    return lines.join(QStringLiteral(" / ")).replace(QLatin1Char(' '), QChar(0xB7)).toStdString();
}
} // namespace

TEST(FitTextToWidth, ShortensFromTheEndAndAppendsTheSuffix) {
    const TFixedWidthMeasurer measurer;
    const struct {
        const char* text;
        const char* suffix;
        int width;
        const char* expected;
    } cases[] = {
        {"Springfield", "·...", 120, "Springfield"},
        {"Springfield", "·...", 110, "Springfield"},
        {"Springfield", "·...", 100, "Spring·..."},
        {"Springfield", "·...", 30, "·..."},
        {"", "·...", 0, ""},
        {"Springfield", "", 100, "Springfiel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.width));
        EXPECT_EQ(FitTextToWidth(Spaced(c.text), Spaced(c.suffix), c.width, measurer), Spaced(c.expected));
    }
}

TEST(FitTextToWidth, FirstTestIsExactButShortenedCandidatesAreComparedAsWholeWidths) {
    // 10 characters of 10.05 measure 100.5: too wide for 100. Shortened to 9 with a one-character suffix
    // the candidate measures 100.5 too, which counts as 100 and fits.
    const TFixedWidthMeasurer measurer(10.05);
    EXPECT_EQ(FitTextToWidth("abcdefghij", ".", 100, measurer), "abcdefghi.");
}

TEST(FitTextToWidth, MeasuresWithARealFont) {
    const QString text = QStringLiteral("A rather long region name for a narrow label");
    const TFontTextMeasurer measurer(QStringLiteral("Sans Serif"), 12);
    ASSERT_GT(measurer.TextWidth(text), measurer.TextWidth("A rather"));
    const int width = static_cast<int>(measurer.TextWidth(text) / 2);
    const QString fitted = FitTextToWidth(text, "..", width, QStringLiteral("Sans Serif"), 12);
    EXPECT_TRUE(fitted.endsWith(".."));
    EXPECT_LT(fitted.size(), text.size());
    EXPECT_LE(static_cast<int>(measurer.TextWidth(fitted)), width);
    EXPECT_EQ(FitTextToWidth(text, "..", width * 4, QStringLiteral("Sans Serif"), 12), text);
}

TEST(WrapTextToWidth, BreaksAtTheLimitLookingOneWordAhead) {
    const TFixedWidthMeasurer measurer;
    const struct {
        const char* text;
        double limit;
        QStringList expected;
    } cases[] = {
        {"", 100, {""}},
        {"aaa·bbb·ccc", 60, SpacedLines({"aaa·", "bbb·", "ccc"})},
        {"aaa·bbb·ccc", 100, SpacedLines({"aaa·bbb·", "ccc"})},
        {"aaa·bbb·ccc", 122, SpacedLines({"aaa·bbb·", "ccc"})},
        {"aaa·bbb·ccc", 125, SpacedLines({"aaa·bbb·ccc"})},
        {"abcdefghij", 50, {"abcde", "fghij"}},
        {"aaaa·bbb", 42, SpacedLines({"aaaa", "·", "bbb"})},
        {"aaa·", 100, SpacedLines({"aaa·"})},
        {"ab", 1, {"a", "b"}},
        {"ab", -5, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.limit));
        QStringList lines;
        WrapTextToWidth(Spaced(c.text), lines, c.limit, measurer);
        EXPECT_EQ(lines, c.expected) << Shown(lines);
    }
}

TEST(WrapTextToWidth, AppendsToTheListAndWrapsEveryParagraphOnItsOwn) {
    const TFixedWidthMeasurer measurer;
    QStringList lines{"kept"};
    WrapTextToWidth("ab", lines, 100, measurer);
    EXPECT_EQ(lines, QStringList({"kept", "ab"}));

    // As the message dialog shows them: no paragraph, no line; an empty paragraph still gives its line.
    QStringList memo;
    WrapParagraphsToWidth({}, memo, 60, measurer);
    EXPECT_TRUE(memo.isEmpty());
    WrapParagraphsToWidth({"a", "", Spaced("aaa·bbb")}, memo, 60, measurer);
    EXPECT_EQ(memo, SpacedLines({"a", "", "aaa·", "bbb"})) << Shown(memo);
}

TEST(WrapTextToControl, BreaksWordByWordKeepingTheSpacing) {
    const TFixedWidthMeasurer measurer;
    const struct {
        const char* text;
        double width;
        QStringList expected;
    } cases[] = {
        {"", 100, {}},
        {"aaa·bbb·ccc", 61, {"aaa", "bbb", "ccc"}},
        {"aaa·bbb·ccc", 71, SpacedLines({"aaa·bbb", "ccc"})},
        {"aaa·bbb·ccc", 111, SpacedLines({"aaa·bbb·ccc"})},
        {"aaa·", 100, SpacedLines({"aaa·"})},
        {"aaa··bbb", 45, SpacedLines({"aaa·", "bbb"})},
        {"··aaa", 100, SpacedLines({"·aaa"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.width));
        QStringList lines;
        WrapTextToControl(Spaced(c.text), c.width, measurer, lines);
        EXPECT_EQ(lines, c.expected) << Shown(lines);
    }
}

TEST(WrapTextToControl, AWordWiderThanTheControlGetsLinesOfItsOwn) {
    const TFixedWidthMeasurer measurer;
    const struct {
        const char* text;
        double width;
        QStringList expected;
    } cases[] = {
        {"abcdefghij", 41, {"abcd", "efgh", "ij"}},
        {"a·abcdefghij·b·c", 51, {"a", "abcde", "fghij", "b·c"}},
        {"abcdefgh·xy", 61, {"abcdef", "gh", "xy"}},
        {"abc", 5, {"a", "b", "c"}},
        {"a·b", 0, {"a", "b"}},
        {"··x", 0, {"·", "x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.width));
        QStringList lines;
        WrapTextToControl(Spaced(c.text), c.width, measurer, lines);
        EXPECT_EQ(lines, SpacedAll(c.expected)) << Shown(lines);
    }
}

TEST(WrapTextToControl, NeverSplitsASurrogatePair) {
    const TFixedWidthMeasurer measurer;
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // two code units
    QStringList lines;
    WrapTextToControl(face + face, 15, measurer, lines);
    EXPECT_EQ(lines, QStringList({face, face}));
}

TEST(TakeNextWord, ReadsOneWordAndDropsOneLeadingSpaceAtLineStart) {
    const struct {
        const char* text;
        bool atLineStart;
        const char* word;
        const char* rest;
    } cases[] = {
        {"abc·def", true, "abc", "·def"},
        {"abc·def", false, "abc", "·def"},
        {"·def", true, "def", ""},
        {"·def", false, "·def", ""},
        {"··x", true, "", "·x"},
        {"", true, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.atLineStart ? " at line start" : ""));
        QString rest = Spaced(c.text);
        EXPECT_EQ(TakeNextWord(Spaced(c.text), rest, c.atLineStart), Spaced(c.word));
        EXPECT_EQ(rest, Spaced(c.rest));
    }
}

TEST(TextAfterFirstSpace, GivesWhatFollowsTheFirstSpace) {
    const std::pair<const char*, const char*> cases[] = {
        {"aaa·bbb·ccc", "bbb·ccc"}, {"abcd", "abcd"}, {"·ccc", "ccc"}, {"ccc·", ""}, {"·", "·"}, {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TextAfterFirstSpace(Spaced(text)), Spaced(expected)) << text;
}

TEST(TextLines, CommentAndBlankLinesGoThenTheRestAreTrimmed) {
    QStringList lines =
        SpacedLines({"//·heading", "", "···", "\t//x", "scenarioA", "··scenarioB··", "a·//·b", "/x"});
    lines << QStringLiteral("\x01\x1F");
    RemoveBlankAndCommentLines(lines);
    EXPECT_EQ(lines, SpacedLines({"scenarioA", "··scenarioB··", "a·//·b", "/x"})) << Shown(lines);
    TrimTextLines(lines);
    EXPECT_EQ(lines, SpacedLines({"scenarioA", "scenarioB", "a·//·b", "/x"})) << Shown(lines);
}
