#pragma once

#include <cstddef>

namespace vg::SpareBlocks {

/// Memory for a list that has outgrown its own room. Blocks given back are kept by size for the next list on the same
/// thread, so lists that grow and go in every frame stop calling the allocator once the largest have been seen.
/// The blocks are aligned as `operator new` aligns.
[[nodiscard]] void* Take(std::size_t bytes);
void Give(void* block, std::size_t bytes) noexcept;

} // namespace vg::SpareBlocks
