#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class PlayerDataRepo;
class PopupLoader;
class Router;
class SelectedHeroProvider;
struct ChapterIconDatabaseSo;
struct ChapterModel;
struct ItemWeight;
struct SheetDatabase;

/// Shows the selected chapter, with the hero facing its enemy, and lets the player pick another. Its node is the
/// button that opens the list.
class ChapterController final : public Behaviour {
public:
    struct Deps {
        const SheetDatabase& tables;
        const ChapterIconDatabaseSo& icons;
        PlayerDataRepo& player;
        SelectedHeroProvider& heroes;
        PopupLoader& popups;
        Router& router;
    };
    ChapterController(Node& node, Deps deps);

private:
    /// The hero is changed on another tab, so coming back to this one is enough to show them.
    void OnEnable() override { UpdateChapterDisplay(); }

    void UpdateChapterDisplay();
    std::string DescribeProgress(int chapter) const;
    ChapterModel ModelOf(const ItemWeight& row) const;
    void OpenChaptersPopup();

    Deps _deps;
};

} // namespace vg
