/*
 * Drives the experience bar and the boss's bar and decides which of them is drawn. Experience
 * arrives as a target that the bar takes over in its late update, where level, fill and label are
 * worked out from the thresholds. The controller reads the display component once a frame and
 * writes to the bars only what differs from the values it remembers, so initialization has to
 * reset those together with the bars.
 */
#include "battle/presentation/hud/BarSwapController.h"

#include "base/math/Math.h"
#include "battle/context/BaseWaveGameMode.h"
#include "core/text/Loc.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vg {
namespace {

// Only the drawing is switched, so the node of a hidden bar stays active and its view can go on
// following its target.
void SetDrawn(std::span<Image* const> sprites, std::span<Label* const> texts, bool drawn) {
    for (Image* sprite : sprites) sprite->SetEnabled(drawn);
    for (Label* text : texts) text->SetEnabled(drawn);
}

} // namespace

XPBarView::XPBarView(Node& node)
    : Behaviour(node),
      _xpSlider(node.Get<FillBar>()),
      _levelText(Find<Label>("label")),
      _sprites(node.GetAllInChildren<Image>()),
      _texts(node.GetAllInChildren<Label>()) {}

void XPBarView::Initialize() {
    _currentXp = _targetXp = 0;
    _currentLevel = 0;
    _xpSlider.SetValue(0);
    OnLevelUpdated();
}

void XPBarView::UpdateXpLevels(std::span<const int> levels) {
    // The list handed in starts with the second level, so a 0 goes in front: 10 and 25 become 0,
    // 10, 25, and each index is a level.
    _levels.assign(1, 0);
    _levels.insert(_levels.end(), levels.begin(), levels.end());
    if (RecomputeLevel()) OnLevelUpdated();
    UpdateBar();
}

void XPBarView::OnLateUpdate() {
    // A target at or below the current experience changes nothing; only initialization takes the
    // bar back.
    if (_currentXp >= _targetXp) return;
    _currentXp = _targetXp;
    if (RecomputeLevel()) OnLevelUpdated();
    UpdateBar();
}

bool XPBarView::RecomputeLevel() {
    const int before = _currentLevel;
    // Searched from the top, so that the highest threshold reached wins: with 0, 10, 25 and 12
    // experience, index 1 is found, which the label shows as level 2. The decrement inside the
    // condition lets the unsigned index reach 0 without wrapping.
    for (std::size_t i = _levels.size(); i-- > 0;)
        if (_currentXp >= static_cast<float>(_levels[i])) {
            _currentLevel = static_cast<int>(i);
            break;
        }
    return _currentLevel > before;
}

void XPBarView::UpdateBar() {
    const auto level = static_cast<std::size_t>(_currentLevel);
    // Past the last level, or where two thresholds meet, the bar stays as it was.
    if (level + 1 >= _levels.size() || _levels[level] >= _levels[level + 1]) return;
    const auto from = static_cast<float>(_levels[level]);
    // With 12 experience between 10 and 25 this is 2 / 15, about 0.13. The check above keeps the
    // divisor above zero.
    _xpSlider.SetValue((_currentXp - from) / (static_cast<float>(_levels[level + 1]) - from));
    OnLevelUpdated();
}

void XPBarView::OnLevelUpdated() {
    _levelTextBuilder.clear();
    fmt::format_to(std::back_inserter(_levelTextBuilder), "{} {}", Loc::View("Gameplay/LVL"), _currentLevel + 1);
    _levelText.SetText({_levelTextBuilder.data(), _levelTextBuilder.size()});
}

void XPBarView::Show() { SetDrawn(_sprites, _texts, true); }
void XPBarView::Hide() { SetDrawn(_sprites, _texts, false); }

BossHealthBarView::BossHealthBarView(Node& node)
    : Behaviour(node),
      _healthSlider(node.Get<FillBar>()),
      _bossNameText(Find<Label>("label")),
      _sprites(node.GetAllInChildren<Image>()),
      _texts(node.GetAllInChildren<Label>()) {}

void BossHealthBarView::Initialize() { _healthSlider.SetValue(1); }
void BossHealthBarView::SetName(std::string_view name) { _bossNameText.SetText(name); }
void BossHealthBarView::SetFill(float normalized) { _healthSlider.SetValue(normalized); }
void BossHealthBarView::Show() { SetDrawn(_sprites, _texts, true); }
void BossHealthBarView::Hide() { SetDrawn(_sprites, _texts, false); }

// The experience view must already be on its node when this runs, whereas the boss's view is added
// here.
BarSwapController::BarSwapController(Node& node, Deps deps)
    : Behaviour(node),
      _display(deps.world, With<PlayerTagComponent>),
      _xpBarView(Find<XPBarView>("xpBar")),
      _bossHealthBarView(Find("bossBar").Add<BossHealthBarView>()) {
    // The bar is there for the whole run or not at all, by whether the mode gives experience.
    _xpBarView.GetNode().SetActive(deps.mode.Settings().enableXpGeneration);
    // Nothing of the boss's bar is drawn before the first frame that reads the hero's bar mode.
    _bossHealthBarView.Hide();
}

void BarSwapController::Initialize() {
    _xpBarView.Initialize();
    _bossHealthBarView.Initialize();
    _shownName.clear();
    _shownBoss.reset();
    _shownFill = -1;
    _initialized = true;
}

void BarSwapController::OnLateUpdate() {
    if (!_initialized) return;
    const BarDisplayComponent* display = _display.Single();
    if (!display) return;
    const bool isBossShown = display->mode == BarDisplayMode::Boss;
    // An empty optional equals neither true nor false, so the first frame after initialization
    // takes this branch in either mode.
    if (_shownBoss != isBossShown) {
        _shownBoss = isBossShown;
        if (isBossShown) {
            _bossHealthBarView.Show();
            _xpBarView.Hide();
        } else {
            _bossHealthBarView.Hide();
            _xpBarView.Show();
        }
    }
    if (!isBossShown) return;
    if (display->bossName != _shownName) _bossHealthBarView.SetName(_shownName = display->bossName);
    // Compared with the value last written, not with the last frame's, so that many tiny losses
    // still add up to a redraw.
    if (!Approximately(display->bossHealthNormalized, _shownFill))
        _bossHealthBarView.SetFill(_shownFill = display->bossHealthNormalized);
}

} // namespace vg
