#include "Name_lookup.h"

#include <gtest/gtest.h>

namespace {
TNamedItems Items(const QStringList& texts) {
    TNamedItems items;
    for (qsizetype i = 0; i < texts.size(); ++i)
        items.append({texts[i], QVariant(int(i))});
    return items;
}

QStringList Texts(const TNamedItems& items) {
    QStringList texts;
    for (const TNamedItem& item : items)
        texts << item.text;
    return texts;
}
} // namespace

TEST(NameLookup, FindListIndexByPrefixPassesOverTheLeadingPlaceholder) {
    const QStringList states{"None", "Nevada", "New York"};
    struct Case {
        QStringList items;
        QString typed;
        int index;
    };
    const Case cases[] = {
        {states, "ne", 1},
        {states, "NEW", 2},
        {states, "no", -1},
        {states, "", 1},
        {states, "New Yorker", -1},
        {{"Nevada", "None"}, "no", 1},
        {{"none", "Nevada"}, "no", 0},
        {{}, "ne", -1},
        {{"\u00C9vora", "Elvas"}, "\u00E9v", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindListIndexByPrefix(c.items, c.typed), c.index)
            << c.items.join(',').toStdString() << " / " << c.typed.toStdString();
}

TEST(NameLookup, WordPrefixIndexFindsTheFirstMatchingWord) {
    const std::tuple<QString, QString, int> cases[] = {
        {"New York City", "ne", 0},    {"New York City", "yo", 1},   {"New York City", "CITY", 2},
        {"New York City", "new y", 0}, {"New York City", "ork", -1}, {"  Leading", "le", 0},
        {"North-East", "east", -1},    {"Old  Town", "town", 1},     {"", "a", -1},
    };
    for (const auto& [item, typed, index] : cases)
        EXPECT_EQ(WordPrefixIndex(item, typed), index) << item.toStdString() << " / " << typed.toStdString();
}

TEST(NameLookup, FindWordPrefixMatchesPutsFirstWordMatchesFirst) {
    const TNamedItems source = Items({"None", "West Virginia", "New Mexico", "Nevada", "North Dakota"});
    const std::pair<QString, QStringList> cases[] = {
        {"ne", {"Nevada", "New Mexico"}},
        {"n", {"Nevada", "New Mexico", "North Dakota"}},
        {"vi", {"West Virginia"}},
        {"m", {"New Mexico"}},
        {"x", {}},
        {"", {}},
    };
    for (const auto& [typed, texts] : cases) {
        TNamedItems result;
        FindWordPrefixMatches(source, typed, result);
        EXPECT_EQ(Texts(result), texts) << typed.toStdString();
    }

    TNamedItems result;
    FindWordPrefixMatches(Items({"Eton", "Deep East", "earl"}), "e", result);
    EXPECT_EQ(Texts(result), QStringList({"earl", "Eton", "Deep East"}));
}

TEST(NameLookup, FindWordPrefixMatchesKeepsDataAndSortsWhatTheResultHeld) {
    TNamedItems result{{"Zeta", QVariant(99)}};
    FindWordPrefixMatches(Items({"None", "New Mexico", "Nevada", "Little Neck"}), "ne", result);
    ASSERT_EQ(Texts(result), QStringList({"Nevada", "New Mexico", "Zeta", "Little Neck"}));
    EXPECT_EQ(result[0].data, QVariant(2));
    EXPECT_EQ(result[1].data, QVariant(1));
    EXPECT_EQ(result[2].data, QVariant(99));
    EXPECT_EQ(result[3].data, QVariant(3));

    TNamedItems untouched{{"Zeta", QVariant()}, {"Alpha", QVariant()}};
    FindWordPrefixMatches(Items({"Alpha"}), "", untouched);
    EXPECT_EQ(Texts(untouched), QStringList({"Zeta", "Alpha"}));
}
