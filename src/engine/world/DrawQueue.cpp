#include "engine/world/DrawQueue.h"

#include "base/tasks/Workers.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/world/SortingGroup.h"

#include <algorithm>
#include <bit>

namespace vg {

DrawQueue::~DrawQueue() = default;

void DrawQueue::Collect(const Node& root, const Rect& view, BlindRoot blind) {
    // A little wider than the view, so that rounding never loses what touches its edge.
    _view = view.Expanded(std::max(view.Width(), view.Height()) * 1e-3f);
    Visit(_walk, root, {.key = {.depth = _defaultLayer.depth}}, blind);
    GatherCrowds();
    Join();
}

void DrawQueue::Flush(DrawList& list) {
    std::ranges::sort(_items, [](const Item& a, const Item& b) { return a.key < b.key; });
    if (Shares() && _items.size() >= ItemsInParts)
        DrawInParts(list);
    else
        Draw(list, 0, _items.size());
    _items.clear();
    _masks.clear();
    _groupCount = 0;
}

void DrawQueue::Draw(DrawList& list, std::size_t begin, std::size_t end) const { Draw(list, {begin, end}); }

void DrawQueue::Draw(DrawList& list, const Run& run) const {
    for (std::size_t index = run.begin; index < run.end; ++index) {
        const Item& item = _items[index];
        const Node& node = item.drawable->GetNode();
        if (item.mask != NoMask) list.PushClip(_masks[static_cast<std::size_t>(item.mask)]);
        list.SetTransform(node.LocalToWorld());
        const Color tint = node.Tint().WithAlpha(node.Tint().a * item.alpha);
        if (run.endPiece > run.firstPiece)
            item.drawable->DrawPieces(list, tint, run.firstPiece, run.endPiece);
        else
            item.drawable->Draw(list, tint);
        if (item.mask != NoMask) list.PopClip();
    }
}

void DrawQueue::DrawInParts(DrawList& list) {
    // Runs of those that may, cut into parts, and the pieces of large ones. The others are drawn here, in their places.
    _runs.clear();
    for (std::size_t index = 0; index < _items.size();) {
        const Item& item = _items[index];
        if (!item.alongside) {
            ++index;
        } else if (item.pieces > PartPieces) {
            for (std::size_t piece = 0; piece < item.pieces; piece += PartPieces)
                _runs.push_back({index, index + 1, piece, std::min<std::size_t>(item.pieces, piece + PartPieces)});
            ++index;
        } else {
            const std::size_t begin = index;
            while (index < _items.size() && index - begin < PartItems && _items[index].alongside &&
                   _items[index].pieces <= PartPieces)
                ++index;
            _runs.push_back({begin, index});
        }
    }
    while (_lists.size() < _runs.size()) _lists.push_back(std::make_unique<DrawList>(list.GetAtlas()));
    _workers->ForEach(_runs.size(), 1, [&](std::size_t part) {
        _lists[part]->BeginPart(list);
        Draw(*_lists[part], _runs[part]);
    });

    std::size_t drawn = 0;
    for (std::size_t part = 0; part < _runs.size(); ++part) {
        const Run& run = _runs[part];
        Draw(list, drawn, run.begin);
        // A part that met a picture for the first time is drawn again here, where the atlas may take it in.
        if (_lists[part]->Missed())
            Draw(list, run);
        else
            list.Append(*_lists[part]);
        drawn = run.end;
    }
    Draw(list, drawn, _items.size());
}

void DrawQueue::Visit(Gathering& into, const Node& node, Inheritance inherited, BlindRoot blind) {
    inherited.alpha *= node.Alpha();
    if (!node.IsActiveInHierarchy() || inherited.alpha <= 0) return;

    std::vector<Item>& items = into.items;
    const std::size_t first = items.size();
    // Most behaviours of a crowd draw nothing, and are not looked at.
    const auto behaviours = node.Behaviours();
    for (std::uint64_t mask = node.DrawingMask(); mask != 0; mask &= mask - 1) {
        const auto bit = static_cast<std::size_t>(std::countr_zero(mask));
        const std::size_t end = bit == Node::DrawingMaskBits - 1 ? behaviours.size() : bit + 1;
        for (std::size_t index = bit; index < end; ++index) {
            Behaviour& behaviour = *behaviours[index];
            if (!behaviour.IsRunning()) continue;
            switch (behaviour.GetDrawRole()) {
            case DrawRole::Drawable:
                if (IsInView(static_cast<const Drawable&>(behaviour)))
                    items.push_back(Gathered(static_cast<Drawable&>(behaviour)));
                break;
            case DrawRole::Group: EnterGroup(into, static_cast<const SortingGroup&>(behaviour), inherited.key); break;
            case DrawRole::Mask: EnterMask(into, node, inherited.mask); break;
            case DrawRole::Blind:
                if (blind == BlindRoot::Skip) return items.resize(first);
                break;
            case DrawRole::None: break;
            }
        }
    }
    // Only now is the node's place known: its group may come after its drawables.
    for (std::size_t index = first; index < items.size(); ++index) {
        inherited.key.sequence = static_cast<int>(index);
        Item& item = items[index];
        item.key = inherited.key;
        item.alpha = inherited.alpha;
        item.mask = inherited.mask;
    }
    // Filled in when first read: read here, so that drawing only reads it, on any thread.
    if (items.size() > first) node.LocalToWorld();
    const auto children = node.ActiveChildren();
    if (&into == &_walk && IsCrowd(children)) return Defer(node, children, inherited);
    // The nodes of a crowd lie all over memory. Each is fetched two siblings ahead, and what it draws with one ahead.
    for (std::size_t index = 0; index < children.size(); ++index) {
        if (index + 2 < children.size()) __builtin_prefetch(children[index + 2]);
        if (index + 1 < children.size() && children[index + 1]->DrawingMask() != 0)
            __builtin_prefetch(children[index + 1]->Behaviours().data());
        Visit(into, *children[index], inherited, BlindRoot::Skip);
    }
}

DrawQueue::Item DrawQueue::Gathered(Drawable& drawable) {
    const bool alongside = drawable.DrawsAlongside();
    return {.drawable = &drawable,
            .alongside = alongside,
            .pieces = alongside ? static_cast<std::uint32_t>(drawable.PieceCount()) : 1};
}

bool DrawQueue::Shares() const {
    // On one thread the parts would only cost their joining.
    return _workers && _workers->Threads() > 1;
}

bool DrawQueue::IsCrowd(std::span<Node* const> children) const {
    // A node whose children are crowds themselves, such as the pools of many kinds, is walked through.
    return Shares() && children.size() >= CrowdMembers && children.front()->ActiveChildren().size() < CrowdMembers;
}

void DrawQueue::Defer(const Node& node, std::span<Node* const> members, const Inheritance& inherited) {
    // Filled in when first read, and read by every part: so read here, before they begin.
    node.LocalToWorld();
    const std::size_t parts = Workers::PartCount(members.size(), PartMembers);
    _crowds.push_back({members, inherited, _walk.items.size(), _walk.groupCount, _ranges.size(), parts});
    for (std::size_t part = 0; part < parts; ++part)
        _ranges.push_back({_crowds.size() - 1, part * PartMembers, std::min(members.size(), (part + 1) * PartMembers)});
}

void DrawQueue::GatherCrowds() {
    if (_ranges.empty()) return;
    if (_parts.size() < _ranges.size()) _parts.resize(_ranges.size(), Gathering{.base = PartBase});
    _workers->ForEach(_ranges.size(), 1, [this](std::size_t part) {
        const PartRange& range = _ranges[part];
        const Crowd& crowd = _crowds[range.crowd];
        for (std::size_t index = range.begin; index < range.end; ++index) {
            if (index + 2 < range.end) __builtin_prefetch(crowd.members[index + 2]);
            if (index + 1 < range.end && crowd.members[index + 1]->DrawingMask() != 0)
                __builtin_prefetch(crowd.members[index + 1]->Behaviours().data());
            Visit(_parts[part], *crowd.members[index], crowd.inherited, BlindRoot::Skip);
        }
    });
}

void DrawQueue::Join() {
    // The walk's own masks keep their order; the parts' follow them.
    const int walkMasks = static_cast<int>(_masks.size());
    _masks.insert(_masks.end(), _walk.masks.begin(), _walk.masks.end());

    // A group that the walk made comes after those of every crowd that it had passed by then.
    _walkGroups.assign(static_cast<std::size_t>(_walk.groupCount) + 1, 0);
    int crowdGroups = 0;
    std::size_t crowd = 0;
    for (int group = 1; group <= _walk.groupCount; ++group) {
        for (; crowd < _crowds.size() && _crowds[crowd].groupsBefore < group; ++crowd)
            for (std::size_t part = 0; part < _crowds[crowd].partCount; ++part)
                crowdGroups += _parts[_crowds[crowd].firstPart + part].groupCount;
        _walkGroups[static_cast<std::size_t>(group)] = _groupCount + group + crowdGroups;
    }
    const auto walkGroup = [this](int group) { return group == 0 ? 0 : _walkGroups[static_cast<std::size_t>(group)]; };
    const auto walkMask = [walkMasks](int mask) { return mask == NoMask ? NoMask : mask + walkMasks; };
    const auto appendWalk = [&](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) {
            const Item& item = _walk.items[index];
            Append(item, walkGroup(item.key.group), walkMask(item.mask));
        }
    };

