/*
 * Checks that the claim-all button follows the popup's mail: it goes grey when no mail holds a
 * reward, yet a tap on it still runs the callback given at opening.
 */
#include "inbox/InboxPopup.h"

#include "engine/ui/PanelGroup.h"
#include "inbox/InboxDetailPopup.h"
#include "tests/meta/support/MetaFixture.h"

namespace vg {
namespace {

struct InboxPopupTest : MetaFixture {
    InboxPopupTest() { Boot(); }

    static InboxItemData Mail(std::string id, bool withReward) {
        InboxItemData mail{.id = id, .title = "Arena: day 1"};
        if (withReward) mail.rewardPreview.push_back({.face = {.icon = "icons/gem"}, .amount = 50});
        return mail;
    }
    bool ClaimAllGreyed(const InboxPopup& popup) {
        return popup.GetNode().Find("claimAllButton").Get<PanelGroup>().IsGreyed();
    }
};

TEST_F(InboxPopupTest, ClaimAllGreysOutOnceNoMailHoldsARewardAndStillSaysWhy) {
    int claims = 0;
    auto& popup = Open<InboxPopup>(InboxPopup::Key, {{Mail("a", true), Mail("b", false)}, [&claims] { ++claims; }});
    EXPECT_FALSE(ClaimAllGreyed(popup));

    // Only rewards count, so a list that still has a mail must grey the button just as the empty
    // one does.
    popup.UpdateItems({Mail("b", false)});
    EXPECT_TRUE(ClaimAllGreyed(popup));
    popup.UpdateItems({});
    EXPECT_TRUE(ClaimAllGreyed(popup));
    // A grey button still answers, so that the handler can say there is nothing to claim.
    TapOn("claimAllButton");
    Settle();
    EXPECT_EQ(claims, 1);

    // Grey is not final: a reward that arrives later has to bring the button back.
    popup.UpdateItems({Mail("c", true)});
    EXPECT_FALSE(ClaimAllGreyed(popup));
}

} // namespace
} // namespace vg
