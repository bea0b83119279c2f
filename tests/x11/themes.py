# SPDX-License-Identifier: MIT
# The main window looks the same under every desktop theme. For each desktop of the table
# (none; GTK's dark and high-contrast themes through Qt's GTK platform theme; KDE's Breeze
# Dark; Qt's style override), the program is started there and Start clicked at 1500 K:
# the window must show what it shows under no theme, pixel for pixel, buttons and slider
# included, and the buttons' text must stand out from their light face (WCAG contrast of
# at least 4.5:1). The error box, with the heading picture damaged
# (libjpeg preloaded over, as in corrupt_picture.py), may follow the desktop, but its text
# must stand out from its own background as much. Each desktop's window and error box are
# saved as PNGs in the output directory.
import os
import subprocess
import sys

from desktop import Desktop
from harness import Failure, check, program_path, run, wait_for
from main_window import BLUE, MAIN, PLOT, RESET, SIZE, START, TEMPERATURE_CAPTION, TEMPERATURE_READOUT, \
    TITLE, WINDOW_RGB, centre, on_screen
from processes import preload
from screenshots import check_same_pixels, contrast, dark_pixels, luminance, settled_screenshot
from window_checks import wait_main_active

# Both results with their units, under the caption "Teplota" and the slider.
RESULTS = (504, 112, 180, 94)
# The axes' captions and numbers: left of the plot, above it and below it.
AXES = [(0, 40, 40, 530), (40, 40, 460, 16), (0, PLOT[1] + PLOT[3], SIZE[0], SIZE[1] - PLOT[1] - PLOT[3])]

DARK = 100  # a text pixel: no channel brighter than this
MIN_CONTRAST = 4.5


def gtk_settings(theme):
    return {"gtk-3.0/settings.ini": f"[Settings]\ngtk-theme-name={theme}\n"}


# The colours of KDE Plasma 5.27's Breeze Dark, as its kdeglobals holds them.
BREEZE_DARK = {"kdeglobals": """[General]
ColorScheme=BreezeDark

[KDE]
widgetStyle=Breeze

[Colors:Button]
BackgroundNormal=49,54,59
BackgroundAlternate=30,87,116
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:View]
BackgroundNormal=35,38,41
BackgroundAlternate=49,54,59
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177
ForegroundLink=29,153,243
ForegroundVisited=155,89,182

[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177
"""}

