#pragma once

#include "engine/scene/Behaviour.h"

#include <array>

namespace vg {

class BasicSuppliesService;
class ChapterPackShelf;
class BetterSuppliesService;
class ChestModule;
class CoinsView;
class GemIAPView;
class Router;
class RuneChestService;
class SGradeSuppliesService;
struct ScrollToShopSectionCommand;
class ScrollView;

/// The shop's page, behind its tab of the main menu.
class ShopController final : public Behaviour {
public:
    struct Deps {
        SGradeSuppliesService& sGrade;
        RuneChestService& runes;
        BetterSuppliesService& better;
        BasicSuppliesService& basic;
        Router& router;
    };
    ShopController(Node& node, Deps deps);

    /// The shop tab's dot follows what the shop publishes.
    static constexpr bool LightsItsOwnTabDot = true;

private:
    void OnUpdate() override;
    void Refresh();
    /// Something can be claimed, or opened without gems.
    bool HasAnyNotification() const;
    /// Tells the shop tab's dot, whether or not it changed.
    void PublishNotification();
    void ScrollToSection(const ScrollToShopSectionCommand& command);

    Router& _router;
    ScrollView& _scroll;
    std::array<ChestModule*, 4> _chests;
    CoinsView& _coins;
    GemIAPView& _gems;
    ChapterPackShelf& _chapterPacks;
    bool _hasBeenShown = false;
};

} // namespace vg
