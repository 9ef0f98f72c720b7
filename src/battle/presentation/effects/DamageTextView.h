#pragma once

#include "core/pools/IPoolable.h"
#include "engine/scene/Behaviour.h"

namespace vg {

/// A single damage number as a pooled text, on the prefab "battle/damage_text". It rises, and goes back to its pool.
/// For numbers in bulk there is DamageTextContainerViewNew.
class DamageTextView final : public Behaviour, public IPoolable {
public:
    using Behaviour::Behaviour;

    void SetDamage(int damage);
    void SetDamageForCharacter(int damage);
    void SetCriticalDamage(int damage);

private:
    /// `look` names one of the prefab's texts.
    void Rise(std::string_view look, const std::string& text);
};

} // namespace vg
