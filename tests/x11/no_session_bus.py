# SPDX-License-Identifier: MIT
# A bare X session has no D-Bus session bus: no address in the environment, none in the
# runtime directory. The program still comes up, draws on Start, and, when its backdrop is
# closed, ends its loop and tears down in order with status 0. The sanitized suite runs
# this too, so the orderly end is also checked for leaks.
import os

from desktop import BACKDROP, MAIN, Desktop, check, program_path, run, wait_for

BLUE = (91, 153, 247)
PLOT = (40, 56, 700, 497)
START = (504, 208, 75, 25)
# Logged only when the X connection is torn down, which only an orderly end does.
TEARDOWN_RULES = {"QT_LOGGING_RULES": "qt.qpa.events.reader.debug=true"}
TEARDOWN_MARK = "qt.qpa.events.reader: nodes on heap"


def body(results):
    path = program_path()
    with Desktop(1280, 1024, session_bus=False) as desk:
        def no_bus():
            check("DBUS_SESSION_BUS_ADDRESS" not in desk.env, "the desktop has a session bus address")
            bus = os.path.join(desk.env["XDG_RUNTIME_DIR"], "bus")
            check(not os.path.exists(bus), f"{bus} exists")
        results.case("no session bus in the program's session", no_bus, required=True)

        env = dict(TEARDOWN_RULES)
        if os.environ.get("ASAN_OPTIONS"):
            # libdbus has no frame pointers: only the slow unwinder records the stacks through
            # it that the sanitized suite's suppressions name (tests/sanitizers/lsan.supp).
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":fast_unwind_on_malloc=0"
        program = desk.start_program(path, env)
        windows = results.case("both windows come up", lambda: desk.wait_for_windows(program), required=True)
        main = windows[MAIN]
        results.case("main window active",
                     lambda: wait_for(lambda: desk.active_window() == main.id, 5, "the main window to be active"),
                     required=True)

        def start_draws():
            x, y, w, h = START
            desk.click(main.x + x + w // 2, main.y + y + h // 2)
            desk.move_pointer(1279, 1023)
            px, py, pw, ph = PLOT
            wait_for(lambda: desk.screenshot().count(BLUE, main.x + px, main.y + py, pw, ph)[0] > 0, 5,
                     "a blue curve in the plot")
        results.case("Start draws the curve", start_draws)

        def ends_in_order():
            desk.wm_close(BACKDROP)
            status = program.wait(10)
            check(status == 0, f"exit status {status}" + (f" (signal {-status})" if status < 0 else ""))
            log = program.stderr()
            check(TEARDOWN_MARK in log, f"no orderly teardown; stderr: {log.strip()[-2000:]!r}")
        results.case("closing the backdrop ends the program in order, status 0", ends_in_order)


run(body)
