#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/popups/IPopupPreloadable.h"
#include "ui/popups/PopupKey.h"

#include <boost/describe/class.hpp>

#include <span>
#include <string>
#include <vector>

namespace vg {

class PopupLoader;

/// The popups that the menu scene warms up as it starts, in this order. Entries may repeat, be empty, or name a popup
/// that can't be preloaded.
struct PopupPreloadList {
    std::vector<std::string> popupKeys;
};
BOOST_DESCRIBE_STRUCT(PopupPreloadList, (), (popupKeys))

/// One popup that can be preloaded: its key, and how the loader makes it as the class that its openers ask for.
struct PopupPreloadEntry {
    PopupKey key;
    void (*load)(PopupLoader& loader, PopupKey key);
};

/// Every popup that can be preloaded. Keys match exactly, letter case and all.
std::span<const PopupPreloadEntry> PopupPreloadTable();

/// Makes the listed popups ahead of their first opening, so that they open without building their screens then. It
/// runs once, as the scene starts, with the loader that its scope has handed it, and waits for nothing.
class PopupPreloader final : public Behaviour, public IPopupPreloadable {
public:
    struct Deps {
        const PopupPreloadList& list;
    };
    PopupPreloader(Node& node, Deps deps) : Behaviour(node), _deps(deps) {}

    void SetPopupLoader(PopupLoader& loader) override { _popupLoader = &loader; }

    /// Loads every listed popup that isn't in the cache yet, one after another.
    void PreloadPopups();
    /// Loads one popup as its class in the table; a key outside the table is logged and loads nothing.
    void PreloadByKey(PopupKey key);

private:
    void OnStart() override { PreloadPopups(); }

    Deps _deps;
    PopupLoader* _popupLoader = nullptr;
};

} // namespace vg
