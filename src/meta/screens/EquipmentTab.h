#pragma once

#include "engine/scene/Behaviour.h"
#include "meta/screens/loadout/EquipmentTabMessages.h"
#include "meta/screens/loadout/NoticeBadge.h"

#include <vector>

namespace vg {

class HeroUnlockProvider;
class ICustomUnlockProvider;
class Router;
class RuneUnlockProvider;

/// The menu's equipment tab, on the prefab "equipment/tab": shows one of its sections at a time, and starts with the
/// gear whenever it comes into view.
class EquipmentTab final : public Behaviour {
public:
    struct Deps {
        Router& router;
        LoadoutNotices& notices;
        const RuneUnlockProvider& runeUnlock;
        const HeroUnlockProvider& heroUnlock;
    };
    EquipmentTab(Node& node, Deps deps);

    bool HasAnyNotification() const { return _hasNotification; }

private:
    struct Section {
        EquipmentSection id;
        Node& button;
        Node& content;
        NoticeBadge::Question notice;
        /// Null for a section that is always open.
        const ICustomUnlockProvider* unlock = nullptr;
        int unlockChapter = 0;

        bool IsLocked() const;
    };

    void AddSection(const Section& section);
    void OnSectionTapped(const Section& section);
    /// Shows only the given section's list, quietly.
    void ApplySection(EquipmentSection id);
    void ShowSection(EquipmentSection id);
    void Refresh();

    Deps _deps;
    std::vector<Section> _sections;
    EquipmentSection _currentSection = EquipmentSection::Equipment;
    bool _hasNotification = false;
};

} // namespace vg
