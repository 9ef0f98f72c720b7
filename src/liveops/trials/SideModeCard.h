#pragma once

#include "base/time/TimeSpan.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vg {

class Label;

/// What the trial screen's cards share: the day's tickets and the time to their refill, each written only when it
/// changes, and the red dot.
class SideModeCard : public Behaviour {
public:
    explicit SideModeCard(Node& node);

protected:
    /// A line of its own that counts down to a moment, hidden while the time is unknown or up. It writes when the
    /// whole seconds or the words around them change.
    struct Countdown {
        Label& label;
        int lastSeconds = -1;
        std::string_view lastFormat;

        /// `format` is a text key whose "{0}" stands for the time left.
        void Show(std::optional<TimeSpan> remaining, std::string_view format);
    };

    /// None without a trusted time, which empties the label.
    void ShowRefreshTime(std::optional<TimeSpan> remaining);
    /// In the refresh time's place, for a moment that has no countdown: written only when it changes.
    void ShowTimerNote(std::string_view note);
    /// In the refresh time's place, the time left in the words of `format`, a text key whose "{0}" stands for it:
    /// written only when its whole seconds or the words change.
    void ShowTimerNote(TimeSpan remaining, std::string_view format);
    void ShowTickets(int tickets);
    void ShowDot(bool lit);
    /// Shows the card only while its mode is there to show. A hidden card stops its own updates, so the node that
    /// holds it looks, every frame, whether it is to come back.
    void ShowWhile(std::function<bool()> isShown);
    /// The card's lock, which names the chapter that opens it: written only when either changes.
    void ShowLock(bool locked, int unlockLevel);

private:
    void WriteTimer(const std::string& text);

    Label& _timerText;
    Label& _ticketText;
    Node& _dot;
    int _lastSeconds = -1;
    std::string _lastNote;
    /// Of the note when it is a time left.
    std::string_view _noteFormat;
    std::int64_t _noteSeconds = 0;
    int _lastTickets = -1;
    int _lockLevel = -1;
};

} // namespace vg
