/*
 * Shows a hero's name, level and stats on a plate, with the description as a second face in the
 * same place. Refresh fills both faces and turns to the stats; the info button turns between them.
 * The shine is independent of either.
 */
#include "meta/screens/heroes/HeroInfoPanel.h"

#include "base/text/StringUtils.h"
#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/services/heroes/HeroService.h"
#include "ui/widgets/Shine.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr float ShineStart = -0.2f;
constexpr float ShineEnd = 1.2f;
constexpr float ShineSeconds = 0.5f;

} // namespace

HeroInfoPanel::HeroInfoPanel(Node& node) : Behaviour(node) {
    // The node's own active state serves as the flag, so no second one can drift from it.
    Listen(Find<Button>("infoButton").OnClick, [this] { ShowDescription(!_description.IsActiveSelf()); });
}

void HeroInfoPanel::Refresh(const HeroDisplayInfo& info) {
    // Upper case depends on the language: in Turkish, i becomes a dotted capital.
    Find<Label>("nameText").SetText(StringUtils::ToUpper(info.name, Loc::LocaleCode()));
    Find<Label>("levelText").SetText(fmt::format("{}/{}", info.level, info.maxLevel));
    Find<Label>("attackText").SetText(FormatStat(info.attack, info.attackBonus));
    Find<Label>("hpText").SetText(FormatStat(info.hp, info.hpBonus));
    _description.Get<Label>().SetText(info.description);
    ShowDescription(false);
}

void HeroInfoPanel::PlayLevelUpShine() {
    // Ends a sweep still running, so that quick level-ups do not leave two driving the same image.
    _shine.Stop();
    _shine = SweepShine(Find<Image>("plate"), ShineStart, ShineEnd, ShineSeconds);
}

// 120 with a gain of 8 reads 120 (+8), the bracket in green; with a gain of 0 it is just 120.
std::string HeroInfoPanel::FormatStat(int current, int nextLevelGain) {
    if (nextLevelGain < 1) return std::to_string(current);
    return fmt::format("{} <color=green>(+{})</color>", current, nextLevelGain);
}

void HeroInfoPanel::ShowDescription(bool shown) {
    _description.SetActive(shown);
    Find("stats").SetActive(!shown);
}

} // namespace vg
