# SPDX-License-Identifier: MIT
# A Wayland session with XWayland: weston (its X11 backend, drawing into a private Xvfb,
# with its own seat, desktop shell and Xwayland) runs the program with WAYLAND_DISPLAY and
# DISPLAY both set and XDG_SESSION_TYPE=wayland, as a Wayland desktop starts programs.
# The program must come up through XWayland: both windows are X11 windows of Xwayland,
# the backdrop maximised, the main window drawn in front of it and taking real clicks
# passed on by the compositor. Where the main window stands is weston's choice: its shell
# places X11 windows itself and leaves the program's centring aside, so only "within the
# backdrop" is checked; the place is printed.
#
# Weston is held still for a moment while the program starts, as a busy machine holds it:
# its window manager then handles all that the program asked of it in one go, late. A
# backdrop that was asked to be unmaximised on the way came up unmaximised that way.
#
# Why not weston's headless backend: it has no seat, so no window is ever activated nor
# takes a click. The X11 backend in Xvfb gives weston a keyboard and pointer and shows what it
# composites on the Xvfb screen, where the screenshots are taken.
import os
import re
import signal
import subprocess
import time

from desktop import Desktop, Window
from harness import check, program_path, run, wait_for
from main_window import BACKDROP, BLACK, MAIN, SIZE, START, WINDOW_RGB, centre, curve_pixels
from processes import Started, dies_with_parent, end_group

WIDTH, HEIGHT = 1280, 1024


