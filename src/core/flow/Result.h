#pragma once

#include <utility>

namespace vg {

/// The outcome of something that can fail in an expected way. Decide by `success` alone: the side that doesn't apply
/// holds its zero value, which for an error enum is a real error.
template <class TValue, class TError> struct [[nodiscard]] Result {
    bool success = false;
    TValue value{};
    TError error{};

    Result() = default;
    Result(bool isSuccess, TValue result, TError reason)
        : success(isSuccess), value(std::move(result)), error(reason) {}
    /// Implicit, so that an operation can simply return its value.
    Result(TValue result) : success(true), value(std::move(result)) {}

    static Result Ok(TValue result) { return Result(std::move(result)); }
    static Result Fail(TError reason) { return Result(false, TValue{}, reason); }
};

} // namespace vg
