/*
 * Keeps items in a buffer inside the object until they outgrow it, then in a separate block.
 * `_items` points at whichever holds them, so element access is the same for both, and comparing
 * it with `InlineItems()` tells which is in use. Adding items grows through `reserve`, while
 * `Release` returns to the empty inline state that `Take` starts from. Growing invalidates
 * pointers to items, and so does moving a vector whose items are inline.
 */
#pragma once

#include "base/containers/SpareBlocks.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

namespace vg {

/// A vector whose first `Inline` items need no allocation. Beyond them, it takes its room from `SpareBlocks`.
template <class T, std::size_t Inline> class SmallVector {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    // Written out rather than defaulted, so that `SmallVector{}` doesn't zero `_storage` first.
    SmallVector() {}
    SmallVector(std::initializer_list<T> items) { assign(items.begin(), items.end()); }
    template <class It> SmallVector(It first, It last) { assign(first, last); }
    SmallVector(const SmallVector& other) { assign(other.begin(), other.end()); }
    SmallVector(SmallVector&& other) noexcept { Take(other); }
    ~SmallVector() { Release(); }

    SmallVector& operator=(const SmallVector& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    SmallVector& operator=(SmallVector&& other) noexcept {
        if (this != &other) {
            // `Take` expects an empty vector on its inline buffer; without this the old block
            // would be lost.
            Release();
            Take(other);
        }
        return *this;
    }

    T* data() { return _items; }
    const T* data() const { return _items; }
    T* begin() { return _items; }
    const T* begin() const { return _items; }
    T* end() { return _items + _size; }
    const T* end() const { return _items + _size; }
    std::size_t size() const { return _size; }
    std::size_t capacity() const { return _capacity; }
    bool empty() const { return _size == 0; }
    T& operator[](std::size_t index) { return _items[index]; }
    const T& operator[](std::size_t index) const { return _items[index]; }
    T& front() { return _items[0]; }
    const T& front() const { return _items[0]; }
    T& back() { return _items[_size - 1]; }
    const T& back() const { return _items[_size - 1]; }

    bool contains(const T& value) const {
        for (const T& item : *this)
            if (item == value) return true;
        return false;
    }

    // Keeps the room already gained. The range must not lie in this vector, since its items are
    // destroyed first.
    template <class It> void assign(It first, It last) {
        clear();
        for (; first != last; ++first) emplace_back(*first);
    }
    void push_back(T value) { emplace_back(std::move(value)); }
    template <class... Args> T& emplace_back(Args&&... args) {
        T value(std::forward<Args>(args)...); // Made first: an argument may live in the storage that growing frees.
        // With `Inline` 4, the fifth item moves everything to room for 8, and the ninth to room
        // for 16.
        if (_size == _capacity) reserve(_capacity * 2);
        return *std::construct_at(_items + _size++, std::move(value));
    }
    // The vector must not be empty, or `_size` would wrap around.
    void pop_back() { std::destroy_at(_items + --_size); }
    T* erase(const T* position) { return erase(position, position + 1); }
    T* erase(const T* first, const T* last) {
        T* gap = _items + (first - _items);
        // The move returns the new end. Erasing items 1 and 2 of five shifts items 3 and 4 down to
        // 1 and 2, and `resize(3)` destroys the two left over. An empty range is skipped, as it
        // would move items onto themselves.
        if (first != last) resize(std::move(gap + (last - first), end(), gap) - _items);
        return gap;
    }
    void clear() {
        while (_size > 0) pop_back();
    }
    void resize(std::size_t size) {
        while (_size > size) pop_back();
        while (_size < size) emplace_back();
    }

    void reserve(std::size_t capacity) {
        if (capacity <= _capacity) return;
        T* items = Allocate(capacity);
        // Saved because `Release` sets `_size` to 0 when it destroys the moved-from items.
        const std::size_t size = _size;
        std::uninitialized_move(begin(), end(), items);
        Release();
        _items = items;
        _size = size;
        _capacity = capacity;
    }

    bool operator==(const SmallVector& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    // Types aligned more strictly than plain `operator new` promises can't use the spare blocks.
    static constexpr bool IsSpare = alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__;

    static T* Allocate(std::size_t capacity) {
        if constexpr (IsSpare)
            return static_cast<T*>(SpareBlocks::Take(capacity * sizeof(T)));
        else
            return std::allocator<T>().allocate(capacity);
    }
    static void Deallocate(T* items, std::size_t capacity) {
        if constexpr (IsSpare)
            SpareBlocks::Give(items, capacity * sizeof(T));
        else
            std::allocator<T>().deallocate(items, capacity);
    }

    T* InlineItems() { return reinterpret_cast<T*>(_storage); }

    void Release() {
        clear();
        if (_items != InlineItems()) Deallocate(_items, _capacity);
        _items = InlineItems();
        _capacity = Inline;
    }

    void Take(SmallVector& other) {
        if (other._items == other.InlineItems()) {
            // Inline items can't change hands by pointer. At most `Inline` of them exist, so they
            // fit here without allocating.
            for (T& item : other) emplace_back(std::move(item));
            other.clear();
        } else {
            _items = std::exchange(other._items, other.InlineItems());
            _size = std::exchange(other._size, 0);
            _capacity = std::exchange(other._capacity, Inline);
        }
    }

    // Growth doubles the capacity, which would stay at 0.
    static_assert(Inline > 0);
    T* _items = InlineItems();
    std::size_t _size = 0;
    std::size_t _capacity = Inline;
    alignas(T) std::byte _storage[sizeof(T) * Inline];
};

} // namespace vg
