#pragma once

namespace vg {

/// Asks for the whole app to be destroyed and built again once this frame is over, so it is safe from inside any task.
class AppRestart final {
public:
    void Request() { _requested = true; }
    bool IsRequested() const { return _requested; }

private:
    bool _requested = false;
};

} // namespace vg
