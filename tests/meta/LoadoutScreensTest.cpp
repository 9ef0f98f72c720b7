/*
 * Drives the equipment tab, its gear, rune and hero sections and the popups that they open, by
 * tapping nodes of a built scene and reading back what is drawn. A test fills the repositories
 * first, opens the tab, taps, and then compares nodes, saved data, recorded router messages or
 * captured log lines. Some tests leave the screen out and talk to the merge policies or publish a
 * router message themselves. Time is part of many checks: a tap may be played out, or followed by
 * a few tenths of a second so that a flight or an animation is caught midway.
 */
#include "base/records/EnumNames.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/visuals/MergeAnimationColors.h"
#include "core/flow/GameModeSelector.h"
#include "core/messages/MenuMessages.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocaleTexts.h"
#include "core/text/NumberFormatter.h"
#include "core/text/RuneRarityColorUtil.h"
#include "core/text/StringTables.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/UiSystem.h"
#include "meta/InstallLoadoutScreens.h"
#include "meta/kit/items/ItemDescriber.h"
#include "meta/kit/items/ItemInfoService.h"
#include "meta/kit/rewards/RewardTargets.h"
#include "meta/kit/rewards/RewardTooltipController.h"
#include "meta/kit/visuals/EquipmentVisualConfig.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/kit/visuals/RuneVisualConfig.h"
#include "meta/model/items/MergeAnimationCommands.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/model/loadout/IPlayerStatService.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/screens/EquipmentTab.h"
#include "meta/screens/equipment/EquipmentItemDetailPopup.h"
#include "meta/screens/equipment/EquipmentLevelDownPopup.h"
#include "meta/screens/equipment/EquipmentMergeHandler.h"
#include "meta/screens/equipment/EquipmentScreenController.h"
#include "meta/screens/heroes/HeroLevelUpPanel.h"
#include "meta/screens/loadout/AspectRatioCameraSize.h"
#include "meta/screens/loadout/EquipmentTabMessages.h"
#include "meta/screens/loadout/HeroPreview.h"
#include "meta/screens/merge/EquipmentMergePolicy.h"
#include "meta/screens/merge/MergeItemViews.h"
#include "meta/screens/runes/RuneMergeHandler.h"
#include "meta/screens/runes/RuneMergeItemView.h"
#include "meta/screens/runes/RuneMergePolicy.h"
#include "meta/screens/runes/RuneMergePopup.h"
#include "meta/screens/runes/RuneSectionMessages.h"
#include "meta/services/equipment/EquipmentService.h"
#include "meta/services/heroes/HeroService.h"
#include "meta/services/runes/PrimalSlotUnlockService.h"
#include "meta/services/runes/RuneMergeService.h"
#include "meta/services/runes/RuneService.h"
#include "meta/tutorial/IFTUEService.h"
#include "meta/tutorial/UnlockProviders.h"
#include "tests/base/support/LogCapture.h"
#include "tests/meta/support/MetaFixture.h"
#include "ui/widgets/HighlightTarget.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using enum EquipmentRarity;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Shared ground of the screen tests: the loadout screens installed in the scope, a bag without
// gear, and helpers to open the tab, tap it and read the merge grid. The tests differ in what they
// put in the repositories before OpenTab, so the constructor leaves the tab itself unbuilt.
class LoadoutScreensTest : public MetaFixture {
protected:
    LoadoutScreensTest() {
        // The registrations come before Boot, and the bag is emptied after it, because Gear() asks
        // the scope for a repository. A test that needs another service registered would have to
        // do so before this constructor boots.
        scope.Add<GameModeSelector>();
        scope.Add<HeroPreviewSelector>();
        InstallLoadoutScreens(scope);
        // The menu puts the heroes' level-up panel beside its tab bar.
        scope.AddPart<HeroLevelUpPanel>([this](Resolver&) -> HeroLevelUpPanel& {
            // The panel gets a canvas of its own and is switched off before its component is
            // added, so it starts out of sight. The lambda captures the fixture because Build
            // belongs to it.
            Node& panel = Build("<canvas/>").Instantiate("heroes/level_up_panel");
            panel.SetActive(false);
            return panel.Add<HeroLevelUpPanel>();
        });
        Boot();
        // Clears the pieces of gear but not the scrolls, the materials or the runes. Tests that
        // count those clear them themselves, as the bag and rune tests below do.
        Gear().GetData().items.clear();
    }

    // Builds a new canvas at every call and moves _tabCanvas to the newest one, which matters to
    // the tests that open the tab inside a loop. The component is added before the footer event is
    // published, so that the tab is there to hear that it has been chosen.
    void OpenTab() {
        _tabCanvas = &Build("<canvas/>");
        _tabCanvas->Instantiate("equipment/tab").Add<EquipmentTab>();
        Get<Router>().Publish(FooterTabChangedEvent{MainMenuTab::Equipment});
        Settle();
    }
    // A tap played out to its end. Tests that look at something halfway, such as a card in flight
    // or a hero's first pose, call TapOn instead and run a short time themselves.
    void Tap(std::string_view path) {
        TapOn(path);
        Settle();
    }

    EquipmentDataRepo& Gear() { return Get<EquipmentDataRepo>(); }
    /// A place of the merge grid's first row shown, the row's background aside.
    const Node& MergeCell(std::size_t column) {
        // Children, not ActiveChildren, is walked, so a hidden cell still takes up its column and
        // the index is the place in the row. The background is a sibling of the cells and would
        // shift the count if it were kept.
        std::vector<const Node*> places;
        for (const Node* child : Shown("ingredients/cellRow").Children())
            if (child->Name() != "Background") places.push_back(child);
        // A column beyond the row's cells throws here instead of reading past the end.
        return *places.at(column);
    }
    /// A tap on a place of the merge grid's first row, played out.
    void PickMergeCell(std::size_t column) {
        // The place is looked up anew at each call. A pick can change the order of the grid, so
        // the same column may hold another piece the next time: in the gear grid, picking column 0
        // three times chooses three different pieces.
        PressAt(MergeCell(column).WorldPosition());
        ReleasePointer();
        Settle();
    }
    /// The amount or level in the corner of a tile.
    std::string Caption(std::string_view tiles, std::size_t index) {
        // Tiles count from 0 in the order of the children. In the level-down popup and its reward,
        // 0 is the piece, 1 the coins and 2 the scrolls.
        return Shown(tiles).Children()[index]->Find<Label>("cardCaption").Text();
    }
    // Hands out the gear policy through the interface that the rune policy shares. Tests that need
    // BuildEquippedItemRows or Report, which are called on the gear policy itself, ask the scope
    // for EquipmentMergePolicy.
    MergePolicy& Policy() { return Get<EquipmentMergePolicy>(); }
    // Null until a tab is opened. Tests that build the tab by hand and keep no canvas leave it
    // null, so it can be used only after OpenTab or an assignment of the test's own.
    Node* _tabCanvas = nullptr;

    /// The merge grid, as "name" and the marks "!" for mergeable, "+" for chosen and "-" for locked.
    std::vector<std::string> Grid(std::optional<EquipmentType> filter = {}) {
        // One mark is written per cell, the first that holds: mergeable, then chosen, then locked.
        // A cell with none of them is the bare name, so "eqp_smg!" can start a merge, "eqp_smg+"
        // is on the bench, "material-" can't be used now, and "material" can still be picked.
        std::vector<std::string> cells;
        for (const MergeIngredient& cell : Policy().ListIngredients(filter))
            cells.push_back(cell.name + (cell.marks.mergeable ? "!"
                                         : cell.marks.chosen  ? "+"
                                         : cell.marks.locked  ? "-"
                                                              : ""));
        return cells;
    }
};

// The target is found by its id and compared by address with the pistol's cell. That catches a
// mark left on a cell which the bag has since given to another piece, which a check for null alone
// would miss.
TEST_F(LoadoutScreensTest, TheTourTargetFollowsThePistolAndLeavesACellThatShowsSomethingElse) {
    const std::string pistol = Gear().AddItem("eqp_pistol", Normal, 1);
    OpenTab();
    const auto target = [this] { return Get<HighlightTargets>().Find(HighlightTargetId::EquipmentPistolItem); };
    ASSERT_EQ(target(), &Shown("inventory/eqp_pistol"));

    // A rarer piece joins the bag and may take over the cell that the pistol had. The target has
    // to be wherever the pistol is drawn now.
    Gear().AddItem("eqp_smg", Epic, 1);
    Settle();
    EXPECT_EQ(target(), &Shown("inventory/eqp_pistol"));

    // With the pistol gone no cell may keep the mark that it carried for it, so the lookup finds
    // nothing.
    Gear().RemoveItemByGuid(pistol);
    Settle();
    EXPECT_EQ(target(), nullptr);
}

// Seven pieces fill a row of five and a row of two. The marks are read from the cells themselves,
// since looking a target up by its id gives one node and could not show that two rows carry one
// each.
TEST_F(LoadoutScreensTest, TheTourMarksTheFirstPistolOfEachRowUntilTheIntroIsSeen) {
    // Two rows: five pistols, then a pistol and a smg.
    for (int i = 0; i < 5; ++i) Gear().AddItem("eqp_pistol", Epic, 1);
    Gear().AddItem("eqp_smg", Normal, 1);
    Gear().AddItem("eqp_pistol", Normal, 1);
    OpenTab();
    const auto marks = [this] {
        std::vector<std::string> marked;
        // A lambda can't name itself, so the walk is handed itself as its second argument. It
        // stops at a hidden node and at a cell row, and writes one character for each cell in
        // sight: x for the pistol's target, a dot for anything else.
        const auto visit = [&marked](const Node& node, const auto& self) -> void {
            if (!node.IsActiveInHierarchy()) return;
            if (node.Name() == "cellRow") {
                std::string row;
                for (const Node* cell : node.ActiveChildren()) {
                    const HighlightTarget* target = cell->TryGet<HighlightTarget>();
                    row += target && target->TargetId() == HighlightTargetId::EquipmentPistolItem ? 'x' : '.';
                }
                marked.push_back(row);
                return;
            }
            for (const Node* child : node.Children()) self(*child, self);
        };
        visit(Shown("inventory"), visit);
        return marked;
    };
    // Only the first of the five Epic pistols is marked. In the second row the pistol stands
    // before the smg, although it was added after it.
    EXPECT_THAT(marks(), ElementsAre("x....", "x."));

    Get<IFTUEService>().MarkEquipmentIntroSeen();
    // The added piece makes eight, so the rows are drawn again as five and three. Without that
    // redraw the marks of the earlier drawing would still be there to read.
    Gear().AddItem("eqp_pistol", Legendary, 1);
    Settle();
    EXPECT_THAT(marks(), ElementsAre(".....", "...")) << "none once the intro is seen";
}

/// The rows that a grid shows, each as the number of its cells in sight.
std::vector<int> RowsOf(const Node& grid) {
    // Walks a grid as the marks in the test above do, but counts cells. A row with nothing in
    // sight is reported as 0 and not left out, so one empty row gives {0} and no row at all gives
    // an empty list.
    std::vector<int> rows;
    const auto visit = [&rows](const Node& node, const auto& self) -> void {
        // A branch that is switched off is not entered, so rows that the list keeps out of use
        // don't count.
        if (!node.IsActiveInHierarchy()) return;
        if (node.Name() == "cellRow") {
            rows.push_back(static_cast<int>(node.ActiveChildren().size()));
            return;
        }
        for (const Node* child : node.Children()) self(*child, self);
    };
    visit(grid, visit);
    return rows;
}

// The save is emptied of runes first, so that the grid has nothing to show. The rune feature has
// to be unlocked as well, or the tap on the section's tab would leave the section shut.
TEST_F(LoadoutScreensTest, AnEmptyRuneGridIsOneRowWithNoCellInSight) {
    Get<RuneDataRepo>().GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    OpenTab();
    Tap("runesTab");
    EXPECT_THAT(RowsOf(Shown("runeSection/inventory")), ElementsAre(0));

    // Seven runes are one full row of five and a second row of two.
    for (int count = 0; count < 7; ++count) Get<RuneDataRepo>().AddRune("rune_glacier", RuneRarity::Rare);
    Settle();
    EXPECT_THAT(RowsOf(Shown("runeSection/inventory")), ElementsAre(5, 2));
}

// The rune's popup only tells what was pressed; the handler behind it asks the slots to swap a twin instead of
// equipping, takes a worn rune off, explains a Primal category whose slots are all locked, and closes after each.
TEST_F(LoadoutScreensTest, ARunesPopupSwapsATwinByItsSlotTakesAWornRuneOffAndNamesWhatOpensAPrimalSlot) {
    RuneDataRepo& runes = Get<RuneDataRepo>();
    runes.GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    // Two runes of one id make the twins: the Rare one is worn and the Epic one lies in the bag.
    // The slot is read back from the save, since TryEquip takes no slot and chooses one itself.
    const std::string worn = runes.AddRune("rune_ankh", RuneRarity::Rare);
    ASSERT_EQ(Get<RuneService>().TryEquip(worn), RuneEquipResult::Success);
    const int slot = runes.TryGetRuneByGuid(worn)->EquippedSlotIndex;
    const std::string spare = runes.AddRune("rune_ankh", RuneRarity::Epic);
    const std::string primal = runes.AddRune("rune_quake", RuneRarity::Normal);
    OpenTab();
    Tap("runesTab");
    const auto& swaps = Record<RuneAnimatedSwapRequestEvent>();
    const auto& toasts = Record<ShowGlobalInfoCommand>();
    // Asks for the popup only if it was loaded before, so the question does not create it. A popup
    // that was never loaded and one that is hidden both count as not shown.
    const auto isShown = [this] {
        const Popup* popup = Popups().FindCached("Popup_RuneItemDetailPopup");
        return popup && popup->IsShowing();
    };

    Tap("inventory/rune_ankh");
    EXPECT_EQ(TextOf("Popup_RuneItemDetailPopup/equipButton"), Loc::Get("RuneItemDetail/Swap"));
    // The card is kept by reference from before the flight, so that the layers of one and the same
    // node are compared during the flight and after it.
    Node& leaving = Shown("slotsIron/slot" + std::to_string(slot)).Find("leavingCard");
    // The tap is not played out: 0.2 seconds later the request has been made and the popup has
    // gone, but the old rune is still on its way.
    TapOn("equipButton");
    RunSeconds(0.2f);
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0].PendingRuneGuid, spare);
    EXPECT_EQ(swaps[0].SlotIndex, slot);
    EXPECT_FALSE(isShown());
    // The rune on its way out is drawn over the shelf it flies to, and goes back under what opens over the tab.
    ASSERT_TRUE(leaving.IsActiveInHierarchy());
    EXPECT_GT(LayerSortOrder(leaving), LayerSortOrder(Shown("inventory")));
    // 0.8 seconds after the tap the flight is over. The card is back in the layer of the shelf,
    // and the save has changed hands: the spare is worn and the old rune is loose.
    RunSeconds(0.6f);
    EXPECT_EQ(LayerSortOrder(leaving), LayerSortOrder(Shown("inventory")));
    EXPECT_TRUE(runes.TryGetRuneByGuid(spare)->IsEquipped);
    EXPECT_FALSE(runes.TryGetRuneByGuid(worn)->IsEquipped);

    // The slot now holds the spare, so the same popup offers to take the rune off.
    Tap("slotsIron/slot" + std::to_string(slot) + "/cell");
    EXPECT_EQ(TextOf("Popup_RuneItemDetailPopup/equipButton"), Loc::Get("Common/Unequip"));
    Tap("equipButton");
    EXPECT_FALSE(runes.TryGetRuneByGuid(spare)->IsEquipped);
    EXPECT_FALSE(isShown());
    RunSeconds(1);

    // No Primal slot is open, so TryEquip has nowhere to put the quake rune. The popup closes all
    // the same, and a toast says what is missing.
    const int open = Get<PrimalSlotUnlockService>().UnlockedSlotCount();
    ASSERT_EQ(open, 0);
    Tap("inventory/rune_quake");
    Tap("equipButton");
    EXPECT_FALSE(runes.TryGetRuneByGuid(primal)->IsEquipped);
    EXPECT_FALSE(isShown());
    // The number of open slots is also the index of the next one to open, as slots count from 0:
    // with 0 open, the rarity named is the one that opens slot 0.
    const RuneRarity threshold = PrimalSlotUnlockService::GetThresholdForSlot(open);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, Loc::Format("Common/RuneRarityRequirement", RuneRarityColorUtil::GetHex(threshold),
                                          ToDisplayName(threshold)));
    EXPECT_EQ(toasts[0].duration, 2.0f);

    // While it shows, the popup follows the save: a rune put on meanwhile reads "Unequip", and one gone closes it.
    RunSeconds(1);
    // Neither ankh is worn by now, so the button reads Equip and not Swap. The save is then
    // changed without the popup, first by equipping a rune and then by removing it, and the popup
    // has to keep up with both.
    Tap("inventory/rune_ankh");
    ASSERT_EQ(TextOf("Popup_RuneItemDetailPopup/equipButton"), Loc::Get("Common/Equip"));
    ASSERT_EQ(Get<RuneService>().TryEquip(worn), RuneEquipResult::Success);
    Settle();
    EXPECT_EQ(TextOf("Popup_RuneItemDetailPopup/equipButton"), Loc::Get("Common/Unequip"));
    runes.RemoveRuneByGuid(worn);
    Settle();
    RunSeconds(1);
    EXPECT_FALSE(isShown());
}

// A twin's slot that the section has no place for gives no flight: the rune goes in, and is announced, at once.
TEST_F(LoadoutScreensTest, ASwapWithATwinWhoseSlotIsNotShownEquipsAtOnce) {
    // The request is published by the test itself with slot 7, which the Iron shelf has no place
    // for. The popup and its button play no part here.
    RuneDataRepo& runes = Get<RuneDataRepo>();
    runes.GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    ASSERT_EQ(Get<RuneService>().TryEquip(runes.AddRune("rune_ankh", RuneRarity::Rare)), RuneEquipResult::Success);
    const std::string spare = runes.AddRune("rune_ankh", RuneRarity::Epic);
    OpenTab();
    Tap("runesTab");
    const auto& equipped = Record<RuneEquippedEvent>();
    // No time passes between the publishing and the checks, so the equipping and its announcement
    // have to happen inside this call. With a flight in between, the spare would still be loose
    // here.
    Get<Router>().Publish(RuneAnimatedSwapRequestEvent{spare, RuneCategory::Iron, 7});
    EXPECT_TRUE(runes.TryGetRuneByGuid(spare)->IsEquipped);
    ASSERT_EQ(equipped.size(), 1u);
    EXPECT_EQ(equipped[0].RuneGuid, spare);
}

