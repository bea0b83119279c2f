# SPDX-License-Identifier: MIT
# A bare X session has no D-Bus session bus: no address in the environment, none in the
# runtime directory. The program still comes up, draws on Start, and, when its backdrop is
# closed, ends its loop and tears down in order with status 0. The sanitized suite runs
# this too, so the orderly end is also checked for leaks.
import os

from desktop import Desktop
from harness import check, check_exit_status, program_path, run, wait_for
from main_window import BACKDROP, START, centre, curve_pixels
from window_checks import TEARDOWN_MARK, TEARDOWN_RULES, comes_up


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
        program, main, _ = comes_up(results, desk, path, env, active=True)

        def start_draws():
            desk.click(*centre(main, START))
            desk.move_pointer_away()
            wait_for(lambda: curve_pixels(desk, main) > 0, 5, "a blue curve in the plot")
        results.case("Start draws the curve", start_draws)

        def ends_in_order():
            desk.wm_close(BACKDROP)
            check_exit_status(program.wait(10))
            log = program.stderr()
            check(TEARDOWN_MARK in log, f"no orderly teardown; stderr: {log.strip()[-2000:]!r}")
        results.case("closing the backdrop ends the program in order, status 0", ends_in_order)


run(body)
