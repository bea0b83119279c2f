# SPDX-License-Identifier: MIT
# The program under one window manager of the matrix (window_managers.py names them; "none"
# is a kiosk session without one): a black frameless backdrop maximised over the work area,
# a normal window of its own, the 800x600 frameless main window centred on the screen, in
# front and active, also after a click on the backdrop; one task-bar entry, named after the
# program, on the task bar where the window manager has one; and each way of ending (close
# box, the close key, a close request to the backdrop) ends it with status 0 by its own
# path, the last two each on a desktop of its own.
# Given the state request watcher (state_requests.c), it also checks that the backdrop is
# only ever asked to be maximised: a request to unmaximise it that a window manager handles
# late (weston's does) can undo the maximised state the window is mapped with.
import subprocess
import sys

from desktop import Desktop
from harness import check, program_path, run
from window_managers import WINDOW_MANAGERS
from main_window import BACKDROP, SIZE
from window_checks import (TEARDOWN_RULES, backdrop_maximised, click_backdrop, click_close_box,
                           colours_on_screen, comes_up, ended, frameless, main_centred, one_task_bar_entry,
                           start, task_bar_shows_one_entry, wait_main_in_front)

WIDTH, HEIGHT = 1280, 1024


def ends_by(path, wm_name, action, orderly):
    """Starts the program on a desktop of its own, ends it by action and checks how it
    ended. A window manager may not outlive a client that vanishes while it handles its
    windows (mutter 43 now and then ends on the X error that follows); the next case is
    not left on a screen without one. If it ended, the log says so."""
    with Desktop(WIDTH, HEIGHT, wm=wm_name) as desk:
        program, main, backdrop = start(desk, path)
        try:
            action(desk, main, backdrop)
            ended(desk, program, orderly)
        finally:
            program.kill()
            if desk.wm.wm_name and not desk.wm_running():
                print(f"note: {desk.wm} ended after the program did", flush=True)


def watch_state_requests(desk, watcher):
    """The watcher started on the desktop, once it listens."""
    requests = subprocess.Popen([watcher], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                env=desk.env)
    check(requests.stdout.readline().strip() == "ready", "the state request watcher did not start")
    return requests


def maximised_once(requests, backdrop):
    # Sent before the backdrop was mapped, the requests reached the watcher long ago.
    requests.terminate()
    sent = [line.split() for line in requests.communicate(timeout=10)[0].splitlines()]
    about = [line[1:] for line in sent if int(line[0], 16) == backdrop.id and
             any(state.startswith("_NET_WM_STATE_MAXIMIZED") for state in line[2:])]
    check(about and all(action == "add" for action, *_ in about), f"backdrop's requests: {about}")


def backdrop_type(desk, backdrop):
    window_type = desk.atoms(backdrop.id, "_NET_WM_WINDOW_TYPE")
    check("_NET_WM_WINDOW_TYPE_NORMAL" in window_type, f"backdrop type {window_type}")
    check(desk.window_ids(backdrop.id, "WM_TRANSIENT_FOR") == [], "the backdrop is transient for a window")


def body(results):
    path = program_path()
    check(len(sys.argv) >= 3, "usage: wm_matrix.py <blackbody> <window manager> [<state_requests>]")
    wm_name = sys.argv[2]
    watcher = sys.argv[3] if len(sys.argv) >= 4 else None
    wm = WINDOW_MANAGERS[wm_name]
    if wm.close_key:
        results.case(f"{wm.close_key} ends it at once with 0",
                     lambda: ends_by(path, wm_name, lambda desk, main, backdrop: desk.key(wm.close_key),
                                     orderly=False))
    if wm.wm_name:
        results.case("a close request to the backdrop ends the loop, status 0",
                     lambda: ends_by(path, wm_name, lambda desk, main, backdrop: desk.wm_close(BACKDROP),
                                     orderly=True))

    with Desktop(WIDTH, HEIGHT, wm=wm_name) as desk:
        screen = (0, 0, WIDTH, HEIGHT)
        requests = results.step("the state request watcher starts", lambda: watch_state_requests(desk, watcher)) \
            if watcher else None
        try:
            program, main, backdrop = comes_up(results, desk, path, TEARDOWN_RULES)
            results.case("backdrop frameless", lambda: frameless(desk, backdrop))
            results.case("backdrop maximised over the work area",
                         lambda: backdrop_maximised(desk, backdrop, desk.work_area()))
            if requests:
                results.case("backdrop asked to be maximised, never to be unmaximised",
                             lambda: maximised_once(requests, backdrop))
            results.case("backdrop a normal window of its own", lambda: backdrop_type(desk, backdrop))
            results.case("main window frameless", lambda: frameless(desk, main))
            results.case(f"main window {SIZE[0]}x{SIZE[1]} centred", lambda: main_centred(main, screen))
            results.case("main window in front and active", lambda: wait_main_in_front(desk, main, backdrop))
            results.case("black backdrop, main window colour", lambda: colours_on_screen(desk, main, backdrop))
            for x, y in ((20, 20), (1200, 512)):
                results.case(f"a click on the backdrop at {x},{y} keeps the main window in front",
                             lambda x=x, y=y: click_backdrop(desk, main, backdrop, x, y))
            if wm.wm_name:
                results.case("one task-bar entry, both windows called by the program's title",
                             lambda: one_task_bar_entry(desk, main, backdrop))
            if wm.task_list:
                results.case("the task bar shows one entry, named after the program",
                             lambda: task_bar_shows_one_entry(desk, main, backdrop, wm.task_list))
            results.case("still running", lambda: check(program.running(), "the program ended"))

            def close_box():
                click_close_box(desk, main)
                ended(desk, program, orderly=False)
            results.case("the close box ends it at once with 0", close_box)
        finally:
            if requests and requests.poll() is None:
                requests.kill()
                requests.communicate()


run(body)
