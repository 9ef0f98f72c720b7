#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vg {

class IDesktop;
class Router;

/// One avatar of the profile's grid.
struct AvatarSelectionItemViewData {
    std::string AvatarKey;
    // Kills; both are 0 for any other rule.
    int Current = 0;
    int Target = 0;
    bool Selected = false;
    bool InUse = false;
    bool IsLocked = false;
    bool HasNotification = false;
    /// While it is locked, how to unlock it.
    std::string Description;
};

/// The player's name and id, every avatar in the order of the avatar database, and the one looked at; with what the
/// player's taps ask for.
struct LocalPlayerProfilePopupData {
    std::string DisplayName;
    std::string PlayerId;
    std::vector<AvatarSelectionItemViewData> Avatars;
    std::optional<AvatarSelectionItemViewData> SelectedAvatar;
    std::function<void(const std::string& avatarKey)> OnAvatarClicked;
    std::function<void(const std::string& avatarKey)> OnUseClicked;
    std::function<void()> OnChangeNameClicked;
};

/// One cell of the avatar grid.
class AvatarSelectionItemView final : public Behaviour {
public:
    explicit AvatarSelectionItemView(Node& node);

    void Setup(const AvatarSelectionItemViewData& data, std::function<void(const std::string&)> onSelected);
    void ApplySelected(bool selected);
    void SetInUse(bool inUse);
    void SetLocked(bool locked);

private:
    std::string _avatarKey;
    std::function<void(const std::string&)> _onSelected;
};

/// The player's name and id, and every avatar with what it takes to wear it.
class LocalPlayerProfilePopup final : public PopupBase<LocalPlayerProfilePopupData> {
public:
    static constexpr PopupKey Key = "Popup_LocalPlayerProfile";

    struct Deps {
        IDesktop& desktop;
        Router& router;
    };
    LocalPlayerProfilePopup(Node& node, Deps deps);

    /// Shows the whole record again, and keeps it for the taps that follow.
    void SetData(LocalPlayerProfilePopupData data);
    void RefreshName(const std::string& displayName);

private:
    void OnShow(const LocalPlayerProfilePopupData& data) override { SetData(data); }
    void SetGrid(const std::vector<AvatarSelectionItemViewData>& avatars);
    void SetSelection(const AvatarSelectionItemViewData& avatar);
    void CopyPlayerId() const;

    Deps _deps;
    std::vector<AvatarSelectionItemView*> _items;
    std::string _selectedKey;
    std::string _playerId;
};

} // namespace vg
