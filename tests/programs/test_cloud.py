"""The player's save files are deleted. The next start brings the progress back from the game server's copy."""

import unittest

from harness import ProgramTest, drive, logged_errors, read_save

PLAY_A_BATTLE = """
go-home
give energy 50
autoplay on
tap playButton
wait-for Popup_Win_Loose 1800
go-home
"""


def progress(folder):
    wallet = read_save(folder, "inventory_data")
    return {
        "chapter": read_save(folder, "player_data")["level"],
        "coins": wallet["coins"],
        "gems": wallet["gems"],
        "experience": wallet["exp"],
        "gear": len(read_save(folder, "equipment_data")["items"]),
    }


class LostSaves(ProgramTest):
    def test_the_server_copy_comes_back(self):
        folder = self.new_folder("mid")
        drive(folder, PLAY_A_BATTLE)
        played = progress(folder)

        # The device's settings stay, with its id, and so does the server's own folder.
        for file in folder.iterdir():
            if file.is_file() and file.name != "settings.json":
                file.unlink()
        drive(folder, f"go-home\nexpect chapterText {played['chapter']}.\n")
        self.assertEqual(progress(folder), played)
        self.assertEqual(logged_errors(folder), [])


if __name__ == "__main__":
    unittest.main()
