/*
 * Draws one crate from the record it is handed and plays its opening and its wiggle. SetViewData
 * replaces the record and redraws the whole crate, while Open changes the crate's own copy and
 * redraws through the same path. The body may be lent to another parent during an animation, and
 * Reset takes it back.
 */
#include "liveops/tower/TreasureTowerCardView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/kit/rewards/RewardItemView.h"

#include <fmt/format.h>

namespace vg {

TreasureTowerCardView::TreasureTowerCardView(Node& node) : Behaviour(node) {
    Listen(Find<Button>("selectButton").OnClick, [this] {
        if (_onSelected) _onSelected(_index);
    });
}

void TreasureTowerCardView::SetViewData(const TreasureTowerCardViewData& data, int index,
                                        std::function<void(int)> onSelected) {
    _data = data;
    _index = index;
    _onSelected = std::move(onSelected);
    Draw();
}

void TreasureTowerCardView::Draw() {
    // An empty sprite name keeps the picture the crate had before.
    if (!_data.crateSprite.empty()) _crate.Find<Image>("crateImage").SetSprite(_data.crateSprite);
    _crate.SetActive(_data.isCardHidden);
    _open.SetActive(!_data.isCardHidden);
    Node& tile = _open.Find("rewardTile");
    tile.SetActive(_data.reward.has_value());
    if (_data.reward) tile.GetOrAdd<RewardItemView>().Setup(*_data.reward);
    _open.Find("emptyMark").SetActive(!_data.reward && !_data.isFail);
    // A closed crate never shows its goblin.
    _open.Find("goblin").SetActive(_data.isFail && _data.goblinPanelActive && !_data.isCardHidden);
    Node& buy = _body.Find("buyPanel");
    buy.SetActive(_data.isBuyButtonActive);
    buy.Find<Label>("priceText").SetText(fmt::format("<sprite name=\"gem_shop_icn\"> {}", _data.gemCost));
}

Future<> TreasureTowerCardView::Open(bool missed, float duration) {
    _data.isCardHidden = false;
    Draw();
    _open.SetAlpha(missed ? 0.6f : 1.f);
    _open.SetScale(0.6f);
    return Tweens::Scale(_open, 1.f, duration).Eased(Ease::OutBack).Unscaled().Done();
}

void TreasureTowerCardView::Wiggle(float angle, float duration) {
    // An earlier wiggle ends and the crate stands straight before the next begins, so the angles
    // don't add up.
    StopWiggle();
    _wiggle = Tweens::PunchRotation(_crate, angle, duration, 10).Unscaled();
}

void TreasureTowerCardView::StopWiggle() {
    _wiggle.Stop();
    _crate.SetRotation(0);
}

void TreasureTowerCardView::Reset() {
    // The body goes home first: StopInside works on what hangs under this node, and a body still
    // lent out would keep its tweens and fight the values set below.
    if (_body.Parent() != &GetNode()) _body.SetParent(GetNode());
    Tweens::StopInside(GetNode());
    GetNode().SetScale(1);
    GetNode().SetAlpha(1);
    _crate.SetRotation(0);
    _crate.SetScale(1);
    _open.SetAlpha(1);
    _open.SetScale(1);
    _body.SetPosition({});
    _body.SetScale(1);
    _body.SetActive(true);
}

} // namespace vg
