#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "pvp/scene/PvpHudRecords.h"

#include <vector>

namespace vg {

struct SheetDatabase;

struct PvpArena_LearnedSkillsPopupData {
    std::vector<Pvp_HeroDisplay> PlayerHeroes;
    std::vector<Pvp_HeroDisplay> OpponentHeroes;
    const SheetDatabase* SheetDb = nullptr;
};

/// After the match, what each lineup slot learned: both sides' heroes of the slot and its items, a row a slot, over
/// the result. A tap anywhere closes it, as its pulsing line says.
class PvpArena_LearnedSkillsPopup final : public Behaviour {
public:
    static constexpr float PromptPulseSeconds = 1;
    static constexpr float PromptPulseDelay = 0.5f;

    explicit PvpArena_LearnedSkillsPopup(Node& node);

    void Show(const PvpArena_LearnedSkillsPopupData& data);
    /// Fills the rows again while it shows, as items come in.
    void Refresh(const PvpArena_LearnedSkillsPopupData& data);
    void Hide();
    [[nodiscard]] bool IsShowing() const;

private:
    Tween _promptPulse;
};

} // namespace vg
