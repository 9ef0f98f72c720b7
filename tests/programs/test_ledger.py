"""The game is killed at random moments while it buys chests and gems, merges gear, claims free coins, ends a battle
and brings a lost save back from the game server. After each kill the next start goes on, and a ledger kept across the
files finds every action there in full or not at all: gems against chests, pity and purchases, gear against what was
obtained and merged, coins against the claim, and a battle's payout against its checkpoint, never paid twice."""

import collections
import datetime
import random
import subprocess
import time
import unittest
from dataclasses import dataclass

from harness import DRIVER, ProgramTest, drive, how_many, logged_errors, read_save, wait_until

KILLS = how_many(14, 10000)
WORKERS = how_many(1, 4)
FIRST_DAY = datetime.datetime(2026, 3, 2, 18)

# The quests count these, in a file of their own.
MERGES, GEAR_OBTAINED, STORE_PURCHASES, GEMS_SPENT = 20, 23, 26, 27
GEMS_OF_PRODUCT = {"vg_gems_s": 500}
# Ten of the shop's best chests at once.
CHEST_PRICE, CHESTS = 1800, 10


def read_state(folder):
    wallet = read_save(folder, "inventory_data")
    quest_data = read_save(folder, "quests_data")
    quests = {entry["type"]: entry["value"] for entry in quest_data["progress"]}
    purchases = [entry["productId"] for entry in read_save(folder, "iap_data")["purchaseHistory"]]
    opens = read_save(folder, "sgrade_pity_data")["totalOpens"]
    claims = read_save(folder, "coins_data")
    return {
        # What one action changes in several files at once, and so what a torn one leaves out of balance.
        "ledger": {
            "gear against what was obtained and merged":
                len(read_save(folder, "equipment_data")["items"]) - quests.get(GEAR_OBTAINED, 0)
                + 3 * quests.get(MERGES, 0),
            # With the count of purchases whose gems it can't tell, such as a piggy bank's.
            "gems against what was spent and bought":
                (wallet["gems"] + quests.get(GEMS_SPENT, 0) - sum(GEMS_OF_PRODUCT.get(id, 0) for id in purchases),
                 sum(id not in GEMS_OF_PRODUCT for id in purchases)),
            "gems spent against chests opened": quests.get(GEMS_SPENT, 0) - opens * CHEST_PRICE // CHESTS,
            "chests opened against the challenge's count":
                read_save(folder, "seven_day_challenge_data")["chestsOpened"] - opens,
            "purchases against their quest": quests.get(STORE_PURCHASES, 0) - len(purchases),
        },
        "coins": wallet["coins"],
        # A battle's kills are counted when it ends, and so is its payout.
        "kills counted": sum(entry["kills"] for entry in quest_data["enemyKills"]),
        "experience": wallet["exp"],
        "claimed on": claims["claimsGameDayStart"] if claims["hasClaimedFree"] else None,
        "checkpoint": read_save(folder, "gameplay_session")["isValid"],
        "level": read_save(folder, "player_data")["level"],
    }


def game_day_start(day):
    start = datetime.datetime(day.year, day.month, day.day, 16, tzinfo=datetime.timezone.utc)
    return int(start.timestamp())


@dataclass
class Action:
    name: str
    # Played before the kill, as a whole.
    setup: str
    # What the kill interrupts, and how long it takes at most, in seconds of the wall clock.
    script: str
    window: float

    def check(self, before, after, day):
        """The ways in which the state after the kill is not that of a whole number of actions."""
        # A battle's payout may hold gems, which nothing else counts.
        torn = [name for name, value in after["ledger"].items()
                if value != before["ledger"][name] and not (name.startswith("gems against") and (
                    self.name == "battle" or value[1] != before["ledger"][name][1]))]
        if self.name == "claim" and (after["claimed on"] == game_day_start(day)) != (after["coins"] > before["coins"]):
            torn.append("free coins against their claim")
        if self.name == "battle":
            paid = after["coins"] > before["coins"]
            if paid != (after["kills counted"] > before["kills counted"]):
                torn.append("the payout against the count of kills")
            if after["checkpoint"] and paid:
                torn.append("paid, and offered again")
            if not after["checkpoint"] and not paid:
                torn.append("the run is gone, and was never paid")
        if self.name == "restore" and after["level"] != before["level"]:
            torn.append("the save was not brought back")
        return torn


