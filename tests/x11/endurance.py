# SPDX-License-Identifier: MIT
# The real window under a window manager, given input as fast as it comes: 200 clicks
# alternating "Start" and "Reset", then 500 key presses on the slider, then one more
# "Start". The program keeps up: it is still running, in front and active, the slider ends
# where the keys took it, and the plot shows exactly that temperature's curve in the next
# colour of the cycle.
#
# Clicks this fast do not all reach the program: openbox holds a grab on every press in a
# window (to focus and raise it) and keeps some of them when they come without a pause
# (without a window manager all arrive). So after the burst one "Start" shows where the
# colour cycle stands, and the final curve must have the colour after it.
#
# The final window is compared pixel for pixel with a second run that reaches the same
# temperature by another way (End, then Page Down), so a lost key shows; the curve is also
# checked against the model's polyline (from spectrum_dump).
#
# The X server's key repeat is off on both desktops. A key that xdotool presses stays down
# until xdotool's release reaches the server; where xdotool is held up in between for more
# than the repeat delay (660 ms: a loaded machine), the server repeats the key, 25 times a
# second, as for a key a person holds down. The program then takes more keys than were
# sent, and the slider ends below or above where the count says (the failures seen in CI:
# "the readout moved, but not to 1760 K", and the curve of another temperature).
import subprocess
import sys

from desktop import Desktop
from harness import Failure, check, program_path, run, wait_for
from main_window import (BACKDROP, CURVE_COLOURS, MAIN, PLOT, RESET, SIZE, SLIDER, START, TEMPERATURE_READOUT,
                         WINDOW_RGB, centre, on_screen)
from screenshots import check_same_pixels, settled_screenshot
from window_checks import wait_main_active, wait_main_in_front

WIDTH, HEIGHT = 1280, 1024
INITIAL = 1500
CLICK_PAIRS = 100
PEAK_1500 = (122, 318)  # in the plot
CLEAR = (2, 30, 458, 460)  # a part of the plot nothing else covers: x, y, width, height

# 500 presses: up past the top of the scale (the last ten change nothing there), then down
# in mixed steps, ending at 1760 K.
KEYS = ["Page_Up"] * 260 + ["Left", "Page_Down", "Right"] * 60 + ["Page_Down"] * 60
STEP = {"Right": 1, "Left": -1, "Page_Up": 2, "Page_Down": -2}


def slider_after(keys, position=INITIAL):
    for key in keys:
        position = min(2000, max(300, position + STEP[key]))
    return position


FINAL = slider_after(KEYS)


def polyline(dump, kelvin):
    """The model's curve for a temperature, in plot pixels."""
    out = subprocess.run([dump], stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
    check(out.returncode == 0, f"spectrum_dump failed: {out.stderr.strip()}")
    prefix = f"curve {kelvin}:"
    for line in out.stdout.splitlines():
        if line.startswith(prefix):
            return [tuple(int(v) for v in p.split(",")) for p in line[len(prefix):].split()]
    raise AssertionError(f"spectrum_dump printed no {prefix}")


def distance_to_polyline(px, py, points):
    best = float("inf")
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if px < min(x0, x1) - 3 or px > max(x0, x1) + 3:
            continue
        dx, dy = x1 - x0, y1 - y0
        length = dx * dx + dy * dy
        t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length))
        ex, ey = x0 + t * dx - px, y0 + t * dy - py
        best = min(best, (ex * ex + ey * ey) ** 0.5)
    return best


