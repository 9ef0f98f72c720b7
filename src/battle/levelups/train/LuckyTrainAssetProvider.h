#pragma once

#include "core/boot/BootListeners.h"

namespace vg {

class PrefabElement;
class PrefabLibrary;

/// Reads the lucky train's popup once the player has logged in, so that a battle that meets the train doesn't wait for
/// it.
class LuckyTrainAssetProvider final : public IBootstrapLoginListener {
public:
    static constexpr std::string_view AssetKey = "LuckyTrainGameplayPopup";
    static constexpr std::string_view Prefab = "battle/LuckyTrainGameplayPopup";

    struct Deps {
        PrefabLibrary& prefabs;
    };
    explicit LuckyTrainAssetProvider(Deps deps) : _deps(deps) {}

    void OnBootstrapLoginCompleted(const std::string& userId) override;
    /// Reads it on the first call.
    const PrefabElement& WaitReady();
    bool IsReady() const { return _asset != nullptr; }

private:
    Deps _deps;
    const PrefabElement* _asset = nullptr;
};

} // namespace vg
