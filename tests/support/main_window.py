# SPDX-License-Identifier: MIT
"""What the real-window tests know of the program's windows: their roles and title, their
colours and the curves' colours, and where the controls of the main window are (each as
x, y, width, height in the window). The window's size, its colour and the controls' places
come from what the program is built from, as tests/layout_dump prints it (the path in
BB_LAYOUT_DUMP, which CTest sets; for the Windows build also BB_LAYOUT_DUMP_RUNNER, the
command that runs it under wine), read once when a script first asks for one of them."""

import functools
import os
import shlex
import subprocess

from harness import Failure

# The program's windows by their role (WM_WINDOW_ROLE), which is the caption stored in each
# window's layout; both show the program's title.
MAIN = "Form1"
BACKDROP = "Form2"
TITLE = "Záření černého tělesa"

# The backdrop's colour; the main window's is WINDOW_RGB, from layout_dump.
BLACK = (0, 0, 0)

# The curve colours in the order "Start" uses them.
CURVE_COLOURS = [(91, 153, 247), (247, 54, 10), (247, 131, 150), (247, 140, 36), (56, 111, 51)]
BLUE, RED = CURVE_COLOURS[:2]

# The names below, each the rectangle of a row of the stored layout.
_CONTROLS = {
    "PLOT": "IMG",
    "START": "Button1",
    "RESET": "Button4",
    "SLIDER": "TrackBar1",
    "CLOSE_BOX": "Image1",
    # The caption "Teplota" above the slider, and the temperature shown under it.
    "TEMPERATURE_CAPTION": "Label1",
    "TEMPERATURE_READOUT": "lblT",
}
# Where the plot lies below the controls that stand on it (the readouts and buttons are
# text, the slider's groove is blue like the first curve): its peak and the axes.
_BELOW_CONTROLS_TOP = 240


@functools.lru_cache(maxsize=None)
def _layout():
    """The window's size, its colour and the rectangles of its controls by name, from
    layout_dump."""
    dump = os.environ.get("BB_LAYOUT_DUMP")
    if not dump:
        raise Failure("BB_LAYOUT_DUMP is not set: the path of layout_dump, built with the tests "
                      "(cmake --build --preset test --target layout_dump; CTest sets it)")
    try:
        # The Windows build's dump runs under wine: BB_LAYOUT_DUMP_RUNNER is the command before it.
        runner = shlex.split(os.environ.get("BB_LAYOUT_DUMP_RUNNER", ""))
        out = subprocess.run(runner + [dump], capture_output=True, text=True, check=True, timeout=120).stdout
    except (OSError, subprocess.SubprocessError) as error:
        raise Failure(f"cannot read the stored layout from {dump}: {error}") from None
    size, colour, controls = None, None, {}
    for line in out.splitlines():
        kind, *fields = line.split()
        if kind == "form" and fields[0] == MAIN:
            size = tuple(int(v) for v in fields[1:])
        elif kind == "color":
            colour = tuple(int(v) for v in fields)
        elif kind == "control":
            controls[fields[0]] = tuple(int(v) for v in fields[1:])
    missing = [row for row in _CONTROLS.values() if row not in controls]
    if size is None or colour is None or missing:
        raise Failure(f"{dump} printed no form {MAIN}, no colour or no rows {missing}: {out[:300]!r}")
    return size, colour, controls


def _value(name):
    if name == "SIZE":
        return _layout()[0]
    if name == "WINDOW_RGB":
        return _layout()[1]
    if name in _CONTROLS:
        return _layout()[2][_CONTROLS[name]]
    if name == "PLOT_BELOW_CONTROLS":
        x, y, width, height = _layout()[2][_CONTROLS["PLOT"]]
        return (x, _BELOW_CONTROLS_TOP, width, y + height - _BELOW_CONTROLS_TOP)
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")


def __getattr__(name):
    # The layout's values, read when first asked for: scripts that never use them (the
    # start-up benchmark) run without a build of the tests.
    return _value(name)


def build_layout_dump(root):
    """For a script run outside CTest: builds layout_dump with the test preset in the
    checkout at root and points BB_LAYOUT_DUMP at it."""
    if os.environ.get("BB_LAYOUT_DUMP"):
        return
    subprocess.run(["cmake", "--preset", "test"], cwd=root, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "test", "--target", "layout_dump"], cwd=root, check=True,
                   stdout=subprocess.DEVNULL)
    os.environ["BB_LAYOUT_DUMP"] = os.path.join(root, "build", "test", "tests", "layout_dump")


def scaled(rect, f):
    """A rectangle of the layout as a window shown at scale f has it: each edge scaled and
    rounded half up, as the program does."""
    x, y, width, height = rect
    left, top = int(x * f + 0.5), int(y * f + 0.5)
    return (left, top, int((x + width) * f + 0.5) - left, int((y + height) * f + 0.5) - top)


def on_screen(window, rect):
    """A rectangle of the window (x, y, width, height) in screen coordinates."""
    x, y, width, height = rect
    return (window.x + x, window.y + y, width, height)


def centre(window, rect):
    """The middle of a rectangle of the window, in screen coordinates: where a click on a
    control lands."""
    x, y, width, height = on_screen(window, rect)
    return (x + width // 2, y + height // 2)


def curve_pixels(desk, main, rgb=BLUE):
    """How many pixels of a curve's colour the plot shows now."""
    return desk.screenshot().count(rgb, *on_screen(main, _value("PLOT")))[0]
