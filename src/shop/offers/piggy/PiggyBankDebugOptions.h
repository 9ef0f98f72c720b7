#pragma once

#include "core/diagnostics/DebugOptions.h"

namespace vg {

class PiggyBankDataRepo;
class PiggyBankService;

/// The developer's options of the piggy bank: its fill, its break window and its cooldown.
class PiggyBankDebugOptions final : public IDebugOptionSource {
public:
    struct Deps {
        PiggyBankDataRepo& data;
        PiggyBankService& service;
    };
    explicit PiggyBankDebugOptions(Deps deps) : _deps(deps) {}

    std::vector<DebugOption> DebugOptions() override;
    void SetFill();
    void ExpireBreakWindow();

private:
    Deps _deps;
    int _fillPercent = 50;
};

} // namespace vg
