#!/usr/bin/env python3
"""The figures that only the real program gives: its launch, its memory in a window through a battle and after it and
two more of the same, the same battle's memory with no window, and the size of what `cmake --install` puts in place.
Prints them as `name: value` lines."""

import itertools
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from types import SimpleNamespace

ROOT = Path(__file__).resolve().parents[1]
BUILD = Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build/default").resolve()
GAME = BUILD / "bin/veilgate"
DRIVER = BUILD / "bin/veilgate-drive"
BENCH = BUILD / "bin/veilgate-bench"
SAVES = ROOT / "tests/fixtures/saves/late"
WIDTH, HEIGHT = 405, 720
CANVAS_WIDTH, CANVAS_HEIGHT = 1440, 2560
LAUNCHES = 3
BATTLE_SECONDS = 40
BATTLES = 3
# What the log says as a battle begins, and as one ends. (The enemies' pools are sized again within a battle when the
# katana comes, so their line can't tell a battle's beginning.)
BATTLE_BEGUN = "[WaveGroupMultiplier] Cache initialized"
BATTLE_ENDED = "Pause added: GameResult"
# What the log says as the enemies' pools are sized: as a battle begins, and again if the katana comes, whose halves
# take views for three times as many enemies, some 20 MiB more.
POOLS_SIZED = "enemy types, peak total"
# What the log says after each reason to pause is added or removed, before the list of those then held; and as the
# lucky train opens, before the number of items it gives.
PAUSES_HELD = "Active: ["
TRAIN_OPENED = "Lucky Train opened - reward: "
PATIENCE = 120
# Enough items, five at a time, to fill the four rows that the pause menu's list grows to before it scrolls.
ITEMS = ("item_hit_harder item_shoot_faster item_live_longer item_run_faster item_crit_chance item_crit_damage "
         "item_scope item_push item_protein_bar item_binoculars item_pierce item_baseball_bat item_steak "
         "item_increased_area item_evasion item_damage_orbital item_shield_orbital item_dual_drive item_split_shot "
         "item_rapid_fire").split()
# The driver's steps that start the lobby's battle and answer its first choice of items, that open the pause menu and
# close it again, and that ride the lucky train, each locating the buttons it presses.
BEGIN = ("wait-for playButton 30\nlocate playButton\ntap playButton\n"
         "wait-for card0 30\nlocate card0\ntap card0\nwait 1\n")
PAUSE = ("key Escape down\nkey Escape up\nwait-for quitButton 10\nlocate quitButton\n"
         "tap continueButton\nwait-gone Popup_Pause 5\n")
RIDE = ("give lucky_train\nwait-for LuckyTrain/startButton 10\n"
        "locate LuckyTrain/startButton\ntap LuckyTrain/startButton\n"
        "wait-for tapToContinueButton 10\nlocate tapToContinueButton\ntap tapToContinueButton\n"
        "wait-for claimButton 20\nlocate claimButton\ntap claimButton\nwait-gone LuckyTrain 20\n")


def wait_until(what, condition, patience=PATIENCE, pause=0.1):
    deadline = time.monotonic() + patience
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise RuntimeError(f"waited in vain for {what}")
        time.sleep(pause)
    return result


def logged(folder, text, times=1):
    log = folder / "game.log"
    return log.exists() and log.read_text(errors="replace").count(text) >= times


def new_folder(parent, name):
    """A copy of the saves, whose player answered the consent banner at an earlier start, accepting everything."""
    folder = parent / name
    shutil.copytree(SAVES, folder)
    settings = folder / "settings.json"
    values = json.loads(settings.read_text()) if settings.exists() else {}
    answer = {"Consent_Analytics": 1, "Consent_Advertising": 1, "Consent_Attribution": 1}
    settings.write_text(json.dumps(answer | values, indent=2))
    return folder


def install_megabytes(parent):
    prefix = parent / "installed"
    subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, capture_output=True)
    return sum(path.stat().st_size for path in prefix.rglob("*") if path.is_file()) / 2**20


def places(folder, script, *options, check=True):
    """Where the driver, on a screen of the same shape, finds what the script's `locate` steps name, as far as it
    gets."""
    run = subprocess.run([DRIVER, "--data-dir", folder, "--size", f"{WIDTH}x{HEIGHT}", *options, "-"], input=script,
                         capture_output=True, text=True, check=check, timeout=PATIENCE)
    return [tuple(map(int, line.split())) for line in run.stdout.splitlines()]


