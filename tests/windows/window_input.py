#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# blackbody.exe under wine driven by real keys and clicks (xdotool), on a private desktop
# with openbox, in three runs of the program: Start at 1500 K draws the pixels of the Linux
# build (tests/plot-1500K.txt), the slider follows its keys, the curves take the colours
# of the cycle and Reset wipes them; Alt+F4, and log-off's question to the windows, end the
# program at once with 0; with its heading picture damaged, a message box says so in Czech
# and Enter ends the program with 0.
# Usage: window_input.py PREFIX RUNNER blackbody.exe blackbody_cut_heading.exe
#        window_texts.exe end_session.exe plot-1500K.txt OUTPUT-DIRECTORY
import os
import sys
import time

import plot_reference
from harness import Failure, check, check_exit_status, run, wait_for
from main_window import (CLOSE_BOX, CURVE_COLOURS, PLOT_BELOW_CONTROLS, RESET, SIZE, SLIDER, START, TITLE,
                         centre, on_screen)
from screenshots import settled_screenshot
from wine_session import started, start, wine, wine_desktop

# Keys pressed at once to move the slider by 50 K: the arrow keys move it by 1 K, the page
# keys by 2 K, too little for a thumb on 150 pixels to show. Up and Page Up go towards the
# maximum, as on Linux.
UP_50 = {"Right": "Right " * 50, "Up": "Up " * 50, "Page Up": "Prior " * 25}
DOWN_50 = {"Left": "Left " * 50, "Down": "Down " * 50, "Page Down": "Next " * 25}


