#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "liveops/tower/TreasureTowerGamePopup.h"

namespace vg {

/// One crate of a tower floor, on the prefab "liveops/tower_crate": closed, or open on its reward or its goblin, and
/// for sale while the floor sells its crates.
class TreasureTowerCardView final : public Behaviour {
public:
    explicit TreasureTowerCardView(Node& node);

    void SetViewData(const TreasureTowerCardViewData& data, int index, std::function<void(int)> onSelected);
    /// Opens it for show: `missed` greys a crate that the player didn't pick.
    Future<> Open(bool missed, float duration);
    void Wiggle(float angle, float duration);
    void StopWiggle();
    /// Back to its place and size, for a new floor.
    void Reset();

    const TreasureTowerCardViewData& Data() const { return _data; }
    Node& Crate() const { return _crate; }
    /// What moves and grows when the crate is picked; it may be lent to another parent meanwhile.
    Node& Body() const { return _body; }

private:
    void Draw();

    TreasureTowerCardViewData _data;
    int _index = 0;
    std::function<void(int)> _onSelected;
    Node& _body = Find("body");
    Node& _crate = Find("crate");
    Node& _open = Find("open");
    Tween _wiggle;
};

} // namespace vg
