# SPDX-License-Identifier: MIT
# Native Wayland at an output scale of 2: weston (its X11 backend, drawing into a private
# Xvfb) with --scale=2 runs the program as a Wayland client (QT_QPA_PLATFORM=wayland). The
# main window takes 1600x1200 pixels of the output, and Qt draws it in a 2x buffer: its text
# is the text of the program on a 2x X11 desktop, pixel for pixel, not a 1x buffer that the
# compositor blew up.
import os
import signal
import subprocess

from desktop import Desktop
from harness import check, program_path, run, wait_for
from main_window import MAIN, SIZE, TEMPERATURE_READOUT, WINDOW_RGB
from processes import dies_with_parent, end_group
from screenshots import check_same_pixels, dark_pixels, settled_screenshot
from window_checks import wait_main_active

WIDTH, HEIGHT = 1280, 1024  # weston's output in logical pixels; twice as many on the screen


def reference_readout(path):
    """The temperature readout as the program draws it on a 2x X11 desktop (Xft.dpi 192)."""
    with Desktop(3840, 2160, xft_dpi=192) as desk:
        program = desk.start_program(path)
        main = desk.wait_for_windows(program)[MAIN]
        check(main.width == 2 * SIZE[0], f"the main window is {main.width} wide on the 2x X11 desktop")
        wait_main_active(desk, main)
        desk.move_pointer_away()
        shot = settled_screenshot(desk, 10, (main.x, main.y, main.width, main.height),
                                  "the main window to finish drawing")
        x, y, w, h = (2 * v for v in TEMPERATURE_READOUT)
        return shot.crop(main.x + x, main.y + y, w, h)


def window_box(shot):
    """The bounding box of the main window's colour on the screen: x, y, width, height."""
    colour = bytes(WINDOW_RGB)
    rows, left, right = [], shot.width, -1
    for y, row in enumerate(shot.crop(0, 0, shot.width, shot.height)):
        i = row.find(colour)
        while i >= 0 and i % 3:
            i = row.find(colour, i + 1)
        if i < 0:
            continue
        j = row.rfind(colour)
        while j >= 0 and j % 3:
            j = row.rfind(colour, 0, j)
        rows.append(y)
        left, right = min(left, i // 3), max(right, j // 3)
    if not rows:
        return None
    return left, rows[0], right - left + 1, rows[-1] - rows[0] + 1


def body(results):
    path = program_path()
    reference = results.step("reference: the readout on a 2x X11 desktop", lambda: reference_readout(path))
    with Desktop(2 * WIDTH, 2 * HEIGHT, wm="none") as desk:
        socket = f"bb-scale-{os.getpid()}"
        weston = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--no-config", f"--socket={socket}",
             f"--width={WIDTH}", f"--height={HEIGHT}", "--scale=2", "--idle-time=0",
             f"--log={os.path.join(desk.tmp, 'weston.log')}"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=desk.env,
            cwd=desk.tmp, start_new_session=True, preexec_fn=dies_with_parent(signal.SIGTERM))
        try:
            runtime = desk.env["XDG_RUNTIME_DIR"]
            wait_for(lambda: os.path.exists(os.path.join(runtime, socket)), 20, "weston's socket")
            env = {"WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland"}
            program = desk.start_program(path, env)
            state = {}

            def drawn():
                shot = settled_screenshot(desk, 20, None, "weston's output to settle")
                box = window_box(shot)
                state.update(shot=shot, box=box)
                return box is not None and box[2:] == (2 * SIZE[0], 2 * SIZE[1])

            def size():
                try:
                    wait_for(drawn, 20, "the main window on the output", interval=0.5)
                except AssertionError:
                    check(False, f"the main window's colour covers {state.get('box')}, not 1600x1200")
                return True
            if not results.case("the main window is 1600x1200 pixels of the 2x output", size):
                return

            def sharp():
                x0, y0 = state["box"][:2]
                x, y, w, h = (2 * v for v in TEMPERATURE_READOUT)
                ours = state["shot"].crop(x0 + x, y0 + y, w, h)
                dark = dark_pixels(ours, 128)
                check(dark > 200, f"no text in the readout ({dark} dark pixels)")
                check_same_pixels(ours, reference, "the readout on a 2x X11 desktop", origin=(x, y))
            results.case("its text drawn in a 2x buffer, as on a 2x X11 desktop", sharp)
            results.case("still running", lambda: check(program.running(), "the program ended"))
        finally:
            end_group(weston, timeout=10)


run(body)
