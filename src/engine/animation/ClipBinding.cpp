/*
 * Ties one channel of a node to clip values: the constructor reads the rest value, Apply combines
 * it with a sample, and Restore writes it back. Read and Write must agree on the layout of the
 * numbers: single values use the first, pairs the first two and a tint all four, while a sprite
 * travels beside them.
 */
#include "engine/animation/ClipBinding.h"

#include "base/Error.h"
#include "base/math/Math.h"
#include "engine/render/Drawable.h"

namespace vg {

ClipBinding::ClipBinding(Node& root, const ClipTarget& target)
    : _node(target.nodePath.empty() ? &root : root.TryFind(target.nodePath)), _channel(target.channel) {
    const bool needsSprite = _channel == ClipChannel::Sprite;
    if (_node && needsSprite) _spriteHolder = _node->TryGet<ISpriteHolder>();
    // For a sprite channel, a node that can hold no sprite counts as absent.
    if (needsSprite && !_spriteHolder) _node = nullptr;

    // An absent node that is not required leaves a binding whose writes do nothing.
    if (_node)
        _rest = Read();
    else if (!target.requiredAt.empty())
        throw Error("{}: there is no {} named '{}'", target.requiredAt, needsSprite ? "sprite" : "node",
                    target.nodePath);
}

void ClipBinding::Apply(const ClipValue& value) const {
    switch (_channel) {
    case ClipChannel::X:
    case ClipChannel::Y:
    case ClipChannel::Position:
    // An offset: a rest x of 100 and a key of -20 give 80.
    case ClipChannel::Rotation: return Write({_rest.numbers + value.numbers});
    // A factor: a rest scale of 2 and a key of 1.5 give 3.
    case ClipChannel::Scale: return Write({_rest.numbers * value.numbers});
    default: return Write(value);
    }
}

void ClipBinding::Restore() const { Write(_rest); }

ClipValue ClipBinding::Read() const {
    const Node& node = *_node;
    const auto one = [](float number) { return ClipValue{glm::vec4(number)}; };
    const auto two = [](Vec2 vector) { return ClipValue{{vector.x, vector.y, 0, 0}}; };
    switch (_channel) {
    case ClipChannel::X: return one(node.Position().x);
    case ClipChannel::Y: return one(node.Position().y);
    case ClipChannel::Position: return two(node.Position());
    case ClipChannel::Rotation: return one(node.Rotation());
    case ClipChannel::Scale: return two(node.Scale());
    case ClipChannel::Size: return two(node.Size());
    case ClipChannel::Alpha: return one(node.Alpha());
    case ClipChannel::Tint: return {{node.Tint().r, node.Tint().g, node.Tint().b, node.Tint().a}};
    case ClipChannel::Active: return one(node.IsActiveSelf() ? 1 : 0);
    case ClipChannel::Sprite: return {.sprite = _spriteHolder->GetSprite()};
    }
    return {};
}

void ClipBinding::Write(const ClipValue& value) const {
    Node* node = _node.Get();
    // Comes before any use of `_spriteHolder`, a plain pointer that cannot tell whether its node
    // is still there.
    if (!node) return;
    const glm::vec4& v = value.numbers;
    switch (_channel) {
    // Keeps the present y, so that separate tracks can move x and y at once.
    case ClipChannel::X: return node->SetPosition({v.x, node->Position().y});
    case ClipChannel::Y: return node->SetPosition({node->Position().x, v.x});
    case ClipChannel::Position: return node->SetPosition({v.x, v.y});
    case ClipChannel::Rotation: return node->SetRotation(v.x);
    case ClipChannel::Scale: return node->SetScale({v.x, v.y});
    case ClipChannel::Size: return node->SetSize({v.x, v.y});
    // Blending between keys is unclamped, so an ease that overshoots could leave the range of
    // alpha.
    case ClipChannel::Alpha: return node->SetAlpha(Clamp01(v.x));
    case ClipChannel::Tint: return node->SetTint({v.x, v.y, v.z, v.w});
    case ClipChannel::Active: return node->SetActive(v.x != 0);
    case ClipChannel::Sprite: return _spriteHolder->SetSprite(value.sprite);
    }
}

} // namespace vg
