/*
 * Turns recipe text into heads, each with the indented lines that belong to it. `ParseRecipes`
 * cuts off comments, makes a `RecipeLine` of what is left of each line and hangs it on the latest
 * head. Option values stay text until `Number` or `ParseNumber` is called, so a bad number shows
 * up only when a caller asks for it. Each check ends in `Fail`, which puts the line's place in
 * front of the message.
 */
#include "tools/synth/RecipeFile.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace vg {

RecipeLine::RecipeLine(std::string place, std::string_view text) : _place(std::move(place)) {
    std::istringstream words{std::string(text)};
    words >> _keyword;
    for (std::string word; words >> word;) {
        // Splits at the first `=` only: `a=b=c` is the option `a` with the value `b=c`.
        if (const auto equals = word.find('='); equals != std::string::npos)
            _options.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        else
            _words.push_back(word);
    }
}

const std::string& RecipeLine::Word(std::size_t index) const {
    if (index >= _words.size()) Fail("'" + _keyword + "' needs more words");
    return _words[index];
}

std::string RecipeLine::WordsFrom(std::size_t index) const {
    std::string joined = Word(index);
    while (++index < _words.size()) joined += _words[index];
    return joined;
}

std::optional<std::string> RecipeLine::Option(std::string_view name) const {
    // If an option is given twice, the first one wins.
    for (const auto& [key, value] : _options)
        if (key == name) return value;
    return std::nullopt;
}

float RecipeLine::Number(std::string_view name, float fallback) const {
    const auto text = Option(name);
    return text ? ParseNumber(*text) : fallback;
}

float RecipeLine::ParseNumber(std::string_view text) const {
    float number = 0;
    // The number must use up the whole text, so `4x` fails although `from_chars` can read the 4.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) Fail("'" + std::string(text) + "' is not a number");
    return number;
}

void RecipeLine::AllowOptions(std::initializer_list<std::string_view> names) const {
    for (const auto& [key, value] : _options)
        if (std::ranges::find(names, key) == names.end()) Fail("unknown option '" + key + "'");
}

void RecipeLine::Fail(const std::string& problem) const { throw std::runtime_error(_place + ": " + problem); }

std::vector<Recipe> ParseRecipes(const std::string& fileName, const std::string& text) {
    std::vector<Recipe> recipes;
    std::istringstream lines(text);
    int number = 0;
    for (std::string content; std::getline(lines, content);) {
        ++number;
        content = content.substr(0, content.find("//"));
        const RecipeLine line(fileName + ":" + std::to_string(number), content);
        // Blank lines count in `number` but stop here, before `front` could be called on an empty
        // text.
        if (line.Keyword().empty()) continue;

        // Only a space counts as indentation.
        if (content.front() != ' ')
            recipes.push_back({line, {}, {}});
        else if (recipes.empty())
            line.Fail("an indented line needs a recipe above it");
        else
            recipes.back().body.push_back(line);
        recipes.back().text += content + '\n';
    }
    return recipes;
}

} // namespace vg
