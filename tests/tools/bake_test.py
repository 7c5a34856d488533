"""Runs tools/bake on a few small sources."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BAKE = Path(__file__).resolve().parents[2] / "tools/bake"
KIT = '<svg><defs><rect id="tile" width="4" height="4" fill="{}"/><g id="floor"><use href="#tile"/></g></defs></svg>'
FLOOR = '<svg width="4" height="4"><use href="#floor"/></svg>'
TUNE = "X:1\n% loop\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\nz4 | z2 C E |\n"


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content, self.out, self.cache = folder / "content", folder / "out", folder / "cache"
        self.write("art/_kit/a.svg", KIT.format("red"))

    def write(self, path, text):
        (self.content / path).parent.mkdir(parents=True, exist_ok=True)
        (self.content / path).write_text(text)

    def bake(self, status=0):
        result = subprocess.run([BAKE, "--content", self.content, "--out", self.out], capture_output=True, text=True,
                                env=os.environ | {"PONDTRAIL_BAKE_CACHE": str(self.cache)})
        self.assertEqual(result.returncode, status, result.stderr)
        return result

    def picture(self, path):
        with Image.open(self.out / f"art/{path}.png") as picture:
            return picture.convert("RGBA")

    def index(self):
        return json.loads((self.out / "art/index.json").read_text())

    def test_a_change_in_the_kit_rebakes_only_the_pictures_that_use_it(self):
        self.write("art/floor.svg", FLOOR)
        self.write("art/plain.svg", '<svg width="4" height="6" data-scale="1.5" data-border="1 2 1 2"></svg>')
        self.bake()
        self.assertEqual(self.picture("plain").size, (6, 9))
        self.assertEqual(self.index()["plain"], {"scale": 1.5, "border": [1, 2, 1, 2]})
        self.assertEqual(self.bake().stdout, "")

        self.write("art/_kit/a.svg", KIT.format("blue"))
        self.assertEqual(self.bake().stdout, "baking 1/1 floor\n")
        self.assertEqual(self.picture("floor").getpixel((2, 2)), (0, 0, 255, 255))

    def test_a_pictures_own_id_leaves_the_kit_alone(self):
        self.write("art/floor.svg", FLOOR.replace("<use", '<g id="tile"/><use'))
        self.bake()
        self.assertEqual(self.picture("floor").getpixel((2, 2)), (255, 0, 0, 255))

    def test_outputs_follow_their_sources(self):
        self.write("art/kept.svg", FLOOR)
        self.write("art/dropped.svg", FLOOR)
        self.bake()
        (self.content / "art/dropped.svg").unlink()
        (self.out / "art/kept.png").unlink()
        self.bake()
        self.assertEqual([file.name for file in self.out.glob("art/*.png")], ["kept.png"])
        self.assertEqual(list(self.index()), ["kept"])

    def test_broken_sources_are_named_and_spoil_nothing_else(self):
        self.write("art/_kit/b.svg", '<svg><g id="floor"/></svg>')
        self.write("art/good.svg", FLOOR.replace("floor", "tile"))
        faults = {
            "art/twice.svg": (FLOOR, "_kit/a.svg and _kit/b.svg"),
            "art/unknown.svg": (FLOOR.replace("floor", "roof"), "unknown id #roof"),
            "art/unclosed.svg": ('<svg width="4" height="4"><g></svg>', "rsvg-convert"),
            "sound/uneven.abc": (TUNE + "V:2\nC4 |\n", "Track 2"),
            "sound/repeated.abc": (TUNE + "|: C4 :|\n", "no repeat signs"),
        }
        for path, (source, _) in faults.items():
            self.write(path, source)
        errors = self.bake(status=1).stderr
        for path, (_, reason) in faults.items():
            self.assertRegex(errors, f"{path}: .*{reason}")
        self.assertEqual(list(self.index()), ["good"])

    def test_a_long_caption_is_shrunk_to_fit(self):
        self.write("text-images/label.svg", '<svg width="200" height="40" data-scale="1" font-weight="700">'
                                            '<text data-fit="100" font-size="30" y="30">$caption</text></svg>')
        self.write("text-images/captions.yaml", "- {design: label, images: {A: {en: Bread & butter, ja: あいうえおかき}}}")
        self.bake()
        for tail in ("_en", "_ja"):
            right = self.picture(f"Language/{tail}/TextImgAtlas{tail}/A").getbbox()[2]
            self.assertAlmostEqual(right, 100, delta=4)

    def test_a_tune_lasts_its_bars_and_rings_on_into_its_start(self):
        self.write("sound/tune.abc", TUNE)
        self.bake()
        tune = self.out / "sound/tune.ogg"
        self.assertEqual(int(subprocess.check_output(["soxi", "-s", tune])), 4 * 44100)
        opening = subprocess.check_output(["sox", "-D", tune, "-t", "s16", "-", "trim", "0", "0.1"])
        self.assertGreater(max(memoryview(opening).cast("h")), 300)


if __name__ == "__main__":
    unittest.main()
