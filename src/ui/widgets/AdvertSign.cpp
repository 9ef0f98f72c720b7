#include "ui/widgets/AdvertSign.h"

#include "base/container/Resolver.h"
#include "engine/scene/Node.h"
#include "platform/ads/IAdFreePass.h"

namespace vg {

void AdvertSign::Follow() {
    if (!_passLookedFor) {
        _pass = GetNode().Services().TryGet<IAdFreePass>();
        _passLookedFor = true;
    }
    // The pass is never lost once owned, so the sign is only ever hidden: whatever shows it, such as a popup that shows
    // the advert's way to pay only where it can be taken, has its say first.
    if (_pass && _pass->IsAdFree()) _sign.SetActive(false);
}

} // namespace vg
