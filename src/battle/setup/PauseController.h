#pragma once

#include "battle/context/IPauseController.h"

#include <string>

namespace vg {

/// Keeps the set of reasons for which a battle is paused.
class PauseController final : public IPauseController {
public:
    [[nodiscard]] bool IsPaused() const override { return _activePauseReasons != 0; }
    void AddPause(PauseReason reason) override;
    void RemovePause(PauseReason reason) override;
    [[nodiscard]] bool HasPauseReason(PauseReason reason) const override;
    void ClearAllPauses() override { _activePauseReasons = 0; }

private:
    [[nodiscard]] std::string ListReasons() const;

    unsigned _activePauseReasons = 0; ///< One bit for each.
};

} // namespace vg
