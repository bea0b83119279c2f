#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# blackbody.exe as a screen reader finds it through MSAA under wine, in Czech settings: the
# main window by the program's title; the slider "Teplota" (reading 1500 where the system's
# trackbar object gives its value: wine's gives none); the readouts and
# the plot, which the window paints itself, as children with their names, descriptions and
# places; after a real click on Start, the results and the curve count, and the change
# events a screen reader hears; the slider moved by a key; the close box "Zavřít" a button
# whose action ends the program with 0. Asked by tests/windows/msaa_client.exe, run in the
# program's prefix.
# Usage: screen_reader.py PREFIX RUNNER PROGRAM.exe CLIENT.exe
import os
import signal
import subprocess
import sys
import types

import main_window
from harness import check, check_exit_status, run, wait_for
from main_window import TITLE, centre, on_screen
from processes import dies_with_parent
from wine_session import start, windows, wine_desktop

CZECH = {"LANG": "cs_CZ.UTF-8", "LC_ALL": "cs_CZ.UTF-8"}
# oleacc's roles and events.
CLIENT, GRAPHIC, STATIC_TEXT, PUSH_BUTTON, SLIDER = 10, 40, 41, 43, 51
DESCRIPTION_CHANGE, VALUE_CHANGE = 0x800D, 0x800E
PEAK, EMITTANCE, PLOT = "Vlnová délka maxima", "Celková intenzita vyzařování", "Graf spektra černého tělesa"
FIELDS = ("window", "path", "role", "name", "description", "value", "x", "y", "width", "height", "state", "action")


def windows_path(path):
    """A path of this machine as wine's drive Z: has it."""
    return "Z:" + os.path.realpath(path)


class Client:
    def __init__(self, desk, prefix, runner, path):
        self.desk, self.command = desk, [runner, prefix, path]

    def run(self, *args):
        return subprocess.run(self.command + list(args), env=dict(self.desk.env, **CZECH), cwd=self.desk.tmp,
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=120,
                              preexec_fn=dies_with_parent(signal.SIGKILL))

    def tree(self):
        """The main window's object and its children, each a namespace of FIELDS."""
        out = os.path.join(self.desk.tmp, "tree.txt")
        done = self.run("tree", windows_path(out))
        check(done.returncode == 0, f"msaa_client tree: status {done.returncode}, {done.stderr[-300:]!r}")
        with open(out, encoding="utf-8") as f:
            rows = [types.SimpleNamespace(**dict(zip(FIELDS, line.rstrip("\n").split("\t")))) for line in f]
        # The backdrop is called by the title too, but has no children.
        main = sorted({r.window for r in rows if r.path != "0"})
        check(len(main) == 1, f"no single window with children: {[(r.window, r.path, r.name) for r in rows]}")
        return [r for r in rows if r.window == main[0]]

    def watch(self):
        """Starts recording the program's change events; returns the file they go to."""
        out = os.path.join(self.desk.tmp, "events.txt")
        self.stop = out + ".stop"
        self.watcher = subprocess.Popen(self.command + ["watch", windows_path(out), windows_path(self.stop)],
                                        env=dict(self.desk.env, **CZECH), cwd=self.desk.tmp,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, preexec_fn=dies_with_parent(signal.SIGKILL))
        wait_for(lambda: os.path.exists(out) and open(out, encoding="utf-8").read().startswith("ready"), 60,
                 "the event hook")
        return out

    def end_watch(self):
        open(self.stop, "w").close()
        self.watcher.wait(60)


def child(rows, name, role=None):
    found = [r for r in rows if r.name == name and (role is None or int(r.role) == role)]
    check(found, f"no child {name!r} (role {role}) among {[(r.path, r.role, r.name) for r in rows]}")
    return found[0]


FOCUSED = 0x4


def place(row):
    return tuple(int(v) for v in (row.x, row.y, row.width, row.height))


def inside(rect, outer):
    return (outer[0] <= rect[0] and outer[1] <= rect[1] and rect[0] + rect[2] <= outer[0] + outer[2]
            and rect[1] + rect[3] <= outer[1] + outer[3])


def described(rows, name, description):
    """The rows, once the child called name has that description."""
    return rows if child(rows, name).description == description else None


def more_than(rows, name, number):
    """The rows, once the child's description starts with a number above the given one."""
    words = child(rows, name).description.split()
    return rows if words and words[0].isdigit() and int(words[0]) > number else None


def focused_child(rows):
    return next((r.name for r in rows[1:] if int(r.state) & FOCUSED), None)


def changed(value, before):
    return value if value != before else None


def events(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f if not line.startswith("ready")]


