/*
 * Fills a dropdown with the item ids once, at construction, and then turns its own node off.
 */
#include "battle/presentation/hud/ItemsDropdownView.h"

#include "base/log/GameLogger.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabaseSo.h"

namespace vg {

ItemsDropdownView::ItemsDropdownView(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    // Without that child the pointer stays null, and PopulateDropdown logs an error and leaves.
    if (Node* dropdown = node.TryFind("dropdown")) _dropdown = &dropdown->Add<DropdownController<std::string>>();
    PopulateDropdown();
    node.SetActive(false);
}

void ItemsDropdownView::PopulateDropdown() {
    if (!_dropdown) {
        GameLogger::LogError("GAMEPLAY", "Context or Dropdown is not assigned.");
        return;
    }
    std::vector<DropdownOption<std::string>> options;
    // The id fills both fields of its option.
    for (const Item& item : _deps.databaseSo.database.items) options.push_back({item.id, item.id});
    _dropdown->SetOptions(std::move(options));
}

} // namespace vg
