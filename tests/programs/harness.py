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


JOURNAL_HEADING = b"veilgate journal 1\n"


def fnv1a(data):
    hash = 0xcbf29ce484222325
    for byte in data:
        hash = ((hash ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return hash


def read_journal(folder):
    """The files of a commit that a kill cut short, which the next start puts in place; none unless it is whole."""
    try:
        data = (folder / "saves.journal").read_bytes()
    except OSError:
        return {}
    if not data.startswith(JOURNAL_HEADING):
        return {}
    files, at = {}, len(JOURNAL_HEADING)
    while not data.startswith(b"end ", at):
        name_end = data.find(b"\n", at)
        size_end = data.find(b"\n", name_end + 1)
        if name_end < 0 or size_end < 0 or not data[name_end + 1:size_end].isdigit():
            return {}
        start, size = size_end + 1, int(data[name_end + 1:size_end])
        if data[start + size:start + size + 1] != b"\n":
            return {}
        files[data[at:name_end].decode()] = data[start:start + size]
        at = start + size + 1
    ending = data[at:].split(b" ")
    if len(ending) != 3 or int(ending[1]) != len(files) or ending[2] != f"{fnv1a(data[:at]):016x}\n".encode():
        return {}
    return files


def read_save(folder, name):
    """A record as the next start reads it: from a commit that is still to be put in place, else from its file, else
    from the copy before that."""
    file = f"{name}.json"
    if (journaled := read_journal(folder).get(file)) is not None:
        return json.loads(journaled)
    for path in (folder / file, folder / f"{file}.previous"):
        try:
            return json.loads(path.read_text())
        except (OSError, ValueError):
            continue
    raise ValueError(f"no copy of {file} can be read")


def read_events(folder):
    """The analytics events, one a line. A line that doesn't parse, as a full disk may leave, is skipped."""
    path = folder / "analytics.jsonl"
    events = []
    for line in path.read_text(errors="replace").splitlines() if path.exists() else []:
        try:
            events.append(json.loads(line))
        except ValueError:
            continue
    return events


def read_log(folder):
    log = folder / "game.log"
    return log.read_text(errors="replace") if log.exists() else ""


def answer_consent(folder):
    """As a player who accepted everything at an earlier start, so that the consent banner doesn't ask."""
    settings = Path(folder) / "settings.json"
    values = json.loads(settings.read_text()) if settings.exists() else {}
    answer = {"Consent_Analytics": 1, "Consent_Advertising": 1, "Consent_Attribution": 1}
    settings.write_text(json.dumps(answer | values, indent=2))


def logged_errors(folder):
    """The errors that the log reports: each is marked "non-fatal:" after the date and the time, so a line that speaks
    of an error is not one."""
    return [line for line in read_log(folder).splitlines() if line.split(" ", 3)[2:3] == ["non-fatal:"]]


class ProgramTest(unittest.TestCase):
    def new_folder(self, fixture=None):
        """A data folder that lasts as long as the test: empty, or with the saves of tests/fixtures/saves. Either way
        the consent banner was answered, as the driver has it."""
        folder = Path(tempfile.mkdtemp(prefix="veilgate-"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        if fixture:
            shutil.copytree(ROOT / "tests/fixtures/saves" / fixture, folder, dirs_exist_ok=True)
        answer_consent(folder)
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
