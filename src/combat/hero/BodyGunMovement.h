#pragma once

#include "combat/hero/GunAim.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vg {

class Animator;
class SpriteRenderer;
struct Sprite;
struct WeaponComponent;

/// The clips that every hero, clone and companion has.
namespace HeroClips {
inline constexpr std::string_view Idle = "PlayerX_Idle";
inline constexpr std::string_view Walk = "PlayerX_Walk";
inline constexpr std::string_view Spawn = "PlayerX_Spawn";
inline constexpr std::string_view Unlock = "PlayerX_Unlock";
inline constexpr std::string_view Death = "PlayerX_death";
} // namespace HeroClips

/// What a rig is to show in one frame.
struct RigPose {
    struct Swing {
        float duration = 0;
        float progress = 0; ///< When it drops, another swing has begun.
        bool isLeft = false;
    };

    Vec2 movement;
    /// Of the single gun, and of each of two. They need not be unit vectors.
    Vec2 aim;
    std::array<Vec2, 2> gunDirections;
    std::optional<Swing> swing;
    /// The body turns with the aim instead of the walk.
    bool faceAimDirection = false;
    /// With no aim, the single gun stays pointing where it last did.
    bool holdsAimWithoutTarget = false;
};

/// Works the puppet of a hero or its shadow: the walk, which way body and arms face, the weapon in hand and where it
/// points, the fall and the getting up. It knows no entity; whoever owns it calls `Show` each frame.
class BodyGunMovement final : public Behaviour {
public:
    /// `node` is the puppet's root, and `rotationSpeed` how quickly its guns come round.
    BodyGunMovement(Node& node, float rotationSpeed);

    /// Shows the single gun whose picture is `weapons/<weaponVisualId>`: the rig holds each gun as a picture in the
    /// hand, with its muzzle the node inside it. An id that the rig has no picture of leaves the hands empty. A bat is
    /// swung instead of aimed.
    void SetWeapon(const WeaponComponent& weapon);
    void Show(const RigPose& pose);
    void SetBodyFacing(float directionX) { FaceSide(_bodyFlip, directionX); }
    void SetArmsVisible(bool isVisible);
    void StartWalking();
    void StopWalking();
    /// Plays the walk or the idle again, after another clip has had the puppet.
    void RefreshWalkAnimation();
    /// Hands the puppet to another set of clips.
    void SetAnimator(Animator& animator) { _animator = &animator; }
    /// Drops the hero in on real time; whoever calls it puts the puppet back on game time once the drop is over.
    void PlaySpawnAnim();
    void RestoreScaledAnimationTime();
    /// Holds the puppet still, whichever clock it runs on.
    void SetAnimationPaused(bool paused);
    [[nodiscard]] Animator& GetAnimator() const { return *_animator; }
    /// The pictures of a two-weapon hero's guns, as seen from the front and from the back: a gun aimed to its own side
    /// shows its front, the other its back. A null keeps the picture there is.
    void OverrideDualGunSprites(const Sprite* front, const Sprite* back);
    /// Of the two guns of a two-weapon hero, one to a hand.
    [[nodiscard]] const std::array<SpriteRenderer*, 2>& GunRenderers() const { return _gunRenderers; }

    /// Where shots leave the single weapon, and each of two.
    [[nodiscard]] const Node& BulletSpawnPoint() const { return *_bulletSpawnPoint; }
    [[nodiscard]] const Node& DualSpawnPoint(std::size_t hand) const { return *_dualSpawnPoints[hand]; }
    /// What that hand's gun turns around.
    [[nodiscard]] const Node& DualPivot(std::size_t hand) const { return _dualGuns[hand].Weapon(); }

    // These two run on real time, for the battle is paused around them.
    Task<> PlayDeathAsync();
    Task<> PlayUndeathAsync();

private:
    void OnDisable() override;
    void SetWalking(bool isWalking);
    void ShowDualGunSide(std::size_t hand, float aimX);
    void ShowSwing(const std::optional<RigPose::Swing>& swing);
    void StartSwing(float duration);

    /// One of the single guns in the rig's hand.
    struct HeldGun {
        std::string_view look; ///< Its picture's name under weapons/.
        Node* visual = nullptr;
        const Node* spawnPoint = nullptr;
    };
    std::vector<HeldGun> FindHeldGuns() const;

    Animator* _animator;
    Node& _bodyFlip = Find("bodyFlip");
    GunAim _gun;
    std::array<GunAim, 2> _dualGuns;
    std::array<SpriteRenderer*, 2> _gunRenderers;
    /// As the puppet was drawn, the first hand's gun shows its front, and the second's its back.
    const Sprite* _gunFrontSprite;
    const Sprite* _gunBackSprite;
    /// What each hand was last given; null to give it again.
    std::array<const Sprite*, 2> _shownGunSprites{};
    std::array<const Node*, 2> _dualSpawnPoints{&Find("SmgBulletSpawnPoint0"), &Find("SmgBulletSpawnPoint1")};
    const Node* _bulletSpawnPoint = nullptr;
    std::vector<HeldGun> _heldGuns;

    std::string _weaponVisualId;
    bool _isDualWield = false;
    bool _isMeleeWeapon = false;
    bool _areArmsVisible = true;
    bool _isWalking = false;
    bool _isDown = false;
    std::optional<float> _swingProgress; ///< Of the previous frame.
    Tween _swing;
};

} // namespace vg
