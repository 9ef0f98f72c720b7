#pragma once

#include "tools/importer/SheetDatabaseLoader.h"

#include <string>

namespace vg {

class SheetDatabaseSo;

/// The developer's way of refreshing a set of tables from the sheets, and of keeping them in a file.
class SheetReader final {
public:
    SheetReader(SheetDatabaseSo& tables, const ConfigurationSource& source, std::string sheetsFolder,
                std::string localFile);

    /// False when a table failed, which is logged. Reads nothing when the source allows only the baked tables.
    [[nodiscard]] bool ReadAll();

    /// A failure is logged, and leaves an earlier file whole.
    [[nodiscard]] bool SaveToLocalFile() const;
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
