#pragma once

#include "base/signals/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace vg {

class IDesktop;
class Input;
class Label;

/// One line for the player to type into, from a tap on it until Enter or a tap elsewhere. It shows the text in its
/// label "text". A child "placeholder" shows while the line is empty, and a child "caret" blinks where typing goes.
class TextInput final : public PointerHandler {
public:
    /// Decides on each character that is typed or pasted.
    using Filter = std::function<bool(char32_t)>;

    struct Deps {
        const Input& input;
        const IDesktop& desktop;
    };
    TextInput(Node& node, Deps deps);

    const std::string& Text() const;
    /// Passes no filter and raises nothing.
    void SetText(std::string_view text);
    void SetFilter(Filter filter) { _filter = std::move(filter); }
    /// In characters; 0 for no limit.
    void SetCharacterLimit(int limit) { _limit = limit; }

    bool IsFocused() const { return _focused; }
    void SetFocused(bool focused);

    Signal<std::string> OnValueChanged;
    Signal<std::string> OnSubmit;

private:
    void OnPointerDown(const PointerEvent&) override { SetFocused(true); }
    void OnUpdate() override;
    void OnDisable() override { SetFocused(false); }

    void Edit();
    void Insert(std::string_view text);
    void ShowText();
    void ShowCaret();

    Deps _deps;
    Label& _label;
    Node* _placeholder = GetNode().TryFind("placeholder");
    Node* _caret = GetNode().TryFind("caret");
    std::u32string _characters;
    std::size_t _cursor = 0;
    Filter _filter;
    int _limit = 0;
    bool _focused = false;
    float _blinkTime = 0;
};

} // namespace vg
