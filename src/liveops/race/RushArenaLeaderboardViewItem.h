#pragma once

#include "base/Subscription.h"
#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <vector>

namespace vg {

class Button;
class RecyclingList;
struct RushArenaLeaderboardViewItemData;

/// A row of the race's boards: its place as a medal or a number, the picture, the name and the score. A hidden row
/// keeps its place, fully transparent.
class RushArenaLeaderboardViewItem final : public Behaviour {
public:
    explicit RushArenaLeaderboardViewItem(Node& node);

    /// Draws the row. A tap on it runs `onClick` alone, and nothing when there is none; a row without a button of its
    /// own is drawn all the same.
    void Bind(const RushArenaLeaderboardViewItemData& data, std::function<void()> onClick);

private:
    Button* _button;
    Subscription _click;
};

/// The list of a board's rows, which makes views only for the rows in sight and binds each as it comes into sight.
class RushArenaLeaderboardAdapter final : public Behaviour {
public:
    explicit RushArenaLeaderboardAdapter(Node& node);

    /// Replaces the rows and scrolls to the top.
    void SetItems(std::vector<RushArenaLeaderboardViewItemData> items);
    /// Replaces the rows and keeps the scroll position, as a share of the list's length.
    void UpdateItems(std::vector<RushArenaLeaderboardViewItemData> items);
    void ScrollToTop();
    const std::vector<RushArenaLeaderboardViewItemData>& Data() const { return _items; }

    /// A tap on a row, with that row's record.
    Signal<const RushArenaLeaderboardViewItemData&> OnRowClicked;

private:
    void OnEnable() override { ScrollToTop(); }
    void Fill();

    RecyclingList& _list;
    std::vector<RushArenaLeaderboardViewItemData> _items;
};

} // namespace vg
