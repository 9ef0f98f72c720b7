#pragma once

#include <cstddef>

namespace vg {

/// Counts the blocks that this thread takes from the heap while one lives. The battle's steady frames take none.
class HeapCount final {
public:
    HeapCount();
    ~HeapCount();
    HeapCount(const HeapCount&) = delete;
    HeapCount& operator=(const HeapCount&) = delete;

    [[nodiscard]] std::size_t Taken() const;

private:
    std::size_t _before;
};

} // namespace vg
