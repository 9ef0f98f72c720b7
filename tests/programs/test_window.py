"""The player's own program, in a real window of a virtual X server, with a real mouse and keyboard.

Nothing here is timed: each step waits for, or is repeated until, the analytics event or the log line that it causes.
"""

import ctypes
import json
import os
import subprocess
import time
import unittest

from harness import GAME, PATIENCE, ProgramTest, drive, logged_errors, read_events, read_log, read_save, wait_until

CANVAS_WIDTH, CANVAS_HEIGHT = 1440, 2560


def ask_to_close(display_name, window):
    """Sends what a window manager sends for the close button."""
    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("sent", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 24)]

    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(display_name.encode()))
    message = ClientMessage(type=33, window=window, message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0), format=32)
    message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), ctypes.byref(message))
    x11.XCloseDisplay(display)


def window_pixels(display_name, window):
    """The window's pixels, by row, as (red, green, blue)."""
    class Image(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_uint8)), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                    ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]

    class Attributes(ctypes.Structure):
        _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                    ("rest", ctypes.c_long * 32)]

    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XGetImage.restype = ctypes.POINTER(Image)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                              ctypes.c_ulong, ctypes.c_int]
    display = ctypes.c_void_p(x11.XOpenDisplay(display_name.encode()))
    size = Attributes()
    x11.XGetWindowAttributes(display, ctypes.c_ulong(window), ctypes.byref(size))
    image = x11.XGetImage(display, window, 0, 0, size.width, size.height, 0xFFFFFFFF, 2).contents
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    x11.XCloseDisplay(display)
    return [[(data[at + 2], data[at + 1], data[at]) for at in range(row * image.bytes_per_line,
                                                                    row * image.bytes_per_line + image.width * 4, 4)]
            for row in range(image.height)]


