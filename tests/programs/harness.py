"""What the tests of the built programs share."""

import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("VEILGATE_BUILD", ROOT / "build/default")).resolve()
GAME = BUILD / "bin/veilgate"
DRIVER = BUILD / "bin/veilgate-drive"

# Only a hang should ever reach this, however busy the machine is.
PATIENCE = 480


def how_many(short, soak):
    return soak if os.environ.get("VEILGATE_SOAK") else short


def wait_until(what, condition, meanwhile=lambda: None):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        meanwhile()
        time.sleep(0.1)
    return result


def drive(folder, script, *options, timeout=PATIENCE, **popen):
    """Plays the script to its end. Fails when the driver does."""
    command = [DRIVER, "--data-dir", folder, *map(str, options), "-"]
    run = subprocess.run(command, input=script, capture_output=True, text=True, errors="replace", timeout=timeout,
                         **popen)
    if run.returncode != 0:
        raise AssertionError(f"the driver ended with {run.returncode}:\n{run.stderr[:6000]}")
    return run


def read_save(folder, name):
    return json.loads((folder / f"{name}.json").read_text())


def read_log(folder):
    log = folder / "game.log"
    return log.read_text(errors="replace") if log.exists() else ""


def logged_errors(folder):
    return [line for line in read_log(folder).splitlines() if " error: " in line]


class ProgramTest(unittest.TestCase):
    def new_folder(self, fixture=None):
        """A data folder that lasts as long as the test: empty, or with the saves of tests/fixtures/saves."""
        folder = Path(tempfile.mkdtemp(prefix="veilgate-"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        if fixture:
            shutil.copytree(ROOT / "tests/fixtures/saves" / fixture, folder, dirs_exist_ok=True)
        return folder

    def start(self, command, **popen):
        """A process that doesn't outlive the test."""
        process = self.enterContext(subprocess.Popen(command, **popen))
        self.addCleanup(process.kill)
        return process

    def check_each(self, check, cases):
        """Calls `check(*case)` for every case, several at a time in the soak, and reports all that fail."""
        with ThreadPoolExecutor(how_many(1, int(os.environ.get("JOBS", os.cpu_count())))) as pool:
            for case, outcome in [(case, pool.submit(check, *case)) for case in cases]:
                with self.subTest(case):
                    outcome.result()
