# SPDX-License-Identifier: MIT
# The desktop's scale, in whole device pixels: at 2x (Xft.dpi, XSETTINGS, MATE's and a
# user's Qt variables) the main window is 1600x1200 and centred, its plot the 1x plot in
# 2x2 blocks, its text drawn at 2x; at 3x likewise; a scale that rounds down to 1 (1.25,
# 1.5), or that a screen cannot hold, draws exactly as today. A scale of 1.625 gives the
# same window from every source; a scale changed while the program runs is followed.
import os
import signal
import subprocess

from desktop import Desktop
from harness import check, program_path, run, wait_for
from main_window import BLUE, MAIN, PLOT, SIZE, START, TEMPERATURE_READOUT
from screenshots import check_same_pixels, dark_pixels, settled_screenshot
from window_checks import wait_main_active

# The plot below the controls that stand on it (the readouts and buttons are text, drawn
# sharp at each scale): the curve's peak and the axes.
PLOT_BELOW_CONTROLS = (PLOT[0], 240, PLOT[2], PLOT[1] + PLOT[3] - 240)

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
    ("Xft.dpi 144 (1.5, rounds to 1)", 3840, 2160, 144, None, {}, 1),
    ("Xft.dpi 120 (1.25, rounds to 1)", 1280, 1024, 120, None, {}, 1),
    ("Xft.dpi 192 on 1920x1080 (2x does not fit)", 1920, 1080, 192, None, {}, 1),
]


def scaled(rect, n):
    return tuple(round(v * n) for v in rect)


def xsettings_config(desk, dpi):
    """The settings file of xsettingsd, serving Xft/DPI (in 1/1024 dpi)."""
    config = os.path.join(desk.tmp, "xsettingsd.conf")
    with open(config, "w") as out:
        out.write(f"Xft/DPI {dpi * 1024}\n")
    return config


def start_xsettings(desk, dpi):
    """xsettingsd serving Xft/DPI on the desktop's display."""
    config = xsettings_config(desk, dpi)
    log = os.path.join(desk.tmp, "xsettingsd.log")
    with open(log, "wb") as err:
        daemon = subprocess.Popen(["xsettingsd", "-c", config], stdin=subprocess.DEVNULL, stdout=err,
                                  stderr=err, env=desk.env, start_new_session=True)
    # It owns the settings selection once it says it made its window.
    wait_for(lambda: "Created window" in open(log, errors="replace").read(), 10, "xsettingsd to start")
    return daemon


