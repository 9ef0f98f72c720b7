#!/usr/bin/env python3
"""The figures that only the real program gives: its launch, its memory in a window through a battle and after it and
two more of the same, the same battle's memory with no window, and the size of what `cmake --install` puts in place.
Prints them as `name: value` lines. With --short, the window's battles are fewer and shorter, as CI plays them."""

import argparse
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
ARGUMENTS = argparse.ArgumentParser(description=__doc__.partition("\n\n")[0])
ARGUMENTS.add_argument("build", nargs="?", type=Path, default=ROOT / "build/default")
ARGUMENTS.add_argument("--short", action="store_true", help="two battles of 15 seconds in the window, not three of 40")
OPTIONS = ARGUMENTS.parse_args()
BUILD = OPTIONS.build.resolve()
GAME = BUILD / "bin/veilgate"
DRIVER = BUILD / "bin/veilgate-drive"
BENCH = BUILD / "bin/veilgate-bench"
SAVES = ROOT / "tests/fixtures/saves/late"
WIDTH, HEIGHT = 405, 720
CANVAS_WIDTH, CANVAS_HEIGHT = 1440, 2560
LAUNCHES = 3
BATTLE_SECONDS = 15 if OPTIONS.short else 40
BATTLES = 2 if OPTIONS.short else 3
# What the log says as the first frame of the lobby is drawn: nothing else that the game writes marks that moment.
LOBBY_DRAWN = "Main UI is drawn"
# Everything else the player reads from the game's analytics record, one event a line, whose names and parameters
# are kept for the programs that read them: a battle's beginning and end, the pause menu's opening, each step of a
# ride of the lucky train with the number of items it gives, and the items that a battle took.
ANALYTICS = "analytics.jsonl"
KATANA = "item_katana"
PATIENCE = 120
# Enough items, five at a time, to fill the four rows that the pause menu's list grows to before it scrolls.
ITEMS = ("item_hit_harder item_shoot_faster item_live_longer item_run_faster item_crit_chance item_crit_damage "
         "item_scope item_push item_protein_bar item_binoculars item_pierce item_baseball_bat item_steak "
         "item_increased_area item_evasion item_damage_orbital item_shield_orbital item_dual_drive item_split_shot "
         "item_rapid_fire").split()
# The driver's steps that start the lobby's battle and answer its first choice of items, that open the pause menu and
# close it again, and that ride the lucky train, each locating the buttons it presses.
BEGIN = ("wait-for playButton 30\nlocate playButton\ntap playButton\n"
         "wait-for card0 30\nlocate card0\ntap card0\nwait 1\nlocate pauseButton\n")
PAUSE = ("tap pauseButton\nwait-for quitButton 10\nlocate quitButton\n"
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


def logged(folder, text):
    log = folder / "game.log"
    return log.exists() and text in log.read_text(errors="replace")


def events(folder, name=None):
    """The parameters of the analytics events of that name, or of all, in the order the game wrote them, each with its
    name under "event". A line that the game is still writing is left for the next look."""
    path = folder / ANALYTICS
    found = []
    for line in path.read_text(errors="replace").splitlines() if path.exists() else []:
        try:
            record = json.loads(line)
        except json.JSONDecodeError:
            continue
        if "event" in record and name in (None, record["event"]):
            found.append(record["parameters"] | {"event": record["event"]})
    return found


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
    play, card, pause, *quits = places(new_folder(parent, "located"), script)
    # A ride gives one, three or five items, as the draw falls, and the hero's pool of items runs dry after a few:
    # battles of other seeds ride on until every number has been seen. The train's start and skip buttons stay put.
    rides = {}
    for seed in range(1, 21):
        folder = new_folder(parent, f"rides{seed}")
        found = places(folder, BEGIN + RIDE * 8, "--seed", str(seed), check=False)[2:]
        counts = [ride["item_count"] for ride in events(folder, "rift_draw") if ride["type"] == "start"]
        rides |= dict(zip(counts, zip(*[iter(found)] * 3)))
        if len(rides) == 3:
            start, skip, _ = next(iter(rides.values()))
            claims = {count: claim for count, (*_, claim) in rides.items()}
            # The lowest first: pressed in a menu of fewer rows, it falls below the menu's buttons, on nothing.
            return SimpleNamespace(play=play, card=card, pause=pause,
                                   quits=sorted(set(quits), key=lambda place: place[1]),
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
        wait_until("the lobby", lambda: self.game.poll() is not None or logged(folder, LOBBY_DRAWN),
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
        wait_until("the battle", lambda: self.count("startgame") >= number or self.enter_battle(), pause=2)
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
        opened = self.count("ui", tap="pause_open")
        wait_until("the battle's end",
                   lambda: self.count("endgame") >= number or self.pause_and_quit(quits, opened), pause=2)
        time.sleep(5)

    def pause_and_quit(self, quits, opened):
        # The pause button opens the pause menu: on a busy machine the menu may not yet take a tap a second later, so
        # once it has opened, only its quit button is pressed, until it does. Where that is depends on how many rows
        # of items the menu lists: each try presses it where it would be for another number of rows.
        if self.count("ui", tap="pause_open") <= opened:
            # A choice of items or a ride of the lucky train that is up covers the pause button: it is answered first.
            self.click(self.buttons.card)
            self.ride_train()
            time.sleep(1)
            self.click(self.buttons.pause)
            time.sleep(1)
        self.click(next(quits))

    def ride_train(self):
        """An elite can leave the lucky train behind, whose offer holds the battle until its ride is started and its
        prize claimed. The offer says nothing as it opens, so its start button is pressed on every round, as the
        first card is; once a ride has started, its skip button, and then the claim button below as many items as the
        ride gives, until the prize is taken. A button that is not up yet takes its tap for nothing, and the next try
        presses it again."""
        self.click(self.buttons.start)
        time.sleep(0.5)
        rides = self.events("rift_draw")
        if rides and rides[-1]["type"] != "get":
            self.click(self.buttons.skip)
            time.sleep(0.5)
            self.click(self.buttons.claims[rides[-1]["item_count"]])
            time.sleep(0.5)

    def events(self, name, **parameters):
        """The analytics events of that name in this session, with those parameters."""
        return [event for event in events(self.folder, name)
                if all(event.get(key) == value for key, value in parameters.items())]

    def count(self, name, **parameters):
        return len(self.events(name, **parameters))

    def battles_with_katana(self):
        """The numbers of the session's battles in which the katana came: chosen at a level-up or won on a ride."""
        taken = {event.get("game_id") for event in events(self.folder)
                 if event.get("item_selected") == KATANA
                 or event["event"] == "rift_draw" and event["type"] == "get" and KATANA in event.values()}
        return [number for number, battle in enumerate(self.events("startgame"), 1) if battle["game_id"] in taken]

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
