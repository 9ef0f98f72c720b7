/*
 * Puts the piggy bank's badge into the lobby: when it is visible, its dot, its caption and what a
 * tap opens. Everything is read from PiggyBankService when asked, and nothing about the bank is
 * kept here. The bubble on the badge is a small behaviour of its own, added when the badge's node
 * is attached.
 */
#include "shop/offers/piggy/PiggyBankBadge.h"

#include "core/text/Loc.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "platform/analytics/UIAnalytics.h"
#include "shop/offers/piggy/PiggyBankHandler.h"
#include "shop/offers/piggy/PiggyBankService.h"

namespace vg {
namespace {

constexpr auto PiggyBankBadgeOpen = UIAnalytics::Tap::Sent("piggy_bank_badge_open");

/// Shows the badge's bubble while the bank is full, as its dot does.
class PiggyBankBadgeView final : public Behaviour {
public:
    PiggyBankBadgeView(Node& node, PiggyBankService& bank) : Behaviour(node), _bank(bank) {}

private:
    // Asked anew on each update, so the bubble follows the bank without a signal to listen to.
    void OnUpdate() override { _fullBubble.SetActive(_bank.IsUnlocked() && _bank.GetState().isFull); }

    PiggyBankService& _bank;
    Node& _fullBubble = Find("fullBubble");
};

} // namespace

LobbyBadgeInfo PiggyBankBadge::Info() const {
    // Its tap is counted only once the time is known, so as the popup opens.
    return {.name = "piggyBankBadge", .side = BadgeSide::Right, .needsClock = true, .prefab = "menu/piggy_bank_badge"};
}

bool PiggyBankBadge::IsVisible() { return _deps.bank.IsUnlocked(); }

bool PiggyBankBadge::HasNotification() const { return _deps.bank.GetState().isFull; }

std::string_view PiggyBankBadge::Caption() const {
    // Read once, so that the checks below all judge the same moment.
    const PiggyBankState state = _deps.bank.GetState();
    // A full bank with 90 seconds left shows the countdown. An expired one shows the finished text
    // even if seconds remain, and one that isn't full shows its name.
    if (state.isFull && state.remainingBreakSeconds > 0 && !state.isExpired)
        return _countdown.Show(TimeSpan::FromSeconds(static_cast<double>(state.remainingBreakSeconds)));
    return Loc::View(state.isExpired ? "Common/Finished" : "PiggyBank/PiggyBank");
}

void PiggyBankBadge::Attach(Node& node) { node.Add<PiggyBankBadgeView>(_deps.bank); }

Task<> PiggyBankBadge::Open() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, PiggyBankBadgeOpen);
    // Logged before the popup is awaited, so the tap is recorded with the bank as it was then and
    // not as a purchase may have left it.
    _deps.bank.LogTapIcon();
    co_await _deps.popup.Execute();
}

} // namespace vg
