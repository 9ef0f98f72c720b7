/*
 * Remembers where the node has been and draws a ribbon through those places. The late update drops
 * samples that are too old and adds the current position; drawing turns what is left into ribbon
 * points.
 */
#include "engine/world/TrailRenderer.h"

#include "base/tasks/Scheduler.h"
#include "engine/render/MaterialAttributes.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"

namespace vg {
namespace {

/// Points closer than this give the ribbon no direction.
constexpr float MinStep = 0.02f;

} // namespace

void TrailRenderer::Configure(const PrefabElement& element) {
    _sprite = Service<SpriteLibrary>().Get(element.Text("src"));
    _material = ReadMaterial(element);
    _seconds = element.Float("seconds", _seconds);
    _widths = element.Vector("thickness", _widths);
    _endColor = element.GetColor("end-color", _endColor);
}

void TrailRenderer::OnLateUpdate() {
    const float now = GetScheduler().Time();
    std::erase_if(_samples, [&](const Sample& sample) { return now - sample.time > _seconds; });

    const Vec2 position = GetNode().WorldPosition();
    // A node at rest adds nothing, so its trail shrinks away as the samples expire.
    if (_emitting && (_samples.empty() || Distance(_samples.back().position, position) >= MinStep))
        _samples.push_back({position, now});
}

void TrailRenderer::Draw(DrawList& list, Color tint) {
    const float now = GetScheduler().Time();
    const float scale = GetNode().WorldScale().y;
    _points.clear();
    for (const Sample& sample : _samples) {
        const float age = InverseLerp(0, _seconds, now - sample.time);
        // With the default 0.25 seconds, a sample 0.1 seconds old has age 0.4, width 0.12 and u
        // 0.6. Samples run oldest first, so u rises along the ribbon as it must.
        _points.push_back(
            {sample.position, Lerp(_widths.x, _widths.y, age) * scale, Lerp(Colors::White, _endColor, age), 1 - age});
    }
    // The samples are already in world space.
    list.SetTransform({});
    DrawRibbon(list, _sprite, _points, {tint, _material});
}

} // namespace vg
