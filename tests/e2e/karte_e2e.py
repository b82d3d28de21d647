#!/usr/bin/env python3
"""The map window of wirrlauf-karte in a real X server: a tiny map made by the
program, opened with --zeigen, a click on a known cell, and the wirrlauf that
the click starts compared with a wirrlauf started with that cell's values; a
broken file refused with its message and status 1; the explorer zoomed by a
dragged rectangle and a key, sent back, and its view saved.

usage: karte_e2e.py <path of wirrlauf-karte> <path of wirrlauf>
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest

import e2e

KARTE = None
WIRRLAUF = None
MAP_SIZE = 4
DURATION = "2"
BLACK = (0, 0, 0)


def map_area(image):
    """The map's frame in a shot of the map window: the leftmost black line
    longer than half the window, the black bottom edge from it to the right
    and the right edge up from there (the keyboard's cursor frame lies on the
    top left cell). (left, bottom, width, height)"""
    for x in range(image.width):
        run = 0
        for y in range(image.height):
            run = run + 1 if image.pixel(x, y) == BLACK else 0
            if run > image.height // 2:
                break
        if run > image.height // 2:
            break
    else:
        raise AssertionError("no map frame in the shot")
    while y + 1 < image.height and image.pixel(x, y + 1) == BLACK:
        y, run = y + 1, run + 1
    right = x
    while right + 1 < image.width and image.pixel(right + 1, y) == BLACK:
        right += 1
    top = y
    while top > 0 and image.pixel(right, top - 1) == BLACK:
        top -= 1
    return x, y, right - x + 1, y - top + 1


class KarteScreen(e2e.PollingTest):
    """An X server with the map program's windows on it."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.screen = e2e.Screen()
        # wirrlauf is found on the PATH: in the build tree it is not beside the map program.
        self.screen.env["PATH"] = os.path.dirname(WIRRLAUF) + os.pathsep + os.environ["PATH"]
        self.programs = []

    def tearDown(self):
        for program in self.programs:
            if program.poll() is None:
                program.kill()
                program.wait()
        self.screen.close()
        self.folder.cleanup()

    def start(self, *args, **kwargs):
        program = subprocess.Popen(list(args), env=self.screen.env, **kwargs)
        self.programs.append(program)
        return program

    def window(self, name):
        found = self.screen.run("xdotool", "search", "--sync", "--onlyvisible", "--name", name)
        return [int(w) for w in found.stdout.split()]

    def shot(self, window):
        data = subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"],
                              env=self.screen.env, check=True, capture_output=True).stdout
        return e2e.read_ppm(data)


class MapWindow(KarteScreen):
    def first_picture(self, window):
        """The scene of a wirrlauf window once two shots a moment apart agree."""
        shots = [self.shot(window)]

        def still():
            time.sleep(0.3)
            shots.append(self.shot(window))
            return (shots[-1].pixel(*e2e.CEILING) == BLACK and
                    shots[-1].region(e2e.SCENE) == shots[-2].region(e2e.SCENE))

        self.wait_for(still, "the first picture of wirrlauf")
        return shots[-1].region(e2e.SCENE)

    def test_a_click_starts_wirrlauf_with_the_cells_start(self):
        data = os.path.join(self.folder.name, "karte.csv")
        subprocess.run([KARTE, "--aufloesung", f"{MAP_SIZE}x{MAP_SIZE}", "--dauer", DURATION,
                        "--dwdt2", "0,5", "--intervall", "20", "--daten", data, "--still"],
                       check=True)
        with open(data) as file:
            # Below the line that names the options and the header.
            rows = [line.rstrip("\n").split(",") for line in file][2:]
        column, row = 2, 1
        angle1, angle2 = rows[row * MAP_SIZE + column][:2]

        # The file says how the map was made: nothing needs to be typed again.
        viewer = self.start(KARTE, "--zeigen", data)
        window = self.window("^Wirrlauf-Karte – karte.csv$")[0]
        area = []
        self.wait_for(lambda: area.append(map_area(self.shot(window))) or True, "the map")
        left, bottom, width, height = area[-1]
        self.assertEqual(width, height)  # square cells
        side = width / MAP_SIZE
        top = bottom + 1 - height
        self.screen.run("xdotool", "mousemove", "--window", str(window),
                        str(int(left + side * (column + 0.5))), str(int(top + side * (row + 0.5))),
                        "click", "1")
        started = self.window("^Wirrlauf – Echtzeit$")  # a map's click runs in real time
        self.assertEqual(len(started), 1)
        clicked = self.first_picture(started[0])
        self.assertNotEqual(clicked, b"\xff" * len(clicked))
        e2e.send_close(self.screen.display, started[0])
        e2e.send_close(self.screen.display, window)
        self.assertEqual(viewer.wait(timeout=10), 0)
        self.wait_for(lambda: not self.screen.run("xdotool", "search", "--onlyvisible", "--name",
                                                  "^Wirrlauf – Echtzeit$",
                                                  check=False).stdout.strip(),
                      "the started wirrlauf to close")

        direct = self.start(WIRRLAUF, "--winkel1", angle1, "--dwdt1", "0", "--winkel2", angle2,
                            "--dwdt2", "0.5", "--intervall", "20", "--variante", "1")
        window = self.window("^Wirrlauf $")[0]
        self.assertEqual(self.first_picture(window), clicked)
        e2e.send_close(self.screen.display, window)
        self.assertEqual(direct.wait(timeout=10), 0)

    def test_a_broken_file_is_refused_with_its_message(self):
        data = os.path.join(self.folder.name, "kaputt.csv")
        with open(data, "w") as file:
            file.write("winkel1,winkel2,durchgang,zeit\n-90,90,,\n90,90,,\n-90,-90,,\n")
        viewer = self.start(KARTE, "--zeigen", data, stderr=subprocess.PIPE, text=True)
        window = self.window("^Wirrlauf-Karte – kaputt.csv$")[0]
        e2e.send_close(self.screen.display, window)
        errors = viewer.communicate(timeout=10)[1]
        self.assertEqual(viewer.returncode, 1)
        # Qt may add its own remarks after the refusal.
        self.assertEqual(errors.splitlines()[0],
                         f"wirrlauf-karte: „{data}“: keine ganze Karte: Zeilen fehlen "
                         "(unterbrochen? weiter mit --fortsetzen)")


