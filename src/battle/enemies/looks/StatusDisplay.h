#pragma once

#include "engine/ecs/Entity.h"

#include <array>
#include <vector>

namespace vg {

struct DamageContext;
struct Material;
class Node;
class SpriteRenderer;
struct StatusLookConfig;
class Holdings;
class World;

/// What ails an enemy. The first that holds gives it its colour; the last two only have icons.
enum class EnemyStatus { Freeze, Shock, Burn, Hit, Poison, Slow, Linked, None };

[[nodiscard]] bool IsFrozenSolid(const World& world, Entity enemy);
[[nodiscard]] bool IsStunnedByShock(const World& world, Entity enemy);

/// Shows on an enemy or boss what is happening to it: the flash and squash of a hit, and the colours and icons of the
/// elements. It touches the scene only when something changes, so a crowd of these costs little.
class StatusDisplay final {
public:
    /// Which element icons show at once, beside the link icon.
    enum class Icons {
        /// One for every element that holds, the flames with each glow of a burn, and the slow icon.
        EachStatus,
        /// Only that of the element which gives the colour: none for a hit, and the flames only with a burn's glow.
        StrongestAlone,
    };

    /// How the glows of a burn's tick and of a hit wear off.
    enum class Glows {
        /// Both at once, whatever colour shows.
        WearOffTogether,
        /// Each only while its own colour is the one shown, so that one held back shows in full afterwards.
        WearOffWhileShown,
    };

    /// The view holds a "damageTransform" with the sprites to colour, and the icons of views/parts/statuses.
    StatusDisplay(Node& view, const StatusLookConfig& config, Icons icons = Icons::EachStatus,
                  Glows glows = Glows::WearOffTogether);

    /// Back to a body that nothing has touched.
    void Reset();
    /// The flash of a hit and, for an ordinary one, the squash.
    void OnDamage(const DamageContext& damage);
    /// The colour of a hit alone.
    void Flash(const DamageContext& damage);
    /// Starts the squash over.
    void Squash();
    void Update(const World& world, Entity entity, float deltaTime);
    /// All of `Update` but showing and hiding the icons, which wakes nodes: it touches only the view's own sprites and
    /// poses. `ShowIcons` finishes the update.
    void Follow(const Holdings& entity, float deltaTime);
    [[nodiscard]] bool HasIconsToShow() const { return _wantedIcons != _shownIcons; }
    /// Asks ahead for the nodes of the icons that `ShowIcons` will show or hide.
    void PrefetchIcons() const;
    void ShowIcons();
    /// Keeps the link icon alone out of sight, as through the whole of a boss's crush.
    void SetLinkIconSuppressed(bool isSuppressed) { _isLinkIconSuppressed = isSuppressed; }

    [[nodiscard]] EnemyStatus Strongest() const { return _strongest; }

private:
    static constexpr std::size_t StatusCount = static_cast<std::size_t>(EnemyStatus::None);
    using Statuses = std::array<bool, StatusCount>;

    [[nodiscard]] Statuses Read(const Holdings& entity) const;
    void Show(const Statuses& icons);
    void Paint(EnemyStatus status, bool isGolden);
    void AdvanceSquash(float deltaTime);

    // What every update reads comes first; the nodes and sprites, touched only on a change, after.
    Statuses _shownIcons{};
    Statuses _wantedIcons{};
    bool _isGolden = false;
    Icons _iconRule;
    Glows _glowRule;
    bool _isLinkIconSuppressed = false;
    EnemyStatus _strongest = EnemyStatus::None;
    bool _isSquashing = false;
    float _sinceSquash = 0;
    float _hitEffectTimer = 0;
    float _burnEffectTimer = 0;

    const StatusLookConfig& _config;
    Node& _squashed;
    std::vector<SpriteRenderer*> _renderers;
    std::array<Node*, StatusCount> _icons;
};

} // namespace vg
