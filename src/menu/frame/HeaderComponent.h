#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class InventoryDataRepo;
class Label;

/// A smaller header: the player's coins and experience, kept up to date.
class HeaderComponent final : public Behaviour {
public:
    struct Deps {
        InventoryDataRepo& inventory;
    };
    HeaderComponent(Node& node, Deps deps);

    void UpdateUI();

private:
    Deps _deps;
    Label& _coinText;
    Label& _expText;
};

} // namespace vg
