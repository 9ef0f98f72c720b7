#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vg {

struct HeroDisplayInfo;

/// The plate under the hero on the stage. Its button turns it between the hero's numbers and a few words about them.
class HeroInfoPanel final : public Behaviour {
public:
    explicit HeroInfoPanel(Node& node);

    /// Also turns back to the numbers.
    void Refresh(const HeroDisplayInfo& info);
    void PlayLevelUpShine();

    /// The value, followed in green by what the next level adds.
    static std::string FormatStat(int current, int nextLevelGain);

private:
    void ShowDescription(bool shown);

    Node& _description = Find("descriptionText");
    Tween _shine;
};

} // namespace vg