// However a confirmed replacement ends, the section leaves its replace mode: a rune gone meanwhile replaces nothing,
// and a tap in the grid opens a rune's popup again.
TEST_F(LoadoutScreensTest, AReplacementWhoseRuneWentMeanwhileLeavesReplaceModeAndKeepsTheOldRune) {
    RuneDataRepo& runes = Get<RuneDataRepo>();
    RuneService& service = Get<RuneService>();
    runes.GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    // Which of the two runes gets slot 1 is asked from the save and not taken from the order of
    // equipping. The check for an empty guid stops the test if neither of them landed there.
    std::string old;
    for (const std::string id : {"rune_stoneskin", "rune_ankh"}) {
        const std::string guid = runes.AddRune(id, RuneRarity::Rare);
        service.TryEquip(guid);
        if (runes.TryGetRuneByGuid(guid)->EquippedSlotIndex == 1) old = guid;
    }
    ASSERT_FALSE(old.empty());
    // Both Iron slots are full and no worn rune is a twin of the scholar, so its equip button can
    // only lead to the choice of a slot to give up.
    const std::string pending = runes.AddRune("rune_scholar", RuneRarity::Epic);
    runes.AddRune("rune_clover", RuneRarity::Rare);
    OpenTab();
    Tap("runesTab");
    const auto& completions = Record<RuneReplaceCompletedEvent>();
    Tap("inventory/rune_scholar");
    Tap("equipButton");
    Tap("slotsIron/slot1/replaceModeButton");
    // The rune goes after the slot was chosen and before the question is confirmed, the one moment
    // when the section still holds the guid of a rune that no longer exists.
    runes.RemoveRuneByGuid(pending);
    Tap("confirmButton");
    RunSeconds(1);
    // The end is told once and as cancelled, although the player confirmed. The old rune stays
    // worn, because nothing came to take its place.
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].Cancelled);
    EXPECT_TRUE(runes.TryGetRuneByGuid(old)->IsEquipped);
    // In replace mode a tap on another Iron rune makes that rune the one to go in and opens no
    // popup. A popup here therefore proves that the mode was left.
    Tap("inventory/rune_clover");
    EXPECT_TRUE(Popups().FindCached("Popup_RuneItemDetailPopup")->IsShowing());
}

// The two worn runes fill the Iron category, the scholar and the clover are Iron too, and the
// glacier belongs to another category. The requests on the router tell which rune is the candidate
// at each step.
TEST_F(LoadoutScreensTest, WhileASlotIsChosenATapOnAnotherRuneOfTheFullCategoryMakesItTheOneToGoIn) {
    RuneDataRepo& runes = Get<RuneDataRepo>();
    RuneService& service = Get<RuneService>();
    runes.GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    for (const std::string id : {"rune_stoneskin", "rune_ankh"}) service.TryEquip(runes.AddRune(id, RuneRarity::Rare));
    const std::string first = runes.AddRune("rune_scholar", RuneRarity::Epic);
    const std::string second = runes.AddRune("rune_clover", RuneRarity::Rare);
    runes.AddRune("rune_glacier", RuneRarity::Rare);
    OpenTab();
    Tap("runesTab");
    const auto& targets = Record<RuneReplaceTargetRequestEvent>();

    Tap("inventory/rune_scholar");
    Tap("equipButton");
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].PendingRuneGuid, first);
    // The glacier can't go into an Iron slot, so tapping it makes no new request and the scholar
    // stays the candidate.
    Tap("inventory/rune_glacier");
    EXPECT_EQ(targets.size(), 1u) << "a rune of another category is let be";
    Tap("inventory/rune_clover");
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[1].PendingRuneGuid, second);
    // The popup may have been loaded by the first tap and then hidden, or may not be in the cache,
    // so the pointer is tested before it is asked.
    EXPECT_FALSE(Popups().FindCached("Popup_RuneItemDetailPopup") &&
                 Popups().FindCached("Popup_RuneItemDetailPopup")->IsShowing());

    // Choosing the slot opens a question of its own. The section's panel has to make way, since
    // two prompts about one replacement would stand over each other.
    Tap("slotsIron/slot1/replaceModeButton");
    EXPECT_EQ(TryFindShown("replacePanel"), nullptr) << "the swap popup asks alone";
    Tap("confirmButton");
    RunSeconds(1);
    // The last rune tapped is the one that goes in, and the first candidate stays loose.
    EXPECT_TRUE(runes.TryGetRuneByGuid(second)->IsEquipped);
    EXPECT_FALSE(runes.TryGetRuneByGuid(first)->IsEquipped);
}

TEST_F(LoadoutScreensTest, TheRuneBadgesOfTheTabAndOfTheMergeButtonLogTheirStart) {
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    // The capture starts before the tab is opened, because the first badge writes its line during
    // the opening.
    LogCapture logs;
    // Counts over everything captured so far. The number therefore rises from 1 to 2 with the
    // second badge, and a badge that started again at the change of section would push it higher.
    const auto starts = [&logs] {
        return std::ranges::count_if(logs.lines, [](const std::string& line) {
            return line.find("RuneNotificationBadge Start") != std::string::npos;
        });
    };
    OpenTab();
    EXPECT_EQ(starts(), 1);
    // The merge button's badge starts with its section.
    Tap("runesTab");
    EXPECT_EQ(starts(), 2);
}

// Bolt has shards enough to be unlocked and amber was given none, yet both show the lock. The icon
// stands for a hero that has not been unlocked, whether or not that could be done now.
TEST_F(LoadoutScreensTest, ALockedHeroThatCanBeUnlockedStillShowsItsLock) {
    Get<PlayerDataRepo>().MarkHeroFeatureUnlocked();
    // Enough shards for the first locked hero.
    Get<HeroDataRepo>().AddShards("hero_bolt", 1000);
    OpenTab();
    Tap("heroesTab");
    EXPECT_TRUE(Shown("hero_bolt/lockIcon").IsActiveInHierarchy());
    EXPECT_TRUE(Shown("hero_amber/lockIcon").IsActiveInHierarchy());
}

// The tab as a whole calls to a hero that can be unlocked, though the heroes' section itself is still shut.
TEST_F(LoadoutScreensTest, TheTabsBadgeCallsToAHeroEvenWhileTheHeroSectionIsShut) {
    // The tab is built by hand to keep its component at hand, and no footer event is published, so
    // the notification is asked of a tab that was not chosen.
    _tabCanvas = &Build("<canvas/>");
    const EquipmentTab& tab = _tabCanvas->Instantiate("equipment/tab").Add<EquipmentTab>();
    Settle();
    // The hero section has to be shut for the test to mean anything. It is asserted, so that a
    // change of the starting save stops the test here.
    ASSERT_FALSE(Get<HeroUnlockProvider>().IsUnlocked());
    EXPECT_FALSE(tab.HasAnyNotification());

    Get<HeroDataRepo>().AddShards("hero_bolt", 1000);
    Settle();
    EXPECT_TRUE(tab.HasAnyNotification());
    EXPECT_TRUE(Shown("heroesTab/lockPanel").IsActiveInHierarchy());
}

TEST_F(LoadoutScreensTest, EachStageBringsTheHeroOnFromItsRestPose) {
    Get<PlayerDataRepo>().MarkHeroFeatureUnlocked();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    OpenTab();
    // One row for each stage: the clip that brings the hero on, the clip that follows it, and
    // whether the stand starts out transparent. The rune stage is the one whose stand is visible
    // from the first moment.
    const struct {
        std::string_view tab, section, arrival, then;
        bool hidden;
    } stages[] = {{"heroesTab", "heroSection", "PlayerX_Unlock", "PlayerX_Idle", true},
                  {"runesTab", "runeSection", "PlayerX_Spawn", "PlayerX_idle_Unequip", false},
                  {"gearTab", "gearSection", "PlayerX_Spawn", "PlayerX_idle_Unequip", true}};
    for (const auto& stage : stages) {
        // The tap isn't played out, since the rest pose lasts less than a tenth of a second. The
        // three looks fall right after the tap, 0.1 seconds later in the arrival, and a second
        // after that in the idle clip.
        TapOn(stage.tab);
        const HeroPreview& preview = Shown(std::string(stage.section) + "/heroStage").Get<HeroPreview>();
        const Node& stand = Shown(std::string(stage.section) + "/heroStage/heroStand");
        ASSERT_NE(preview.ActiveAnimator(), nullptr) << stage.section;
        EXPECT_EQ(preview.ActiveAnimator()->CurrentClip(), "Reset") << stage.section;
        EXPECT_EQ(stand.Alpha(), stage.hidden ? 0.f : 1.f) << stage.section;
        RunSeconds(0.1f);
        EXPECT_EQ(preview.ActiveAnimator()->CurrentClip(), stage.arrival) << stage.section;
        EXPECT_EQ(stand.Alpha(), 1.f) << stage.section;
        RunSeconds(1);
        EXPECT_EQ(preview.ActiveAnimator()->CurrentClip(), stage.then) << stage.section;
    }

    // A rune that goes on strikes its pose from rest too.
    const std::string rune = Get<RuneDataRepo>().AddRune("rune_glacier", RuneRarity::Rare);
    Tap("runesTab");
    // The event is published without equipping the rune, since the stage reacts to the message.
    // The category in it is Phase, and that names the clip expected a tenth of a second later.
    Get<Router>().Publish(RuneEquippedEvent{rune, RuneCategory::Phase});
    const Animator& hero = *Shown("runeSection/heroStage").Get<HeroPreview>().ActiveAnimator();
    EXPECT_EQ(hero.CurrentClip(), "Reset");
    RunSeconds(0.1f);
    EXPECT_EQ(hero.CurrentClip(), "PlayerX_Phase_Rune_eqp");
}

// The gear stage needs no section event to bring its hero on: the first frame of the section does it.
TEST_F(LoadoutScreensTest, TheGearStageBringsTheHeroOnAsTheSectionFirstComesUp) {
    Node& canvas = Build("<canvas/>");
    canvas.Instantiate("equipment/tab").Add<EquipmentTab>();
    // One frame and no more: the rest pose would be over if the tab were played out to its end. No
    // footer event and no tap come before it.
    RunFrames(1);
    const HeroPreview& preview = Shown("gearSection/heroStage").Get<HeroPreview>();
    ASSERT_NE(preview.ActiveAnimator(), nullptr);
    EXPECT_EQ(preview.ActiveAnimator()->CurrentClip(), "Reset");
    RunSeconds(0.1f);
    EXPECT_EQ(preview.ActiveAnimator()->CurrentClip(), "PlayerX_Spawn");
}

// A locked Primal slot shows its lock and tells, for two seconds, the rarity that opens it; one opened but empty
// shows an empty place, not a lock.
TEST_F(LoadoutScreensTest, ALockedPrimalSlotNamesTheRarityThatOpensItAndAnOpenOneShowsEmpty) {
    RuneDataRepo& runes = Get<RuneDataRepo>();
    runes.GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    OpenTab();
    Tap("runesTab");
    const auto& toasts = Record<ShowGlobalInfoCommand>();
    // All three Primal slots start locked, so the two toasts below and the slot opened by hand
    // begin from a known state.
    for (const int slot : {0, 1, 2})
        ASSERT_NE(TryFindShown(fmt::format("slotsPrimal/slot{}/lockedButton", slot)), nullptr);
    // Slots 1 and 2 open at different rarities. Reading the last toast and not the first keeps the
    // second round from passing on the message of the round before it.
    for (const auto& [slot, rarity] : {std::pair{1, RuneRarity::Legendary}, {2, RuneRarity::LegendaryPlus2}}) {
        Tap(fmt::format("slotsPrimal/slot{}/lockedButton", slot));
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(toasts.back().text, Loc::Format("Common/RuneRarityRequirement", RuneRarityColorUtil::GetHex(rarity),
                                                  ToDisplayName(rarity)));
        EXPECT_EQ(toasts.back().duration, 2.0f);
    }
    // The slot is opened in the save with no rune in it. Neither the lock nor a cell may show
    // then, while slot 1 next to it keeps its lock.
    runes.UnlockPrimalSlot(0);
    Settle();
    EXPECT_EQ(TryFindShown("slotsPrimal/slot0/lockedButton"), nullptr);
    EXPECT_EQ(TryFindShown("slotsPrimal/slot0/cell"), nullptr);
    EXPECT_NE(TryFindShown("slotsPrimal/slot1/lockedButton"), nullptr);
}

TEST_F(LoadoutScreensTest, APrimalRuneGoingOnShinesEveryPrimalSlotAgainAndOtherRunesLeaveTheShineBe) {
    RuneDataRepo& runes = Get<RuneDataRepo>();
    runes.GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    runes.UnlockPrimalSlot(0);
    const std::string primal = runes.AddRune("rune_quake", RuneRarity::Normal);
    ASSERT_EQ(Get<RuneService>().TryEquip(primal), RuneEquipResult::Success);
    OpenTab();
    Tap("runesTab");
    // The emitter is held by reference over both rounds. It is playing already, since the section
    // comes up with a Primal rune worn.
    ParticleEmitter& shine = Shown("slotsPrimal/slot0/primalShine").Get<ParticleEmitter>();
    EXPECT_TRUE(shine.IsPlaying());
    // Stops the emission and clears what is left of it, then reports whether the emitter is at
    // rest. Each round asserts this first, so that a shine seen afterwards was started by the
    // event of that round.
    const auto stopped = [&shine] {
        shine.Stop();
        shine.Clear();
        return !shine.IsPlaying();
    };
    // The rune in the event is the Primal one in both rounds and only the category differs. The
    // shine is thus shown to go by the category that the event names.
    for (const auto& [category, shinesAgain] : {std::pair(RuneCategory::Phase, false), {RuneCategory::Primal, true}}) {
        ASSERT_TRUE(stopped());
        Get<Router>().Publish(RuneEquippedEvent{primal, category});
        RunFrames(1);
        EXPECT_EQ(shine.IsPlaying(), shinesAgain) << EnumName(category);
    }
}

// Every stage plays an arrival and then an idle clip. Leaving the section during the arrival must
// drop the second step, or a stage out of sight would go on changing clips.
TEST_F(LoadoutScreensTest, AnotherSectionCutsEachStagesArrivalShort) {
    Get<PlayerDataRepo>().MarkHeroFeatureUnlocked();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    OpenTab();
    // The last column is the section to leave for. The rounds are ordered so that each tap is a
    // real change: after heroes the gear is shown, after runes the heroes, and after gear the
    // runes.
    const struct {
        std::string_view tab, section, arrival, next;
    } stages[] = {{"heroesTab", "heroSection", "PlayerX_Unlock", "gearTab"},
                  {"runesTab", "runeSection", "PlayerX_Spawn", "heroesTab"},
                  {"gearTab", "gearSection", "PlayerX_Spawn", "runesTab"}};
    for (const auto& stage : stages) {
        TapOn(stage.tab);
        const Animator& hero = *Shown(std::string(stage.section) + "/heroStage").Get<HeroPreview>().ActiveAnimator();
        RunSeconds(0.1f);
        ASSERT_EQ(hero.CurrentClip(), stage.arrival) << stage.section;
        Tap(stage.next);
        // Two seconds are well beyond the one second after which an undisturbed stage has gone on
        // to its idle clip. The animator of the hidden stage must still name the arrival.
        RunSeconds(2);
        EXPECT_EQ(hero.CurrentClip(), stage.arrival) << stage.section;
    }
}

TEST_F(LoadoutScreensTest, TheLevelUpPanelSaysWhyALevelOrAStarCantBeBought) {
    Get<PlayerDataRepo>().MarkHeroFeatureUnlocked();
    HeroDataRepo& heroes = Get<HeroDataRepo>();
    const HeroService& service = Get<HeroService>();
    heroes.UnlockHero("hero_joe", 1, 1);
    // Spends whatever scrolls the hero save holds, so that the first level can't be paid for and
    // the first press has a reason to give.
    heroes.TrySpendHeroScrolls(heroes.GetHeroScrolls());
    OpenTab();
    Tap("heroesTab");
    Tap("hero_joe/upgradeButton");
    const auto& toasts = Record<ShowGlobalInfoCommand>();

    Tap("levelUpTab");
    Tap("levelUpButton");
    while (service.GetHeroLevel("hero_joe") < service.GetMaxLevel()) heroes.IncrementHeroLevel("hero_joe");
    // The levels were raised in the repository, step by step up to the maximum that the service
    // names. The panel needs time to draw that before its two buttons are pressed.
    Settle();
    Tap("levelUpButton");
    Tap("maxLevelUpButton");
    Tap("starUpTab");
    while (service.GetStarUpgradeCost("hero_joe")) heroes.IncrementHeroStar("hero_joe");
    // The loop above this ends when the service has no further star cost to give, which is what
    // having every star means here.
    Settle();
    // The button of the level tab serves the star tab too, so the same path gives another message
    // once the tab has changed.
    Tap("levelUpButton");

    std::vector<std::string> texts;
    for (const ShowGlobalInfoCommand& toast : toasts) texts.push_back(toast.text);
    // Four presses give four toasts in the order of pressing. Both level buttons say the same at
    // the highest level, hence the repeated text.
    EXPECT_THAT(texts, ElementsAre("Not enough hero scrolls", "This hero is at the highest level.",
                                   "This hero is at the highest level.", "This hero has every star."));
}

TEST_F(LoadoutScreensTest, TheLevelUpPanelsChosenTabStandsTallerWithALargerIcon) {
    Get<PlayerDataRepo>().MarkHeroFeatureUnlocked();
    Get<HeroDataRepo>().UnlockHero("hero_joe", 1, 1);
    OpenTab();
    Tap("heroesTab");
    Tap("hero_joe/upgradeButton");
    // Compares both tabs at once, so that a tab which keeps its large look after the other was
    // chosen is caught as well.
    const auto expectChosen = [this](std::string_view chosen, std::string_view other) {
        EXPECT_EQ(Shown(chosen).Size().y, 136) << chosen;
        EXPECT_EQ(Shown(other).Size().y, 106) << other;
        EXPECT_EQ(Shown(fmt::format("{}/icon", chosen)).Size(), Vec2(90, 90)) << chosen;
        EXPECT_EQ(Shown(fmt::format("{}/icon", other)).Size(), Vec2(82, 82)) << other;
    };
    // The star tab is chosen first and then the level tab again, so each of the two is measured
    // both as the chosen one and as the other.
    Tap("starUpTab");
    expectChosen("starUpTab", "levelUpTab");
    Tap("levelUpTab");
    expectChosen("levelUpTab", "starUpTab");
}

TEST_F(LoadoutScreensTest, TheHeroStageIsFramedByTheScreensWidthAndShape) {
    Node& stand = Build("<node scale=\"300\"/>");
    auto& camera = stand.Add<AspectRatioCameraSize>();
    // Each width differs from the one before it, which is what makes the component measure again.
    // A camera size of 12 against the base of 15 enlarges the stand to 300 * 15 / 12 = 375, and at
    // 15 it keeps its 300.
    const struct {
        int width, height;
        float size;
    } screens[] = {{1080, 2400, 12}, {1536, 2048, 15}, {1080, 1920, 15}};
    for (const auto& screen : screens) {
        host.screen.Resize({screen.width, screen.height});
        RunFrames(1);
        EXPECT_FLOAT_EQ(camera.Size(), screen.size) << screen.width << "x" << screen.height;
        EXPECT_FLOAT_EQ(stand.Scale().x, 300 * 15 / screen.size) << screen.width << "x" << screen.height;
    }
    // Only a change of the width counts.
    host.screen.Resize({1080, 2400});
    RunFrames(1);
    EXPECT_FLOAT_EQ(camera.Size(), 15);
}

