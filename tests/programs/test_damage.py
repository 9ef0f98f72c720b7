"""Saves, downloaded tables and remote settings with fields dropped, retyped, negative or enormous.

The game must start, show every tab and play a battle, with no crash and no hang.
"""

import json
import random
import threading
import unittest
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from harness import BUILD, ROOT, ProgramTest, drive, how_many

DROPPED = object()


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


# Each gives what takes a value's place.
HARMS = {
    "dropped": lambda value, dice: DROPPED,
    "retyped": lambda value, dice: dice.choice(["", "nonsense", 0, 0.5, True, None, [], {}]),
    "negative": lambda value, dice: dice.choice([-1, -abs(value), -2**31]) if is_number(value) else value,
    "enormous": lambda value, dice: dice.choice([10**5, 10**9, 2**31 - 1]) if is_number(value) else value,
}

PLAY = """
go-home
monkey 60
go-home
give energy 50
tap playButton
autoplay on
wait 40
autoplay off
go-home
"""
SEEDS = range(1, how_many(1, 12) + 1)


def damage(document, harm, seed, share):
    """Harms a share of the fields. A field that is picked is harmed in many rows of its table at once."""
    dice = random.Random(seed)
    picked = {}

    def visit(value, column):
        if column not in picked:
            picked[column] = dice.random() < share
        if column and picked[column] and dice.random() < 0.7 and (harmed := HARMS[harm](value, dice)) is not value:
            return harmed
        if isinstance(value, dict):
            return {key: kept for key in value if (kept := visit(value[key], f"{column}.{key}")) is not DROPPED}
        if isinstance(value, list):
            return [kept for item in value if (kept := visit(item, f"{column}[]")) is not DROPPED]
        return value

    return visit(document, "")


class Damage(ProgramTest):
    def serve(self, document):
        class Handler(BaseHTTPRequestHandler):
            def do_GET(self):
                self.send_response(200)
                self.end_headers()
                self.wfile.write(json.dumps(document).encode())

            def log_message(self, *_):
                pass

        server = self.enterContext(ThreadingHTTPServer(("127.0.0.1", 0), Handler))
        threading.Thread(target=server.serve_forever, args=[0.05]).start()
        self.addCleanup(server.shutdown)
        return f"http://127.0.0.1:{server.server_port}/"

    def play(self, folder, seed):
        """Every line that the game logs, also those that come before the crash report keeps any."""
        return drive(folder, PLAY, "--allow-errors", "--verbose", "--seed", seed).stderr

    def play_with_download(self, services, document, seed):
        """`services` gives the settings that point at the address of the served document."""
        folder = self.new_folder("mid")
        (folder / "services.json").write_text(json.dumps(services(self.serve(document))))
        return self.play(folder, seed)

    def check_all_harms(self, check):
        self.check_each(check, [(harm, seed) for seed in SEEDS for harm in HARMS])

    def test_saves(self):
        # A run that is cut short leaves a checkpoint, and fills in the records that the fixture lacks.
        played = self.new_folder("mid")
        drive(played, "go-home\nautoplay on\ntap playButton\nwait 60")
        saves = {str(file.relative_to(played)): json.loads(file.read_text()) for file in played.glob("*.json")}

        def check(harm, seed):
            folder = self.new_folder()
            for name, record in saves.items():
                (folder / name).write_text(json.dumps(damage(record, harm, f"{seed}{name}", share=0.3)))
            log = self.play(folder, seed)
            # A file is set aside whole where it can't be read, or kept whole where an item of it was.
            for file in folder.glob("*.unreadable"):
                self.assertTrue(f"Failed to load data from {folder / file.stem}" in log
                                or f"kept the content whole as {file.name}" in log, file.name)

        self.check_all_harms(check)

    def test_tables(self):
        tables = json.loads((BUILD / "share/veilgate/baked/tables.json").read_text())

        def check(harm, seed):
            published = damage(tables, harm, seed, share=0.05)
            log = self.play_with_download(
                lambda address: {"storageBaseUrl": address.rstrip("/"), "storageBucketName": "veilgate"}, published, seed
            )
            self.assertRegex(log, "Config downloaded and deserialized|using embedded config")

        self.check_all_harms(check)

    def test_remote_settings(self):
        files = sorted((ROOT / "assets/config/RemoteConfig").glob("*.json"))
        settings = {file.stem: json.loads(file.read_text()) for file in files}

        def check(harm, seed):
            published = damage(settings, harm, seed, share=0.3)
            log = self.play_with_download(lambda address: {"remoteSettings": address}, published, seed)
            self.assertIn("lastFetchStatus=Success", log)

        self.check_all_harms(check)


if __name__ == "__main__":
    unittest.main()
