import unittest
from pathlib import Path
from xml.etree import ElementTree

from assets.sound import all_scores
from assets.sound.instruments import INSTRUMENTS, RATE
from assets.sound.mixer import render
from assets.sound.score import read_scores

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def rendered(text):
    return render(read_scores(text)[0])


class SoundTest(unittest.TestCase):
    def test_each_row_of_the_table_has_a_score_and_only_music_loops(self):
        rows = ElementTree.parse(ASSETS / "Table/SoundTable.xml").iter("sound")
        self.assertEqual({row.get("resourceName"): row.get("type") == "1" for row in rows},
                         {f"Sound/{score.name}": bool(score.loop) for score in all_scores(ASSETS)})

    def test_a_note_has_its_pitch_and_its_place(self):
        samples = rendered("[A] step=0.25\nflute: . A4 - - - -")
        self.assertFalse(any(samples[:RATE // 4]))
        second = samples[RATE // 3:][:RATE]
        self.assertAlmostEqual(sum(now < 0 <= then for now, then in zip(second, second[1:])), 440, delta=3)

    def test_no_instrument_clicks_at_either_end(self):
        for instrument in INSTRUMENTS:
            with self.subTest(instrument):
                samples = rendered(f"[A] step=0.2 peak=0.5\n{instrument}: A4")
                self.assertAlmostEqual(max(map(abs, samples)), 0.5)
                self.assertLess(max(map(abs, samples[:3] + samples[-3:])), 0.005)

    def test_a_loop_heard_twice_is_the_piece_played_twice(self):
        head, bar = "[A] step=0.1 room=0.4 loop=1\ntom: A2 .\nzither: ", "D4 . . A4 |"
        once, twice = rendered(head + bar), rendered(head + bar * 2)
        self.assertEqual(len(once), 0.4 * RATE)
        self.assertLess(max(abs(a - b) for a, b in zip(once * 2, twice, strict=True)), 0.001)

    def test_a_faulty_score_names_its_line(self):
        cases = [
            ("flute: A4", "1: a score starts"),
            ("[A] step=fast\nflute: A4", '1: "step=fast" must set'),
            ("[A]\n\nkazoo: A4", '3: there is no instrument "kazoo"'),
            ("[A]\nflute: H4", '2: "H4" is not a note'),
            ("[A]\nflute: $tune", '2: there is no phrase "tune"'),
            ("[A]\nflute: A4 - |\n  A4 |", "2: bar 2 has 1 steps"),
            ("[A] loop=1\nflute: A4 - -\ndrum: A2 .", "1: 2 steps of drum do not repeat evenly"),
        ]
        for text, message in cases:
            with self.subTest(message), self.assertRaisesRegex(ValueError, message):
                read_scores(text)
