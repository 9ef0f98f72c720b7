/*
 * Refreshes a set of tables from the sheets or from a local file. A sheet read works on a copy of
 * the database and hands it to Replace at the end, so an exception on the way leaves the tables as
 * they were. A table that fails with a logged error doesn't hold back the new rows of the others.
 */
#include "tools/importer/SheetReader.h"

#include "base/files/Files.h"
#include "base/log/GameLogger.h"
#include "config/tables/SheetDatabaseSo.h"

#include <utility>

namespace vg {

// The loader gets its own copy of the import settings, while the tables are held by reference and
// must outlive this reader.
SheetReader::SheetReader(SheetDatabaseSo& tables, const ConfigurationSource& source, std::string sheetsFolder,
                         std::string localFile)
    : _tables(tables),
      _loader(SheetsService(std::move(sheetsFolder)), source.sheetImportConfig),
      _localFile(std::move(localFile)),
      _embeddedOnly(source.UseEmbeddedOnly()) {}

bool SheetReader::ReadAll() {
    if (_embeddedOnly) return true;
    SheetDatabase refreshed = _tables.database;
    const bool succeeded = _loader.ReadAll(refreshed);
    _tables.Replace(std::move(refreshed));
    return succeeded;
}

bool SheetReader::Read(std::string_view table) {
    SheetDatabase refreshed = _tables.database;
    const bool succeeded = _loader.ReadTable(table, refreshed);
    _tables.Replace(std::move(refreshed));
    return succeeded;
}

bool SheetReader::SaveToLocalFile() const {
    try {
        ReplaceFile(_localFile, _tables.database.Serialize());
        return true;
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "Failed to save data: {0}", error.what());
        return false;
    }
}

bool SheetReader::TryLoadFromLocalFile() {
    try {
        const std::optional<std::string> text = ReadFile(_localFile);
        if (!text) return false;
        // Parse runs before Replace, so a text that doesn't parse leaves the current tables in
        // place.
        _tables.Replace(SheetDatabase::Parse(*text));
        _tables.database.InitializeNonSerializedFields();
        return true;
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "Failed to load data: {0}", error.what());
        return false;
    }
}

} // namespace vg
