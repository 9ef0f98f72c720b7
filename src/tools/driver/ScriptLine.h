#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// One line of a script: a command and its arguments, with blanks between them. Quotes keep blanks inside an argument.
/// A line that starts with # is a comment.
class ScriptLine final {
public:
    explicit ScriptLine(std::string_view text);

    bool IsEmpty() const { return _words.empty(); }
    const std::string& Command() const { return _words.front(); }
    std::size_t ArgumentCount() const { return _words.size() - 1; }

    /// Arguments count from 0. One of the wrong form throws.
    const std::string& Word(std::size_t index) const { return _words.at(index + 1); }
    float Number(std::size_t index) const;
    int Count(std::size_t index) const;
    float Number(std::size_t index, float fallback) const { return index < ArgumentCount() ? Number(index) : fallback; }
    int Count(std::size_t index, int fallback) const { return index < ArgumentCount() ? Count(index) : fallback; }
    /// True for the word `yes`, false for `no`.
    bool Switch(std::size_t index, std::string_view yes, std::string_view no) const;
    /// This argument and all after it, as one text.
    std::string Rest(std::size_t index) const;

private:
    std::vector<std::string> _words;
};

} // namespace vg
