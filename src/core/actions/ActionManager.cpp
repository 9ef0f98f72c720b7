#include "core/actions/ActionManager.h"

namespace vg {

void ActionManager::AddAction(std::unique_ptr<IAction> action) {
    const int priority = action->Priority();
    _waiting.emplace(priority, std::move(action));
}

void ActionManager::ProcessQueue() {
    if (_current && _current->IsComplete()) _current.reset();
    if (_current || _waiting.empty()) return;

    _current = std::move(_waiting.extract(_waiting.begin()).mapped());
    _current->Execute();
}

} // namespace vg
