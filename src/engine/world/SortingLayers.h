#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class AssetFiles;

/// One of the planes that the world is drawn in.
struct SortingLayer {
    /// Higher is nearer.
    int depth = 0;
    /// Among equal orders, what stands lower on the screen is in front.
    bool sortsByY = false;
};

/// The layers of render/layers.xml, by name.
class SortingLayers final {
public:
    struct Deps {
        AssetFiles& assets;
    };
    explicit SortingLayers(Deps deps);

    std::optional<SortingLayer> Find(std::string_view name) const;
    /// Throws when there is none of that name.
    SortingLayer Get(std::string_view name) const;

private:
    std::vector<std::pair<std::string, SortingLayer>> _layers;
};

} // namespace vg
