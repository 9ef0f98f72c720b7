"""`cmake --install` gives a game that needs nothing of the checkout, and runs from any folder."""

import configparser
import os
import subprocess
import unittest

from harness import BUILD, PATIENCE, ProgramTest, answer_consent, logged_errors, read_log, wait_until


class Install(ProgramTest):
    def test_the_installed_game_runs_after_a_move(self):
        home = self.new_folder()
        subprocess.run(["cmake", "--install", BUILD, "--prefix", home / "first"], check=True, capture_output=True)
        prefix = (home / "first").rename(home / "my games")
        self.assertEqual([path for path in prefix.rglob("*") if path.is_symlink()], [])
        # The developer panel is the driver's and a developer build's alone.
        prefabs = prefix / "share/veilgate/assets/prefabs"
        self.assertTrue((prefabs / "popups/Popup_PvpArena.xml").is_file())
        self.assertFalse((prefabs / "popups/Popup_DebugOptions.xml").exists())
        self.assertFalse((prefabs / "debug").exists())

        desktop = configparser.ConfigParser()
        desktop.read(prefix / "share/applications/veilgate.desktop")
        entry = desktop["Desktop Entry"]
        self.assertTrue((prefix / f"share/icons/hicolor/scalable/apps/{entry['Icon']}.svg").is_file())
        link = home / "link"
        link.symlink_to(prefix / "bin" / entry["Exec"])
        self.assertRegex(subprocess.check_output([link, "--version"], text=True), r"^Veilgate \d+\.\d+")

        environment = {"XDG_DATA_HOME": str(home), "SDL_VIDEODRIVER": "offscreen", "ALSOFT_DRIVERS": "null"}
        saves = home / "veilgate"
        saves.mkdir()
        answer_consent(saves)
        game = self.start([link], cwd="/", env=os.environ | environment)
        wait_until("the menu", lambda: "Main UI is ready" in read_log(saves) or game.poll() is not None)
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertEqual(logged_errors(saves), [])


if __name__ == "__main__":
    unittest.main()
