#pragma once

#include <future>

namespace vg {

class AssetFiles;
class Scope;
struct SheetDatabase;

/// The tables, the remote settings, their loading, the effect files and every designer asset. Only the loading needs
/// more of the scope than `AssetFiles`.
void InstallConfig(Scope& scope);

/// The loaders of the effect files, instances of this scope's own, which read their files on their first question. The
/// root has them, and a battle and a match have theirs again.
void InstallEffectFiles(Scope& scope);

/// The tables that ship with the game, read and ready for use. Needs nothing but the files, so that it can run before
/// any service exists.
SheetDatabase LoadShippedTables(const AssetFiles& files);

/// Has the scope take its shipped tables from `tables`, which someone else is loading, in place of loading them itself.
/// For after `InstallConfig`.
void InstallTablesLoadedAhead(Scope& scope, std::future<SheetDatabase> tables);

} // namespace vg