TEST_F(LoadoutScreensTest, ALockedSectionSaysWhenItOpensAndStaysShut) {
    OpenTab();
    const auto& toasts = Record<ShowGlobalInfoCommand>();
    // Stays empty through all three taps: two sections are locked, and the gear is already the one
    // in sight, so nothing changes.
    const auto& shown = Record<EquipmentSectionShownEvent>();
    Tap("runesTab");
    Tap("heroesTab");
    Tap("gearTab");

    // The locked runes and the locked heroes each answer with a toast of their own, in the order
    // of the taps. The tap on the gear adds none.
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].text, "Play chapter 20 to unlock");
    EXPECT_EQ(toasts[1].text, "Play chapter 11 to unlock");
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(Shown("gearSection").IsActiveInHierarchy());
}

// Looks at the tab right after its component was added, with no frame run and no footer event.
// What the player would see first therefore has to be set up while the component is added.
TEST_F(LoadoutScreensTest, ANewTabShowsOnlyTheGearBeforeTheFooterSwitchesToIt) {
    const auto& shown = Record<EquipmentSectionShownEvent>();
    Node& tab = Build("<canvas/>").Instantiate("equipment/tab");
    tab.Add<EquipmentTab>();

    // IsActiveSelf asks about the node's own switch, so the answer does not depend on whether the
    // nodes above it are in sight.
    EXPECT_TRUE(tab.Find("gearSection").IsActiveSelf());
    EXPECT_FALSE(tab.Find("runeSection").IsActiveSelf());
    EXPECT_FALSE(tab.Find("heroSection").IsActiveSelf());
    EXPECT_TRUE(tab.Find("gearTab/selected").IsActiveSelf());
    EXPECT_FALSE(tab.Find("runesTab/selected").IsActiveSelf());
    EXPECT_TRUE(shown.empty());
}

TEST_F(LoadoutScreensTest, AnOpenSectionIsSelectedOnTheRouterAndShownOnlyWhenItChanges) {
    // Exactly the unlock level, the lowest one that should do. A comparison that asked for more
    // than this level would leave the section shut and fail here.
    Get<PlayerDataRepo>().GetData().level = RuneUnlockProvider::UnlockLevel;
    OpenTab();
    // Recorded after the tab is open, so that whatever the opening itself announces isn't counted.
    const auto& selected = Record<EquipmentSectionSelectedEvent>();
    const auto& shown = Record<EquipmentSectionShownEvent>();
    Tap("runesTab");
    Tap("runesTab");

    // The second tap on the same tab is announced as a selection again, but not as a section
    // shown, because the runes were already in sight.
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[1].Section, EquipmentSection::Runes);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Section, EquipmentSection::Runes);
    EXPECT_TRUE(Shown("runeSection").IsActiveInHierarchy());
}

TEST_F(LoadoutScreensTest, APieceTappedInItsSlotOrInTheBagIsAnnouncedWithItsModelAndOpensItsDetails) {
    const std::string worn = Gear().AddItem("eqp_pistol", Normal, 3);
    Gear().EquipItem(worn);
    const std::string better = Gear().AddItem("eqp_smg", Epic, 1);
    OpenTab();
    // The event carries a copy of the piece's model, which lets the checks at the end look at both
    // taps although the popup has been closed and opened again in between.
    const auto& clicks = Record<EquipmentItemClickedEvent>();
    Tap("slotWeapon");
    ASSERT_NE(TryFindShown("levelUpButton"), nullptr);
    // The popup of the first piece is closed before the bag is tapped, so that it doesn't stand in
    // front of the cell.
    Popups().GetOrLoad<EquipmentItemDetailPopup>(EquipmentItemDetailPopup::Key)->Hide();
    Settle();
    Tap("inventory/eqp_smg");

    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].Model.Data.ItemGuid, worn);
    EXPECT_EQ(clicks[0].Model.Type, EquipmentType::Weapon);
    // A worn piece is not better than itself, while the Epic smg is better than the Normal pistol
    // in the same slot. The level buttons come with the worn piece and are missing for the one in
    // the bag.
    EXPECT_FALSE(clicks[0].Model.IsBetterThanEquipped);
    EXPECT_TRUE(clicks[0].ShowLevelButtons);
    EXPECT_EQ(clicks[1].Model.Data, *Gear().TryGetItemByGuid(better));
    EXPECT_TRUE(clicks[1].Model.IsBetterThanEquipped);
    EXPECT_FALSE(clicks[1].ShowLevelButtons);
    EXPECT_EQ(TryFindShown("levelUpButton"), nullptr);
}

// An empty gear slot shows the gear visuals' background of an empty slot and the faint icon of its own slot.
TEST_F(LoadoutScreensTest, AnEmptyGearSlotShowsTheVisualsEmptySlotPictures) {
    // The pictures are changed before the tab is opened and drawn. The weapon slot is given the
    // icon of the boots, so the check passes only if the slot looks itself up in this table.
    EquipmentVisualConfig& visuals = Get<EquipmentVisualConfig>();
    visuals.emptySlotBackground = "ui/tile_red";
    visuals.emptySlotIcons = {{EquipmentType::Weapon, "icons/slot_boots"}};
    Gear().GetData().items.clear();
    OpenTab();
    const Node& slot = Shown("slotWeapon");
    EXPECT_EQ(slot.Get<Image>().GetSprite()->name, "ui/tile_red");
    EXPECT_EQ(slot.Find<Image>("emptyIcon").GetSprite()->name, "icons/slot_boots");
}

// The arrow hops on a piece that can be levelled up now, from its resting pose again at each refresh, and shows once
// the coins are there; a piece put in makes its slot play nothing of its own.
TEST_F(LoadoutScreensTest, TheLevelUpArrowHopsAfreshAtEachRefreshAndAPiecePutInPlaysNothing) {
    // There are scrolls in plenty and no coins at all, so the missing arrow is due to the coins
    // alone. Taking away exactly what the wallet holds leaves it at 0.
    Gear().AddScroll(EquipmentType::Weapon, 1000);
    Get<InventoryDataRepo>().RemoveCoins(Get<InventoryDataRepo>().GetData().coins);
    Gear().EquipItem(Gear().AddItem("eqp_pistol", Normal, 1));
    OpenTab();
    EXPECT_EQ(TryFindShown("slotWeapon/levelUpArrow"), nullptr);

    Get<InventoryDataRepo>().AddCoins(1'000'000);
    Settle();
    Animator& hop = Shown("slotWeapon/levelUpArrow").Get<Animator>();
    // Half a second brings the hop past 0.3 of its course. The single coin added next causes a
    // refresh, and two frames later the progress is below 0.1, so the hop began again and did not
    // run on.
    RunSeconds(0.5f);
    EXPECT_GT(hop.Progress(), 0.3f);
    Get<InventoryDataRepo>().AddCoins(1);
    RunFrames(2);
    EXPECT_LT(hop.Progress(), 0.1f);

    Gear().EquipItem(Gear().AddItem("eqp_ranger_boots", Normal, 1));
    // The equipping event is published by hand for the boots. Three frames later the container
    // stands at its plain scale, where a flourish that grows or shrinks the piece would still be
    // under way.
    Get<Router>().Publish(EquipmentEquippedEvent{EquipmentType::Boots, false});
    RunFrames(3);
    EXPECT_EQ(Shown("slotBoots/equippedContainer").Scale(), Vec2(1, 1));
    EXPECT_EQ(Shown("slotBoots").TryGetInChildren<ParticleEmitter>(), nullptr) << "a gear slot has no flourish";
}

// A piece that takes another's place waits for the old one: the old card flies out of the slot and fades, and only
// then does the slot show the new piece, back in its place, and the hero bring out the new weapon.
TEST_F(LoadoutScreensTest, AReplacedWeaponFliesOutBeforeItsSlotShowsTheNewOne) {
    // The looks below follow one flight: at 0.3 seconds the old card is fading on its way, at 0.45
    // it is over the shelf, and at 0.6 the slot is at rest with the new piece in it.
    Gear().EquipItem(Gear().AddItem("eqp_pistol", Normal, 1));
    Gear().AddItem("eqp_shotgun", Rare, 1);
    OpenTab();
    const Node& card = Shown("slotWeapon/cell");
    const Node& holder = Shown("slotWeapon/equippedContainer");
    const Vec2 rest = holder.Position();
    // The name is copied into a string, because the sprite it is read from is replaced on this
    // very card later on.
    const std::string pistol(card.Find<Image>("cardIcon").GetSprite()->name);
    Tap("inventory/eqp_shotgun");
    TapOn("equipButton");
    RunSeconds(0.3f);
    EXPECT_EQ(card.Find<Image>("cardIcon").GetSprite()->name, pistol) << "the old piece is the one leaving";
    EXPECT_LT(holder.Alpha(), 1);
    EXPECT_NE(holder.Position(), rest);
    // Near its end the piece is over the shelf, and in front of it.
    RunSeconds(0.15f);
    // Asks what a press at the card's centre would hit. Being drawn over the shelf is not visible
    // from positions, but the front node of a hit test has to be the card or a part of it.
    const Node* front = Get<UiSystem>().HitTest(ScreenRect(holder).Center());
    EXPECT_TRUE(front && front->IsInside(holder)) << (front ? front->Path() : "nothing");
    RunSeconds(0.15f);
    EXPECT_NE(card.Find<Image>("cardIcon").GetSprite()->name, pistol);
    EXPECT_EQ(holder.Alpha(), 1);
    EXPECT_EQ(holder.Position(), rest);
    const Animator* hero = Shown("gearSection/heroStage").Get<HeroPreview>().ActiveAnimator();
    ASSERT_NE(hero, nullptr);
    // The hero's change of weapon takes a moment more after the slot has changed. The clip is
    // compared with the one that the gear tables name for the shotgun.
    RunSeconds(0.5f);
    EXPECT_EQ(hero->CurrentClip(), EquipmentUtil::GetEquipAnimationName("eqp_shotgun"));
}

// A plus rarity can always be taken back; levels only from the slot, and by the piece's own level, not the slot's.
TEST_F(LoadoutScreensTest, TheRecycleButtonShowsForAPlusRarityOrForAWornPieceAboveLevelOne) {
    // This smg puts the weapon slot at level 10, while the pistols equipped below are at 1 or 2. A
    // button that went by the slot's level would show in the first case, where it must not.
    Gear().AddItem("eqp_smg", Normal, 10);
    OpenTab();
    // Adds one piece, opens its details, notes whether the button is there, then closes the popup
    // and removes the piece again. Every call thus begins with the smg alone, and the order of the
    // cases doesn't matter.
    const auto recycleOffered = [this](const std::string& id, EquipmentRarity rarity, int level, bool worn) {
        const std::string guid = Gear().AddItem(id, rarity, level);
        if (worn) Gear().EquipItem(guid);
        Settle();
        Tap(worn ? "slotWeapon" : "inventory/" + id);
        const bool offered = TryFindShown("recycleButton") != nullptr;
        Popups().GetOrLoad<EquipmentItemDetailPopup>(EquipmentItemDetailPopup::Key)->Hide();
        Settle();
        Gear().RemoveItemByGuid(guid);
        return offered;
    };
    EXPECT_FALSE(recycleOffered("eqp_pistol", Legendary, 1, true)) << "the slot is at level 10, the piece at 1";
    EXPECT_TRUE(recycleOffered("eqp_pistol", Legendary, 2, true));
    EXPECT_TRUE(recycleOffered("eqp_pistol", EpicPlus1, 1, true));
    // Level 12 is not enough for a piece in the bag, since levels are given back from the slot. A
    // plus rarity at level 1 is enough without being worn, as the next case shows.
    EXPECT_FALSE(recycleOffered("eqp_spiked_gloves", Legendary, 12, false));
    EXPECT_TRUE(recycleOffered("eqp_spiked_gloves", EpicPlus1, 1, false));
}

TEST_F(LoadoutScreensTest, TheBagIsCutIntoRowsOfFiveWithATitleOverEachKindOfStack) {
    // Twelve pieces are cut into rows of 5, 5 and 2. The three scroll stacks fit in one row under
    // a title of their own, and so do the materials.
    for (int i = 0; i < 12; ++i) Gear().AddItem("eqp_smg", Normal, 1);
    for (const EquipmentType slot : {EquipmentType::Weapon, EquipmentType::Belt, EquipmentType::Boots})
        Gear().AddScroll(slot, 2);
    Gear().GetData().materials.clear();
    Gear().AddMaterial(EquipmentType::Belt, EquipmentBaseRarity::Good, 1);
    Gear().AddMaterial(EquipmentType::Boots, EquipmentBaseRarity::Good, 1);
    // The belt's material was added first, so it is entry 0. It stays in the save with a count of
    // 0, and the material row must leave it out: one cell and not two.
    Gear().GetData().materials[0].Count = 0;
    OpenTab();

    // The three lists of a row are added up into one number, so a title comes out as 0 and any
    // other row as its count of cells.
    std::vector<std::pair<EquipmentRowType, std::size_t>> rows;
    for (const EquipmentRowItem& row : Shown("gearSection").Get<EquipmentScreenController>().Rows())
        rows.emplace_back(row.RowType, row.Items.size() + row.Scrolls.size() + row.Materials.size());
    using enum EquipmentRowType;
    EXPECT_THAT(rows, ElementsAre(std::pair{ItemRow, 5u}, std::pair{ItemRow, 5u}, std::pair{ItemRow, 2u},
                                  std::pair{Title, 0u}, std::pair{ScrollRow, 3u}, std::pair{Title, 0u},
                                  std::pair{MaterialRow, 1u}));
    // The titles are not cell rows, so five numbers stand here against the seven rows of the
    // controller.
    EXPECT_THAT(RowsOf(Shown("inventory")), ElementsAre(5, 5, 2, 3, 1));
}

// Needs no screen and no scope, hence a plain test. One flag and two optionals describe the same
// choice, so both directions check that the flag and the filled side agree and that the other side
// is empty.
TEST(EquipmentCellModelTest, HoldsEitherAPieceOrAMaterial) {
    const EquipmentCellModel material =
        EquipmentCellModel::FromMaterial({EquipmentType::Belt, EquipmentBaseRarity::Rare, 4});
    EXPECT_TRUE(material.IsMaterial);
    EXPECT_FALSE(material.ItemModel);
    ASSERT_TRUE(material.MaterialModel);
    EXPECT_EQ(material.MaterialModel->Count, 4);

    const EquipmentCellModel piece = EquipmentCellModel::FromItem({{.ItemGuid = "g"}, EquipmentType::Boots, true});
    EXPECT_FALSE(piece.IsMaterial);
    EXPECT_FALSE(piece.MaterialModel);
    ASSERT_TRUE(piece.ItemModel);
    EXPECT_EQ(piece.ItemModel->Data.ItemGuid, "g");
}

// The reward tooltip's ten tiles are made once and used again by every tooltip; more rewards than that are cut.
TEST_F(LoadoutScreensTest, TheRewardTooltipUsesItsTenTilesAgainAndCutsTheRest) {
    // Takes amounts alone, since the tests here look at how many tiles there are and what their
    // captions say. The point in the command is where the tooltip is asked to stand.
    const auto show = [this](std::vector<int> amounts) {
        std::vector<RewardItemData> rewards;
        for (const int amount : amounts) rewards.push_back({.amount = amount});
        Get<Router>().Publish(ShowRewardTooltipCommand{std::move(rewards), {700, 1200}});
        Settle();
    };
    const auto active = [](const Node& tiles) {
        return std::ranges::count_if(tiles.Children(), [](const Node* tile) { return tile->IsActiveSelf(); });
    };

    // The parentheses make eleven rewards of 5 each; braces would make two rewards, of 11 and of
    // 5. Eleven is one more than there are tiles, the smallest number that gets cut.
    show(std::vector(11, 5));
    const Node& tiles = Shown("rewardTooltip").Find("tiles");
    ASSERT_EQ(tiles.Children().size(), 10u);
    const Node* first = tiles.Children().front();
    EXPECT_EQ(active(tiles), 10);
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr(
                                  "Rewards count (11) exceeds pool size (10). Only showing first 10 items.")));

    show({1, 3});
    ASSERT_EQ(tiles.Children().size(), 10u);
    // The same node at the front and a count that is still ten show that the tiles were kept. Two
    // are switched on for the two rewards, and the other eight are switched off.
    EXPECT_EQ(tiles.Children().front(), first);
    EXPECT_EQ(active(tiles), 2);
    EXPECT_EQ(first->Find<Label>("cardCaption").Text(), "x 1");
    EXPECT_EQ(tiles.Children()[1]->Find<Label>("cardCaption").Text(), "x 3");

    // An empty list of rewards changes nothing: the two tiles of the tooltip before it stay as
    // they were.
    show({});
    EXPECT_EQ(active(tiles), 2);

    // Each tooltip closes by itself: the other one stays.
    Get<Router>().Publish(ShowInfoTooltipCommand{"title", "text", {300, 600}});
    Settle();
    // Hiding the rewards leaves the text in place, and the text then goes by its own call. A
    // shared close would take both away at the first of the two.
    Get<RewardTooltipController>().HideRewardTooltip();
    Settle();
    EXPECT_EQ(TryFindShown("rewardTooltip"), nullptr);
    EXPECT_NE(TryFindShown("infoTooltip"), nullptr);
    Get<RewardTooltipController>().HideInfoTooltip();
    Settle();
    EXPECT_EQ(TryFindShown("infoTooltip"), nullptr);
}

