# SPDX-License-Identifier: MIT
"""What the real-window tests check of the program's two windows, under any window manager:
that they come up, the backdrop maximised and frameless, the main window centred, in front
and active, one task-bar entry named after the program, and the ways the program ends with
their exit paths."""

from harness import Failure, check, check_exit_status, holds_for, wait_for
from main_window import BACKDROP, BLACK, CLOSE_BOX, MAIN, SIZE, TITLE, WINDOW_RGB, centre
from screenshots import settled_screenshot

# Qt 6.4 logs this line in this category when its X connection is torn down, which only an
# orderly end of the program does; an immediate exit never gets there.
TEARDOWN_RULES = {"QT_LOGGING_RULES": "qt.qpa.events.reader.debug=true"}
TEARDOWN_MARK = "qt.qpa.events.reader: nodes on heap"


def centred(rect, size=SIZE):
    """Top left, width and height of a window of that size centred in rect (x, y, w, h)."""
    x, y, w, h = rect
    width, height = size
    return (x + (w - width) // 2, y + (h - height) // 2, width, height)


def main_in_front(desk, main, backdrop, active=True):
    """The main window stacked above the backdrop, and (unless active is False) the active
    window."""
    stacking = desk.stacking()
    return (main.id in stacking and backdrop.id in stacking
            and stacking.index(main.id) > stacking.index(backdrop.id)
            and (not active or desk.active_window() == main.id))


def wait_main_in_front(desk, main, backdrop, timeout=5):
    try:
        wait_for(lambda: main_in_front(desk, main, backdrop), timeout, "the main window in front and active")
    except AssertionError as error:
        active = desk.active_window()
        raise Failure(f"{error}: stacking {[hex(w) for w in desk.stacking()]}, "
                      f"active {hex(active) if active else None}, main 0x{main.id:x}") from None


def wait_main_active(desk, main):
    wait_for(lambda: desk.active_window() == main.id, 5, "the main window to be active")


def comes_up(results, desk, path, env=None, active=False):
    """Starts the program; as required checks, both its windows come up and, with active,
    the main window becomes the active one. Returns the program, main window and backdrop."""
    program = desk.start_program(path, env)
    windows = results.case("both windows come up", lambda: desk.wait_for_windows(program), required=True)
    main, backdrop = windows[MAIN], windows[BACKDROP]
    if active:
        results.case("main window active", lambda: wait_main_active(desk, main), required=True)
    return program, main, backdrop


def user_time(desk, window):
    """The time of the last input the window took (_NET_WM_USER_TIME, kept on a window of
    its own where the window manager asks for that)."""
    holder = desk.window_ids(window.id, "_NET_WM_USER_TIME_WINDOW") or [window.id]
    return desk.prop(holder[0], "_NET_WM_USER_TIME").partition(" = ")[2]


def click_backdrop(desk, main, backdrop, x, y):
    """A real click on the backdrop at x, y: the main window comes back in front, active,
    and stays there."""
    check(not (main.x <= x < main.x + main.width and main.y <= y < main.y + main.height),
          "the spot lies on the main window")
    before = user_time(desk, backdrop)
    desk.click(x, y)
    try:
        # Qt stamps the window that got the press: the program has seen the click.
        wait_for(lambda: user_time(desk, backdrop) != before, 5, "the backdrop to receive the click")
    except AssertionError as error:
        raise Failure(str(error)) from None
    wait_main_in_front(desk, main, backdrop)
    # Stays there: nothing later hands the focus back to the backdrop.
    holds_for(lambda: main_in_front(desk, main, backdrop), 0.3, "main window in front and active")


def frameless(desk, window):
    """Asks for no decorations, and the window manager put none around it."""
    # Motif hints: flags with the decorations bit, and no decorations.
    hints = desk.cardinals(window.id, "_MOTIF_WM_HINTS")
    check(len(hints) >= 3 and hints[0] & 2 and hints[2] == 0,
          f"{window.name} asks for decorations: _MOTIF_WM_HINTS {hints}")
    frame = desk.frame_geometry(window.id)
    check(frame is not None and frame[:4] == window.geometry,
          f"{window.name} at {window.geometry} sits in a frame at {frame and frame[:4]}")
    extents = desk.cardinals(window.id, "_NET_FRAME_EXTENTS")
    check(extents in ([], [0, 0, 0, 0]), f"{window.name} has a frame: _NET_FRAME_EXTENTS {extents}")


def backdrop_maximised(desk, backdrop, area):
    """Fills area (the work area, or the screen where no window manager maximises)."""
    check(backdrop.geometry == tuple(area), f"backdrop at {backdrop.geometry}, not over {tuple(area)}")
    if desk.wm.wm_name:
        state = desk.atoms(backdrop.id, "_NET_WM_STATE")
        check({"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} <= set(state),
              f"backdrop is not maximised: _NET_WM_STATE {state}")


def main_centred(main, screen):
    expected = centred(screen)
    check(main.geometry == expected, f"main window at {main.geometry}, expected {expected}")


def colours_on_screen(desk, main, backdrop):
    """The main window's colour in its top-left corner (left of the heading picture at 8,8),
    black all around it and in the backdrop's corners."""
    width, height = SIZE

    def painted():
        shot = desk.screenshot()
        corner = {shot.pixel(main.x + dx, main.y + dy) for dx in range(6) for dy in range(6)}
        outside = {shot.pixel(x, y) for x, y in ((main.x - 1, main.y), (main.x + width, main.y + height - 1),
                                                 (main.x + width // 2, main.y - 1),
                                                 (main.x + width // 2, main.y + height),
                                                 (backdrop.x, backdrop.y),
                                                 (backdrop.x + backdrop.width - 1, backdrop.y + backdrop.height - 1))}
        return corner == {WINDOW_RGB} and outside == {BLACK}
    try:
        wait_for(painted, 5, "the screen to show the windows' colours")
    except AssertionError:
        shot = desk.screenshot()
        raise Failure(f"main window corner {shot.pixel(main.x, main.y)}, beside it "
                      f"{shot.pixel(main.x - 1, main.y)}; expected {WINDOW_RGB} on black") from None


def one_task_bar_entry(desk, main, backdrop):
    """Of the program's windows, only the backdrop is for task bars: the main window is its
    transient and skips the task bar. Both carry the program's title."""
    client_list = desk.root_window_ids("_NET_CLIENT_LIST")
    ours = [w for w in client_list if w in (main.id, backdrop.id)]
    check(sorted(ours) == sorted([main.id, backdrop.id]), f"_NET_CLIENT_LIST {[hex(w) for w in client_list]}")
    listed = [w.name for w in (main, backdrop)
              if "_NET_WM_STATE_SKIP_TASKBAR" not in desk.atoms(w.id, "_NET_WM_STATE")]
    check(listed == [BACKDROP], f"windows a task bar lists: {listed}, expected only the backdrop")
    owner = desk.window_ids(main.id, "WM_TRANSIENT_FOR")
    check(owner == [backdrop.id], f"main window WM_TRANSIENT_FOR {owner}, expected 0x{backdrop.id:x}")
    for window in (main, backdrop):
        name = desk.prop(window.id, "_NET_WM_NAME").partition(" = ")[2]
        check(name == f'"{TITLE}"', f"{window.name} is called {name}, not {TITLE!r}")


def task_bar_shows_one_entry(desk, main, backdrop, task_list):
    """The task bar shows the backdrop's title, and nothing of the main window: its strip
    changes when the backdrop is renamed and comes back exactly when the backdrop is given the
    program's title again, although the main window has been renamed meanwhile."""
    x, y, w, h = task_list
    # The pointer off the task bar, where nothing reacts to it.
    desk.move_pointer(main.x + 300, main.y + 400)
    before = settled_screenshot(desk, 5, task_list, "the task bar to settle").crop(x, y, w, h)

    def rename(window, title):
        desk.run(["wmctrl", "-i", "-r", hex(window.id), "-N", title])
    try:
        rename(backdrop, "Form2")
        wait_for(lambda: desk.screenshot().crop(x, y, w, h) != before, 5,
                 "the task bar to show the backdrop renamed")
        rename(main, "Form1")
        rename(backdrop, TITLE)
        wait_for(lambda: desk.screenshot().crop(x, y, w, h) == before, 5,
                 "the task bar to show again what it showed (a second entry, of the main window?)")
    finally:
        rename(main, TITLE)
        rename(backdrop, TITLE)


def ended(desk, program, orderly):
    """Exit status 0, by the path expected: an orderly end of the loop, or an immediate exit.
    The program has to be started with TEARDOWN_RULES."""
    check_exit_status(program.wait(5))
    log = program.stderr()
    if orderly:
        check(TEARDOWN_MARK in log, "the program did not tear down in order after its loop ended "
                                    f"(an immediate exit?); stderr: {log.strip()!r}")
    else:
        check(TEARDOWN_MARK not in log, "the program tore down in order instead of ending at once")
    desk.wait_for_no_windows()


def click_close_box(desk, main):
    x, y = centre(main, CLOSE_BOX)
    # The picture is on screen, so the window takes input there.
    wait_for(lambda: desk.screenshot().pixel(x, y) != WINDOW_RGB, 5, "the close box to be drawn")
    desk.click(x, y)


def start(desk, path, env=None):
    """Starts the program (with TEARDOWN_RULES) and waits for its main window in front."""
    program = desk.start_program(path, dict(TEARDOWN_RULES, **(env or {})))
    windows = desk.wait_for_windows(program)
    wait_main_in_front(desk, windows[MAIN], windows[BACKDROP])
    return program, windows[MAIN], windows[BACKDROP]
