#include "Key_list.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {
// Entries carry pointers into one string, so the order of the data reads as letters.
const std::string names = "abcdx";
void* Item(char name) {
    return const_cast<char*>(names.data() + names.find(name));
}

template <typename K> TKeyList<K> Filled(const std::vector<K>& keys, const std::string& items) {
    TKeyList<K> list;
    for (std::size_t i = 0; i < keys.size(); ++i)
        list.Add(keys[i], Item(items[i]));
    return list;
}

template <typename K> std::string Items(const TKeyList<K>& list) {
    std::string order;
    for (int i = 0; i < list.Count(); ++i)
        order += *static_cast<const char*>(list.DataAt(i));
    return order;
}

template <typename K> std::vector<K> Keys(const TKeyList<K>& list) {
    std::vector<K> keys;
    for (int i = 0; i < list.Count(); ++i)
        keys.push_back(list.KeyAt(i));
    return keys;
}
} // namespace

TEST(KeyList, ExchangeSortOrdersEqualKeysAsTheGameExpects) {
    const struct {
        std::vector<int> keys;
        const char* items;
        int direction;
        std::vector<int> sortedKeys;
        const char* sortedItems;
    } cases[] = {
        {{1, 1, 2}, "abc", 0, {1, 1, 2}, "bac"},         {{1, 1, 1, 2}, "abcd", 0, {1, 1, 1, 2}, "bcad"},
        {{1, 1, 1, 2}, "abcd", 1, {2, 1, 1, 1}, "dbca"}, {{3, 1, 3, 1}, "abcd", 0, {1, 1, 3, 3}, "bdca"},
        {{2, 2, 1}, "abc", 1, {2, 2, 1}, "bac"},         {{}, "", 1, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " direction " << c.direction);
        TIntKeyList list = Filled(c.keys, c.items);
        list.Sort(c.direction);
        EXPECT_EQ(Keys(list), c.sortedKeys);
        EXPECT_EQ(Items(list), c.sortedItems);
        EXPECT_TRUE(list.IsSorted());
        EXPECT_EQ(list.SortDirection(), c.direction);
    }
}

