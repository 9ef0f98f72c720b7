#pragma once

namespace vg {

class Driver;
class ScriptLine;

/// Taps whatever the lobby puts up or points at, until it leaves the player alone.
void AnswerLobby(Driver& driver);
void FollowLobby(Driver& driver, const ScriptLine& line);
/// Plays run after run from the lobby, by taps and auto-play, and spends the coins on evolution in between.
void PlayUntilChapter(Driver& driver, const ScriptLine& line);

} // namespace vg
