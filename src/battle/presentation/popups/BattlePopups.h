#pragma once

#include "battle/context/IBattlePopups.h"

namespace vg {

class AcquisitionLog;
class PopupLoader;
struct SheetDatabase;

/// Opens the popups of a run, and hands back what the player decided in them.
class BattlePopups final : public IBattlePopups {
public:
    struct Deps {
        PopupLoader& popups;
        const AcquisitionLog& acquisitions;
        const SheetDatabase& tables;
    };
    explicit BattlePopups(Deps deps) : _deps(deps) {}

    Task<RevivalMethod> ShowRevival(RevivalPopupData data) override;
    Task<RevivalMethod> ShowRevivalAdFree(RevivalAdFreePopupData data) override;
    Task<RevivalMethod> ShowRevivalPack(RevivalPackPopupData data) override;
    Task<> ShowBossResume(BossResumePopupData data) override;
    Task<bool> ShowWinLose(WinLosePopupData data) override;
    Task<> ShowObtainedItems() override;

private:
    Deps _deps;
};

} // namespace vg
