#include "engine/ui/Label.h"

#include "engine/text/Typesetter.h"

namespace vg {
namespace {

/// Rounding must not make a text wrap or shrink in the very box that was measured for it.
float WithSlack(float length) { return length > 0 ? std::ceil(length) + 1 : 0; }

} // namespace

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _known = {};
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    _known = {};
}

const TextLayout& Label::Typeset() const {
    // Counters and timers grow by a character now and then: at their first layout they get room for a short text, so
    // that they don't ask for more in the middle of a fight.
    constexpr std::size_t ShortText = 8;
    if (_layout.marks.capacity() < ShortText) _layout.marks.reserve(ShortText);
    const Vec2 box = GetNode().Size();
    if (std::exchange(_known.typesetBox, box) != box) _deps.typesetter.Layout(_text, _style, box, _layout);
    return _layout;
}

Vec2 Label::PreferredSize(std::string_view text, float maxWidth) const {
    return _deps.typesetter.Measure(text, _style, maxWidth);
}

float Label::MeasureWidth() const {
    if (!_known.naturalWidth) _known.naturalWidth = WithSlack(_deps.typesetter.Measure(_text, _style).x);
    return *_known.naturalWidth;
}

float Label::MeasureHeight(float width) const {
    if (!_known.wrappedSize || _known.wrappedSize->x != width)
        _known.wrappedSize = Vec2{width, WithSlack(_deps.typesetter.Measure(_text, _style, width).y)};
    return _known.wrappedSize->y;
}

void Label::Draw(DrawList& list, Color tint) {
    if (!_text.empty()) Typeset().Draw(list, GetNode().LocalRect(), _style, tint);
}

} // namespace vg
