#pragma once

#include <cstddef>

namespace vg::SpareBlocks {

/// Memory for a list that has outgrown its own room. Blocks given back are kept by size for the next list on the same
/// thread, so lists that grow and go in every frame stop calling the allocator once the largest have been seen.
/// The blocks are aligned as `operator new` aligns.
[[nodiscard]] void* Take(std::size_t bytes);
void Give(void* block, std::size_t bytes) noexcept;
/// Puts blocks for `bytes` by until `count` of them wait on this thread, as far as a size keeps.
void Reserve(std::size_t bytes, std::size_t count);
/// Frees every block that waits on this thread, and returns how many bytes went.
std::size_t GiveBackAll() noexcept;

/// The same blocks for objects that come and go all the time, such as those made with `std::allocate_shared`. Each
/// must be freed on the thread that made it.
template <class T> struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U> Allocator(const Allocator<U>&) noexcept {}

    [[nodiscard]] T* allocate(std::size_t count) { return static_cast<T*>(Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Give(block, count * sizeof(T)); }

    template <class U> bool operator==(const Allocator<U>&) const noexcept { return true; }
};

} // namespace vg::SpareBlocks