// A text's bubble stands on the point: near either side of the screen it reaches away from it, elsewhere it is
// centred, and none is moved to fit.
TEST_F(LoadoutScreensTest, AnInfoTooltipReachesAwayFromTheSideOfTheScreenThatItIsNear) {
    // The distances from the sides are meant in pixels and the points are given in canvas units,
    // so every pixel count is multiplied by this factor.
    const float pixel = Get<UiSystem>().UnitsPerPixel();
    const float width = Get<UiSystem>().ScreenSize().x;
    // The cases stand on both sides of the limit: at 200 pixels from a side the bubble still
    // reaches away from it, and at 201 it is centred. The right side mirrors the left.
    const std::pair<float, std::string_view> cases[]{
        {10 * pixel, "leftInfoPanel"},
        {200 * pixel, "leftInfoPanel"},
        {201 * pixel, "infoTooltipPanel"},
        {width / 2, "infoTooltipPanel"},
        {width - 201 * pixel, "infoTooltipPanel"},
        {width - 200 * pixel, "rightInfoPanel"},
        {width - 10 * pixel, "rightInfoPanel"},
    };
    // Long enough to want the widest bubble wherever it stands.
    const std::string description(
        "What it does, told at such length that no bubble is wide enough to hold it on one line, so that it takes what "
        "room the screen gives it.");
    for (const auto& [x, panel] : cases) {
        SCOPED_TRACE(x);
        Get<Router>().Publish(ShowInfoTooltipCommand{"Title", description, {x, 900}});
        RunSeconds(0.5f);
        const Node& shown = Shown(panel);
        EXPECT_EQ(shown.Find<Label>("descriptionText").Text(), description);
        const Rect drawn = shown.WorldRect();
        // The share of the bubble's width that lies left of the point: none for the left panel,
        // all for the right one, half for the centred one. The left edge plus that share of the
        // width must give the point back.
        const float pivot = panel == "leftInfoPanel" ? 0 : panel == "rightInfoPanel" ? 1 : 0.5f;
        EXPECT_NEAR(drawn.min.x + pivot * drawn.Size().x, x, 1) << "where its pivot says, not moved";
        EXPECT_GE(drawn.min.x, 0);
        EXPECT_LE(drawn.max.x, width);
        // The centred bubble has room on both sides in the middle of the screen, so it is the case
        // where growth can be asked for. Close to the limit it could be narrower.
        if (x == width / 2) EXPECT_GT(drawn.Size().x, 600) << "a centred text grows into the room it has";
        // The three panels take the place of one another, so the two that aren't meant must be out
        // of sight. One left over from the case before would show here.
        for (const std::string_view other : {"leftInfoPanel", "infoTooltipPanel", "rightInfoPanel"})
            if (other != panel) EXPECT_EQ(TryFindShown(other), nullptr) << other;
    }
    Get<RewardTooltipController>().HideInfoTooltip();
    Settle();
    EXPECT_EQ(TryFindShown("infoTooltip"), nullptr);
}

TEST_F(LoadoutScreensTest, AStackTooltipClosesAsTheTabGoesOutOfSight) {
    // With none open, a close changes nothing.
    Get<Router>().Publish(HideTooltipCommand{});
    Gear().AddMaterial(EquipmentType::Boots, EquipmentBaseRarity::Mythic, 1);
    OpenTab();
    // The canvas is found from the gear section upwards. Switching it off is how the tab goes out
    // of sight in these tests.
    Canvas& tab = *Shown("gearSection").TryGetInParents<Canvas>();
    Get<Router>().Publish(HideTooltipCommand{});
    Settle();
    EXPECT_EQ(TryFindShown("stackTooltip"), nullptr);

    Tap("inventory/materialBoots");
    ASSERT_NE(TryFindShown("stackTooltip"), nullptr);
    tab.SetEnabled(false);
    Settle();
    EXPECT_EQ(TryFindShown("stackTooltip"), nullptr);
}

TEST_F(LoadoutScreensTest, AStackTooltipClosesWithItsCell) {
    Gear().AddMaterial(EquipmentType::Boots, EquipmentBaseRarity::Mythic, 1);
    OpenTab();
    Tap("inventory/materialBoots");
    ASSERT_NE(TryFindShown("stackTooltip"), nullptr);
    // Taking away the one unit leaves the stack empty and its cell goes. The tooltip that pointed
    // at it may not stay behind on its own.
    Gear().RemoveMaterial(EquipmentType::Boots, EquipmentBaseRarity::Mythic, 1);
    Settle();
    EXPECT_EQ(TryFindShown("stackTooltip"), nullptr);
}

TEST_F(LoadoutScreensTest, AMaterialOfTheTopRaritiesNamesItselfInTheirColour) {
    Gear().AddMaterial(EquipmentType::Weapon, EquipmentBaseRarity::Good, 1);
    Gear().AddMaterial(EquipmentType::Boots, EquipmentBaseRarity::Mythic, 1);
    OpenTab();
    Tap("inventory/materialWeapon");
    // The text is copied before the second stack is tapped, because the same tooltip then takes
    // the other title.
    const std::string plain = TextOf("stackTooltip/titleText");
    Tap("inventory/materialBoots");
    const std::string mythic = TextOf("stackTooltip/titleText");

    // A Good material is named without any colour tag, and a Mythic one is wrapped in one from the
    // first character to the last.
    EXPECT_EQ(plain.find("<color"), std::string::npos) << plain;
    EXPECT_TRUE(mythic.starts_with("<color=#D43939>")) << mythic;
    EXPECT_TRUE(mythic.ends_with("</color>")) << mythic;
}

TEST_F(LoadoutScreensTest, AStacksTooltipClosesOnlyByTheHideCommandWhichTheListAndLeavingTheTabPublish) {
    Gear().AddMaterial(EquipmentType::Weapon, EquipmentBaseRarity::Good, 1);
    Gear().AddMaterial(EquipmentType::Boots, EquipmentBaseRarity::Mythic, 1);
    // Enough to scroll.
    for (int count = 0; count < 40; ++count) Gear().AddItem("eqp_smg", Normal, 1);
    OpenTab();
    // Down to the stacks.
    DragOn("inventory/eqp_smg", {0, 3000});
    RunSeconds(1);
    // Recorded after the drag down to the stacks, since a drag on the list publishes a hide as
    // well and would put every count below off by one or more.
    const auto& hides = Record<HideTooltipCommand>();
    const auto open = [this] { return TryFindShown("stackTooltip") != nullptr; };

    // One tap on another stack moves the tooltip there: nothing in front of the list takes that tap.
    Tap("inventory/materialWeapon");
    ASSERT_TRUE(open());
    Tap("inventory/materialBoots");
    EXPECT_TRUE(open());
    // Opening a tooltip first tells the others to close, so each tap on a stack counts as one
    // hide: two taps, two commands.
    EXPECT_EQ(hides.size(), 2u);

    // Beside the last of the two stacks of the row, where the list has no cell.
    const Rect boots = Shown("inventory/materialBoots").WorldRect();
    // The point lies one and a half cell widths to the right of the last stack, at the same
    // height, so the press falls on the list itself.
    PressAt({boots.max.x + boots.Size().x * 1.5f, boots.Center().y});
    ReleasePointer();
    Settle();
    EXPECT_FALSE(open()) << "a tap on the list itself";
    Tap("inventory/materialWeapon");
    DragOn("inventory/materialBoots", {0, 200});
    Settle();
    EXPECT_FALSE(open()) << "a drag on the list";
    // Up to here: two openings, the tap on the empty part of the list, one more opening and the
    // drag, which makes 5.
    EXPECT_EQ(hides.size(), 5u);

    Tap("inventory/materialWeapon");
    Get<Router>().Publish(HideTooltipCommand{});
    Settle();
    EXPECT_FALSE(open());

    Tap("inventory/materialWeapon");
    _tabCanvas->Get<Canvas>().SetEnabled(false);
    Settle();
    // Four more since the count of 5: an opening, the test's own command, another opening and the
    // leaving of the tab. A tooltip that closed without the command would leave the number short.
    EXPECT_EQ(hides.size(), 9u) << "leaving the tab";
    // With the canvas off nothing counts as shown, so the usual lookup could not tell a closed
    // tooltip from a hidden tab. The node's own switch can.
    EXPECT_FALSE(_tabCanvas->Find("stackTooltip").IsActiveSelf());
}

TEST_F(LoadoutScreensTest, NoRefundIsAnnouncedForAPieceThatWentAwayMeanwhile) {
    const std::string guid = Gear().AddItem("eqp_smg", EpicPlus1, 1);
    OpenTab();
    Tap("inventory/eqp_smg");
    Tap("recycleButton");
    // The piece goes between the question and its answer. Confirming then has nothing to take
    // apart, so no reward popup may open and no material may be paid out.
    Gear().RemoveItemByGuid(guid);
    Tap("confirmButton");

    EXPECT_FALSE(Popups().HasAnyActivePopup());
    EXPECT_TRUE(Gear().GetData().materials.empty());
}

TEST_F(LoadoutScreensTest, ALevelDownIsDoneByTheScreenAndItsRefundReadsXBeforeTheCompactNumber) {
    const std::string guid = Gear().AddItem("eqp_pistol", Legendary, 30);
    Gear().EquipItem(guid);
    // Worked out before the tap, while the piece still stands at level 30; after the confirmation
    // the same call would be made for level 1.
    const LevelCost refund = Get<EquipmentService>().CalculateLevelRefund(*Gear().TryGetItemByGuid(guid));
    // From a thousand on, the compact form differs from the plain number, which is what makes the
    // captions below worth comparing.
    ASSERT_GE(refund.coins, 1000);
    const std::int64_t coins = Get<InventoryDataRepo>().GetData().coins;
    OpenTab();
    Tap("slotWeapon");
    Tap("recycleButton");

    ASSERT_EQ(Shown("tiles").Children().size(), 3u);
    EXPECT_EQ(Caption("tiles", 1), "x " + NumberFormatter::ToCompact(refund.coins));
    EXPECT_EQ(Caption("tiles", 2), "x " + NumberFormatter::ToCompact(refund.scrolls));

    Tap("confirmButton");
    // The save changes with the confirmation: the level is back at 1 and the coins are paid. The
    // rest of the test is about what the counter shows.
    EXPECT_EQ(Gear().TryGetItemByGuid(guid)->Level, 1);
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().coins, coins + refund.coins);

    // The popup shows what the service paid, and flies the coins to their counter only as it closes.
    Get<Stage>()
        .PersistentScene()
        .Root()
        .Instantiate("ui/popup_layer")
        .Instantiate("kit/currency-pill")
        .Add<RewardTargetRegistrar>(TargetType::Coin);
    // Gives the reward popup time to come up and settle. Without a registered target for coins, as
    // set up above, there would be no counter for them to fly to.
    RunSeconds(3);
    auto& wallet = Get<InventoryDataRepo>();
    // While the popup is open the displayed coins equal the saved ones. Closing it sets the
    // display back by the refund, and three seconds later the coins have landed and the two agree
    // again.
    EXPECT_EQ(wallet.GetDisplayCoins(), coins + refund.coins);
    Tap("Popup_Reward/closeButton");
    EXPECT_EQ(wallet.GetDisplayCoins(), coins);
    RunSeconds(3);
    EXPECT_EQ(wallet.GetDisplayCoins(), coins + refund.coins);
}

// The refund shows the piece, its coins and its scrolls, also where a table spent nothing of one of them.
TEST_F(LoadoutScreensTest, ALevelDownsRewardShowsThePieceTheCoinsAndTheScrollsEvenWhereOneIsNone) {
    // A copy of the table as it was, because each round writes a zero into the live one. Without
    // putting it back, the second round would have neither coins nor scrolls to return.
    const EquipmentUtil::LevelTable levels = Tables().equipmentStats;
    for (const bool coinsFree : {false, true}) {
        SCOPED_TRACE(coinsFree ? "no coins" : "no scrolls");
        Tables().equipmentStats = levels;
        // The step from level 1 to 2 is the only one that a level 2 piece has paid for, so a zero
        // in the row of level 1 makes that part of the refund 0.
        for (EquipmentStats& row : Tables().equipmentStats)
            if (row.level == 1) (coinsFree ? row.coinCost : row.scrollCost) = 0;
        const std::string guid = Gear().AddItem("eqp_pistol", Legendary, 2);
        Gear().EquipItem(guid);
        const LevelCost refund = Get<EquipmentService>().CalculateLevelRefund(*Gear().TryGetItemByGuid(guid));
        ASSERT_EQ((coinsFree ? refund.coins : refund.scrolls), 0);
        OpenTab();
        Tap("slotWeapon");
        Tap("recycleButton");
        Tap("confirmButton");
        RunSeconds(3);

        // Three tiles even though one of them stands for nothing: a tile left out would move the
        // scrolls into the place of the coins.
        ASSERT_EQ(Shown("Popup_Reward/tiles").Children().size(), 3u);
        EXPECT_EQ(Caption("Popup_Reward/tiles", 1), "x " + NumberFormatter::ToCompact(refund.coins));
        EXPECT_EQ(Caption("Popup_Reward/tiles", 2), "x " + NumberFormatter::ToCompact(refund.scrolls));
        Tap("Popup_Reward/closeButton");
        RunSeconds(3);
        Gear().RemoveItemByGuid(guid);
    }
}

TEST_F(LoadoutScreensTest, TheLevelDownPopupLeavesThePieceToItsOpener) {
    const std::string guid = Gear().AddItem("eqp_smg", EpicPlus2, 5);
    std::vector<std::string> answers;
    // The popup is opened straight, with a callback that notes the answers, and no gear screen
    // stands behind it to act on them.
    Open<EquipmentLevelDownPopup>(EquipmentLevelDownPopup::Key,
                                  {*Gear().TryGetItemByGuid(guid), false, {}, [&answers](const std::string& answer) {
                                       answers.push_back(answer);
                                   }});
    // Going back from Epic +2 returns three units: one that the first step had taken and two from
    // the second, as the merge tests below need one unit for Epic and two for Epic +1.
    EXPECT_EQ(Caption("tiles", 1), "x3");
    Tap("confirmButton");

    // The confirmation is passed on once, with the guid. The piece and the materials are as
    // before, since carrying out the downgrade is left to the callback.
    EXPECT_THAT(answers, ElementsAre(guid));
    EXPECT_EQ(Gear().TryGetItemByGuid(guid)->Rarity, EpicPlus2);
    EXPECT_TRUE(Gear().GetData().materials.empty());
}

// The levels sit in the cards' top-right corners; the red note and no confirm button only where nothing comes back.
TEST_F(LoadoutScreensTest, TheLevelDownPopupShowsTheLevelsInTheCornerAndTheRedNoteOnlyWhereNothingComesBack) {
    // A case without a note is one where something comes back, so the same field tells whether the
    // confirm button is expected.
    struct Case {
        EquipmentRarity rarity;
        int level;
        const char* note;
    };
    // One piece with levels to return, one with a plus rarity to return, and one with neither. The
    // last is the only case that shows the note in place of the button.
    for (const Case& piece : {Case{Legendary, 12, nullptr}, Case{EpicPlus2, 1, nullptr},
                              Case{Legendary, 1, "Equipment/Downgrade/AtBaseRarity"}}) {
        SCOPED_TRACE(fmt::format("{} level {}", EnumName(piece.rarity), piece.level));
        const std::string guid = Gear().AddItem("eqp_smg", piece.rarity, piece.level);
        Open<EquipmentLevelDownPopup>(EquipmentLevelDownPopup::Key, {*Gear().TryGetItemByGuid(guid), true});
        const Node* note = TryFindShown("disabledStateText");
        EXPECT_EQ(TryFindShown("confirmButton") == nullptr, piece.note != nullptr);
        if (piece.note) {
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->Get<Label>().Text(), Loc::Get(piece.note));
            EXPECT_EQ(note->Get<Label>().GetColor(), (Color{1, 0, 0, 1}));
        } else {
            EXPECT_EQ(note, nullptr);
        }
        const Node* corner = TryFindShown("currentCard/topRightLevelText");
        // Above level 1 the card of the piece names its level, and the first tile below names
        // level 1 as the outcome. The usual caption of that tile must be empty then, or the level
        // would be told twice.
        if (piece.level > 1) {
            ASSERT_NE(corner, nullptr);
            EXPECT_EQ(corner->Get<Label>().Text(), Loc::Format("Common/Lvl", piece.level));
            EXPECT_EQ(Shown("tiles").Children()[0]->Find<Label>("topRightLevelText").Text(),
                      Loc::Get("EquipmentLevelDown/Lvl1"));
            EXPECT_EQ(Caption("tiles", 0), "");
        } else {
            EXPECT_EQ(corner, nullptr) << "a downgrade keeps the level and doesn't show it";
        }
        Tap("closeButton");
        Gear().RemoveItemByGuid(guid);
    }
}

TEST_F(LoadoutScreensTest, TheAttackAndHealthReadoutShowsTheNewStatsAtOnceAsTheLoadoutChanges) {
    OpenTab();
    // Compares the two texts with the stats that the service works out, so the test needs no
    // numbers from the tables.
    const auto shows = [this](const PlayerStats& stats) {
        EXPECT_EQ(TextOf("gearSection/attackText"), std::to_string(stats.totalDamage));
        EXPECT_EQ(TextOf("gearSection/healthText"), std::to_string(stats.totalHealth));
    };
    shows(Get<IPlayerStatService>().GetPlayerStats());
    const PlayerStats before = Get<IPlayerStatService>().GetPlayerStats();
    ASSERT_TRUE(Gear().EquipItem(Gear().AddItem("eqp_ranger_boots", Legendary, 5)));
    // Two frames are all the readout gets. A number that counted up to its new value would still
    // be on its way here.
    RunFrames(2);
    const PlayerStats after = Get<IPlayerStatService>().GetPlayerStats();
    // Makes sure that the boots changed the stats at all; otherwise the old text would pass as the
    // new one.
    EXPECT_GT(after.totalHealth, before.totalHealth);
    shows(after);
}

TEST_F(LoadoutScreensTest, AStackCountsWithXAndTheWholeNumber) {
    // A number that a compact form would shorten. Stacks in the bag write it out in full, unlike
    // the refund of a level-down.
    Gear().AddScroll(EquipmentType::Boots, 1234);
    Gear().AddMaterial(EquipmentType::Weapon, EquipmentBaseRarity::Epic, 20);
    OpenTab();
    EXPECT_EQ(TextOf("inventory/scrollBoots/cardCaption"), "x 1234");
    EXPECT_EQ(TextOf("inventory/materialWeapon/cardCaption"), "x 20");
}

TEST_F(LoadoutScreensTest, AnEmptyBagAndAnEmptyMergeGridShowOneEmptyRow) {
    // The bag holds no pieces already. The scrolls and the materials have to go too, since a stack
    // of either would bring a row with a cell.
    Gear().GetData().scrolls = {};
    Gear().GetData().materials.clear();
    OpenTab();
    // The background of a row doesn't count as a cell. The cells are children of the row even when
    // nothing fills them, so their own switch is what tells.
    const auto noCellShown = [](const Node& row) {
        return std::ranges::none_of(
            row.Children(), [](const Node* cell) { return cell->Name() != "Background" && cell->IsActiveSelf(); });
    };
    EXPECT_TRUE(noCellShown(Shown("inventory/cellRow")));
    EXPECT_EQ(TryFindShown("inventory/emptyNote"), nullptr);

    // The popup's first showing sets its grid up; later ones update it, and say so.
    for (const bool first : {true, false}) {
        LogCapture logs;
        Tap("gearSection/mergeButton");
        EXPECT_TRUE(noCellShown(Shown("ingredients/cellRow")));
        EXPECT_EQ(TryFindShown("ingredients/emptyNote"), nullptr);
        // The same matcher serves both rounds, negated in the first, where the grid is only being
        // set up. The line about a row with 0 cells is expected in both.
        const auto updated =
            Contains(HasSubstr("[Adapter] UpdateItems: Total rows=1, Total cells=0, Items=0, Materials=0"));
        if (first)
            EXPECT_THAT(logs.lines, Not(updated));
        else
            EXPECT_THAT(logs.lines, updated);
        EXPECT_THAT(logs.lines, Contains(HasSubstr("[Adapter] UpdateViewsHolder: Row with 0 cells")));
        Tap("Popup_EquipmentMerge/closeButton");
        RunSeconds(0.5f);
    }
}

