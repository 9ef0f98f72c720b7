/*
 * Gathers a player's loadout into one record and shows it in the info popup. The local path reads
 * the player's own repos directly; the remote path fetches an arena profile under a time limit,
 * converts it to a match side and folds its stats through the match's stat builder.
 * ShowPlayerAsync joins the fetch, the loading overlay and the popup. A failed fetch reaches it as
 * an empty optional, which it turns into a message and a false result.
 */
#include "pvp/profiles/PlayerLoadoutService.h"

#include "backend/cloud/CloudSyncService.h"
#include "base/Error.h"
#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "base/tasks/When.h"
#include "config/tables/SheetDatabaseExtensions.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/pvp/PvpLineupDataRepo.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/model/loadout/IPlayerStatService.h"
#include "meta/screens/profile/PlayerInfoPopup.h"
#include "meta/services/heroes/HeroService.h"
#include "meta/services/profile/ProfileService.h"
#include "pvp/arena/ArenaBackendService.h"
#include "pvp/arena/PvpLineupService.h"
#include "pvp/setup/Pvp_StatBuilder.h"

#include <algorithm>
#include <map>

namespace vg {
namespace {

constexpr std::string_view DefaultHero = "hero_joe";

// Narrows a 64-bit power to an int without wrapping: -5 becomes 0, and 3,000,000,000 becomes
// 2,147,483,647.
int Clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

PlayerLoadout PlayerLoadoutService::BuildLocalPlayer() const {
    const PlayerStats stats = _deps.stats.GetPlayerStats();
    PlayerLoadout loadout{.displayName = _deps.profile.GetDisplayName(),
                          .avatarKey = _deps.profile.GetAvatarKey(),
                          .xpLevel = std::max(GetLevelFromXp(_deps.tables.database, _deps.inventory.GetData().exp), 0),
                          .combatPower = Clamped(_deps.stats.GetCombatPower()),
                          .lineupPower = Clamped(_deps.stats.GetLineupPower()),
                          .totalDamage = stats.totalDamage,
                          .totalHealth = stats.totalHealth};
    const auto& owned = _deps.heroes.GetData().heroes;
    // The first hero marked as selected wins; with none marked, or no heroes owned, the preview
    // falls back to DefaultHero.
    const auto selected = std::ranges::find_if(owned, &HeroData::selected);
    loadout.previewHeroId = selected != owned.end() ? selected->id : std::string(DefaultHero);
    for (const auto& item : _deps.equipment.GetData().items)
        if (item.IsEquipped) loadout.equipment.push_back({item.ItemId, item.Rarity, item.Level});
    for (const auto& rune : _deps.runes.GetData().items)
        if (rune.IsEquipped) loadout.runes.push_back({rune.RuneId, rune.Rarity, rune.EquippedSlotIndex});
    for (const std::string& id : _deps.lineup.GetLineupHeroIds()) {
        const HeroData* hero = _deps.heroes.FindHero(id);
        // A lineup id without a hero record still takes its place, shown at level 1 with 0 stars,
        // so the lineup keeps its length and order.
        loadout.lineupHeroes.push_back(
            {id, hero ? hero->heroLevel : 1, hero ? hero->starLevel : 0, _deps.heroService.GetTier(id)});
    }
    return loadout;
}

// Works from two forms of the same answer: the converted side gives the stats and the lineup, the
// raw snapshot gives the equipment and runes as sent.
std::optional<PlayerLoadout> PlayerLoadoutService::BuildRemotePlayer(const ArenaProfileDetailResponse& detail,
                                                                     std::string displayName,
                                                                     std::string avatarKey) const {
    const PvpSnapshotSideDto& snapshot = detail.side;
    if (snapshot.heroes.empty()) return std::nullopt;
    const PvpSideDto side = ToMatchSide(snapshot, detail.lineup);
    // The conversion has to leave both heroes and a loadout: the code below dereferences the
    // loadout and may take the first hero.
    if (side.heroes.empty() || !side.loadout) return std::nullopt;
    const std::vector<PvpFighterStats> fighters = _deps.statBuilder.BuildSide(side, {});
    PlayerLoadout loadout{.displayName = std::move(displayName),
                          .avatarKey = std::move(avatarKey),
                          .xpLevel = std::max(GetLevelFromXp(_deps.tables.database, detail.exp), 0),
                          .combatPower = Clamped(detail.combat_power),
                          .lineupPower = Clamped(detail.lineup_power)};
    // The totals come from the first fighter's effects alone, folded over the side's base damage
    // and base health. With no fighters they keep the record's defaults, and the rest of the
    // loadout is still shown.
    if (!fighters.empty()) {
        loadout.totalDamage =
            Pvp_StatBuilder::Fold(side.loadout->baseDamage, fighters.front().effects, StatType::Damage);
        loadout.totalHealth =
            Pvp_StatBuilder::Fold(side.loadout->baseHp, fighters.front().effects, StatType::MaxHealth);
    }
    loadout.previewHeroId = snapshot.selectedHeroId.empty() ? side.heroes.front().id : snapshot.selectedHeroId;
    // The pieces are shown as they were sent: a rarity that names none shows as none, where the fight's own reading
    // of the record, above, has already said so.
    for (const PvpEquipmentDto& item : snapshot.loadout.equipment)
        loadout.equipment.push_back(
            {item.id, ParseEnum<EquipmentRarity>(item.rarity, LetterCase::Ignore).value_or(EquipmentRarity::None),
             item.level});
    // A rune's slot is its place among the runes of its category.
    std::map<RuneCategory, int> taken;
    for (const PvpRuneDto& rune : snapshot.loadout.runes) {
        const RuneCategory category = RuneUtil::GetCategoryForRune(_deps.tables.database.runes, rune.id);
        // The count starts at 0 and rises after use, so runes of categories A, B, A get slots 0,
        // 0, 1. The order in which they were sent therefore decides their slots, and a rune whose
        // rarity names none still takes one.
        loadout.runes.push_back({rune.id,
                                 ParseEnum<RuneRarity>(rune.rarity, LetterCase::Ignore).value_or(RuneRarity::None),
                                 taken[category]++});
    }
    for (const PvpHeroDto& hero : side.heroes)
        loadout.lineupHeroes.push_back({hero.id, hero.level, hero.star, _deps.heroService.GetTier(hero.id)});
    return loadout;
}

Task<std::optional<PlayerLoadout>>
PlayerLoadoutService::FetchRemotePlayerAsync(std::string ownerId, std::string username, std::string avatarKey) {
    // Two layers of absence: the outer optional is empty when the time ran out, the inner one when
    // the backend returned without a profile.
    std::optional<std::optional<ArenaProfileDetailResponse>> answer;
    try {
        answer = co_await WithTimeout(_deps.tasks, _deps.arena.GetArenaProfileDetailAsync(ownerId),
                                      ProfileDetailTimeoutSeconds);
        // Thrown inside the try so that a timeout is logged and answered just as a failed request
        // is.
        if (!answer) throw Error("timed out");
    } catch (const std::exception& error) {
        GameLogger::LogWarning("PVP", "[PlayerLoadout] arena_profile_detail failed: {0}", error.what());
        co_return std::nullopt;
    }
    // An absent or unfound profile gives none without a warning, since the request itself went
    // through. The outer optional is known to be filled here.
    if (!*answer || !(*answer)->found) co_return std::nullopt;
    // Stands outside the try, so an exception from the building itself goes on to the caller
    // instead of being logged as a failed request.
    co_return BuildRemotePlayer(**answer, std::move(username), std::move(avatarKey));
}

Task<bool> PlayerLoadoutService::ShareOwnProfileAsync() {
    // Sends the repos of the PvP save set to the cloud and passes on whether that succeeded.
    co_return co_await _deps.cloud.SyncToCloudAsync(_deps.saveSet.Repos());
}

Task<> PlayerLoadoutService::ShowLocalPlayerAsync(bool showLineup) {
    // The loadout is built once, as the popup opens; later changes to the records do not reach the
    // copy it was given.
    co_await _deps.popup.Create()->Execute(BuildLocalPlayer(), showLineup);
}

Task<bool> PlayerLoadoutService::ShowPlayerAsync(std::string ownerId, std::string username, std::string avatarKey,
                                                 bool showLineup) {
    std::optional<PlayerLoadout> loadout;
    {
        // The inner block bounds the overlay: the guard hides it as the block ends, by an
        // exception too, so it is gone before the message or the popup appears.
        _deps.router.Publish(ShowBlockingLoadingCommand{});
        const Guard loading([router = &_deps.router] { router->Publish(HideBlockingLoadingCommand{}); });
        loadout = co_await FetchRemotePlayerAsync(std::move(ownerId), std::move(username), std::move(avatarKey));
    }
    if (!loadout) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Common/SomethingWentWrong")});
        co_return false;
    }
    // The caller gets true only after the popup's run has finished, not when it opens.
    co_await _deps.popup.Create()->Execute(std::move(*loadout), showLineup);
    co_return true;
}

} // namespace vg
