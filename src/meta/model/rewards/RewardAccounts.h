#pragma once

namespace vg {

class ChoiceChestDataRepo;
class EnergyRepo;
class EquipmentDataRepo;
class HeroDataRepo;
class InventoryDataRepo;
class ItemWheelDataRepo;
class PvpArenaDataRepo;
class RuneDataRepo;
class TreasureHuntDataRepo;
class ZadireduBoardDataRepo;

/// The saved records that a reward can be paid into: the player's own things, and the currencies that the events and
/// the arena keep.
struct RewardAccounts {
    InventoryDataRepo& inventory;
    EquipmentDataRepo& equipment;
    EnergyRepo& energy;
    ChoiceChestDataRepo& chests;
    RuneDataRepo& runes;
    HeroDataRepo& heroes;
    ItemWheelDataRepo& itemWheel;
    ZadireduBoardDataRepo& diceBoard;
    TreasureHuntDataRepo& treasureHunt;
    PvpArenaDataRepo& arena;
};

} // namespace vg
