#pragma once

#include "engine/scene/Node.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace vg {

class PoolableFx;

/// Says which behaviours go on the view of each pool id. The looks are the prefab "views/<id>".
///
///     views.Add<CoinView>("collectable_coin").Prewarm(40);
///     views.Add<EnemyView, FacingView>("enemy_*").OrPrefab("views/enemy");
///     views.AddFx<PoisonAreaFx>("poison_area");
class ViewCatalog final {
public:
    struct Entry {
        /// An id, or the start of many followed by '*'.
        std::string pattern;
        std::function<void(Node&)> attach;
        /// Set instead of `attach` for an effect with no entity.
        std::function<PoolableFx&(Node&)> attachFx;
        std::string fallbackPrefab;
        int initialSize = 0;
        /// How the count made ahead follows the most enemies a battle's waves bring at once.
        enum class PerEnemy { Not, AtMostOne, AtLeastOne } perEnemy = PerEnemy::Not;

        /// The looks of the ids that have no prefab of their own.
        Entry& OrPrefab(std::string prefab) {
            fallbackPrefab = std::move(prefab);
            return *this;
        }
        /// Makes this many before the battle; for a start of many ids, this many of each when it is first wanted. Any
        /// pool grows when it runs dry.
        Entry& Prewarm(int count) {
            initialSize = count;
            return *this;
        }
        /// Never more at once than there are enemies about, such as what a corpse leaves: a battle whose waves bring
        /// fewer makes only as many ahead.
        Entry& OnePerEnemy() {
            perEnemy = PerEnemy::AtMostOne;
            return *this;
        }
        /// Left by enemies and outlasting them, such as their gems: a battle whose waves bring more makes one for each
        /// ahead.
        Entry& AtLeastOnePerEnemy() {
            perEnemy = PerEnemy::AtLeastOne;
            return *this;
        }
    };

    /// The behaviours are added in order, after the node's PoolableEntity.
    template <class... Behaviours> Entry& Add(std::string pattern) {
        return Add(std::move(pattern), []([[maybe_unused]] Node& node) { (node.Add<Behaviours>(), ...); });
    }
    Entry& Add(std::string pattern, std::function<void(Node&)> attach);

    template <class Fx> Entry& AddFx(std::string pattern) {
        Entry& entry = Add(std::move(pattern), nullptr);
        entry.attachFx = [](Node& node) -> PoolableFx& { return node.Add<Fx>(); };
        return entry;
    }

    /// The entry that names the id, else the one with the longest start; of equals, the last added. Null for none.
    [[nodiscard]] const Entry* Find(std::string_view id) const;
    [[nodiscard]] const std::deque<Entry>& Entries() const { return _entries; }

private:
    std::deque<Entry> _entries;
};

} // namespace vg