SHOP = "go-home\ntap shopTab\nwait-for sGradeChest\n"
BUY_CHESTS = """tap sGradeChest/multiButton
wait-for Popup_ChestReveal/skipButton
tap Popup_ChestReveal/skipButton
wait-for Popup_ChestReveal/closeButton
tap Popup_ChestReveal/closeButton
wait-gone Popup_ChestReveal
"""
BUY_GEMS = "tap gemPack2\nwait-for button1\ntap button1\nwait-gone button1\nwait 0.5\n"
MERGE = ("go-home\ntap equipmentTab\ntap gearSection/mergeButton\ntap mergeAllButton\nwait-for claimButton\n"
         "tap claimButton\n")
CLAIM = SHOP + "drag Shop 0 2400\nwait 1\ntap coinPack1\nwait 0.5\nlist\nwait 3\n"
BATTLE = "autoplay on\nbattle 1 19\nwait-for Popup_Win_Loose 600\nautoplay off\ngo-home\n"

ACTIONS = [
    Action("chests", "go-home\ngive gem 9000", SHOP + BUY_CHESTS * 5, 0.6),
    Action("gems", "go-home", SHOP + "drag Shop 0 1800\nwait 1\n" + BUY_GEMS * 4, 0.5),
    Action("merge", "go-home\ngive eqp_smg_normal 15", MERGE, 0.5),
    Action("claim", "go-home", CLAIM, 0.5),
    Action("battle", "go-home", BATTLE, 1.5),
    Action("restore", "go-home\n" + BATTLE + "wait 2", "go-home\nwait 3\n", 0.8),
]


def delete_saves(folder):
    """The game's files go, as in a new installation; the device keeps its settings and the server its copy."""
    for file in folder.iterdir():
        if file.is_file() and file.name not in ("settings.json", ".lock"):
            file.unlink()


class Ledger(ProgramTest):
    def run_killed(self, folder, action, day, dice):
        game = self.start([DRIVER, "--data-dir", folder, "--date", day.isoformat(), "--seed", str(dice.getrandbits(31)),
                           "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        game.stdin.write(action.script)
        game.stdin.close()
        if action.name == "battle":
            # The end of a battle pays it and clears its checkpoint, so the kill comes once there is one.
            wait_until("a checkpoint", lambda: self.has_checkpoint(folder) or game.poll() is not None)
        time.sleep(dice.uniform(0, action.window))
        game.kill()
        game.wait()

    @staticmethod
    def has_checkpoint(folder):
        try:
            return read_save(folder, "gameplay_session")["isValid"]
        except (OSError, ValueError, KeyError):
            return False

    def play(self, worker, kills):
        dice = random.Random(worker)
        folder = self.new_folder("mid")
        torn, double_payouts = [], 0
        for round in range(kills):
            action = ACTIONS[round % len(ACTIONS)]
            day = FIRST_DAY + datetime.timedelta(days=round)
            options = ("--date", day.isoformat())
            drive(folder, action.setup, *options)
            before = read_state(folder)
            if action.name == "restore":
                delete_saves(folder)
            self.run_killed(folder, action, day, dice)
            drive(folder, "go-home\nwait 1" if action.name == "restore" else "wait 0.1", *options)
            after = read_state(folder)

            problems = action.check(before, after, day)
            double_payouts += "paid, and offered again" in problems
            torn += [(f"round {round} of worker {worker}", f"{action.name}: {problem}") for problem in problems]
            self.assertEqual(logged_errors(folder), [], f"round {round}, {action.name}")
            self.assertEqual(list(folder.rglob("*.unreadable")), [])
        return torn, double_payouts

    def test_every_action_is_whole_after_a_kill(self):
        shares = [KILLS // WORKERS + (worker < KILLS % WORKERS) for worker in range(WORKERS)]
        outcomes = []
        self.check_each(lambda worker, kills: outcomes.append(self.play(worker, kills)),
                        [(worker, kills) for worker, kills in enumerate(shares)])
        torn = [problem for problems, _ in outcomes for problem in problems]
        double_payouts = sum(doubles for _, doubles in outcomes)
        print(f"{KILLS} kills: {len(torn)} torn actions, {double_payouts} double payouts")
        for problem, count in collections.Counter(problem for _, problem in torn).most_common():
            print(f"{count:6} {problem}")
        self.assertEqual(torn, [])
        self.assertEqual(double_payouts, 0)


if __name__ == "__main__":
    unittest.main()
