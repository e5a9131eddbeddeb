#include "Format_settings.h"
#include "Save_lines.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <QVector>

namespace {
QByteArray Written(const std::function<void(TSaveWriter&)>& write) {
    TSaveWriter writer;
    write(writer);
    return writer.Bytes();
}

std::string Printable(const QByteArray& bytes) {
    return bytes.toHex(' ').toStdString();
}

// A small record as a Load would read it, to show what a damaged save does to a caller.
struct TSample {
    QString name;
    int count = 0;
    bool active = false;
    double weight = 0;
    bool hasChild = false;
    long long votes = 0;

    void Save(TSaveWriter& writer) const {
        WriteLine(writer, name);
        WriteLine(writer, count);
        WriteLine(writer, active);
        WriteLine(writer, weight);
        if (hasChild)
            WriteLine(writer, votes);
        else
            WriteLine(writer, nullptr);
    }
    void Load(TSaveReader& reader) {
        name = reader.ReadText();
        count = reader.ReadInt();
        active = reader.ReadBool();
        weight = reader.ReadReal();
        hasChild = !reader.TakeNull();
        if (hasChild)
            votes = reader.ReadInt64();
    }
};
} // namespace

TEST(WriteLine, WritesTextAsUtf8LinesEndedByLineFeed) {
    const struct {
        const char* label;
        QStringList texts;
        QByteArray bytes;
    } cases[] = {
        {"empty text", {""}, "\n"},
        {"two lines", {"abc", "12"}, "abc\n12\n"},
        {"accent", {QString(QChar(0x00E9))}, "\xC3\xA9\n"},
        {"blanks kept", {" a b "}, " a b \n"},
        {"line feed escaped", {"a\nb"}, "a\\nb\n"},
        {"carriage return escaped", {"a\r\nb"}, "a\\r\\nb\n"},
        {"backslash escaped", {"C:\\new"}, "C:\\\\new\n"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = Written([&](TSaveWriter& w) {
            for (const QString& text : c.texts)
                WriteLine(w, text);
        });
        EXPECT_EQ(bytes, c.bytes) << c.label << ": " << Printable(bytes);
    }
}

TEST(WriteLine, ValueForms) {
    TScopedDecimalSeparator comma(QChar(','));
    const QByteArray bytes = Written([](TSaveWriter& w) {
        WriteLine(w, -42);
        WriteLine(w, INT_MIN);
        WriteLine(w, std::numeric_limits<long long>::max());
        WriteLine(w, 4294967295u);
        WriteLine(w, true);
        WriteLine(w, false);
        WriteLine(w, 2.5);
        WriteLine(w, nullptr);
        WriteLine(w, "plain");
    });
    EXPECT_EQ(bytes, "-42\n-2147483648\n9223372036854775807\n4294967295\n1\n0\n2.5\nNULL\nplain\n");
}

TEST(WriteLine, TakeBytesLeavesTheWriterEmptyForTheNextLines) {
    TSaveWriter writer;
    WriteLine(writer, "a");
    EXPECT_EQ(writer.TakeBytes(), "a\n");
    EXPECT_TRUE(writer.IsEmpty());
    WriteLine(writer, "b");
    EXPECT_EQ(writer.Bytes(), "b\n");
}

TEST(SaveReader, ReadsBackEveryValueAsWritten) {
    const QStringList texts = {"",           " spaced ",    "two\nlines",
                               "cr\rlf\r\n", "back\\slash", "\\n literal",
                               "trailing\\", "NULL text",   QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC")};
    TSaveWriter writer;
    for (const QString& text : texts)
        WriteLine(writer, text);
    WriteLine(writer, INT_MIN);
    WriteLine(writer, std::numeric_limits<long long>::min());
    WriteLine(writer, 4294967295u);
    WriteLine(writer, true);
    WriteLine(writer, 0.1);
    WriteLine(writer, -1.5e-300);

    TSaveReader reader(writer.Bytes());
    for (const QString& text : texts)
        EXPECT_EQ(reader.ReadText(), text);
    EXPECT_EQ(reader.ReadInt(), INT_MIN);
    EXPECT_EQ(reader.ReadInt64(), std::numeric_limits<long long>::min());
    EXPECT_EQ(reader.ReadUnsigned(), 4294967295u);
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_EQ(reader.ReadReal(), 0.1);
    EXPECT_EQ(reader.ReadReal(), -1.5e-300);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(SaveReader, EveryRealReadsBackToTheSameDouble) {
    // Fifteen digits would lose the last bits of these: a loaded game must go on exactly as the saved one.
    const double values[] = {1.0 / 3,
                             0.1 + 0.2,
                             -2.0 / 7,
                             1e-300 / 3,
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::min(),
                             -0.0,
                             1234567890123456.7,
                             -9007199254740992.0};
    const QByteArray bytes = Written([&](TSaveWriter& w) {
        for (const double value : values)
            WriteLine(w, value);
    });
    TSaveReader reader(bytes);
    for (const double value : values) {
        SCOPED_TRACE(value);
        const double read = reader.ReadReal();
        EXPECT_EQ(std::memcmp(&read, &value, sizeof value), 0) << read;
    }
    EXPECT_EQ(QString::fromUtf8(bytes).split('\n').first(), "0.3333333333333333");
}

// No rule of the game can use them: a save that holds one was damaged or made by hand.
TEST(SaveReader, RealsThatAreNotFiniteOrBeyondEveryFigureOfAGameAreADamagedSave) {
    const double values[] = {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::max(),
                             123456789012345678.0,
                             9007199254740994.0};
    for (const double value : values) {
        SCOPED_TRACE(value);
        TSaveReader reader(Written([&](TSaveWriter& w) {
                               WriteLine(w, 1.5);
                               WriteLine(w, value);
                           }),
                           "game.sav");
        EXPECT_EQ(reader.ReadReal(), 1.5);
        try {
            reader.ReadReal();
            ADD_FAILURE() << "accepted";
        } catch (const EDamagedSave& e) {
            EXPECT_EQ(e.Line(), 2);
            EXPECT_TRUE(e.Message().contains("is no number the game can use")) << e.Message().toStdString();
        }
    }
    TSaveReader overflowing("1e999\n");
    EXPECT_THROW(overflowing.ReadReal(), EDamagedSave);
}

// Every reader of the program takes "." or ","; a real edited by hand in a comma locale loads the same.
TEST(SaveReader, ARealWithADecimalCommaReadsAsWithAPoint) {
    TScopedDecimalSeparator point(QChar('.'));
    const struct {
        const char* line;
        double value;
    } cases[] = {{"2,5", 2.5}, {"-0,125", -0.125}, {"1,5e3", 1500.0}, {"0,1", 0.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TSaveReader reader(QByteArray(c.line) + "\n");
        EXPECT_EQ(reader.ReadReal(), c.value);
    }
}

TEST(SaveReader, TellsTheEndOfTheFileApartFromAnEmptyLine) {
    TSaveReader reader("a\n\n");
    EXPECT_EQ(reader.TryReadText(), QString("a"));
    EXPECT_EQ(reader.TryReadText(), QString(""));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.TryReadText(), std::nullopt);
    try {
        reader.ReadText();
        FAIL() << "no exception at the end of the file";
    } catch (const EDamagedSave& e) {
        EXPECT_EQ(e.Line(), 3);
        EXPECT_EQ(e.Message(),
                  "The saved game is damaged at line 3: the file ends where a text was expected.");
    }
}

TEST(SaveReader, AcceptsOtherLineEndsAndAMissingLastLineFeed) {
    const struct {
        const char* label;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"no last LF", "a\nb", {"a", "b"}},
        {"empty file", "", {}},
        {"one empty line", "\n", {""}},
        // Saves are written without a byte-order mark, so U+FEFF at the start is text.
        {"U+FEFF at the start",
         "\xEF\xBB\xBF"
         "a\n",
         {QString(QChar(0xFEFF)) + "a"}},
        {"Windows-1252", "caf\xE9 \x80\n", {QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TSaveReader reader(c.bytes);
        QStringList lines;
        while (const auto line = reader.TryReadText())
            lines << *line;
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(SaveReader, AValueOfTheWrongKindIsADamagedSave) {
    using TRead = std::function<void(TSaveReader&)>;
    const TRead readInt = [](TSaveReader& r) { r.ReadInt(); };
    const TRead readInt64 = [](TSaveReader& r) { r.ReadInt64(); };
    const TRead readUnsigned = [](TSaveReader& r) { r.ReadUnsigned(); };
    const TRead readBool = [](TSaveReader& r) { r.ReadBool(); };
    const TRead readReal = [](TSaveReader& r) { r.ReadReal(); };
    const struct {
        QByteArray line;
        TRead read;
    } cases[] = {
        {"abc", readInt},
        {"1.5", readInt},
        {"", readInt},
        {"2147483648", readInt},
        {"9223372036854775808", readInt64},
        {"-1", readUnsigned},
        {"2", readBool},
        {"true", readBool},
        {"", readBool},
        {"1,2,3", readReal},
        {"", readReal},
        {"NULL", readReal},
        {QByteArray("12\0more", 7), readInt},
        {"7\f\f", readInt},
        {"7\t", readInt},
        {"0x1F", readInt},
        {QByteArray("12\0", 3), readInt64},
        {"5\f", readInt64},
        {QByteArray("12\0", 3), readUnsigned},
        {"4294967296", readUnsigned},
        {"+-3", readUnsigned},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        TSaveReader reader("first\n" + c.line + "\n", "game.sav");
        reader.ReadText();
        try {
            c.read(reader);
            ADD_FAILURE() << "accepted";
        } catch (const EDamagedSave& e) {
            EXPECT_EQ(e.Line(), 2);
            EXPECT_TRUE(e.Message().startsWith("The saved game \"game.sav\" is damaged at line 2: "))
                << e.Message().toStdString();
        }
    }
}

TEST(SaveReader, TextsThatLookLikeMarksReadBackAsWritten) {
    const QString byteOrderMark(QChar(0xFEFF));
    const QStringList texts = {byteOrderMark + "first", "NULL", "\\NULL", "\\", "NULL\\", byteOrderMark};
    TSaveWriter writer;
    for (const QString& text : texts)
        WriteLine(writer, text);
    WriteLine(writer, nullptr);

    TSaveReader reader(writer.Bytes());
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(reader.TakeNull());
        EXPECT_EQ(reader.ReadText(), text);
    }
    EXPECT_TRUE(reader.TakeNull());
    EXPECT_TRUE(reader.AtEnd());
}

TEST(SaveReader, DamagedSaveMessageKeepsTheLineWhateverTheFileIsCalled) {
    for (const QString source : {"game%1.sav", "%2%3.sav", "100% done.sav"}) {
        SCOPED_TRACE(source.toStdString());
        TSaveReader reader("a\nb\n", source);
        reader.ReadText();
        try {
            reader.ReadInt();
            ADD_FAILURE() << "accepted";
        } catch (const EDamagedSave& e) {
            EXPECT_EQ(e.Message(),
                      "The saved game \"" + source + "\" is damaged at line 2: \"b\" is not a whole number.");
        }
    }
}

TEST(SaveReader, TakeNullTakesOnlyTheAbsentObjectMark) {
    TSaveReader reader("NULL\n7\n");
    EXPECT_TRUE(reader.TakeNull());
    EXPECT_FALSE(reader.TakeNull());
    EXPECT_EQ(reader.ReadInt(), 7);
    EXPECT_FALSE(reader.TakeNull());
}

TEST(SaveReader, EveryTruncatedCopyOfASaveFailsCleanly) {
    TSample original;
    original.name = "Jo\nDoe";
    original.count = 3;
    original.active = true;
    original.weight = 0.25;
    original.hasChild = true;
    original.votes = 5000000000LL;
    TSaveWriter writer;
    original.Save(writer);
    const QByteArray whole = writer.Bytes();

    TSample loaded;
    TSaveReader complete(whole);
    loaded.Load(complete);
    EXPECT_TRUE(complete.AtEnd());
    EXPECT_EQ(loaded.name, original.name);
    EXPECT_EQ(loaded.votes, original.votes);

    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        if (cut > 0 && whole.at(cut - 1) != '\n')
            continue; // a cut inside a line may still read as a valid shorter value
        SCOPED_TRACE(cut);
        TSaveReader reader(whole.left(cut));
        TSample partial;
        EXPECT_THROW(partial.Load(reader), EDamagedSave);
    }
}