    std::size_t walked = 0;
    int passed = 0;
    for (const Crowd& crowd : _crowds) {
        appendWalk(walked, crowd.itemsBefore);
        walked = crowd.itemsBefore;
        // Counted on from the groups that the walk had made by then, and those of the crowds before.
        int groups = _groupCount + crowd.groupsBefore + passed;
        for (std::size_t part = crowd.firstPart; part < crowd.firstPart + crowd.partCount; ++part) {
            Gathering& gathering = _parts[part];
            const int masks = static_cast<int>(_masks.size());
            for (const Item& item : gathering.items) {
                const int group =
                    item.key.group >= PartBase ? item.key.group - PartBase + groups : walkGroup(item.key.group);
                const int mask = item.mask >= PartBase ? item.mask - PartBase + masks : walkMask(item.mask);
                Append(item, group, mask);
            }
            _masks.insert(_masks.end(), gathering.masks.begin(), gathering.masks.end());
            groups += gathering.groupCount;
            passed += gathering.groupCount;
            gathering.items.clear();
            gathering.masks.clear();
            gathering.groupCount = 0;
        }
    }
    appendWalk(walked, _walk.items.size());
    _groupCount += _walk.groupCount + passed;

    _walk.items.clear();
    _walk.masks.clear();
    _walk.groupCount = 0;
    _crowds.clear();
    _ranges.clear();
}

