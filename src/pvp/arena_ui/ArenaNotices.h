#pragma once

#include "base/tasks/Task.h"

#include <string>
#include <string_view>

namespace vg {

class Router;

/// How the arena's handlers keep the player informed: the screen covered while a call to the server runs, and the
/// toasts that say what went wrong or what was done.
class ArenaNotices final {
public:
    struct Deps {
        Router& router;
    };
    explicit ArenaNotices(Deps deps) : _deps(deps) {}

    /// The toast of whatever failed without a word of its own.
    static constexpr std::string_view ErrorToast = "Common/SomethingWentWrong";

    /// Covers the screen while the call runs; false, with the toast of `failureKey` unless it is empty, when the call
    /// fails or throws.
    Task<bool> Blocking(Task<bool> call, std::string failureKey);
    /// The text of `key`, for the toast's usual time.
    void Toast(std::string_view key);
    void Toast(std::string text, float seconds);

private:
    Deps _deps;
};

} // namespace vg
