"""The game is killed while it saves. Every file then loads, and holds what it held at some moment of the run."""

import random
import signal
import subprocess
import time
import unittest

from harness import DRIVER, ProgramTest, drive, how_many, logged_errors, read_save, wait_until

KILLS = how_many(4, 200)
# Each round changes two files: a small one, and one that grows.
ROUND = "give gem 1\ngive eqp_pistol_epic\n"
ROUNDS_BEFORE_KILL = 2
ROUNDS_DURING_KILL = 300
# Open, corridor and walled pit.
LAYOUTS = (1, 2, 4)


def belongings(folder):
    return read_save(folder, "inventory_data")["gems"], len(read_save(folder, "equipment_data")["items"])


class Kills(ProgramTest):
    def kill_while_saving(self, folder, dice):
        game = self.start([DRIVER, "--data-dir", folder, "--seed", str(dice.getrandbits(31)), "-"],
                          stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        game.stdin.write(ROUND * ROUNDS_BEFORE_KILL + "wait 1\nlocate playButton\n" + ROUND * ROUNDS_DURING_KILL)
        game.stdin.flush()
        self.assertTrue(game.stdout.readline(), "the game ended by itself")
        time.sleep(dice.uniform(0, 0.02))
        game.kill()
        self.assertEqual(game.wait(), -signal.SIGKILL)

    def test_no_save_is_lost(self):
        dice = random.Random(1)
        folder = self.new_folder("mid")
        drive(folder, "go-home")
        caught_writing = 0
        for _ in range(KILLS):
            before = belongings(folder)
            self.kill_while_saving(folder, dice)
            caught_writing += any(folder.glob("*.tmp"))
            drive(folder, "wait 0.1")
            for old, new in zip(before, belongings(folder)):
                self.assertIn(new - old - ROUNDS_BEFORE_KILL, range(ROUNDS_DURING_KILL + 1))
            self.assertEqual(logged_errors(folder), [])
            self.assertEqual(list(folder.rglob("*.unreadable")), [])
        print(f"{caught_writing} of {KILLS} kills left a half-written file behind")

    def checkpoint(self, folder):
        try:
            return read_save(folder, "gameplay_session")
        except (OSError, ValueError):
            return {}

    def kill_in_battle(self, folder, chapter):
        game = self.start([DRIVER, "--data-dir", folder, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          text=True)
        game.stdin.write(f"autoplay on\nbattle {chapter} 3\nlocate pauseButton\nwait 1200\n")
        game.stdin.flush()
        self.assertTrue(game.stdout.readline(), "the battle never started")
        wait_until("a checkpoint two groups on", lambda: self.checkpoint(folder).get("lastCompletedWaveGroup", 0) > 4)
        game.kill()
        game.wait()

    def test_a_battle_killed_midway_goes_on_from_its_last_group(self):
        for chapter in LAYOUTS:
            with self.subTest(chapter=chapter):
                folder = self.new_folder("mid")
                self.kill_in_battle(folder, chapter)
                saved = self.checkpoint(folder)
                self.assertTrue(saved["isValid"])
                self.assertEqual(saved["chapterIndex"], chapter)
                drive(folder, f"""wait-for Popup_Confirmation 30
                    tap button1
                    wait-for pauseButton 30
                    expect waveNumberText {saved["lastCompletedWaveGroup"]}
                    expect killCountText {saved["totalKillCount"]}
                    tap pauseButton
                    wait-for Popup_Pause
                    tap quitButton
                    wait-for playButton 10""".replace("    ", ""))
                self.assertFalse(self.checkpoint(folder)["isValid"], "a run that was left is offered again")
                self.assertEqual(logged_errors(folder), [])


if __name__ == "__main__":
    unittest.main()
