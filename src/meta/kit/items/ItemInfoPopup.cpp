/*
 * Shows one item of a list at a time and switches between them by a row of buttons. OnShow fits
 * the buttons to the data and selects the first item; Select fills the shared body and marks the
 * button.
 */
#include "meta/kit/items/ItemInfoPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/kit/items/ItemDetailBody.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/widgets/SelectedLook.h"

namespace vg {
namespace {

void Track(UIAnalytics::Tap tap) {
    if (!tap.Empty()) UIAnalytics::Track(UIAnalytics::Screen::Shop, tap);
}

} // namespace

ItemInfoPopup::ItemInfoPopup(Node& node) : PopupBase(node), _body(node.Add<ItemDetailBody>()) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

void ItemInfoPopup::OnClosePressed() {
    Track(Data().closeTap);
    Hide();
}

void ItemInfoPopup::OnShow(const ItemInfoPopupData& data) {
    // The buttons are kept between showings and only grow in number: after 5 items, a showing of 3
    // hides the last two.
    while (_buttons.size() < data.items.size()) {
        Node& button = Find("buttonTemplate").Clone(Find("itemButtons"));
        // Each button remembers just its position and reads Data() when tapped, so a reused button
        // selects the current item there.
        Listen(button.Get<Button>().OnClick, [this, index = _buttons.size()] {
            Track(Data().selectTap);
            Select(index);
        });
        _buttons.push_back(&button);
    }
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        _buttons[index]->SetActive(index < data.items.size());
        if (index >= data.items.size()) continue;
        _buttons[index]->SetName(data.items[index].id);
        _buttons[index]->Find<Image>("icon").SetSprite(data.items[index].face.Picture());
    }
    Find("bottomSection").SetActive(data.showBottomSection);
    Select(0);
}

void ItemInfoPopup::Select(std::size_t index) {
    _body.Show(Data().items[index]);
    for (Node* button : _buttons) ShowSelected(*button, button == _buttons[index]);
}

} // namespace vg