// Each ability line is marked with the gear visuals' icon of its rarity, lit or not, and the name sits on the header
// of the piece's base rarity.
TEST_F(LoadoutScreensTest, AbilitiesAboveThePieceRarityReadInTheLockedColour) {
    // The icon for a locked line is set to one dark tag for every rarity, so that the marks tell
    // lit and locked lines apart at a glance. The red header is given to Epic alone, the base
    // rarity of the piece.
    EquipmentVisualConfig& visuals = Get<EquipmentVisualConfig>();
    for (EquipmentAbilityRarityIcon& icon : visuals.abilityRarityIcons) icon.lockedIcon = "ui/tag_dark";
    for (EquipmentBaseRarityBackground& header : visuals.itemDetailHeaderBackgrounds)
        if (header.rarity == EquipmentBaseRarity::Epic) header.background = "ui/ribbon_red";
    Gear().AddItem("eqp_smg", EpicPlus1, 1);
    OpenTab();
    Tap("inventory/eqp_smg");

    std::vector<std::string> colours;
    std::vector<std::string> marks;
    for (const Node* line : Shown("abilities").Children()) {
        colours.push_back(line->Find<Label>("abilityText").GetColor().ToHex());
        marks.push_back(line->Find<Image>("tierChip").GetSprite()->name);
    }
    // An Epic +1 piece has reached three of the five abilities. Those read in white with their own
    // marks, and the two above it in the locked colour with the dark tag.
    EXPECT_THAT(colours, ElementsAre("#ffffff", "#ffffff", "#ffffff", "#22252f", "#22252f"));
    EXPECT_THAT(marks, ElementsAre("ui/tag_green", "ui/tag_blue", "ui/tag_purple", "ui/tag_dark", "ui/tag_dark"));
    EXPECT_EQ(Shown("Popup_EquipmentItemDetail").Find<Image>("ribbon").GetSprite()->name, "ui/ribbon_red");
}

TEST_F(LoadoutScreensTest, APieceAtALevelTheTablesDontReachShowsItsStatAsZero) {
    Gear().AddItem("eqp_smg", Epic, 1);
    // Removes the row that the piece's level would be looked up in. The line for the stat has to
    // stay and read 0, and the popup has to open all the same.
    std::erase_if(Tables().equipmentStats, [](const EquipmentStats& row) { return row.level == 1; });
    OpenTab();
    Tap("inventory/eqp_smg");
    ASSERT_EQ(Shown("stats").Children().size(), 1u);
    EXPECT_EQ(Shown("stats").Children()[0]->Find<Label>("valueText").Text(), "0");
}

TEST_F(LoadoutScreensTest, TheMergeGridPutsWhatHelpsFirst) {
    // No tab is opened: the order and the marks come from the policy itself. The smg is the only
    // piece with something to merge with, two units of its slot and rarity, so it leads although
    // the boots are rarer.
    Gear().AddItem("eqp_ranger_boots", Legendary, 1);
    Gear().AddItem("eqp_pistol", Rare, 1);
    Gear().AddItem("eqp_smg", Epic, 1);
    Gear().AddMaterial(EquipmentType::Weapon, EquipmentBaseRarity::Epic, 2);
    EXPECT_THAT(Grid(), ElementsAre("eqp_smg!", "eqp_ranger_boots", "eqp_pistol", "material-", "material-"));
    // The filter leaves out the pieces of other slots but not the materials, which follow whatever
    // the slot.
    EXPECT_THAT(Grid(EquipmentType::Boots), ElementsAre("eqp_ranger_boots", "material-", "material-"));

    // The first cell is the smg, which becomes the base. From then on the list keeps to its slot:
    // the boots are gone, the units can be picked, and the pistol is locked because it is only
    // Rare.
    ASSERT_TRUE(Policy().TryPick(Policy().ListIngredients({})[0]));
    EXPECT_THAT(Grid(), ElementsAre("eqp_smg+", "material", "material", "eqp_pistol-"));

    // The unit on the bench leaves the grid, and the other is no longer needed.
    const MergeIngredient unit = Policy().ListIngredients({})[1];
    // One unit is all that an Epic piece needs. Once it is taken the merge is full, and the unit
    // that stays in the grid turns from free to locked.
    ASSERT_TRUE(Policy().TryPick(unit));
    EXPECT_THAT(Grid(), ElementsAre("eqp_smg+", "material-", "eqp_pistol-"));
    // Putting the unit back makes the merge short of an ingredient again.
    Policy().Drop(unit);
    EXPECT_FALSE(Policy().CanMerge());
}

TEST_F(LoadoutScreensTest, TheMergeGridCutsItsCellsIntoRowsOfFiveAndPutsTheBaseBehindWhatCanStillJoinIt) {
    // The guids are kept in the order of adding, so that the expected orders below can be written
    // by index.
    std::vector<std::string> guids;
    for (int count = 0; count < 3; ++count) guids.push_back(Gear().AddItem("eqp_smg", Normal, 1));
    for (int count = 0; count < 8; ++count) Gear().AddItem("eqp_pistol", Rare, 1);
    auto& gear = Get<EquipmentMergePolicy>();
    const auto sizes = [&gear] {
        std::vector<std::size_t> rows;
        for (const EquipmentMergeRowItem& row : gear.BuildEquippedItemRows({})) rows.push_back(row.Cells.size());
        return rows;
    };
    // Three and eight pieces make eleven cells: two full rows and one cell over.
    EXPECT_THAT(sizes(), ElementsAre(5u, 5u, 1u));

    // The first row's first three: the pistols, of another id, come last.
    const auto guidsInGrid = [&gear] {
        std::vector<std::string> shown;
        const std::vector<EquipmentMergeRowItem> rows = gear.BuildEquippedItemRows({});
        for (const EquipmentCellModel& cell : rows.at(0).Cells) shown.push_back(cell.ItemModel->Data.ItemGuid);
        shown.resize(3);
        return shown;
    };
    // With the first as the base, the other two stand before it as candidates. After the third is
    // chosen too, the order is the one still free, the base, and then the chosen one.
    ASSERT_TRUE(gear.TryPick({.guid = guids[0]}));
    EXPECT_THAT(guidsInGrid(), ElementsAre(guids[1], guids[2], guids[0]));
    ASSERT_TRUE(gear.TryPick({.guid = guids[2]}));
    EXPECT_THAT(guidsInGrid(), ElementsAre(guids[1], guids[0], guids[2]));
}

TEST_F(LoadoutScreensTest, TheMergeGridsFirstAndLastRowBackgroundsReachBeyondTheRows) {
    // The vertical offsets of each row's background, from the bottom edge to the top edge.
    const auto reaches = [this] {
        // The offsets are read for every row in the order of the list, so the first pair belongs
        // to the top row and the last to the bottom one.
        const RecyclingList& list = Shown("ingredients").GetInChildren<RecyclingList>();
        std::vector<std::pair<float, float>> offsets;
        for (int row = 0; row < list.RowCount(); ++row) {
            const Node& background = list.RowNode(row)->Find("Background");
            offsets.emplace_back(background.OffsetMin().y, background.OffsetMax().y);
        }
        return offsets;
    };
    Gear().GetData().materials.clear();
    OpenTab();
    // With no cells the one empty row keeps its background to itself.
    Tap("gearSection/mergeButton");
    EXPECT_THAT(reaches(), ElementsAre(std::pair(0.f, 0.f)));
    Tap("Popup_EquipmentMerge/closeButton");
    RunSeconds(0.5f);

    // Eleven pieces make three rows. The first reaches 1500 up, the last 1500 down, and the one
    // between them keeps to its own height, so the grid seems to go on when it is pulled past its
    // ends.
    for (int count = 0; count < 11; ++count) Gear().AddItem("eqp_pistol", Rare, 1);
    Tap("gearSection/mergeButton");
    EXPECT_THAT(reaches(), ElementsAre(std::pair(0.f, 1500.f), std::pair(0.f, 0.f), std::pair(-1500.f, 0.f)));
    // The last row is drawn over the others, so that its background hides none of them.
    const RecyclingList& list = Shown("ingredients").GetInChildren<RecyclingList>();
    // Siblings are drawn in order, so the last place among them is the one on top. Were the last
    // row further back, its long background would lie below the others but be drawn in no fixed
    // relation to them.
    EXPECT_EQ(list.RowNode(2)->SiblingIndex() + 1, static_cast<int>(list.RowNode(2)->Parent()->Children().size()));
}

TEST_F(LoadoutScreensTest, ARuneSitsInTheFrameOfItsFamilyAndRarity) {
    const ItemFaces& faces = Get<ItemFaces>();
    // The frame goes by the rune's category and by the colour of its base rarity: Epic +1 is drawn
    // in the purple of Epic. Gear has no frame, which is an empty name here and a switched-off
    // node in the bag below.
    EXPECT_EQ(faces.Rune("rune_scholar", RuneRarity::EpicPlus1).frame, "runes/frame_iron_purple");
    EXPECT_EQ(faces.Rune("rune_marksman", RuneRarity::Mythic).frame, "runes/frame_primal_red");
    EXPECT_EQ(faces.Gear("eqp_pistol", Rare).frame, "");

    Get<RuneDataRepo>().GetData().items.clear();
    // The save is replaced by this one rune, so the cell looked up under its id can be no other.
    Get<RuneDataRepo>().AddRune("rune_scholar", RuneRarity::Good);
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    Gear().AddItem("eqp_pistol", Rare, 1);
    OpenTab();
    EXPECT_FALSE(Shown("inventory/eqp_pistol").Find("cardFrame").IsActiveSelf());
    Tap("runesTab");
    const Image& frame = Shown("inventory/rune_scholar").Find<Image>("cardFrame");
    EXPECT_TRUE(frame.GetNode().IsActiveSelf());
    EXPECT_NE(frame.GetSprite(), nullptr);
}

TEST_F(LoadoutScreensTest, MergingAllWhirlsPiecesOfLowRarityAndNoneOfTheSTier) {
    // Three of a kind merge into one piece of the next rarity, Good. The command is kept in an
    // optional, so a merge that told nobody is noticed.
    for (int count = 0; count < 3; ++count) Gear().AddItem("eqp_rail_gun", Normal, 1);
    std::optional<PlayMergeAllAnimationCommand> told;
    const Subscription heard = Get<Router>().Subscribe<PlayMergeAllAnimationCommand>(
        [&](const PlayMergeAllAnimationCommand& command) { told = command; });
    ASSERT_TRUE(Policy().MergeAll());
    ASSERT_TRUE(told);
    ASSERT_EQ(told->MergedItems.size(), 1u);
    EXPECT_EQ(told->MergedItems[0].ItemId, "eqp_rail_gun");
    EXPECT_EQ(told->MergedItems[0].Rarity, Good);
    EXPECT_EQ(told->HighestRarity, Good);

    // The report turns the command into the pieces that whirl around the result. They are asked
    // for from the policy itself, with no animation running.
    const MergeReport report = Get<EquipmentMergePolicy>().Report(*told);
    ASSERT_FALSE(report.decorations.empty());
    const ItemFaces& faces = Get<ItemFaces>();
    for (const std::vector<ItemFace>& piece : report.decorations) {
        // Each whirling piece is a run of three faces, from Normal to Rare. The backgrounds are
        // compared with a pistol's, as they go by rarity and not by the piece, and an empty tier
        // icon means none of the S tier.
        ASSERT_EQ(piece.size(), 3u);
        EXPECT_EQ(piece[0].tierIcon, "");
        EXPECT_EQ(piece[0].background, faces.Gear("eqp_pistol", Normal).background);
        EXPECT_EQ(piece[2].background, faces.Gear("eqp_pistol", Rare).background);
    }
}

TEST_F(LoadoutScreensTest, AMergeByHandTellsTheMachineWhatItAteAndMadeBaseFirstWithMaterialsNameless) {
    // Three pieces of one id make the double animation; a plus merge of a piece and a unit, the single one.
    for (int count = 0; count < 3; ++count) Gear().AddItem("eqp_smg", Normal, 1);
    Gear().AddItem("eqp_ranger_boots", Epic, 4);
    Gear().AddMaterial(EquipmentType::Boots, EquipmentBaseRarity::Epic, 1);
    std::vector<std::string> told;
    // Writes an item as its id, rarity and type. Materials carry no id, and the word in its place
    // makes that visible in the expected text.
    const auto entry = [](const MergedItemInfo& item) {
        return fmt::format("{} {} {}", item.ItemId.empty() ? "material" : item.ItemId, EnumName(item.Rarity),
                           EnumName(item.Type));
    };
    const auto tell = [&](std::string_view kind, const auto& command) {
        std::string line(kind);
        for (const MergedItemInfo& item : command.ConsumedItems) line += " | " + entry(item);
        told.push_back(line + " => " + entry(command.ResultItem));
    };
    Router& router = Get<Router>();
    const Subscription single = router.Subscribe<PlaySingleMergeAnimationCommand>(
        [&](const PlaySingleMergeAnimationCommand& command) { tell("single", command); });
    const Subscription twice = router.Subscribe<PlayDoubleMergeAnimationCommand>(
        [&](const PlayDoubleMergeAnimationCommand& command) { tell("double", command); });
    // Picks the named piece as the base and then whatever the grid still offers. The list is asked
    // for again after the first pick, because the marks of the other cells depend on the base.
    const auto mergeAround = [&](std::string_view id) {
        std::vector<MergeIngredient> cells = Policy().ListIngredients({});
        const auto base = std::ranges::find(cells, id, &MergeIngredient::name);
        ASSERT_NE(base, cells.end());
        ASSERT_TRUE(Policy().TryPick(*base));
        for (const MergeIngredient& cell : Policy().ListIngredients({}))
            if (!cell.marks.chosen && !cell.marks.locked) Policy().TryPick(cell);
        ASSERT_TRUE(Policy().CanMerge());
        ASSERT_TRUE(Policy().Merge());
    };
    // Three smgs are eaten and told as a double merge; the boots take one unit and are told as a
    // single one. In both lists the base comes first, followed by what was added to it.
    mergeAround("eqp_smg");
    mergeAround("eqp_ranger_boots");
    EXPECT_THAT(told, ElementsAre("double | eqp_smg Normal Weapon | eqp_smg Normal Weapon | eqp_smg Normal Weapon => "
                                  "eqp_smg Good Weapon",
                                  "single | eqp_ranger_boots Epic Boots | material Epic Boots => eqp_ranger_boots "
                                  "EpicPlus1 Boots"));

    // The machine hears it and plays the merge by hand, with its monitor.
    // Its monitor names the slot's stat by the short label, and its log line the piece as the tables do.
    OpenTab();
    // The words are switched to German for the rest of the test, so that names taken from the
    // tables and texts taken from the language can be told apart.
    const LocaleTexts german = StringTables::Load(host.assets, "de");
    const Guard bound = Loc::Bind(german);
    LogCapture logs;
    // A colour of the machine's own, apart from the rarity's colour elsewhere.
    Get<MergeAnimationRarityColorConfig>().epicColor = {0.1f, 0.9f, 0.8f, 1};
    // The command is published by hand: nothing is merged in the save, and the machine plays what
    // the message describes.
    router.Publish(PlaySingleMergeAnimationCommand{{{.ItemId = "eqp_ranger_boots", .Rarity = Epic}},
                                                   {.ItemId = "eqp_ranger_boots", .Rarity = EpicPlus1}});
    RunSeconds(3);
    EXPECT_TRUE(Shown("Popup_MergeAnimation/monitorPanel").IsActiveSelf());
    EXPECT_TRUE(Shown("Popup_MergeAnimation/tapToContinueButton/tapToContinueText").IsActiveSelf());
    // The result is named in the colour that the machine glows in for its base rarity.
    EXPECT_EQ(Shown("Popup_MergeAnimation/monitorItemNameText").Get<Label>().GetColor(), Color(0.1f, 0.9f, 0.8f, 1));
    const Node& gains = Shown("Popup_MergeAnimation/monitor/gains");
    ASSERT_EQ(gains.Children().size(), 2u) << "the max level, then the stat";
    EXPECT_EQ(gains.Children()[1]->Find<Label>("label").Text(), "HP");
    // What the merge brings reads in green, the level and the stat alike.
    for (const Node* line : gains.Children())
        EXPECT_THAT(line->Find<Label>("newValue").Text(), testing::MatchesRegex("<color=green>[0-9]+</color>"));
    // The log names the piece in English although the words are German, and the stat by the same
    // short label as the monitor.
    EXPECT_THAT(logs.lines, Contains(AllOf(HasSubstr("[MergeAnim] Monitor updated: Ranger Boots | max level "),
                                           HasSubstr(" | HP "))));

    // A tap while the machine still runs ends the show as well, before its words have asked for it.
    Tap("Popup_MergeAnimation/tapToContinueButton");
    RunSeconds(1);
    ASSERT_EQ(TryFindShown("Popup_MergeAnimation"), nullptr);
    router.Publish(PlayMergeAllAnimationCommand{{{.ItemId = "eqp_ranger_boots", .Rarity = EpicPlus1}}, EpicPlus1});
    RunSeconds(0.5f);
    EXPECT_EQ(TryFindShown("Popup_MergeAnimation/tapToContinueButton/tapToContinueText"), nullptr);
    // The products are all in the list while the machine runs, hidden until the reveal brings each in.
    const Node& products = Shown("Popup_MergeAnimation").Find("products");
    ASSERT_EQ(products.Children().size(), 1u);
    // The one product is in the list after half a second but switched off, so the reveal can bring
    // it in later without building it.
    EXPECT_FALSE(products.Children()[0]->IsActiveSelf());
    Tap("Popup_MergeAnimation/tapToContinueButton");
    RunSeconds(1);
    EXPECT_EQ(TryFindShown("Popup_MergeAnimation"), nullptr);
}

