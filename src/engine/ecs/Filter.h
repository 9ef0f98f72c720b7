#pragma once

#include "engine/ecs/FilterRows.h"

#include <array>
#include <optional>
#include <tuple>
#include <utility>

namespace vg {

namespace detail {
template <class... T> inline constexpr std::array<const ComponentType*, sizeof...(T)> TypeList{&ComponentTypeOf<T>...};
} // namespace detail

/// What `With` names: types that an entity must also carry to pass a filter.
struct RequiredComponents {
    ComponentTypes types;
};
struct ExcludedComponents {
    ComponentTypes types;
};

/// Components that an entity must have, though the filter doesn't hand them out. Mostly tags.
template <class... T> inline constexpr RequiredComponents With{detail::TypeList<T...>};
/// Components that keep an entity out of a filter.
template <class... T> inline constexpr ExcludedComponents Without{detail::TypeList<T...>};

/// The entities that have the components T, visited newest first:
///
///     Filter<MovementComponent> _enemies{_world, With<EnemyTagComponent>, Without<IsDeadTagComponent>};
///     for (auto [enemy, movement] : _enemies) movement.worldPosition += step;
///
/// The loop may add and remove anything. Entities that stop matching are skipped; new ones appear after the commit.
/// A filter is a cheap handle that lasts as long as its world. Finding its rows takes a search, so keep it.
template <class... T> class Filter final {
    using Cell = FilterRows::Cell;
    static constexpr std::ptrdiff_t Width = 1 + sizeof...(T);

public:
    class Iterator final {
    public:
        Iterator(const Cell* first, const Cell* pastRow) : _first(first), _pastRow(pastRow) { SkipHidden(); }

        /// The components of the row `lead` rows on from this one, as pointers, or none past the end. The row may be
        /// hidden, and its components gone: the pointers are only for asking memory ahead.
        [[nodiscard]] std::optional<std::tuple<const T*...>> Ahead(std::ptrdiff_t lead) const {
            if (_pastRow - _first < Width * (lead + 1)) return std::nullopt;
            return Pointers(_pastRow - Width * (lead + 1), std::index_sequence_for<T...>{});
        }

        std::tuple<Entity, T&...> operator*() const { return Read(std::index_sequence_for<T...>{}); }
        Iterator& operator++() {
            _pastRow -= Width;
            SkipHidden();
            return *this;
        }
        bool operator==(const Iterator& other) const { return _pastRow == other._pastRow; }

    private:
        template <std::size_t... Column>
        static std::tuple<const T*...> Pointers(const Cell* row, std::index_sequence<Column...>) {
            return {static_cast<const T*>(row[1 + Column].component)...};
        }
        template <std::size_t... Column> std::tuple<Entity, T&...> Read(std::index_sequence<Column...>) const {
            const Cell* row = _pastRow - Width;
            return {row->entity, *static_cast<T*>(row[1 + Column].component)...};
        }
        void SkipHidden() {
            while (_pastRow != _first && !_pastRow[-Width].entity) _pastRow -= Width;
        }

        const Cell* _first;
        const Cell* _pastRow;
    };

    /// The loop of `Ahead`: as the filter's own, but stepping to a row first hands `fetch` the components of the
    /// row `Lead` rows further on.
    template <std::ptrdiff_t Lead, class Fetch> class Leading final {
    public:
        class Iterator final {
        public:
            Iterator(typename Filter::Iterator at, const Fetch& fetch) : _at(at), _fetch(&fetch) { FetchAhead(); }
            std::tuple<Entity, T&...> operator*() const { return *_at; }
            Iterator& operator++() {
                ++_at;
                FetchAhead();
                return *this;
            }
            bool operator==(const Iterator& other) const { return _at == other._at; }

        private:
            void FetchAhead() const {
                if (const auto ahead = _at.Ahead(Lead)) std::apply(*_fetch, *ahead);
            }

            typename Filter::Iterator _at;
            const Fetch* _fetch;
        };

        Leading(const Filter& filter, Fetch fetch) : _filter(filter), _fetch(std::move(fetch)) {}
        [[nodiscard]] Iterator begin() const { return {_filter.begin(), _fetch}; }
        [[nodiscard]] Iterator end() const { return {_filter.end(), _fetch}; }

    private:
        const Filter& _filter;
        Fetch _fetch;
    };

    explicit Filter(World& world, RequiredComponents with = {}, ExcludedComponents without = {})
        : _rows(&FilterRows::Of(world, {detail::TypeList<T...>, with.types, without.types})) {}
    Filter(World& world, ExcludedComponents without) : Filter(world, {}, without) {}

    [[nodiscard]] Iterator begin() const { return {Cells(), Cells() + _rows->Cells().size()}; }
    [[nodiscard]] Iterator end() const { return {Cells(), Cells()}; }

    /// For passes whose components lie all over memory: `for (auto [enemy, status] : filter.Ahead<4>(fetch))` visits
    /// as the filter's loop does, and `fetch(const T*...)`, which only prefetches, is handed the components of each
    /// row four rows before that row's turn comes.
    template <std::ptrdiff_t Lead, class Fetch> [[nodiscard]] Leading<Lead, Fetch> Ahead(Fetch fetch) const {
        return {*this, std::move(fetch)};
    }

    [[nodiscard]] int Count() const { return _rows->Count(); }
    [[nodiscard]] bool IsEmpty() const { return Count() == 0; }
    [[nodiscard]] bool Contains(Entity entity) const { return _rows->Contains(entity); }

    /// The first entity that a loop would visit, or the null entity.
    [[nodiscard]] Entity First() const { return IsEmpty() ? Entity{} : std::get<0>(*begin()); }
    /// The first entity's component, or null: for records that a world holds once.
    [[nodiscard]] auto* Single() const
        requires(sizeof...(T) == 1)
    {
        return IsEmpty() ? nullptr : &std::get<1>(*begin());
    }

private:
    [[nodiscard]] const Cell* Cells() const { return _rows->Cells().data(); }

    const FilterRows* _rows;
};

} // namespace vg
