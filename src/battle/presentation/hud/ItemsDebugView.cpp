/*
 * Makes a fixed pool of labels up front, then refills them when the number of acquired items
 * changes. No label is created during play.
 */
#include "battle/presentation/hud/ItemsDebugView.h"

#include "battle/context/AcquisitionLog.h"
#include "engine/ui/Label.h"

#include <utility>

namespace vg {

ItemsDebugView::ItemsDebugView(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    _itemText.SetActive(false);
    _pooledTexts.reserve(MaxLines);
    for (std::size_t line = 0; line < MaxLines; ++line) {
        Node& text = _itemText.Clone(node);
        text.Get<Label>().SetText("");
        _pooledTexts.push_back(&text.Get<Label>());
    }
}

void ItemsDebugView::OnUpdate() {
    const std::span<const std::string> ids = _deps.acquisitions.GetAcquiredItemIds(AcquiredEntryType::Item);
    // The count alone decides, so a frame without a new item ends here.
    if (std::exchange(_renderedItemCount, ids.size()) == ids.size()) return;
    for (std::size_t line = 0; line < _pooledTexts.size(); ++line) {
        Label& text = *_pooledTexts[line];
        // Ids past the pool's end are left out: of 250, the first 200 show.
        text.SetText(line < ids.size() ? ids[line] : "");
        // An empty line takes no room.
        text.GetNode().SetActive(line < ids.size());
    }
}

} // namespace vg
