/*
 * Shows and hides the learned skills over the match result, with a pulsing prompt that runs while
 * the popup is open. Node activity is the only record of whether it shows, and Refresh relies on
 * it.
 */
#include "pvp/scene/PvpArena_LearnedSkillsPopup.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "pvp/scene/Pvp_PauseScreenRowView.h"

namespace vg {

PvpArena_LearnedSkillsPopup::PvpArena_LearnedSkillsPopup(Node& node) : Behaviour(node) {
    Listen(Find<Button>("closeButton").OnClick, this, &PvpArena_LearnedSkillsPopup::Hide);
}

void PvpArena_LearnedSkillsPopup::Show(const PvpArena_LearnedSkillsPopupData& data) {
    GetNode().SetActive(true);
    // Must follow the activation, because Refresh does nothing while the node is inactive.
    Refresh(data);
    // The match stands still around the result, so the prompt keeps real time.
    Node& prompt = Find("tapToCloseText");
    // A second Show without a Hide would otherwise leave the old pulse running and start the new
    // one from a half-faded prompt.
    _promptPulse.Stop();
    prompt.SetAlpha(1);
    _promptPulse =
        Tweens::Fade(prompt, 0, PromptPulseSeconds).Delayed(PromptPulseDelay).Forever(LoopMode::Yoyo).Unscaled();
}

void PvpArena_LearnedSkillsPopup::Refresh(const PvpArena_LearnedSkillsPopupData& data) {
    if (IsShowing())
        Pvp_PauseScreenRowView::PopulatePairs(GetNode(), data.PlayerHeroes, data.OpponentHeroes, data.SheetDb);
}

void PvpArena_LearnedSkillsPopup::Hide() {
    _promptPulse.Stop();
    GetNode().SetActive(false);
}

bool PvpArena_LearnedSkillsPopup::IsShowing() const { return GetNode().IsActiveSelf(); }

} // namespace vg
