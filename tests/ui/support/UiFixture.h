#pragma once

#include "config/loading/DesignerAsset.h"
#include "config/visuals/ConfirmationButtonSpriteConfig.h"
#include "tests/core/support/CoreFixture.h"
#include "tests/engine/support/ScreenActions.h"
#include "ui/InstallUi.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

/// The engine with the core services, the kit and popups. Add your own services, then call `scope.Start()`.
class UiFixture : public CoreFixture, protected ScreenActions {
protected:
    UiFixture() : ScreenActions(engine) {
        // The shared popups' own looks; the whole configuration replaces it where a fixture installs that.
        AddDesignerAsset<ConfirmationButtonSpriteConfig>(scope, "ConfirmationButtonSpriteConfig");
        InstallUi(scope);
    }

    PopupLoader& Popups() { return Get<PopupLoader>(); }
    /// Long enough for a popup to open or close, and for a button to take the next tap.
    void Settle() { RunSeconds(0.5f); }
    void PressBack() {
        TypeKey(Key::Escape);
        Settle();
    }

    /// Shows a popup and waits until it takes taps.
    template <class T> T& Open(std::string_view key, typename T::PopupData data = {}) {
        EXPECT_TRUE(Popups().Show<T>(key, std::move(data)));
        Settle();
        return *Popups().GetOrLoad<T>(key);
    }
};

} // namespace vg