class Weston(Started):
    def __init__(self, desk):
        self.desk = desk
        self.socket = f"bb-wayland-{os.getpid()}"
        self.log = os.path.join(desk.tmp, "weston.log")
        self.x_display = None
        self._process = None

    def start(self):
        self._process = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--xwayland", "--no-config",
             f"--socket={self.socket}", f"--width={WIDTH}", f"--height={HEIGHT}", "--idle-time=0",
             f"--log={self.log}"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=self.desk.env,
            cwd=self.desk.tmp, start_new_session=True, preexec_fn=dies_with_parent(signal.SIGTERM))

        def listening():
            check(self._process.poll() is None, "weston ended: " + self.text()[-1500:])
            found = re.search(r"xserver listening on display :(\d+)", self.text())
            return found.group(1) if found else None
        self.x_display = f":{wait_for(listening, 20, 'weston with Xwayland', interval=0.1)}"

        # A window maximised before the shell's panel is there fills the whole output, and
        # weston leaves it so when the panel comes (the backdrop over the panel, seen once
        # in CI). A desktop starts programs once its shell is up; so does this test.
        def panel_drawn():
            shot = self.desk.screenshot()
            return shot.pixel(WIDTH // 2, 8) != shot.pixel(WIDTH // 2, HEIGHT // 2)
        wait_for(panel_drawn, 20, "weston's panel on the screen", interval=0.1)

    @property
    def version(self):
        """weston's version as numbers, (14, 0)."""
        out = self.desk.run(["weston", "--version"], check_status=False).stdout
        return tuple(int(part) for part in re.findall(r"\d+", out)[:2])

    def stop(self):
        if self._process is not None:
            # Its shell, keyboard and Xwayland are in its process group.
            end_group(self._process, timeout=10)
            self._process = None

    def held_still(self, seconds, action):
        """Runs action while weston is stopped, and seconds longer; returns what it returned."""
        os.kill(self._process.pid, signal.SIGSTOP)
        try:
            result = action()
            time.sleep(seconds)
            return result
        finally:
            os.kill(self._process.pid, signal.SIGCONT)

    def text(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()
        except OSError:
            return ""


def x_window(desk, display, program, role):
    """A mapped window of the program on the Xwayland display, found by its role (the
    caption stored in its layout); None while there is none."""
    ids = desk.run(["xdotool", "search", "--pid", str(program.pid)], check_status=False,
                   env={"DISPLAY": display}).stdout.split()
    found = [int(wid) for wid in ids
             if f'"{role}"' in desk.run(["xprop", "-display", display, "-id", wid, "WM_WINDOW_ROLE"],
                                        check_status=False).stdout]
    if len(found) != 1:
        return None
    geometry = desk.geometry(found[0], display)
    if geometry is None or not geometry[4]:
        return None
    return Window(found[0], *geometry[:4], role)


def pointer_on(desk, display):
    out = subprocess.run(["xdotool", "getmouselocation"], capture_output=True, text=True, timeout=10,
                         env={**desk.env, "DISPLAY": display}).stdout
    found = re.search(r"x:(\d+) y:(\d+)", out)
    return (int(found.group(1)), int(found.group(2))) if found else None


def active_window(desk, display):
    out = desk.run(["xprop", "-display", display, "-root", "_NET_ACTIVE_WINDOW"], check_status=False).stdout
    found = re.search(r"window id # (0x[0-9a-f]+)", out)
    return int(found.group(1), 16) if found else None


def body(results):
    path = program_path()
    # Xvfb alone: weston's output window is the only thing on it. A strip below that window
    # keeps the pointer out of it until weston is up, since weston's pointer only follows
    # once it has entered the window.
    with Desktop(WIDTH, HEIGHT + 16, wm="none") as desk:
        desk.move_pointer(0, HEIGHT + 8)
        with Weston(desk) as weston:
            in_session(results, path, desk, weston)


def in_session(results, path, desk, weston):
    session = {"WAYLAND_DISPLAY": weston.socket, "DISPLAY": weston.x_display, "XDG_SESSION_TYPE": "wayland"}
    # Xwayland starts with its first client: start it before weston is held still.
    desk.run(["xprop", "-display", weston.x_display, "-root", "_NET_SUPPORTED"])
    program = weston.held_still(1.5, lambda: desk.start_program(path, session))
    last = {}

    def both_up():
        check(program.running(), f"the program ended: {program.stderr().strip()}")
        now = {role: x_window(desk, weston.x_display, program, role) for role in (MAIN, BACKDROP)}
        if not all(now.values()):
            return None
        # Weston places a window before it activates it.
        if active_window(desk, weston.x_display) != now[MAIN].id:
            return None
        nonlocal last
        places = {role: (window.id,) + window.geometry for role, window in now.items()}
        stable, last = places == last, places
        return now if stable else None
    windows = results.case("both windows are X11 windows of Xwayland, mapped, the main one active",
                           lambda: wait_for(both_up, 20, "the windows on Xwayland", interval=0.1), required=True)
    main, backdrop = windows[MAIN], windows[BACKDROP]
    print(f"  backdrop {backdrop}, main window {main}", flush=True)

    def maximised():
        state = desk.run(["xprop", "-display", weston.x_display, "-id", hex(backdrop.id), "_NET_WM_STATE"]).stdout
        check("_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state,
              f"backdrop state: {state.strip()}")
        # Weston's panel keeps the top strip; the rest is the backdrop's. Where the backdrop
        # stands is read from the screen, not from Xwayland: weston keeps an undecorated X
        # window in a frame 32 px larger on every side, and now and then leaves that frame's
        # X position at 0,0 (the window then at 32,32 to X clients) while it composites the
        # window in its place all the same.
        check(backdrop.width == WIDTH and HEIGHT - 64 < backdrop.height < HEIGHT, f"backdrop {backdrop}")
        shot = desk.screenshot()
        corners = ((2, top + 2), (WIDTH - 3, top + 2), (2, HEIGHT - 3), (WIDTH - 3, HEIGHT - 3))
        check(all(shot.pixel(*corner) == BLACK for corner in corners),
              f"backdrop corners {corners} on the screen: {[shot.pixel(*corner) for corner in corners]}")
        check(shot.pixel(WIDTH // 2, top - 2) != BLACK, "the panel's strip above the backdrop is black")
    top = HEIGHT - backdrop.height
    results.case("the backdrop is maximised", maximised)

    def in_front():
        check((main.width, main.height) == SIZE, f"main window {main}")
        check(0 <= main.x and main.x + main.width <= WIDTH and top <= main.y and main.y + main.height <= HEIGHT,
              f"the main window {main} is not within the backdrop, below weston's panel")
        desk.move_pointer(WIDTH - 1, HEIGHT - 1)
        # What weston composited: the window's colour over the black backdrop.
        shot = wait_for(lambda: (lambda s: s if s.pixel(main.x + 2, main.y + 300) == WINDOW_RGB else None)(
            desk.screenshot()), 10, "the main window's colour on the screen")
        corner = (2, HEIGHT - 3) if main.x > 10 else (WIDTH - 3, HEIGHT - 3)
        check(shot.pixel(*corner) == BLACK, f"backdrop pixel at {corner}: {shot.pixel(*corner)}")
    results.case("the main window, 800x600, is drawn in front of the black backdrop", in_front)

    # weston 14 (Debian 13) passes the pointer's motion from its X11 backend's window on to
    # Xwayland, but not its buttons. There the pointer comes to Start through weston, and
    # the click is given to Xwayland itself, through its XTEST device, at the same place.
    buttons_passed = weston.version < (14,)

    def click_start():
        target = centre(main, START)
        desk.move_pointer(*target)
        # The compositor passes the pointer on in its own time: click once Xwayland has it there.
        wait_for(lambda: pointer_on(desk, weston.x_display) == target, 10, "the pointer to reach Start in Xwayland")
        if buttons_passed:
            desk.run(["xdotool", "click", "--delay", "0", "1"])
        else:
            desk.run(["xdotool", "mousemove", str(target[0]), str(target[1]), "click", "--delay", "0", "1"],
                     env={"DISPLAY": weston.x_display})
        desk.move_pointer(WIDTH - 1, HEIGHT - 1)
        wait_for(lambda: curve_pixels(desk, main) > 1000, 10, "the blue curve in the plot")
    by = "passed on by weston" if buttons_passed else "given to Xwayland"
    results.case(f"a real click on Start, {by}, draws the curve", click_start)
    results.case("still running", lambda: check(program.running(), "the program ended"))


run(body)
