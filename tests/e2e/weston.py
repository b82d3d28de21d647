"""A Wayland desktop for the real program: weston inside an Xvfb server, so
that xdotool can click into it and ImageMagick can photograph it. The program
sees only Wayland (WAYLAND_DISPLAY, no DISPLAY); weston-debug's scene graph
tells where the compositor put its window.
"""
import os
import re
import shutil
import subprocess
import tempfile
import time

from e2e import Screen, read_ppm

TITLE_HEIGHT = 30  # our own title bar above the window's client area
OUTPUT = (1280, 1000)  # weston's output, at the top left of the X screen


class WestonScreen:
    def __init__(self):
        self.x = Screen(f"{OUTPUT[0]}x{OUTPUT[1] + 24}", noreset=True)
        self.runtime = tempfile.mkdtemp(prefix="wirrlauf-wayland-")
        os.chmod(self.runtime, 0o700)
        self.socket = "wayland-wirrlauf"
        # No fading in or out, which would blend the window into the desktop
        # in the photographs, and no blanking of an idle screen.
        config = os.path.join(self.runtime, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[core]\nidle-time=0\n[shell]\nanimation=none\nstartup-animation=none\n"
                      "close-animation=none\nfocus-animation=none\n")
        self.weston = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={self.socket}",
             "--debug", f"--config={config}", f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}"],
            env=dict(self.x.env, XDG_RUNTIME_DIR=self.runtime),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = {name: value for name, value in os.environ.items()
                    if name not in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
        self.env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket,
                        QT_QPA_PLATFORM="wayland")
        for _ in range(200):
            if os.path.exists(os.path.join(self.runtime, self.socket)) and self.scene():
                return
            time.sleep(0.05)
        raise RuntimeError("weston did not start")

    x_height = OUTPUT[1]

    def scene(self):
        result = subprocess.run(["weston-debug", "scene-graph"], env=self.env,
                                capture_output=True, text=True, timeout=10)
        return result.stdout if result.returncode == 0 else ""

    def window(self, title="Wirrlauf "):
        """(x, y, width, height) of the top-level window of this title, or None."""
        found = re.search(r"top-level window '" + re.escape(title) +
                          r"' of [^\n]*\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)",
                          self.scene())
        if not found:
            return None
        x0, y0, x1, y1 = map(int, found.groups())
        return x0, y0, x1 - x0, y1 - y0

    def shot(self, box):
        x, y, w, h = box
        data = subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                               "+repage", "-depth", "8", "ppm:-"], env=self.x.env, check=True,
                              capture_output=True).stdout
        return read_ppm(data)

    def pointer(self):
        """The box of weston's cursor, which holds where weston's pointer is, or None."""
        found = re.search(r"role wl_pointer-cursor[^\n]*\n\s*position: \((-?\d+), (-?\d+)\) -> "
                          r"\((-?\d+), (-?\d+)\)", self.scene())
        return tuple(map(int, found.groups())) if found else None

    def point(self, x, y):
        # weston's X11 backend moves its own pointer by the X pointer's
        # relative motion, puts it where the X pointer is only when the X
        # pointer enters its window, and presses buttons where its own pointer
        # is. Without that entry the two part (seen: weston's pointer on 0,0,
        # the panel's terminal launcher, while X's was on the start button).
        # So the pointer comes in from the strip of the X screen below
        # weston's output, until weston's cursor is on the point.
        box = None
        for _ in range(5):
            self.x.run("xdotool", "mousemove", str(x), str(OUTPUT[1] + 12))
            self.x.run("xdotool", "mousemove", str(x), str(y))
            deadline = time.monotonic() + 1  # weston takes the X events in its own time
            while time.monotonic() < deadline:
                box = self.pointer()
                if box and box[0] <= x < box[2] and box[1] <= y < box[3]:
                    return
                time.sleep(0.05)
        raise RuntimeError(f"weston's pointer did not come to {x},{y}: {box}")

    def click(self, x, y, repeat=1):
        self.point(x, y)
        self.x.run("xdotool", "click", "--repeat", str(repeat), "--delay", "80", "1")

    def close(self):
        self.weston.terminate()
        self.weston.wait()
        self.x.close()
        shutil.rmtree(self.runtime, ignore_errors=True)
