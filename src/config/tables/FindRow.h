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

/// The same, or else an empty row, which lasts as long as the program: for a key that stands for nothing.
template <class Row, class Field, class Key>
[[nodiscard]] const Row& FindRowOrEmpty(const std::vector<Row>& rows, Field Row::* field, const Key& key) {
    static const Row Empty{};
    const Row* row = FindRow(rows, field, key);
    return row ? *row : Empty;
}

} // namespace vg
