#pragma once

#include "base/Guard.h"
#include "base/container/Handler.h"
#include "core/messages/MenuMessages.h"
#include "core/messages/OverlayMessages.h"

#include <boost/describe/enum.hpp>

namespace vg {

/// The places where hero cards are won, in the order in which they are listed.
enum class HeroCardPlace { HeroWheel, HeroOffer, TrailEvent, BoardEvent, Arena, Skyscraper, VeilgateWatch, Chapters };
BOOST_DESCRIBE_ENUM(HeroCardPlace, HeroWheel, HeroOffer, TrailEvent, BoardEvent, Arena, Skyscraper, VeilgateWatch,
                    Chapters)

struct HeroCardSourceInfo {
    HeroCardPlace place = HeroCardPlace::Chapters;
    std::string_view titleKey;
    std::string_view descriptionKey;
    std::string_view icon;
    /// Where the menu goes before the place opens.
    MainMenuTab tab = MainMenuTab::Battle;
};

/// A row of the popup that tells where hero cards come from. A feature that pays them registers one in the root scope.
class IHeroCardSource {
public:
    virtual ~IHeroCardSource() = default;

    virtual HeroCardSourceInfo Describe() const = 0;
    /// Only for the look of its button.
    virtual bool IsActive() const = 0;
    /// The toast that says why the place can't be entered now; none when it can.
    virtual std::optional<ShowGlobalInfoCommand> Refusal() const = 0;
    /// Opens the place's own screen, once the menu has been sent to its tab.
    virtual void Open() = 0;
};

/// Runs a place's screen until it closes. A plain function, so that the visit owns its arguments.
template <class Screen> Task<> Visit(Factory<Screen> screen) { co_await screen.Execute(); }

/// Chapters are always open, and the battle tab is their screen.
class ChapterCardSource final : public IHeroCardSource {
public:
    HeroCardSourceInfo Describe() const override {
        return {HeroCardPlace::Chapters, "GetHeroCards/Chapters", "GetHeroCards/BeatChaptersForAChance", "icons/map"};
    }
    bool IsActive() const override { return true; }
    std::optional<ShowGlobalInfoCommand> Refusal() const override { return std::nullopt; }
    void Open() override {}
};

} // namespace vg