def plot_session(results, desk, prefix, runner, path, reference, out_dir):
    program, main = results.step("start", lambda: started(desk, prefix, runner, path))
    plot = on_screen(main, PLOT_BELOW_CONTROLS)

    def plot_now(changed_from=None):
        desk.move_pointer_away()
        return settled_screenshot(desk, region=plot, changed_from=changed_from).crop(*plot)
    empty = results.step("the empty plot", plot_now)

    def start_click(changed_from):
        desk.click(*centre(main, START))
        return plot_now(changed_from)

    def linux_pixels():
        start_click(empty)
        shot = desk.screenshot()
        plot_reference.compare(shot, (main.x, main.y), reference, 1, out_dir, "windows-1500K")
        desk.run(["import", "-window", "root", "-crop", f"800x600+{main.x}+{main.y}", "+repage",
                  os.path.join(out_dir, "win32-1x.png")])
    results.case("Start at 1500 K draws the plot of the Linux build, pixel for pixel", linux_pixels)

    def reset(what):
        desk.click(*centre(main, RESET))
        wait_for(lambda: plot_now() == empty, 10, what)
    results.case("Reset wipes the curve", lambda: reset("the plot as it was before Start"))

    slider = on_screen(main, SLIDER)

    def press(keys):
        desk.run(["xdotool", "key", "--delay", "0"] + keys.split())
        desk.move_pointer_away()

    def slider_after(keys, expected=None):
        """The slider's picture once it shows expected, or else once it has stayed the same
        for a second: wine may pause between the keys it is given at once."""
        press(keys)
        if expected is not None:
            try:
                return wait_for(lambda: desk.screenshot().crop(*slider) == expected and expected, 10,
                                f"the slider after {keys.split()[0]}")
            except Failure:
                return desk.screenshot().crop(*slider)
        last, since = None, time.monotonic()
        while True:
            now = desk.screenshot().crop(*slider)
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= 1:
                return now
            time.sleep(0.1)

    def columns(a, b):
        return {i // 3 for row_a, row_b in zip(a, b) for i in range(0, len(row_a), 3)
                if row_a[i:i + 3] != row_b[i:i + 3]}

    def slider_keys():
        # A click gives the slider the focus (and may move it a page); Home and End then
        # put it at its ends. The thumb is where the pictures of two positions differ.
        desk.click(*centre(main, SLIDER))
        home, end = slider_after("Home"), slider_after("End")
        moved = columns(home, end)
        check(moved, "Home and End show the same slider")
        width = SLIDER[2]
        home_thumb = {x for x in moved if x < width // 2}
        end_thumb = moved - home_thumb
        check(home_thumb and max(home_thumb) < width // 4, f"thumb at Home in columns {sorted(home_thumb)}")
        check(end_thumb and min(end_thumb) >= width * 3 // 4, f"thumb at End in columns {sorted(end_thumb)}")

        def centre_of(columns):
            return sum(columns) / len(columns)

        def thumb(picture, far, far_thumb):
            """The middle of the thumb, from a picture with the thumb far from it."""
            own = columns(picture, far) - far_thumb
            check(own, "the thumb stands where it stood")
            return centre_of(own)
        check(slider_after("Home", home) == home, "Home again shows another slider")
        right = slider_after(UP_50["Right"])
        moved_right = thumb(right, end, end_thumb)
        check(moved_right > centre_of(home_thumb),
              f"Right moved the thumb from {centre_of(home_thumb)} to {moved_right}")
        for up, down in zip(UP_50, DOWN_50):
            check(slider_after(DOWN_50[down], home) == home,
                  f"{down} by 50 K from 350 K does not show Home's slider")
            check(slider_after(UP_50[up], right) == right, f"{up} by 50 K from Home does not show Right's slider")
        check(slider_after("End", end) == end, "End again shows another slider")
        left = slider_after(DOWN_50["Left"])
        moved_left = thumb(left, home, home_thumb)
        check(moved_left < centre_of(end_thumb), f"Left moved the thumb from {centre_of(end_thumb)} to {moved_left}")
        for up, down in zip(UP_50, DOWN_50):
            check(slider_after(UP_50[up], end) == end, f"{up} by 50 K from 1950 K does not show End's slider")
            check(slider_after(DOWN_50[down], left) == left, f"{down} by 50 K from End does not show Left's slider")
    results.case("the slider's keys move its thumb: Home, End, Right, Left, Up, Down, Page Up, Page Down", slider_keys)

    def colour_cycle():
        # The first Start drew in the first colour; Reset keeps the cycle where it is.
        before = empty
        for n in range(6):
            desk.click(*centre(main, SLIDER))
            # The program takes the keys and the click in the order given.
            press("End " + DOWN_50["Page Down"] * n)
            wanted = bytes(CURVE_COLOURS[(1 + n) % len(CURVE_COLOURS)])
            after = start_click(before)
            drawn = {a[i:i + 3] for a, b in zip(after, before) for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3]}
            check(drawn == {wanted}, f"curve {n + 1} at {2000 - 50 * n} K: new pixels in {sorted(drawn)}, "
                                     f"the cycle's next colour is {tuple(wanted)}")
            before = after
    results.case("six curves at 2000 K down to 1750 K follow the colour cycle, the sixth as the first",
                 colour_cycle)
    results.case("Reset wipes all curves", lambda: reset("the empty plot after six curves"))

    def button_keys():
        # Reset has the focus from its click; the tab order is Start, Reset, the slider.
        press("shift+Tab Return")
        drawn = plot_now(empty)
        press("Tab space")
        wait_for(lambda: plot_now() == empty, 10, "Space on Reset to wipe the curve")
        check(drawn != empty, "Enter on Start drew nothing")
    results.case("Enter on the focused Start draws a curve, Space on the focused Reset wipes it", button_keys)

    def close_box():
        desk.click(*centre(main, CLOSE_BOX))
        check_exit_status(program.wait(30), 0)
    results.case("the close box ends the program with 0", close_box)


def alt_f4(desk, prefix, runner, path):
    program, main = started(desk, prefix, runner, path)
    try:
        desk.key("alt+F4")
        try:
            status = program.wait(30)
        except Failure as error:
            raise Failure(f"{error} (main window {hex(main.id)}; now active {desk.active_window()}, "
                          f"focus {desk.input_focus()}; windows {sorted(desk.windows())})") from None
        check_exit_status(status, 0)
    finally:
        # Left running, it would stand in the way of the next program's windows.
        if program.running():
            program.kill()
            desk.wait_for_no_windows(timeout=30)


def log_off(desk, prefix, runner, path, end_session):
    """Windows asks every window whether the session may end: the main window's answer is
    its close query, which ends the program before it answers."""
    program, _ = started(desk, prefix, runner, path)
    try:
        answers = wine(desk, prefix, runner, end_session).splitlines()
        main_size = f"{SIZE[0]}x{SIZE[1]}"
        check(answers and answers[0] == f"{main_size} gave no answer",
              f"the main window in front, asked first, answered or was not asked: {answers}")
        check_exit_status(program.wait(30), 0)
    finally:
        if program.running():
            program.kill()
            desk.wait_for_no_windows(timeout=30)


def error_box(results, desk, prefix, runner, path, texts):
    program = start(desk, prefix, runner, path)

    def box_comes_up():
        def shown():
            check(program.running(), f"the program ended ({program.process.returncode}): {program.stderr()}")
            windows = desk.windows()
            return windows if TITLE in windows else None
        box = wait_for(shown, 90, "a window of the program")[TITLE]
        # Wine names every window of the program by its title: the box is the only one.
        managed = desk.root_window_ids("_NET_CLIENT_LIST")
        check(managed == [box.id] and (box.width, box.height) != SIZE, f"other windows than the box {box}: {managed}")
        wait_for(lambda: desk.active_window() == box.id, 10, "the box to be active")
    results.case("a message box comes up instead of the windows", box_comes_up, required=True)

    def says_what():
        listing = wine(desk, prefix, runner, texts)
        boxes = listing.split("window ")
        box = [b for b in boxes if b.startswith(f"#32770 {TITLE}")]
        check(box, f"no dialog called {TITLE} among the windows: {listing!r}")
        wanted = "Obrázek :/heading.jpg není čitelný JPEG: "
        check(any(line.strip().startswith("Static " + wanted) and line.rstrip().endswith(".")
                  for line in box[0].splitlines()), f"no text {wanted!r}... in the box: {box[0]!r}")
    results.case("the box says in Czech that the heading picture cannot be read", says_what)

    def enter_ends():
        check(program.running(), "the program did not wait for the box to be closed")
        desk.key("Return")
        check_exit_status(program.wait(30), 0)
    results.case("Enter closes the box and the program ends with 0", enter_ends)


def body(results):
    check(len(sys.argv) == 9, "usage: window_input.py PREFIX RUNNER blackbody.exe blackbody_cut_heading.exe "
                              "window_texts.exe end_session.exe plot-1500K.txt OUTPUT-DIRECTORY")
    prefix, runner, path, cut_heading, texts, end_session, reference_path, out_dir = sys.argv[1:]
    reference = plot_reference.read(reference_path)
    os.makedirs(out_dir, exist_ok=True)
    with wine_desktop(prefix) as desk:
        plot_session(results, desk, prefix, runner, path, reference, out_dir)
        results.case("Alt+F4 on the main window ends the program at once with 0",
                     lambda: alt_f4(desk, prefix, runner, path))
        results.case("log-off's question to the windows ends the program at once with 0",
                     lambda: log_off(desk, prefix, runner, path, end_session))
        error_box(results, desk, prefix, runner, cut_heading, texts)


run(body)
