#!/usr/bin/env python3
"""What a screen reader learns of the real program: its accessible tree read
over AT-SPI (pyatspi) in a D-Bus session of its own, with the program in Xvfb.

usage: accessibility_e2e.py <path of the wirrlauf program>
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

INSIDE = "WIRRLAUF_A11Y_SESSION"
if __name__ == "__main__" and os.environ.get(INSIDE) != "1":
    # Everything below runs inside a session bus that ends with this test, and
    # with a runtime folder of its own, where the accessibility bus puts its
    # socket.
    os.environ[INSIDE] = "1"
    os.environ["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="wirrlauf-a11y-")
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e import PollingTest, Screen, send_close  # noqa: E402

import pyatspi  # noqa: E402

PROGRAM = None

# The children of the control column, as a listener meets them: the tab chain
# (E2, E1, E5, E4, E7, czwei, d2, UpDown1, Edit1, UpDown2, c_spur and the radio
# buttons), each label just before what it names, each explanation after its
# mode button.
CONTROL_COLUMN = [
    ("label", "Parameter"),
    ("label", "Pendel 1"),
    ("label", "Winkel °"),
    ("text", "Pendel 1 Winkel °"),
    ("label", "dW/dt"),
    ("text", "Pendel 1 dW/dt"),
    ("label", "Pendel 2"),
    ("label", "Winkel °"),
    ("text", "Pendel 2 Winkel °"),
    ("label", "dW/dt"),
    ("text", "Pendel 2 dW/dt"),
    ("label", "Intervall"),
    ("text", "Intervall"),
    ("label", "Zeit (s)"),
    ("label", "Zeit (s)"),
    ("check box", "2.Doppelpendel"),
    ("push button", "Simulation"),
    ("spin button", "Intervall"),
    ("label", "Spurlänge"),
    ("text", "Spurlänge"),
    ("spin button", "Spurlänge"),
    ("check box", "Diagramme"),
    ("radio button", "Variante 1"),
    ("label", "Das 2.Doppelpendel hat eine um 0,001 höhere Winkelgeschwindigkeit."),
    ("radio button", "Variante 2"),
    ("label", "Das 2.Doppelpendel wird mit extended berechnet, das erste mit real."),
]


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def shape(node):
    return (node.getRoleName(), node.name)


def related(node, relation):
    return sorted(shape(r.getTarget(i)) for r in node.getRelationSet()
                  if r.getRelationType() == relation for i in range(r.getNTargets()))


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


BUS = None


def setUpModule():
    global BUS
    BUS = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])


def tearDownModule():
    # Terminated, the launcher takes its bus down with it.
    BUS.terminate()
    BUS.wait()
    shutil.rmtree(os.environ["XDG_RUNTIME_DIR"], ignore_errors=True)


class ProgramOnTheBus(PollingTest):
    """The program started on the accessibility bus, its frame found."""

    @classmethod
    def setUpClass(cls):
        cls.screen = Screen()
        cls.program = subprocess.Popen([PROGRAM], env=dict(
            cls.screen.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        found = cls.screen.run("xdotool", "search", "--sync", "--onlyvisible", "--name",
                               "^Wirrlauf $")
        cls.window = int(found.stdout.split()[0])
        cls.frame = None
        deadline = time.monotonic() + 20
        while cls.frame is None and time.monotonic() < deadline:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "Wirrlauf" and app.childCount:
                    cls.frame = app.getChildAtIndex(0)
            time.sleep(0.1)
        if cls.frame is None:
            raise RuntimeError("the program never showed on the accessibility bus")
        cls.column, cls.scene, cls.diagrams = children(cls.frame)

    @classmethod
    def tearDownClass(cls):
        if cls.program.poll() is None:
            send_close(cls.screen.display, cls.window)
            try:
                cls.program.wait(timeout=10)
            except subprocess.TimeoutExpired:
                cls.program.kill()
                cls.program.wait()
        cls.screen.close()

    def control(self, role, name):
        matches = [c for c in children(self.column) if shape(c) == (role, name)]
        self.assertEqual(len(matches), 1, (role, name))
        return matches[0]


class AccessibleTreeTest(ProgramOnTheBus):
    def test_the_window_is_a_frame_of_three_parts(self):
        self.assertEqual(shape(self.frame), ("frame", "Wirrlauf"))
        # A panel is a grouping, which AT-SPI calls a panel.
        self.assertEqual([shape(c) for c in children(self.frame)],
                         [("panel", ""), ("image", "Doppelpendel"), ("panel", "")])

    def test_the_control_column_in_tab_order_with_names(self):
        self.assertEqual([shape(c) for c in children(self.column)], CONTROL_COLUMN)

    def test_the_diagrams_under_their_captions(self):
        upper, lower = children(self.diagrams)
        self.assertEqual([shape(c) for c in children(upper)],
                         [("panel", "Doppelpendel 1"), ("image", "Doppelpendel 1")])
        self.assertEqual([shape(c) for c in children(lower)],
                         [("panel", "Doppelpendel 2"), ("image", "Doppelpendel 2")])
        caption, diagram = children(upper)
        self.assertEqual(related(diagram, pyatspi.RELATION_LABELLED_BY),
                         [("panel", "Doppelpendel 1")])
        self.assertEqual(related(caption, pyatspi.RELATION_LABEL_FOR),
                         [("image", "Doppelpendel 1")])

    def test_labels_and_what_they_name(self):
        cases = [
            (("text", "Pendel 1 Winkel °"), ("label", "Winkel °")),
            (("text", "Pendel 1 dW/dt"), ("label", "dW/dt")),
            (("text", "Pendel 2 Winkel °"), ("label", "Winkel °")),
            (("text", "Pendel 2 dW/dt"), ("label", "dW/dt")),
            (("text", "Intervall"), ("label", "Intervall")),
            (("spin button", "Intervall"), ("label", "Intervall")),
            (("text", "Spurlänge"), ("label", "Spurlänge")),
            (("spin button", "Spurlänge"), ("label", "Spurlänge")),
        ]
        for field, label in cases:
            with self.subTest(field=field):
                self.assertEqual(related(self.control(*field), pyatspi.RELATION_LABELLED_BY),
                                 [label])
        # From the label's side: each names the field beside it, and only that.
        column = children(self.column)
        for i, node in enumerate(column):
            label_for = related(node, pyatspi.RELATION_LABEL_FOR)
            if label_for:
                with self.subTest(label=shape(node), index=i):
                    self.assertEqual(label_for, [shape(column[i + 1])])

    def test_mode_buttons_are_described_by_their_explanations(self):
        cases = [
            ("Variante 1", "Das 2.Doppelpendel hat eine um 0,001 höhere Winkelgeschwindigkeit."),
            ("Variante 2", "Das 2.Doppelpendel wird mit extended berechnet, das erste mit real."),
        ]
        for name, description in cases:
            with self.subTest(name=name):
                self.assertEqual(self.control("radio button", name).description, description)

    def test_spinners_show_their_value_range_and_step(self):
        cases = [("Intervall", 10, 5, 40, 1), ("Spurlänge", 250, 25, 1000, 25)]
        for name, value, low, high, step in cases:
            with self.subTest(name=name):
                spinner = self.control("spin button", name).queryValue()
                self.assertEqual((spinner.currentValue, spinner.minimumValue,
                                  spinner.maximumValue, spinner.minimumIncrement),
                                 (value, low, high, step))
                self.assertEqual(children(self.control("spin button", name)), [])

    def test_a_spinner_set_from_outside_writes_its_field_within_its_range(self):
        spinner = self.control("spin button", "Intervall")
        field = self.control("text", "Intervall")
        for wanted, shown in [(12, "12"), (400, "40"), (1, "5"), (10, "10")]:
            with self.subTest(wanted=wanted):
                spinner.queryValue().currentValue = wanted
                self.wait_for(lambda: text_of(field) == shown, f"Intervall to show {shown}")
                self.assertEqual(spinner.queryValue().currentValue, int(shown))


class RunFromTheKeyboardTest(ProgramOnTheBus):
    """Keys alone, as xdotool types them into the window: Alt+I and Alt+S reach
    the fields that the tab key passes by, and Enter starts and stops a run,
    which a listener follows by the button's name and the time's."""

    def keys(self, *keys):
        self.screen.run("xdotool", "key", "--delay", "20", *keys)

    def test_set_intervall_and_spurlaenge_then_run(self):
        self.screen.run("xdotool", "windowfocus", "--sync", str(self.window))
        interval = self.control("text", "Intervall")
        trail = self.control("text", "Spurlänge")
        button = self.control("push button", "Simulation")
        time_label = children(self.column)[CONTROL_COLUMN.index(("label", "Zeit (s)")) + 1]
        self.assertEqual(time_label.name, "Zeit (s)")
        self.assertEqual(related(time_label, pyatspi.RELATION_LABELLED_BY),
                         [("label", "Zeit (s)")])

        self.keys("alt+i", "Up", "Up")
        self.wait_for(lambda: text_of(interval) == "12", "Intervall to show 12")
        self.assertTrue(interval.getState().contains(pyatspi.STATE_FOCUSED))
        self.keys("alt+s", "Prior")
        self.wait_for(lambda: text_of(trail) == "500", "Spurlänge to show 500")
        self.assertTrue(trail.getState().contains(pyatspi.STATE_FOCUSED))
        self.assertEqual(self.control("spin button", "Spurlänge").queryValue().currentValue, 500)

        self.keys("Return")
        self.wait_for(lambda: button.name == "Stopp !!!", "the run to start")
        self.wait_for(lambda: time_label.name.startswith("Zeit (s) "), "the time to show")
        self.assertRegex(time_label.name, r"^Zeit \(s\) \d+$")
        self.keys("Return")
        self.wait_for(lambda: button.name == "Simulation", "the run to stop")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
