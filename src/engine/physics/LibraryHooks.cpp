#include "engine/physics/LibraryHooks.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <utility>

// What the program replaces of the physics library: its way to the heap, and its clock.

namespace vg {
namespace {

/// The library takes a step's scratch room from a stack of its own, and whatever doesn't fit there from the heap, which
/// it gives back as the step ends. For a crowd that is a few blocks of some hundred kilobytes, and a heap that maps
/// blocks that large on their own hands out fresh pages for each of them: the step then waits on every page as it first
/// writes to it. So the last few large blocks are kept for the next step, until the world has no bodies left.
class LibraryBlocks final {
public:
    static void* Take(std::size_t size) {
        if (size >= LargeSize) {
            const std::scoped_lock lock(_mutex);
            if (void* kept = TakeKept(size)) return kept;
            size = RoundUp(size + size / 8); // A crowd that grows a little still fits next time.
        }
        auto* block = static_cast<Header*>(std::malloc(sizeof(Header) + size));
        if (!block) return nullptr;
        block->capacity = size;
        return block + 1;
    }

    static void Give(void* memory) {
        if (!memory) return;
        Header* block = static_cast<Header*>(memory) - 1;
        if (block->capacity >= LargeSize) {
            const std::scoped_lock lock(_mutex);
            if (_keptCount == _kept.size()) std::free(std::exchange(_kept[0], _kept[--_keptCount]));
            _kept[_keptCount++] = block;
            return;
        }
        std::free(block);
    }

    static void Release() {
        const std::scoped_lock lock(_mutex);
        while (_keptCount > 0) std::free(_kept[--_keptCount]);
    }

private:
    struct alignas(16) Header {
        std::size_t capacity;
    };
    static constexpr std::size_t LargeSize = 64 * 1024;

    static std::size_t RoundUp(std::size_t size) { return (size + LargeSize - 1) / LargeSize * LargeSize; }

    /// The smallest kept block that holds `size`, unless it is more than twice as large.
    static void* TakeKept(std::size_t size) {
        std::size_t best = _keptCount;
        for (std::size_t index = 0; index < _keptCount; ++index) {
            const std::size_t capacity = _kept[index]->capacity;
            if (capacity >= size && capacity <= 2 * size && (best == _keptCount || capacity < _kept[best]->capacity))
                best = index;
        }
        if (best == _keptCount) return nullptr;
        Header* block = std::exchange(_kept[best], _kept[--_keptCount]);
        return block + 1;
    }

    // Left as they are when the program ends, since the library may still give back blocks then.
    static constinit inline std::mutex _mutex;
    static constinit inline std::array<Header*, 4> _kept{};
    static constinit inline std::size_t _keptCount = 0;
};

} // namespace

void ReleaseLibraryBlocks() { LibraryBlocks::Release(); }

} // namespace vg

// The library's own way to the heap, replaced for the whole program. A program that brings its own keeps it.
__attribute__((weak)) void* b2Alloc_Default(int32 size) {
    return vg::LibraryBlocks::Take(static_cast<std::size_t>(std::max(size, 0)));
}
__attribute__((weak)) void b2Free_Default(void* memory) { vg::LibraryBlocks::Give(memory); }

// The library times each part of its step for a profile that nothing here reads. A crowd that it no longer solves as
// one touching whole is as many parts as it has bodies, and on some machines each reading of the clock costs more than
// solving a body: its clock is stopped for the whole program. A program that reads the profile brings its own.
__attribute__((weak)) b2Timer::b2Timer() = default;
__attribute__((weak)) void b2Timer::Reset() {}
__attribute__((weak)) float b2Timer::GetMilliseconds() const { return 0; }
