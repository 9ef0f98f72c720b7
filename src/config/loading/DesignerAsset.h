#pragma once

#include "base/container/Scope.h"
#include "base/files/AssetFiles.h"
#include "base/records/Records.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vg {

/// Reads assets/config/`name`.json, which only needs to hold what differs from the record's defaults.
template <class T> T LoadDesignerAsset(const AssetFiles& assets, std::string_view name) {
    const std::string file = fmt::format("config/{}.json", name);
    const std::optional<std::string> text = assets.TryRead(file);
    return text ? FromJsonText<T>(*text, file, MissingKeys::Keep) : T{};
}

/// Offers a designer asset as a service. It is read when it is first asked for.
template <class T> void AddDesignerAsset(Scope& scope, std::string name) {
    scope.AddMade<T>([name = std::move(name)](Resolver& resolver) {
        return std::make_unique<T>(LoadDesignerAsset<T>(resolver.Get<AssetFiles>(), name));
    });
}

} // namespace vg
