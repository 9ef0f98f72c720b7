/*
 * Keeps the waiting steps in a multimap sorted by priority, and moves the first into `_current`
 * when the one before it is complete.
 */
#include "core/actions/ActionManager.h"

#include <algorithm>

namespace vg {

void ActionManager::AddAction(std::unique_ptr<IAction> action) { Add(Step(action.release(), {.isOwned = true})); }

void ActionManager::AddAction(IAction& kept) { Add(Step(&kept, {.isOwned = false})); }

void ActionManager::Add(Step step) {
    const int priority = step->Priority();
    if (!_spare) {
        _waiting.emplace(priority, std::move(step));
        return;
    }
    // Refills the map node left by the last start, which saves an allocation. Equal keys still go
    // in behind those already waiting, as with `emplace`.
    _spare.key() = priority;
    _spare.mapped() = std::move(step);
    _waiting.insert(std::move(_spare));
}

bool ActionManager::Holds(const IAction& action) const {
    return _current.get() == &action ||
           std::ranges::any_of(_waiting, [&](const auto& waiting) { return waiting.second.get() == &action; });
}

void ActionManager::ProcessQueue() {
    if (_current && _current->IsComplete()) _current.reset();
    if (_current || _waiting.empty()) return;

    _spare = _waiting.extract(_waiting.begin());
    _current = std::move(_spare.mapped());
    _current->Execute();
}

} // namespace vg
