#pragma once

#include "core/enums/GameModeEnums.h"

#include <optional>
#include <string>
#include <utility>

namespace vg {

/// What the next battle will be. The battle takes the choice, so the one after it is a chapter again.
class GameModeSelector final {
public:
    void SetGameMode(GameModeType gameMode) { _gameMode = gameMode; }
    [[nodiscard]] GameModeType GameMode() const { return _gameMode; }
    GameModeType ConsumeGameMode() { return std::exchange(_gameMode, GameModeType::Chapter); }

    /// Starts the next battle afresh in a later wave group, to try that group out.
    void SetStartingWaveGroup(int waveGroup) { _startingWaveGroup = waveGroup; }
    std::optional<int> ConsumeStartingWaveGroup() { return std::exchange(_startingWaveGroup, std::nullopt); }

private:
    std::optional<int> _startingWaveGroup;
    GameModeType _gameMode = GameModeType::Chapter;
};

/// The hero that the next preview battle shows off.
class HeroPreviewSelector final {
public:
    void SetHero(std::string heroName) { _heroName = std::move(heroName); }
    [[nodiscard]] const std::string& HeroName() const { return _heroName; }
    std::string ConsumeHero() { return std::exchange(_heroName, {}); }

private:
    std::string _heroName;
};

} // namespace vg
