/*
 * Draws the parts that trial cards share, and remembers the last value of each so that repeated
 * calls from a card's update leave unchanged labels alone. The refresh line has three writers: the
 * hour and minute countdown, a fixed note, and a time set in a caller's words. Each one resets
 * what the others remember when it writes, so a switch between them isn't taken for an unchanged
 * value. All three end in WriteTimer, which also shows or hides the line.
 */
#include "liveops/trials/SideModeCard.h"

#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <limits>

namespace vg {
namespace {

/// On the node that holds a card: shows the card while its rule holds.
class CardShownWhile final : public Behaviour {
public:
    CardShownWhile(Node& holder, Node& card, std::function<bool()> isShown)
        : Behaviour(holder), _card(card), _isShown(std::move(isShown)) {}

private:
    void OnUpdate() override {
        const bool shown = _isShown();
        if (_card.IsActiveSelf() != shown) _card.SetActive(shown);
    }

    Node& _card;
    std::function<bool()> _isShown;
};

} // namespace

SideModeCard::SideModeCard(Node& node)
    : Behaviour(node),
      _timerText(Find<Label>("refreshTimerText")),
      _ticketText(Find<Label>("ticketCountText")),
      _dot(Find("redDot")) {}

// The line's clock goes with its words, so that an empty line shows nothing.
void SideModeCard::WriteTimer(const std::string& text) {
    _timerText.SetText(text);
    Node& line = *_timerText.GetNode().Parent();
    if (line.IsActiveSelf() == text.empty()) line.SetActive(!text.empty());
}

void SideModeCard::ShowRefreshTime(std::optional<TimeSpan> remaining) {
    if (!remaining) {
        // The smallest int marks a line already emptied. It differs from the starting -1, so the
        // first call without a time still gets through and hides the line.
        if (_lastSeconds == std::numeric_limits<int>::min()) return;
        _lastSeconds = std::numeric_limits<int>::min();
        _lastNote.clear();
        _noteFormat = {};
        WriteTimer("");
        return;
    }
    const auto seconds = static_cast<int>(remaining->WholeSeconds());
    if (seconds == _lastSeconds) return;
    _lastSeconds = seconds;
    _lastNote.clear();
    _noteFormat = {};
    // Whole hours and the minutes left over: 7500 seconds give 2 and 5.
    WriteTimer(Loc::Format("Common/TicketsRefreshInHM", seconds / 3600, seconds % 3600 / 60));
}

void SideModeCard::ShowTimerNote(std::string_view note) {
    if (note == _lastNote) return;
    _lastNote = note;
    _noteFormat = {};
    // The countdown writes itself again when it comes back.
    _lastSeconds = -1;
    WriteTimer(_lastNote);
}

void SideModeCard::ShowTimerNote(TimeSpan remaining, std::string_view format) {
    const std::int64_t seconds = remaining.WholeSeconds();
    if (format == _noteFormat && seconds == _noteSeconds) return;
    // Kept as a view, not a copy, so the text behind it must outlive the card.
    _noteFormat = format;
    _noteSeconds = seconds;
    _lastNote = FormatCooldown(remaining, Loc::View(format));
    _lastSeconds = -1;
    WriteTimer(_lastNote);
}

void SideModeCard::Countdown::Show(std::optional<TimeSpan> remaining, std::string_view format) {
    // The line holds a clock beside the label, and goes with it.
    Node& line = *label.GetNode().Parent();
    const bool shown = remaining && remaining->WholeSeconds() > 0;
    if (line.IsActiveSelf() != shown) line.SetActive(shown);
    if (!shown) {
        // Forgotten here, so that the label is written afresh when the line comes back.
        lastSeconds = -1;
        return;
    }
    const auto seconds = static_cast<int>(remaining->WholeSeconds());
    if (seconds == lastSeconds && format == lastFormat) return;
    lastSeconds = seconds;
    lastFormat = format;
    label.SetText(FormatCooldown(*remaining, Loc::Get(format)));
}

void SideModeCard::ShowTickets(int tickets) {
    if (tickets == _lastTickets) return;
    _lastTickets = tickets;
    _ticketText.SetText(fmt::format("{}", tickets));
}

void SideModeCard::ShowLock(bool locked, int unlockLevel) {
    Node& panel = Find("lockedPanel");
    if (panel.IsActiveSelf() != locked) panel.SetActive(locked);
    // The level is remembered only when written, so one that changed while unlocked still reaches
    // the caption at the next lock.
    if (!locked || unlockLevel == _lockLevel) return;
    _lockLevel = unlockLevel;
    panel.Find<Label>("lockText").SetText(Loc::Format(LocKeys::UnlocksAtChapter, unlockLevel));
}

void SideModeCard::ShowWhile(std::function<bool()> isShown) {
    // The watcher sits on the parent, so the card must already be attached to one.
    GetNode().Parent()->Add<CardShownWhile>(GetNode(), std::move(isShown));
}

void SideModeCard::ShowDot(bool lit) {
    if (_dot.IsActiveSelf() != lit) _dot.SetActive(lit);
}

} // namespace vg
