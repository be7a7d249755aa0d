#pragma once

#include "util/TextHelpers.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pagestead {

// Whether two keys name the same entry: keys compare without regard to the case of ASCII
// letters (a key is a file-name stem of ASCII characters).
inline bool SameKey(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// How two entries of a keyed list compare; polymorphic entries overload it.
template <class T>
bool ItemsEqual(const T& a, const T& b)
{
    return a == b;
}

// An ordered list whose entries are also found by a unique text key. Keys compare
// without regard to case, so two pages can never write the same file name on a
// case-insensitive file system. Entries are owned.
template <class T>
class KeyedList {
    struct Entry {
        std::string key;
        std::unique_ptr<T> item;
    };

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Iterator() = default;
        explicit Iterator(typename std::vector<Entry>::const_iterator it) : m_it(it) {}
        T& operator*() const { return *m_it->item; }
        T* operator->() const { return m_it->item.get(); }
        Iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator old = *this;
            ++m_it;
            return old;
        }
        bool operator==(const Iterator&) const = default;

    private:
        typename std::vector<Entry>::const_iterator m_it;
    };

    KeyedList() = default;
    KeyedList(KeyedList&&) noexcept = default;
    KeyedList& operator=(KeyedList&&) noexcept = default;

    // False (and nothing added) when the key is already in the list.
    bool Add(std::string key, std::unique_ptr<T> item)
    {
        if (Position(key) != NONE)
            return false;
        m_items.push_back({std::move(key), std::move(item)});
        if (!m_index.empty() || m_items.size() > LINEAR_LIMIT)
            IndexFrom(m_index.empty() ? 0 : m_items.size() - 1);
        return true;
    }

    bool Exists(std::string_view key) const { return Position(key) != NONE; }

    T* Find(std::string_view key) const
    {
        const std::size_t at = Position(key);
        return at == NONE ? nullptr : m_items[at].item.get();
    }

    std::unique_ptr<T> Remove(std::string_view key)
    {
        const std::size_t at = Position(key);
        if (at == NONE)
            return nullptr;
        auto item = std::move(m_items[at].item);
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(at));
        m_index.clear();
        if (m_items.size() > LINEAR_LIMIT)
            IndexFrom(0);
        return item;
    }

    void Clear()
    {
        m_items.clear();
        m_index.clear();
    }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    T& operator[](std::size_t i) const { return *m_items[i].item; }
    const std::string& KeyAt(std::size_t i) const { return m_items[i].key; }
    void Reserve(std::size_t n) { m_items.reserve(n); }
    Iterator begin() const { return Iterator(m_items.begin()); }
    Iterator end() const { return Iterator(m_items.end()); }

    bool operator==(const KeyedList& other) const
    {
        return std::equal(
            m_items.begin(), m_items.end(), other.m_items.begin(), other.m_items.end(),
            [](const Entry& a, const Entry& b) { return a.key == b.key && ItemsEqual(*a.item, *b.item); });
    }

private:
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    // Short lists (the objects of a page) are searched; long ones (the pages) get an index.
    static constexpr std::size_t LINEAR_LIMIT = 16;

    // The index's form of a key: equal for two keys exactly when SameKey holds.
    static std::string Fold(std::string_view key) { return AsciiLowerCase(key); }

    std::size_t Position(std::string_view key) const
    {
        if (!m_index.empty()) {
            const auto it = m_index.find(Fold(key));
            return it == m_index.end() ? NONE : it->second;
        }
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (SameKey(m_items[i].key, key))
                return i;
        }
        return NONE;
    }

    void IndexFrom(std::size_t first)
    {
        for (std::size_t i = first; i < m_items.size(); ++i)
            m_index.emplace(Fold(m_items[i].key), i);
    }

    std::vector<Entry> m_items;
    std::unordered_map<std::string, std::size_t> m_index;
};

}  // namespace pagestead
