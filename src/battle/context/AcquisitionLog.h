#pragma once

#include "base/containers/StringMap.h"
#include "core/enums/AcquiredEntry.h"

#include <span>
#include <string_view>
#include <vector>

namespace vg {

struct BargainConfig;
struct Item;
struct SheetDatabase;

/// Every item and bargain that the hero has gained in this run, in order. An id gained twice stands there twice.
class AcquisitionLog final {
public:
    /// What every hero starts with. It does nothing, and is never shown.
    static constexpr std::string_view DefaultItemId = "item_default";

    struct Deps {
        const SheetDatabase& tables;
    };
    explicit AcquisitionLog(Deps deps);

    void AddAcquiredEntry(std::string id, AcquiredEntryType type);
    /// Every copy of it.
    void RemoveAcquiredItem(std::string_view id);
    /// The bargains stay.
    void ClearAcquiredItems();
    void RestoreAcquiredEntries(std::vector<AcquiredEntry> entries);

    [[nodiscard]] const std::vector<AcquiredEntry>& GetAcquiredEntries() const { return _entries; }
    /// The reference follows later changes.
    [[nodiscard]] const std::vector<std::string>& GetAcquiredItemIds(AcquiredEntryType type) const {
        return type == AcquiredEntryType::Item ? _itemIds : _bargainIds;
    }
    /// The rows of the items and bargains that `GetAcquiredItemIds` lists, in its order, read as each was gained. An
    /// id that the tables lack has an empty row, which does nothing.
    [[nodiscard]] std::span<const Item* const> GetAcquiredItemRows() const { return _itemRows; }
    [[nodiscard]] std::span<const BargainConfig* const> GetAcquiredBargainRows() const { return _bargainRows; }
    [[nodiscard]] bool HasAcquiredItem(std::string_view id) const;
    /// Whether there is anything to list besides the default item.
    [[nodiscard]] bool HasAnythingToShow() const;

    /// An item's skill types, from the lookup built with the log; none for an id that it lacks.
    [[nodiscard]] std::span<const std::string> GetItemTypes(std::string_view itemId) const;

private:
    void RebuildIds();
    /// Each item's skill types by its id. A row with no id or no types is left out; of rows that share an id, the
    /// later one holds.
    void BuildItemTypesLookup();

    const SheetDatabase& _tables;
    std::vector<AcquiredEntry> _entries;
    std::vector<std::string> _itemIds;
    std::vector<std::string> _bargainIds;
    std::vector<const Item*> _itemRows;
    std::vector<const BargainConfig*> _bargainRows;
    StringMap<const std::vector<std::string>*> _itemTypesByItemId;
};

} // namespace vg
