/*
 * Drains the AddCoinsRequests into the hero's coinsCollected, which saturates instead of
 * overflowing; without statistics the requests are consumed and dropped.
 */
#include "battle/setup/GameDataSystem.h"

#include "base/math/Math.h"

namespace vg {

void GameDataSystem::OnUpdate(float) {
    GameDataComponent* statistics = _statistics.Single();
    for (const AddCoinsRequest& request : _world.Consume<AddCoinsRequest>())
        if (statistics) statistics->coinsCollected = SaturatingAdd(statistics->coinsCollected, request.amount);
}

} // namespace vg
