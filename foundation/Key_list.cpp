#include "Key_list.h"

#include <cmath>
#include <new>
#include <utility>

template <typename K> TKeyList<K>::TKeyList(const TKeyList& source) {
    if (source.count == 0)
        return;
    keys = std::make_unique<K[]>(static_cast<std::size_t>(source.capacity));
    if (source.data)
        data = std::make_unique<void*[]>(static_cast<std::size_t>(source.capacity));
    for (int i = 0; i < source.count; ++i) {
        keys[i] = source.keys[i];
        if (data)
            data[i] = source.data[i];
    }
    capacity = source.capacity;
    count = source.count;
    sorted = source.sorted;
    sortDescending = source.sortDescending;
}

template <typename K> TKeyList<K>& TKeyList<K>::operator=(const TKeyList& source) {
    if (this != &source) {
        TKeyList copy(source);
        *this = std::move(copy);
    }
    return *this;
}

template <typename K> bool TKeyList<K>::Grow() {
    if (count != capacity)
        return true;
    const int grown = growthStep * (count / growthStep + 1);
    try {
        auto newKeys = std::make_unique<K[]>(static_cast<std::size_t>(grown));
        std::unique_ptr<void*[]> newData;
        if (data)
            newData = std::make_unique<void*[]>(static_cast<std::size_t>(grown));
        for (int i = 0; i < count; ++i) {
            newKeys[i] = keys[i];
            if (newData)
                newData[i] = data[i];
        }
        keys = std::move(newKeys);
        data = std::move(newData);
    } catch (const std::bad_alloc&) {
        return false;
    }
    capacity = grown;
    return true;
}

template <typename K> int TKeyList<K>::Add(K key, void* item) {
    if (!Grow() || capacity <= count)
        return -1;
    if (!data) {
        try {
            data = std::make_unique<void*[]>(static_cast<std::size_t>(capacity));
        } catch (const std::bad_alloc&) {
            return -1;
        }
    }
    const int stored = count;
    keys[stored] = key;
    data[stored] = item;
    ++count;
    if (sorted)
        Sort(sortDescending);
    return stored;
}

template <typename K> int TKeyList<K>::AddKey(K key) {
    if (!Grow() || capacity <= count)
        return -1;
    const int stored = count;
    keys[stored] = key;
    if (data)
        data[stored] = nullptr;
    ++count;
    if (sorted)
        Sort(sortDescending);
    return stored;
}

template <typename K> void TKeyList<K>::Sort(int direction) {
    sorted = true;
    sortDescending = direction;
    if (direction == 0)
        SortAscending();
    else
        SortDescending();
}

template <typename K> void TKeyList<K>::Exchange(int a, int b) {
    std::swap(keys[a], keys[b]);
    if (data)
        std::swap(data[a], data[b]);
}

// Every ordered pair is compared, j running over the whole list each time; the arrangement of equal keys
// that results is part of the game's tie rules.
template <typename K> void TKeyList<K>::SortAscending() {
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
            if (keys[i] < keys[j])
                Exchange(i, j);
}

template <typename K> void TKeyList<K>::SortDescending() {
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
            if (keys[j] < keys[i])
                Exchange(i, j);
}

template <typename K> K TKeyList<K>::KeyAt(int index) const requires(!std::is_same_v<K, bool>) {
    return ValidIndex(index) ? keys[index] : K(-1);
}

template <typename K> void TKeyList<K>::SetKey(int index, K key) requires(!std::is_same_v<K, bool>) {
    if (ValidIndex(index))
        keys[index] = key;
}

template <typename K> void* TKeyList<K>::DataAt(int index) const {
    return ValidIndex(index) && data ? data[index] : nullptr;
}

template <typename K> int TKeyList<K>::IndexOfData(const void* item) const {
    if (!data)
        return -1;
    for (int i = 0; i < count; ++i)
        if (data[i] == item)
            return i;
    return -1;
}

template <typename K> void TKeyList<K>::Delete(int index) {
    if (!ValidIndex(index))
        return;
    for (int i = index; i < count - 1; ++i) {
        keys[i] = keys[i + 1];
        if (data)
            data[i] = data[i + 1];
    }
    --count;
}

template <typename K> void TKeyList<K>::Clear() {
    keys.reset();
    data.reset();
    count = 0;
    capacity = 0;
    sorted = false;
}

template <typename K> void TKeyList<K>::RemoveAll() {
    count = 0;
    sorted = false;
}

template class TKeyList<int>;
template class TKeyList<double>;
template class TKeyList<std::int64_t>;
template class TKeyList<Currency>;
template class TKeyList<bool>;

void NormaliseKeyList(TDoubleKeyList* list, double total) {
    if (list == nullptr)
        return;
    const double sum = list->Sum();
    if (sum == total || sum == 0 || !std::isfinite(sum))
        return;
    for (int i = 0; i < list->Count(); ++i)
        list->SetKey(i, list->KeyAt(i) * total / sum);
}
