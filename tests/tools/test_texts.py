import tempfile
import unittest
from pathlib import Path

from assets import texts

HEADER = ",".join(texts.COLUMNS) + "\n"


class TextsTest(unittest.TestCase):
    def test_a_faulty_row_stops_the_build_and_is_named(self):
        cases = [
            (HEADER + "1,a,b,c,d,e\n", "B.csv:2: text 1 is already given in Source/Texts/A.csv:2"),
            (HEADER + "2,a,b, ,d,e\n", "B.csv:2: text 2 has an empty jpString"),
            (HEADER + "2,a,b,c, and d,e,f\n", "B.csv:2: text 2 has 7 columns"),
            (HEADER + "2,{0},{0},{0},{0},{1}\n", "B.csv:2: text 2 has other placeholders in twString"),
            (HEADER + "two,a,b,c,d,e\n", "B.csv:2: text two needs a whole number"),
            ("Id,enString,krString,jpString,cnString,twString\n", "B.csv:1: the header must be"),
        ]
        for content, message in cases:
            with self.subTest(message), tempfile.TemporaryDirectory() as source:
                folder = Path(source, "Source/Texts")
                folder.mkdir(parents=True)
                (folder / "A.csv").write_text(HEADER + "1,a,b,c,d,e\n")
                (folder / "B.csv").write_text(content)
                with self.assertRaisesRegex(SystemExit, message):
                    texts.join(texts.written_rows(Path(source)))
