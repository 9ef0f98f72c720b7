#pragma once

#include <boost/describe/enum.hpp>

#include <string>

namespace vg {

/// Why an upload is asked for, which decides how hard it is tried.
enum class RemoteSaveTrigger {
    GameStart,
    GameEnd,
    AppPause,
    IAPComplete,
    Timer,
    Manual,
    LevelComplete,
    UsernameChanged
};
BOOST_DESCRIBE_ENUM(RemoteSaveTrigger, GameStart, GameEnd, AppPause, IAPComplete, Timer, Manual, LevelComplete,
                    UsernameChanged)

/// Writes every changed repository to disk now.
struct SaveAllCommand {};

/// Asks for an upload to the cloud save. The sender learns nothing of the outcome.
struct RemoteSaveTriggerEvent {
    RemoteSaveTrigger trigger = RemoteSaveTrigger::Manual;
    std::string source;
};

} // namespace vg
