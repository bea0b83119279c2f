# SPDX-License-Identifier: MIT
# The desktop's scale, in whole device pixels: at 2x (Xft.dpi, XSETTINGS, MATE's and a
# user's Qt variables) the main window is 1600x1200 and centred, its plot the 1x plot in
# 2x2 blocks, its text drawn at 2x; at 3x likewise. A scale of 1.625 gives the same window
# from every source; a scale changed while the program runs is followed. (A scale that
# rounds down to 1, or that a screen cannot hold, is in hostile_screen.py.)
import signal

from captures import capture, start_and_shoot, start_xsettings, xsettings_config
from desktop import Desktop
from harness import check, program_path, run, wait_for
from main_window import BLUE, MAIN, PLOT_BELOW_CONTROLS, SIZE, TEMPERATURE_READOUT, scaled
from screenshots import blown_up, check_same_pixels, dark_pixels, settled_screenshot
from window_checks import centred, wait_main_active

# name, screen width and height, Xft.dpi, XSETTINGS Xft/DPI, environment, expected scale
SCALES = [
    ("Xft.dpi 192 on 3840x2160", 3840, 2160, 192, None, {}, 2),
    ("Xft.dpi 288 on 3840x2160", 3840, 2160, 288, None, {}, 3),
    ("XSETTINGS Xft/DPI 192 on 3840x2160", 3840, 2160, None, 192, {}, 2),
    ("MATE: QT_FONT_DPI=96, QT_SCALE_FACTOR=2, Xft.dpi 192", 3840, 2160, 192, None,
     {"QT_FONT_DPI": "96", "QT_SCALE_FACTOR": "2"}, 2),
    ("QT_SCALE_FACTOR=2", 3840, 2160, None, None, {"QT_SCALE_FACTOR": "2"}, 2),
    ("KDE: QT_SCREEN_SCALE_FACTORS=2", 3840, 2160, None, None, {"QT_SCREEN_SCALE_FACTORS": "2"}, 2),
    ("Xft.dpi 168 (1.75, rounds to 2)", 3840, 2160, 168, None, {}, 2),
    ("Xft.dpi 156 (1.625, rounds to 2)", 3840, 2160, 156, None, {}, 2),
    ("XSETTINGS Xft/DPI 156 (1.625)", 3840, 2160, None, 156, {}, 2),
    ("QT_SCALE_FACTOR=1.625", 3840, 2160, None, None, {"QT_SCALE_FACTOR": "1.625"}, 2),
    ("QT_SCREEN_SCALE_FACTORS=1.625", 3840, 2160, None, None, {"QT_SCREEN_SCALE_FACTORS": "1.625"}, 2),
]


def scaled_size(n):
    return (SIZE[0] * n, SIZE[1] * n)


def scale_cases(results, path):
    reference = results.step("reference: 1280x1024 at 96 dpi", lambda: capture(path, 1280, 1024, start=True))
    ref_plot = reference.window(reference.after, PLOT_BELOW_CONTROLS)
    ref_readout = reference.window(reference.before, TEMPERATURE_READOUT)

    for name, width, height, xft_dpi, xsettings_dpi, env, n in SCALES:
        got = results.step(f"{name}: starts", lambda: capture(path, width, height, xft_dpi=xft_dpi,
                                                              xsettings_dpi=xsettings_dpi, env=env, start=True),
                           required=False)
        if got is None:
            continue

        def geometry(main=got.main, n=n, width=width, height=height):
            expected = centred((0, 0, width, height), scaled_size(n))
            check(main.geometry == expected, f"the main window is at {main.geometry}, expected {expected}")
        results.case(f"{name}: main window {SIZE[0] * n}x{SIZE[1] * n}, centred", geometry)

        def plot_blocks(got=got, n=n):
            rect = scaled(PLOT_BELOW_CONTROLS, n)
            check(sum(row.count(bytes(BLUE)) for row in ref_plot) > 1000, "no curve in the 1x plot")
            check_same_pixels(got.window(got.after, rect), blown_up(ref_plot, n),
                              f"the 1x plot in {n}x{n} blocks", origin=rect[:2])
        results.case(f"{name}: the plot after Start is the 1x plot in {n}x{n} blocks", plot_blocks)

        def sharp_text(got=got, n=n):
            ours = got.window(got.before, scaled(TEMPERATURE_READOUT, n))
            dark = dark_pixels(ours, 128)
            check(dark > 50 * n * n, f"no text in the readout ({dark} dark pixels)")
            check(ours != blown_up(ref_readout, n), "the readout is the 1x text blown up")
        results.case(f"{name}: the readout's text drawn at {n}x, not blown up", sharp_text)
        results.case(f"{name}: still running",
                     lambda got=got: check(got.running, "the program ended: " + got.stderr.strip()))


