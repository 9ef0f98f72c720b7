/*
 * Registers the inbox service with the scope it is given.
 */
#include "inbox/InstallInbox.h"

#include "base/container/Scope.h"
#include "inbox/InboxService.h"

namespace vg {

void InstallInbox(Scope& scope) { scope.Add<InboxService>(); }

} // namespace vg