def buttons(parent):
    """Where the window's player finds the buttons it presses. The pause menu's quit button moves down as the list of
    the hero's items above it grows by a row, and the lucky train's claim button as it gives more items: each is
    found for every size of what lies above it."""
    script = BEGIN + "".join(PAUSE + "".join(f"give {item}\n" for item in ITEMS[at:at + 5])
                             for at in range(0, len(ITEMS), 5)) + PAUSE
    play, card, *quits = places(new_folder(parent, "located"), script)
    # A ride gives one, three or five items, as the draw falls, and the hero's pool of items runs dry after a few:
    # battles of other seeds ride on until every number has been seen. The train's start and skip buttons stay put.
    rides = {}
    for seed in range(1, 21):
        folder = new_folder(parent, f"rides{seed}")
        found = places(folder, BEGIN + RIDE * 8, "--seed", str(seed), check=False)[2:]
        counts = [int(line.partition(TRAIN_OPENED)[2].split(",")[0])
                  for line in (folder / "game.log").read_text(errors="replace").splitlines() if TRAIN_OPENED in line]
        rides |= dict(zip(counts, zip(*[iter(found)] * 3)))
        if len(rides) == 3:
            start, skip, _ = next(iter(rides.values()))
            # The lowest first: pressed in a menu of fewer rows, it falls below the menu's buttons, on nothing.
            claims = {count: claim for count, (*_, claim) in rides.items()}
            return SimpleNamespace(play=play, card=card, quits=sorted(set(quits), key=lambda place: place[1]),
                                   start=start, skip=skip, claims=claims)
    raise RuntimeError(f"the lucky train never gave every number of items, only {sorted(rides)}")


def headless_megabytes(parent):
    """The peak memory of the same battle played with no window, where the game never starts OpenGL: beside the
    window's figure, it shows how much of that is the game's own and how much the graphics stack's."""
    script = f"wait-for playButton 30\nautoplay on\ntap playButton\nwait {BATTLE_SECONDS}\n"
    driver = subprocess.Popen([DRIVER, "--data-dir", new_folder(parent, "headless"), "--size", f"{WIDTH}x{HEIGHT}", "-"],
                              stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    driver.stdin.write(script)
    driver.stdin.close()
    _, status, usage = os.wait4(driver.pid, 0)
    driver.returncode = os.waitstatus_to_exitcode(status)
    if driver.returncode != 0:
        raise RuntimeError("the battle with no window failed")
    return usage.ru_maxrss / 1024


class Window:
    """The game in a window of a virtual X server, drawn in software on two threads."""

    def __init__(self, parent, buttons):
        self.server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-noreset",
                                        "-nolisten", "tcp"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                       text=True)
        self.environment = os.environ | {"DISPLAY": f":{self.server.stdout.readline().strip()}",
                                         "SDL_VIDEODRIVER": "x11", "ALSOFT_DRIVERS": "null", "LP_NUM_THREADS": "2"}
        self.parent = parent
        self.buttons = buttons
        self.game = None

    def close(self):
        if self.game:
            self.game.terminate()
            self.game.wait(PATIENCE)
        self.server.terminate()
        self.server.wait()

    def launch(self, name):
        """The seconds from the start of the program to the end of the first frame that draws its lobby."""
        if self.game:
            self.game.terminate()
            self.game.wait(PATIENCE)
        folder = self.folder = new_folder(self.parent, name)
        start = time.monotonic()
        self.game = subprocess.Popen([GAME, "--data-dir", folder], env=self.environment)
        wait_until("the lobby", lambda: self.game.poll() is not None or logged(folder, "Main UI is drawn"),
                   pause=0.005)
        seconds = time.monotonic() - start
        if self.game.poll() is not None:
            raise RuntimeError("the game ended before its lobby")
        window = self.xdotool("search", "--sync", "--name", "^Veilgate$").split()[0]
        self.xdotool("windowmove", window, 0, 0, "windowsize", window, WIDTH, HEIGHT, "windowfocus", window)
        return seconds

    def xdotool(self, *arguments):
        return subprocess.check_output(["xdotool", *map(str, arguments)], env=self.environment, text=True)

    def click(self, place):
        x, y = place
        scale = HEIGHT / CANVAS_HEIGHT
        self.xdotool("mousemove", round(WIDTH / 2 + (x - CANVAS_WIDTH / 2) * scale), round(HEIGHT - y * scale),
                     "click", 1)

    def enter_battle(self):
        self.xdotool("key", "Escape")
        time.sleep(0.5)
        self.click(self.buttons.play)

    def play_battle(self, number):
        """Starts the lobby's battle, the session's NUMBERth, and plays it for its time."""
        # The day's popups may cover the lobby, and a busy machine may still be laying it out: each try closes the
        # front popup, if there is one, and presses the button, until the battle begins.
        wait_until("the battle", lambda: logged(self.folder, BATTLE_BEGUN, number) or self.enter_battle(), pause=2)
        # The first card of every choice of items, and every ride of the lucky train, until the battle has run its time.
        end = time.monotonic() + BATTLE_SECONDS
        while time.monotonic() < end:
            self.click(self.buttons.card)
            time.sleep(0.5)
            self.ride_train()
        if self.game.poll() is not None:
            raise RuntimeError("the game ended in its battle")

    def leave_battle(self, number):
        """Leaves the NUMBERth battle from its pause menu, back to the lobby, which has a moment to settle."""
        quits = itertools.cycle(self.buttons.quits)
        wait_until("the battle's end",
                   lambda: logged(self.folder, BATTLE_ENDED, number) or self.pause_and_quit(quits), pause=2)
        time.sleep(5)

    def pause_and_quit(self, quits):
        # The back key opens the pause menu, and closes it again: on a busy machine the menu may not yet take a tap a
        # second later, so while it is up, only its button is pressed, until it does. Where it is depends on how many
        # rows of items the menu lists: each try presses it where it would be for another number of rows.
        if "UserPause" not in self.pauses():
            # A choice of items or a ride of the lucky train that is up takes no back key: it is answered first.
            self.click(self.buttons.card)
            self.ride_train()
            time.sleep(1)
            self.xdotool("key", "Escape")
            time.sleep(1)
        self.click(next(quits))

    def ride_train(self):
        """An elite can leave the lucky train behind, whose offer holds the battle until its ride is started and its
        prize claimed: while it holds, its start, skip and claim buttons are pressed in turn. A button that is not up
        yet takes its tap for nothing, and the next try presses it again."""
        for button in (lambda: self.buttons.start, lambda: self.buttons.skip, self.claim):
            if "LuckyTrain" not in self.pauses():
                return
            self.click(button())
            time.sleep(0.5)

    def claim(self):
        """The claim button, below as many items as the ride gives."""
        log = (self.folder / "game.log").read_text(errors="replace")
        return self.buttons.claims[int(log.rpartition(TRAIN_OPENED)[2].split(",")[0])]

    def pauses(self):
        """What the battle stands still for, as the log last listed it."""
        log = (self.folder / "game.log").read_text(errors="replace")
        _, found, held = log.rpartition(PAUSES_HELD)
        return set(held.partition("]")[0].split(", ")) - {"none"} if found else set()

    def battles_with_katana(self):
        """The numbers of the session's battles in which the katana came."""
        log = (self.folder / "game.log").read_text(errors="replace")
        battles = log.split(BATTLE_BEGUN)[1:]
        return [number for number, text in enumerate(battles, 1) if text.count(POOLS_SIZED) > 1]

    def peak_megabytes(self):
        status = Path(f"/proc/{self.game.pid}/status").read_text()
        line = next(line for line in status.splitlines() if line.startswith("VmHWM:"))
        return int(line.split()[1]) / 1024


