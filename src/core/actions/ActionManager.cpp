#include "core/actions/ActionManager.h"

namespace vg {

void ActionManager::AddAction(std::unique_ptr<IAction> action) {
    const int priority = action->Priority();
    if (!_spare) {
        _waiting.emplace(priority, std::move(action));
        return;
    }
    _spare.key() = priority;
    _spare.mapped() = std::move(action);
    _waiting.insert(std::move(_spare));
}

void ActionManager::ProcessQueue() {
    if (_current && _current->IsComplete()) _current.reset();
    if (_current || _waiting.empty()) return;

    _spare = _waiting.extract(_waiting.begin());
    _current = std::move(_spare.mapped());
    _current->Execute();
}

} // namespace vg
