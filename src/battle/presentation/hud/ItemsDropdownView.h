#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/widgets/Dropdown.h"

#include <string>

namespace vg {

class SheetDatabaseSo;

/// For developers: a list of every item of the tables, hidden until a developer shows it. Picking, adding and taking
/// away do nothing.
class ItemsDropdownView final : public Behaviour {
public:
    struct Deps {
        const SheetDatabaseSo& databaseSo;
    };
    ItemsDropdownView(Node& node, Deps deps);

    /// Every item id of the tables, in their order.
    void PopulateDropdown();
    void OnDropdownValueChanged(int) {}
    void OnAdd() {}
    void OnRemove() {}

private:
    Deps _deps;
    DropdownController<std::string>* _dropdown = nullptr;
};

} // namespace vg