// After a rune merge by hand the machine shows the stats that the rune's category has, and the bonus of the result's
// rarity as it stands: a plus rarity reads its base rarity's bonus.
TEST_F(LoadoutScreensTest, ARuneMergesResultShowsOnlyTheStatsItsCategoryHasAndTheResultsOwnBonus) {
    Get<RuneDataRepo>().GetData().items.clear();
    const RuneConfig& config = *RuneUtil::FindRuneConfig(Tables().runes, "rune_glacier");
    // One value for each rarity, by the number of the rarity. The fraction of 10.9 is there to
    // show where the rounding happens.
    std::vector<float> values(static_cast<std::size_t>(RuneRarity::Mythic) + 1, 0);
    for (std::size_t rarity = 0; rarity < values.size(); ++rarity) values[rarity] = 10.9f * static_cast<float>(rarity);
    // Two equal rows for one stat have to be added up. Both are health, so a damage line would
    // have nothing to show.
    Tables().runeStats = {RuneStats{config.category, RuneStatType::HP, values},
                          RuneStats{config.category, RuneStatType::HP, values}};
    const std::string bonus = RuneUtil::GetBonusText(config, RuneRarity::EpicPlus1);
    ASSERT_FALSE(bonus.empty());
    // A guard for the data: the plus rarity reads the bonus of Epic itself, so the text compared
    // at the end is that of the base rarity.
    ASSERT_EQ(bonus, RuneUtil::GetBonusText(config, RuneRarity::Epic));
    OpenTab();
    const MergedRuneInfo rare{.RuneId = "rune_glacier", .Rarity = RuneRarity::Rare};
    Get<Router>().Publish(
        PlayDoubleRuneMergeAnimationCommand{{rare, rare}, {.RuneId = "rune_glacier", .Rarity = RuneRarity::EpicPlus1}});
    RunSeconds(3);

    const Node& gains = Shown("Popup_MergeAnimation/monitor/gains");
    std::vector<const Node*> lines;
    // Lines switched off are skipped, as the panel may keep more of them than this rune needs.
    for (const Node* line : gains.Children())
        if (line->IsActiveSelf()) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u) << "no damage line for a category without damage";
    // Each row is cut to a whole number before the two are added. For a rarity numbered 4 that is
    // 43 + 43 = 86, while cutting the sum of 87.2 would give 87.
    const auto value = [](RuneRarity rarity) { return 2 * static_cast<int>(10.9f * static_cast<float>(rarity)); };
    EXPECT_EQ(lines[0]->Find<Label>("label").Text(), Loc::Get("Equipment/Health"));
    EXPECT_EQ(lines[0]->Find<Label>("oldValue").Text(), std::to_string(value(RuneRarity::Rare)));
    EXPECT_EQ(lines[0]->Find<Label>("newValue").Text(),
              fmt::format("<color=green>{}</color>", value(RuneRarity::EpicPlus1)));
    EXPECT_EQ(TextOf("Popup_MergeAnimation/monitorSkillText"), bonus);
    Tap("Popup_MergeAnimation/tapToContinueButton");
    RunSeconds(1);

    // A rune that the tables no longer describe shows no panel, rather than the last one's.
    const MergedRuneInfo unknown{.RuneId = "rune_gone", .Rarity = RuneRarity::Rare};
    Get<Router>().Publish(PlayDoubleRuneMergeAnimationCommand{{unknown, unknown}, {.RuneId = "rune_gone"}});
    RunSeconds(3);
    EXPECT_EQ(TryFindShown("Popup_MergeAnimation/monitorPanel"), nullptr);
    Tap("Popup_MergeAnimation/tapToContinueButton");
    RunSeconds(1);
}

TEST_F(LoadoutScreensTest, ARuneMergeCallsItsCompletionOnceWhenClosedAndDropsItWhenAnotherStartsFirst) {
    Get<RuneDataRepo>().GetData().items.clear();
    for (int count = 0; count < 3; ++count) Get<RuneDataRepo>().AddRune("rune_glacier", RuneRarity::Rare);
    OpenTab();
    int first = 0;
    int second = 0;
    const MergedRuneInfo rare{.RuneId = "rune_glacier", .Rarity = RuneRarity::Rare};
    const MergedRuneInfo epic{.RuneId = "rune_glacier", .Rarity = RuneRarity::Epic};
    Router& router = Get<Router>();
    // The completion travels inside the command. This one is interrupted after 0.2 seconds by
    // another merge, so its callback is dropped, and only the second is called when the show is
    // closed.
    router.Publish(PlayTripleRuneMergeAnimationCommand{{rare, rare, rare}, epic, [&] { ++first; }});
    RunSeconds(0.2f);
    router.Publish(PlayDoubleRuneMergeAnimationCommand{{rare, rare}, epic, [&] { ++second; }});
    RunSeconds(3);
    Tap("Popup_MergeAnimation/tapToContinueButton");
    RunSeconds(1);
    EXPECT_EQ(TryFindShown("Popup_MergeAnimation"), nullptr);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // A merge of three runes plays the triple animation. The runes it used up wear no slot in it, even the worn
    // one, whose slot the result takes.
    std::vector<PlayTripleRuneMergeAnimationCommand> triple;
    const Subscription heard = router.Subscribe<PlayTripleRuneMergeAnimationCommand>(
        [&](const PlayTripleRuneMergeAnimationCommand& command) { triple.push_back(command); });
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    // The second rune of the save is worn, so it is one of the ingredients and not the base when
    // the cells are picked in order.
    ASSERT_EQ(Get<RuneService>().TryEquip(Get<RuneDataRepo>().GetData().items[1].RuneGuid), RuneEquipResult::Success);
    const int slot = Get<RuneDataRepo>().GetData().items[1].EquippedSlotIndex;
    ASSERT_GE(slot, 0);
    MergePolicy& runes = Get<RuneMergePolicy>();
    // Offers every cell of one listing. The first pick makes the base, and the answers are not
    // looked at here: the merge itself has to succeed.
    for (const MergeIngredient& cell : runes.ListIngredients({})) runes.TryPick(cell);
    ASSERT_TRUE(runes.Merge());
    ASSERT_EQ(triple.size(), 1u);
    ASSERT_EQ(triple[0].ConsumedRunes.size(), 3u);
    // -1 stands for no slot. The slot that one of the three had is named on the result alone,
    // together with the wish to put it on.
    for (const MergedRuneInfo& used : triple[0].ConsumedRunes) EXPECT_EQ(used.EquippedSlotIndex, -1);
    EXPECT_TRUE(triple[0].ResultRune.ShouldAutoEquip);
    EXPECT_EQ(triple[0].ResultRune.EquippedSlotIndex, slot);
}

// Runes alike are one to the player: after a manual merge that ate a worn rune, the slot takes the oldest loose rune
// of the result's id and rarity.
TEST_F(LoadoutScreensTest, AManualRuneMergeWearsTheFirstLooseRuneLikeItsResult) {
    RuneDataRepo& repo = Get<RuneDataRepo>();
    repo.GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    const std::string worn = repo.AddRune("rune_comet", RuneRarity::Epic);
    ASSERT_EQ(Get<RuneService>().TryEquip(worn), RuneEquipResult::Success);
    const int slot = repo.TryGetRuneByGuid(worn)->EquippedSlotIndex;
    // A loose rune that is already what the merge will make. It was saved before the result comes
    // into being, so it is the first one that the search for a rune to wear meets.
    const std::string older = repo.AddRune("rune_comet", RuneRarity::EpicPlus1);
    const std::string base = repo.AddRune("rune_comet", RuneRarity::Epic);
    MergePolicy& runes = Get<RuneMergePolicy>();
    // Picks by guid alone, with no other field of the ingredient filled in. The loose rune is the
    // base and the worn one is what it eats.
    ASSERT_TRUE(runes.TryPick({.guid = base}));
    ASSERT_TRUE(runes.TryPick({.guid = worn}));
    LogCapture log;
    ASSERT_TRUE(runes.Merge());
    const RuneItemData* wearer = RuneUtil::TryFindEquippedSameId(
        repo.GetData().items, Tables().runes, "rune_comet", RuneUtil::GetCategoryForRune(Tables().runes, "rune_comet"));
    ASSERT_NE(wearer, nullptr);
    // The slot is the same as before the merge, but the rune in it is the older one and not the
    // one just made. Exactly one rune is worn in the whole save.
    EXPECT_EQ(wearer->RuneGuid, older);
    EXPECT_EQ(wearer->EquippedSlotIndex, slot);
    EXPECT_EQ(std::ranges::count_if(repo.GetData().items, &RuneItemData::IsEquipped), 1);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(fmt::format(
                               "[RuneMerge] Auto-equipped merged rune: rune_comet (EpicPlus1) into slot {}", slot))));
}

// A merge that ate a worn piece has the popup put on the first piece of the result's id and rarity.
TEST_F(LoadoutScreensTest, AGearMergeThatAteAWornPiecePutsTheResultOn) {
    // The worn piece is neither first nor last among the three and is not the base, so the result
    // can't be put on just because the base was worn.
    const std::string base = Gear().AddItem("eqp_smg", Normal, 1);
    const std::string worn = Gear().AddItem("eqp_smg", Normal, 7);
    const std::string third = Gear().AddItem("eqp_smg", Normal, 1);
    ASSERT_TRUE(Gear().EquipItem(worn));
    ASSERT_TRUE(Policy().TryPick({.guid = base}));
    ASSERT_TRUE(Policy().TryPick({.guid = worn}));
    ASSERT_TRUE(Policy().TryPick({.guid = third}));
    LogCapture log;
    ASSERT_TRUE(Policy().Merge());
    const auto wearer = std::ranges::find_if(Gear().GetData().items, [](const EquipmentItemData& item) {
        return item.IsEquipped && item.ItemId == "eqp_smg";
    });
    ASSERT_NE(wearer, Gear().GetData().items.end());
    EXPECT_EQ(wearer->Rarity, Good);
    // The base stood at level 1 and the eaten piece at 7. The result carries the 7, so the levels
    // put into the worn piece aren't lost.
    EXPECT_EQ(wearer->Level, 7);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("[Merge] Auto-equipped merged item: eqp_smg (Good)")));
}

TEST_F(LoadoutScreensTest, AnIngredientTakenOffTheBenchFreesItsSocketForTheNext) {
    for (int count = 0; count < 3; ++count) Gear().AddItem("eqp_smg", Normal, 1);
    OpenTab();
    Tap("gearSection/mergeButton");
    // The base and the chosen pieces go behind those that can still join, so the next one is always the first.
    for (int count = 0; count < 3; ++count) PickMergeCell(0);
    // Three picks of column 0 fill the bench, as every chosen piece moves behind the free ones.
    ASSERT_TRUE(Policy().CanMerge());
    // A copy looks as its cell did when it was tapped, the mark that it can merge included.
    EXPECT_NE(TryFindShown("baseItemSlot/cell/notificationIcon"), nullptr);

    // Tapping the copy takes its piece off the bench. The socket has to be empty at once, since
    // the next pick is expected to land in the same one.
    Tap("furtherSlot1/cell");
    EXPECT_FALSE(Policy().CanMerge());
    EXPECT_EQ(TryFindShown("furtherSlot1/cell"), nullptr);
    // The copy flies for half a second, a little larger than its cell.
    PressAt(MergeCell(0).WorldPosition());
    ReleasePointer();
    // At 0.4 seconds the copy is a child of the socket but not yet at its place; 0.55 seconds
    // after the press it has arrived.
    RunSeconds(0.4f);
    EXPECT_NE(Shown("furtherSlot1/cell").WorldPosition(), Shown("furtherSlot1").WorldPosition());
    RunSeconds(0.15f);
    EXPECT_EQ(Shown("furtherSlot1/cell").WorldPosition(), Shown("furtherSlot1").WorldPosition());
    EXPECT_FLOAT_EQ(Shown("furtherSlot1/cell").Scale().x, 1.03f);

    // Giving up the merge slides what it needs away; closing in the middle of a merge snaps it away.
    const float restY = Shown("requirementsPanel").Position().y;
    // The base is tapped on the bench, which ends the merge in the policy at once. The panel takes
    // longer: after 0.2 seconds it is visible and has slid by more than 20, and after 0.4 it is
    // gone.
    TapOn("baseItemSlot/cell");
    RunSeconds(0.2f);
    EXPECT_FALSE(Policy().GetPlan());
    ASSERT_NE(TryFindShown("requirementsPanel"), nullptr);
    EXPECT_LT(Shown("requirementsPanel").Position().y, restY - 20);
    RunSeconds(0.2f);
    EXPECT_EQ(TryFindShown("requirementsPanel"), nullptr);

    PickMergeCell(0);
    ASSERT_NE(TryFindShown("requirementsPanel"), nullptr);
    // The first press of the close button in a merge ends only the merge, so the popup stays open
    // and another piece can be picked below. One frame is enough for the panel to vanish here.
    TapOn("closeButton");
    RunFrames(1);
    EXPECT_EQ(TryFindShown("requirementsPanel"), nullptr);
    PickMergeCell(0);
    // The panel was taken away in two ways before this. It has to come back at its resting height
    // and not where the slide left it.
    EXPECT_EQ(Shown("requirementsPanel").Position().y, restY);
}

TEST_F(LoadoutScreensTest, ATappedUnitOfMaterialLeavesItsOwnSocketThoughTheOtherHoldsTheSame) {
    // An Epic +1 piece needs two units of its slot and rarity, so both sockets end up holding
    // copies that look the same.
    Gear().AddItem("eqp_smg", EpicPlus1, 1);
    Gear().AddMaterial(EquipmentType::Weapon, EquipmentBaseRarity::Epic, 2);
    OpenTab();
    Tap("gearSection/mergeButton");
    // The base piece stays first in the grid, and each unit taken leaves it.
    for (const int column : {0, 1, 1}) {
        PickMergeCell(column);
    }
    ASSERT_TRUE(Policy().CanMerge());
    // Each copy on the bench is a merge cell marked with what it is a copy of.
    const auto* base = Shown("baseItemSlot/cell").TryGet<EquipmentMergeItemView>();
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->IsClone());
    EXPECT_EQ(base->CloneItemGuid(), Gear().GetData().items.at(0).ItemGuid);
    for (const char* socket : {"furtherSlot1/cell", "furtherSlot2/cell"}) {
        // Units have no guid, so a copy is known by its slot and its rarity. That is the same for
        // both sockets and can't tell them apart.
        const auto* unit = Shown(socket).TryGet<MaterialMergeItemView>();
        ASSERT_NE(unit, nullptr) << socket;
        EXPECT_TRUE(unit->IsClone());
        EXPECT_EQ(unit->CloneMaterialType(), EquipmentType::Weapon);
        EXPECT_EQ(unit->CloneMaterialRarity(), EquipmentBaseRarity::Epic);
    }

    LogCapture logs;
    // The first socket is tapped and must be the one to empty. A search by slot and rarity alone
    // could just as well free the second; the log counts sockets from 0.
    Tap("furtherSlot1/cell");
    EXPECT_EQ(TryFindShown("furtherSlot1/cell"), nullptr);
    EXPECT_NE(TryFindShown("furtherSlot2/cell"), nullptr);
    EXPECT_THAT(logs.lines, Contains(HasSubstr("[SelectionHandler] Freed slot 0")));
    EXPECT_FALSE(Policy().CanMerge());
}

TEST_F(LoadoutScreensTest, TheSectionsMergeAllGreysWhileAMergeIsPutTogetherAndItsBadgeSaysWhatATapWouldDo) {
    // Two sets of three, so there is something to merge before, during and after the merge by hand
    // that follows.
    for (int count = 0; count < 3; ++count) Gear().AddItem("eqp_smg", Normal, 1);
    for (int count = 0; count < 3; ++count) Gear().AddItem("eqp_spiked_gloves", Normal, 1);
    OpenTab();
    // The button is looked up afresh at each use, so the answers are about the node in sight at
    // that moment.
    const auto mergeAll = [&]() -> Button& { return Shown("gearSection/mergeAllButton").Get<Button>(); };
    const auto badge = [&] { return TryFindShown("gearSection/mergeAllButton/redDot") != nullptr; };
    const auto sprite = [&] { return mergeAll().GetNode().Get<Image>().GetSprite()->name; };
    EXPECT_TRUE(mergeAll().IsInteractable());
    EXPECT_TRUE(badge());

    Tap("gearSection/mergeButton");
    EXPECT_EQ(TryFindShown("Popup_EquipmentMerge/mergeAllButton"), nullptr) << "the popup's footer has none";
    PickMergeCell(0);
    ASSERT_TRUE(Policy().GetPlan());
    EXPECT_FALSE(mergeAll().IsInteractable());
    EXPECT_EQ(sprite(), "ui/button_gray");
    EXPECT_FALSE(badge()) << "hidden in the manual mode, though merges are possible";

    // The first press gives up the merge and the second closes the popup. Only then is the button
    // of the section free and green again.
    Tap("Popup_EquipmentMerge/closeButton");
    ASSERT_FALSE(Policy().GetPlan());
    Tap("Popup_EquipmentMerge/closeButton");
    RunSeconds(1);
    EXPECT_TRUE(mergeAll().IsInteractable());
    EXPECT_EQ(sprite(), "ui/button_green");
    EXPECT_TRUE(badge());

    const auto& toasts = Record<ShowGlobalInfoCommand>();
    Tap("gearSection/mergeAllButton");
    // Six pieces became two, one of each kind, and with nothing left to merge the badge goes.
    EXPECT_EQ(Gear().GetData().items.size(), 2u);
    EXPECT_FALSE(badge());
    // The show of the merge runs for several seconds before its products can be claimed. The next
    // tap on the section needs it out of the way.
    RunSeconds(8);
    Tap("claimButton");
    RunSeconds(1);
    Tap("gearSection/mergeAllButton");
    // Two pieces of different kinds can't merge, so this tap only explains what would be needed.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, Loc::Get("Equipment/YouNeed3OfThe"));
}

// The same course as for the gear, by the rune section's own button: three runes become one of the
// next rarity, the badge goes, and a second tap has nothing to do and says so in words about
// runes.
TEST_F(LoadoutScreensTest, TheRuneSectionHasAMergeAllOfItsOwn) {
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    RuneDataRepo& runes = Get<RuneDataRepo>();
    runes.GetData().items.clear();
    for (int count = 0; count < 3; ++count) runes.AddRune("rune_glacier", RuneRarity::Normal);
    OpenTab();
    Tap("runesTab");
    EXPECT_NE(TryFindShown("runeSection/mergeAllButton/redDot"), nullptr);
    const auto& toasts = Record<ShowGlobalInfoCommand>();
    Tap("runeSection/mergeAllButton");
    ASSERT_EQ(runes.GetData().items.size(), 1u);
    EXPECT_EQ(runes.GetData().items[0].Rarity, RuneRarity::Good);
    EXPECT_EQ(TryFindShown("runeSection/mergeAllButton/redDot"), nullptr);
    RunSeconds(8);
    Tap("claimButton");
    RunSeconds(1);
    Tap("runeSection/mergeAllButton");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, Loc::Get("Rune/YouNeedMatchingRunesTo"));
}

