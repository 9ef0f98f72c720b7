#pragma once

#include "base/containers/SmallVector.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"

#include <span>
#include <vector>

namespace vg {

class ComponentStore;
class World;

using ComponentTypes = std::span<const ComponentType* const>;

/// Which entities a filter takes, and which of their components it hands out.
struct FilterShape {
    ComponentTypes columns;
    ComponentTypes with;
    ComponentTypes without;
};

/// The untyped half of a Filter, shared by all filters of one shape: a table with one row for each matching entity,
/// oldest first. Components never move, so a row holds their addresses and a pass needs no look-ups. Rows that are
/// left behind stay as holes for a while.
class FilterRows final {
public:
    /// A row is its entity followed by one address for each column. A row with the null entity is hidden.
    union Cell {
        Entity entity{};
        void* component;
    };

    static FilterRows& Of(World& world, const FilterShape& shape);

    /// Starts with those of `living` that match.
    FilterRows(World& world, const FilterShape& shape, std::span<const Entity> living);

    [[nodiscard]] std::span<const Cell> Cells() const { return _cells; }
    [[nodiscard]] int Count() const { return _visibleCount; }
    [[nodiscard]] bool Contains(Entity entity) const;
    [[nodiscard]] bool HasShape(const FilterShape& shape) const;

    /// Makes room for entities with indices below `count`, so that a new row allocates only where the table grows.
    void CoverEntities(std::size_t count);
    /// Makes room for every row that the stores of the required types can call for, so that the table and its lists
    /// grow only when one of those stores does. The table, which may be being iterated, grows at the next commit.
    void CoverRows();
    /// Fetches where the entity's row is kept, ahead of a change.
    void PrefetchRow(Entity entity) const { __builtin_prefetch(_rowOf.data() + entity.index); }
    /// The entity gained or lost a component of a type that this filter names.
    void Reconsider(Entity entity, int changedTypeId);
    /// The entity is gone. It had these components.
    void Drop(Entity entity, const ComponentBits& had);
    /// Drops the hidden rows, and appends the entities that came to match since the last commit.
    void Commit();

private:
    static constexpr std::uint32_t NoRow = ~0u;
    /// The table is closed up once at least one row in this many is a hole.
    static constexpr std::size_t HolesShare = 8;

    [[nodiscard]] bool Matches(Entity entity) const;
    [[nodiscard]] bool Matches(const ComponentBits& bits) const;
    [[nodiscard]] std::uint32_t RowOf(Entity entity) const;
    /// The entity no longer matches.
    void Hide(Entity entity);
    void Fill(std::uint32_t row, Entity entity);
    void Append(Entity entity);
    void DropHiddenRows();
    void MarkChanged();

    /// What the filter asks of one word of an entity's bits.
    struct WordTest {
        std::size_t word;
        std::uint64_t required;
        std::uint64_t excluded;
    };

    World& _world;
    /// The shape as bits, so that a test reads none of the types.
    SmallVector<WordTest, 2> _tests;
    std::vector<const ComponentType*> _columns;
    std::vector<const ComponentType*> _with;
    std::vector<const ComponentType*> _without;

    std::vector<Cell> _cells;
    std::vector<std::uint32_t> _rowOf; ///< By entity index: where the row starts in _cells.
    int _visibleCount = 0;
    std::size_t _coveredRows = 0;

    std::vector<Entity> _arriving;
    std::vector<Entity> _hidden;
    std::size_t _holes = 0; ///< Rows of entities that left at an earlier commit.
    std::uint32_t _firstHole = NoRow;
    bool _isChanged = false;
};

} // namespace vg
