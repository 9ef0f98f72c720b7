/*
 * Splits a script line into words once, then reads them on demand as numbers, counts or switches.
 * A word of the wrong form throws an Error that quotes it; a comment or blank line leaves no
 * words.
 */
#include "tools/driver/ScriptLine.h"

#include "base/Error.h"
#include "base/text/StringUtils.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace vg {

ScriptLine::ScriptLine(std::string_view text) {
    if (StringUtils::Trim(text).starts_with('#')) return;
    std::istringstream stream{std::string(text)};
    // Blanks are skipped before the test for the end, so trailing ones don't start another read,
    // and a read that fails means an unclosed quote.
    for (std::string word; !(stream >> std::ws).eof(); _words.push_back(word))
        if (!(stream >> std::quoted(word))) throw Error("a quote is not closed");
}

float ScriptLine::Number(std::size_t index) const {
    const auto number = StringUtils::ParseFloat(Word(index));
    if (!number || !std::isfinite(*number)) throw Error("'{}' is not a number", Word(index));
    return *number;
}

int ScriptLine::Count(std::size_t index) const {
    const auto count = StringUtils::ParseInt(Word(index));
    if (!count || *count < 0) throw Error("'{}' is not a whole number", Word(index));
    return *count;
}

bool ScriptLine::Switch(std::size_t index, std::string_view yes, std::string_view no) const {
    if (Word(index) != yes && Word(index) != no) throw Error("'{}' is neither '{}' nor '{}'", Word(index), yes, no);
    return Word(index) == yes;
}

std::string ScriptLine::Rest(std::size_t index) const {
    // The words are joined by single blanks, without their quotes. An index equal to
    // ArgumentCount() gives an empty text; a larger one is out of bounds.
    return StringUtils::Join(std::span(_words).subspan(index + 1), " ");
}

} // namespace vg
