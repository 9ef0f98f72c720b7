"""Battle after battle in one run of the game: each must give back all that it took."""

import unittest

from harness import ProgramTest, drive, how_many

BATTLES = how_many(20, 100)
# Open, corridor and walled pit, in turn.
CHAPTERS = (1, 2, 4)

WIN = """battle {chapter} 18
wait-for Popup_Win_Loose 600
wait 2
tap confirmButton
wait-gone Popup_Win_Loose 5
"""
LEAVE = """battle {chapter} 3
wait 2
autoplay off
wait-gone Popup_ItemSelection 10
tap pauseButton
wait-for Popup_Pause
tap quitButton
wait-for playButton 10
autoplay on
"""
# Toasts and flying rewards have landed by then. Some work that a battle's end starts in the lobby can take longer, and
# so each battle is counted twice, ten seconds apart: what it left behind is there both times.
SETTLE = "go-home\nwait 8\ncensus\nwait 10\ncensus\n"


def census(line):
    words = line.split()
    return dict(zip(words[::2], map(int, words[1::2])))


class Battles(ProgramTest):
    def test_twenty_battles_leave_nothing_behind(self):
        script = "autoplay on\n"
        for battle in range(BATTLES):
            ending = LEAVE if battle % 4 == 3 else WIN
            script += ending.format(chapter=CHAPTERS[battle % len(CHAPTERS)]) + SETTLE
        lines = drive(self.new_folder("late"), script).stdout.splitlines()
        both = [census(line) for line in lines
                if line.startswith("nodes")]
        self.assertEqual(len(both), 2 * BATTLES)
        counts = [{key: min(early[key], late[key]) for key in early} for early, late in zip(both[::2], both[1::2])]
        first, last = counts[0], counts[-1]
        print(f"after battle 1: {first}\nafter battle {BATTLES}: {last}")
        # A battle's scene holds tens of thousands of nodes. Besides, each popup is kept from its first showing on, and
        # the bag grows with the loot.
        self.assertLess(last["nodes"] - first["nodes"], 400)
        self.assertLessEqual(last["tasks"], first["tasks"])
        self.assertLessEqual(last["tweens"], first["tweens"] + 2)
        self.assertEqual(last["entities"], 0)
        if first["memory"]:
            self.assertLess(last["memory"] - first["memory"], 8 * 1024)


if __name__ == "__main__":
    unittest.main()
