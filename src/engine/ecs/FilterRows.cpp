#include "engine/ecs/FilterRows.h"

#include "engine/ecs/World.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vg {

FilterRows& FilterRows::Of(World& world, const FilterShape& shape) { return world.RowsOf(shape); }

FilterRows::FilterRows(World& world, const FilterShape& shape, std::span<const Entity> living)
    : _world(world),
      _columns(shape.columns.begin(), shape.columns.end()),
      _with(shape.with.begin(), shape.with.end()),
      _without(shape.without.begin(), shape.without.end()) {
    // Such a filter would hold entities that have none of its types, and it hears of an entity only through them.
    if (shape.columns.empty() && shape.with.empty()) throw std::logic_error("A filter must require a component type");
    const auto test = [this](const ComponentType* type) -> WordTest& {
        const auto word = static_cast<std::size_t>(type->id / 64);
        for (WordTest& known : _tests)
            if (known.word == word) return known;
        return _tests.emplace_back(WordTest{word, 0, 0});
    };
    for (const ComponentTypes types : {shape.columns, shape.with})
        for (const ComponentType* type : types) test(type).required |= std::uint64_t{1} << (type->id % 64);
    for (const ComponentType* type : shape.without) test(type).excluded |= std::uint64_t{1} << (type->id % 64);

    // An entity that the filter holds has every type that it requires, so the first of those is enough to hear of
    // the entity's end. A filter that requires nothing has no such type.
    const ComponentType* hearsOfEnds = !shape.columns.empty() ? shape.columns.front()
                                       : !shape.with.empty()  ? shape.with.front()
                                                              : nullptr;
    for (const ComponentTypes types : {shape.columns, shape.with, shape.without}) {
        for (const ComponentType* type : types) {
            const WordTest& word = test(type);
            const bool hears = type == hearsOfEnds;
            if (hears) hearsOfEnds = nullptr; // Once, should the type be named twice.
            world.StoreOf(*type).watchers.push_back({this, word.required, word.excluded, hears});
        }
    }
    CoverEntities(world._records.capacity());
    CoverRows();
    _cells.reserve(_coveredRows * (1 + _columns.size()));
    for (const Entity entity : living)
        if (Matches(entity)) Append(entity);
}

void FilterRows::CoverEntities(std::size_t count) {
    if (_rowOf.size() < count) _rowOf.resize(count, NoRow);
}

// Each row is a hole or the row of an entity that has a component of every required type, whose slots are not freed
// before the rows of an update are committed. Holes are fewer than one row in HolesShare, and so the smallest of
// those stores bounds the table.
void FilterRows::CoverRows() {
    std::size_t slots = std::numeric_limits<std::size_t>::max();
    for (const auto* types : {&_columns, &_with})
        for (const ComponentType* type : *types) slots = std::min(slots, _world.StoreOf(*type).SlotCount());
    _coveredRows = slots + slots / (HolesShare - 1) + 1;
    _arriving.reserve(slots);
    _hidden.reserve(slots);
}

bool FilterRows::Contains(Entity entity) const {
    const std::uint32_t row = RowOf(entity);
    return row != NoRow && _cells[row].entity == entity;
}

bool FilterRows::HasShape(const FilterShape& shape) const {
    return std::ranges::equal(_columns, shape.columns) && std::ranges::equal(_with, shape.with) &&
           std::ranges::equal(_without, shape.without);
}

// A table holds only entities that match, so one that didn't match before the change has no row to leave. Looking
// for its row would cost a trip to memory for each filter that it is still short of.
void FilterRows::Reconsider(Entity entity, int changedTypeId) {
    const ComponentBits& bits = _world._records[entity.index].components;
    if (!Matches(bits)) {
        ComponentBits before = bits;
        before[static_cast<std::size_t>(changedTypeId / 64)] ^= std::uint64_t{1} << (changedTypeId % 64);
        if (Matches(before)) Hide(entity);
    } else if (const std::uint32_t row = RowOf(entity); row == NoRow) {
        _arriving.push_back(entity);
        MarkChanged();
    } else if (!_cells[row].entity) {
        // It left and came back between two commits, so it keeps its place.
        Fill(row, entity);
    }
}

void FilterRows::Drop(Entity entity, const ComponentBits& had) {
    if (Matches(had)) Hide(entity);
}

void FilterRows::Hide(Entity entity) {
    if (!Contains(entity)) return;
    _cells[RowOf(entity)].entity = {};
    --_visibleCount;
    _hidden.push_back(entity);
    MarkChanged();
}

void FilterRows::Commit() {
    DropHiddenRows();
    _cells.reserve(_coveredRows * (1 + _columns.size()));
    for (const Entity entity : _arriving)
        if (_world.IsAlive(entity) && RowOf(entity) == NoRow && Matches(entity)) Append(entity);
    _arriving.clear();
    _isChanged = false;
}

bool FilterRows::Matches(Entity entity) const { return Matches(_world._records[entity.index].components); }

bool FilterRows::Matches(const ComponentBits& bits) const {
    return std::ranges::all_of(_tests, [&bits](const WordTest& test) {
        const std::uint64_t word = bits[test.word];
        return (word & test.required) == test.required && (word & test.excluded) == 0;
    });
}

std::uint32_t FilterRows::RowOf(Entity entity) const {
    return entity.index < _rowOf.size() ? _rowOf[entity.index] : NoRow;
}

void FilterRows::Fill(std::uint32_t row, Entity entity) {
    _cells[row].entity = entity;
    for (const ComponentType* type : _columns) _cells[++row].component = _world.StoreOf(*type).Find(entity.index);
    ++_visibleCount;
}

void FilterRows::Append(Entity entity) {
    const auto row = static_cast<std::uint32_t>(_cells.size());
    if (entity.index >= _rowOf.size()) _rowOf.resize(entity.index + 1, NoRow);
    _rowOf[entity.index] = row;
    _cells.resize(row + 1 + _columns.size());
    Fill(row, entity);
}

// A hidden row becomes a hole that every pass steps over, as it did while hidden. The holes are closed up only once
// they are a fair share of the table, so that a death in a big crowd doesn't move the whole table each time.
void FilterRows::DropHiddenRows() {
    for (const Entity entity : _hidden) {
        const std::uint32_t row = RowOf(entity);
        if (row == NoRow || _cells[row].entity) continue;
        _firstHole = std::min(_firstHole, row);
        _rowOf[entity.index] = NoRow;
        ++_holes;
    }
    _hidden.clear();

    const auto width = static_cast<std::uint32_t>(1 + _columns.size());
    if (_holes == 0 || _holes * HolesShare < _cells.size() / width) return;
    std::uint32_t kept = _firstHole;
    for (std::uint32_t row = kept + width; row < _cells.size(); row += width) {
        const Entity entity = _cells[row].entity;
        if (!entity) continue;
        std::copy_n(&_cells[row], width, &_cells[kept]);
        _rowOf[entity.index] = kept;
        kept += width;
    }
    _cells.resize(kept);
    _holes = 0;
    _firstHole = NoRow;
}

void FilterRows::MarkChanged() {
    if (!std::exchange(_isChanged, true)) _world._changedFilters.push_back(this);
}

} // namespace vg