def wait_for_scale(desk, n):
    """The main window once it is shown at n, centred."""
    expected = centred((0, 0, desk.width, desk.height), scaled_size(n))
    state = {}

    def placed():
        state["main"] = desk.windows().get(MAIN)
        return state["main"] is not None and state["main"].geometry == expected
    try:
        wait_for(placed, 10, "the main window at the new scale")
    except AssertionError:
        check(False, f"the main window is {state.get('main')}, expected at {expected}")
    desk.move_pointer_away()
    main = state["main"]
    return main, settled_screenshot(desk, 10, main.geometry, "the main window to finish drawing")


def live_cases(results, path):
    """The desktop's scale changed while the program runs, as display settings change it:
    the window a new start would give, its curve kept."""
    with Desktop(3840, 2160) as desk:
        daemon = start_xsettings(desk, 96)
        try:
            program = desk.start_program(path, {})
            main = desk.wait_for_windows(program)[MAIN]
            wait_main_active(desk, main)
            first = results.step("live: Start at 96 dpi", lambda: start_and_shoot(desk, main))
            at1 = first.crop(main.x, main.y, *SIZE)
            plot1 = first.crop(main.x + PLOT_BELOW_CONTROLS[0], main.y + PLOT_BELOW_CONTROLS[1],
                               *PLOT_BELOW_CONTROLS[2:])

            def serve(dpi):
                xsettings_config(desk, dpi)
                daemon.send_signal(signal.SIGHUP)

            def at2(shown):
                main, shot = shown
                x, y, w, h = scaled(PLOT_BELOW_CONTROLS, 2)
                check_same_pixels(shot.crop(main.x + x, main.y + y, w, h), blown_up(plot1, 2),
                                  "the 1x plot in 2x2 blocks", origin=(x, y))

            def at1_again(shown):
                main, shot = shown
                check_same_pixels(shot.crop(main.x, main.y, *SIZE), at1, "the window before the change")

            def xrdb(dpi):
                # With no settings daemon: the desktop's Xft.dpi is read again.
                if daemon.poll() is None:
                    daemon.kill()
                    daemon.wait()
                desk.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {dpi}\n")

            # each: a change of the desktop's settings, and what the window shows then
            changes = [
                ("XSETTINGS Xft/DPI set to 192", lambda: serve(192),
                 "at 192 dpi the window is 1600x1200, centred, its curve kept in 2x2 blocks", 2, at2),
                ("XSETTINGS Xft/DPI set back to 96", lambda: serve(96),
                 "back at 96 dpi, drawn exactly as before the change", 1, at1_again),
                ("with no settings daemon, Xft.dpi set to 192 through xrdb", lambda: xrdb(192),
                 "at Xft.dpi 192 the window is 1600x1200, centred, its curve kept", 2, at2),
                ("Xft.dpi set back to 96", lambda: xrdb(96),
                 "back at Xft.dpi 96, drawn exactly as before the changes", 1, at1_again),
            ]
            for change, apply, shown, n, expected in changes:
                results.step(f"live: {change}", apply)
                results.case(f"live: {shown}", lambda n=n, expected=expected: expected(wait_for_scale(desk, n)))
            results.case("live: the program still runs", lambda: check(program.running(), "the program ended"))
        finally:
            if daemon.poll() is None:
                daemon.kill()
                daemon.wait()


def body(results):
    path = program_path()
    scale_cases(results, path)
    live_cases(results, path)


run(body)
