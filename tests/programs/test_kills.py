"""The game is killed while it saves. Every file then loads, and holds what it held at some moment of the run."""

import random
import signal
import subprocess
import time
import unittest

from harness import DRIVER, ProgramTest, drive, how_many, logged_errors, read_save

KILLS = how_many(4, 200)
# Each round changes two files: a small one, and one that grows.
ROUND = "give gem 1\ngive eqp_pistol_epic\n"
ROUNDS_BEFORE_KILL = 2
ROUNDS_DURING_KILL = 300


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


if __name__ == "__main__":
    unittest.main()
