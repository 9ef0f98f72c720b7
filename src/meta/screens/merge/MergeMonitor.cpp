/*
 * Turns the before and after details of a merge into lines on the monitor or into one log entry.
 * Show rebuilds the gain lines from a template, pairing the stats of both sides by index, and then
 * settles the single skill text. Log reports just the first stat and touches no node, which is why
 * it can be static. Both ask IsFound before they read a stat of the earlier piece.
 */
#include "meta/screens/merge/MergeMonitor.h"

#include "base/log/GameLogger.h"
#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "meta/screens/merge/MergePolicy.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

/// What the merge brings reads in green; the lines' own colour is for what was before.
std::string Gained(int value) { return fmt::format("<color=green>{}</color>", value); }

} // namespace

void MergeMonitor::Show(const MergeUpgrade& upgrade, bool afterMerge) {
    const auto& [before, after, resultSkill] = upgrade;
    Find<Label>("monitorItemNameText").SetText(after.name);

    // The old lines go first, as AddLine only appends; otherwise a second Show would pile its
    // lines onto the first.
    Find("gains").DestroyChildren();
    if (afterMerge && after.level)
        AddLine(Loc::Get("EquipmentMerge/MaxLevel"), std::to_string(before.level->max), Gained(after.level->max));
    for (std::size_t index = 0; index < after.stats.size(); ++index) {
        if (!IsFound(upgrade, index)) {
            // Before the merge the line says so; after it, the line is there with no name and nothing gained.
            if (afterMerge)
                AddLine("", "0", "0");
            else
                AddLine(Loc::Get("EquipmentMerge/StatsNotFound"), "", "");
            continue;
        }
        AddLine(after.stats[index].label, std::to_string(before.stats[index].value), Gained(after.stats[index].value));
    }

    // A skill text that is present but empty hides the label, and either way the abilities below
    // are passed over.
    if (resultSkill) {
        Find("monitorSkillText").SetActive(!resultSkill->empty());
        Find<Label>("monitorSkillText").SetText(*resultSkill);
        return;
    }
    // Each side is searched for the ability of its own rarity, the one that its rarity brings.
    const auto gained = std::ranges::find(after.abilities, after.rarity, &ItemDetails::Ability::rarity);
    const auto held = std::ranges::find(before.abilities, before.rarity, &ItemDetails::Ability::rarity);
    // Before the merge a bonus that the base already brings is no gain.
    const bool isNew =
        gained != after.abilities.end() && (afterMerge || held == before.abilities.end() || held->text != gained->text);
    // With the same text on both sides the label is hidden before the merge but shown after it.
    Find("monitorSkillText").SetActive(isNew);
    if (isNew)
        Find<Label>("monitorSkillText")
            .SetText(afterMerge ? Loc::Format("EquipmentMerge/NewAbility", gained->text)
                                : fmt::format("<color=green>{}</color>", gained->text));
}

void MergeMonitor::Log(const MergeUpgrade& upgrade, std::string_view tag, std::string_view line, bool withMaxLevel) {
    const auto& [before, after, resultSkill] = upgrade;
    // Both lists must have a first entry before front() is called below, and that stat must be
    // found on both sides.
    if (line.empty() || after.stats.empty() || before.stats.empty() || !IsFound(upgrade, 0)) return;
    const ItemDetails::Stat& stat = after.stats.front();
    const int was = before.stats.front().value;
    const std::string& name = after.tableName.empty() ? after.name : after.tableName;
    // The short form passes four values and the long one six, so the given line's placeholders
    // have to match withMaxLevel.
    if (!withMaxLevel) return GameLogger::Log(tag, fmt::runtime(line), name, stat.label, was, stat.value);
    const int maxBefore = before.level ? before.level->max : 0;
    const int maxAfter = after.level ? after.level->max : 0;
    GameLogger::Log(tag, fmt::runtime(line), name, maxBefore, maxAfter, stat.label, was, stat.value);
}

bool MergeMonitor::IsFound(const MergeUpgrade& upgrade, std::size_t index) {
    // Only the earlier list's length is checked here; callers keep the index within the later one.
    return index < upgrade.before.stats.size() && upgrade.before.stats[index].found && upgrade.after.stats[index].found;
}

void MergeMonitor::AddLine(std::string_view label, std::string_view before, std::string_view after) {
    // The clone goes under "gains", whose children Show destroys, so the template itself survives.
    Node& line = Find("gainTemplate").Clone(Find("gains"));
    line.SetName("gain");
    line.Find<Label>("label").SetText(label);
    line.Find<Label>("oldValue").SetText(before);
    line.Find<Label>("newValue").SetText(after);
    // With no values there is nothing to point from.
    line.Find("gainArrow").SetActive(!before.empty());
}

} // namespace vg
