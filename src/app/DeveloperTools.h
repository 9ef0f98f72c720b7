#pragma once

#include "base/container/EntryPoints.h"
#include "base/tasks/Task.h"
#include "core/diagnostics/DebugOptions.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <string_view>
#include <vector>

namespace vg {

class Input;
class PopupLoader;
class Scope;
class TaskScope;

/// Registers the developer panel and every feature's options. Only developer builds call it.
void InstallDeveloperTools(Scope& scope);

/// The developer panel's options, gathered from every source once, by category and then by their sort.
class DebugOptionsPanel final : public ITickable {
public:
    struct Deps {
        List<IDebugOptionSource> sources;
        const Input& input;
        PopupLoader& popups;
        TaskScope& tasks;
    };
    explicit DebugOptionsPanel(Deps deps) : _deps(std::move(deps)) {}

    const std::vector<DebugOption>& Options();
    /// By "Category/Name"; null when there is none.
    DebugOption* Find(std::string_view path);
    /// Runs a button in the root scope.
    Future<> Press(DebugOption& option);
    Task<bool> Open();
    /// F12 opens the panel.
    void Tick() override;

private:
    Deps _deps;
    std::vector<DebugOption> _options;
    bool _isGathered = false;
};

struct DebugOptionsPopupData {
    std::vector<DebugOption>* options = nullptr;
    std::function<void(DebugOption&)> onPress;
};

/// Every option: a button for each operation, and each value with a way to change it.
class DebugOptionsPopup final : public PopupBase<DebugOptionsPopupData> {
public:
    static constexpr PopupKey Key = "Popup_DebugOptions";

    explicit DebugOptionsPopup(Node& node) : PopupBase(node) {}

private:
    void OnShow(const DebugOptionsPopupData& data) override;
    void ShowValue(Node& row, const DebugOption& option);
    void Step(DebugOption& option, Node& row, int step);
};

} // namespace vg
