/*
 * Builds the shipped RemoteConfig from one file for each section. GetRemoteConfig gathers the
 * texts from LoadAll that name a field into a single object and converts it in one go, so fields
 * without a file keep their defaults.
 */
#include "config/loading/RemoteConfigJsonStore.h"

#include "base/files/AssetFiles.h"
#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "config/remote/RemoteConfig.h"

#include <algorithm>

namespace vg {

std::vector<RemoteConfigJsonStore::Resource> RemoteConfigJsonStore::LoadAll(const AssetFiles& assets) {
    constexpr std::string_view Suffix = ".json";
    std::vector<Resource> resources;
    for (const std::string& file : assets.List(ResourcesFolder, Suffix)) {
        // "config/RemoteConfig/lootConfig.json" becomes "lootConfig". Without a slash, npos + 1
        // wraps to 0 and the whole name is kept.
        std::string_view name = std::string_view(file).substr(file.rfind('/') + 1);
        name.remove_suffix(Suffix.size());
        resources.push_back({std::string(name), assets.Read(file)});
    }
    return resources;
}

RemoteConfig RemoteConfigJsonStore::GetRemoteConfig(const AssetFiles& assets,
                                                    const std::vector<std::string_view>& sections) {
    Json fields = Json::Object{};
    for (const auto& [name, text] : LoadAll(assets)) {
        // Only texts that name a field are parsed here; a file of a feature's section is passed
        // over unread.
        if (HasField<RemoteConfig>(name))
            fields.Set(name, Json::Parse(text, fmt::format("{}/{}.json", ResourcesFolder, name)));
        else if (std::ranges::find(sections, name) == sections.end())
            GameLogger::ReportToCrashReporter(
                fmt::format("[RemoteConfigJsonStore] No matching RemoteConfig field for: {0}", name), "CONFIG");
    }
    return FromJson<RemoteConfig>(fields, ResourcesFolder, MissingKeys::Keep);
}

} // namespace vg
