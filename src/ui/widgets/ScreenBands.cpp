/*
 * Keeps weak handles to bands and trims a given area by those in sight, measured afresh on each
 * call.
 */
#include "ui/widgets/ScreenBands.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace vg {

void ScreenBands::Add(const Node& band) {
    // Bands whose nodes are gone are dropped here; Free only skips them.
    std::erase_if(_bands, [](const Handle<const Node>& kept) { return !kept; });
    _bands.emplace_back(band);
}

Rect ScreenBands::Free(Rect area) const {
    for (const Handle<const Node>& band : _bands) {
        if (!band || !IsShown(*band) || band->InheritedAlpha() <= 0) continue;
        const Rect strip = ScreenRect(*band);
        const float middle = band->Services().Get<UiSystem>().ScreenSize().y / 2;
        // On a screen 1000 high, a strip from 900 to 1000 has its centre at 950, above 500, so it
        // lowers the area's top to 900.
        if (strip.Center().y > middle)
            area.max.y = std::min(area.max.y, strip.min.y);
        else
            area.min.y = std::max(area.min.y, strip.max.y);
    }
    return area;
}

} // namespace vg