class Session:
    """The program on a desktop of its own, with its main window up and active."""

    def __init__(self, desk, path):
        self.desk = desk
        desk.run(["xset", "r", "off"])
        self.program = desk.start_program(path)
        windows = desk.wait_for_windows(self.program)
        self.main, self.backdrop = windows[MAIN], windows[BACKDROP]
        wait_main_active(desk, self.main)

    def at(self, point):
        return self.main.x + point[0], self.main.y + point[1]

    def settled_screenshot(self):
        self.desk.move_pointer_away()
        return settled_screenshot(self.desk, 15, what="the window to finish drawing")

    def window_rows(self, shot):
        return shot.crop(self.main.x, self.main.y, *SIZE)

    def click(self, control):
        self.desk.click(*centre(self.main, control))

    def plot_rows(self, shot):
        """The plot's left part, where no caption, readout or control lies over it."""
        px, py, _, _ = PLOT
        return shot.crop(self.main.x + px + CLEAR[0], self.main.y + py + CLEAR[1], CLEAR[2], CLEAR[3])

    def click_until(self, control, took_effect, what):
        """Clicks until the plot shows the click's effect. Under load the window manager
        now and then loses a click that follows a burst of input; that is no fault of the
        program, while a click the program ignores still fails after three tries."""
        for attempt in range(3):
            self.click(control)
            try:
                wait_for(lambda: took_effect(self.plot_rows(self.desk.screenshot())), 3, what, interval=0.1)
                break
            except Failure:
                print(f"note: click {attempt + 1} on {control} showed no effect in 3 s; clicking again", flush=True)
                continue
        else:
            raise Failure(f"three clicks and still waiting for {what}")
        return self.settled_screenshot()

    def rows_of(self, shot, rect):
        """A rectangle of the main window (x, y, width, height in the window) in shot."""
        x, y, w, h = rect
        return shot.crop(self.main.x + x, self.main.y + y, w, h)

    def readout_settled(self):
        """Waits until the temperature readout has stayed the same for a second: xdotool is
        done long before a loaded machine's program is, and Start comes once the keys have
        shown their effect."""
        seen = []

        def settled():
            seen.append(self.rows_of(self.desk.screenshot(), TEMPERATURE_READOUT))
            return len(seen) >= 6 and all(rows == seen[-1] for rows in seen[-6:])
        wait_for(settled, 30, "the temperature readout to settle", interval=0.2)

    def in_front_and_active(self):
        wait_main_in_front(self.desk, self.main, self.backdrop)


