#!/usr/bin/env python3
"""Full screen under a window manager (openbox): F11 shows the window's whole
content scaled up to fill the screen, clicks there reach the controls, and
Escape brings back the window as it was, pixel for pixel.

usage: fullscreen_e2e.py <path of the wirrlauf program>
"""
import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e import CEILING, SCENE, START_BUTTON, PollingTest, read_ppm, send_close  # noqa: E402
from scaled_e2e import ScaledScreen, dark_near, frame_of  # noqa: E402

PROGRAM = None
WIDTH, HEIGHT = 1920, 1080
CLIENT = (1075, 693)
# The scale and place of the window's content, full screen: as large as the
# screen's height allows, centred across.
SCALE = min(WIDTH / CLIENT[0], HEIGHT / CLIENT[1])
LEFT = (WIDTH - CLIENT[0] * SCALE) / 2
FIELD_E2 = (80, 60, 72, 24)  # has the focus at start: its caret blinks


def full_screen_point(x, y):
    return round(LEFT + (x + 0.5) * SCALE), round((y + 0.5) * SCALE)


def without(image, box):
    """The image's rows with the box blanked out."""
    x0, y0, w, h = box
    rows = []
    for y in range(image.height):
        row = bytearray(image.rgb[3 * y * image.width:3 * (y + 1) * image.width])
        if y0 <= y < y0 + h:
            row[3 * x0:3 * (x0 + w)] = bytes(3 * w)
        rows.append(bytes(row))
    return b"".join(rows)


class FullScreenTest(PollingTest):
    def setUp(self):
        self.screen = ScaledScreen(f"{WIDTH}x{HEIGHT}", 96)
        self.addCleanup(self.screen.close)
        self.program = subprocess.Popen([PROGRAM], env=self.screen.env)
        self.addCleanup(lambda: self.program.poll() is None and
                        (self.program.kill(), self.program.wait()))
        found = self.screen.run("xdotool", "search", "--sync", "--onlyvisible", "--name",
                                "^Wirrlauf $")
        self.window = int(found.stdout.split()[0])
        self.wait_for(lambda: self.shot(self.window).pixel(*CEILING) == (0, 0, 0),
                      "the first frame")
        self.wait_for(lambda: frame_of(self.screen, self.window)[3] > CLIENT[1],
                      "the window in its frame")

    def shot(self, window="root"):
        data = subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"],
                              env=self.screen.env, check=True, capture_output=True).stdout
        return read_ppm(data)

    def visible(self):
        found = self.screen.run("xdotool", "search", "--onlyvisible", "--name", "^Wirrlauf $",
                                check=False)
        return [int(w) for w in found.stdout.split()]

    def full_screen_window(self):
        for window in self.visible():
            geometry = self.screen.run("xdotool", "getwindowgeometry", str(window)).stdout
            if f"Geometry: {WIDTH}x{HEIGHT}" in geometry:
                return window
        return None

    def press(self, key):
        self.screen.run("xdotool", "key", key)

    def click_at(self, x, y):
        self.screen.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def enter_full_screen(self):
        self.screen.run("xdotool", "windowactivate", "--sync", str(self.window))
        self.press("F11")
        self.wait_for(lambda: self.full_screen_window() is not None, "the full-screen window")
        self.wait_for(lambda: self.window not in self.visible(), "the window to give way")
        # The ceiling's black line, scaled: the first picture is there.
        self.wait_for(lambda: dark_near(self.shot(), *full_screen_point(*CEILING)),
                      "the scaled scene")

    def leave_full_screen(self):
        self.press("Escape")
        self.wait_for(lambda: self.full_screen_window() is None, "the full screen to end")
        self.wait_for(lambda: self.window in self.visible(), "the window back")

    def test_full_screen_is_the_window_scaled_and_escape_brings_it_back_unchanged(self):
        frame = frame_of(self.screen, self.window)
        before = self.shot(self.window)
        self.enter_full_screen()
        shot = self.shot()
        # Black beside the picture; the controls' grey and the scene's white in it.
        self.assertEqual(shot.pixel(round(LEFT) - 3, HEIGHT // 2), (0, 0, 0))
        self.assertEqual(shot.pixel(WIDTH - round(LEFT) + 3, HEIGHT // 2), (0, 0, 0))
        panel = shot.pixel(*full_screen_point(5, 650))
        self.assertEqual(panel, before.pixel(5, 650), "the panel's grey, scaled")
        self.assertNotEqual(panel, (0, 0, 0))
        self.assertEqual(shot.pixel(*full_screen_point(300, 100)), (255, 255, 255))

        self.leave_full_screen()
        self.assertEqual(frame_of(self.screen, self.window), frame)
        client = self.screen.run("xdotool", "getwindowgeometry", str(self.window)).stdout
        self.assertIn(f"Geometry: {CLIENT[0]}x{CLIENT[1]}", client)
        self.wait_for(lambda: without(self.shot(self.window), FIELD_E2) ==
                      without(before, FIELD_E2), "the window's pixels as before")

        # Again, and F11 returns as Escape does.
        self.enter_full_screen()
        self.press("F11")
        self.wait_for(lambda: self.full_screen_window() is None, "F11 to end the full screen")
        self.wait_for(lambda: self.window in self.visible(), "the window back after F11")
        self.assertEqual(frame_of(self.screen, self.window), frame)
        send_close(self.screen.display, self.window)
        self.assertEqual(self.program.wait(timeout=10), 0)

    def test_a_click_full_screen_starts_a_run_that_goes_on_in_the_window(self):
        self.enter_full_screen()
        x, y, w, h = SCENE
        scene = (round(LEFT + x * SCALE), round(y * SCALE), round(w * SCALE) - 2,
                 round(h * SCALE) - 2)
        still = self.shot().region(scene)
        self.click_at(*full_screen_point(*START_BUTTON))  # "Simulation"
        self.wait_for(lambda: self.shot().region(scene) != still, "the scaled scene to move")
        self.leave_full_screen()
        # The run goes on in the window and stops by its button there.
        moving = self.shot(self.window).region(SCENE)
        self.wait_for(lambda: self.shot(self.window).region(SCENE) != moving,
                      "the run to go on in the window")
        self.screen.run("xdotool", "mousemove", "--window", str(self.window),
                        *map(str, START_BUTTON), "click", "1")
        send_close(self.screen.display, self.window)
        self.assertEqual(self.program.wait(timeout=10), 0)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
