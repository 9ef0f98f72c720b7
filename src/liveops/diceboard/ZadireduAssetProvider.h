#pragma once

#include "core/boot/BootListeners.h"

#include <string_view>

namespace vg {

class PopupLoader;

/// Loads the board's popup, with the studio that films the board, once the configuration is final. Until then the
/// board can't be opened.
class ZadireduAssetProvider final : public IBootstrapConfigurationCompleted {
public:
    /// The board and the studio that films it, as the log names them.
    static constexpr std::string_view AddressableKey = "ZadireduBoardRenderer";
    static constexpr std::string_view Tag = "ASSETS";

    struct Deps {
        PopupLoader& popups;
    };
    explicit ZadireduAssetProvider(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;
    bool IsReady() const { return _isReady; }

private:
    Deps _deps;
    bool _isReady = false;
};

} // namespace vg
