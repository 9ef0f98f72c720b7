/*
 * Stamps each granted reward's id with the clock's time in the device settings and reads it back
 * for sorting.
 */
#include "meta/services/profile/BagAcquisitionService.h"

#include "base/files/KeyValueSettings.h"
#include "base/signals/Router.h"
#include "base/text/StringUtils.h"
#include "core/time/ITimestampProvider.h"
#include "meta/model/rewards/RewardIds.h"

namespace vg {
namespace {
// Stamp and GetAcquisitionTime must both build their key here, or stored times would no longer be
// found.
std::string KeyOf(std::string_view configId) { return "BagAcq_" + std::string(configId); }
} // namespace

BagAcquisitionService::BagAcquisitionService(Deps deps)
    : _deps(deps), _grants(deps.router.Subscribe<ItemGrantedCommand>(this, &BagAcquisitionService::Stamp)) {}

std::int64_t BagAcquisitionService::GetAcquisitionTime(std::string_view configId) const {
    return StringUtils::ParseInt64(_deps.settings.GetString(KeyOf(configId))).value_or(0);
}

void BagAcquisitionService::Stamp(const ItemGrantedCommand& granted) {
    // A later grant overwrites the earlier time; a reward that has no id is not recorded.
    if (const std::optional<std::string> id = FormatRewardId(granted.reward))
        _deps.settings.SetString(KeyOf(*id), std::to_string(_deps.clock.GetUtcNow().ToUnixSeconds()));
}

} // namespace vg
