/*
 * Asks the caller's lookup for each variable in turn and copies what is set into one list, keeping
 * duplicates.
 */
#include "engine/host/DeviceLanguages.h"

#include <array>
#include <string_view>

namespace vg {

std::vector<std::string> LanguagesOfEnvironment(const std::function<const char*(const char*)>& variable) {
    std::vector<std::string> languages;
    const auto valueOf = [&](const char* name) {
        const char* value = variable(name);
        return std::string_view(value ? value : "");
    };
    std::string_view list = valueOf("LANGUAGE");
    while (!list.empty()) {
        const std::size_t end = list.find(':');
        if (const std::string_view entry = list.substr(0, end); !entry.empty()) languages.emplace_back(entry);
        // After the last entry `end` is npos, and npos + 1 would wrap to 0: nothing would be
        // removed and the loop would never end.
        list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
    }
    for (const char* name : std::array{"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string_view value = valueOf(name); !value.empty()) {
            languages.emplace_back(value);
            break;
        }
    return languages;
}

} // namespace vg
