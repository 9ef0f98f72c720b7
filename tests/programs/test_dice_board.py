"""The dice board is killed in the middle of a visit, between rolls or while one plays. The next start goes on with
the same board and the same rolls: the season's seed and the count of its rolls decide them, as they would have
without the kill."""

import random
import re
import shutil
import signal
import subprocess
import time
import unittest

from harness import DRIVER, ProgramTest, drive, how_many, logged_errors, read_save, wait_until

ROLLS = 8
KILLS = how_many(3, 40)
SEED = "7"

OPEN_THE_BOARD = ["wait-gone Splash", "follow-lobby", "tap zadireduBadge",
                  "wait-for Popup_ZadireduBoard/rollButton 10", "wait 1"]
# A roll, and the time for it to play. The board's own button shows that nothing covers the board.
ROLL = ["tap Popup_ZadireduBoard/rollButton", "wait 5", "locate Popup_ZadireduBoard/rollButton"]
COVERED = re.compile(r"stdin:(\d+): .* is covered by 'App/Popups/(Popup_\w+)/")
# What a run of the board leaves; the pot and the laps follow from the rest.
FIELDS = ("playerPosition", "totalPlayerRollCount", "diceCount", "eventPoints", "lapCount", "startTileAmount",
          "collectedFragments", "seed", "activeSeasonId")


def board(folder):
    return {field: read_save(folder, "zadiredu_board_data")[field] for field in FIELDS}


def rolls(folder):
    try:
        return read_save(folder, "zadiredu_board_data")["totalPlayerRollCount"]
    except (OSError, ValueError, KeyError):
        return 0


def play(folder, steps):
    """Plays the steps on a copy of the folder, taking away each popup that a roll puts over the board (the jail by
    its throws, the rewards by closing), and then on the folder itself. The rolls are the same on every try, so the
    popups are too."""
    steps = list(steps)
    trial = folder.with_name(folder.name + "-try")
    for _ in range(3 * ROLLS):
        shutil.rmtree(trial, ignore_errors=True)
        shutil.copytree(folder, trial)
        run = subprocess.run([DRIVER, "--data-dir", trial, "--seed", SEED, "-"], input="\n".join(steps) + "\n",
                             capture_output=True, text=True, errors="replace")
        if run.returncode == 0:
            shutil.rmtree(trial)
            drive(folder, "\n".join(steps) + "\n", "--seed", SEED)
            return steps
        covered = COVERED.search(run.stderr)
        if not covered:
            raise AssertionError(f"the driver ended with {run.returncode}:\n{run.stderr[:3000]}")
        line = int(covered.group(1)) - 1
        popup = covered.group(2)
        # The jail lets the player out only through its throws; the others close.
        way_out = "rollButton" if popup == "Popup_ZadireduJail" else "closeButton"
        steps[line:line] = [f"tap {popup}/{way_out}", f"wait-gone {popup} 15", "wait 0.5"]
    raise AssertionError("the board never came free")


def roll_on(folder, draws):
    """Opens the board, takes away what covers it, and then rolls a roll a start until the folder has drawn as many
    numbers as the whole visit. The jail's throws draw too, so the rolls left can't be told from the count."""
    play(folder, OPEN_THE_BOARD + ["locate Popup_ZadireduBoard/rollButton"])
    while rolls(folder) < draws:
        play(folder, OPEN_THE_BOARD + ROLL)


class DiceBoard(ProgramTest):
    def test_a_kill_mid_visit_changes_neither_the_board_nor_the_rolls(self):
        whole = self.new_folder("mid")
        script = play(whole, OPEN_THE_BOARD + ROLL * ROLLS)
        uninterrupted = board(whole)
        # A roll draws a number, and each throw in the jail that a roll may lead to draws more.
        draws = uninterrupted["totalPlayerRollCount"]
        self.assertGreaterEqual(draws, ROLLS)
        again = self.new_folder("mid")
        play(again, OPEN_THE_BOARD + ROLL * ROLLS)
        self.assertEqual(board(again), uninterrupted, "the same seed, date and script give another board")

        dice = random.Random(3)
        kills = []
        for _ in range(KILLS):
            folder = self.new_folder("mid")
            game = self.start([DRIVER, "--data-dir", folder, "--seed", SEED, "-"], stdin=subprocess.PIPE,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
            game.stdin.write("\n".join(script) + "\nwait 600\n")
            game.stdin.close()
            cut = dice.randint(1, ROLLS - 2)
            wait_until(f"{cut} draws on disk", lambda: rolls(folder) >= cut, lambda: self.assertIsNone(game.poll()))
            # Anywhere in the roll's playback, or in the pause after it.
            time.sleep(dice.uniform(0, 0.2))
            game.kill()
            game.wait()

            done = rolls(folder)
            kills.append(done)
            roll_on(folder, draws)
            self.assertEqual(board(folder), uninterrupted, f"killed after {done} rolls")
            self.assertEqual(logged_errors(folder), [])
        print(f"killed after {', '.join(map(str, kills))} of {draws} draws")


if __name__ == "__main__":
    unittest.main()
