#pragma once

#include "base/signals/Signal.h"
#include "config/tables/ItemRows.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class PanelGroup;

/// The level reached, the items offered for it, and the heading.
struct LevelUpViewData {
    int levelIndex = 0;
    /// Any beyond the panel's slots are left out.
    std::vector<Item> items;
    /// Empty for the level's number.
    std::string title;
};

/// A plain choice of items, on the prefab "battle/level_up_panel": cards that fade in, with no reels and no rerolls.
class LevelUpView final : public Behaviour {
public:
    explicit LevelUpView(Node& node);

    void UpdateView(const LevelUpViewData& data);

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    /// These fade on real time, and take no taps meanwhile.
    Task<> ShowAsync();
    Task<> HideAsync();

    /// The slot that was tapped.
    Signal<int> OnSelected;

private:
    void SetShown(bool isShown);
    void SetInput(bool isOn);

    PanelGroup& _panel;
    Node& _slots = Find("slots");
};

} // namespace vg
