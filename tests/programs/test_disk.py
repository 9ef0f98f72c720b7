"""A data folder that can't be written is reported, the game plays on, and the old saves stay whole."""

import ctypes
import resource
import signal
import unittest

from harness import ProgramTest, drive, read_save

PLAY_UNSAVED = """
go-home
give gem 500
wait-for toastText 70
expect toastText can't be saved
tap playButton
wait-for pauseButton
wait 3
go-home
"""


def obey_permissions():
    """Root may write anywhere, until it gives that right up. For anyone else this does nothing."""
    drop_capability, override_permissions = 24, 1
    ctypes.CDLL(None).prctl(drop_capability, override_permissions, 0, 0, 0)


def run_out_of_room():
    """Every file takes its first few bytes and no more."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (20, 20))


def saves_in(folder):
    return {file: file.read_bytes() for file in folder.glob("*.json")}


class Disk(ProgramTest):
    def setUp(self):
        self.folder = self.new_folder("mid")
        drive(self.folder, "go-home")

    def play_unsaved(self, hindrance):
        saves, gems = saves_in(self.folder), read_save(self.folder, "inventory_data")["gems"]
        run = drive(self.folder, PLAY_UNSAVED, "--allow-errors", "--verbose", preexec_fn=hindrance)
        self.assertIn("Failed to save data", run.stderr)
        self.assertEqual(saves_in(self.folder), saves)
        return gems

    def test_a_full_disk(self):
        gems = self.play_unsaved(run_out_of_room)
        drive(self.folder, "go-home\ngive gem 1")
        self.assertEqual(read_save(self.folder, "inventory_data")["gems"], gems + 1)

    def test_a_first_start_on_a_full_disk_plays_on(self):
        # A new player, and one whose server keys are lost: what the start makes is kept in memory, the player is told
        # that it can't be saved, and a start with room again saves it.
        (self.folder / "server/keys.json").unlink()
        for folder in (self.new_folder(), self.folder):
            with self.subTest(folder=folder.name):
                run = drive(folder, "wait-for toastText 70\nexpect toastText can't be saved\nwait 2", "--allow-errors",
                            "--verbose", preexec_fn=run_out_of_room)
                self.assertIn("Failed to save data", run.stderr)
                drive(folder, "wait 2")
                self.assertTrue((folder / "server/keys.json").exists())

    def test_a_folder_that_takes_no_new_files(self):
        self.folder.chmod(0o500)
        self.addCleanup(self.folder.chmod, 0o700)
        self.play_unsaved(obey_permissions)

    def test_a_folder_that_is_of_no_use_at_all_stops_the_start(self):
        (self.folder / ".lock").chmod(0o400)
        for folder, reason in [(self.folder, "Permission denied"),
                               (self.folder / "player_data.json/saves", "Cannot create the data folder")]:
            with self.assertRaisesRegex(AssertionError, f"ended with 1:\n.*{reason}"):
                drive(folder, "wait 1", preexec_fn=obey_permissions)


if __name__ == "__main__":
    unittest.main()
