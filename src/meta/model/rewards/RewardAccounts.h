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

/// Every saved record that a reward can be paid into.
struct RewardAccounts {
    InventoryDataRepo& inventory;
    EquipmentDataRepo& equipment;
    EnergyRepo& energy;
    ChoiceChestDataRepo& chests;
    RuneDataRepo& runes;
    HeroDataRepo& heroes;
    ItemWheelDataRepo& wheel;
    ZadireduBoardDataRepo& board;
    TreasureHuntDataRepo& hunt;
    PvpArenaDataRepo& arena;
};

} // namespace vg
