#!/usr/bin/env python3
"""The help table generator refuses broken help prose and names the id and the rule.

Each case copies the committed prose into a temporary folder, breaks one record and runs the
generator's --check on it. Run by CTest; nothing is written into the repository.
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

root = pathlib.Path(__file__).resolve().parents[2]
generator = root / "tools/generate_parameter_help_tables.py"
prose = root / "tools/tables/help-prose"


def block(text, help_id):
    """The (start, end) character span of the block of help_id."""
    start = text.index(f"== {help_id}\n")
    end = text.find("\n== ", start + 1)
    return start, (len(text) if end < 0 else end + 1)


class HelpProseGenerator(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        for path in prose.glob("*.txt"):
            shutil.copy(path, self.folder / path.name)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def run_check(self):
        return subprocess.run([sys.executable, str(generator), "--check", "--prose", str(self.folder)],
                              capture_output=True, text=True)

    def edit(self, file_name, change):
        path = self.folder / file_name
        path.write_bytes(change(path.read_bytes().decode("latin-1")).encode("latin-1"))

    def replace_field(self, file_name, help_id, field, new_text):
        def change(text):
            start, end = block(text, help_id)
            lines = text[start:end].split("\n")
            first = lines.index(f"{field}:") + 1
            last = first
            while last < len(lines) and lines[last] not in ("description:", "tips:", "details:") \
                    and not lines[last].startswith("== "):
                last += 1
            # keep the blank line that separates blocks
            if field == "details":
                last = len(lines) - 2 if lines[-1] == "" else len(lines)
            lines[first:last] = new_text.split("\n")
            return text[:start] + "\n".join(lines) + text[end:]
        self.edit(file_name, change)

    def assert_refused(self, *parts):
        result = self.run_check()
        self.assertNotEqual(result.returncode, 0, result.stdout)
        for part in parts:
            self.assertIn(part, result.stderr)

    def test_the_committed_prose_passes(self):
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_unknown_and_repeated_ids(self):
        self.edit("1-envelopes.txt", lambda t: t + "\n== env4.attacktime\ndescription:\nA.\nB.\n")
        self.assert_refused("env4.attacktime: is not a help id")
        self.setUp()
        self.edit("1-envelopes.txt", lambda t: t + "\n" + t[slice(*block(t, "env1.reset"))])
        self.assert_refused("env1.reset: is written twice")

    def test_an_id_of_another_batch(self):
        self.edit("1-envelopes.txt", lambda t: t.replace("== env1.reset\n", "== lfo1.rate\n"))
        self.assert_refused("lfo1.rate: belongs to batch 2, not to 1-envelopes.txt")

    def test_characters_the_lcd_cannot_draw(self):
        self.edit("2-lfos-sample-hold.txt", lambda t: t.replace("Chooses the wave that LFO 1", "Chooses the w\xe4ve that LFO 1"))
        self.assert_refused("lfo1.shape: description holds the character", "not printable ASCII")
        self.setUp()
        self.edit("2-lfos-sample-hold.txt", lambda t: t.replace("Chooses the wave that LFO 1", "Chooses the\twave that LFO 1"))
        self.assert_refused("lfo1.shape: description holds the character '\\t'")

    def test_form_of_the_fields(self):
        cases = [
            ("description", "Only one sentence, but long enough to pass the length rule of the description field.",
             "description is not two sentences separated by one line break"),
            ("description", "One sentence. Another one on the same line, which makes two.\nAnd a third line here.",
             "description line is not one sentence"),
            ("description", "Too short.\nStill short.", "description is 23 characters long, not 80 to 350"),
            ("tips", "Starts with a capital letter, which tips must not do, and runs long enough to pass the length.",
             "tips do not start with a lower-case word"),
            ("tips", "short tip.", "tips is 10 characters long, not 80 to 290"),
            ("details", "Far too short for details.", "details is 26 characters long, not 300 to 900"),
            ("details", "x" * 320 + "\nDETAILS:", "details has a line the sidebar would draw as a heading"),
            ("details", "x" * 320 + "\nline", "details hold a line break that is not one paragraph break"),
            ("details", "TODO " + "x" * 320, "details holds placeholder text (TODO)"),
            ("tips", "ends with a blank " + "x" * 80 + " ", "tips has leading or trailing blanks"),
        ]
        for field, text, rule in cases:
            with self.subTest(rule=rule):
                self.setUp()
                self.replace_field("3-oscillators-filters.txt", "osc1.cents", field, text)
                self.assert_refused(f"osc1.cents: {rule}")

    def test_tempo_does_not_repeat_the_page_warning(self):
        self.replace_field("5-effects-performance.txt", "performance.tempo", "description",
                           "Values shown in the window are approximate for the tempo.\nSets the tempo of the program clock.")
        self.assert_refused("performance.tempo: description repeats the approximate-values warning")

    def test_a_missing_field(self):
        def drop_tips(text):
            start, end = block(text, "effects.digital.family.bass_boost")
            part = text[start:end]
            tips = part.index("tips:\n")
            details = part.index("details:\n")
            return text[:start] + part[:tips] + part[details:] + text[end:]
        self.edit("6-effect-families.txt", drop_tips)
        self.assert_refused("effects.digital.family.bass_boost: has no tips")


if __name__ == "__main__":
    unittest.main()
