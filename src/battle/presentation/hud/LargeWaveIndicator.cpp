/*
 * Fills a strip of six wave numbers and slides it one slot to the left. The constructor records
 * where each item rests; SetupWaveData places the items a slot further right, and
 * PlayItemsAnimation brings them home, so the setup has to come before the slide. The fades open
 * and close a mask along with the strip, and SetupWaveData leaves the node transparent for the
 * fade-in to start from.
 */
#include "battle/presentation/hud/LargeWaveIndicator.h"

#include "battle/context/ActiveWaves.h"
#include "config/visuals/BattleAnimationTimings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <iterator>

namespace vg {

void WaveIndicatorItem::UpdateView(int waveNumber, bool isBoss, int totalWaves) {
    Find("normalView").SetActive(!isBoss);
    Find("bossView").SetActive(isBoss);
    // Written on the stack: the text is short, and the strip is laid out again at every wave.
    fmt::memory_buffer text;
    if (totalWaves > 0)
        fmt::format_to(std::back_inserter(text), "{} / {}", waveNumber, totalWaves);
    else
        fmt::format_to(std::back_inserter(text), "{}", waveNumber);
    // The buffer has no terminating zero, so the length is passed along with the pointer.
    Find<Label>("waveNumberText").SetText({text.data(), text.size()});
}

LargeWaveIndicator::LargeWaveIndicator(Node& node, Deps deps)
    : Behaviour(node), _waves(deps.waves), _config(deps.animationConfig) {
    // Positions are read before anything moves the items: they are the slots that later layouts
    // and slides refer to.
    for (std::size_t position = 0; position < _items.size(); ++position) {
        _items[position] = &Find(fmt::format("item{}", position));
        _items[position]->Add<WaveIndicatorItem>();
        _itemPositions[position] = _items[position]->Position();
    }
    for (const int group : _waves.Groups()) _totalWaves = std::max(_totalWaves, group);
}

int LargeWaveIndicator::CalculateWaveNumberForPosition(int current, int position) const {
    // The last slot looks for a boss from current + 2 on, since position 4 already shows current +
    // 1. At wave 10 with bosses at 5, 11 and 15 it gives 15; with no boss left it falls through to
    // 10 + 5 - 3 = 12.
    if (position == BossPreviewPosition)
        for (const int boss : _waves.BossGroups())
            if (boss > current + 1) return boss;
    return current + position - CurrentWavePosition;
}

void LargeWaveIndicator::SetupWaveData(int wave, bool isBoss) {
    for (int position = 0; position < TotalWaveItems; ++position) {
        const int group = CalculateWaveNumberForPosition(wave, position);
        Node& item = Item(position);
        // At wave 2 the first two positions come to -1 and 0 and stay hidden, as does a number
        // with no wave config.
        item.SetActive(group >= 1 && _waves.GetWaveConfig(group));

        // For the new wave itself the caller's flag decides; the neighbours are looked up.
        const bool hasBoss = group == wave ? isBoss : _waves.HasBoss(group);
        item.Get<WaveIndicatorItem>().UpdateView(group, hasBoss,
                                                 hasBoss && position == BossPreviewPosition ? _totalWaves : 0);
        // Position 2, the wave before, starts enlarged in slot 3. Positions 4 and 5 both start in
        // slot 5, so position 4 has to begin transparent or the two numbers would overlap.
        const int slot = std::min(position + 1, BossPreviewPosition);
        item.SetPosition(Slot(slot));
        item.SetScale(slot == CurrentWavePosition ? _config.currentWaveScale : 1);
        item.SetAlpha(position == RightmostFadePosition ? 0 : 1);
    }
    Find("leftSideArrow").SetActive(wave != 2);
    Find("rightSideArrow").SetActive(wave != _totalWaves);
    Find("threeDots").SetActive(_totalWaves > wave + 1);
    GetNode().SetAlpha(0);
}

Future<> LargeWaveIndicator::PlayFadeInAnimation() {
    // The mask is closed first, as it still has its full width before the first showing.
    _mask.SetSize({0, _mask.Size().y});
    return Tweens::Fade(GetNode(), 1, _config.largeIndicatorFadeDuration)
        .With(Tweens::Width(_mask, _maskUnit * _config.maskScaleTarget, _config.maskAnimationDuration))
        .Done();
}

Future<> LargeWaveIndicator::PlayItemsAnimation() {
    const Tween slide = Tweens::Sequence(GetNode()).Then(Tweens::Fade(_arrows, 0, _config.arrowFadeDuration));
    for (int position = 0; position < TotalWaveItems; ++position) {
        const float scale = position == CurrentWavePosition ? _config.currentWaveScale : 1;
        slide.With(Tweens::Move(Item(position), Slot(position), _config.itemSwipeDuration))
            .With(Tweens::Scale(Item(position), scale, _config.itemSwipeDuration));
    }
    return slide.With(Tweens::Fade(Item(LeftmostFadePosition), 0, _config.leftItemFadeOutDuration))
        .With(Tweens::Fade(Item(RightmostFadePosition), 1, _config.rightItemFadeInDuration))
        .Then(Tweens::Fade(_arrows, 1, _config.arrowFadeDuration))
        .Done();
}

Future<> LargeWaveIndicator::PlayFadeOutAnimation() {
    return Tweens::Fade(GetNode(), 0, _config.largeIndicatorFadeDuration)
        .With(Tweens::Width(_mask, 0, _config.maskAnimationDuration))
        .Done();
}

} // namespace vg
