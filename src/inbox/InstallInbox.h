#pragma once

namespace vg {

class Scope;

/// The inbox. Features register an IInboxMailResolver for their mail codes.
void InstallInbox(Scope& scope);

} // namespace vg
