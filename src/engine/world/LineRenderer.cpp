/*
 * Measures a line's points and draws them as a ribbon. Configuring and the setters store positions
 * alone; each draw works out widths and sprite coordinates afresh, so points, widths and sprite
 * may change at any time between draws. Drawing takes two passes over the points, because both
 * values depend on the total length.
 */
#include "engine/world/LineRenderer.h"

#include "base/tasks/Scheduler.h"
#include "engine/render/MaterialAttributes.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"

#include <algorithm>

namespace vg {

void LineRenderer::Configure(const PrefabElement& element) {
    _sprite = Service<SpriteLibrary>().Get(element.Text("src"));
    _material = ReadMaterial(element);
    _widths = element.Vector("thickness", _widths);
    _scroll = element.Float("scroll");
    _tiled = element.Bool("tiled");
    _inWorld = element.Choice("space", true, {{"world", true}, {"local", false}});

    const std::vector<float> numbers = element.Floats("points");
    if (numbers.size() % 2 != 0) element.Fail("'points' takes pairs of numbers");
    // A line set from code gets its ends later, in the middle of play; the room for them is taken now.
    _points.reserve(std::max<std::size_t>(numbers.size() / 2, 2));
    for (std::size_t index = 0; index < numbers.size(); index += 2)
        _points.push_back({{numbers[index], numbers[index + 1]}});
}

void LineRenderer::SetPoints(std::span<const Vec2> points) {
    _points.clear();
    for (const Vec2& point : points) _points.push_back({point});
}

void LineRenderer::SetEnds(Vec2 from, Vec2 to) { SetPoints(std::array{from, to}); }

void LineRenderer::Draw(DrawList& list, Color tint) {
    float length = 0;
    for (std::size_t index = 0; index < _points.size(); ++index) {
        if (index > 0) length += Distance(_points[index - 1].position, _points[index].position);
        // For now `u` holds the distance from the start; the second pass turns it into a sprite
        // coordinate.
        _points[index].u = length;
    }
    const float widest = std::max(_widths.x, _widths.y);
    // No points, a single one, or several in the same place give no length. Leaving here also
    // keeps the divisions by `length` below from dividing by zero.
    if (length <= 0 || widest <= 0) return;

    const bool tiled = _tiled && _sprite;
    const float tileLength = tiled ? widest * _sprite->size.x / _sprite->size.y : length;
    const float shift = tiled ? Repeat(-_scroll * GetScheduler().Time(), 1) : 0;
    for (RibbonPoint& point : _points) {
        // The width must come first, while `u` is still a distance.
        point.width = Lerp(_widths.x, _widths.y, point.u / length);
        point.u = point.u / tileLength + shift;
    }
    // World points must not be moved again by the node's transform.
    if (_inWorld) list.SetTransform({});
    DrawRibbon(list, _sprite, _points, {tint, _material});
}

} // namespace vg
