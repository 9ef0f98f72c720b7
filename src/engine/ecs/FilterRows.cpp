#include "engine/ecs/FilterRows.h"

#include "engine/ecs/World.h"

#include <algorithm>

namespace vg {

FilterRows& FilterRows::Of(World& world, const FilterShape& shape) { return world.RowsOf(shape); }

FilterRows::FilterRows(World& world, const FilterShape& shape, std::span<const Entity> living)
    : _world(world),
      _columns(shape.columns.begin(), shape.columns.end()),
      _with(shape.with.begin(), shape.with.end()),
      _without(shape.without.begin(), shape.without.end()) {
    for (const ComponentTypes types : {shape.columns, shape.with, shape.without})
        for (const ComponentType* type : types) world.StoreOf(*type).watchers.push_back(this);
    for (const Entity entity : living)
        if (Matches(entity)) Append(entity);
}

bool FilterRows::Contains(Entity entity) const {
    const std::uint32_t row = RowOf(entity);
    return row != NoRow && _cells[row].entity == entity;
}

bool FilterRows::HasShape(const FilterShape& shape) const {
    return std::ranges::equal(_columns, shape.columns) && std::ranges::equal(_with, shape.with) &&
           std::ranges::equal(_without, shape.without);
}

void FilterRows::Reconsider(Entity entity) {
    if (!Matches(entity)) {
        Hide(entity);
    } else if (const std::uint32_t row = RowOf(entity); row == NoRow) {
        _arriving.push_back(entity);
        MarkChanged();
    } else if (!_cells[row].entity) {
        // It left and came back between two commits, so it keeps its place.
        Fill(row, entity);
    }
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
    for (const Entity entity : _arriving)
        if (_world.IsAlive(entity) && RowOf(entity) == NoRow && Matches(entity)) Append(entity);
    _arriving.clear();
    _isChanged = false;
}

bool FilterRows::Matches(Entity entity) const {
    const auto& bits = _world._records[entity.index].components;
    const auto has = [&bits](const ComponentType* type) {
        return (bits[static_cast<std::size_t>(type->id / 64)] >> (type->id % 64) & 1) != 0;
    };
    return std::ranges::all_of(_with, has) && std::ranges::all_of(_columns, has) && std::ranges::none_of(_without, has);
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