class Explorer(KarteScreen):
    """wirrlauf-karte --zeigen without a file: the view of the options,
    computed at once; a rectangle dragged, + and Alt+Left; the view saved by
    Ctrl+S and its file made again and resumed by the command line."""

    SIZE = 32
    WHOLE = "^Wirrlauf-Karte – Winkel 1 −180…180°, Winkel 2 −180…180°$"
    # Cells 4 to 11 each way of 32 cells of 11.25°.
    DRAGGED = "^Wirrlauf-Karte – Winkel 1 −135…−45°, Winkel 2 45…135°$"
    CLOSER = "^Wirrlauf-Karte – Winkel 1 −112,5…−67,5°, Winkel 2 67,5…112,5°$"

    def key(self, *keys):
        self.screen.run("xdotool", "key", "--delay", "50", *keys)

    def test_zoom_by_drag_and_key_go_back_and_save(self):
        viewer = self.start(KARTE, "--zeigen", "--aufloesung", f"{self.SIZE}x{self.SIZE}",
                            "--dauer", "20", "--intervall", "20")
        window = self.window(self.WHOLE)[0]
        area = []
        self.wait_for(lambda: area.append(map_area(self.shot(window))) or True, "the map")
        left, bottom, width, height = area[-1]
        side = width / self.SIZE
        top = bottom + 1 - height

        def centre(column, row):
            return str(int(left + side * (column + 0.5))), str(int(top + side * (row + 0.5)))

        self.screen.run("xdotool", "mousemove", "--window", str(window), *centre(4, 4),
                        "mousedown", "1")
        self.screen.run("xdotool", "mousemove", "--window", str(window), *centre(8, 8))
        self.screen.run("xdotool", "mousemove", "--window", str(window), *centre(11, 11),
                        "mouseup", "1")
        self.window(self.DRAGGED)
        # The keys go to the window under the pointer: there is no window manager.
        self.key("plus")
        self.window(self.CLOSER)
        self.key("alt+Left")
        self.window(self.DRAGGED)

        saved = os.path.join(self.folder.name, "ansicht.csv")
        self.key("ctrl+s")
        dialog = self.window("^Ansicht speichern$")[0]
        self.screen.run("xdotool", "mousemove", "--window", str(dialog), "20", "20")
        self.key("ctrl+a")
        self.screen.run("xdotool", "type", "--delay", "20", saved)
        self.key("Return")
        self.wait_for(lambda: os.path.exists(saved), "the saved view")
        e2e.send_close(self.screen.display, window)
        self.assertEqual(viewer.wait(timeout=10), 0)

        # Its first line names the options; given back, they make the same file.
        with open(saved) as file:
            first = file.readline().split()
        self.assertEqual(first[:2], ["#", "wirrlauf-karte"])
        options = first[3:]
        self.assertEqual(options[options.index("--winkel1") + 1], "-135:-45")
        self.assertEqual(options[options.index("--winkel2") + 1], "45:135")
        again = os.path.join(self.folder.name, "wieder.csv")
        subprocess.run([KARTE, *options, "--daten", again, "--still"], check=True)
        # Saved whole or half done, the command line finishes it the same.
        subprocess.run([KARTE, "--daten", saved, "--fortsetzen", "--still"], check=True)
        with open(saved, "rb") as a, open(again, "rb") as b:
            self.assertEqual(a.read(), b.read())


if __name__ == "__main__":
    KARTE = os.path.abspath(sys.argv[1])
    WIRRLAUF = os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1], verbosity=2)
