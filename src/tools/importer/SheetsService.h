#pragma once

#include "tools/importer/SheetRow.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vg {

/// A folder of CSV files, read as the tabs of one spreadsheet; its sub-folders are further documents.
class SheetsService final {
public:
    explicit SheetsService(std::string folder) : _folder(std::move(folder)) {}

    /// The rows of a range such as "Enemies!A2:U" or "Enemies!A2:U10", without the empty ones at its end. Throws for a
    /// malformed range, and for a sheet that is missing or isn't CSV.
    std::vector<SheetRow> GetRows(std::string_view range) const;

    /// A document of its own: the folder of that name inside this one.
    SheetsService Document(std::string_view id) const { return SheetsService(_folder + "/" + std::string(id)); }

private:
    std::string _folder;
};

} // namespace vg
