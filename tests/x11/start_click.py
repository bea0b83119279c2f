# SPDX-License-Identifier: MIT
# A real click on "Start" draws the first curve, in the first colour of the cycle, across
# the plot.
from desktop import Desktop
from harness import check, program_path, run, wait_for
from main_window import BLUE, PLOT, SIZE, START, WINDOW_RGB, centre, on_screen
from window_checks import comes_up


def body(results):
    path = program_path()
    with Desktop(1280, 1024) as desk:
        program, main, _ = comes_up(results, desk, path, active=True)
        px, py, pw, ph = PLOT
        width, height = SIZE

        def blue_in_plot(shot):
            return shot.count(BLUE, *on_screen(main, PLOT))

        def plot_empty():
            desk.move_pointer_away()
            # Drawn: the window's own colour shows in its top-left corner.
            shot = wait_for(lambda: (lambda s: s if s.pixel(main.x, main.y) == WINDOW_RGB else None)(desk.screenshot()),
                            5, "the main window to be drawn")
            n, _ = blue_in_plot(shot)
            check(n == 0, f"{n} blue pixels in the plot before any click")
        results.case("no curve before Start", plot_empty)

        def click_start():
            desk.click(*centre(main, START))
            desk.move_pointer_away()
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
                          for x0, y0, w0, h0 in ((0, 0, width, py), (0, py + ph, width, height - py - ph),
                                                 (0, py, px, ph), (px + pw, py, width - px - pw, ph)))
            check(outside == 0, f"{outside} curve-blue pixels outside the plot area")
        results.case("Start draws a blue curve across the plot", click_start)
        results.case("still running", lambda: check(program.running(), "the program ended"))


run(body)
