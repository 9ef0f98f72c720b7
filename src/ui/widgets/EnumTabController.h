#pragma once

#include "engine/ui/Button.h"
#include "ui/widgets/SelectedLook.h"

namespace vg {

/// A bar of tabs, one for each of some values of an enumeration. A tab is a button with a selected look.
///
///     auto& tabs = Find("tabs").Add<EnumTabController<Page>>().AddTab(Page::Daily, "dailyTab").AddTab(...);
///     Listen(tabs.OnTabSelected, this, &MissionPopup::ShowPage);
template <class T> class EnumTabController final : public Behaviour {
public:
    using Behaviour::Behaviour;

    EnumTabController& AddTab(T value, std::string_view name) { return AddTab(value, Find(name)); }
    EnumTabController& AddTab(T value, Node& tab) {
        // The tab keeps the look its asset gives it until the first `Select`.
        _tabs.push_back({value, &tab});
        Listen(tab.GetInChildren<Button>().OnClick, [this, value] { HandleClicked(value); });
        return *this;
    }

    /// The enumeration's zero value until something is selected.
    T Current() const { return _current; }
    /// Raises nothing.
    void Select(T value) {
        _current = value;
        for (const EnumTab& tab : _tabs) ShowSelected(*tab.node, tab.value == value);
    }

    /// The player has tapped a tab other than the current one.
    Signal<T> OnTabSelected;

private:
    struct EnumTab {
        T value;
        Node* node;
    };

    void HandleClicked(T value) {
        if (value == _current || !IsRunning()) return;
        Select(value);
        OnTabSelected.Emit(value);
    }

    std::vector<EnumTab> _tabs;
    T _current{};
};

} // namespace vg
