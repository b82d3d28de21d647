#!/usr/bin/env python3
"""Simulated seconds per real second of a run with the default values, on X
(Xvfb) and on Wayland (weston inside Xvfb), in one run of this script so that
the two figures share the machine's state. The time label is read off
screenshots (tesseract) at the start and the end of the stretch.

usage: tools/measure-pace.py [build folder] [seconds] [program option ...]
       e.g. tools/measure-pace.py build 10 --echtzeit
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from e2e import START_BUTTON, TIME_LABEL, Screen, read_number  # noqa: E402
from weston import TITLE_HEIGHT, WestonScreen  # noqa: E402

SETTLE = 2.0  # seconds into the run before the stretch begins


def pace(program, seconds, label_at, click_start, env, x_env, options):
    process = subprocess.Popen([program, *options], env=env, stderr=subprocess.DEVNULL)
    try:
        time.sleep(2.0)  # the window and its first frame
        click_start()
        time.sleep(SETTLE)
        readings = []
        for wait in (0, seconds):
            time.sleep(wait)
            moment = time.monotonic()
            x, y, w, h = label_at()
            crop = subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                                   "+repage", "png:-"], env=x_env, check=True,
                                  capture_output=True).stdout
            readings.append((moment, read_number(crop)))
        (t0, shown0), (t1, shown1) = readings
        return (shown1 - shown0) / (t1 - t0)
    finally:
        process.kill()
        process.wait()


def on_x(program, seconds, options):
    screen = Screen()
    try:
        def window():
            found = screen.run("xdotool", "search", "--onlyvisible", "--name", "^Wirrlauf $",
                               check=False).stdout.split()
            return found[0]

        def label_at():
            info = screen.run("xdotool", "getwindowgeometry", window()).stdout
            position = next(line for line in info.splitlines() if "Position:" in line)
            wx, wy = map(int, position.split()[1].split(","))
            x, y, w, h = TIME_LABEL
            return wx + x, wy + y, w, h

        def click_start():
            screen.run("xdotool", "mousemove", "--window", window(), *map(str, START_BUTTON),
                       "click", "1")

        return pace(program, seconds, label_at, click_start, screen.env, screen.env, options)
    finally:
        screen.close()


def on_wayland(program, seconds, options):
    screen = WestonScreen()
    try:
        def client(x, y):
            frame = screen.window()
            return frame[0] + x, frame[1] + TITLE_HEIGHT + y

        def label_at():
            x, y, w, h = TIME_LABEL
            return (*client(x, y), w, h)

        def click_start():
            screen.click(*client(*START_BUTTON))

        return pace(program, seconds, label_at, click_start, screen.env, screen.x.env, options)
    finally:
        screen.close()


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
    options = sys.argv[3:]
    program = os.path.abspath(os.path.join(build, "app", "wirrlauf"))
    x = on_x(program, seconds, options)
    wayland = on_wayland(program, seconds, options)
    what = " ".join(options) or "unpaced"
    print(f"{what} run over {seconds:g} s, simulated seconds per real second:")
    print(f"  X (Xvfb)          {x:6.2f}")
    print(f"  Wayland (weston)  {wayland:6.2f}")
    print(f"  Wayland / X       {wayland / x:6.2f}")


if __name__ == "__main__":
    main()
