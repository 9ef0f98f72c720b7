#include "meta/screens/loadout/PlayerStatsView.h"

#include "base/math/Math.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "meta/model/loadout/IPlayerStatService.h"
#include "meta/screens/loadout/LoadoutNotices.h"

namespace vg {
namespace {
constexpr float CountDuration = 0.5f;
constexpr float CountPunch = 0.25f;
} // namespace

PlayerStatsView::PlayerStatsView(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    Listen(_deps.notices.OnChanged, [this] {
        if (IsRunning()) Refresh(CountDuration);
    });
}

void PlayerStatsView::Refresh(float seconds) {
    const PlayerStats before = std::exchange(_shown, _deps.stats.GetPlayerStats());
    Count("attackText", before.totalDamage, _shown.totalDamage, seconds);
    Count("healthText", before.totalHealth, _shown.totalHealth, seconds);
}

void PlayerStatsView::Count(std::string_view label, int from, int to, float seconds) {
    if (from == to) return;
    Node& node = Find(label);
    Label& text = node.Get<Label>();
    Tweens::Stop(node);
    if (seconds <= 0) return text.SetText(std::to_string(to));

    Tweens::PunchScale(node, CountPunch, seconds);
    Tweens::Value(node, 0.f, 1.f, seconds, [&text, from, to](float share) {
        text.SetText(std::to_string(to - RoundToInt(static_cast<float>(to - from) * (1 - share))));
    });
}

} // namespace vg