TEST(KeyList, EveryKeyTypeSortsWithItsOwnComparison) {
    TDoubleKeyList reals = Filled<double>({0.5, -1.25, 3}, "abc");
    reals.Sort(1);
    EXPECT_EQ(Items(reals), "cab");

    TInt64KeyList seats = Filled<std::int64_t>({5'000'000'000, -1, 7}, "abc");
    seats.Sort(0);
    EXPECT_EQ(Items(seats), "bca");

    TCurrencyKeyList votes =
        Filled<Currency>({Currency::FromRaw(3), Currency::FromRaw(-2), Currency(1)}, "abc");
    votes.Sort(0);
    EXPECT_EQ(Items(votes), "bac");

    TBoolKeyList flags;
    flags.Add(true, Item('a'));
    flags.Add(false, Item('b'));
    flags.Add(true, Item('c'));
    flags.Sort(0);
    EXPECT_EQ(Items(flags), "bac");

    // A NaN key is never exchanged, so it stays where it stands.
    TDoubleKeyList withNan = Filled<double>({2, std::numeric_limits<double>::quiet_NaN(), 1}, "abc");
    withNan.Sort(0);
    EXPECT_EQ(Items(withNan), "cba");
}

TEST(KeyList, ListKeptSortedSortsAgainOnEveryAddition) {
    TIntKeyList descending = Filled<int>({5, 3}, "ab");
    descending.Sort(1);
    EXPECT_EQ(descending.Add(4, Item('x')), 2);
    EXPECT_EQ(Keys(descending), (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(Items(descending), "axb");

    TIntKeyList ascending = Filled<int>({1, 2}, "ab");
    ascending.Sort(0);
    EXPECT_EQ(ascending.Add(1, Item('c')), 2);
    EXPECT_EQ(Keys(ascending), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(Items(ascending), "acb");

    // SetKey leaves a sorted list out of order until the next addition.
    ascending.SetKey(0, 9);
    EXPECT_EQ(Keys(ascending), (std::vector<int>{9, 1, 2}));
    ascending.AddKey(0);
    EXPECT_EQ(Keys(ascending), (std::vector<int>{0, 1, 2, 9}));

    ascending.Clear();
    EXPECT_FALSE(ascending.IsSorted());
    ascending.Add(2, Item('a'));
    ascending.Add(1, Item('b'));
    EXPECT_EQ(Items(ascending), "ab");
}

TEST(KeyList, GrowsInStepsOfTen) {
    TIntKeyList list;
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_EQ(list.Add(7, Item('a')), 0);
    EXPECT_EQ(list.Capacity(), 10);
    for (int i = 1; i < 10; ++i)
        list.Add(i, Item('b'));
    EXPECT_EQ(list.Add(10, Item('c')), 10);
    EXPECT_EQ(list.Capacity(), 20);
    EXPECT_EQ(list.Count(), 11);
    EXPECT_EQ(list.KeyAt(0), 7);
    EXPECT_EQ(list.DataAt(10), Item('c'));

    // Emptied for refilling: the storage stays, the sorted flag goes.
    list.Sort(0);
    list.RemoveAll();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 20);
    EXPECT_FALSE(list.IsSorted());
    EXPECT_EQ(list.Add(3, Item('d')), 0);
    EXPECT_EQ(list.AddKey(1), 1);
    EXPECT_EQ(Keys(list), (std::vector<int>{3, 1}));
    EXPECT_EQ(list.DataAt(1), nullptr);

    TDoubleKeyList bare;
    EXPECT_EQ(bare.AddKey(2.5), 0);
    EXPECT_EQ(bare.DataAt(0), nullptr);
    EXPECT_EQ(bare.IndexOfData(nullptr), -1);
}

TEST(KeyList, OutOfRangeIndexesAreHarmless) {
    TDoubleKeyList reals = Filled<double>({1, 2}, "ab");
    EXPECT_EQ(reals.KeyAt(-1), -1.0);
    EXPECT_EQ(reals.KeyAt(2), -1.0);
    EXPECT_EQ(reals.DataAt(2), nullptr);
    TCurrencyKeyList votes = Filled<Currency>({Currency(4)}, "a");
    EXPECT_EQ(votes.KeyAt(votes.Count()).Raw(), -10000);
    TInt64KeyList seats;
    EXPECT_EQ(seats.KeyAt(0), -1);

    TIntKeyList list = Filled<int>({1, 2, 3}, "abc");
    list.Delete(3);
    list.Delete(-1);
    list.SetKey(3, 99);
    EXPECT_EQ(Keys(list), (std::vector<int>{1, 2, 3}));
    list.Delete(0);
    EXPECT_EQ(Keys(list), (std::vector<int>{2, 3}));
    EXPECT_EQ(Items(list), "bc");
    EXPECT_EQ(list.Capacity(), 10);
}

TEST(KeyList, IndexOfDataFindsTheLowestIndexOfThatAddress) {
    TIntKeyList list = Filled<int>({1, 2, 3}, "bab");
    EXPECT_EQ(list.IndexOfData(Item('b')), 0);
    EXPECT_EQ(list.IndexOfData(Item('a')), 1);
    EXPECT_EQ(list.IndexOfData(Item('c')), -1);
}

TEST(KeyList, CopiesHaveTheirOwnArrays) {
    TIntKeyList empty;
    empty.Add(1, Item('a'));
    empty.Sort(1);
    empty.Delete(0);
    const TIntKeyList emptyCopy(empty);
    EXPECT_EQ(emptyCopy.Count(), 0);
    EXPECT_EQ(emptyCopy.Capacity(), 0);
    EXPECT_FALSE(emptyCopy.IsSorted());

    TIntKeyList source = Filled<int>({1, 3}, "ab");
    source.Sort(1);
    TIntKeyList copy(source);
    EXPECT_EQ(copy.Capacity(), source.Capacity());
    EXPECT_TRUE(copy.IsSorted());
    EXPECT_EQ(copy.SortDirection(), 1);
    copy.Add(2, Item('c'));
    EXPECT_EQ(Items(copy), "bca");
    EXPECT_EQ(Items(source), "ba");

    TIntKeyList assigned;
    assigned = copy;
    copy.SetKey(0, 0);
    EXPECT_EQ(Keys(assigned), (std::vector<int>{3, 2, 1}));
}

TEST(KeyList, SumsAddInIndexOrderWithoutOverflow) {
    EXPECT_EQ(TIntKeyList().Sum(), 0);
    const int big = std::numeric_limits<int>::max();
    EXPECT_EQ(Filled<int>({big, big, 2}, "abc").Sum(), 2 * static_cast<std::int64_t>(big) + 2);
    EXPECT_EQ(Filled<double>({0.5, 0.25}, "ab").Sum(), 0.75);
    EXPECT_EQ(Filled<Currency>({Currency::FromRaw(1), Currency(2)}, "ab").Sum().Raw(), 20001);
}

TEST(NormaliseKeyList, ScalesToTheTotal) {
    const struct {
        std::vector<double> keys;
        std::vector<double> normalised;
    } cases[] = {
        {{1, 1, 2}, {25, 25, 50}},
        {{50, 50}, {50, 50}},
        {{}, {}},
        {{0, 0}, {0, 0}},
        {{2, -2}, {2, -2}},
        {{200, 0, 100}, {200.0 * 100 / 300, 0, 100.0 * 100 / 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        TDoubleKeyList list;
        for (const double key : c.keys)
            list.AddKey(key);
        NormaliseKeyList(&list, 100);
        EXPECT_EQ(Keys(list), c.normalised);
    }

    TDoubleKeyList sorted = Filled<double>({1, 3}, "ab");
    sorted.Sort(0);
    NormaliseKeyList(&sorted, 100);
    EXPECT_EQ(Keys(sorted), (std::vector<double>{25, 75}));
    NormaliseKeyList(nullptr, 100);
}
