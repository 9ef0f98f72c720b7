#include "core/text/LocKeys.h"

#include "core/time/ITimestampProvider.h"

namespace vg {

const char* LocKeys::NoTrustedTime(ITimestampProvider& clock) {
    return clock.IsTimeUnconfirmed() ? TimeCantBeConfirmed : PleaseCheckYourInternetConnection;
}

std::string LocKeys::Path(std::initializer_list<std::string_view> words) {
    // Sized up front, so that a key takes one allocation: the words, a slash between each two, and one to spare.
    std::size_t length = words.size();
    for (const std::string_view word : words) length += word.size();
    std::string key;
    key.reserve(length);
    for (const std::string_view word : words) key.append(key.empty() ? "" : "/").append(word);
    return key;
}

} // namespace vg