def click_start_and_shoot(desk, main, n):
    """Clicks Start and returns a screenshot once the curve is drawn."""
    x, y, w, h = scaled(START, n)
    desk.click(main.x + x + w // 2, main.y + y + h // 2)
    desk.move_pointer_away()
    return settled_screenshot(desk, 10, (main.x, main.y, main.width, main.height), "the curve to be drawn")


def capture(path, width, height, xft_dpi, xsettings_dpi, env, n):
    with Desktop(width, height, xft_dpi=xft_dpi) as desk:
        daemon = start_xsettings(desk, xsettings_dpi) if xsettings_dpi else None
        try:
            program = desk.start_program(path, env)
            main = desk.wait_for_windows(program)[MAIN]
            wait_main_active(desk, main)
            desk.move_pointer_away()
            region = (main.x, main.y, main.width, main.height)
            before = settled_screenshot(desk, 10, region, "the main window to finish drawing")
            after = click_start_and_shoot(desk, main, n)
            check(program.running(), "the program ended")
            return main, before, after
        finally:
            if daemon:
                daemon.kill()
                daemon.wait()


def blown_up(rows, n):
    """Rows of RGB bytes, each pixel made n x n."""
    out = []
    for row in rows:
        wide = b"".join(row[i:i + 3] * n for i in range(0, len(row), 3))
        out.extend([wide] * n)
    return out


def scale_cases(results, path):
    reference = results.case("reference: 1280x1024 at 96 dpi",
                             lambda: capture(path, 1280, 1024, None, None, {}, 1), required=True)
    ref_main, ref_before, ref_after = reference
    ref_plot = ref_after.crop(ref_main.x + PLOT_BELOW_CONTROLS[0], ref_main.y + PLOT_BELOW_CONTROLS[1],
                              *PLOT_BELOW_CONTROLS[2:])
    ref_readout = ref_before.crop(ref_main.x + TEMPERATURE_READOUT[0], ref_main.y + TEMPERATURE_READOUT[1],
                                  *TEMPERATURE_READOUT[2:])

    for name, width, height, xft_dpi, xsettings_dpi, env, n in SCALES:
        got = results.case(f"{name}: starts",
                           lambda: capture(path, width, height, xft_dpi, xsettings_dpi, env, n))
        if not got:
            continue
        main, before, after = got

        def geometry(main=main, n=n, width=width, height=height):
            w, h = SIZE[0] * n, SIZE[1] * n
            expected = ((width - w) // 2, (height - h) // 2, w, h)
            check(main.geometry == expected, f"the main window is at {main.geometry}, expected {expected}")
        results.case(f"{name}: main window {n * 800}x{n * 600}, centred", geometry)

        if n == 1:
            def same(main=main, before=before, after=after):
                check_same_pixels(before.crop(main.x, main.y, *SIZE),
                                  ref_before.crop(ref_main.x, ref_main.y, *SIZE), "the window at 96 dpi")
                check_same_pixels(after.crop(main.x, main.y, *SIZE),
                                  ref_after.crop(ref_main.x, ref_main.y, *SIZE), "the curve at 96 dpi")
            results.case(f"{name}: drawn exactly as at 96 dpi, before and after Start", same)
            continue

        def plot_blocks(main=main, after=after, n=n):
            x, y, w, h = scaled(PLOT_BELOW_CONTROLS, n)
            check(sum(row.count(bytes(BLUE)) for row in ref_plot) > 1000, "no curve in the 1x plot")
            check_same_pixels(after.crop(main.x + x, main.y + y, w, h), blown_up(ref_plot, n),
                              f"the 1x plot in {n}x{n} blocks", origin=(x, y))
        results.case(f"{name}: the plot after Start is the 1x plot in {n}x{n} blocks", plot_blocks)

        def sharp_text(main=main, before=before, n=n):
            x, y, w, h = scaled(TEMPERATURE_READOUT, n)
            ours = before.crop(main.x + x, main.y + y, w, h)
            dark = dark_pixels(ours, 128)
            check(dark > 50 * n * n, f"no text in the readout ({dark} dark pixels)")
            check(ours != blown_up(ref_readout, n), "the readout is the 1x text blown up")
        results.case(f"{name}: the readout's text drawn at {n}x, not blown up", sharp_text)


def centred(desk, n):
    w, h = SIZE[0] * n, SIZE[1] * n
    return ((desk.width - w) // 2, (desk.height - h) // 2, w, h)


def wait_for_scale(desk, n):
    """The main window once it is shown at n, centred."""
    expected = centred(desk, n)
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
            first = results.case("live: Start at 96 dpi", lambda: click_start_and_shoot(desk, main, 1), required=True)
            at1 = first.crop(main.x, main.y, *SIZE)
            plot1 = first.crop(main.x + PLOT_BELOW_CONTROLS[0], main.y + PLOT_BELOW_CONTROLS[1],
                               *PLOT_BELOW_CONTROLS[2:])

            def serve(dpi):
                xsettings_config(desk, dpi)
                daemon.send_signal(signal.SIGHUP)
                return True

            def at2(shown):
                main, shot = shown
                x, y, w, h = scaled(PLOT_BELOW_CONTROLS, 2)
                check_same_pixels(shot.crop(main.x + x, main.y + y, w, h), blown_up(plot1, 2),
                                  "the 1x plot in 2x2 blocks", origin=(x, y))

            def at1_again(shown):
                main, shot = shown
                check_same_pixels(shot.crop(main.x, main.y, *SIZE), at1, "the window before the change")

            results.case("live: XSETTINGS Xft/DPI set to 192", lambda: serve(192), required=True)
            results.case("live: at 192 dpi the window is 1600x1200, centred, its curve kept in 2x2 blocks",
                         lambda: at2(wait_for_scale(desk, 2)))
            results.case("live: XSETTINGS Xft/DPI set back to 96", lambda: serve(96), required=True)
            results.case("live: back at 96 dpi, drawn exactly as before the change",
                         lambda: at1_again(wait_for_scale(desk, 1)))
            daemon.kill()
            daemon.wait()

            def xrdb(dpi):
                desk.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {dpi}\n")
                return True
            results.case("live: with no settings daemon, Xft.dpi set to 192 through xrdb", lambda: xrdb(192),
                         required=True)
            results.case("live: at Xft.dpi 192 the window is 1600x1200, centred, its curve kept",
                         lambda: at2(wait_for_scale(desk, 2)))
            results.case("live: Xft.dpi set back to 96", lambda: xrdb(96), required=True)
            results.case("live: back at Xft.dpi 96, drawn exactly as before the changes",
                         lambda: at1_again(wait_for_scale(desk, 1)))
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
