# SPDX-License-Identifier: MIT
# At start-up: a black frameless backdrop over the whole screen, the 800x600 main window
# centred in front of it and active, owned by the backdrop so only the backdrop stands
# for the program in a task bar, and both called by the program's title. The backdrop is
# only ever asked to be maximised: a request to unmaximise it that a window manager handles
# late (weston's does) can undo the maximised state the window is mapped with.
import subprocess
import sys

from desktop import Desktop
from harness import check, program_path, run
from window_checks import (backdrop_maximised, colours_on_screen, comes_up, frameless, main_centred,
                           one_task_bar_entry, wait_main_in_front)

WIDTH, HEIGHT = 1280, 1024


def body(results):
    path = program_path()
    check(len(sys.argv) >= 3, "usage: startup.py <blackbody> <state_requests>")
    with Desktop(WIDTH, HEIGHT) as desk:
        requests = subprocess.Popen([sys.argv[2]], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                    env=desk.env)
        check(requests.stdout.readline().strip() == "ready", "the state request watcher did not start")
        program, main, backdrop = comes_up(results, desk, path)
        screen = (0, 0, WIDTH, HEIGHT)

        def backdrop_type():
            window_type = desk.atoms(backdrop.id, "_NET_WM_WINDOW_TYPE")
            check("_NET_WM_WINDOW_TYPE_NORMAL" in window_type, f"backdrop type {window_type}")
            check(desk.window_ids(backdrop.id, "WM_TRANSIENT_FOR") == [], "the backdrop is transient for a window")

        results.case("backdrop covers the screen, maximised", lambda: backdrop_maximised(desk, backdrop, screen))

        def maximised_once():
            # Sent before the backdrop was mapped, the requests reached the watcher long ago.
            requests.terminate()
            sent = [line.split() for line in requests.communicate(timeout=10)[0].splitlines()]
            about = [line[1:] for line in sent if int(line[0], 16) == backdrop.id and
                     any(state.startswith("_NET_WM_STATE_MAXIMIZED") for state in line[2:])]
            check(about and all(action == "add" for action, *_ in about), f"backdrop's requests: {about}")
        results.case("backdrop asked to be maximised, never to be unmaximised", maximised_once)
        results.case("backdrop frameless", lambda: frameless(desk, backdrop))
        results.case("main window frameless", lambda: frameless(desk, main))
        results.case("main window 800x600 centred", lambda: main_centred(main, screen))
        results.case("main window in front and active", lambda: wait_main_in_front(desk, main, backdrop))
        results.case("black backdrop, main window colour", lambda: colours_on_screen(desk, main, backdrop))
        results.case("backdrop a normal window of its own", backdrop_type)
        results.case("one task-bar entry, both windows called by the program's title",
                     lambda: one_task_bar_entry(desk, main, backdrop))
        results.case("still running", lambda: check(program.running(), "the program ended"))


run(body)
