#include "tests/battle/support/HeapCount.h"

#include <cstdlib>
#include <new>

namespace {

/// Per thread, so that the work of other threads does not count against the frame measured.
thread_local std::size_t taken = 0;

void* Take(std::size_t bytes) {
    ++taken;
    if (void* block = std::malloc(bytes == 0 ? 1 : bytes)) return block;
    throw std::bad_alloc();
}

} // namespace

// The program's own heap, counted. Blocks of a stronger alignment go through the library's own functions.
void* operator new(std::size_t bytes) { return Take(bytes); }
void* operator new[](std::size_t bytes) { return Take(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return Take(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept { return operator new(bytes, tag); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace vg {

HeapCount::HeapCount() : _before(taken) {}
HeapCount::~HeapCount() = default;

std::size_t HeapCount::Taken() const { return taken - _before; }

} // namespace vg