def reference(path):
    """The window after reaching FINAL by End and Page Down, and one "Start"."""
    with Desktop(WIDTH, HEIGHT) as desk:
        session = Session(desk, path)
        session.click(RESET)  # the focus on "Reset", so Tab goes to the slider as below
        desk.key("Tab")
        check((2000 - FINAL) % 2 == 0, "FINAL must be reachable from 2000 by Page Down")
        desk.run(["xdotool", "key", "--delay", "0", "End"] + ["Page_Down"] * ((2000 - FINAL) // 2))
        session.readout_settled()
        session.click(START)
        shot = session.settled_screenshot()
        check(session.program.running(), "the reference run ended")
        return session.window_rows(shot)


def body(results):
    path = program_path()
    check(len(sys.argv) >= 3, "usage: endurance.py <blackbody> <spectrum_dump>")
    dump = sys.argv[2]
    expected_rows = results.step(f"reference run: End and Page Down to {FINAL} K, Start", lambda: reference(path))

    with Desktop(WIDTH, HEIGHT) as desk:
        session = results.case("windows come up", lambda: Session(desk, path), required=True)
        before = results.step("window drawn", session.settled_screenshot)

        def clicks():
            argv = ["xdotool"]
            for _ in range(CLICK_PAIRS):
                for control in (START, RESET):
                    x, y = centre(session.main, control)
                    argv += ["mousemove", str(x), str(y), "click", "--delay", "0", "1"]
            # Then off the window: once the pointer shows there, the server has handed on
            # every click before it.
            desk.run(argv + ["mousemove", str(WIDTH - 1), str(HEIGHT - 1)], timeout=60)
            wait_for(lambda: desk.pointer() == (WIDTH - 1, HEIGHT - 1), 30,
                     "the pointer to leave the window after the clicks")
            session.settled_screenshot()
        results.step(f"{2 * CLICK_PAIRS} rapid clicks on Start and Reset", clicks)

        def cycle_after_burst():
            # The slider is still at its first position: this curve covers any left over.
            before_start = session.plot_rows(session.desk.screenshot())
            shot = session.click_until(START, lambda rows: rows != before_start, "the plot to change")
            x, y = session.at((PLOT[0] + PEAK_1500[0], PLOT[1] + PEAK_1500[1]))
            colour = shot.pixel(x, y)
            check(colour in CURVE_COLOURS, f"no curve colour at the peak of the {INITIAL} K curve: {colour}")
            empty = session.plot_rows(before)  # as first drawn, with no curve
            session.click_until(RESET, lambda rows: rows == empty, "the plot to be wiped")
            return CURVE_COLOURS.index(colour)
        probe = results.case("Start after the burst draws a curve of the cycle", cycle_after_burst, required=True)
        colour = CURVE_COLOURS[(probe + 1) % 5]

        def keys():
            # The last click was on "Reset"; Tab moves on to the slider.
            desk.key("Tab")
            desk.run(["xdotool", "key", "--delay", "0"] + KEYS, timeout=60)
            # "Start" only once the readout shows where the keys end (see readout_settled).
            x, y, w, h = TEMPERATURE_READOUT
            wanted = [row[3 * x:3 * (x + w)] for row in expected_rows[y:y + h]]
            try:
                wait_for(lambda: session.rows_of(desk.screenshot(), TEMPERATURE_READOUT) == wanted,
                         30, f"the readout to show {FINAL} K", interval=0.1)
            except Failure as failure:
                shot = desk.screenshot()
                readout_kept, slider_kept = (session.rows_of(shot, rect) == session.rows_of(before, rect)
                                             for rect in (TEMPERATURE_READOUT, SLIDER))
                raise Failure(f"{failure}; the readout {'still shows' if readout_kept else 'moved from'} "
                              f"{INITIAL} K, the slider {'has not' if slider_kept else 'has'} moved") from None
        results.case(f"{len(KEYS)} rapid key presses on the slider", keys, required=True)

        def final_start():
            empty = session.plot_rows(before)
            return session.click_until(START, lambda rows: rows != empty, "a curve on the plot")
        after = results.case("one more Start", final_start, required=True)

        results.case("still running", lambda: check(session.program.running(), "the program ended: "
                                                    + session.program.stderr().strip()))
        results.case("main window in front and active", session.in_front_and_active)

        def temperature_readout_changed():
            x, y, w, h = TEMPERATURE_READOUT
            check(before.crop(session.main.x + x, session.main.y + y, w, h)
                  != after.crop(session.main.x + x, session.main.y + y, w, h),
                  f"the temperature readout did not change from {INITIAL} K")
        results.case("the temperature readout changed", temperature_readout_changed)

        def same_as_reference():
            # The reference's curve is the first of the cycle; here it has the next colour.
            first, ours = bytes(CURVE_COLOURS[0]), bytes(colour)
            try:
                check_same_pixels(session.window_rows(after), expected_rows, "the reference run",
                                  expected=lambda pixel: ours if pixel == first else pixel)
            except Failure as failure:
                rows = session.window_rows(after)
                pixels = {row[i:i + 3] for row in rows for i in range(0, len(row), 3)}
                found = {i for i, c in enumerate(CURVE_COLOURS) if bytes(c) in pixels}
                raise Failure(f"{failure}; curve colours in the window: {sorted(found)}, "
                              f"expected only {CURVE_COLOURS.index(colour)} (after {probe})") from None
        results.case(f"window as in the reference run: slider at {FINAL} K, readouts, curve in the next colour",
                     same_as_reference)

        def model_curve():
            points = polyline(dump, FINAL)
            ox, oy, pw, ph = on_screen(session.main, PLOT)
            # Every point of the curve inside the plot is drawn, where no control covers it.
            seen = 0
            for x, y in points:
                if y >= ph or before.pixel(ox + x, oy + y) != WINDOW_RGB:
                    continue
                seen += 1
                got = after.pixel(ox + x, oy + y)
                check(got == colour, f"curve point ({x},{y}) is {got}, expected {colour}")
            check(seen >= 150, f"only {seen} curve points could be seen")
            # Nothing of that colour away from the curve, and no other curve.
            n, _ = after.count(colour, ox, oy, pw, ph)
            check(n >= 3 * 600, f"only {n} pixels of the curve")
            for row_index, row in enumerate(after.crop(ox, oy, pw, ph)):
                for i in range(0, len(row), 3):
                    rgb = tuple(row[i:i + 3])
                    if rgb == colour:
                        d = distance_to_polyline(i // 3, row_index, points)
                        # Half the 3 px pen, and up to a pixel's diagonal half at the joins.
                        check(d <= 2.5, f"curve pixel ({i // 3},{row_index}) lies {d:.1f} px off the curve")
                    else:
                        check(rgb not in CURVE_COLOURS, f"another curve's colour {rgb} at ({i // 3},{row_index})")
        results.case(f"the curve is the model's for {FINAL} K", model_curve)


run(body)
