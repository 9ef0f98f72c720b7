/*
 * Registers each visual asset with the scope as a pair of a type and an asset name. No
 * registration uses the result of another, so their order, close to alphabetical, serves the
 * reader alone. To add an asset, include the header that declares its type and give its name here.
 */
#include "config/InstallVisualAssets.h"

#include "config/loading/DesignerAsset.h"
#include "config/visuals/AvatarDatabaseSo.h"
#include "config/visuals/BackgroundTextureConfigSo.h"
#include "config/visuals/BattleAnimationTimings.h"
#include "config/visuals/ChapterIconDatabaseSo.h"
#include "config/visuals/ConfirmationButtonSpriteConfig.h"
#include "config/visuals/HeroVisualConfig.h"
#include "config/visuals/ItemVisuals.h"
#include "config/visuals/LeagueIconDatabaseSo.h"
#include "config/visuals/LimitedTimeOfferBadgeSpriteRegistrySo.h"
#include "config/visuals/LuckyTrainVisuals.h"
#include "config/visuals/MeleeIndicatorColorConfig.h"
#include "config/visuals/MergeAnimationColors.h"
#include "config/visuals/OffScreenTrackableIconsSo.h"
#include "config/visuals/QualityColors.h"
#include "config/visuals/RuneSwapCardConfig.h"
#include "config/visuals/StrikeVisuals.h"
#include "config/visuals/TreasureTowerViewConfigSo.h"
#include "config/visuals/WinLosePopupAnimationConfig.h"

namespace vg {

void InstallVisualAssets(Scope& scope) {
    // The name is plain text beside the type. Renaming the class leaves the lookup as it was,
    // while renaming the asset calls for a change here. Usually the name is the type's without
    // "So".
    AddDesignerAsset<AvatarDatabaseSo>(scope, "AvatarDatabase");
    AddDesignerAsset<BackgroundTextureConfigSo>(scope, "BackgroundTextureConfig");
    // No header above carries this type's name; it arrives through one of the others. The same
    // goes for several types below, so an include that seems unused may still be needed.
    AddDesignerAsset<BargainRarityConfigSo>(scope, "BargainRarityConfig");
    AddDesignerAsset<BossComingIndicatorConfig>(scope, "BossComingIndicatorConfig");
    AddDesignerAsset<ChapterDatabaseSo>(scope, "ChapterDatabase");
    AddDesignerAsset<ChapterIconDatabaseSo>(scope, "ChapterIconDatabase");
    AddDesignerAsset<ConfirmationButtonSpriteConfig>(scope, "ConfirmationButtonSpriteConfig");
    AddDesignerAsset<DamageAnimConfigSo>(scope, "DamageAnimConfig");
    // A type that doesn't end in "So" normally lends its whole name to the asset.
    AddDesignerAsset<HeroVisualConfig>(scope, "HeroVisualConfig");
    AddDesignerAsset<ItemIconDatabaseSo>(scope, "ItemIconDatabase");
    AddDesignerAsset<ItemRarityConfigSo>(scope, "ItemRarityConfig");
    AddDesignerAsset<ItemSelectionParticleGradientConfigSo>(scope, "ItemSelectionParticleGradientConfig");
    AddDesignerAsset<LeagueIconDatabaseSo>(scope, "LeagueIconDatabase");
    AddDesignerAsset<LimitedTimeOfferBadgeSpriteRegistrySo>(scope, "LimitedTimeOfferBadgeSpriteRegistry");
    AddDesignerAsset<LightningStrikeAnimConfigSo>(scope, "LightningStrikeAnimConfig");
    // The type and the asset both say "Luck", while the next pair says "Lucky". The two spellings
    // belong to different assets, so neither can be inferred from the other.
    AddDesignerAsset<LuckTrainAnimationConfig>(scope, "LuckTrainAnimationConfig");
    AddDesignerAsset<LuckyTrainItemBackgroundSo>(scope, "LuckyTrainItemBackground");
    AddDesignerAsset<MeleeIndicatorColorConfig>(scope, "MeleeIndicatorColorConfig");
    // An exception to the naming pattern: the asset's name is shorter than the type's and leaves
    // out "Rarity" and "Config".
    AddDesignerAsset<MergeAnimationRarityColorConfig>(scope, "MergeAnimationColors");
    // A separate asset from the next one, although the names differ only by "Rot".
    AddDesignerAsset<MeteorStrikeRotViewConfigSo>(scope, "MeteorStrikeRotViewConfig");
    AddDesignerAsset<MeteorStrikeViewConfigSo>(scope, "MeteorStrikeViewConfig");
    AddDesignerAsset<OffScreenTrackableIconsSo>(scope, "OffScreenTrackableIcons");
    AddDesignerAsset<QualityColors>(scope, "QualityColors");
    // Names the same asset as MergeAnimationRarityColorConfig above, under a second type. A change
    // to the asset's name or layout has to suit both types.
    AddDesignerAsset<RuneMergeAnimationRarityColorConfig>(scope, "MergeAnimationColors");
    AddDesignerAsset<RuneSwapCardConfig>(scope, "RuneSwapCardConfig");
    AddDesignerAsset<TreasureTowerViewConfigSo>(scope, "TreasureTowerViewConfig");
    AddDesignerAsset<WaveIndicatorAnimationConfig>(scope, "WaveIndicatorAnimationConfig");
    AddDesignerAsset<WinLosePopupAnimationConfig>(scope, "WinLosePopupAnimationConfig");
}

} // namespace vg
