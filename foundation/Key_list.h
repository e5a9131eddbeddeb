#pragma once
// Growable arrays of keys, each with a non-owning data pointer beside it, that can keep themselves sorted.
// Rankings all over the game are read from these lists after a sort, so the sort is a fixed exchange
// procedure whose order for equal keys matters: never replace it with a library sort.

#include "Currency.h"

#include <cstdint>
#include <memory>
#include <type_traits>

// What Sum gives: int keys add up in 64 bits so that large tallies cannot overflow.
// Lists of 64-bit or bool keys have no sum.
template <typename K> struct TKeyListSum {
    static constexpr bool exists = false;
    using Type = void;
};
template <> struct TKeyListSum<int> {
    static constexpr bool exists = true;
    using Type = std::int64_t;
};
template <> struct TKeyListSum<double> {
    static constexpr bool exists = true;
    using Type = double;
};
template <> struct TKeyListSum<Currency> {
    static constexpr bool exists = true;
    using Type = Currency;
};

template <typename K> class TKeyList {
public:
    TKeyList() = default;
    // The copy has its own arrays; a copy of an empty list is a fresh list (capacity 0, not sorted).
    TKeyList(const TKeyList& source);
    TKeyList& operator=(const TKeyList& source);
    TKeyList(TKeyList&&) noexcept = default;
    TKeyList& operator=(TKeyList&&) noexcept = default;
    ~TKeyList() = default;

    // Appends an entry and returns the index it was stored at (before any re-sort), or -1 when no room
    // could be made. A list kept sorted is sorted again in full.
    int Add(K key, void* item);
    // As Add, for lists of bare keys that never carry data pointers.
    int AddKey(K key);
    // 0 ascending, any other value descending; the list keeps that order on later additions.
    void Sort(int direction);

    // The key at an index, or -1 of the key type when the index is out of range.
    K KeyAt(int index) const requires(!std::is_same_v<K, bool>);
    // Does not re-sort, even a list kept sorted.
    void SetKey(int index, K key) requires(!std::is_same_v<K, bool>);
    // Null when the index is out of range or the entry has no data pointer.
    void* DataAt(int index) const;
    // The lowest index holding that very pointer, or -1.
    int IndexOfData(const void* item) const;
    // Later entries move down; capacity and the sorted flag stay. Out-of-range indexes do nothing.
    void Delete(int index);
    // Back to a new list, except that the sort direction is remembered.
    void Clear();
    // As Clear, but the storage is kept for the entries to come: a list refilled again and again grows once.
    void RemoveAll();
    // A member template, so that instantiating a whole list type never instantiates a sum it does not have.
    template <typename S = K> typename TKeyListSum<S>::Type Sum() const requires TKeyListSum<S>::exists {
        typename TKeyListSum<S>::Type total{};
        for (int i = 0; i < count; ++i)
            total += keys[i];
        return total;
    }

    int Count() const { return count; }
    int Capacity() const { return capacity; }
    bool IsSorted() const { return sorted; }
    int SortDirection() const { return sortDescending; }

private:
    bool Grow();
    void Exchange(int a, int b);
    void SortAscending();
    void SortDescending();
    bool ValidIndex(int index) const { return index >= 0 && index < count; }

    std::unique_ptr<K[]> keys;
    std::unique_ptr<void*[]> data;
    bool sorted = false;
    int sortDescending = 0;
    int count = 0;
    int capacity = 0;
    int growthStep = 10;
};

using TIntKeyList = TKeyList<int>;
using TDoubleKeyList = TKeyList<double>;
using TInt64KeyList = TKeyList<std::int64_t>;
using TCurrencyKeyList = TKeyList<Currency>;
using TBoolKeyList = TKeyList<bool>;

extern template class TKeyList<int>;
extern template class TKeyList<double>;
extern template class TKeyList<std::int64_t>;
extern template class TKeyList<Currency>;
extern template class TKeyList<bool>;

// Rescales the keys so that they add up to total (multiplying before dividing). A list that already adds
// up to total, or whose keys add up to zero or to no finite number, is left as it is.
void NormaliseKeyList(TDoubleKeyList* list, double total);
