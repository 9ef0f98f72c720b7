#pragma once

#include "base/container/Resolver.h"
#include "base/tasks/Task.h"
#include "core/boot/BootListeners.h"

namespace vg {

struct ChapterIconDatabaseSo;

/// Reads the chapters' icons once the player has logged in, and lets the chapter screens wait for them.
class ChapterDatabaseProvider final : public IBootstrapLoginListener {
public:
    static constexpr std::string_view AssetKey = "ChapterIconDatabase";

    struct Deps {
        Lazy<ChapterIconDatabaseSo> icons;
    };
    explicit ChapterDatabaseProvider(Deps deps) : _deps(deps) {}

    void OnBootstrapLoginCompleted(const std::string& userId) override;
    /// Starts the read on the first call, and hands every caller the same result. A failed read fails every waiter
    /// and is not tried again.
    Future<> InitializeAsync();
    Future<> WaitReadyAsync() { return InitializeAsync(); }
    bool IsReady() const { return _database != nullptr; }
    /// Null until they are read.
    const ChapterIconDatabaseSo* Database() const { return _database; }

private:
    Deps _deps;
    const ChapterIconDatabaseSo* _database = nullptr;
    TaskSource<> _load;
    bool _started = false;
};

} // namespace vg
