#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/RecyclingList.h"

#include <utility>

namespace vg {

/// The timings and motion of the climb: how the player's row lifts, how long the list rolls, how it lands.
struct AnimatedLeaderboardConfig {
    /// Where the old own row starts out, as a share of the view's height from its top.
    float startViewportOffset = 0.8f;
    float rollMinDuration = 0.8f;
    float rollMaxDuration = 1.5f;
    /// The climb, in ranks, from which the roll takes its longest.
    int rollMaxDistance = 30;
    float liftScale = 1.08f;
    float liftOffset = 16;
    float liftDuration = 0.25f;
    Ease liftEase = Ease::OutBack;
    float landDuration = 0.2f;
    Ease landEase = Ease::OutQuad;
    float swapDuration = 0.7f;
};

/// A board as it stood before the player climbed it.
template <class Row> struct PreClimbBoard {
    std::vector<Row> rows;
    /// Where the player's new row, hidden, holds the gap that opens.
    int gapIndex = 0;
    /// Where the player's old row stands.
    int oldOwnIndex = 0;
};

/// The board before a climb, from the board `after` it, whose player's row is at `newIndex`: the other players with
/// the ranks they held, and `old` just below the first `oldPlace` of them. `isOther(row)` tells the other players'
/// rows from rows of another kind, which keep their places and ranks. `rank` is the row's field that holds its rank.
template <class Row, class IsOther>
PreClimbBoard<Row> BuildPreClimbBoard(const std::vector<Row>& after, int newIndex, int oldPlace, const Row& old,
                                      IsOther isOther, int Row::* rank = &Row::rank) {
    PreClimbBoard<Row> board;
    board.oldOwnIndex = -1;
    for (int index = 0, passed = 0; index < static_cast<int>(after.size()); ++index) {
        Row row = after[static_cast<std::size_t>(index)];
        if (index == newIndex) {
            board.gapIndex = static_cast<int>(board.rows.size());
        } else if (isOther(row)) {
            if (passed == oldPlace) {
                board.oldOwnIndex = static_cast<int>(board.rows.size());
                board.rows.push_back(old);
            }
            row.*rank = passed < oldPlace ? passed + 1 : passed + 2;
            ++passed;
        }
        board.rows.push_back(std::move(row));
    }
    if (board.oldOwnIndex < 0) {
        board.oldOwnIndex = static_cast<int>(board.rows.size());
        board.rows.push_back(old);
    }
    return board;
}

/// Plays the player's climb up a leaderboard, on real time. A copy of their row, the flyer, lifts off; the list rolls
/// under it; and it lands in a gap that opens at the new place while the old place closes.
///
/// The prefab needs a `<list name="list">` with no gap between its rows, and over it a node "flyer" that rests at the
/// middle of the list's height.
class LeaderboardReveal : public Behaviour {
public:
    explicit LeaderboardReveal(Node& node, const AnimatedLeaderboardConfig& config = {});

    void ScrollToTop();
    /// The board opens at its top whenever it is shown; the next time, it stays where it was scrolled instead.
    void KeepPlaceWhenShown(bool keep = true) { _keepsPlace = keep; }
    /// A number of the flyer at `progress` of the climb from `from` to `to`, held within both and rounded half to even.
    static int CountAt(int from, int to, float progress);
    /// Plays what the last set-up staged. When it is cancelled the board stays half way, until the next set-up.
    Task<> PlayRevealAsync();

protected:
    /// Goes from 0 to 1 as the numbers on the flyer should go from old to new.
    virtual void OnRevealProgress(float progress) = 0;
    /// Replaces the staged rows by the final ones, without scrolling.
    virtual void ShowFinalItems() = 0;

    // Each set-up is `PrepareBoard`, then the rows, then one of the three below.
    void PrepareBoard();
    void StageStatic(int ownIndex);
    void StageNumbersOnly(int ownIndex, int revealDistance);
    void StageReveal(int gapIndex, int oldOwnIndex, bool directSwap, int revealDistance);

    RecyclingList& Rows() const { return _list; }
    Node& Flyer() const { return _flyer; }

private:
    enum class Show { Nothing, Numbers, Swap, Climb };

    void OnEnable() override {
        if (!std::exchange(_keepsPlace, false)) ScrollToTop();
    }

    void PlaceFlyer(int row, float viewportShare);
    Task<> Climb();
    Task<> Roll();
    Tween CountNumbers(float duration);
    Tween LandAndLower(float duration);
    float RollDuration() const;
    /// The flyer's position on a row of full height that begins where this one does; none when it is out of sight.
    std::optional<Vec2> FlyerPositionOn(int row) const;

    AnimatedLeaderboardConfig _config;
    bool _keepsPlace = false;
    RecyclingList& _list;
    Node& _flyer = Find("flyer");
    Vec2 _flyerRestPosition = _flyer.Position();
    Show _show = Show::Nothing;
    /// Counts the set-ups, so that a reveal can tell that its board has been replaced.
    int _staging = 0;
    int _gapIndex = 0;
    int _oldOwnIndex = 0;
    int _revealDistance = 0;
};

/// A leaderboard of `TData` rows. A concrete board binds its rows and its flyer, and counts the flyer's numbers.
template <class TData> class AnimatedLeaderboard : public LeaderboardReveal {
public:
    using Items = std::vector<TData>;
    using LeaderboardReveal::LeaderboardReveal;

    void SetItems(Items items) {
        UpdateItems(std::move(items));
        ScrollToTop();
    }
    /// The view stays where it is.
    void UpdateItems(Items items) {
        _items = std::move(items);
        ShowRows(static_cast<int>(_items.size()));
    }

protected:
    virtual void BindRow(Node& row, const TData& item) = 0;
    /// For a list with several templates: the name of this row's.
    virtual std::string_view TemplateOf(const TData&) const { return {}; }

    const TData& GetItem(int index) const { return _items.at(index); }

    void SetupStatic(Items finalItems, int ownIndex) {
        PrepareBoard();
        SetItems(std::move(finalItems));
        StageStatic(ownIndex);
    }
    /// The rank stays, and only the numbers count.
    void SetupNumbersOnly(Items finalItems, int ownIndex, int revealDistance) {
        PrepareBoard();
        SetItems(std::move(finalItems));
        StageNumbersOnly(ownIndex, revealDistance);
    }
    /// `transitionItems` has one row more than `finalItems`: blank ones at both the new place and the old.
    void SetupReveal(Items transitionItems, Items finalItems, int gapIndex, int oldOwnIndex, bool directSwap,
                     int revealDistance) {
        PrepareBoard();
        _finalItems = std::move(finalItems);
        SetItems(std::move(transitionItems));
        StageReveal(gapIndex, oldOwnIndex, directSwap, revealDistance);
    }

private:
    void ShowFinalItems() final { UpdateItems(_finalItems); }
    void ShowRows(int count) {
        Rows().SetRows(
            count, [this](Node& row, int index) { BindRow(row, GetItem(index)); },
            [this](int index) { return TemplateOf(GetItem(index)); });
    }

    Items _items;
    Items _finalItems;
};

} // namespace vg