void DrawQueue::Append(const Item& item, int group, int mask) {
    Item& added = _items.emplace_back(item);
    added.key.group = group;
    added.key.sequence = static_cast<int>(_items.size()) - 1;
    added.mask = mask;
}

bool DrawQueue::IsInView(const Drawable& drawable) const {
    const std::optional<Rect> bounds = drawable.DrawnBounds();
    if (!bounds) return true;
    return !bounds->IsEmpty() && drawable.GetNode().LocalToWorld().Bounds(*bounds).Overlaps(_view);
}

void DrawQueue::EnterGroup(Gathering& into, const SortingGroup& group, SortKey& key) {
    const auto& layer = group.Layer();
    if (!layer) {
        key.orderInGroup += group.Order();
        return;
    }
    const float y = layer->sortsByY ? group.GetNode().WorldPosition().y : 0;
    // A NaN would break the ordering that the sort relies on.
    key = {.depth = layer->depth,
           .order = group.Order(),
           .nearness = std::isnan(y) ? 0 : -y,
           .group = into.base + ++into.groupCount};
}

void DrawQueue::EnterMask(Gathering& into, const Node& node, int& mask) {
    const Rect rect = node.WorldRect();
    if (mask == NoMask)
        into.masks.push_back(rect);
    else if (mask >= into.base)
        into.masks.push_back(rect.Intersection(into.masks[static_cast<std::size_t>(mask - into.base)]));
    else
        into.masks.push_back(rect.Intersection(_walk.masks[static_cast<std::size_t>(mask)]));
    mask = into.base + static_cast<int>(into.masks.size()) - 1;
}

} // namespace vg
