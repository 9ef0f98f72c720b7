#pragma once

#include "base/signals/Router.h"
#include "config/tables/SheetDatabaseSo.h"
#include "tests/platform/support/PlatformFakes.h"
#include "tests/ui/support/UiFixture.h"

namespace vg {

/// A new player with the shipped tables, the loadout, rewards, energy and profile, the header's counters, and fake
/// outside services. Add or change what you need, then `Boot`.
class MetaFixture : public UiFixture {
protected:
    MetaFixture();

    /// Starts the scope, and tells the listeners of each stage of the boot.
    void Boot();

    SheetDatabase& Tables() { return Get<SheetDatabaseSo>().database; }
    FakeAnalytics& Analytics() { return Get<FakeAnalytics>(); }

    /// Collects every such message from now on.
    template <class Message> const std::vector<Message>& Record() {
        const auto messages = std::make_shared<std::vector<Message>>();
        _recordings.push_back(
            Get<Router>().Subscribe<Message>([messages](const Message& message) { messages->push_back(message); }));
        return *messages;
    }

private:
    Subscriptions _recordings;
};

} // namespace vg
