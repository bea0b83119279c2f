#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Re-derives Planck's radiance and the plotted curve with exact rational arithmetic.

Every intermediate is rounded explicitly, the way the program's steps fix it: arithmetic
in x87 extended precision (64-bit mantissa), the values stored as float rounded to
single precision, powers through the C library's pow on double arguments (math.pow
calls the same libm), the Planck exponent rounded to double. Nothing here reuses the
C++ code, so a fault in either side shows up as a difference.

  derive_spectrum.py points T [T ...]      the curve points (x,y ...) for each T
  derive_spectrum.py radiance LAMBDA T     SpectralRadiance as exact value and hex float
  derive_spectrum.py double-mapping        temperatures whose curve changes when the
                                           pixel mapping is formed in double precision
  derive_spectrum.py compare DRIVER        runs DRIVER (the C++ curves and radiances for
                                           every T in 300..2000) and compares them; a
                                           command before it (an emulator, for a cross
                                           build) runs it: compare qemu-aarch64 ... DRIVER

The curves are drawn at the plot's height: compare takes it from the driver, which
prints it first; points and double-mapping from the main window's stored layout
(support/main_window.py, which builds layout_dump where CTest has not named one).
"""

import concurrent.futures
import math
import os
import subprocess
import sys
from fractions import Fraction

# --- rounding to the three binary formats (round to nearest, ties to even) ---------


def _round(q, bits, emin):
    """q rounded to `bits` significant bits; below 2**emin the spacing stays fixed
    (gradual underflow), so tiny values become denormals or 0."""
    if q == 0:
        return Fraction(0)
    n, d = q.numerator, q.denominator
    negative = n < 0
    n = -n if negative else n
    e = n.bit_length() - d.bit_length()  # floor(log2(n/d)) is e or e - 1
    if (n << -e if e < 0 else n) < (d << e if e > 0 else d):
        e -= 1
    quantum = max(e, emin) - (bits - 1)
    num, den = (n << -quantum, d) if quantum < 0 else (n, d << quantum)
    m, r = divmod(num, den)
    if 2 * r > den or (2 * r == den and m & 1):
        m += 1
    if negative:
        m = -m
    return Fraction(m, 1 << -quantum) if quantum < 0 else Fraction(m << quantum)


def ext(q):
    """x87 extended: 64-bit mantissa."""
    return _round(q, 64, -16382)


def dbl(q):
    return _round(q, 53, -1022)


def flt(q):
    return _round(q, 24, -126)


def cpow(base, exponent):
    """The C library's pow on double arguments, result exact as a rational."""
    return Fraction(math.pow(float(base), float(exponent)))


def trunc(q):
    return math.trunc(q)


# --- constants, each in the precision it is held in --------------------------------

PLANCK_H = flt(Fraction("6.625e-34"))        # float literal, widened
LIGHT_C = Fraction(300000000)                # exact
BOLTZMANN_K = flt(Fraction("1.38e-23"))      # float literal, widened
EULER_E = Fraction(2.718281828459045)        # double
SIGMA = Fraction(5.67e-8)                    # double
WIEN_B = Fraction(2900)                      # float, exact

STEP = Fraction(0.1)                         # the double literal 0.1
START_X_SCALE, START_Y_SCALE = Fraction(10), Fraction(3)
X_SCALE, Y_SCALE = Fraction(35), Fraction(2.8)  # doubles


def wien_peak(T):
    return ext(WIEN_B / T)


def total_emittance(T):
    return ext(cpow(T, 4.0) * SIGMA)


class Sample:
    """The temperature-independent part of the radiance at one wavelength."""

    def __init__(self, lam):
        self.lam = lam
        metres = flt(ext(cpow(10.0, -6.0) * lam))
        self.nu = flt(ext(LIGHT_C / metres))
        a = ext(ext(PLANCK_H * 2) * cpow(self.nu, 3.0))
        self.a = ext(a / cpow(LIGHT_C, 2.0))
        self.h_nu_over_k = ext(ext(PLANCK_H * self.nu) / BOLTZMANN_K)

    def radiance(self, T):
        x = dbl(ext(self.h_nu_over_k / T))
        denominator = ext(cpow(EULER_E, x) - 1)
        return flt(ext(self.a * ext(1 / denominator)))


def spectral_radiance(lam, T):
    return Sample(flt(Fraction(lam))).radiance(Fraction(T))


FIRST_WAVELENGTH = Fraction(0.5)


def _wavelengths():
    lam = FIRST_WAVELENGTH
    out = []
    while lam < 20:
        out.append(lam)
        lam = flt(ext(lam + STEP))  # exact in extended, then stored as float
    return out


SAMPLES = [Sample(lam) for lam in _wavelengths()]
RADIANCE_SCALE = cpow(10.0, 11.0)


def map_x(lam, scale, rnd):
    return trunc(rnd(lam * scale))


def map_y(b, scale, rnd, height):
    return trunc(rnd(height - rnd(rnd(RADIANCE_SCALE * b) * scale)))


def curve(T, height, rnd=ext):
    """Pen start followed by the curve's points on a plot `height` rows high, and the
    radiance of every sample; `rnd` is the precision the pixel mapping is formed in."""
    T = Fraction(T)
    points, radiances = [], []
    for s in SAMPLES:
        b = s.radiance(T)
        radiances.append(b)
        if s.lam == FIRST_WAVELENGTH:
            points.append((map_x(s.lam, START_X_SCALE, rnd), map_y(b, START_Y_SCALE, rnd, height)))
        points.append((map_x(s.lam, X_SCALE, rnd), map_y(b, Y_SCALE, rnd, height)))
    return points, radiances


