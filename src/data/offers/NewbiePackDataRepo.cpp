/*
 * Keeps one claim state per starter pack, found by its sku, with a flag for each of three reward
 * days. Claim reads work on a copy and add nothing, while setting a day first makes sure that the
 * pack has an entry. When a file lists a pack twice, the copies are folded into one.
 */
#include "data/offers/NewbiePackDataRepo.h"

#include "data/common/Entries.h"

namespace vg {
namespace {

constexpr bool StarterPackClaimState::* Days[] = {
    &StarterPackClaimState::day1Claimed, &StarterPackClaimState::day2Claimed, &StarterPackClaimState::day3Claimed};

bool IsRewardDay(int day) { return day >= 1 && day <= std::ssize(Days); }

} // namespace

// The range test must come first, as day 0 would index Days at -1.
bool StarterPackClaimState::IsDayClaimed(int day) const { return IsRewardDay(day) && this->*Days[day - 1]; }

bool NewbiePackDataRepo::MendDamage() {
    // Without it a day claimed on the first copy could be claimed again once that copy is reset.
    const std::size_t copies = MergeRepeated(_runtimeData.claimStates, &StarterPackClaimState::sku,
                                             [](StarterPackClaimState& state, const StarterPackClaimState& copy) {
                                                 for (const auto day : Days) state.*day = state.*day || copy.*day;
                                             });
    WarnMerged("claimStates", copies, "keeping each day that any of its copies claimed");
    return copies > 0;
}

std::optional<StarterPackClaimState> NewbiePackDataRepo::GetClaimState(std::string_view sku) const {
    return CopyEntry(_runtimeData.claimStates, &StarterPackClaimState::sku, sku);
}

void NewbiePackDataRepo::EnsureClaimState(std::string_view sku) {
    if (FindState(sku)) return;
    // Adding may move the entries, so a pointer from FindState must not be kept across this call.
    _runtimeData.claimStates.push_back({std::string(sku)});
    Commit();
}

bool NewbiePackDataRepo::IsDayClaimed(std::string_view sku, int day) const {
    const auto state = GetClaimState(sku);
    return state && state->IsDayClaimed(day);
}

bool NewbiePackDataRepo::SetDayClaimed(std::string_view sku, int day, bool claimed) {
    EnsureClaimState(sku);
    if (!IsRewardDay(day)) return false;
    Store(FindState(sku)->*Days[day - 1], claimed);
    return true;
}

void NewbiePackDataRepo::ResetClaimState(std::string_view sku) {
    // Only the sku is given, so the three flags fall back to false and the entry stays in the
    // list.
    if (StarterPackClaimState* state = FindState(sku)) Store(*state, {state->sku});
}

StarterPackClaimState* NewbiePackDataRepo::FindState(std::string_view sku) {
    return FindEntry(_runtimeData.claimStates, &StarterPackClaimState::sku, sku);
}

} // namespace vg
