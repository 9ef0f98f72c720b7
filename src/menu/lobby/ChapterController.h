#pragma once

#include "base/Subscription.h"
#include "base/tasks/Task.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class ChapterDatabaseProvider;
class PlayerDataRepo;
class PopupLoader;
class Router;
class SelectedHeroProvider;
struct ChapterModel;
struct ChapterSelectedEvent;
struct ItemWeight;
struct SheetDatabase;

/// Shows the selected chapter, with the hero facing its enemy, and lets the player pick another. Its node is the
/// button that opens the list.
class ChapterController final : public Behaviour {
public:
    struct Deps {
        const SheetDatabase& tables;
        ChapterDatabaseProvider& icons;
        PlayerDataRepo& player;
        SelectedHeroProvider& heroes;
        PopupLoader& popups;
        Router& router;
    };
    ChapterController(Node& node, Deps deps);

private:
    /// The hero is changed on another tab, so coming back to this one is enough to show them. A pick in the list is
    /// heard only while the widget runs.
    void OnEnable() override;
    void OnDisable() override { _picks.Reset(); }
    /// Catches every change of the selected chapter, and the icons once they have been read.
    void OnUpdate() override;

    void UpdateChapterDisplay();
    void OnChapterSelected(const ChapterSelectedEvent& selected);
    std::string DescribeProgress(int chapter) const;
    /// The list numbers chapters by their place in the table, from 1.
    ChapterModel ModelOf(const ItemWeight& row, int chapter) const;
    Task<> OpenChaptersPopup();

    Deps _deps;
    /// The chapter that the label shows; none at first, so that the first check fills it.
    int _displayedChapterIndex = -1;
    Subscription _picks;
};

} // namespace vg
