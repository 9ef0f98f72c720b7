#pragma once

#include "base/files/DataFolder.h"
#include "core/InstallCore.h"
#include "core/flow/AppRestart.h"
#include "tests/engine/support/EngineFixture.h"

namespace vg {

/// Outlives the engine, whose services write into it as they are destroyed.
struct TestDataFolder {
    TempFolder dataFiles;
    DataFolder dataFolder{dataFiles.Path()};
    AppRestart restart;
};

/// The engine with the core services registered. Add your own, then call `scope.Start()`.
class CoreFixture : protected TestDataFolder, public EngineFixture {
protected:
    CoreFixture() {
        scope.AddInstance(dataFolder);
        scope.AddInstance(restart);
        InstallCore(scope);
    }
};

} // namespace vg
