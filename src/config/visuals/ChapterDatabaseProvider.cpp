/*
 * Resolves the chapter icon database once after login and settles one shared task with the
 * outcome.
 */
#include "config/visuals/ChapterDatabaseProvider.h"

#include "base/log/GameLogger.h"
#include "config/visuals/ChapterIconDatabaseSo.h"

#include <exception>

namespace vg {

void ChapterDatabaseProvider::OnBootstrapLoginCompleted(const std::string&) { (void)InitializeAsync(); }

Future<> ChapterDatabaseProvider::InitializeAsync() {
    if (_database) return {};
    if (_started) return _load.GetFuture();
    _started = true;
    try {
        // Dereferencing the lazy handle is what fetches the database, so anything it throws is
        // caught here and passed to the waiters.
        _database = &*_deps.icons;
    } catch (...) {
        _load.Fail(std::current_exception());
        return _load.GetFuture();
    }
    GameLogger::Log("ASSETS", "[ChapterDatabaseProvider] Loaded {0}", AssetKey);
    _load.Complete();
    return _load.GetFuture();
}

} // namespace vg