KDE_SESSION = {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5", "KDE_FULL_SESSION": "true"}

# name, environment, files in the desktop's configuration directory (XDG_CONFIG_HOME).
# The first is the reference.
DESKTOPS = [
    ("none", {}, {}),
    ("xfce_adwaita_dark", {"XDG_CURRENT_DESKTOP": "XFCE"}, gtk_settings("Adwaita-dark")),
    ("gnome_adwaita_dark", {"XDG_CURRENT_DESKTOP": "GNOME"}, gtk_settings("Adwaita-dark")),
    ("gnome_high_contrast_inverse", {"XDG_CURRENT_DESKTOP": "GNOME"}, gtk_settings("HighContrastInverse")),
    ("gtk3_platform_theme_adwaita_dark", {"QT_QPA_PLATFORMTHEME": "gtk3"}, gtk_settings("Adwaita-dark")),
    ("kde_breeze_dark", KDE_SESSION, BREEZE_DARK),
    ("style_override_windows", {"QT_STYLE_OVERRIDE": "Windows"}, {}),
    ("kde_breeze_dark_style_override_windows", dict(KDE_SESSION, QT_STYLE_OVERRIDE="Windows"), BREEZE_DARK),
]


def pixels(rows):
    return [tuple(row[i:i + 3]) for row in rows for i in range(0, len(row), 3)]


def text_colours(rows):
    """The background of a text (its commonest colour) and the text's colour (the one that
    stands out most from the background)."""
    inside = pixels(rows)
    background = max(set(inside), key=inside.count)
    return background, max(inside, key=lambda rgb: contrast(rgb, background))


def button_colours(rows):
    """A button's face and text, inside the bevel."""
    return text_colours([row[4 * 3:-4 * 3] for row in rows[4:-4]])


def box_text(rows):
    """The message's lines in a message box: right of the icon, above the button."""
    return [row[60 * 3:-10 * 3] for row in rows[8:len(rows) // 2]]


def save_png(rows, width, path):
    ppm = b"P6 %d %d 255\n" % (width, len(rows)) + b"".join(rows)
    subprocess.run(["convert", "ppm:-", path], input=ppm, check=True, timeout=20)


def body(results):
    path = program_path()
    check(len(sys.argv) >= 4, "usage: themes.py <blackbody> <output directory> <libcorrupt_jpeg.so>")
    out_dir = os.path.abspath(sys.argv[2])
    shim = os.path.abspath(sys.argv[3])
    os.makedirs(out_dir, exist_ok=True)
    reference = {}
    with Desktop(1280, 1024) as desk:
        for name, env, files in DESKTOPS:
            config = os.path.join(desk.tmp, "config-" + name)
            for relative, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(config, relative)), exist_ok=True)
                with open(os.path.join(config, relative), "w") as f:
                    f.write(text)
            program = desk.start_program(path, dict(env, XDG_CONFIG_HOME=config))
            state = {}

            def after_start():
                main = desk.wait_for_windows(program)[MAIN]
                wait_main_active(desk, main)
                desk.click(*centre(main, START))
                desk.move_pointer_away()
                wait_for(lambda: desk.screenshot().count(BLUE, *on_screen(main, PLOT))[0] > 0, 5,
                         "the curve after Start")
                shot = settled_screenshot(desk, region=(main.x, main.y, *SIZE), what="the window to finish drawing")
                state["rows"] = shot.crop(main.x, main.y, *SIZE)
                png = os.path.join(out_dir, f"{name}.png")
                save_png(state["rows"], SIZE[0], png)
                print(f"{name}: the window after Start is in {png}", flush=True)
                return True
            if results.case(f"{name}: Start at 1500 K", after_start) is None:
                program.kill()
                continue
            rows = state["rows"]

            def crop(rect):
                x, y, w, h = rect
                return [row[x * 3:(x + w) * 3] for row in rows[y:y + h]]

            def dark_text():
                counts = {what: dark_pixels(crop(rect), DARK) for what, rect in
                          (("results", RESULTS), ("temperature", TEMPERATURE_READOUT),
                           ("caption Teplota", TEMPERATURE_CAPTION))}
                counts["axes"] = sum(dark_pixels(crop(rect), DARK) for rect in AXES)
                print(f"{name}: dark text pixels {counts}", flush=True)
                if not reference:
                    reference.update(rows=rows, counts=counts)
                    few = {what: n for what, n in counts.items() if n < 100}
                    check(not few, f"hardly any dark text: {few}")
                    edge = SIZE[0] - 10
                    check(tuple(rows[SIZE[1] // 2][edge * 3:(edge + 1) * 3]) == WINDOW_RGB,
                          "not the window's colour at its edge")
                else:
                    check(counts == reference["counts"], f"dark text pixels {counts}, "
                                                         f"with no theme {reference['counts']}")
            results.case(f"{name}: dark text in the results, temperature and captions", dark_text)

            def same_as_without_theme():
                check("rows" in reference, "no reference window")
                check_same_pixels(rows, reference["rows"], "the window with no theme")
            if reference.get("rows") is not rows:
                results.case(f"{name}: the window as with no theme", same_as_without_theme)

            def buttons_readable():
                for label, rect in (("Start", START), ("Reset", RESET)):
                    face, text = button_colours(crop(rect))
                    ratio = contrast(face, text)
                    print(f"{name}: {label} face {face}, text {text}, contrast {ratio:.2f}:1", flush=True)
                    check(ratio >= MIN_CONTRAST, f"{label}'s text {text} on its face {face}: "
                                                 f"contrast {ratio:.2f}:1, below {MIN_CONTRAST}:1")
                    check(luminance(face) > 0.5, f"{label}'s face {face} is not light")
            results.case(f"{name}: the buttons' text stands out on a light face", buttons_readable)

            end(desk, program, name)

            def error_box_readable():
                broken = desk.start_program(path, dict(env, XDG_CONFIG_HOME=config, LD_PRELOAD=preload(path, shim)))
                try:
                    box = desk.wait_for_windows(broken, names=(TITLE,))[TITLE]
                    desk.move_pointer_away()
                    shot = settled_screenshot(desk, region=box.geometry, what="the error box to finish drawing")
                    rows = shot.crop(*box.geometry)
                    png = os.path.join(out_dir, f"{name}-error-box.png")
                    save_png(rows, box.width, png)
                    message = box_text(rows)
                    background, text = text_colours(message)
                    ratio = contrast(background, text)
                    # The lines' letters, not a stray pixel.
                    legible = sum(1 for rgb in pixels(message) if contrast(rgb, background) >= MIN_CONTRAST)
                    print(f"{name}: error box {png}: background {background}, text {text}, "
                          f"contrast {ratio:.2f}:1, {legible} pixels at least {MIN_CONTRAST}:1", flush=True)
                    check(legible >= 300, f"only {legible} pixels of the message stand out {MIN_CONTRAST}:1 "
                                          f"from its background {background}")
                finally:
                    end(desk, broken, name)
            results.case(f"{name}: the error box's text stands out from its background", error_box_readable)


def end(desk, program, name):
    program.kill()
    # Until the window manager has let go of every window: the next program may be handed
    # the same window ids, which the desktop must not take for the windows they had.
    try:
        wait_for(lambda: not desk.root_window_ids("_NET_CLIENT_LIST"), 5, "the window manager to drop the windows")
    except AssertionError as error:
        raise Failure(f"{name}: {error}") from None
    check(not desk.windows(), f"{name}: windows left")


run(body)