def main():
    with tempfile.TemporaryDirectory(prefix="veilgate-figures-") as name:
        parent = Path(name)
        if (BUILD / "cmake_install.cmake").exists():
            print(f"install_mb: {install_megabytes(parent):.0f}", flush=True)
        window = Window(parent, buttons(parent))
        try:
            launches = [window.launch(f"launch{launch}") for launch in range(LAUNCHES)]
            print(f"launch_to_lobby_s: {statistics.median(launches):.2f}", flush=True)
            window.play_battle(1)
            # Both counts take in the software graphics stack and what it holds of the game's pictures; the battle's
            # memory with no window, printed after them, shows the game's own share.
            print(f"game_memory_mb: {window.peak_megabytes():.0f}", flush=True)
            # Each battle is left from its pause menu, so that the next is the same battle again. The peak after the
            # last one, above that after the first, is memory that a battle kept, or that the next could have reused.
            window.leave_battle(1)
            print(f"game_memory_after_1_battle_mb: {window.peak_megabytes():.0f}", flush=True)
            for number in range(2, BATTLES + 1):
                window.play_battle(number)
                window.leave_battle(number)
            print(f"game_memory_after_{BATTLES}_battles_mb: {window.peak_megabytes():.0f}", flush=True)
            # The player takes the first card of every choice, whatever it offers, so the battles are the same but for
            # the draw. A battle that drew the katana holds views for its halves as well, and a peak after three
            # battles above that after the first is then that battle's own.
            katana = window.battles_with_katana()
            if katana and len(katana) < BATTLES:
                print(f"note: battle {', '.join(map(str, katana))} of {BATTLES} drew the katana, and its peak holds "
                      "views for the halves it cuts", file=sys.stderr, flush=True)
        finally:
            window.close()
        print(f"game_memory_without_gl_mb: {headless_megabytes(parent):.0f}", flush=True)
        # The same battle again, as the heap counts it: the game's own allocations, with no graphics stack among them.
        subprocess.run([BENCH, "heap"], check=True, timeout=PATIENCE)


if __name__ == "__main__":
    main()
