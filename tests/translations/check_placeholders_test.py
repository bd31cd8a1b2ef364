# SPDX-License-Identifier: GPL-3.0-or-later
"""The placeholder check finds each kind of fault, and only faults."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_placeholders  # noqa: E402


def ts(source, *forms, numerus=False, state=None):
    kind = f' type="{state}"' if state else ""
    if numerus:
        body = "".join(f"<numerusform>{f}</numerusform>" for f in forms)
        message = f'<message numerus="yes"><source>{source}</source><translation{kind}>{body}</translation></message>'
    else:
        message = f"<message><source>{source}</source><translation{kind}>{forms[0]}</translation></message>"
    return f'<?xml version="1.0" encoding="utf-8"?><TS version="2.1"><context><name>W</name>{message}</context></TS>'


class CheckPlaceholdersTest(unittest.TestCase):
    def count(self, content):
        with tempfile.NamedTemporaryFile("w", suffix=".ts", encoding="utf-8", delete=False) as f:
            f.write(content)
        try:
            return len(check_placeholders.problems(f.name))
        finally:
            os.unlink(f.name)

    def test_faults_and_sound_translations(self):
        cases = [
            ("a placeholder lost", ts("%1 forces attack %2!", "Les forces attaquent %2 !"), 1),
            ("a placeholder invented", ts("Victory!", "Victoire %1 !"), 1),
            ("placeholders moved", ts("%1 forces attack %2!", "%2 : les forces %1 attaquent !"), 0),
            ("a localized count", ts("%Ln Resources", "%Ln ressource", "%Ln ressources", numerus=True), 0),
            ("one plural form without its count", ts("%n Fighter", "%n chasseur", "chasseurs", numerus=True), 1),
            ("a key lost", ts("&amp;Close", "Fermer"), 1),
            ("a key moved", ts("&amp;Close", "&amp;Fermer"), 0),
            ("a plain ampersand", ts("Q&amp;&amp;A", "Q&amp;&amp;R"), 0),
            ("an unfinished entry", ts("%1 forces attack %2!", "", state="unfinished"), 0),
        ]
        for name, content, problems in cases:
            with self.subTest(name):
                self.assertEqual(self.count(content), problems)


if __name__ == "__main__":
    unittest.main()
