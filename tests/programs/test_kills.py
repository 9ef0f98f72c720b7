"""The game is killed while it saves, in a battle, and while it leads a new player in. Every file then loads, and holds
what it held at some moment of the run; and the next start always goes on from there."""

import random
import signal
import subprocess
import time
import unittest

from harness import DRIVER, ProgramTest, drive, how_many, logged_errors, read_events, read_save, wait_until

KILLS = how_many(4, 200)
# Each round changes two files: a small one, and one that grows.
ROUND = "give gem 1\ngive eqp_pistol_epic\n"
ROUNDS_BEFORE_KILL = 2
ROUNDS_DURING_KILL = 300
# Open, corridor and walled pit.
LAYOUTS = (1, 2, 4)

# The introduction, the first battle, the level-up, the announcements and the three tours, up to chapter 3.
INTRODUCTION = "wait-for skipButton\ntap skipButton\nautoplay on\nwait-for Popup_Win_Loose 1800\n"
THE_REST = "autoplay on\ngo-home\nplay-until 3 40\n"


# Into the trail's season, and on the first lap, over three berries with magic shears to the end column.
TO_THE_CAVE = "".join(
    [
        "wait-gone Splash\nfollow-lobby\nskip-time 406800\nwait 2\ntap forestTrailBadge\n",
        "wait-for Popup_TreasureHuntBoard/moveButton 5\ngive eventMagicForestCurrency 9\n",
        *(f"tap magicButton\nwait-for Popup_TreasureHuntMagicMove/{way}Button 5\n"
          f"tap Popup_TreasureHuntMagicMove/{way}Button\nwait-gone Popup_TreasureHuntMagicMove 5\nwait 1.5\n"
          for way in ("right",) * 5 + ("up", "up", "right", "right")),
        "wait-for Popup_Reward 10\ntap Popup_Reward/closeButton\nwait-for Popup_TreasureCave/moveButton 10\n",
        # Three steps into the cave, over a blue seed and a green one.
        "give eventMagicForestCurrency 3\n",
        *(f"tap Popup_TreasureCave/magicButton\nwait-for Popup_TreasureHuntMagicMove/{way}Button 5\n"
          f"tap Popup_TreasureHuntMagicMove/{way}Button\nwait-gone Popup_TreasureHuntMagicMove 5\nwait 1.5\n"
          for way in ("down", "right", "right")),
    ])
# The season's third day, as the clocks stood when the cave was left.
IN_THE_SEASON = "2026-01-10T11:30:00"


def trail(folder):
    return read_save(folder, "treasure_hunt_data")


def experience(folder):
    return read_save(folder, "inventory_data")["exp"]


def evolutions(folder):
    return read_save(folder, "evolution")["evolutionLevels"]


def has_seen_the_shop(folder):
    return read_save(folder, "ftue_data")["shopIntroSeen"]


def reached(folder, milestone):
    try:
        return milestone(folder)
    except (OSError, ValueError, KeyError):
        return False


# Where a kill lands: soon after the game saves a milestone, within so many seconds.
TUTORIAL_STEPS = {
    "the introduction or the first battle": (lambda folder: True, 6),
    "the result, the level-up, the announcement or the evolution tour": (experience, 0.3),
    "the next battles, or the shop's tour": (evolutions, 1),
    "the end of the shop's tour, or the equipment tour": (has_seen_the_shop, 0.3),
}
# The short run kills once in each tour; the soak at every step, many times over.
TUTORIAL_KILLS = how_many([(name, TUTORIAL_STEPS[name]) for name in list(TUTORIAL_STEPS)[1::2]],
                          list(TUTORIAL_STEPS.items()) * 15)


# A first start, killed within a tenth of a second after "Accept all", as the install goes out and its mark is saved.
INSTALL_KILLS = how_many(20, 100)
ACCEPT_ALL = "consent-banner\nwait-for Popup_Consent/acceptAllButton\nlocate Popup_Consent/acceptAllButton\n" \
             "tap Popup_Consent/acceptAllButton\nwait 60\n"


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

    def test_a_cave_killed_midway_opens_again_where_it_was(self):
        folder = self.new_folder("trail")
        game = self.start([DRIVER, "--data-dir", folder, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          text=True)
        game.stdin.write(TO_THE_CAVE + "locate Popup_TreasureCave/moveButton\nwait 600\n")
        game.stdin.flush()
        self.assertTrue(game.stdout.readline(), "the cave never opened")
        wait_until("the cave's steps on disk", lambda: len(trail(folder)["caveBoardPath"]) == 4)
        game.kill()
        self.assertEqual(game.wait(), -signal.SIGKILL)
        before = trail(folder)

        drive(folder, f"""wait-gone Splash
            follow-lobby
            tap forestTrailBadge
            wait-for Popup_TreasureCave/moveButton 5
            expect magicButton x0""".replace("    ", ""), "--date", IN_THE_SEASON)
        after = trail(folder)
        for field in ("caveBoardPath", "mainBoardPath", "lapCount", "bladeCount", "magicBladeCount", "eventPoints"):
            self.assertEqual(after[field], before[field], field)
        self.assertEqual(logged_errors(folder), [])


    def kill_in_the_tutorial(self, folder, milestone, within, dice):
        game = self.start([DRIVER, "--data-dir", folder, "--seed", str(dice.getrandbits(31)), "-"],
                          stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
        game.stdin.write(INTRODUCTION + THE_REST)
        game.stdin.close()
        wait_until("the milestone", lambda: reached(folder, milestone), lambda: self.assertIsNone(game.poll()))
        time.sleep(dice.uniform(0, within))
        game.kill()
        game.wait()

    def test_no_step_of_the_tutorial_is_a_dead_end(self):
        dice = random.Random(2)
        for step, (milestone, within) in TUTORIAL_KILLS:
            with self.subTest(step):
                folder = self.new_folder()
                self.kill_in_the_tutorial(folder, milestone, within, dice)

                # Whatever the next start shows, a player gets from there to chapter 3 with every tour seen. Until
                # some experience is saved, it shows the introduction again.
                drive(folder, ("" if reached(folder, experience) else INTRODUCTION) + THE_REST)
                self.assertTrue(read_save(folder, "ftue_data")["shopIntroSeen"])
                self.assertTrue(read_save(folder, "ftue_data")["equipmentIntroSeen"])
                self.assertGreater(evolutions(folder), 0)
                self.assertGreaterEqual(read_save(folder, "player_data")["level"], 3)
                self.assertEqual(logged_errors(folder), [])

    def test_an_install_killed_as_it_is_reported_is_reported_once(self):
        dice = random.Random(3)
        for kill in range(INSTALL_KILLS):
            with self.subTest(kill=kill):
                folder = self.new_folder()
                game = self.start([DRIVER, "--data-dir", folder, "--seed", str(dice.getrandbits(31)), "-"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
                game.stdin.write(ACCEPT_ALL)
                game.stdin.flush()
                self.assertTrue(game.stdout.readline(), "the banner never asked")
                time.sleep(dice.uniform(0, 0.1))
                game.kill()
                game.wait()

                drive(folder, "wait 3")
                installs = [event for event in read_events(folder) if event.get("event") == "install"]
                self.assertEqual(len(installs), 1)
                self.assertEqual(logged_errors(folder), [])


if __name__ == "__main__":
    unittest.main()
