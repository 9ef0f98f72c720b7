/*
 * Opens the name-change popup with the rules, price and cooldown read from the profile, and
 * handles each name the player confirms. Execute waits until the popup closes; meanwhile a confirm
 * runs HandleConfirm, which blocks input, awaits the profile's answer and tells the player how it
 * went. Hiding the popup after a success is what lets Execute finish. Both methods share _popup,
 * which is set before the callback can run.
 */
#include "meta/screens/profile/PlayerNameChangeHandler.h"

#include "base/log/GameLogger.h"
#include "config/remote/PlayerSettings.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/time/ITimestampProvider.h"
#include "meta/screens/profile/PlayerNameChangePopup.h"
#include "meta/services/profile/ProfileAnalytics.h"
#include "meta/services/profile/ProfileService.h"
#include "ui/popups/CloseForShop.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

// Turns an outcome into the text for the player. The two length messages carry the limit from the
// profile's config. Error, like each result without a case here, gets the general message;
// InsufficientGems never arrives, because HandleConfirm returns before it calls this.
std::string Explain(ChangeNameResult result, const ProfileService& profile, ITimestampProvider& clock) {
    using enum ChangeNameResult;
    const ProfileConfig& config = profile.Config();
    switch (result) {
    case Success: return Loc::Get("PlayerNameChange/NameChanged");
    case TooShort: return Loc::Format("PlayerNameChange/NameTooShort", config.nameMinLength);
    case TooLong: return Loc::Format("PlayerNameChange/NameTooLong", config.nameMaxLength);
    case InvalidCharacters: return Loc::Get("PlayerNameChange/NameCanOnlyContainEnglish");
    case SameName: return Loc::Get("PlayerNameChange/SameName");
    case ForbiddenWord: return Loc::Get("PlayerNameChange/NameNotAllowed");
    case DuplicateName: return Loc::Get("PlayerNameChange/NameTaken");
    case NoInternet: return Loc::Get(LocKeys::NoTrustedTime(clock));
    default: return Loc::Get("PlayerNameChange/SomethingWentWrongPleaseTry");
    }
}

} // namespace

Task<> PlayerNameChangeHandler::Execute() {
    _popup = _deps.popups.GetOrLoad<PlayerNameChangePopup>();
    if (!_popup) co_return;
    // Kept in a named local so that it lasts for the whole wait below.
    const Subscription shop = CloseForShop(_deps.router, *_popup);
    const ProfileService& profile = _deps.profile;
    // The filter is for typed characters: the name as it stands goes into the field whatever it holds.
    co_await _popup->ShowUntilClosed({.currentName = profile.GetDisplayName(),
                                      .minLength = profile.Config().nameMinLength,
                                      .maxLength = profile.Config().nameMaxLength,
                                      .isFree = profile.IsNextChangeFree(),
                                      .gemPrice = profile.NextChangePrice(),
                                      .cooldownRemainingSeconds = profile.GetNameChangeCooldownRemainingSeconds(),
                                      .onConfirm = Bind(this, &PlayerNameChangeHandler::HandleConfirm)});
}

Task<> PlayerNameChangeHandler::HandleConfirm(std::string newName) {
    // Read before the change, because after a success the profile may already answer with the
    // price of the change after this one.
    const int price = _deps.profile.NextChangePrice();
    // This value stands if the call throws, so an exception ends in the general message like any
    // other failure.
    ChangeNameResult result = ChangeNameResult::Error;
    _popup->SetInputBlockerActive(true);
    try {
        result = co_await _deps.profile.ChangeNameAsync(newName);
    } catch (const std::exception&) {
        GameLogger::LogException("PROFILE");
    }
    // Reached after an answer as well as after a caught exception, so the popup can be used again
    // in both cases.
    _popup->SetInputBlockerActive(false);

    if (result == ChangeNameResult::InsufficientGems) {
        // The popup stays open here, and the shop offer takes the place of the usual message.
        _deps.router.Publish(ShowInsufficientCurrencyCommand{CollectableIconType::Gem, price});
        co_return;
    }
    const bool changed = result == ChangeNameResult::Success;
    if (changed) {
        // A free change has a price of 0 and logs no spending, only the new name.
        if (price > 0) _deps.analytics.LogNameChangeSpend(price);
        _deps.analytics.LogSetName();
    }
    _deps.router.Publish(ShowGlobalInfoCommand{Explain(result, _deps.profile, _deps.clock)});
    if (changed) _popup->Hide();
}

} // namespace vg
