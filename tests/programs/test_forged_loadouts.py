"""Saves written by hand that wear one piece of gear or one rune many times over.

The game must start at once, keep every piece and rune, wear each once, pay nothing for the copies, and write the mended
records at this start.
"""

import json
import time
import unittest
from collections import Counter

from harness import ProgramTest, drive, read_save

# However busy the machine, a start that mends a thousand copies takes a small part of this.
QUICK = 5


def wearing(items, key):
    return Counter((item[key], item["IsEquipped"]) for item in items)


class ForgedLoadouts(ProgramTest):
    def test_copies_of_worn_gear_and_runes(self):
        folder = self.new_folder("mid")
        gear = read_save(folder, "equipment_data")
        pistol = gear["items"][0]
        self.assertEqual((pistol["ItemId"], pistol["Level"], pistol["IsEquipped"]), ("eqp_pistol", 12, True))
        gear["items"] = [pistol] * 1000 + gear["items"][1:]
        (folder / "equipment_data.json").write_text(json.dumps(gear))

        runes = read_save(folder, "rune_data")
        kindle = runes["items"][0]
        self.assertEqual((kindle["RuneId"], kindle["EquippedSlotIndex"]), ("rune_kindle", 0))
        runes["items"] += [kindle] * 999 + [
            kindle | {"EquippedSlotIndex": 1},
            kindle | {"RuneGuid": "another", "EquippedSlotIndex": 2},
            {"RuneId": "rune_toxin", "RuneGuid": "toxin", "Rarity": 1, "IsEquipped": True, "EquippedSlotIndex": 0},
        ]
        (folder / "rune_data.json").write_text(json.dumps(runes))
        wallet = read_save(folder, "inventory_data")

        started = time.monotonic()
        # The copies are mended as the saves load, before the crash report keeps any line.
        log = drive(folder, "go-home\n", "--verbose").stderr
        took = time.monotonic() - started
        self.assertLess(took, QUICK)

        mended_gear = read_save(folder, "equipment_data")
        pieces = mended_gear["items"]
        self.assertEqual(len(pieces), len(gear["items"]))
        self.assertEqual(len({piece["ItemGuid"] for piece in pieces}), len(pieces))
        self.assertEqual(pieces[0], pistol)
        self.assertEqual(Counter((piece["Level"], piece["IsEquipped"]) for piece in pieces[1:1000]), {(1, False): 999})
        self.assertEqual(mended_gear["scrolls"], gear["scrolls"])
        self.assertEqual(read_save(folder, "inventory_data")["coins"], wallet["coins"])

        mended_runes = read_save(folder, "rune_data")["items"]
        self.assertEqual(len(mended_runes), len(runes["items"]))
        self.assertEqual(len({rune["RuneGuid"] for rune in mended_runes}), len(mended_runes))
        self.assertEqual(wearing(mended_runes, "RuneId"), wearing(runes["items"][:6], "RuneId") + Counter(
            {("rune_kindle", False): 1001, ("rune_toxin", False): 1}))

        self.assertIn("[EquipmentData] Gave 999 piece(s)", log)
        self.assertIn("[RuneData] Gave 1000 rune(s)", log)
        self.assertIn("[RuneMigration] Took off 2 rune(s)", log)


if __name__ == "__main__":
    unittest.main()
