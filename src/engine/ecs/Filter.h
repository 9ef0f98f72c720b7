#pragma once

#include "engine/ecs/FilterRows.h"

#include <array>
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

        std::tuple<Entity, T&...> operator*() const { return Read(std::index_sequence_for<T...>{}); }
        Iterator& operator++() {
            _pastRow -= Width;
            SkipHidden();
            return *this;
        }
        bool operator==(const Iterator& other) const { return _pastRow == other._pastRow; }

    private:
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

    explicit Filter(World& world, RequiredComponents with = {}, ExcludedComponents without = {})
        : _rows(&FilterRows::Of(world, {detail::TypeList<T...>, with.types, without.types})) {}
    Filter(World& world, ExcludedComponents without) : Filter(world, {}, without) {}

    [[nodiscard]] Iterator begin() const { return {Cells(), Cells() + _rows->Cells().size()}; }
    [[nodiscard]] Iterator end() const { return {Cells(), Cells()}; }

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