class Window(ProgramTest):
    def setUp(self):
        # A small screen, because every pixel is drawn in software.
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "800x540x24", "-noreset", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(lambda: (server.terminate(), server.wait()))
        # The game speaks the machine's language until the player chooses one: here a machine set to none.
        environment = {name: value for name, value in os.environ.items()
                       if name not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        self.environment = environment | {"DISPLAY": f":{server.stdout.readline().strip()}", "SDL_VIDEODRIVER": "x11",
                                          "ALSOFT_DRIVERS": "none", "LP_NUM_THREADS": "2", "LANG": "C.UTF-8"}

    def xdotool(self, *arguments):
        self.assertIsNone(self.game.poll(), "the game has ended")
        return subprocess.check_output(["xdotool", *map(str, arguments)], env=self.environment, text=True)

    def open(self, fixture=None, folder=None):
        self.folder = folder or self.new_folder(fixture)
        starts = read_log(self.folder).count("Main UI is ready")
        self.game = self.start([GAME, "--data-dir", self.folder], env=self.environment)
        self.wait_for("the menu", lambda: read_log(self.folder).count("Main UI is ready") > starts)
        self.window = int(self.xdotool("search", "--name", "^Veilgate$"))
        self.xdotool("windowmove", self.window, 0, 0, "windowfocus", self.window)
        self.resize(270, 480)

    def close(self):
        ask_to_close(self.environment["DISPLAY"], self.window)
        self.assertEqual(self.game.wait(PATIENCE), 0)
        self.assertEqual(logged_errors(self.folder), [])

    def resize(self, width, height):
        self.xdotool("windowsize", self.window, width, height)
        self.size = width, height
        time.sleep(0.3)

    def point_at(self, x, y):
        """From canvas units, in a window that has bars at its sides if it has any."""
        width, height = self.size
        scale = height / CANVAS_HEIGHT
        self.xdotool("mousemove", round(width / 2 + (x - CANVAS_WIDTH / 2) * scale), round(height - y * scale))

    def click(self, place):
        self.point_at(*place)
        self.xdotool("click", 1)

    def places(self, fixture, script):
        """Has the driver find where the script's `locate` steps are on the canvas."""
        return [tuple(map(int, line.split())) for line in drive(self.new_folder(fixture), script).stdout.splitlines()]

    def wait_for(self, what, condition, meanwhile=lambda: None):
        wait_until(what, lambda: self.assertIsNone(self.game.poll(), "the game has ended") or condition(), meanwhile)

    def count_events(self, word):
        return sum(json.dumps(event).count(f'"{word}"') for event in read_events(self.folder))

    def until_event(self, word, action=lambda: None, times=1):
        self.wait_for(word, lambda: self.count_events(word) >= times, action)

    def walk_about(self):
        for key in ["d", "Up", "a", "Left", "s", "Down", "d", "Right", "w", "a"]:
            self.xdotool("keydown", key, "sleep", 0.3, "keyup", key)

    def test_a_new_player_clicks_and_steers_into_the_first_battle(self):
        # The HUD keeps to the window's corners, so the pause button is found in the window that it is clicked in.
        skip, pause = self.places(None, "wait-for skipButton\nlocate skipButton\ntap skipButton\n"
                                        "wait 5\nkey w down\nwindow 760x400\nwait 1\nlocate pauseButton")
        self.open()
        self.until_event("video_end", lambda: self.click(skip))
        self.assertEqual(self.count_events("video_skip"), 1)
        self.until_event("move_visible")
        self.until_event("move_end", lambda: self.xdotool("keydown", "w", "sleep", 0.2, "keyup", "w"))

        self.resize(1, 1)
        self.resize(760, 400)
        self.until_event("pause_open", lambda: self.click(pause))
        self.close()

        saves = [json.loads(file.read_text()) for file in self.folder.glob("*.json")]
        self.assertGreaterEqual(len(saves), 47)
        drive(self.folder, "wait 3")

    def test_the_first_start_speaks_the_machines_language_until_the_player_chooses_one(self):
        def language():
            started = [line for line in read_log(self.folder).splitlines() if "Localization ready (" in line]
            return started[-1].split("(")[-1].rstrip(")")

        self.environment["LANG"] = "de_DE.UTF-8"
        self.open()
        self.assertEqual(language(), "de")
        self.close()
        # As a choice in the settings; the next start keeps it on the same machine.
        drive(self.folder, "language fr")
        self.open(folder=self.folder)
        self.assertEqual(language(), "fr")
        self.close()

    def test_a_page_that_no_browser_opens_is_named_to_the_player(self):
        settings, privacy = self.places("mid", "wait-for settingsButton\nlocate settingsButton\ntap settingsButton\n"
                                               "wait-for Popup_Settings/privacyButton\nwait 1\n"
                                               "locate Popup_Settings/privacyButton")
        # This machine has no browser: the system's opener finds no program for the page.
        self.open("mid")
        self.until_event("settings", lambda: self.click(settings))
        time.sleep(1)
        self.wait_for("the page named", lambda: "Nothing opened file://" in read_log(self.folder),
                      lambda: self.click(privacy))
        self.close()

    def test_a_start_that_fails_says_why_in_its_window_until_the_player_closes_it(self):
        backdrop, white = (0x24, 0x1b, 0x45), (0xff, 0xff, 0xff)

        def fail_to_start(folder, reason, close):
            found = lambda: set(subprocess.run(["xdotool", "search", "--name", "^Veilgate$"], env=self.environment,
                                               capture_output=True, text=True).stdout.split())
            before = found()
            game = self.start([GAME, "--data-dir", folder], env=self.environment, stderr=subprocess.PIPE, text=True)
            window = int(wait_until(f"a window that says '{reason}'", lambda: self.assertIsNone(
                game.poll(), f"the game ended with {game.poll()} and no window") or (found() - before)).pop())
            subprocess.check_call(["xdotool", "windowsize", str(window), "270", "480", "windowfocus", str(window)],
                                  env=self.environment)
            # The screen's backdrop, and its words in white on it, once it has been drawn at the new size.
            wait_until("the reason drawn", lambda: (lambda colours: colours.count(backdrop) > len(colours) // 2 and
                                                    white in colours)(sum(window_pixels(self.environment["DISPLAY"],
                                                                                        window), [])))
            self.assertIsNone(game.poll())
            close(window)
            self.assertEqual(game.wait(PATIENCE), 1)
            self.assertIn(reason, game.stderr.read())

        self.open("mid")
        fail_to_start(self.folder, "Another copy of the game",
                      lambda window: subprocess.check_call(["xdotool", "key", "--window", str(window), "Escape"],
                                                           env=self.environment))
        self.close()
        # A file where the folder should be, which no copy could write; as root, a folder's rights wouldn't stop it.
        blocked = self.new_folder() / "a file"
        blocked.write_text("")
        fail_to_start(blocked / "data", "Cannot create the data folder",
                      lambda window: ask_to_close(self.environment["DISPLAY"], window))
        fail_to_start(blocked / "data", "Cannot create the data folder",
                      lambda window: subprocess.check_call(["xdotool", "mousemove", "--window", str(window), "135",
                                                            "240", "click", "1"], env=self.environment))
        # With no window at all, stderr alone says it.
        run = subprocess.run([GAME, "--data-dir", self.new_folder()], env=self.environment | {
            "LIBGL_DRIVERS_PATH": "/nowhere"}, timeout=PATIENCE, capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertIn("OpenGL ES 3.0", run.stderr)

if __name__ == "__main__":
    unittest.main()
