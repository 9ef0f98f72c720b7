#!/usr/bin/env python3
"""The figures that only the real program gives: its launch, its memory in a window through a battle and after it and
two more of the same, the same battle's memory with no window, and the size of what `cmake --install` puts in place.
Prints them as `name: value` lines."""

import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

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
# What the log says as a battle begins, and as one ends.
BATTLE_BEGUN = "enemy types, peak total"
BATTLE_ENDED = "Pause added: GameResult"
PATIENCE = 120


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


def places(parent, script):
    """Where the driver, on a screen of the same shape, finds what the script's `locate` steps name."""
    run = subprocess.run([DRIVER, "--data-dir", new_folder(parent, "located"), "--size", f"{WIDTH}x{HEIGHT}", "-"],
                         input=script, capture_output=True, text=True, check=True, timeout=PATIENCE)
    return [tuple(map(int, line.split())) for line in run.stdout.splitlines()]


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

    def __init__(self, parent):
        self.server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-noreset",
                                        "-nolisten", "tcp"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                       text=True)
        self.environment = os.environ | {"DISPLAY": f":{self.server.stdout.readline().strip()}",
                                         "SDL_VIDEODRIVER": "x11", "ALSOFT_DRIVERS": "null", "LP_NUM_THREADS": "2"}
        self.parent = parent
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

    def enter_battle(self, play):
        self.xdotool("key", "Escape")
        time.sleep(0.5)
        self.click(play)

    def play_battle(self, number, play, card):
        """Starts the lobby's battle, the session's NUMBERth, and plays it for its time."""
        # The day's popups may cover the lobby, and a busy machine may still be laying it out: each try closes the
        # front popup, if there is one, and presses the button, until the battle begins.
        wait_until("the battle", lambda: logged(self.folder, BATTLE_BEGUN, number) or self.enter_battle(play),
                   pause=2)
        # The first card of every choice of items, until the battle has run its time.
        end = time.monotonic() + BATTLE_SECONDS
        while time.monotonic() < end:
            self.click(card)
            time.sleep(0.5)
        if self.game.poll() is not None:
            raise RuntimeError("the game ended in its battle")

    def leave_battle(self, number, card, quit):
        """Leaves the NUMBERth battle from its pause menu, back to the lobby, which has a moment to settle."""
        wait_until("the battle's end",
                   lambda: logged(self.folder, BATTLE_ENDED, number) or self.pause_and_quit(card, quit), pause=2)
        time.sleep(5)

    def pause_and_quit(self, card, quit):
        # The back key opens the pause menu, and closes it again: on a busy machine the menu may not yet take a tap a
        # second later, so while it is up, only its button is pressed, until it does.
        if not self.paused():
            # A choice of items that is up takes no back key: it is answered first.
            self.click(card)
            time.sleep(1)
            self.xdotool("key", "Escape")
            time.sleep(1)
        self.click(quit)

    def paused(self):
        log = (self.folder / "game.log").read_text(errors="replace")
        return log.count("Pause added: UserPause") > log.count("Pause removed: UserPause")

    def peak_megabytes(self):
        status = Path(f"/proc/{self.game.pid}/status").read_text()
        line = next(line for line in status.splitlines() if line.startswith("VmHWM:"))
        return int(line.split()[1]) / 1024


def main():
    with tempfile.TemporaryDirectory(prefix="veilgate-figures-") as name:
        parent = Path(name)
        if (BUILD / "cmake_install.cmake").exists():
            print(f"install_mb: {install_megabytes(parent):.0f}", flush=True)
        play, card, quit = places(parent, "wait-for playButton 30\nlocate playButton\ntap playButton\n"
                                          "wait-for card0 30\nlocate card0\ntap card0\nwait 1\n"
                                          "key Escape down\nkey Escape up\nwait-for quitButton 10\nlocate quitButton\n")
        window = Window(parent)
        try:
            launches = [window.launch(f"launch{launch}") for launch in range(LAUNCHES)]
            print(f"launch_to_lobby_s: {statistics.median(launches):.2f}", flush=True)
            window.play_battle(1, play, card)
            # Both counts take in the software graphics stack and what it holds of the game's pictures; the battle's
            # memory with no window, printed after them, shows the game's own share.
            print(f"game_memory_mb: {window.peak_megabytes():.0f}", flush=True)
            # Each battle is left from its pause menu, so that the next is the same battle again. The peak after the
            # last one, above that after the first, is memory that a battle kept, or that the next could have reused.
            window.leave_battle(1, card, quit)
            print(f"game_memory_after_1_battle_mb: {window.peak_megabytes():.0f}", flush=True)
            for number in range(2, BATTLES + 1):
                window.play_battle(number, play, card)
                window.leave_battle(number, card, quit)
            print(f"game_memory_after_{BATTLES}_battles_mb: {window.peak_megabytes():.0f}", flush=True)
        finally:
            window.close()
        print(f"game_memory_without_gl_mb: {headless_megabytes(parent):.0f}", flush=True)
        # The same battle again, as the heap counts it: the game's own allocations, with no graphics stack among them.
        subprocess.run([BENCH, "heap"], check=True, timeout=PATIENCE)


if __name__ == "__main__":
    main()
