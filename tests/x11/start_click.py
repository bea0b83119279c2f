# SPDX-License-Identifier: MIT
# A real click on "Start" draws the first curve, in the first colour of the cycle, across
# the plot.
from desktop import MAIN, WINDOW_RGB, Desktop, check, program_path, run, wait_for

BLUE = (91, 153, 247)
PLOT = (40, 56, 700, 497)
START = (504, 208, 75, 25)


def body(results):
    path = program_path()
    with Desktop(1280, 1024) as desk:
        program = desk.start_program(path)
        windows = results.case("both windows come up", lambda: desk.wait_for_windows(program), required=True)
        main = windows[MAIN]
        results.case("main window active",
                     lambda: wait_for(lambda: desk.active_window() == main.id, 5, "the main window to be active"),
                     required=True)
        px, py, pw, ph = PLOT

        def blue_in_plot(shot):
            return shot.count(BLUE, main.x + px, main.y + py, pw, ph)

        def plot_empty():
            desk.move_pointer(1279, 1023)
            # Drawn: the window's own colour shows in its top-left corner.
            shot = wait_for(lambda: (lambda s: s if s.pixel(main.x, main.y) == WINDOW_RGB else None)(desk.screenshot()),
                            5, "the main window to be drawn")
            n, _ = blue_in_plot(shot)
            check(n == 0, f"{n} blue pixels in the plot before any click")
        results.case("no curve before Start", plot_empty)

        def click_start():
            x, y, w, h = START
            desk.click(main.x + x + w // 2, main.y + y + h // 2)
            desk.move_pointer(1279, 1023)
            # 195 samples from 0.5 to about 19.9 um joined by a 3 px pen: a curve across
            # nearly the whole width of the plot.
            n, columns = wait_for(lambda: (lambda r: r if r[0] > 0 else None)(blue_in_plot(desk.screenshot())),
                                  5, "blue curve pixels in the plot")
            # Let it finish drawing before measuring.
            n, columns = blue_in_plot(desk.screenshot())
            span = max(columns) - min(columns) + 1
            check(span >= 600, f"the curve spans only {span} px of the plot's {pw} (columns "
                               f"{min(columns)}..{max(columns)}, {n} pixels)")
            check(n >= 3 * 600, f"only {n} blue pixels for a 3 px curve")
            shot = desk.screenshot()
            outside = sum(shot.count(BLUE, main.x + x0, main.y + y0, w0, h0)[0]
                          for x0, y0, w0, h0 in ((0, 0, 800, py), (0, py + ph, 800, 600 - py - ph),
                                                 (0, py, px, ph), (px + pw, py, 800 - px - pw, ph)))
            check(outside == 0, f"{outside} curve-blue pixels outside the plot area")
        results.case("Start draws a blue curve across the plot", click_start)
        results.case("still running", lambda: check(program.running(), "the program ended"))


run(body)
