import re
import shutil
import tempfile
import unittest
from pathlib import Path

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
        written = set(re.findall(r"^(\d+),", table, re.MULTILINE))
        constants = re.findall(r"(TEXT_\w+) = (\d+);", (ROOT / "src/core/TextIds.h").read_text("utf-8"))
        self.assertTrue(constants)
        self.assertEqual([name for name, text_id in constants if text_id not in written], [])
