#include "inbox/InboxDebugOptions.h"

#include "base/log/GameLogger.h"
#include "inbox/InboxHandler.h"

namespace vg {

std::vector<DebugOption> InboxDebugOptions::DebugOptions() {
    return {ActionOption("Inbox", "OpenInbox", [this] {
        GameLogger::Log("INBOX", "[Inbox Cheat] Opening inbox...");
        _deps.inbox.Execute();
    })};
}

} // namespace vg