TEST_F(LoadoutScreensTest, TheSlotFilterLogsHowItsOptionsLookOnEachResetAndEachOpening) {
    LogCapture logs;
    // Keeps the part of each line from the filter's tag on and then empties the capture, so every
    // call returns only what was logged since the one before.
    const auto looks = [&logs] {
        std::vector<std::string> lines;
        for (const std::string& line : logs.lines)
            if (line.find("[Filter") != std::string::npos) lines.push_back(line.substr(line.find("[Filter")));
        logs.lines.clear();
        return lines;
    };
    // Builds the seven lines of the options in their fixed order, with the picture on the chosen
    // one and none on the others. A reset logs all seven, not just those that changed.
    const auto buttons = [](std::string_view selected) {
        std::vector<std::string> lines;
        for (const std::string_view name : {"all", "weapon", "bodyArmour", "amulet", "belt", "gloves", "boots"})
            lines.push_back(
                name == selected
                    ? fmt::format("[FilterButton] {}Button SetSelected(True) -> sprite=ui/rounded_small", name)
                    : fmt::format("[FilterButton] {}Button SetSelected(False) -> sprite=none", name));
        return lines;
    };
    const auto expected = [&](std::string_view filter, std::string_view selected) {
        std::vector<std::string> lines{fmt::format("[FilterController] UpdateVisuals -> currentFilter={}", filter)};
        std::ranges::copy(buttons(selected), std::back_inserter(lines));
        return lines;
    };
    OpenTab();
    Tap("gearSection/mergeButton");
    EXPECT_EQ(looks(), expected("All", "all")) << "on showing";

    Tap("slotFilter/mainButton");
    EXPECT_EQ(looks(), expected("All", "all")) << "on opening";
    std::vector<Node*> options;
    for (Node* row : Shown("slotFilter/panel").Find("option").Parent()->Children())
        if (row->Name() == "option") options.push_back(row);
    ASSERT_EQ(options.size(), 7u);
    // Index 4 is the belt, after all, weapon, body armour and amulet. The rows share one name, so
    // they are told apart by their place.
    PressAt(options[4]->WorldPosition());
    ReleasePointer();
    Settle();
    EXPECT_THAT(looks(), testing::IsEmpty()) << "picking only closes the list";
    // A slot is named by its icon alone on the button.
    EXPECT_TRUE(TryFindShown("slotFilter/mainButton/icon"));
    EXPECT_EQ(Shown("slotFilter/mainButton").Find<Label>("label").Text(), "");
    Tap("slotFilter/mainButton");
    // The choice was kept while the list was shut, and it shows when the list is opened again.
    EXPECT_EQ(looks(), expected("Belt", "belt"));

    Tap("slotFilter/overlayButton");
    EXPECT_THAT(looks(), testing::IsEmpty()) << "on folding shut";
    Tap("Popup_EquipmentMerge/closeButton");
    RunSeconds(1);
    ASSERT_EQ(TryFindShown("Popup_EquipmentMerge"), nullptr);
    // Hiding the popup sets the filter back to everything, so the next showing won't start with a
    // belt filter.
    EXPECT_EQ(looks(), expected("All", "all")) << "on hiding";
}

TEST_F(LoadoutScreensTest, TheBenchMonitorComparesTheSlotStatAndShowsTheNewBonusAlone) {
    for (int count = 0; count < 3; ++count) Gear().AddItem("eqp_spiked_gloves", Normal, 1);
    OpenTab();
    Tap("gearSection/mergeButton");
    // One pick is enough: the monitor compares the base with what the merge would make, before any
    // of the other pieces is chosen.
    PickMergeCell(0);
    const Node& gains = Shown("monitorDisplay/gains");
    ASSERT_EQ(gains.Children().size(), 1u) << "no max level before the merge";
    EXPECT_EQ(gains.Children()[0]->Find<Label>("label").Text(), "DMG");
    // The bonus is written in the colour of a gain and without the old one beside it.
    EXPECT_EQ(TextOf("monitorDisplay/monitorSkillText"), "<color=green>+5% damage</color>");
}

TEST_F(LoadoutScreensTest, TheBenchMonitorsLogLineNamesThePieceAsTheTablesDoInEveryLanguage) {
    for (int count = 0; count < 3; ++count) Gear().AddItem("eqp_spiked_gloves", Normal, 1);
    // Loaded and bound before the tab is opened, so that the names on the screen are drawn in
    // German from the start.
    const LocaleTexts german = StringTables::Load(host.assets, "de");
    const Guard bound = Loc::Bind(german);
    LogCapture logs;
    OpenTab();
    Tap("gearSection/mergeButton");
    PickMergeCell(0);
    EXPECT_EQ(TextOf("monitorDisplay/monitorItemNameText"), "Stachel-Handschuhe");
    // The screen has the translated name and the log the one of the tables, so the log reads the
    // same whatever language the player uses.
    EXPECT_THAT(logs.lines, Contains(HasSubstr("[Merge] Monitor updated: Spiked Gloves | DMG ")));
}

TEST_F(LoadoutScreensTest, TheBenchMonitorKeepsAStatThatFallsToZeroAndShowsNoBonusThatTheBaseAlreadyBrings) {
    // Three Good pieces would make a Rare one, so the Good entries stand for before and the Rare
    // ones for after.
    for (int count = 0; count < 3; ++count) Gear().AddItem("eqp_spiked_gloves", Good, 1);
    // The rare gloves bring the very bonus of the good ones.
    LocaleTexts texts = StringTables::Load(host.assets, "en");
    // Both sets of words are changed, the source and the translation. The key is looked for first,
    // as reading a missing one with brackets would add it.
    for (auto* words : {&texts.source, &texts.translated})
        if (words->contains("Equipment/eqp_spiked_gloves/Bonus/Good"))
            (*words)["Equipment/eqp_spiked_gloves/Bonus/Rare"] = (*words)["Equipment/eqp_spiked_gloves/Bonus/Good"];
    const Guard bound = Loc::Bind(texts);
    // The values are stored one place below the number of the rarity, hence the subtraction. The
    // merge now takes the stat down to 0, which is a value to show and no reason to leave the line
    // out.
    for (EquipmentStats& row : Tables().equipmentStats)
        if (row.level == 1) row.glovesStats.values[static_cast<std::size_t>(Rare) - 1] = 0;
    OpenTab();
    Tap("gearSection/mergeButton");
    PickMergeCell(0);
    const Node& gains = Shown("monitorDisplay/gains");
    ASSERT_EQ(gains.Children().size(), 1u) << "the stat's line, though the merge takes it to 0";
    EXPECT_EQ(gains.Children()[0]->Find<Label>("newValue").Text(), "<color=green>0</color>");
    EXPECT_FALSE(Shown("monitorDisplay").Find("monitorSkillText").IsActiveSelf());
}

TEST_F(LoadoutScreensTest, WithNoStatsAtTheSlotLevelTheMonitorSaysSoAndTheMergeShowsANamelessZeroLine) {
    for (int count = 0; count < 3; ++count) Gear().AddItem("eqp_spiked_gloves", Normal, 1);
    // With no row for level 1 there is no stat to compare, neither on the bench nor in the
    // machine. The two answer in different ways.
    std::erase_if(Tables().equipmentStats, [](const EquipmentStats& row) { return row.level == 1; });
    LogCapture logs;
    const auto monitorLines = [&logs] {
        // Both monitors write a line with these words when they have stats to compare. The count
        // has to stay at 0 through the bench and through the merge.
        return std::ranges::count_if(
            logs.lines, [](const std::string& line) { return line.find("Monitor updated") != std::string::npos; });
    };
    // Joins the label, the old value and the new one with bars, so an empty part stays visible: a
    // label alone reads as the label and two bars.
    const auto gains = [this](std::string_view monitor) {
        std::vector<std::string> lines;
        for (const Node* line : Shown(monitor).Children())
            lines.push_back(line->Find<Label>("label").Text() + "|" + line->Find<Label>("oldValue").Text() + "|" +
                            line->Find<Label>("newValue").Text());
        return lines;
    };
    OpenTab();
    Tap("gearSection/mergeButton");
    for (int count = 0; count < 3; ++count) {
        PickMergeCell(0);
    }
    EXPECT_THAT(gains("monitorDisplay/gains"), ElementsAre("No stats at this level||"));
    EXPECT_FALSE(Shown("monitorDisplay/gains").Children()[0]->Find("gainArrow").IsActiveSelf());
    EXPECT_EQ(monitorLines(), 0);

    // The machine still shows the gain in the highest level. Its line for the stat has no name and
    // goes from 0 to 0.
    Tap("Popup_EquipmentMerge/mergeButton");
    RunSeconds(3);
    const std::vector<std::string> shown = gains("Popup_MergeAnimation/monitor/gains");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_THAT(shown[0], HasSubstr("Max level|"));
    EXPECT_EQ(shown[1], "|0|0");
    EXPECT_EQ(monitorLines(), 0);
}

TEST_F(LoadoutScreensTest, ARuneCopyTellsItsFlightAndItsSlotIsFreedBeforeItsRemovalIsTold) {
    Get<RuneDataRepo>().GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    for (int count = 0; count < 3; ++count) Get<RuneDataRepo>().AddRune("rune_glacier", RuneRarity::Rare);
    OpenTab();
    Tap("runesTab");
    Tap("runeSection/mergeButton");
    LogCapture logs;
    PickMergeCell(0);
    PickMergeCell(1);
    // The position of the first captured line with these words, or the number of lines if there is
    // none. That is why a comparison with the size comes first: a missing line would otherwise
    // look like a late one.
    const auto at = [&](std::string_view words) {
        const auto found = std::ranges::find_if(
            logs.lines, [&](const std::string& line) { return line.find(words) != std::string::npos; });
        return found - logs.lines.begin();
    };
    // The expected order is: merge started, first flight, second rune selected, second flight,
    // copy given to slot 0.
    ASSERT_LT(at("[RuneSelectionHandler] Assigned clone to slot 0"), std::ssize(logs.lines));
    // The base's copy flies first, after its merge is told; then the second rune's, before its slot is told.
    const auto flights = std::ranges::count_if(
        logs.lines, [](const std::string& line) { return line.find("[RuneFly] source=(") != std::string::npos; });
    EXPECT_EQ(flights, 2);
    EXPECT_LT(at("[RuneSelectionHandler] Started merge:"), at("[RuneFly] source=("));
    EXPECT_LT(at("[RuneFly] source=("), at("[RuneSelectionHandler] Selected rune:"));
    // Looks for a flight only from the selection of the second rune onwards, as the plain search
    // would find the flight of the base again.
    const auto second =
        std::find_if(logs.lines.begin() + at("[RuneSelectionHandler] Selected rune:"), logs.lines.end(),
                     [](const std::string& line) { return line.find("[RuneFly]") != std::string::npos; });
    EXPECT_LT(second - logs.lines.begin(), at("[RuneSelectionHandler] Assigned clone to slot 0"));
    EXPECT_THAT(logs.lines[static_cast<std::size_t>(at("[RuneFly]"))], HasSubstr("sourceCanvas=Popups"));

    // The chosen rune kept its column in the rune grid, so a second tap on the same cell takes it
    // off the bench.
    PickMergeCell(1);
    ASSERT_LT(at("[RuneSelectionHandler] Removed clone for rune GUID:"), std::ssize(logs.lines));
    EXPECT_LT(at("[RuneSelectionHandler] Freed slot 0"), at("[RuneSelectionHandler] Removed clone for rune GUID:"));
}

TEST_F(LoadoutScreensTest, ARuneCopyOnTheBenchShowsNoSquareNoPlusLevelAndNoDot) {
    Get<RuneDataRepo>().GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    for (int count = 0; count < 3; ++count) Get<RuneDataRepo>().AddRune("rune_glacier", RuneRarity::EpicPlus1);
    OpenTab();
    Tap("runesTab");
    Tap("runeSection/mergeButton");
    // The cell in the grid has to show the dot, or its absence on the copy would prove nothing.
    // The copies of gear differ here: they keep the mark of their cell.
    ASSERT_TRUE(Shown("ingredients/rune_glacier").Find("notificationIcon").IsActiveSelf());
    PickMergeCell(0);
    const Node& copy = Shown("baseItemSlot/cell");
    for (const char* part : {"cardBackground", "cardPlus", "notificationIcon"})
        EXPECT_FALSE(copy.Find(part).IsActiveSelf()) << part;
    EXPECT_TRUE(copy.Find("cardIcon").IsActiveSelf());
    // So do the result and the rune still to be chosen.
    EXPECT_FALSE(Shown("resultPreview").Find("cardBackground").IsActiveSelf());
    // Held by reference, so that the same preview can be asked again after a copy has landed on it
    // and after that copy has gone.
    const Node& wanted = Shown("furtherSlot1/requiredPreview");
    EXPECT_FALSE(wanted.Find("cardBackground").IsActiveSelf());

    // The rune wanted gives way to the copy that lands on its socket, and comes back when the copy goes.
    PickMergeCell(1);
    RunSeconds(1);
    EXPECT_FALSE(wanted.IsActiveSelf());
    PickMergeCell(1);
    EXPECT_TRUE(wanted.IsActiveSelf());
}

