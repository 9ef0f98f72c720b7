#pragma once

namespace vg {

class ChoiceChestDataRepo;
class EnergyRepo;
class EquipmentDataRepo;
class HeroDataRepo;
class InventoryDataRepo;
class RuneDataRepo;

/// The saved records of the player's own things that a reward can be paid into. A feature that keeps a kind of its
/// own in its record registers the payer of that kind (`AddRewardPayer`) in place of a field here.
struct RewardAccounts {
    InventoryDataRepo& inventory;
    EquipmentDataRepo& equipment;
    EnergyRepo& energy;
    ChoiceChestDataRepo& chests;
    RuneDataRepo& runes;
    HeroDataRepo& heroes;
};

} // namespace vg
