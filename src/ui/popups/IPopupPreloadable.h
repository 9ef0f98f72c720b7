#pragma once

namespace vg {

class PopupLoader;

/// Warms popups ahead of their first opening. The menu's scope hands each one the loader as the scope starts, before
/// anything can open a popup through it.
class IPopupPreloadable {
public:
    virtual ~IPopupPreloadable() = default;
    virtual void SetPopupLoader(PopupLoader& loader) = 0;
};

} // namespace vg
