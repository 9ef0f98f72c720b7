#pragma once

#include "config/tables/ItemWeight.h"
#include "config/tables/TriggerEvent.h"
#include "config/tables/WaveConfig.h"
#include "core/enums/GameModeEnums.h"
#include "core/enums/SoundIds.h"
#include "core/pools/PoolSizes.h"

#include <optional>
#include <span>

namespace vg {

class World;

/// Which ways back from death a mode allows, one bit each.
enum class RevivalPermission {
    None = 0,
    /// By gear and runes, without asking.
    GameLogic = 1,
    /// Once a run, for an advert, gems or a revival coin.
    RevivalCoinOrOffer = 2,
};

constexpr RevivalPermission operator|(RevivalPermission a, RevivalPermission b) {
    return static_cast<RevivalPermission>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether `permission` holds the bit of `way`.
constexpr bool Allows(RevivalPermission permission, RevivalPermission way) {
    return (static_cast<int>(permission) & static_cast<int>(way)) != 0;
}

struct GameModeSettings {
    bool endOnDuration = false;
    bool endOnWavesComplete = true;
    RevivalPermission revival = RevivalPermission::GameLogic;
    bool showWaveHUD = true;
    bool useHighDensityXpBatching = false;
    bool useCorpseExplosionBatching = false;
    bool enableXpGeneration = true;
    bool trackQuests = true;
    bool includeMetaItems = true; ///< Whether evolution's starting choices are offered.
    bool allowAutoPlay = true;
    bool startingRerollEnabled = true;
    int startingRareSkills = 0;
    int startingEpicSkills = 0;
    int startingLegendarySkills = 0;
    int startingBargains = 0;
};

/// What a run pays at its end.
struct ChapterRewards {
    int coinsEarned = 0;
    int xpEarned = 0;
    int normalChestsCollected = 0;
    int goodChestsCollected = 0;
    int rareChestsCollected = 0;
    int epicChestsCollected = 0;
};

/// Factors on the strength of enemies.
struct EnemyMultipliers {
    /// The floor for factors that follow the player's own strength.
    static constexpr float Least = 0.01f;

    float health = 1;
    float damage = 1;
    bool operator==(const EnemyMultipliers&) const = default;
};

/// In thousandths.
struct BargainAppearChances {
    int boss = 0;
    int waveEnd = 0;
};

struct FTUEStep {
    std::string name;
    int number = 0;
};

/// The rule book of a run: its waves, how strong they are, how it ends and what it pays. It holds no state of the run.
class BaseWaveGameMode {
public:
    virtual ~BaseWaveGameMode() = default;

    [[nodiscard]] const GameModeSettings& Settings() const { return _settings; }
    [[nodiscard]] virtual GameModeType ModeType() const = 0;

    /// As the tables have them. Systems read ActiveWaves, whose zoom levels fit the screen.
    [[nodiscard]] std::span<const WaveConfig> GetActiveWaveConfigs() const { return _waves; }
    [[nodiscard]] std::span<const TriggerEvent> GetActiveTriggerEvents() const { return _triggerEvents; }
    [[nodiscard]] int GetStartingWaveGroup() const { return 1; }
    [[nodiscard]] virtual PoolSizes GetEnemyPoolSizes() const;
    /// As large as the enemy pools must be once enemies split as they die.
    [[nodiscard]] PoolSizes GetEnemyPoolSizesWithHalves() const;
    /// What the waves can bring at once, which bounds the views that come one for each enemy.
    [[nodiscard]] int GetMostEnemiesAbout() const;

    [[nodiscard]] virtual EnemyMultipliers GetWaveGroupMultipliers(int waveGroup) const;
    [[nodiscard]] virtual EnemyMultipliers GetChapterMultipliers() const { return {}; }

    /// All zero when the tables have no row to go by.
    [[nodiscard]] const ItemWeight& GetItemWeight() const { return _itemWeight; }
    /// Whether the mode has a row of item odds of its own, even one of all zeros.
    [[nodiscard]] bool HasItemWeight() const { return _hasItemWeight; }
    [[nodiscard]] const ItemWeight& GetBargainWeights() const { return _itemWeight; }
    [[nodiscard]] virtual BargainAppearChances GetBargainAppearChances() const { return {}; }
    /// The items that the hero starts with.
    [[nodiscard]] virtual std::vector<std::string> GetStartingSkillIds(std::string_view selectedHeroId) const;

    [[nodiscard]] virtual std::string GetLevelType() const { return "Open"; }
    /// Empty when there is none.
    [[nodiscard]] virtual std::string GetBackgroundImageId() const { return {}; }
    [[nodiscard]] virtual MusicId GetMusicId() const { return MusicId::CoinCave; }

    /// The coins that the mode's enemies carry between them.
    [[nodiscard]] virtual int CoinReward() const { return 0; }
    [[nodiscard]] virtual ChapterRewards GetGameEndRewards(World&) const { return {}; }

    [[nodiscard]] virtual std::optional<FTUEStep> TryGetWaveCompletionFtueStep(int /*completedWave*/) const {
        return {};
    }
    [[nodiscard]] virtual std::optional<int> GetAnalyticsChapter() const { return {}; }
    [[nodiscard]] virtual std::string GetAnalyticsChapterType() const;

protected:
    static int CollectedCoins(World& world);

    GameModeSettings _settings;
    std::vector<WaveConfig> _waves;
    std::vector<TriggerEvent> _triggerEvents;
    ItemWeight _itemWeight;
    bool _hasItemWeight = false;
};

} // namespace vg
