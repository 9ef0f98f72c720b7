#pragma once

namespace vg {

class IViewSpawner;
class PvpSystems;

/// The systems of a match's looks: its effects come, loop and go, and the views of its things follow them. They only
/// read what the rules have made of each step.
void AddPvpLookSystems(PvpSystems& systems, IViewSpawner& views);

} // namespace vg
