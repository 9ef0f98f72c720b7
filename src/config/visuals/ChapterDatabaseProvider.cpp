#include "config/visuals/ChapterDatabaseProvider.h"

#include "base/log/GameLogger.h"
#include "config/visuals/ChapterIconDatabaseSo.h"

namespace vg {

void ChapterDatabaseProvider::OnBootstrapLoginCompleted(const std::string&) { WaitReady(); }

const ChapterIconDatabaseSo& ChapterDatabaseProvider::WaitReady() {
    if (_database) return *_database;
    _database = &*_deps.icons;
    GameLogger::Log("ASSETS", "[ChapterDatabaseProvider] Loaded {0}", AssetKey);
    return *_database;
}

} // namespace vg
