/*
 * Folds a panel of options open and shut, and shows the chosen one on the main button. Rows are
 * cloned from a template and matched to the options by index. `SetOpen` switches the state at
 * once, while `OnUpdate` moves the fold after it.
 */
#include "ui/widgets/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/widgets/SelectedLook.h"

namespace vg {
namespace {

constexpr float FoldDuration = 0.12f;
constexpr float CollapsedScale = 0.85f;

} // namespace

// The button's own text is kept as the empty face before `ClearSelection` writes over the button.
Dropdown::Dropdown(Node& node) : Behaviour(node), _emptyFace{_mainButton.Find<Label>("label").Text()} {
    _rowTemplate.SetActive(false);
    Listen(_mainButton.Get<Button>().OnClick, [this] { Toggle(); });
    Listen(_overlay.Get<Button>().OnClick, [this] { Close(); });
    ClearSelection();
    CloseImmediate();
}

void Dropdown::Open() {
    if (_isOpen || _faces.empty()) return;
    SetOpen(true);
    OnOpened();
}

void Dropdown::CloseImmediate() {
    // Zeroed first, because `SetOpen` applies the fold, and the panel is hidden only at 0.
    _fold = 0;
    SetOpen(false);
}

void Dropdown::SetFaces(std::vector<Face> faces) {
    _faces = std::move(faces);
    while (_rows.size() < _faces.size()) AddRow();
    // Spare rows are hidden and kept: going from 5 options to 3 leaves two for later use.
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        _rows[i]->SetActive(i < _faces.size());
        if (i < _faces.size()) ShowFace(*_rows[i], _faces[i]);
    }
    ClearSelection();
}

void Dropdown::ShowSelection(std::optional<int> index) {
    _selectedIndex = index;
    for (int i = 0; i < OptionCount(); ++i) ShowSelected(*_rows[i], i == index);
    const Face& face = index ? _faces[*index] : _emptyFace;
    if (!face.icon || !NamesChoiceByPicture()) return ShowFace(_mainButton, face);
    // The label is left in place, empty, so that the arrow stays at the button's end.
    ShowFace(_mainButton, {"", face.icon});
    _mainButton.Find("label").SetActive(true);
}

void Dropdown::OnUpdate() {
    const float target = _isOpen ? 1 : 0;
    if (_fold == target) return;
    // Unscaled time, so a full fold takes 0.12 seconds whatever the game's speed. One reversed
    // halfway turns back from where it is.
    _fold = MoveTowards(_fold, target, UnscaledDeltaTime() / FoldDuration);
    ApplyFold();
}

void Dropdown::AddRow() {
    Node& row = _rowTemplate.Clone(*_rowTemplate.Parent());
    row.SetName("option");
    // Taken before the row is added, the size is the row's own index.
    Listen(row.Get<Button>().OnClick, [this, index = static_cast<int>(_rows.size())] { HandleRowClicked(index); });
    _rows.push_back(&row);
}

void Dropdown::HandleRowClicked(int index) {
    Close();
    // A tap on the selected row only closes the panel.
    if (index == _selectedIndex) return;
    ShowSelection(index);
    OnRowPicked();
}

void Dropdown::SetOpen(bool open) {
    _isOpen = open;
    _overlay.SetActive(open);
    ShowSelected(_mainButton, open);
    _panel.GetOrAdd<PanelGroup>().SetBlocksTaps(open);
    ApplyFold();
}

void Dropdown::ApplyFold() {
    // A closed panel stays active until its fold has run down to 0.
    _panel.SetActive(_isOpen || _fold > 0);
    _panel.SetAlpha(SmoothStep(0, 1, _fold));
    _panel.SetScale({1, SmoothStep(CollapsedScale, 1, _fold)});
}

void Dropdown::ShowFace(Node& node, const Face& face) {
    node.Find("icon").SetActive(face.icon != nullptr);
    node.Find<Image>("icon").SetSprite(face.icon);
    node.Find("label").SetActive(!face.label.empty());
    node.Find<Label>("label").SetText(face.label);
}

} // namespace vg
