#include "Text_decoding.h"

#include <gtest/gtest.h>

TEST(Utf8Check, StrictUtf8Only) {
    const struct {
        const char* label;
        QByteArray bytes;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"ASCII longer than a word", "plain ASCII text of some length", true},
        {"two bytes", "caf\xC3\xA9", true},
        {"three bytes", "\xE2\x82\xAC", true},
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"after a run of ASCII", "abcdefghijklmnop\xC3\xA9xyz", true},
        {"Windows-1252", "caf\xE9", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"overlong four bytes", "\xF0\x80\x80\xAF", false},
        {"lone surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut at the end", "abcdefgh\xE2\x82", false},
        {"continuation alone", "a\x80", false},
        {"bad continuation", "\xE2\x28\xA1", false},
        {"cut inside a word", QByteArray("\xC3 abcdefgh"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
        EXPECT_EQ(IsValidUtf8(MendedUtf8(c.bytes)), true);
        if (c.valid) {
            EXPECT_EQ(MendedUtf8(c.bytes), c.bytes);
        }
    }
}

TEST(Utf8Check, TheOneDecisionBetweenUtf8AndTheWindowsCodePage) {
    EXPECT_EQ(Utf8OrWindows1252AsUtf8("caf\xC3\xA9"), "caf\xC3\xA9");
    EXPECT_EQ(Utf8OrWindows1252AsUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(DecodeUtf8OrWindows1252("\xEF\xBB\xBFx"), "x");
    EXPECT_EQ(DecodeUtf8OrWindows1252("\xEF\xBB\xBFx", TByteOrderMark::Keep), QString(QChar(0xFEFF)) + "x");
}
