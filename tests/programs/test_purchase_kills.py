"""The game is killed around the moment when the store answers a purchase of a chapter pack: before it, between the
delivery and the save that holds it, or after. However the kill falls, the next start leaves the pack delivered once
if the store took the money, and not at all if it didn't."""

import random
import signal
import subprocess
import time
import unittest

from harness import DRIVER, ProgramTest, drive, how_many, logged_errors, read_save

KILLS = how_many(6, 300)
# The first page of the shelf, which is the same for everyone.
SKU, GEMS_OF_PACK = "vg_chapter_pack_3", 1000
TO_THE_STORE = """wait-gone Splash
wait-for Popup_StarterPack/closeButton
tap Popup_StarterPack/closeButton
wait-gone Popup_StarterPack
tap shopTab
wait-for chapterPacks
wait 1
drag chapterPacks 4000 0
wait 1
tap chapterPacks/buyButton
wait-for button1
locate button1
tap button1
wait 5
"""


def store_orders(folder):
    """What the store has answered and not yet been told is delivered and saved. It keeps them in the device's
    settings, written at once, and read as the next start reads them."""
    return read_save(folder, "settings").get("local_store_unfinished_orders", "").split()


def deliveries(folder):
    return [entry["productId"] for entry in read_save(folder, "iap_data")["purchaseHistory"]].count(SKU)


class PurchaseKills(ProgramTest):
    def kill_at_the_answer(self, folder, dice):
        game = self.start([DRIVER, "--data-dir", folder, "--seed", str(dice.getrandbits(31)), "-"],
                          stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        game.stdin.write(TO_THE_STORE)
        game.stdin.flush()
        self.assertTrue(game.stdout.readline(), "the store's dialog never came")
        time.sleep(dice.uniform(0, 0.03))
        game.kill()
        self.assertEqual(game.wait(), -signal.SIGKILL)

    def test_a_product_paid_for_is_delivered_once_after_a_kill(self):
        dice = random.Random(4)
        between = 0
        for round in range(KILLS):
            with self.subTest(round=round):
                folder = self.new_folder("offers")
                gems = read_save(folder, "inventory_data")["gems"]
                self.kill_at_the_answer(folder, dice)
                paid = bool(store_orders(folder)) or deliveries(folder) > 0
                between += bool(store_orders(folder)) and deliveries(folder) == 0

                drive(folder, "wait-gone Splash\nwait 3")
                self.assertEqual(deliveries(folder), 1 if paid else 0)
                self.assertEqual(read_save(folder, "inventory_data")["gems"], gems + GEMS_OF_PACK * paid)
                self.assertEqual(store_orders(folder), [], "the store is still owed the end of an order")
                self.assertEqual(read_save(folder, "iap_data")["pendingDeliveries"], [])
                self.assertEqual(logged_errors(folder), [])
        print(f"{between} of {KILLS} kills fell after the store's answer and before the save of its delivery")


if __name__ == "__main__":
    unittest.main()
