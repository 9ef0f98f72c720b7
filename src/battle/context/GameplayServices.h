#pragma once

namespace vg {

class IPlayableAreaService;

/// The battle's ground, for what in its scene is not handed it: bosses take it from here as they start. It is there
/// from the moment that a battle's services are set up until they go, and null otherwise.
class GameplayServices final {
public:
    [[nodiscard]] static IPlayableAreaService* PlayableArea() { return _playableArea; }

    /// Holds the battle's ground out to its scene for as long as it lives.
    class Publication final {
    public:
        struct Deps {
            IPlayableAreaService& area;
        };
        explicit Publication(Deps deps) : _area(&deps.area) { _playableArea = _area; }
        /// A battle that has already taken its place keeps it.
        ~Publication() {
            if (_playableArea == _area) _playableArea = nullptr;
        }
        Publication(const Publication&) = delete;
        Publication& operator=(const Publication&) = delete;

    private:
        IPlayableAreaService* _area;
    };

private:
    static inline IPlayableAreaService* _playableArea = nullptr;
};

} // namespace vg
