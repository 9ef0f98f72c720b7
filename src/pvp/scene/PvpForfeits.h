#pragma once

#include "base/tasks/Task.h"

namespace vg {

class IPvpResultSubmitter;
class TaskScope;

/// Reports a lost match from the root scope, so that the report goes on after the match's scene has gone.
class PvpForfeits final {
public:
    struct Deps {
        TaskScope& tasks;
        IPvpResultSubmitter& results;
    };
    explicit PvpForfeits(Deps deps) : _deps(deps) {}

    void Forfeit();

private:
    Task<> ReportDefeat();

    Deps _deps;
};

} // namespace vg