def body(results):
    check(len(sys.argv) == 5, "usage: screen_reader.py PREFIX RUNNER PROGRAM.exe CLIENT.exe")
    prefix, runner, path, client_path = sys.argv[1:]
    with wine_desktop(prefix) as desk:
        program = start(desk, prefix, runner, path, CZECH)
        found = results.step("start", lambda: windows(desk, program))
        origin = found["main"][1:3]
        window = types.SimpleNamespace(x=origin[0], y=origin[1])
        client = Client(desk, prefix, runner, client_path)
        rows = results.step("the objects", client.tree)

        def named_window():
            check(int(rows[0].role) == CLIENT, f"the window's role {rows[0].role}")
            check(rows[0].name == TITLE, f"the window is called {rows[0].name!r}")
            check(place(rows[0]) == origin + main_window.SIZE, f"the window's client area at {place(rows[0])}")
        results.case("the main window's object is named by the program's title", named_window)

        def children():
            for name, role, rect in ((PLOT, GRAPHIC, main_window.PLOT), ("Zavřít", PUSH_BUTTON,
                                     main_window.CLOSE_BOX), ("Start", None, main_window.START),
                                     ("Reset", None, main_window.RESET), ("Teplota", None, main_window.SLIDER)):
                row = child(rows, name, role)
                check(place(row) == on_screen(window, rect), f"{name} at {place(row)}, not {on_screen(window, rect)}")
            for name in (PEAK, EMITTANCE):
                row = child(rows, name, STATIC_TEXT)
                check(inside(place(row), place(rows[0])), f"{name} at {place(row)}, outside the window")
            check(child(rows, "Zavřít").action == "Stisknout", "the close box has no action")
        results.case("painted controls and child windows are children, in their places on the screen", children)

        def slider():
            row = child(rows, "Teplota")
            # wine's standard objects call every child window a client area.
            check(int(row.role) in (SLIDER, CLIENT), f"the slider's role {row.role}")
            check(row.value in ("1500", ""), f"the slider reads {row.value!r}, not 1500")
            if not row.value:
                print("NOTE: the trackbar's standard object gives no value here (wine's oleacc)")
        results.case("slider 'Teplota' is a child window, reading 1500 where the system gives its value", slider)

        def before_start():
            for name in (PEAK, EMITTANCE):
                row = child(rows, name, STATIC_TEXT)
                check((row.description, row.value) == ("zatím nespočítána",) * 2,
                      f"{name}: {row.description!r}, {row.value!r} before Start")
            check(child(rows, PLOT).description == "Počet křivek v grafu: 0", "the plot is not empty")
        results.case("results not yet computed, plot empty", before_start)

        events_path = results.step("the event hook", client.watch)

        def start_clicked():
            desk.click(*centre(window, main_window.START))
            now = wait_for(lambda: described(client.tree(), PEAK, "1,93 μm"), 30, "the peak to read 1,93 μm")
            emittance = child(now, EMITTANCE)
            check((emittance.description, emittance.value) == ("287044 W/m²",) * 2,
                  f"the emittance reads {emittance.description!r}, {emittance.value!r}")
            check(child(now, PLOT).description == "Počet křivek v grafu: 1", "the plot counts no curve")
        results.case("after a click on Start: 1,93 μm, 287044 W/m², one curve", start_clicked)

        def changes_heard():
            ids = {name: child(rows, name).path for name in (PEAK, EMITTANCE, PLOT)}
            expected = {(DESCRIPTION_CHANGE, ids[PEAK], "1,93 μm"), (VALUE_CHANGE, ids[PEAK], "1,93 μm"),
                        (DESCRIPTION_CHANGE, ids[EMITTANCE], "287044 W/m²"),
                        (VALUE_CHANGE, ids[EMITTANCE], "287044 W/m²"),
                        (DESCRIPTION_CHANGE, ids[PLOT], "Počet křivek v grafu: 1")}

            def heard():
                return {(int(e[0]), e[3], e[5]) for e in events(events_path) if len(e) == 7} >= expected
            wait_for(heard, 30, f"the events {sorted(expected)}; heard {events(events_path)}")
        results.case("the changes were told as description and value events", changes_heard)

        def key_on_slider():
            # Tab to the slider: the focus shows in the objects' states. Each Tab is
            # waited for, or a second one could pass the slider by.
            focused = focused_child(client.tree())
            for _ in range(4):
                if focused == "Teplota":
                    break
                desk.key("Tab")
                before = focused
                focused = wait_for(lambda: changed(focused_child(client.tree()), before), 30,
                                   f"the focus to leave {before!r} on Tab")
            check(focused == "Teplota", f"Tab never reached the slider (last at {focused!r})")
            desk.key("Right")

            def slider_moved():
                row = child(client.tree(), "Teplota")
                return row if row.value != "1500" else None
            row = wait_for(slider_moved, 30, "the slider to move")
            check(row.value in ("1501", ""), f"the slider reads {row.value!r}, not 1501")
            desk.click(*centre(window, main_window.START))
            now = wait_for(lambda: more_than(client.tree(), EMITTANCE, 287044), 30, "a larger emittance")
            check(child(now, PLOT).description == "Počet křivek v grafu: 2", "the plot does not count two curves")
        results.case("Right on the focused slider, then Start: a larger emittance, two curves", key_on_slider)

        def reset_clicked():
            desk.click(*centre(window, main_window.RESET))
            wait_for(lambda: described(client.tree(), PLOT, "Počet křivek v grafu: 0"), 30, "an empty plot")
            plot = child(rows, PLOT).path
            wait_for(lambda: (DESCRIPTION_CHANGE, plot, "Počet křivek v grafu: 0") in
                     {(int(e[0]), e[3], e[5]) for e in events(events_path) if len(e) == 7}, 30,
                     "the plot's description event")
        results.case("after a click on Reset the plot counts no curve, and says so", reset_clicked)
        client.end_watch()

        def close_action():
            done = client.run("act", rows[0].window, child(rows, "Zavřít").path)
            check(done.returncode in (0, 5), f"the close box's action failed: status {done.returncode}, "
                  f"{done.stderr.decode(errors='replace')[-300:]!r}")
            check_exit_status(program.wait(60), 0)
        results.case("the close box's default action ends the program with 0", close_action)


run(body)
