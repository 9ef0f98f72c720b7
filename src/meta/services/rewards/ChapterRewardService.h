#pragma once

#include "base/containers/OrderedMap.h"
#include "config/remote/RewardSettings.h"
#include "config/tables/ItemWeight.h"
#include "core/boot/BootListeners.h"

namespace vg {

/// Lets the remote settings change what a chapter's battle and patrol pay.
class ChapterRewardService final : public IBootstrapConfigurationCompleted {
public:
    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;

    /// The chapter's row as it is in force. An override replaces all its columns, even with zeros.
    [[nodiscard]] ItemWeight ApplyOverride(ItemWeight row) const;

private:
    OrderedMap<int, ChapterRewardOverride> _overrides;
};

} // namespace vg
