"""Walks of the device's calendar that once paid the login calendar again and again, or shut out a player who came
back after a year or whose first start was far behind, played as a player meets them: the built game, with no time
source, on a build of today. Each start tries the login calendar's next day, and the days that it paid are counted
from the save: each game day, by its date, pays once at most, and every true day pays."""

import unittest
from datetime import date, datetime, timedelta

from harness import ProgramTest, drive, logged_errors, read_save

# Today's build has today's date, and a true time lies on or after it.
TODAY = date.today()


def at(day, hour=18, minute=0):
    return datetime(day.year, day.month, day.day, hour, minute).strftime("%Y-%m-%dT%H:%M")


def try_claim(reward_day):
    """Opens the login calendar and tries its next day, which takes a tap only where the day hasn't paid."""
    return f"""wait-gone Splash 30
follow-lobby
tap missionBadge
wait-for Popup_Mission
tap Popup_Mission/dailyRewardsTab
wait 1
try-tap Popup_Mission/day{reward_day}
wait 2
go-home
"""


class CalendarWalks(ProgramTest):
    def walk(self, first_start, starts):
        """Plays a first start on `mid` and then `starts` (the options of a restart), trying the login calendar at
        each, and gives the days that it paid."""
        folder = self.new_folder("mid")
        before = read_save(folder, "daily_rewards_data")["totalVisitedDays"]
        # The calendar's next day moves on with each day paid, and no other takes a tap: each start tries every day,
        # and only the next one can pay.
        taps = "".join(try_claim(day) for day in range(1, 8))
        script = taps + "".join(f"restart {start}\n{taps}" for start in starts)
        drive(folder, script, "--date", first_start)
        self.assertEqual(logged_errors(folder), [])
        return read_save(folder, "daily_rewards_data")["totalVisitedDays"] - before

    def test_an_old_build_and_a_day_ahead_at_each_reboot_put_back_within_the_boot(self):
        # A day ahead at a reboot looks like a device that was off for a day: it pays that day early, once, and the
        # game's time then stays a day ahead, since only a source could tell.
        true = TODAY + timedelta(days=425)
        cycle = [f"{at(true + timedelta(days=1), 18, 10 * n)} --elapsed 5m --new-boot" for n in range(1, 4)]
        back = [f"{at(true, 18, 10 * n + 5)} --elapsed 5m" for n in range(1, 4)]
        starts = [step for pair in zip(cycle, back) for step in pair]
        self.assertEqual(self.walk(at(true), starts + [f"{at(true + timedelta(days=1), 18, 40)} --elapsed 1d"]), 3)

    def test_a_year_ahead_over_two_reboots_put_right_twice(self):
        true = TODAY + timedelta(days=2)
        away = [f"{at(true + timedelta(days=364))} --elapsed 5m --new-boot",
                f"{at(true + timedelta(days=368))} --elapsed 5m --new-boot",
                f"{at(true, 18, 20)} --elapsed 5m --new-boot"]
        # Each day ahead pays once, the second walk nothing, and the game's day after them pays as usual.
        self.assertEqual(self.walk(at(true), away + away + [f"{at(true + timedelta(days=1), 18, 40)} --elapsed 1d"]), 4)

    def test_a_first_start_and_a_start_four_days_back_pay_the_day_back_once(self):
        # The first start's time is let go of for the calendar four days back, whose day pays, and once only, however
        # often the calendar goes there again.
        first = TODAY + timedelta(days=6)
        for boot in ["", " --new-boot"]:
            with self.subTest(boot=boot):
                starts = [f"{at(first - timedelta(days=4), 18, 10)} --elapsed 5m{boot}",
                          f"{at(first, 18, 20)} --elapsed 5m{boot}",
                          f"{at(first - timedelta(days=4), 18, 30)} --elapsed 5m{boot}"]
                self.assertEqual(self.walk(at(first), starts), 2)

    def test_a_flat_clock_battery_pays_nothing_and_the_true_next_day_pays(self):
        true = TODAY + timedelta(days=2)
        starts = ["1970-01-01T00:10 --elapsed 5m --new-boot", f"{at(true, 18, 20)} --elapsed 5m --new-boot",
                  f"{at(true + timedelta(days=1), 18, 30)} --elapsed 1d"]
        self.assertEqual(self.walk(at(true), starts), 2)

    def test_a_player_back_after_a_year_or_more_gets_every_true_day(self):
        # The build is of today; the player comes back a year or more later, with the calendar right at every start.
        for away in [366, 400, 3 * 365]:
            with self.subTest(away=away):
                back = TODAY + timedelta(days=away)
                starts = [f"{at(back)} --elapsed {away}d --new-boot",
                          f"{at(back + timedelta(days=1), 18, 10)} --elapsed 1d --new-boot"]
                self.assertEqual(self.walk(at(TODAY), starts), 3)

    def test_a_first_start_far_behind_on_an_old_build_comes_right(self):
        # A build fourteen months old: the first start's calendar pays its own day once, then every true day pays.
        true = TODAY + timedelta(days=425)
        for first in ["1970-01-01T00:10", at(TODAY - timedelta(days=10)), at(true - timedelta(days=400))]:
            for boot in ["", " --new-boot"]:
                with self.subTest(first=first, boot=boot):
                    starts = [f"{at(true, 18, 10)} --elapsed 5m{boot}",
                              f"{at(true + timedelta(days=1), 18, 20)} --elapsed 1d --new-boot"]
                    self.assertEqual(self.walk(first, starts), 3)

    def test_a_calendar_set_back_on_the_first_day_pays_a_day_before_the_install_at_each_reboot(self):
        # The limit that only a source closes: 5 days back on the install's first game day, then a day forward at
        # each reboot, pays each of those days once, and the true next day.
        true = TODAY + timedelta(days=10)
        starts = [f"{at(true - timedelta(days=5), 18, 10)} --elapsed 5m"]
        starts += [f"{at(true - timedelta(days=5 - n), 18, 10 + n)} --elapsed 5m --new-boot" for n in range(1, 6)]
        starts += [f"{at(true + timedelta(days=1), 18, 30)} --elapsed 1d --new-boot"]
        self.assertEqual(self.walk(at(true), starts), 7)


if __name__ == "__main__":
    unittest.main()
