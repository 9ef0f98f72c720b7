#pragma once

#include <vector>

namespace vg {

/// The first row whose `field` equals `key`, or null: `FindRow(database.enemies, &Enemy::id, "bat")`.
template <class Row, class Field, class Key>
[[nodiscard]] const Row* FindRow(const std::vector<Row>& rows, Field Row::* field, const Key& key) {
    for (const Row& row : rows)
        if (row.*field == key) return &row;
    return nullptr;
}

} // namespace vg
