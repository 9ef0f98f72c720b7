#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vg {

/// What the environment of a desktop asks of a program's language, best first, as written there ("de_DE.UTF-8"):
/// each entry of the list in LANGUAGE, then whichever of LC_ALL, LC_MESSAGES and LANG is set first, as the one
/// that decides over the others. A variable that is unset or empty counts for nothing.
std::vector<std::string> LanguagesOfEnvironment(const std::function<const char*(const char*)>& variable);

} // namespace vg
