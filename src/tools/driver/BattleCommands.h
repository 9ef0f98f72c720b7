#pragma once

namespace vg {

class Driver;
class Scope;
class ScriptLine;

/// The scope of the running battle, or null.
Scope* FindBattle(Scope& root);

void StartBattle(Driver& driver, const ScriptLine& line);
/// The battle scene by itself, in a game with no menu. Before the game has started.
void StartBattleAlone(Driver& driver, const ScriptLine& line);
void SwitchAutoPlay(Driver& driver, const ScriptLine& line);
/// False when no battle is running, or `give` names nothing that a battle knows.
bool GiveInBattle(Driver& driver, const ScriptLine& line);

/// One frame's worth of what an absent player would do in a battle, if one is running: close the introduction, switch
/// auto-play on, unlocked or not, and wave away every popup that would wait for ever, short of the result.
void PlayBattleByItself(Scope& root);

} // namespace vg
