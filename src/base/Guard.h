#pragma once

#include <functional>
#include <utility>

namespace vg {

/// Runs a clean-up when it is destroyed or released, so that every way out of a flow undoes what the flow began.
class [[nodiscard]] Guard final {
public:
    Guard() = default;
    explicit Guard(std::function<void()> cleanUp) : _cleanUp(std::move(cleanUp)) {}
    Guard(Guard&& other) noexcept : _cleanUp(std::exchange(other._cleanUp, nullptr)) {}
    Guard& operator=(Guard&& other) noexcept {
        auto cleanUp = std::exchange(other._cleanUp, nullptr);
        Release();
        _cleanUp = std::move(cleanUp);
        return *this;
    }
    ~Guard() { Release(); }

    /// Holds `flag` true while it lives.
    static Guard Raise(bool& flag) {
        flag = true;
        return Guard([&flag] { flag = false; });
    }

    /// Cleans up now.
    void Release() {
        if (auto cleanUp = std::exchange(_cleanUp, nullptr)) cleanUp();
    }
    /// Forgets the clean-up.
    void Dismiss() { _cleanUp = nullptr; }
    explicit operator bool() const { return static_cast<bool>(_cleanUp); }

private:
    std::function<void()> _cleanUp;
};

} // namespace vg
