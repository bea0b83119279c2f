# SPDX-License-Identifier: MIT
"""What the real-window tests know of the program's windows: their roles and title, their
colours and the curves' colours, and where the controls of the main window are (each as
x, y, width, height in the window, from its stored layout)."""

# The program's windows by their role (WM_WINDOW_ROLE), which is the caption stored in each
# window's layout; both show the program's title.
MAIN = "Form1"
BACKDROP = "Form2"
TITLE = "Záření černého tělesa"

# The main window's colour and the backdrop's.
WINDOW_RGB = (247, 247, 239)
BLACK = (0, 0, 0)

# The curve colours in the order "Start" uses them.
CURVE_COLOURS = [(91, 153, 247), (247, 54, 10), (247, 131, 150), (247, 140, 36), (56, 111, 51)]
BLUE, RED = CURVE_COLOURS[:2]

SIZE = (800, 600)
PLOT = (40, 56, 700, 497)
START = (504, 208, 75, 25)
RESET = (616, 208, 75, 25)
SLIDER = (504, 64, 150, 45)
CLOSE_BOX = (776, 8, 10, 10)
# The caption "Teplota" above the slider, and the temperature shown under it.
TEMPERATURE_CAPTION = (504, 0, 90, 32)
TEMPERATURE_READOUT = (510, 37, 56, 25)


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
    return desk.screenshot().count(rgb, *on_screen(main, PLOT))[0]
