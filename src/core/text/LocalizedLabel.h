#pragma once

#include "core/text/LabelFit.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class Label;
class LocalizationService;

/// Keeps a label that a prefab gave a "@Key" in the player's language, until code gives it another text. A label that
/// doesn't shrink by itself is shrunk until a translation takes no more lines than the English.
class LocalizedLabel final : public Behaviour {
public:
    struct Deps {
        LocalizationService& localization;
        Typesetter& typesetter;
    };
    LocalizedLabel(Node& node, Deps deps, std::string key, float minSizeRatio = LabelFit::DefaultMinSizeRatio);

    const std::string& Key() const { return _key; }
    void Refresh();

private:
    void OnSizeChanged() override;
    void Fit();

    Deps _deps;
    Label& _label;
    std::string _key;
    float _minSizeRatio;
    TextStyle _authored;
    std::string _shownText;
    /// There was nothing to measure against yet.
    bool _waitsForWidth = false;
};

} // namespace vg
