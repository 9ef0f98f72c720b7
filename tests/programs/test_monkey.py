"""Random taps, drags and keys: no crash, no error in the log, no bad text, and always a way back to the lobby."""

import unittest

from harness import ProgramTest, drive, how_many

# Left alone, a monkey spends its life in one battle or with an empty purse. Each spell starts somewhere else.
SPELLS = [
    "",
    "give coin 200000\ngive gem 20000\ngive energy 30",
    "skip-time 90000",
    "restart",
]
ACTIONS_A_SPELL = how_many(60, 250)
ROUNDS = how_many(1, 5)
SEEDS = range(1, how_many(1, 5) + 1)
# Every save of tests/fixtures/saves, and a first start: each opens doors that the others keep shut.
FIXTURES = [None, "new", "first_gear", "first_shop", "mid", "late", "offers", "trail", "trail_underwater"]


class Monkey(ProgramTest):
    def play(self, fixture, seed):
        script = "".join(f"{spell}\nmonkey {ACTIONS_A_SPELL}\ngo-home\n" for spell in SPELLS)
        drive(self.new_folder(fixture), script * ROUNDS, "--seed", seed, timeout=how_many(500, 7200))

    def test_nothing_breaks(self):
        self.check_each(self.play, [(fixture, seed) for seed in SEEDS for fixture in FIXTURES])


if __name__ == "__main__":
    unittest.main()
