#!/usr/bin/env python3
"""The real program on a Wayland desktop (weston), used as a user would: the
window keeps its size whatever its title bar is asked, a long run ends only
when the user ends it, and a real-time run keeps pace.

usage: wayland_e2e.py <path of the wirrlauf program>
"""
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e import CEILING, SCENE, START_BUTTON, TIME_LABEL, PollingTest, read_number  # noqa: E402
from weston import OUTPUT, TITLE_HEIGHT, WestonScreen  # noqa: E402

PROGRAM = None
FRAME_SIZE = (1075, 693 + TITLE_HEIGHT)


class WaylandFixture(PollingTest):
    ARGS = ()
    TITLE = "Wirrlauf "

    def setUp(self):
        self.screen = WestonScreen()
        self.program = subprocess.Popen([PROGRAM, *self.ARGS], env=self.screen.env,
                                        stderr=subprocess.PIPE, text=True)
        self.wait_for(lambda: self.screen.window(self.TITLE) is not None, "the window")
        self.frame = self.screen.window(self.TITLE)
        self.wait_for(lambda: self.client_shot().pixel(*CEILING) == (0, 0, 0), "the first frame")

    def tearDown(self):
        if self.program.poll() is None:
            self.program.kill()
        self.program.communicate()
        self.screen.close()

    def client(self, x, y):
        """Screen coordinates of a point of the window's client area."""
        return self.frame[0] + x, self.frame[1] + TITLE_HEIGHT + y

    def client_shot(self, box=None):
        x, y, w, h = box or (0, 0, 1075, 693)
        return self.screen.shot((*self.client(x, y), w, h))

    def shown_time(self):
        x, y, w, h = TIME_LABEL
        crop = subprocess.run(["import", "-window", "root", "-crop",
                               f"{w}x{h}+{self.client(x, y)[0]}+{self.client(x, y)[1]}",
                               "+repage", "png:-"], env=self.screen.x.env, check=True,
                              capture_output=True).stdout
        try:
            return read_number(crop)
        except ValueError:  # the label is empty until the first run
            return None

    def close_by_title_bar(self):
        # A click on the bar starts the compositor's move, which can still
        # hold the pointer for a moment and take the next click: so the
        # close is tried again where the window is then.
        for _ in range(3):
            x, y, w, _ = self.screen.window(self.TITLE) or self.frame
            self.screen.click(x + w - 6 - 12, y + TITLE_HEIGHT // 2)  # "Schließen"
            try:
                self.assertEqual(self.program.wait(timeout=5), 0)
                return
            except subprocess.TimeoutExpired:
                pass
        self.fail("the close button did not close the window")


class WindowTest(WaylandFixture):
    def test_maximise_in_every_way_keeps_the_window_as_it_is(self):
        self.assertEqual(self.frame[2:], FRAME_SIZE)
        park = ("xdotool", "mousemove", "0", str(self.screen.x_height - 1))  # the cursor out of the picture
        self.screen.x.run(*park)
        pictures = (169, 0, 1075 - 169, 693)  # the scene and the diagrams, no caret
        before = self.client_shot(pictures)
        x, y, w, _ = self.frame
        # A double click on the title and on the bar beside the buttons,
        # where a maximise button would be, as users maximise windows.
        self.screen.click(x + w // 2, y + 15, repeat=2)
        self.screen.click(x + w - 70, y + 15, repeat=2)
        # weston's own fullscreen key, a request of the compositor's: it
        # shows the window centred on black, at its size.
        self.screen.click(*self.client(500, 400))
        self.screen.x.run("xdotool", "key", "super+shift+f")
        time.sleep(2)
        self.assertIsNone(self.program.poll(), "the program ended")
        self.assertEqual(self.screen.window(self.TITLE)[2:], FRAME_SIZE)
        self.frame = self.screen.window(self.TITLE)
        self.screen.x.run(*park)
        # On a busy machine the compositor can take a while to show the
        # window again after its fullscreen change; what it shows then must
        # be the window as it was.
        self.wait_for(lambda: self.client_shot(pictures).rgb == before.rgb,
                      "the window as it was before", timeout=15)
        self.close_by_title_bar()

    def test_full_screen_and_back_to_the_window_in_its_frame(self):
        pictures = (169, 0, 1075 - 169, 693)
        # The focus into the window, and weston's cursor out of the pictures
        # (it is in the photographs): on the panel below the controls.
        self.screen.click(*self.client(30, 660))
        before = self.client_shot(pictures)
        self.screen.x.run("xdotool", "key", "F11")
        full = (0, 0, *OUTPUT)
        self.wait_for(lambda: self.screen.window(self.TITLE) == full, "the full-screen window")
        self.screen.x.run("xdotool", "key", "Escape")
        self.wait_for(lambda: (self.screen.window(self.TITLE) or full)[2:] == FRAME_SIZE,
                      "the window in its frame again")
        self.assertIsNone(self.program.poll(), "the program ended")
        self.frame = self.screen.window(self.TITLE)
        self.wait_for(lambda: self.client_shot(pictures).rgb == before.rgb,
                      "the window as it was before", timeout=15)
        self.close_by_title_bar()

    def test_a_long_run_ends_only_when_the_user_ends_it(self):
        still = self.client_shot(SCENE).rgb
        self.screen.click(*self.client(*START_BUTTON))
        self.wait_for(lambda: self.client_shot(SCENE).rgb != still, "the run to start", timeout=30)
        self.wait_for(lambda: (self.shown_time() or 0) > 0, "the time to count", timeout=30)
        seen = [self.shown_time() or 0]
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            time.sleep(1.5)
            shown = self.shown_time()
            if shown is None:  # a reading tesseract could not make
                continue
            self.assertGreater(shown, seen[-1], f"the run stood still: {seen}")
            seen.append(shown)
        scene = self.client_shot(SCENE)
        time.sleep(0.5)
        self.assertNotEqual(self.client_shot(SCENE).rgb, scene.rgb, "the run has stopped")
        self.close_by_title_bar()


class RealTimeTest(WaylandFixture):
    ARGS = ("--echtzeit",)
    TITLE = "Wirrlauf – Echtzeit"  # the speed shows in the title

    def test_ten_seconds_show_as_ten(self):
        still = self.client_shot(SCENE).rgb
        self.screen.click(*self.client(*START_BUTTON))  # "Simulation"
        clicked = time.monotonic()
        self.wait_for(lambda: self.client_shot(SCENE).rgb != still, "the run to start", timeout=5)
        time.sleep(max(0.0, clicked + 10 - time.monotonic()))
        self.screen.click(*self.client(*START_BUTTON))  # "Stopp !!!"
        time.sleep(0.5)
        self.assertIn(self.shown_time(), (9, 10))
        self.close_by_title_bar()


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
