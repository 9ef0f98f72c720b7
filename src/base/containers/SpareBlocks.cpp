#include "base/containers/SpareBlocks.h"

#include <algorithm>
#include <bit>
#include <new>
#include <utility>

namespace vg::SpareBlocks {
namespace {

constexpr std::size_t SmallestBlock = 16;
/// What each size keeps at most, so that one burst doesn't hold its memory for good.
constexpr std::size_t KeptBytesPerSize = std::size_t{1} << 20;

struct Spare {
    Spare* next;
};

struct Shelves {
    Spare* heads[64] = {};
    std::size_t keptBytes[64] = {};

    ~Shelves();
};

/// Lists that outlive the thread's shelves, such as those of static objects, free their blocks at once.
thread_local bool shelvesAreGone = false;
thread_local Shelves shelves;

Shelves::~Shelves() {
    shelvesAreGone = true;
    for (Spare*& head : heads)
        while (head) ::operator delete(std::exchange(head, head->next));
}

int SizeClass(std::size_t bytes) { return std::bit_width(std::max(bytes, SmallestBlock) - 1); }

} // namespace

void* Take(std::size_t bytes) {
    const int size = SizeClass(bytes);
    if (!shelvesAreGone) {
        if (Spare* spare = shelves.heads[size]) {
            shelves.heads[size] = spare->next;
            shelves.keptBytes[size] -= std::size_t{1} << size;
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
}

} // namespace vg::SpareBlocks
