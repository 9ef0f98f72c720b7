#pragma once

namespace vg {

class Scope;

void InstallQuests(Scope& scope);

} // namespace vg
