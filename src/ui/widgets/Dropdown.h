#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"

#include <algorithm>
#include <optional>

namespace vg {

struct Sprite;

/// A button that shows one choice, and folds a panel of all the choices open. It goes on a `<dropdown>` of the kit, and
/// knows its options only by their place; `DropdownController` gives them values.
class Dropdown : public Behaviour {
public:
    explicit Dropdown(Node& node);

    int OptionCount() const { return static_cast<int>(_faces.size()); }
    bool HasSelection() const { return _selectedIndex.has_value(); }
    void ClearSelection() { ShowSelection(std::nullopt); }

    bool IsOpen() const { return _isOpen; }
    /// Does nothing while open, or without options.
    void Open();
    /// Does nothing while shut or shutting.
    void Close() {
        if (_isOpen) SetOpen(false);
    }
    void Toggle() { _isOpen ? Close() : Open(); }
    void CloseImmediate();
    void SetVisible(bool visible) { GetNode().SetActive(visible); }

protected:
    /// What an option looks like, on its row and on the main button.
    struct Face {
        std::string label;
        const Sprite* icon = nullptr;
    };

    /// Selects nothing.
    void SetFaces(std::vector<Face> faces);
    std::optional<int> SelectedIndex() const { return _selectedIndex; }
    void ShowSelection(std::optional<int> index);
    /// The player has picked a row other than the selected one, which is shown as selected by now.
    virtual void OnRowPicked() = 0;
    /// The list has just begun to fold open.
    virtual void OnOpened() {}
    /// Whether a choice that has a picture is named on the main button by its picture alone.
    virtual bool NamesChoiceByPicture() const { return false; }
    /// Whether the row at `index` shows as selected.
    bool IsRowSelected(int index) const { return _selectedIndex == index; }

private:
    void OnUpdate() override;
    void OnDisable() override { CloseImmediate(); }

    void AddRow();
    void HandleRowClicked(int index);
    void SetOpen(bool open);
    void ApplyFold();
    static void ShowFace(Node& node, const Face& face);

    Node& _mainButton = Find("mainButton");
    Node& _panel = Find("panel");
    Node& _overlay = Find("overlayButton");
    Node& _rowTemplate = Find("rowTemplate");
    Face _emptyFace;
    std::vector<Face> _faces;
    std::vector<Node*> _rows;
    std::optional<int> _selectedIndex;
    bool _isOpen = false;
    /// From 0, shut, to 1.
    float _fold = 0;
};

template <class T> struct DropdownOption {
    T value{};
    std::string label;
    const Sprite* icon = nullptr;
};

/// A dropdown that selects a value.
template <class T> class DropdownController : public Dropdown {
public:
    using Dropdown::Dropdown;

    /// Selects nothing, and raises nothing.
    void SetOptions(std::vector<DropdownOption<T>> options) {
        std::vector<Face> faces;
        _values.clear();
        for (DropdownOption<T>& option : options) {
            _values.push_back(std::move(option.value));
            faces.push_back({std::move(option.label), option.icon});
        }
        SetFaces(std::move(faces));
    }

    T Current() const { return HasSelection() ? _values[*SelectedIndex()] : T{}; }

    /// False, and nothing changes, when no option has that value.
    bool SelectSilent(const T& value) {
        const auto found = std::ranges::find(_values, value);
        if (found != _values.end()) ShowSelection(static_cast<int>(found - _values.begin()));
        return found != _values.end();
    }
    /// Also raises `OnSelected`, even for the value that was selected already.
    bool Select(const T& value) {
        if (!SelectSilent(value)) return false;
        OnSelected.Emit(Current());
        return true;
    }

    Signal<T> OnSelected;

protected:
    /// The options' values, in the rows' order.
    const std::vector<T>& Values() const { return _values; }

private:
    void OnRowPicked() override { OnSelected.Emit(Current()); }

    std::vector<T> _values;
};

} // namespace vg
