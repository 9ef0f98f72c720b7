#pragma once

#include "base/containers/StringMap.h"
#include "config/remote/RewardSettings.h"
#include "config/tables/RewardItem.h"
#include "core/boot/BootListeners.h"
#include "meta/model/rewards/Reward.h"

#include <optional>

namespace vg {

class FeatureUnlockService;
struct RewardInfoEntry;

/// Turns the reward entries of tables and settings into rewards, and knows what each is called.
class RewardFactory final : public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        FeatureUnlockService& features;
    };
    explicit RewardFactory(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;

    /// Never fails: an id that is unknown, or whose feature is still locked, gives its fallback, or else a few coins.
    [[nodiscard]] Reward Create(const RewardItem& item) const;
    /// Leaves out entries of no gems, which is how a table says "nothing".
    [[nodiscard]] std::vector<Reward> Create(const std::vector<RewardItem>& items) const;

    [[nodiscard]] static std::optional<std::string> GetConfigId(const Reward& reward);
    /// The reward's row of the info table, or null.
    [[nodiscard]] const RewardInfoEntry* FindInfo(const Reward& reward) const;
    [[nodiscard]] std::string GetDisplayName(const Reward& reward) const;

private:
    bool IsLocked(std::string_view id) const;
    std::optional<RewardItem> ResolveFallback(const RewardItem& item) const;

    Deps _deps;
    StringMap<const RewardInfoEntry*> _info;
    StringMap<RewardFallbackEntry> _fallbacks;
};

} // namespace vg
