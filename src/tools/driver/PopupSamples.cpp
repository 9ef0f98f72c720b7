#include "tools/driver/PopupSamples.h"

#include "base/Error.h"
#include "base/container/Scope.h"
#include "core/messages/EventBus.h"
#include "core/messages/OverlayMessages.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Stage.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/EventInfoPopup.h"
#include "ui/popups/EventPurchasePopup.h"
#include "ui/popups/InsufficientCurrencyPopup.h"
#include "ui/popups/NewFeaturesPopup.h"
#include "ui/popups/NotificationPermissionPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/TooltipPopup.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

std::function<void()> Tell(std::string answer) {
    return [answer = std::move(answer)] { EventBus::Publish(ShowGlobalInfoCommand{"Answered: " + answer}); };
}

template <class T> void Open(Scope& root, std::string_view key, typename T::PopupData data) {
    if (!root.Get<PopupLoader>().Show<T>(key, std::move(data))) throw Error("the popup didn't open");
}

/// The node of that name in any scene, if it is in sight.
Handle<Node> FindShown(Scope& root, std::string_view name) {
    for (const auto& scene : root.Get<Stage>().Scenes())
        if (Node* node = scene->Root().TryFind(name); node && node->IsActiveInHierarchy()) return Handle(*node);
    return {};
}

struct Sample {
    std::string_view name;
    void (*open)(Scope&);
};

constexpr Sample Samples[]{
    {"confirm",
     [](Scope& root) {
         Open<ConfirmationPopup>(root, PopupKeys::ConfirmationPopup,
                                 ConfirmationPopupData::Confirm("Leave the battle?",
                                                                "The coins and items of this run will be lost.",
                                                                Tell("confirm"), Tell("cancel")));
     }},
    {"alert",
     [](Scope& root) {
         ConfirmationPopupData data =
             ConfirmationPopupData::Alert("Update ready", "A new version of the game is waiting for you.", Tell("ok"));
         data.onClose = Tell("close");
         Open<ConfirmationPopup>(root, PopupKeys::ConfirmationPopup, std::move(data));
     }},
    {"tooltip",
     [](Scope& root) {
         const Handle<Node> anchor = FindShown(root, "settingsButton");
         const Vec2 point = anchor ? anchor->WorldRect().Center() : Vec2{};
         Open<TooltipPopup>(root, PopupKeys::TooltipPopup, {.worldPosition = point});
     }},
    {"insufficient",
     [](Scope& root) {
         Open<InsufficientCurrencyPopup>(root, PopupKeys::InsufficientCurrencyPopup,
                                         {.currencyType = CollectableIconType::Gem,
                                          .required = 300,
                                          .context = "sample",
                                          .onSubmit = Tell("get more")});
     }},
    {"notification",
     [](Scope& root) {
         Open<NotificationPermissionPopup>(root, PopupKeys::NotificationPermissionPopup,
                                           {.onAllowPressed = Tell("allow"), .onDenyPressed = Tell("deny")});
     }},
    {"rate-us",
     [](Scope& root) {
         Open<RateUsPopup>(root, PopupKeys::RateUsPopup,
                           {.onRatePressed = Tell("rate"), .onClosePressed = Tell("close")});
     }},
    {"event-info",
     [](Scope& root) {
         Open<EventInfoPopup>(root, PopupKeys::EventInfoPopup,
                              {.title = "Forest Hunt",
                               .infoText = "Defeat enemies in any chapter to collect forest points.<br>"
                                           "Spend them on the event's rewards before the hunt ends."});
     }},
    {"event-purchase",
     [](Scope& root) {
         SpriteLibrary& sprites = root.Get<SpriteLibrary>();
         Open<EventPurchasePopup>(root, PopupKeys::EventPurchasePopup,
                                  {.title = "Magic Dice",
                                   .subtitle = "Roll again and again",
                                   .headerIcon = sprites.Get("icons/gem"),
                                   .itemIcon = sprites.Get("icons/event_magic_die"),
                                   .costPerUnit = 60,
                                   .minQuantity = 1,
                                   .maxQuantity = 10,
                                   .defaultQuantity = 3,
                                   .onPurchase = [](int quantity) { Tell(fmt::format("buy {}", quantity))(); },
                                   .onClose = Tell("close")});
     }},
    {"new-features",
     [](Scope& root) {
         Open<NewFeaturesPopup>(root, PopupKeys::NewFeaturesPopup,
                                {.iconSprite = root.Get<SpriteLibrary>().Get("icons/settings"),
                                 .description = "The settings are open to you.",
                                 .flyTarget = FindShown(root, "settingsButton"),
                                 .onClose = Tell("claim")});
     }},
    {"toast", [](Scope&) { EventBus::Publish(ShowGlobalInfoCommand{"Please check your internet connection"}); }},
};

} // namespace

void ShowPopupSample(Scope& root, std::string_view sample) {
    const Sample* found = std::ranges::find(Samples, sample, &Sample::name);
    if (found == std::end(Samples)) throw Error("there is no sample '{}'; there are {}", sample, PopupSampleNames());
    found->open(root);
}

std::string PopupSampleNames() {
    std::string names;
    for (const Sample& sample : Samples) names += (names.empty() ? "" : ", ") + std::string(sample.name);
    return names;
}

} // namespace vg
