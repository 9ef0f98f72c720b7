/*
 * Launches the app with a chosen list of popup keys laid over its configuration, then checks what
 * the popup loader holds and what was logged. The first test launches with an empty list and walks
 * the preload table itself, while the other two let the app's own start work through the list. The
 * overlay must be complete before the launch, so a test that also replaces a prefab writes that
 * file first.
 */
#include "menu/start/PopupPreloader.h"

#include "tests/app/support/AppFixture.h"
#include "tests/base/support/TempFolder.h"
#include "ui/popups/PopupLoader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PopupPreloads : public AppFixture {
protected:
    /// Launches with the menu scene's list of preloads set to `keys`.
    void LaunchPreloading(std::string_view keysJson) {
        // The text goes in as raw JSON, so it must be a whole array. The doubled braces are fmt's
        // escape for single ones, so "[]" gives {"popupKeys": []}.
        overlay.Write("config/PopupPreloads.json", fmt::format(R"({{"popupKeys": {}}})", keysJson));
        host.assets.AddOverlay(overlay.Path());
        Launch();
        RunFrames(2);
    }
    // Returns matching lines in the order they were logged, which lets a test check the sequence
    // as well as the content. The search is case sensitive, hence both spellings of "popup
    // preload".
    std::vector<std::string> PreloadLines() const {
        std::vector<std::string> found;
        std::ranges::copy_if(log.lines, std::back_inserter(found), [](const std::string& line) {
            return line.find("popup preload") != std::string::npos || line.find("Popup preload") != std::string::npos ||
                   line.find("popup key") != std::string::npos || line.find("popup: ") != std::string::npos;
        });
        return found;
    }

    TempFolder overlay;
};

TEST_F(PopupPreloads, EveryPopupOfTheTableLoadsAsItsClassUnderItsOwnKey) {
    LaunchPreloading("[]");
    PopupLoader& loader = Get<PopupLoader>();
    std::set<PopupKey> keys;
    std::set<const Popup*> popups;
    for (const PopupPreloadEntry& entry : PopupPreloadTable()) {
        // The insert reports false for a key that is already in the set, so a key listed twice in
        // the table is named here.
        EXPECT_TRUE(keys.insert(entry.key).second) << entry.key << " twice";
        entry.load(loader, entry.key);
        EXPECT_TRUE(loader.IsCached(entry.key)) << entry.key;
        // Collects addresses, so two keys that led to one cached popup would leave this set
        // smaller than the set of keys.
        popups.insert(loader.FindCached(entry.key));
    }
    // This count has to change together with the table whenever a popup is added or taken out.
    EXPECT_EQ(keys.size(), 87u);
    // Only the dice board makes its dice purchase, with the offer of the moment.
    EXPECT_FALSE(keys.contains("Popup_BuyDice"));
    // Two purchase popups share a class, and each keeps its own asset.
    EXPECT_EQ(popups.size(), keys.size());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(PopupPreloads, TheRunSkipsBlanksAndCachedPopupsAndNamesKeysOutsideTheTable) {
    // The announced count of 6 includes the blank and the repeat, which then pass without a line
    // of their own. Keys match by exact case, so "popup_energy" is unknown although "Popup_Energy"
    // loads.
    LaunchPreloading(R"(["Popup_Energy", "", "Popup_Energy", "popup_energy", "Popup_HeroUnlock", "Popup_Win_Loose"])");
    EXPECT_THAT(PreloadLines(), ElementsAre(HasSubstr("[POPUP] Starting popup preload: 6 popups"),
                                            HasSubstr("[POPUP] Unknown popup key: popup_energy"),
                                            HasSubstr("[POPUP] Unknown popup key: Popup_HeroUnlock"),
                                            HasSubstr("[POPUP] Popup preload complete")));
    PopupLoader& loader = Get<PopupLoader>();
    EXPECT_TRUE(loader.IsCached("Popup_Energy"));
    EXPECT_TRUE(loader.IsCached("Popup_Win_Loose"));
    EXPECT_FALSE(loader.IsCached("Popup_HeroUnlock"));
    // Preloading must only fill the cache and leave nothing on the screen.
    EXPECT_FALSE(loader.FrontShowingPopup());
    log.errors.clear();
}

TEST_F(PopupPreloads, AKeyThatFailedToLoadIsTriedAgainByItsNextEntry) {
    // Puts a bare canvas in place of the real prefab so that loading it fails. The failure leaves
    // nothing cached, so the second entry is no repeat to skip and logs a second error.
    overlay.Write("prefabs/popups/Popup_Energy.xml", "<canvas/>");
    LaunchPreloading(R"(["Popup_Energy", "Popup_Energy"])");
    EXPECT_EQ(std::ranges::count_if(log.errors,
                                    [](const std::string& line) {
                                        return line.find("Error loading popup: Popup_Energy") != std::string::npos;
                                    }),
              2);
    EXPECT_THAT(PreloadLines().back(), HasSubstr("Popup preload complete"));
    EXPECT_FALSE(Get<PopupLoader>().IsCached("Popup_Energy"));
    log.errors.clear();
}

} // namespace
} // namespace vg
