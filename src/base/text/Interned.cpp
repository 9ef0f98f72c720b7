#include "base/text/Interned.h"

#include <mutex>
#include <string>
#include <unordered_set>

namespace vg {
namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

} // namespace

std::string_view Interned(std::string_view text) {
    // Never destroyed, so that the views outlive whatever static object still holds one at exit.
    static auto& texts = *new std::unordered_set<std::string, TextHash, std::equal_to<>>();
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    if (const auto known = texts.find(text); known != texts.end()) return *known;
    return *texts.emplace(text).first;
}

} // namespace vg
