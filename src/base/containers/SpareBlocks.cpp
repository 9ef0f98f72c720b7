#include "base/containers/SpareBlocks.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <new>
#include <utility>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define VEILGATE_SPARES_POISONED
#endif
#endif

namespace vg::SpareBlocks {
namespace {

constexpr std::size_t SmallestBlock = 16;
/// What each size keeps at most, so that one burst doesn't hold its memory for good.
constexpr std::size_t KeptBytesPerSize = std::size_t{1} << 20;

struct Spare {
    Spare* next;
};

// Under the address sanitizer a block on the shelf can't be read or written but for its link, so that whatever still
// uses an object after it was freed is caught as if the block had gone back to the allocator.
void Shelve(void* block, std::size_t bytes) {
#ifdef VEILGATE_SPARES_POISONED
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + sizeof(Spare), bytes - sizeof(Spare));
#else
    (void)block, (void)bytes;
#endif
}

void Unshelve(void* block, std::size_t bytes) {
#ifdef VEILGATE_SPARES_POISONED
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#else
    (void)block, (void)bytes;
#endif
}

struct Shelves {
    Spare* heads[64] = {};
    std::size_t keptBytes[64] = {};

    std::size_t Empty() noexcept;
    ~Shelves();
};

/// Lists that outlive the thread's shelves, such as those of static objects, free their blocks at once.
thread_local bool shelvesAreGone = false;
thread_local Shelves shelves;

Shelves::~Shelves() {
    shelvesAreGone = true;
    Empty();
}

std::size_t Shelves::Empty() noexcept {
    std::size_t given = 0;
    for (std::size_t size = 0; size < std::size(heads); ++size) {
        for (Spare*& head = heads[size]; head;) {
            Spare* block = std::exchange(head, head->next);
            Unshelve(block, std::size_t{1} << size);
            ::operator delete(block);
        }
        given += std::exchange(keptBytes[size], 0);
    }
    return given;
}

int SizeClass(std::size_t bytes) { return std::bit_width(std::max(bytes, SmallestBlock) - 1); }

} // namespace

void* Take(std::size_t bytes) {
    const int size = SizeClass(bytes);
    if (!shelvesAreGone) {
        if (Spare* spare = shelves.heads[size]) {
            shelves.heads[size] = spare->next;
            shelves.keptBytes[size] -= std::size_t{1} << size;
            Unshelve(spare, std::size_t{1} << size);
            return spare;
        }
    }
    return ::operator new(std::size_t{1} << size);
}

void Give(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    const int size = SizeClass(bytes);
    const std::size_t blockBytes = std::size_t{1} << size;
    if (shelvesAreGone || shelves.keptBytes[size] + blockBytes > KeptBytesPerSize) {
        ::operator delete(block);
        return;
    }
    shelves.heads[size] = new (block) Spare{shelves.heads[size]};
    shelves.keptBytes[size] += blockBytes;
    Shelve(block, blockBytes);
}

std::size_t GiveBackAll() noexcept { return shelvesAreGone ? 0 : shelves.Empty(); }

void Reserve(std::size_t bytes, std::size_t count) {
    if (shelvesAreGone) return;
    const int size = SizeClass(bytes);
    const std::size_t blockBytes = std::size_t{1} << size;
    while (shelves.keptBytes[size] < std::min(count * blockBytes, KeptBytesPerSize))
        Give(::operator new(blockBytes), blockBytes);
}

} // namespace vg::SpareBlocks
