/*
 * Helpers for RemoteSection that don't depend on the record type: one reads a section's shipped
 * JSON, the other completes the names of refused places.
 */
#include "config/loading/RemoteSection.h"

#include "base/files/AssetFiles.h"
#include "config/loading/RemoteConfigJsonStore.h"

#include <fmt/format.h>

namespace vg::detail {

Json ShippedSection(const AssetFiles& assets, std::string_view key) {
    const std::string file = fmt::format("{}/{}.json", RemoteConfigJsonStore::ResourcesFolder, key);
    const std::optional<std::string> text = assets.TryRead(file);
    return text ? Json::Parse(*text, file) : Json();
}

// Under "lootConfig", the place "chestConfig" becomes "lootConfig.chestConfig".
void PrefixPlaces(std::string_view key, std::vector<std::string>& places) {
    for (std::string& place : places) place = fmt::format("{}.{}", key, place);
}

} // namespace vg::detail
