#include "core/text/LocKeys.h"

namespace vg {

std::string LocKeys::Path(std::initializer_list<std::string_view> words) {
    std::string key;
    for (const std::string_view word : words) key.append(key.empty() ? "" : "/").append(word);
    return key;
}

} // namespace vg
