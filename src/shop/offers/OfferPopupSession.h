#pragma once

#include "base/Guard.h"
#include "base/Subscription.h"
#include "base/tasks/Task.h"
#include "ui/lobby/HeaderOverlay.h"
#include "ui/popups/PopupKey.h"
#include "ui/popups/PopupLoader.h"

#include <functional>
#include <vector>

namespace vg {

/// One opening of an offer's popup: it loads the popup under its own key, redraws it whenever one of the records that
/// it shows changes, shows it and completes when it has closed. The popup needs a `Refresh` with its data.
///
///     OfferPopupSession<PiggyBankPopup> session(_deps.popups);
///     session.RefreshOn(_deps.bank.OnDataChanged, Bind(this, &PiggyBankHandler::BuildData));
///     co_await session.Show(BuildData());
template <KeyedPopup P> class OfferPopupSession {
public:
    using Data = typename P::PopupData;

    explicit OfferPopupSession(PopupLoader& popups) : _popup(popups.GetOrLoad<P>()) {}

    /// Null when the popup can't be loaded.
    P* Popup() const { return _popup; }

    /// While the popup shows, a change of the signal's record redraws it with `build`.
    template <class Source> void RefreshOn(const Source& changed, std::function<Data()> build) {
        _subscriptions.push_back(changed.Subscribe([this, build](const auto&...) { Refresh(build); }));
    }
    /// Keeps the menu's header in front, with its currencies.
    void RaiseHeader(HeaderOverlay& header) { _header = header.Open(false); }

    /// False when the popup could not be loaded or was showing already. `shown` is called once it shows.
    Task<bool> Show(Data data, const std::function<void()>& shown = {}) {
        if (!_popup) return ResolvedFalse();
        return _popup->ShowUntilClosed(std::move(data), shown);
    }

private:
    static Task<bool> ResolvedFalse() { co_return false; }

    void Refresh(const std::function<Data()>& build) {
        if (_popup && _popup->IsShowing()) _popup->Refresh(build());
    }

    P* _popup;
    std::vector<Subscription> _subscriptions;
    Guard _header;
};

} // namespace vg
