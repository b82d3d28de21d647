#!/usr/bin/env python3
"""Both languages of the window in a real X server (Xvfb): the title that
names the speed, and a caption of the window read back by tesseract.

usage: language_e2e.py <path of the wirrlauf program>
"""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e import PollingTest, Screen  # noqa: E402

PROGRAM = None
PANEL4 = (813, 2, 260, 24)  # "Doppelpendel 1" above the first diagram

LANGUAGES = [
    # (environment, arguments, title, caption)
    ({"LANG": "de_DE.UTF-8"}, [], "Wirrlauf – Zeitlupe", "Doppelpendel 1"),
    ({"LANG": "en_GB.UTF-8"}, [], "Wirrlauf – Slow motion", "Double pendulum 1"),
    ({"LANG": "en_GB.UTF-8"}, ["--sprache", "de"], "Wirrlauf – Zeitlupe", "Doppelpendel 1"),
    ({"LANG": "C", "LANGUAGE": "en_US"}, [], "Wirrlauf – Slow motion", "Double pendulum 1"),
]


def read_text(png):
    """The line of text a picture shows, read by tesseract."""
    line = subprocess.run(["convert", "png:-", "-resize", "300%", "-colorspace", "Gray",
                           "-threshold", "60%", "png:-"], input=png,
                          capture_output=True, check=True).stdout
    return subprocess.run(["tesseract", "stdin", "stdout", "--psm", "7"], input=line,
                          capture_output=True, check=True).stdout.decode().strip()


class BothLanguages(PollingTest):
    def test_title_and_caption_in_the_chosen_language(self):
        for variables, args, title, caption in LANGUAGES:
            with self.subTest(variables=variables, args=args):
                screen = Screen()
                env = {k: v for k, v in screen.env.items()
                       if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
                env.update(variables)
                program = subprocess.Popen([PROGRAM, "--zeitlupe", *args], env=env)
                try:
                    found = subprocess.run(
                        # The title's dash is no byte of WM_NAME's Latin-1: matched by
                        # its words, then read in full from _NET_WM_NAME.
                        ["xdotool", "search", "--sync", "--onlyvisible", "--name",
                         "^Wirrlauf .* " + title.split(" – ")[1] + "$"],
                        env=screen.env, capture_output=True, text=True, timeout=20)
                    window = found.stdout.split()[0]
                    named = screen.run("xdotool", "getwindowname", window).stdout.strip()
                    self.assertEqual(named, title)
                    def caption_shown():
                        shot = subprocess.run(
                            ["import", "-window", window, "-depth", "8", "-crop",
                             "%dx%d+%d+%d" % (PANEL4[2], PANEL4[3], PANEL4[0], PANEL4[1]),
                             "png:-"], env=screen.env, capture_output=True, check=True).stdout
                        return read_text(shot) == caption
                    # Until the first paint has drawn it.
                    self.wait_for(caption_shown, caption, timeout=10)
                finally:
                    program.kill()
                    program.wait()
                    screen.close()


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
