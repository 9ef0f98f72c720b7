#pragma once

#include "base/time/TimeSpan.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// What the arena's popups share. Each popup shows one record that its handler fills, and reports its buttons through
// the callbacks in it. Other players' names are drawn as plain text.

namespace vg {

class Behaviour;
class Node;

/// Calls the record's callback with an index, when it has one.
void Invoke(const std::function<void(int)>& callback, int index);
void Invoke(const std::function<void()>& callback);

/// Counts down to the end of a period, and says `finished` once it is over, or at once when its end is unknown.
void ShowCountdown(Node& label, const std::optional<TimeSpan>& remaining, std::string format, std::string finished);

/// Points won or lost, with their sign.
std::string Signed(int points);

/// Listens to a recycled row's button once; the row's present index, and the callback of the record then shown, are
/// looked up at the tap.
void ListenOnce(Behaviour& owner, std::map<const Node*, int>& indexOf, Node& row, int index, std::string_view button,
                std::function<void(int)> onTap);

} // namespace vg
