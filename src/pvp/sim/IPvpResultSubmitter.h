#pragma once

#include "base/tasks/Task.h"

#include <string>
#include <vector>

namespace vg {

/// Who hears how a match went: each round, each round's items, and the result.
class IPvpResultSubmitter {
public:
    virtual ~IPvpResultSubmitter() = default;

    /// True when the result was accepted.
    virtual Task<bool> SubmitResultAsync(bool victory) = 0;
    /// The player leaves without a confirmed report, or a forfeit could not be reported.
    virtual void AbandonResult() = 0;
    virtual void RecordRoundResult(int roundNumber, bool playerWon) = 0;
    /// `heroSlot` counts from 1.
    virtual void RecordRoundItems(int roundNumber, int heroSlot, std::vector<std::string> itemIds) = 0;
};

/// For a match that reports nowhere: a test match, or one before the arena exists.
class Pvp_NoopResultSubmitter final : public IPvpResultSubmitter {
public:
    Task<bool> SubmitResultAsync(bool) override { co_return true; }
    void AbandonResult() override {}
    void RecordRoundResult(int, bool) override {}
    void RecordRoundItems(int, int, std::vector<std::string>) override {}
};

} // namespace vg
