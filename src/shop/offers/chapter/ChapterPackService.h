#pragma once

#include "core/boot/BootListeners.h"
#include "shop/store/IapService.h"

#include <optional>
#include <span>

namespace vg {

class IapDataRepo;
class PlayerDataRepo;
class RewardFactory;
class SegmentationService;
struct ChapterPackConfig;
struct PackTierConfig;

/// One-time bundles that unlock as the player clears chapters: which exist, which are open, bought, or meant for the
/// player's segment.
class ChapterPackService final : public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        const IapDataRepo& purchases;
        const PlayerDataRepo& player;
        const SegmentationService& segments;
        const ChapterPackConfig& section;
    };
    explicit ChapterPackService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;

    [[nodiscard]] bool IsFeatureEnabled() const;
    [[nodiscard]] std::span<const PackTierConfig> GetPacks() const;
    [[nodiscard]] const PackTierConfig* TryGetPackConfig(std::string_view sku) const;
    [[nodiscard]] bool IsPackUnlocked(std::string_view sku) const;
    [[nodiscard]] bool IsPackPurchased(std::string_view sku) const;
    [[nodiscard]] bool IsPackInSegmentFilterRange(std::string_view sku) const;
    [[nodiscard]] bool IsIndexInSegmentFilterRange(int packIndex) const;
    /// Open and not yet bought, for the player's segment, by the chapter that opens them.
    [[nodiscard]] std::vector<const PackTierConfig*> GetAvailablePacks() const;
    /// The pack indexes, both ends included, that the shelf may open on; all of them when no range names the segment.
    [[nodiscard]] std::pair<int, int> GetOpeningRange() const;

private:
    [[nodiscard]] std::optional<int> IndexOf(std::string_view sku) const;

    Deps _deps;
    const ChapterPackConfig* _config = nullptr;
};

/// Grants a pack's contents when its purchase is delivered.
class ChapterPackPurchaseService final : public IPurchaseListener, public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        const RewardFactory& rewards;
        RewardGrantService& grants;
        const ChapterPackConfig& section;
    };
    explicit ChapterPackPurchaseService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;
    std::string_view PurchaseListenerName() const override { return "chapter_packs"; }
    PurchaseGrant OnPurchaseCompleted(const std::string& productId) override;

private:
    Deps _deps;
    const ChapterPackConfig* _config = nullptr;
};

} // namespace vg
