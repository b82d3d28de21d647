#!/usr/bin/env python3
"""The program on scaled screens (Xft.dpi), under a window manager (openbox):
where the scaled window would not fit, the whole frame still lies on the
screen; where it fits, nothing changes.

usage: scaled_e2e.py <path of the wirrlauf program>
"""
import os
import re
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e import CEILING, PollingTest, Screen, read_ppm, send_close  # noqa: E402

PROGRAM = None
# The program's one line on a lowered scale, among whatever Qt may say.
LOWERED = re.compile(r"^wirrlauf: Das Fenster passt bei (\d+) % nicht auf den Bildschirm "
                     r"und wird mit (\d+) % gezeigt\.$", re.MULTILINE)


class ScaledScreen(Screen):
    """Xvfb at a screen density; -noreset keeps the density once xrdb has gone."""

    def __init__(self, size, dpi):
        super().__init__(size, noreset=True)
        subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {dpi}\n", env=self.env, check=True,
                       text=True)
        self.manager = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        for _ in range(100):
            if "_NET_SUPPORTING_WM_CHECK" in self.run("xprop", "-root").stdout:
                return
            time.sleep(0.05)
        raise RuntimeError("openbox did not start")

    def close(self):
        self.manager.terminate()
        self.manager.wait()
        super().close()


def frame_of(screen, window):
    """Left, top, width and height of the window with the manager's frame:
    the window's ancestor that is a child of the root window."""
    while True:
        tree = screen.run("xwininfo", "-children", "-id", str(window)).stdout
        root = re.search(r"Root window id: (0x[0-9a-f]+)", tree).group(1)
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1)
        if parent == root:
            break
        window = int(parent, 16)
    info = screen.run("xwininfo", "-id", str(window)).stdout
    value = {key: int(re.search(rf"{key}:\s+(-?\d+)", info).group(1))
             for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
            value["Height"])


def dark_near(image, x, y):
    return any(max(image.pixel(round(x) + dx, round(y) + dy)) < 128
               for dx in (-1, 0, 1) for dy in (-1, 0, 1))


class ScaledScreenTest(PollingTest):
    def start(self, size, dpi, *args):
        screen = ScaledScreen(size, dpi)
        self.addCleanup(screen.close)
        program = subprocess.Popen([PROGRAM, *args], env=screen.env, stderr=subprocess.PIPE, text=True)
        self.addCleanup(program.stderr.close)
        self.addCleanup(lambda: program.poll() is None and (program.kill(), program.wait()))
        found = screen.run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Wirrlauf $")
        window = int(found.stdout.split()[0])
        return screen, program, window

    def shot(self, screen, window):
        data = subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"],
                              env=screen.env, check=True, capture_output=True).stdout
        return read_ppm(data)

    def close(self, screen, program, window):
        send_close(screen.display, window)
        self.assertEqual(program.wait(timeout=10), 0)
        return program.stderr.read()

    def test_a_window_too_big_for_its_screen_is_scaled_down_until_its_frame_fits(self):
        cases = [
            # screen, density, arguments, the scale in per cent, the client area at it
            ("1366x768", 120, [], 125, (1344, 866)),
            ("1920x1080", 192, [], 200, (2150, 1386)),
            # Enlarged beyond what the screen holds: as a screen at that scale.
            ("1920x1080", 96, ["--vergroessern", "2"], 200, (2150, 1386)),
            ("1366x768", 120, ["--vergroessern=1,5"], 188, (2016, 1299)),
        ]
        for size, dpi, args, percent, too_big in cases:
            with self.subTest(size=size, dpi=dpi, args=args):
                screen, program, window = self.start(size, dpi, *args)
                width, height = map(int, size.split("x"))
                client = screen.run("xdotool", "getwindowgeometry", str(window)).stdout
                cw, ch = map(int, re.search(r"Geometry: (\d+)x(\d+)", client).groups())
                # Framed: the manager's title bar has been put on.
                self.wait_for(lambda: frame_of(screen, window)[3] > ch, "the window in its frame")
                x, y, w, h = frame_of(screen, window)
                self.assertGreaterEqual(x, 0)
                self.assertGreaterEqual(y, 0)
                self.assertLessEqual(x + w, width, "the frame runs off the right edge")
                self.assertLessEqual(y + h, height, "the frame runs off the bottom")
                self.assertLess(ch, too_big[1])
                # The scene is drawn, scaled smoothly with the window: the black
                # ceiling is a dark line near where it scales to.
                self.wait_for(lambda: dark_near(self.shot(screen, window),
                                                CEILING[0] * cw / 1075, CEILING[1] * ch / 693),
                              "the first frame")
                said = LOWERED.search(self.close(screen, program, window))
                self.assertIsNotNone(said, "no word on the lowered scale")
                self.assertEqual(int(said.group(1)), percent)
                self.assertEqual(int(said.group(2)), round(100 * ch / 693))

    def test_a_window_that_fits_is_left_as_qt_scales_it(self):
        screen, program, window = self.start("1920x1080", 120)
        client = screen.run("xdotool", "getwindowgeometry", str(window)).stdout
        self.assertIn("Geometry: 1344x866", client)
        self.assertNotRegex(self.close(screen, program, window), LOWERED)

    def test_an_enlarged_window_that_fits_is_as_large_as_asked(self):
        for args, geometry in ((["--vergroessern", "1,25"], "1344x866"),
                               (["-vergroessern", "1.5"], "1613x1040"),
                               (["--vergroessern", "1"], "1075x693")):
            with self.subTest(args=args):
                screen, program, window = self.start("1920x1200", 96, *args)
                client = screen.run("xdotool", "getwindowgeometry", str(window)).stdout
                self.assertIn("Geometry: " + geometry, client)
                self.assertNotRegex(self.close(screen, program, window), LOWERED)

    def test_at_100_per_cent_a_window_too_big_keeps_its_size(self):
        screen, program, window = self.start("1024x768", 96)
        client = screen.run("xdotool", "getwindowgeometry", str(window)).stdout
        self.assertIn("Geometry: 1075x693", client)
        self.assertNotRegex(self.close(screen, program, window), LOWERED)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
