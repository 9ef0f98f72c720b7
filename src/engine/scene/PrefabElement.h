#pragma once

#include "base/math/Color.h"
#include "base/math/Vec2.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace vg {

class Theme;

/// Distances from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// One element of a loaded prefab, with kit tags and styles already resolved. It lasts as long as its library.
/// A value of the wrong form throws an error that names file and line.
class PrefabElement final {
public:
    struct Attribute {
        std::string name;
        std::string value;
        /// An attribute that nobody reads is a typing mistake.
        mutable bool read = false;
    };

    const std::string& Tag() const { return _tag; }
    std::span<const PrefabElement> Children() const { return _children; }
    /// Listing them counts as reading them all.
    std::span<const Attribute> Attributes() const;
    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    bool Has(std::string_view name) const { return FindValue(name) != nullptr; }
    std::string_view Text(std::string_view name, std::string_view fallback = {}) const;
    std::string_view RequiredText(std::string_view name) const;
    bool Bool(std::string_view name, bool fallback = false) const;
    int Int(std::string_view name, int fallback = 0) const;
    float Float(std::string_view name, float fallback = 0) const;
    /// Numbers with blanks between them.
    std::vector<float> Floats(std::string_view name) const;
    /// "x y", or one number for both.
    Vec2 Vector(std::string_view name, Vec2 fallback = {}) const;
    /// "all", "sides top-and-bottom", or "left top right bottom".
    Insets Sides(std::string_view name, Insets fallback = {}) const;
    /// "#rrggbb[aa]" or a name from the theme; either may be followed by an alpha, as in "outline 0.5".
    Color GetColor(std::string_view name, Color fallback = {}) const;
    Color ParseColor(std::string_view text) const;

    /// One of a few words: `element.Choice("align", Align::Center, {{"left", Align::Left}, ...})`.
    template <class T>
    T Choice(std::string_view name, T fallback, std::initializer_list<std::pair<std::string_view, T>> options) const {
        const std::string* word = FindValue(name);
        if (!word) return fallback;
        for (const auto& [option, value] : options)
            if (option == *word) return value;
        FailValue(name);
    }

private:
    friend class PrefabLibrary;
    friend class PrefabExpander;

    const std::string* FindValue(std::string_view name) const;
    /// How many numbers the attribute has, 0 when it is absent.
    std::size_t ReadNumbers(std::string_view name, std::span<float> numbers) const;
    [[noreturn]] void FailValue(std::string_view name) const;

    std::string _tag;
    std::vector<Attribute> _attributes;
    std::vector<PrefabElement> _children;
    std::string _file;
    int _line = 0;
    const Theme* _theme = nullptr;
};

} // namespace vg
