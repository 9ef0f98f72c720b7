#pragma once

#include "tools/importer/SheetDatabaseLoader.h"

#include <string>
#include <string_view>

namespace vg {

class SheetDatabaseSo;

/// The developer's way of refreshing a set of tables from the sheets, and of keeping them in a file.
class SheetReader final {
public:
    SheetReader(SheetDatabaseSo& tables, const ConfigurationSource& source, std::string sheetsFolder,
                std::string localFile);

    /// False when a table failed, which is logged. Reads nothing when the source allows only the baked tables.
    [[nodiscard]] bool ReadAll();
    /// Reads one of the loader's `TableNames` anew and leaves the other tables as they are. False when it failed, which
    /// is logged and keeps what the table held.
    [[nodiscard]] bool Read(std::string_view table);

    /// A failure is logged, and leaves an earlier file whole.
    [[nodiscard]] bool SaveToLocalFile() const;
    [[nodiscard]] bool Save() const { return SaveToLocalFile(); }
    /// Replaces all tables. False when there is no file, or it can't be read, which is logged.
    bool TryLoadFromLocalFile();

    const SheetDatabaseLoader& Loader() const { return _loader; }

private:
    SheetDatabaseSo& _tables;
    SheetDatabaseLoader _loader;
    std::string _localFile;
    bool _embeddedOnly;
};

} // namespace vg
