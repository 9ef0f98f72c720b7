/*
 * Cancels the tasks of the root's behaviours and stops the tweens inside the view, so that none of
 * them acts on its next use.
 */
#include "combat/views/PoolableEntity.h"

#include "engine/tween/Tweens.h"

namespace vg {

void PoolableEntity::OnPooledReturn() {
    for (Behaviour* behaviour : GetNode().Behaviours()) behaviour->CancelTasks();
    Tweens::StopInside(GetNode());
}

} // namespace vg
