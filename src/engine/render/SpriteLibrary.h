#pragma once

#include "base/containers/StringMap.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class AssetFiles;

/// Finds sprites by name: "icons/gem" is the file art/icons/gem.svg. Needs no graphics context.
class SpriteLibrary final {
public:
    struct Deps {
        AssetFiles& assets;
    };
    explicit SpriteLibrary(Deps deps) : _deps(deps) {}

    /// Null for an empty name. A missing or broken picture is null too, and is logged as an error once.
    const Sprite* Get(std::string_view name);
    /// The frames named, with blanks between them, less any that are missing.
    std::vector<const Sprite*> GetAll(std::string_view names);
    /// For pictures that are optional: a missing one is null and no error.
    const Sprite* Find(std::string_view name);

private:
    struct Entry {
        std::unique_ptr<Sprite> sprite;
        bool reported = false;
    };
    Entry& Load(std::string_view name);

    Deps _deps;
    StringMap<Entry> _entries;
};

} // namespace vg
