import re
import shutil
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from assets import tables, texts

ROOT = Path(__file__).resolve().parents[2]


class TablesTest(unittest.TestCase):
    def test_a_design_sheet_that_names_something_unknown_stops_the_build(self):
        cases = [
            ("Generals.csv", ",Plunder,", ",Plunderer,", "no skill 'Plunderer'"),
            ("Couples.csv", "Guan Yu", "Guan Yoo", "no general 'Guan Yoo'"),
            ("Skills.csv", ",Pierce,", ",Peirce,", "no effect 'Peirce'"),
            ("Phrases/Stages.csv", "act.3,", "act.33,", "no phrase 'act.3'"),
        ]
        for sheet, right, wrong, message in cases:
            with self.subTest(message), tempfile.TemporaryDirectory() as source:
                for folder in ("Source", "Table"):
                    shutil.copytree(ROOT / "assets" / folder, Path(source, folder))
                file = Path(source, "Source", sheet)
                file.write_text(file.read_text("utf-8").replace(right, wrong), "utf-8")
                with self.assertRaisesRegex(LookupError, message):
                    tables.build(Path(source))

    def test_every_text_id_of_the_code_has_a_text(self):
        table = dict(texts.generate(ROOT / "assets"))["Table/LocalTextExcel.csv"]
        self.assert_constants_have_rows(r"TEXT_\w+|k\w+Text", re.findall(r"^(\d+),", table, re.MULTILINE))

    def test_every_sound_id_of_the_code_has_a_sound(self):
        rows = ElementTree.parse(ROOT / "assets/Table/SoundTable.xml").iter("sound")
        self.assert_constants_have_rows(r"k\w+(?:Sounds?|Music)", [row.get("id") for row in rows])

    def assert_constants_have_rows(self, names, ids):
        """Checks the numbers of all constants in src/ whose name fits the pattern."""
        constant = re.compile(rf"constexpr (?:int|std::array) ({names})(?: = |{{)([\d, ]+)}}?;")
        used = {f"{file.name}: {name} {number}": number
                for file in (ROOT / "src").rglob("*.*")
                for name, numbers in constant.findall(file.read_text("utf-8"))
                for number in numbers.split(", ")}
        self.assertTrue(used)
        self.assertEqual([place for place, number in used.items() if number not in ids], [])
