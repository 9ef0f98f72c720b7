#pragma once

#include "config/tables/SheetDatabase.h"

#include <utility>
#include <vector>

namespace vg {

/// Holds the tables in force: the baked ones, until a download takes their place.
class SheetDatabaseSo final {
public:
    SheetDatabaseSo() = default;
    explicit SheetDatabaseSo(SheetDatabase baked) : database(std::move(baked)) {}

    /// References to `database` see the new tables. Rows of the old ones stay alive, so that a pointer taken before
    /// the configuration was final goes stale but never dangles.
    void Replace(SheetDatabase tables) { _retired.push_back(std::exchange(database, std::move(tables))); }

    SheetDatabase database;

private:
    std::vector<SheetDatabase> _retired;
};

} // namespace vg
