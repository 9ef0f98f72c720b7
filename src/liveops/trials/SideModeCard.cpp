#include "liveops/trials/SideModeCard.h"

#include "core/text/Loc.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <limits>

namespace vg {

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
        if (_lastSeconds == std::numeric_limits<int>::min()) return;
        _lastSeconds = std::numeric_limits<int>::min();
        _lastNote.clear();
        WriteTimer("");
        return;
    }
    const auto seconds = static_cast<int>(remaining->WholeSeconds());
    if (seconds == _lastSeconds) return;
    _lastSeconds = seconds;
    _lastNote.clear();
    WriteTimer(Loc::Format("Common/TicketsRefreshInHM", seconds / 3600, seconds % 3600 / 60));
}

void SideModeCard::ShowTimerNote(const std::string& note) {
    if (note == _lastNote) return;
    _lastNote = note;
    // The countdown writes itself again when it comes back.
    _lastSeconds = -1;
    WriteTimer(note);
}

void SideModeCard::ShowTickets(int tickets) {
    if (tickets == _lastTickets) return;
    _lastTickets = tickets;
    _ticketText.SetText(fmt::format("{}", tickets));
}

void SideModeCard::ShowDot(bool lit) {
    if (_dot.IsActiveSelf() != lit) _dot.SetActive(lit);
}

} // namespace vg