// The Primal mark is a Primal rune's alone; on its copy it comes in from the corner to the rune itself.
TEST_F(LoadoutScreensTest, ARuneMergeCellShowsThePrimalMarkOnlyForAPrimalRuneAndItsCopyBringsItIn) {
    RuneDataRepo& runes = Get<RuneDataRepo>();
    runes.GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    // Three Primal runes and one of another category in the same grid, so that the mark is seen
    // both present and absent.
    for (int count = 0; count < 3; ++count) runes.AddRune("rune_predator", RuneRarity::Rare);
    runes.AddRune("rune_glacier", RuneRarity::Rare);
    OpenTab();
    Tap("runesTab");
    Tap("runeSection/mergeButton");
    EXPECT_FALSE(Shown("ingredients/rune_glacier").Find("cardTier").IsActiveSelf());
    const Node& cellMark = Shown("ingredients/rune_predator").Find("cardTier");
    ASSERT_TRUE(cellMark.IsActiveSelf());
    // Remembered before the pick: the copy is made from this cell, and moving the mark on the copy
    // must not move it on the cell.
    const Vec2 home = cellMark.Position();
    PickMergeCell(0);
    const Node& copy = Shown("baseItemSlot/cell");
    ASSERT_NE(copy.TryGet<RuneMergeItemView>(), nullptr);
    EXPECT_TRUE(copy.Get<RuneMergeItemView>().IsClone());
    const Node& mark = copy.Find("cardTier");
    EXPECT_TRUE(mark.IsActiveSelf());
    EXPECT_EQ(mark.AnchorMin(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(mark.Position(), RuneMergeItemView::ClonePrimalMarkPosition);
    EXPECT_EQ(cellMark.Position(), home) << "the cell's own mark stays";
}

// With no runes the grid holds one empty row, and no note.
TEST_F(LoadoutScreensTest, AnEmptyRuneMergeGridShowsOneEmptyRow) {
    Get<RuneDataRepo>().GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    OpenTab();
    Tap("runesTab");
    Tap("runeSection/mergeButton");
    const Node& row = Shown("ingredients/cellRow");
    // The five places of the row exist as nodes, and all of them are switched off.
    EXPECT_EQ(row.GetAllInChildren<RuneMergeItemView>().size(), 5U);
    for (const RuneMergeItemView* cell : row.GetAllInChildren<RuneMergeItemView>())
        EXPECT_FALSE(cell->GetNode().IsActiveSelf());
    EXPECT_EQ(TryFindShown("Popup_RuneMerge/emptyNote"), nullptr);
    EXPECT_FALSE(Shown("Popup_RuneMerge").Find("mergeButton").IsActiveSelf());
}

// The rune grid is drawn anew, back at its top, when a chosen rune's copy lands on its socket as when it was picked.
// The popup answers the grid's questions from the merge at hand while it shows, and with false once hidden.
TEST_F(LoadoutScreensTest, TheRuneMergeGridGoesBackToItsTopWhenAChosenRunesCopyLands) {
    RuneDataRepo& runes = Get<RuneDataRepo>();
    runes.GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    // More runes than fit, so that the list can be scrolled away from its top.
    for (int count = 0; count < 40; ++count) runes.AddRune("rune_glacier", RuneRarity::Normal);
    OpenTab();
    Tap("runesTab");
    Tap("runeSection/mergeButton");
    // The rows are drawn in no order among their siblings: the picks are on the top row's cells.
    auto& list = Shown("ingredients").GetInChildren<RecyclingList>();
    // Finds the top row as the active one with the greatest height on the screen, then picks one
    // of its places. The flag says whether the copy's flight is played out or left under way.
    const auto pick = [&](std::size_t column, bool settle) {
        const Node* top = nullptr;
        for (const Node* row : list.Content().Children())
            if (row->IsActiveSelf() && (!top || row->WorldPosition().y > top->WorldPosition().y)) top = row;
        std::vector<const Node*> places;
        for (const Node* child : top->Children())
            if (child->Name() != "Background") places.push_back(child);
        PressAt(places.at(column)->WorldPosition());
        ReleasePointer();
        settle ? Settle() : RunSeconds(0.2f);
    };
    pick(0, true);
    // Scrolled away while the copy is still on its way.
    pick(1, false);
    ASSERT_EQ(Get<RuneMergeService>().GetSelectedCount(), 1);
    ASSERT_GT(list.Extent(), 0) << "enough runes to scroll";
    // The list is put at its very end while the copy is in the air. The landing alone brings it
    // back to 0, as nothing else is touched in that second.
    list.SetOffset(list.Extent());
    RunSeconds(1);
    EXPECT_EQ(list.Offset(), 0);

    auto* popup = Shown("Popup_RuneMerge").TryGet<RuneMergePopup>();
    ASSERT_NE(popup, nullptr);
    // Copied by value before the merge is given up, because the service has no base rune
    // afterwards.
    const RuneItemData base = *Get<RuneMergeService>().GetBaseRune();
    EXPECT_TRUE(popup->IsInMergeMode());
    EXPECT_TRUE(popup->IsBaseItem(base.RuneGuid));
    EXPECT_TRUE(popup->CanBeMerged(base));
    // One press gives up the merge and the next hides the popup. The popup is still there to be
    // asked afterwards, and without a merge it answers false.
    Tap("closeButton");
    Tap("closeButton");
    EXPECT_FALSE(popup->IsInMergeMode());
    EXPECT_FALSE(popup->CanBeMerged(base));
}

TEST_F(LoadoutScreensTest, TheRuneMergeNamesTheRarityStillNeededInItsTextColour) {
    RuneDataRepo& runes = Get<RuneDataRepo>();
    runes.GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    // The colours are the rune visuals' own: a rarity that they leave out is written in white.
    const Color translucent{1, 0, 0.5f, 0.5f};
    // A rarity that merges by three still wants two runes after the base, and one that merges by
    // two wants one. The first two rows use the colours as configured, the last two the table that
    // the loop puts in.
    const struct {
        RuneRarity rarity;
        std::optional<Color> colour;
        const char* line;
    } cases[] = {{RuneRarity::Normal, {}, "Needs 2 x <color=#BCC0CEFF>Normal</color> Glacier Rune"},
                 {RuneRarity::Legendary, {}, "Needs 1 x <color=#FFAA00FF>Legendary</color> Glacier Rune"},
                 {RuneRarity::Normal, translucent, "Needs 2 x <color=#FF008080>Normal</color> Glacier Rune"},
                 {RuneRarity::Legendary, translucent, "Needs 1 x <color=#FFFFFFFF>Legendary</color> Glacier Rune"}};
    RuneVisualConfig& visuals = Get<RuneVisualConfig>();
    for (const auto& rune : cases) {
        // The table is replaced by a single entry and stays so for the rounds that follow.
        // Legendary then has no colour of its own and is written in white. Half of 255 rounds up
        // to 128, which is the 80 in FF008080.
        if (rune.colour) visuals.runeRarityTextColors = {{.rarity = RuneRarity::Normal, .color = *rune.colour}};
        runes.GetData().items.clear();
        for (int count = 0; count < 3; ++count) runes.AddRune("rune_glacier", rune.rarity);
        OpenTab();
        Tap("runesTab");
        Tap("runeSection/mergeButton");
        PickMergeCell(0);
        EXPECT_EQ(TextOf("requirementText"), rune.line);
        // Gives up the merge and then closes the popup, so that the next round starts from an idle
        // tab.
        Tap("closeButton");
        Tap("closeButton");
    }
}

// The rune a merge will make opens in the runes' own detail popup, to look at only: it has no button.
// The requirement names the base's own rarity, the steps above it apart, in the configured colour or, where that
// is left white, in the built-in one.
TEST_F(LoadoutScreensTest, TheGearMergeNamesTheBaseRarityItsStepAndTheColourOfTheRarity) {
    // Each further socket's preview is a merge cell of what it needs that takes no tap: a piece of the base's id at
    // level 1, or a unit of the material (`None` here).
    const struct {
        const char* id;
        EquipmentRarity rarity;
        int owned;
        const char* line;
        EquipmentRarity previewPiece;
        EquipmentBaseRarity previewMaterial;
    } cases[] = {
        {"eqp_spiked_gloves", Normal, 3, "Needs 2 x <color=#CCCCCCFF>Normal</color> Spiked Gloves", Normal, {}},
        {"eqp_smg", EpicPlus2, 2, "Needs 1 x <color=#A45CF0FF>Epic +2</color> Buzz Gun", EpicPlus2, {}},
        {"eqp_smg", Epic, 2,
         "Needs 1 x any <color=#A45CF0FF>Epic</color> <sprite name=\"equipment_mini_weapon\"> or material",
         EquipmentRarity::None, EquipmentBaseRarity::Epic},
        {"eqp_spiked_gloves", Epic, 2,
         "Needs 1 x any <color=#A45CF0FF>Epic</color> <sprite name=\"equipment_mini_gloves\"> or material",
         EquipmentRarity::None, EquipmentBaseRarity::Epic},
    };
    for (const auto& piece : cases) {
        // Every round owns just the pieces of its case, which makes column 0 the base whatever the
        // rounds before have left.
        Gear().GetData().items.clear();
        for (int count = 0; count < piece.owned; ++count) Gear().AddItem(piece.id, piece.rarity, 1);
        OpenTab();
        Tap("gearSection/mergeButton");
        PickMergeCell(0);
        const std::optional<MergePlan> plan = Policy().GetPlan();
        ASSERT_TRUE(plan) << piece.line;
        EXPECT_EQ(plan->requirement, piece.line);

        const Node& preview = Shown("furtherSlot1/requiredPreview");
        const auto* pieceView = preview.Find("requiredEquipmentView").TryGet<EquipmentMergeItemView>();
        const auto* unitView = preview.Find("requiredMaterialView").TryGet<MaterialMergeItemView>();
        // A filled rarity of material marks the cases where any fodder of the slot will do. The
        // preview then shows the view for a unit, and otherwise the view for a piece; the other of
        // the two must be hidden.
        const bool isMaterial = piece.previewMaterial != EquipmentBaseRarity::None;
        const MergeItemViewBase* shown = isMaterial ? static_cast<const MergeItemViewBase*>(unitView) : pieceView;
        ASSERT_NE(shown, nullptr) << piece.line;
        EXPECT_TRUE(shown->GetNode().IsActiveSelf()) << piece.line;
        EXPECT_FALSE(shown->GetNode().Get<Button>().IsInteractable()) << piece.line;
        if (isMaterial) {
            // The unit asked for has the rarity of the base, here Epic, whatever the slot.
            EXPECT_EQ(unitView->MaterialModel()->Rarity, piece.previewMaterial);
            EXPECT_FALSE(preview.Find("requiredEquipmentView").IsActiveSelf());
            // Any unit of the slot's materials will do: the preview shows the slot's merge picture.
            const std::string slot = piece.id == std::string_view("eqp_smg") ? "weapon" : "gloves";
            EXPECT_EQ(unitView->GetNode().Find<Image>("cardIcon").GetSprite()->name, "icons/equipment_mini_" + slot);
        } else {
            EXPECT_EQ(pieceView->ItemModel()->Data.ItemId, piece.id);
            EXPECT_EQ(pieceView->ItemModel()->Data.Rarity, piece.previewPiece);
            // The piece wanted is shown at level 1 since any level will do; its id and rarity are
            // those of the base, steps included.
            EXPECT_EQ(pieceView->ItemModel()->Data.Level, 1);
            EXPECT_FALSE(preview.Find("requiredMaterialView").IsActiveSelf());
        }
        Tap("closeButton");
        Tap("closeButton");
    }
}

// The colour is the gear visuals' own text colour of the base rarity, and not the merge machine's glow.
TEST_F(LoadoutScreensTest, TheGearMergeWritesTheRarityInTheGearTextColour) {
    Get<EquipmentVisualConfig>().rarityTextColors = {
        {.rarity = EquipmentBaseRarity::Epic, .color = {1, 0, 0.5f, 0.5f}}};
    // Epic +2 has no entry of its own in the table and finds the one of Epic. The step is part of
    // the name inside the tag, and 0.5 is written as 80.
    for (int count = 0; count < 2; ++count) Gear().AddItem("eqp_smg", EpicPlus2, 1);
    OpenTab();
    Tap("gearSection/mergeButton");
    PickMergeCell(0);
    const std::optional<MergePlan> plan = Policy().GetPlan();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->requirement, "Needs 1 x <color=#FF008080>Epic +2</color> Buzz Gun");
}

// Unlike the runes', the gear's pictures of what the sockets want stay until the merge ends, under the copies too.
TEST_F(LoadoutScreensTest, TheGearMergePreviewsStayWhileFodderIsChosen) {
    for (int count = 0; count < 3; ++count) Gear().AddItem("eqp_smg", Normal, 1);
    OpenTab();
    Tap("gearSection/mergeButton");
    PickMergeCell(0);
    // Both previews are kept by reference from before the picks, so the later checks are about the
    // same nodes and not about whatever stands there then.
    const Node& first = Shown("furtherSlot1/requiredPreview");
    const Node& second = Shown("furtherSlot2/requiredPreview");
    // The candidates still to be chosen come first.
    for (int count = 0; count < 2; ++count) PickMergeCell(0);
    RunSeconds(1);
    ASSERT_TRUE(Shown("Popup_EquipmentMerge").Find("mergeButton").IsActiveSelf()) << "both sockets are filled";
    EXPECT_TRUE(first.IsActiveSelf());
    EXPECT_TRUE(second.IsActiveSelf());
}

TEST_F(LoadoutScreensTest, TheMergeButtonPopsUpOnceTheBenchIsFullAndStaysUntilTheMergeIsSaved) {
    for (int count = 0; count < 3; ++count) Gear().AddItem("eqp_smg", Normal, 1);
    OpenTab();
    Tap("gearSection/mergeButton");
    // Two of three pieces are on the bench, which isn't enough to merge, so the button is still
    // out of sight.
    for (int count = 0; count < 2; ++count) PickMergeCell(0);
    Node& button = Shown("Popup_EquipmentMerge").Find("mergeButton");
    EXPECT_FALSE(button.IsActiveSelf());
    // Pressed without playing the pick out: the button has to be there in the same moment, still
    // small, and at its full size 0.3 seconds later.
    PressAt(MergeCell(0).WorldPosition());
    ReleasePointer();
    ASSERT_TRUE(button.IsActiveSelf());
    EXPECT_LT(button.Scale().x, 0.9f) << "it grows from nothing";
    RunSeconds(0.3f);
    EXPECT_EQ(button.Scale(), Vec2(1, 1));

    // Pressed between two frames: the change is told in the next one.
    button.Get<Button>().OnClick.Emit();
    EXPECT_TRUE(button.IsActiveSelf());
    RunFrames(1);
    EXPECT_FALSE(button.IsActiveSelf());
}

TEST_F(LoadoutScreensTest, TheQuestionBeforeAnSTierPieceIsEatenIsTitledWarningInEveryLanguage) {
    // Three pieces of the S tier: putting them in brings a question before the merge is done.
    for (int count = 0; count < 3; ++count) Gear().AddItem("eqp_sanctuary_boots", Normal, 1);
    const LocaleTexts german = StringTables::Load(host.assets, "de");
    const Guard bound = Loc::Bind(german);
    OpenTab();
    Tap("gearSection/mergeButton");
    for (int count = 0; count < 3; ++count) PickMergeCell(0);
    Tap("Popup_EquipmentMerge/mergeButton");
    Settle();
    // The title is the same word although German is bound, and it is read from the confirmation
    // that stands over the bench.
    EXPECT_EQ(TextOf("Popup_Confirmation/titleText"), "Warning");
}

TEST_F(LoadoutScreensTest, AnOpeningOfTheGearMergeLastsUntilItsPopupClosesFromIdle) {
    for (int count = 0; count < 3; ++count) Gear().AddItem("eqp_spiked_gloves", Normal, 1);
    OpenTab();
    // The handler is run as the section's button would run it, and its future is kept to see how
    // long the opening lasts.
    const Future<> opening = Factory<EquipmentMergeHandler>(scope).Execute();
    Settle();
    ASSERT_NE(TryFindShown("Popup_EquipmentMerge"), nullptr);
    PickMergeCell(0);
    // The first press only gives up the merge at hand.
    Tap("Popup_EquipmentMerge/closeButton");
    Settle();
    ASSERT_NE(TryFindShown("Popup_EquipmentMerge"), nullptr);
    // The popup is back at idle but still open, so the opening isn't over. It completes with the
    // second press, when the popup goes.
    EXPECT_TRUE(opening.IsPending());
    Tap("Popup_EquipmentMerge/closeButton");
    Settle();
    EXPECT_EQ(TryFindShown("Popup_EquipmentMerge"), nullptr);
    EXPECT_TRUE(opening.IsCompleted());
}

TEST_F(LoadoutScreensTest, AnOpeningOfTheRuneMergeLastsUntilItsPopupCloses) {
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    OpenTab();
    const Future<> opening = Factory<RuneMergeHandler>(scope).Execute();
    Settle();
    ASSERT_NE(TryFindShown("Popup_RuneMerge"), nullptr);
    EXPECT_TRUE(opening.IsPending());
    // No merge was begun, so there is nothing to give up and a single press closes the popup.
    Tap("Popup_RuneMerge/closeButton");
    Settle();
    EXPECT_EQ(TryFindShown("Popup_RuneMerge"), nullptr);
    EXPECT_TRUE(opening.IsCompleted());
}

TEST_F(LoadoutScreensTest, TheRuneMergesResultOpensItsDetailsWithNoButton) {
    RuneDataRepo& runes = Get<RuneDataRepo>();
    runes.GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    for (int count = 0; count < 3; ++count) runes.AddRune("rune_glacier", RuneRarity::Normal);
    OpenTab();
    Tap("runesTab");
    Tap("runeSection/mergeButton");
    PickMergeCell(0);
    // The runes' bench shows the result and what it needs, and compares no stats.
    EXPECT_NE(TryFindShown("Popup_RuneMerge/requirementText"), nullptr);
    EXPECT_EQ(TryFindShown("Popup_RuneMerge/monitorItemNameText"), nullptr);
    // The result exists only as a plan, not as a rune in the save, so the details are those of a
    // rune that nobody owns yet.
    Tap("Popup_RuneMerge/resultPreview");
    ASSERT_NE(TryFindShown("Popup_RuneItemDetailPopup"), nullptr);
    EXPECT_EQ(TryFindShown("Popup_RuneShopDetail"), nullptr);
    EXPECT_EQ(TryFindShown("Popup_RuneItemDetailPopup/equipButton"), nullptr);
    // Three Normal runes make a Good one. The chip must name the rarity after the merge and not
    // that of the runes in the grid.
    EXPECT_EQ(TextOf("Popup_RuneItemDetailPopup/rarityChip"),
              ToDisplayName(Get<ItemDescriber>().Rune("rune_glacier", RuneRarity::Good)->rarity))
        << "the next rarity's rune";
}

// A rune that the tables no longer have merges as its twins do: the bench shows the result with no requirement, and a
// tap on the result opens nothing.
TEST_F(LoadoutScreensTest, ARuneTheTablesLackMergesByHandWithNoRequirement) {
    RuneDataRepo& runes = Get<RuneDataRepo>();
    runes.GetData().items.clear();
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    // No table describes this id, so no name and no bonus can be found for it. The merge goes by
    // id and rarity, and for that the save is enough.
    for (int count = 0; count < 3; ++count) runes.AddRune("rune_retired", RuneRarity::Normal);
    OpenTab();
    Tap("runesTab");
    Tap("runeSection/mergeButton");
    PickMergeCell(0);
    // Its result and the runes it still wants show no square behind them, as any rune's do.
    EXPECT_FALSE(Shown("Popup_RuneMerge/resultPreview").Find("cardBackground").IsActiveSelf());
    EXPECT_FALSE(Shown("Popup_RuneMerge/furtherSlot1/requiredPreview").Find("cardBackground").IsActiveSelf());
    // Chosen runes keep their places in the rune grid, so the next two are at columns 1 and 2. In
    // the gear grid column 0 would be picked again.
    for (std::size_t column = 1; column < 3; ++column) PickMergeCell(column);
    EXPECT_NE(TryFindShown("Popup_RuneMerge/resultPreview"), nullptr);
    EXPECT_EQ(TryFindShown("Popup_RuneMerge/requirementsPanel"), nullptr);
    Tap("Popup_RuneMerge/resultPreview");
    Settle();
    EXPECT_EQ(TryFindShown("Popup_RuneItemDetailPopup"), nullptr);
    Tap("Popup_RuneMerge/mergeButton");
    Settle();
    // One rune of the same unknown id is left, one rarity higher, so the merge is carried out like
    // any other.
    ASSERT_EQ(runes.GetData().items.size(), 1U);
    EXPECT_EQ(runes.GetData().items[0].RuneId, "rune_retired");
    EXPECT_EQ(runes.GetData().items[0].Rarity, RuneRarity::Good);
}

// The rune chest's prizes show as Epic runes, each card without a kind, and the first one picked.
TEST_F(LoadoutScreensTest, TheRuneChestsPrizesShowAtEpicWithNoKindLine) {
    OpenTab();
    // Two prizes are handed over, and the first is the one described until another is tapped. Its
    // name is on the ribbon.
    Get<ItemInfoService>().ShowPrizes(
        {Reward::Rune("rune_marksman", RuneRarity::Epic, 1), Reward::Rune("rune_quake", RuneRarity::Epic, 1)});
    Settle();
    ASSERT_NE(TryFindShown("Popup_RuneShopDetail"), nullptr);
    EXPECT_EQ(TryFindShown("Popup_RuneShopDetail/kindText"), nullptr);
    EXPECT_EQ(TextOf("Popup_RuneShopDetail/ribbon"),
              RuneUtil::GetName(*RuneUtil::FindRuneConfig(Get<SheetDatabase>().runes, "rune_marksman")));
    // The tap changes the description in the popup that is already open, without a new one being
    // opened.
    Tap("itemButtons/rune_quake");
    EXPECT_EQ(TextOf("Popup_RuneShopDetail/ribbon"),
              RuneUtil::GetName(*RuneUtil::FindRuneConfig(Get<SheetDatabase>().runes, "rune_quake")));
}

// A rune reward's tooltip is the runes' own detail popup, to look at only; a rune the tables don't have opens nothing.
TEST_F(LoadoutScreensTest, ARuneRewardsTooltipOpensTheRunesDetailsWithNoButton) {
    OpenTab();
    // The unknown id goes first. It has to pass without a popup or a failure, and the known one
    // after it shows that the listener still works.
    for (const char* id : {"rune_nobody", "rune_glacier"}) {
        const Reward rune{.kind = RewardKind::Rune, .amount = 1, .itemId = id, .runeRarity = RuneRarity::Epic};
        Get<Router>().Publish(ShowRewardInfoTooltipCommand{rune, {}});
        Settle();
    }
    ASSERT_NE(TryFindShown("Popup_RuneItemDetailPopup"), nullptr);
    EXPECT_EQ(TryFindShown("Popup_RuneShopDetail"), nullptr);
    EXPECT_EQ(TryFindShown("Popup_RuneItemDetailPopup/equipButton"), nullptr);
    EXPECT_EQ(TextOf("Popup_RuneItemDetailPopup/rarityChip"),
              ToDisplayName(Get<ItemDescriber>().Rune("rune_glacier", RuneRarity::Epic)->rarity));
}

// The step is written as a bare number, without the plus sign. A null badge marks the rarity
// without steps, where the node must not show at all, not even with a 0.
TEST_F(LoadoutScreensTest, APlusBadgeShowsTheBareStepAndOnlyOnAPlusRarity) {
    const struct {
        const char* id;
        EquipmentRarity rarity;
        const char* badge;
    } cases[] = {
        {"eqp_smg", EpicPlus1, "1"}, {"eqp_pistol", LegendaryPlus3, "3"}, {"eqp_ranger_boots", Mythic, nullptr}};
    for (const auto& piece : cases) Gear().AddItem(piece.id, piece.rarity, 1);
    OpenTab();
    for (const auto& piece : cases) {
        const std::string badge = std::string("inventory/") + piece.id + "/cardPlus";
        if (piece.badge)
            EXPECT_EQ(TextOf(badge), piece.badge) << piece.id;
        else
            EXPECT_EQ(TryFindShown(badge), nullptr) << piece.id;
    }
}

TEST_F(LoadoutScreensTest, APieceThatMergesIntoNothingStartsNoMergeWhenTapped) {
    // Two alike at the top of the ladder, which would be enough for a merge if there were a rarity
    // above them.
    Gear().AddItem("eqp_smg", MythicPlus4, 1);
    Gear().AddItem("eqp_smg", MythicPlus4, 1);
    OpenTab();
    Tap("gearSection/mergeButton");
    const auto& toasts = Record<ShowGlobalInfoCommand>();
    PickMergeCell(0);

    // The tap has no effect at all: no plan, no panel and not even a toast to explain it.
    EXPECT_FALSE(Policy().GetPlan());
    EXPECT_EQ(TryFindShown("requirementsPanel"), nullptr);
    EXPECT_TRUE(toasts.empty());
}

} // namespace
} // namespace vg
