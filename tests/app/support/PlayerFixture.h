#pragma once

#include "base/container/Scope.h"
#include "data/player/PlayerDataRepo.h"
#include "tests/app/support/AppFixture.h"
#include "tests/engine/support/ScreenActions.h"

namespace vg {

/// The booted game with a menu that shows only the counters of its header, and a finger for the popups that a test
/// opens.
class PlayerFixture : public AppFixture {
protected:
    void SetUp() override;
    /// Registers what a kind of test adds to the game before it boots.
    virtual void AddServices(Scope& /*scope*/) {}

    ScreenActions Screen() { return ScreenActions(app->GetEngine()); }
    /// Taps, and lets what it opens or closes finish moving.
    void Tap(std::string_view path) {
        Screen().TapOn(path);
        RunSeconds(0.6f);
    }
    void SetChapter(int chapter) {
        Get<PlayerDataRepo>().GetData().level = chapter;
        Get<PlayerDataRepo>().Commit();
        RunFrames(2);
    }
};

} // namespace vg
