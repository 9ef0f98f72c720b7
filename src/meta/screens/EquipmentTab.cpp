/*
 * Switches between the gear, rune and hero sections of one menu tab, and shows their locks and
 * notices. A tap on a section button publishes an event, and the subscription to that event makes
 * the switch, so other code can open a section in the same way. Each real switch is then announced
 * with EquipmentSectionShownEvent.
 */
#include "meta/screens/EquipmentTab.h"

#include "base/signals/Router.h"
#include "core/messages/MenuMessages.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "engine/ui/Button.h"
#include "meta/screens/equipment/EquipmentScreenController.h"
#include "meta/screens/heroes/HeroesScreenController.h"
#include "meta/screens/runes/RuneScreenController.h"
#include "meta/tutorial/UnlockProviders.h"
#include "ui/widgets/SelectedLook.h"

namespace vg {

EquipmentTab::EquipmentTab(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    AddSection({EquipmentSection::Equipment, Find("gearTab"),
                Find("gearSection").Add<EquipmentScreenController>().GetNode(), &LoadoutNotices::ForGear});
    AddSection({EquipmentSection::Runes, Find("runesTab"), Find("runeSection").Add<RuneScreenController>().GetNode(),
                &LoadoutNotices::ForRunes, &_deps.runeUnlock, RuneUnlockProvider::UnlockLevel});
    AddSection({EquipmentSection::Heroes, Find("heroesTab"),
                Find("heroSection").Add<HeroesScreenController>(Find("sectionBar")).GetNode(),
                &LoadoutNotices::ForHeroes, &_deps.heroUnlock, HeroUnlockProvider::UnlockLevel});

    // Coming back to this tab from the footer opens the gear section again, whichever was open
    // before, and announces it even if it was gear.
    Keep(_deps.router.Subscribe<FooterTabChangedEvent>([this](const FooterTabChangedEvent& event) {
        if (event.tab == MainMenuTab::Equipment) ShowSection(EquipmentSection::Equipment);
    }));
    Keep(_deps.router.Subscribe<EquipmentSectionSelectedEvent>([this](const EquipmentSectionSelectedEvent& event) {
        if (event.Section != _currentSection) ShowSection(event.Section);
    }));
    Listen(_deps.notices.OnChanged, [this] { Refresh(); });
    // ApplySection and not ShowSection, so that building the tab announces nothing.
    ApplySection(EquipmentSection::Equipment);
    Refresh();
}

// A section without an unlock provider, such as gear, is never locked.
bool EquipmentTab::Section::IsLocked() const { return unlock && !unlock->IsUnlocked(); }

void EquipmentTab::AddSection(const Section& section) {
    _sections.push_back(section);
    section.button.Find("badge").Add<NoticeBadge>(section.notice);
    // The handler holds its own copy of the section: the parameter ends with the constructor's
    // call, and an element of `_sections` may move as more are added.
    Listen(section.button.Get<Button>().OnClick, [this, section] { OnSectionTapped(section); });
}

void EquipmentTab::OnSectionTapped(const Section& section) {
    // The lock is read at the time of the tap, so a section unlocked since then opens at once. A
    // locked one only names the chapter that unlocks it.
    if (section.IsLocked())
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Format(LocKeys::UnlocksAtChapter, section.unlockChapter)});
    else
        _deps.router.Publish(EquipmentSectionSelectedEvent{section.id});
}

// Sets the state without an event; the current section, the visible content and the highlighted
// button change together.
void EquipmentTab::ApplySection(EquipmentSection id) {
    _currentSection = id;
    for (const Section& section : _sections) {
        section.content.SetActive(section.id == id);
        ShowSelected(section.button, section.id == id);
    }
}

void EquipmentTab::ShowSection(EquipmentSection id) {
    ApplySection(id);
    _deps.router.Publish(EquipmentSectionShownEvent{id});
}

void EquipmentTab::Refresh() {
    _hasNotification = _deps.notices.HasAny();
    for (const Section& section : _sections) section.button.Find("lockPanel").SetActive(section.IsLocked());
}

} // namespace vg
