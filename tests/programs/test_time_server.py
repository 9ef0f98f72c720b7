"""A time server is set but never answers, as on a network that drops every packet. The returning player still gets the
lobby at once, and the lobby answers taps; what runs on a trusted time stays out until the server tells it. One that
answers a time that can't be true is reached, and the game says that it can't confirm the time. Without a server, a
returning player's first start on this device with the calendar set ahead, put right at the next start, gets the true
next day's login."""

import json
import socket
import threading
import unittest
from datetime import date, datetime, timedelta, timezone
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from harness import ProgramTest, drive, logged_errors, read_save

# Within a few seconds of the splash a badge opens its popup; the timed events and the week's challenge stay out.
SCRIPT = """
wait-gone Splash 30
tap chapterRewardsBadge
wait-for claimButton 1
wait-gone sevenDayChallengeBadge 0.1
wait-gone seasonPassBadge 0.1
"""


class SilentServer:
    """Takes every connection and says nothing on it until it is closed."""

    def __init__(self):
        self.socket = socket.create_server(("127.0.0.1", 0))
        self.port = self.socket.getsockname()[1]
        self.held = []
        threading.Thread(target=self.hold, daemon=True).start()

    def hold(self):
        while True:
            try:
                self.held.append(self.socket.accept()[0])
            except OSError:
                return

    def close(self):
        for connection in self.held:
            connection.close()
        self.socket.close()


class SilentTimeServer(ProgramTest):
    def test_the_lobby_opens_without_a_trusted_time(self):
        server = SilentServer()
        self.addCleanup(server.close)
        folder = self.new_folder("mid")
        (folder / "services.json").write_text(json.dumps({"timeSource": f"http://127.0.0.1:{server.port}"}))
        drive(folder, SCRIPT)
        self.assertGreaterEqual(len(server.held), 1, "the game never asked the time server")
        self.assertEqual(logged_errors(folder), [])


class WrongDateServer:
    """Answers every request with a "Date" before any build of the game."""

    def __init__(self):
        class Handler(BaseHTTPRequestHandler):
            def date_time_string(self, timestamp=None):
                return "Fri, 02 Jan 1970 00:00:00 GMT"

            def do_HEAD(self):
                self.send_response(200)
                self.end_headers()

            def log_message(self, *args):
                pass

        self.server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class RefusedTimeServer(ProgramTest):
    def test_the_game_says_that_it_cant_confirm_the_time(self):
        server = WrongDateServer()
        self.addCleanup(server.close)
        folder = self.new_folder("mid")
        (folder / "services.json").write_text(json.dumps({"timeSource": f"http://127.0.0.1:{server.port}"}))
        drive(folder, "wait-gone Splash 30\nwait 3\ntap missionBadge\nexpect Toast confirmed\n")


# The login is claimed on a calendar 300 days ahead; the next start, in the same boot, has it right and shows the day
# claimed; a day later, after a reboot, the next day pays. The true days lie after the build, as true days do.
TRUE_DAY = date.today() + timedelta(days=3)
NEXT_DAY = TRUE_DAY + timedelta(days=1)
FIRST_START_AHEAD = f"""
wait-gone Splash
follow-lobby
tap missionBadge
wait-for Popup_Mission
tap Popup_Mission/dailyRewardsTab
wait 1
tap Popup_Mission/day2
wait-for Popup_Reward/closeButton
tap Popup_Reward/closeButton
wait-gone Popup_Reward 10
tap Popup_Mission/closeButton
wait-gone Popup_Mission
restart {TRUE_DAY}T18:10 --elapsed 10m
wait-gone Splash
follow-lobby
tap missionBadge
wait-for Popup_Mission
tap Popup_Mission/dailyRewardsTab
wait 1
expect Popup_Mission/timerText 21h
tap Popup_Mission/closeButton
wait-gone Popup_Mission
restart {NEXT_DAY}T16:15 --elapsed 22h --new-boot
wait-gone Splash
follow-lobby
tap missionBadge
wait-for Popup_Mission/day3
tap Popup_Mission/dailyRewardsTab
wait 1
tap Popup_Mission/day3
wait-for Popup_Reward/closeButton
tap Popup_Reward/closeButton
wait-gone Popup_Reward 10
"""


# The shop's view of the free coin pack, scrolled to the coins.
SHOP = """
tap shopTab
wait-for sGradeChest
wait 1
drag Shop 0 1000
wait 1
drag Shop 0 2400
wait 1
drag Shop 0 300
wait 1
"""
# The free coins are taken on a first start two days ahead, which the next start lets go of: the day gone back into
# pays, and the next, and when the day taken ahead comes it offers only the adverts.
FREE_COINS_AHEAD = f"""
wait-gone Splash
follow-lobby
{SHOP}
tap coinPack1
tap Popup_NotificationPermission/denyButton
wait-gone Popup_NotificationPermission
wait 2
restart {TRUE_DAY}T18:10 --elapsed 10m
wait-gone Splash
follow-lobby
{SHOP}
tap coinPack1
wait 2
expect coinPack1 Free (3)
restart {NEXT_DAY}T18:20 --elapsed 1d
wait-gone Splash
follow-lobby
{SHOP}
tap coinPack1
wait 2
restart {NEXT_DAY + timedelta(days=1)}T18:30 --elapsed 1d
wait-gone Splash
follow-lobby
{SHOP}
expect coinPack1 Free (3)
"""

class FirstStartAhead(ProgramTest):
    def test_the_true_next_day_pays_the_login(self):
        folder = self.new_folder("mid")
        before = read_save(folder, "daily_rewards_data")
        drive(folder, FIRST_START_AHEAD, "--date", f"{TRUE_DAY + timedelta(days=300)}T18:00")
        after = read_save(folder, "daily_rewards_data")
        self.assertEqual(after["currentRewardDay"], before["currentRewardDay"] + 2)
        claimed = datetime.fromtimestamp(after["lastClaimTimestamp"], timezone.utc)
        self.assertEqual((claimed.date(), claimed.hour), (NEXT_DAY, 16))
        self.assertEqual(logged_errors(folder), [])



class FreeCoinsAhead(ProgramTest):
    def test_the_day_taken_ahead_pays_nothing_again_and_the_day_between_pays(self):
        folder = self.new_folder("mid")
        before = read_save(folder, "inventory_data")["coins"]
        drive(folder, FREE_COINS_AHEAD, "--date", f"{TRUE_DAY + timedelta(days=2)}T18:00")
        # Three free packs paid: the one taken ahead, the day gone back into and the day between.
        self.assertGreater(read_save(folder, "inventory_data")["coins"], before)
        self.assertEqual(logged_errors(folder), [])


if __name__ == "__main__":
    unittest.main()