def polyline(T, height, rnd=ext):
    return curve(T, height, rnd)[0]


def stored_plot_height():
    """The plot's height in the main window's stored layout."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    sys.path.insert(0, os.path.join(root, "tests", "support"))
    import main_window
    main_window.build_layout_dump(root)
    return main_window.PLOT[3]


def format_points(points):
    return " ".join(f"{x},{y}" for x, y in points)


# --- commands ----------------------------------------------------------------------


def cmd_points(args):
    height = stored_plot_height()
    for t in args:
        print(f"{int(t)}: {format_points(polyline(int(t), height))}")


def cmd_radiance(args):
    b = spectral_radiance(float(args[0]), int(args[1]))
    print(f"{float(b)!r} {float(b).hex()}")


def cmd_double_mapping(args):
    first, last = (int(args[0]), int(args[1])) if args else (300, 2000)
    height = stored_plot_height()
    for t in range(first, last + 1):
        extended, double = polyline(t, height, ext), polyline(t, height, dbl)
        moved = [(i, e, d) for i, (e, d) in enumerate(zip(extended, double)) if e != d]
        if moved:
            print(f"{t}: " + "  ".join(f"#{i} ext {e[0]},{e[1]} dbl {d[0]},{d[1]}"
                                      for i, e, d in moved))


def _expected(t, height):
    """Curve points as text and radiances as floats (exact: they are floats)."""
    points, radiances = curve(t, height)
    return format_points(points), [float(b) for b in radiances]


def _self_check():
    """The rounding helpers against Python's own (correctly rounded) double conversion
    and the float constants against their known widened values."""
    for q in (Fraction(1, 3), Fraction(2, 3 * 2**1070), Fraction(10**30 + 1, 7)):
        assert dbl(q) == Fraction(float(q)), q
    third = ext(Fraction(1, 3))
    assert third.denominator == 2**65 and third.numerator == 0xaaaaaaaaaaaaaaab
    assert flt(Fraction(1, 2**150)) == 0                      # half the smallest denormal
    assert flt(Fraction(3, 2**151)) == Fraction(1, 2**149)
    assert float(PLANCK_H) == 6.624999835868024e-34
    assert float(BOLTZMANN_K) == 1.3799999776634377e-23
    assert len(SAMPLES) == 195 and float(SAMPLES[-1].lam) == 19.900039672851562


def cmd_compare(args):
    """Feeds the sample wavelengths to the driver, which answers with the plot's height
    ('height H'), then for every T in 300..2000 with 'curve T: x,y ...' (SpectrumPolyline)
    and 'radiance T: b ...' (SpectralRadiance at those wavelengths, hex floats), and
    checks both."""
    _self_check()
    wavelengths = "".join(f"{float(s.lam).hex()}\n" for s in SAMPLES)
    run = subprocess.run(args, input=wavelengths, capture_output=True, text=True,
                         check=True)
    first, *lines = run.stdout.splitlines() or [""]
    label, _, height = first.partition(" ")
    if label != "height" or not height.isdigit():
        print(f"driver printed {first[:40]!r} first, expected the plot's height")
        return 1
    height = int(height)
    temperatures = range(300, 2001)
    if len(lines) != 2 * len(temperatures):
        print(f"driver printed {len(lines)} lines of curves and radiances, expected {2 * len(temperatures)}")
        return 1
    # The derivation is the slow part: spread the temperatures over the cores.
    with concurrent.futures.ProcessPoolExecutor(os.cpu_count()) as pool:
        expected = list(pool.map(_expected, temperatures, [height] * len(temperatures), chunksize=25))
    failures = 0
    for t, curve_line, radiance_line, (points, radiances) in zip(
            temperatures, lines[0::2], lines[1::2], expected):
        problems = []
        label, _, got = curve_line.partition(":")
        if label != f"curve {t}":
            problems.append(f"unexpected line {curve_line[:40]!r}")
        elif got.split() != points.split():
            got = got.split()
            want = points.split()
            problems.append(f"{len(got)} points, expected {len(want)}")
            problems += [f"point {i}: {g}, expected {w}"
                         for i, (g, w) in enumerate(zip(got, want)) if g != w]
        label, _, got = radiance_line.partition(":")
        if label != f"radiance {t}":
            problems.append(f"unexpected line {radiance_line[:40]!r}")
        else:
            got = [float.fromhex(v) for v in got.split()]
            if len(got) != len(radiances):
                problems.append(f"{len(got)} radiances, expected {len(radiances)}")
            problems += [f"radiance at {float(s.lam)}: {g.hex()}, expected {w.hex()}"
                         for s, g, w in zip(SAMPLES, got, radiances) if g != w]
        if problems:
            failures += 1
            if failures <= 5:
                print(f"T = {t}:\n  " + "\n  ".join(problems[:10]))
    print(f"{len(temperatures)} temperatures compared, {failures} differ")
    return 1 if failures else 0


def main(argv):
    commands = {"points": cmd_points, "radiance": cmd_radiance,
                "double-mapping": cmd_double_mapping, "compare": cmd_compare}
    if len(argv) < 2 or argv[1] not in commands:
        print(__doc__)
        return 2
    return commands[argv[1]](argv[2:]) or 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
