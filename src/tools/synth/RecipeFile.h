#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// One line of a sound recipe: a keyword, then plain words and `name=value` options in any order.
class RecipeLine final {
public:
    /// `place` is "file:line", for errors.
    RecipeLine(std::string place, std::string_view text);

    [[nodiscard]] const std::string& Keyword() const { return _keyword; }
    /// The plain word at `index`, counted from after the keyword.
    [[nodiscard]] const std::string& Word(std::size_t index) const;
    /// The plain words from `index` on, run together.
    [[nodiscard]] std::string WordsFrom(std::size_t index) const;

    [[nodiscard]] std::optional<std::string> Option(std::string_view name) const;
    [[nodiscard]] float Number(std::string_view name, float fallback) const;
    [[nodiscard]] float ParseNumber(std::string_view text) const;
    /// Fails on any other option, so that a misspelling is not silently ignored.
    void AllowOptions(std::initializer_list<std::string_view> names) const;

    /// Throws an error that names the file and the line.
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::string _place;
    std::string _keyword;
    std::vector<std::string> _words;
    std::vector<std::pair<std::string, std::string>> _options;
};

/// An unindented line, such as `effect sfx/Win`, and the indented lines below it.
struct Recipe {
    RecipeLine head;
    std::vector<RecipeLine> body;
    /// The lines as written, without comments; tells whether the recipe has changed.
    std::string text;
};

/// Splits a recipe file into its recipes. Comments run from `//` to the end of the line.
[[nodiscard]] std::vector<Recipe> ParseRecipes(const std::string& fileName, const std::string& text);

} // namespace vg
