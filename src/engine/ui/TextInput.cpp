/*
 * Edits a single line of text. The characters are held decoded, one element each, with the cursor
 * as an index among them from 0 to their count; the label gets a UTF-8 copy, which is also what
 * `Text` returns. While focused, each update applies the frame's typing and keys, raises the
 * signals and then places the caret from the label's layout.
 */
#include "engine/ui/TextInput.h"

#include "base/text/Utf8.h"
#include "engine/input/IDesktop.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace vg {
namespace {

constexpr float BlinkPeriod = 1;

// Covers line breaks and tabs too, so a pasted "a", line break, "b" goes in as "ab".
bool IsControlCharacter(char32_t character) { return character < U' ' || character == 0x7F; }

} // namespace

TextInput::TextInput(Node& node, Deps deps) : PointerHandler(node), _deps(deps), _label(Find<Label>("text")) {
    TextStyle style = _label.Style();
    style.rich = false;
    // `ShowCaret` relies on plain, unwrapped text: it uses the cursor as an index into the
    // layout's marks and moves the caret only sideways.
    style.wrap = false;
    _label.SetStyle(style);
    SetText({});
    ShowCaret();
}

const std::string& TextInput::Text() const { return _label.Text(); }

void TextInput::SetText(std::string_view text) {
    _characters = DecodeUtf8(text);
    _cursor = _characters.size();
    ShowText();
}

void TextInput::SetFocused(bool focused) {
    _focused = focused;
    _cursor = _characters.size();
    _blinkTime = 0;
    ShowCaret();
}

void TextInput::OnUpdate() {
    if (!_focused) return;
    const Input& input = _deps.input;
    // A press elsewhere ends the editing before this frame's keys are read, and without raising
    // `OnSubmit`.
    if (input.PointerWentDown() && !Covers(input.PointerPosition())) return SetFocused(false);

    _blinkTime += UnscaledDeltaTime();
    if (IsInteractable()) Edit();
    ShowCaret();
}

void TextInput::Edit() {
    const Input& input = _deps.input;
    const std::u32string before = _characters;
    const std::size_t cursorBefore = _cursor;

    Insert(input.TypedText());
    if (input.KeyWasTyped(Key::Paste)) Insert(_deps.desktop.Clipboard());
    // Steps back first, then erases there, which removes the character before the cursor. At the
    // start there is none, hence the check.
    if (input.KeyWasTyped(Key::Backspace) && _cursor > 0) _characters.erase(--_cursor, 1);
    // Needs no check: erasing at the very end of a string is allowed and removes nothing.
    if (input.KeyWasTyped(Key::Delete)) _characters.erase(_cursor, 1);
    if (input.KeyWasTyped(Key::Left) && _cursor > 0) --_cursor;
    if (input.KeyWasTyped(Key::Right) && _cursor < _characters.size()) ++_cursor;
    if (input.KeyWasTyped(Key::Home)) _cursor = 0;
    if (input.KeyWasTyped(Key::End)) _cursor = _characters.size();

    // Restarting the blink keeps the caret lit while it moves.
    if (_cursor != cursorBefore) _blinkTime = 0;
    // Compared as a whole, so a character typed and erased within one frame raises nothing.
    if (_characters != before) {
        ShowText();
        OnValueChanged.Emit(std::string(Text()));
    }
    if (input.KeyWentDown(Key::Enter)) {
        // Focus goes first, so a handler of `OnSubmit` can focus the field again and have it stay
        // so.
        SetFocused(false);
        OnSubmit.Emit(std::string(Text()));
    }
}

void TextInput::Insert(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
        if (IsControlCharacter(character) || (_filter && !_filter(character))) continue;
        // The limit counts characters, not bytes, and 0 means none. Text that is too long is cut
        // off, keeping what already fitted.
        if (_limit > 0 && std::ssize(_characters) >= _limit) return;
        _characters.insert(_cursor++, 1, character);
    }
}

void TextInput::ShowText() {
    _label.SetText(EncodeUtf8(_characters));
    if (_placeholder) _placeholder->SetActive(_characters.empty());
}

void TextInput::ShowCaret() {
    if (!_caret) return;
    // The caret is lit for the first half of each period, so a blink time of 0 shows it at once.
    _caret->SetActive(_focused && Repeat(_blinkTime, BlinkPeriod) < BlinkPeriod / 2);
    if (!_focused) return;

    const TextLayout& layout = _label.Typeset();
    const Rect line = layout.Bounds(_label.GetNode().LocalRect(), _label.Style());
    // Past the last mark there is no character to stand before, so the caret goes to the right
    // edge of the text.
    const float x = _cursor < layout.marks.size() ? line.min.x + layout.marks[_cursor].position.x : line.max.x;
    _caret->SetWorldPosition({_label.GetNode().ToWorld({x, 0}).x, _caret->WorldPosition().y});
}

} // namespace vg
