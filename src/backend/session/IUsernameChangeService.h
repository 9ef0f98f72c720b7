#pragma once

#include "base/tasks/Task.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace vg {

/// Why a new player name was taken or refused.
enum class ChangeNameResult {
    Success,
    TooShort,
    TooLong,
    InvalidCharacters,
    SameName,
    ForbiddenWord,
    DuplicateName,
    NoInternet,
    InsufficientGems,
    Error
};
BOOST_DESCRIBE_ENUM(ChangeNameResult, Success, TooShort, TooLong, InvalidCharacters, SameName, ForbiddenWord,
                    DuplicateName, NoInternet, InsufficientGems, Error)

/// The player's name as the game server keeps it.
class IUsernameChangeService {
public:
    virtual ~IUsernameChangeService() = default;

    /// Empty while there is no session.
    virtual std::string Username() const = 0;
    virtual Task<ChangeNameResult> RequestChangeAsync(std::string newName) = 0;
};

} // namespace vg
