/*
 * Offers one debug action that opens the inbox through its handler, and does nothing when the main
 * menu scene isn't found.
 */
#include "inbox/InboxDebugOptions.h"

#include "base/log/GameLogger.h"
#include "core/scenes/SceneLoader.h"
#include "inbox/InboxHandler.h"

namespace vg {

std::vector<DebugOption> InboxDebugOptions::DebugOptions() {
    return {ActionOption("Inbox", "OpenInbox", [this] {
        if (!_deps.scenes.Find(SceneIndex::MainMenu)) return;
        GameLogger::Log("INBOX", "[Inbox Cheat] Opening inbox...");
        _deps.inbox.Execute();
    })};
}

} // namespace vg
