"""A time server is set but never answers, as on a network that drops every packet. The returning player still gets the
lobby at once, and the lobby answers taps; what runs on a trusted time stays out until the server tells it."""

import json
import socket
import threading
import unittest

from harness import ProgramTest, drive, logged_errors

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


if __name__ == "__main__":
    unittest.main()
