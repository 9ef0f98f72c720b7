#pragma once

#include <string>
#include <string_view>

namespace vg {

/// The one lasting copy of a text. Equal texts give the same view, valid until the program ends, so names that come
/// and go all the time, such as the kinds of enemy in a battle, can be kept and passed on with no copy of their own.
/// Keep it for the few texts that a program knows: every different one is kept for good.
std::string_view Interned(std::string_view text);

/// A name held by `Interned`. Any text turns into one, so it never dangles, and copying it costs nothing.
class InternedName {
public:
    InternedName() = default;
    InternedName(std::string_view text) : _text(Interned(text)) {}
    InternedName(const std::string& text) : InternedName(std::string_view(text)) {}
    InternedName(const char* text) : InternedName(std::string_view(text)) {}

    operator std::string_view() const { return _text; }
    [[nodiscard]] std::string_view View() const { return _text; }
    [[nodiscard]] bool empty() const { return _text.empty(); }

    friend bool operator==(InternedName name, std::string_view text) { return name._text == text; }
    /// The same name, told by where it is kept rather than by reading the texts.
    [[nodiscard]] bool IsSame(InternedName other) const {
        return _text.data() == other._text.data() && _text.size() == other._text.size();
    }

private:
    std::string_view _text;
};

} // namespace vg
