#pragma once

#include "engine/ecs/World.h"

#include <cstddef>
#include <iterator>
#include <ranges>
#include <tuple>
#include <utility>

namespace vg {

/// What a loop asks of memory for a turn, `Lead` turns before that turn comes. `fetch(item)` only prefetches.
template <std::size_t Lead, class Fetch> struct AheadStage {
    static constexpr std::size_t lead = Lead;
    Fetch fetch;
};
template <std::size_t Lead, class Fetch> [[nodiscard]] AheadStage<Lead, Fetch> Ahead(Fetch fetch) {
    return {std::move(fetch)};
}

/// The items of a random-access range, in order, for loops whose items point all over memory: stepping to an item
/// first hands each stage the item its lead further on, so that what that item's turn reads is already on its way.
/// With two stages, the longer lead can fetch what the shorter one's fetch reads. Only speed depends on the stages.
template <std::ranges::random_access_range Items, class... Stages> class LookAheadRange {
public:
    LookAheadRange(Items items, Stages... stages) : _items(std::move(items)), _stages(std::move(stages)...) {}

    class Iterator {
    public:
        Iterator(const LookAheadRange& range, std::size_t index) : _range(&range), _index(index) {
            _range->FetchFor(_index);
        }
        decltype(auto) operator*() const { return std::ranges::begin(_range->_items)[_index]; }
        Iterator& operator++() {
            _range->FetchFor(++_index);
            return *this;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        const LookAheadRange* _range;
        std::size_t _index;
    };

    [[nodiscard]] Iterator begin() const { return {*this, 0}; }
    [[nodiscard]] Iterator end() const { return {*this, Size()}; }

private:
    [[nodiscard]] std::size_t Size() const { return static_cast<std::size_t>(std::ranges::size(_items)); }

    void FetchFor(std::size_t index) const {
        std::apply([&](const auto&... stage) { (Fetch(stage, index), ...); }, _stages);
    }
    template <class Stage> void Fetch(const Stage& stage, std::size_t index) const {
        if (index + Stage::lead < Size()) stage.fetch(std::ranges::begin(_items)[index + Stage::lead]);
    }

    Items _items;
    std::tuple<Stages...> _stages;
};

/// `for (const Hit& hit : LookAhead(hits, Ahead<4>(fetchTarget)))`. The range is held by view, so it must outlive
/// the loop.
template <std::ranges::random_access_range Items, class... Stages>
[[nodiscard]] auto LookAhead(Items&& items, Stages... stages) {
    return LookAheadRange<std::views::all_t<Items>, Stages...>(std::views::all(std::forward<Items>(items)),
                                                               std::move(stages)...);
}

/// The same over the indices of [begin, end).
template <class... Stages> [[nodiscard]] auto LookAheadIndices(std::size_t begin, std::size_t end, Stages... stages) {
    return LookAhead(std::views::iota(begin, end), std::move(stages)...);
}

/// Asks memory for an entity's components themselves, a few turns before a loop reads them. Where the stores' tables
/// are far from the cache too, `World::PrefetchFind` a few turns earlier still.
template <class... T> void PrefetchComponents(const World& world, Entity entity) {
    (__builtin_prefetch(world.Find<T>(entity)), ...);
}

} // namespace vg
