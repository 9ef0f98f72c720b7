#pragma once

#include "data/common/ClaimedSet.h"
#include "data/common/QuestCounters.h"
#include "data/store/DataRepo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// A repository whose record lasts one season: `activeSeasonId` says which, and `activeAttachmentName` which variant
/// of the configuration it runs with.
template <class T> class SeasonRepo : public DataRepo<T> {
public:
    using DataRepo<T>::DataRepo;

    /// Takes another variant within the same season, and keeps all progress.
    virtual void SwapAttachment(std::string attachmentName) {
        this->Store(this->_runtimeData.activeAttachmentName, std::move(attachmentName));
    }

protected:
    /// Replaces the record with a new one for this season, which the caller may go on to fill.
    T& StartSeason(std::string seasonId, std::string attachmentName) {
        T season;
        season.dataVersion = this->_runtimeData.dataVersion;
        season.activeSeasonId = std::move(seasonId);
        season.activeAttachmentName = std::move(attachmentName);
        this->Store(this->_runtimeData, std::move(season));
        return this->_runtimeData;
    }
};

/// A season with a task list and a track of milestones.
template <class T> class TimedEventRepo : public SeasonRepo<T> {
public:
    using SeasonRepo<T>::SeasonRepo;

    /// The lifetime counter when the season began; tasks count from there.
    std::int64_t GetQuestSnapshot(ChallengeType type) const { return this->_runtimeData.questSnapshots.Get(type); }
    /// Snapshots are taken together: the caller commits once it has set them all.
    void SetQuestSnapshot(ChallengeType type, std::int64_t value) {
        this->_runtimeData.questSnapshots.Ensure(type) = value;
    }

    bool IsQuestClaimed(std::string_view id) const { return this->_runtimeData.claimedQuestIds.contains(id); }
    void ClaimQuest(std::string_view id) { this->CommitIf(this->_runtimeData.claimedQuestIds.insert(id)); }

    bool IsMilestoneClaimed(int index) const { return this->_runtimeData.claimedMilestoneIndices.contains(index); }
    void ClaimMilestoneStep(int index) { this->CommitIf(this->_runtimeData.claimedMilestoneIndices.insert(index)); }

protected:
    template <class Step>
    bool HasUnclaimedStep(const std::vector<Step>& steps, int Step::* required, int progress) const {
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i].*required <= progress && !IsMilestoneClaimed(static_cast<int>(i))) return true;
        return false;
    }
};

} // namespace vg
