# SPDX-License-Identifier: MIT
"""Screenshots of a test desktop and what the tests read from them: the pixels of a
rectangle, a screenshot taken once drawing is done, and where two pictures differ."""

from harness import Failure, check, wait_for


class Screenshot:
    """The root window as 8-bit RGB, from ImageMagick's import."""

    def __init__(self, data):
        # Binary PPM: "P6", width, height, maxval, then one whitespace byte and the pixels.
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        check(fields[0] == b"P6" and fields[3] == b"255", f"unexpected screenshot format {fields}")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:pos + 1 + self.width * self.height * 3]
        check(len(self.pixels) == self.width * self.height * 3, "short screenshot")

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def crop(self, x, y, width, height):
        """Rows of raw RGB bytes of a rectangle."""
        return [bytes(self.pixels[((y + row) * self.width + x) * 3:((y + row) * self.width + x + width) * 3])
                for row in range(height)]

    def count(self, rgb, x, y, width, height):
        """Pixels of exactly this colour in a rectangle, and the columns they occupy."""
        target = bytes(rgb)
        n = 0
        columns = set()
        for line in self.crop(x, y, width, height):
            i = line.find(target)
            while i >= 0:
                if i % 3 == 0:
                    n += 1
                    columns.add(i // 3)
                    i = line.find(target, i + 3)
                else:
                    i = line.find(target, i + 1)
        return n, columns


def settled_screenshot(desk, timeout=10, region=None, what="the screen to finish drawing", changed_from=None):
    """A screenshot once painting is done: the first that shows the same as the one before
    (in region, x, y, width, height, where one is given), and, with changed_from (what
    an earlier one showed there), something else than that."""
    previous = None

    def settled():
        nonlocal previous
        shot = desk.screenshot()
        now = shot.pixels if region is None else shot.crop(*region)
        same = now == previous and now != changed_from
        previous = now
        return shot if same else None
    return wait_for(settled, timeout, what, interval=0.1)


def blown_up(rows, n):
    """Rows of RGB bytes (as Screenshot.crop gives them), each pixel made n x n."""
    out = []
    for row in rows:
        wide = b"".join(row[i:i + 3] * n for i in range(0, len(row), 3))
        out.extend([wide] * n)
    return out


def dark_pixels(rows, below):
    """How many pixels of rows (as Screenshot.crop gives them) have no channel as bright as
    below: text, mostly."""
    return sum(1 for row in rows for i in range(0, len(row), 3) if max(row[i:i + 3]) < below)


def check_same_pixels(rows, reference, what, origin=(0, 0), expected=None):
    """Fails, saying how many pixels differ and within which rectangle, unless rows show
    what reference shows (both as Screenshot.crop gives them). expected, if given, maps a
    reference pixel (3 bytes) to the one wanted in its place. origin: where the rows begin
    in the window, for the message."""
    bad = []
    for y, (row, theirs) in enumerate(zip(rows, reference)):
        if expected is None and row == theirs:
            continue
        for i in range(0, len(row), 3):
            wanted = theirs[i:i + 3] if expected is None else expected(theirs[i:i + 3])
            if row[i:i + 3] != wanted:
                bad.append((i // 3, y))
    if bad:
        total = sum(len(row) // 3 for row in rows)
        xs = [origin[0] + x for x, _ in bad]
        ys = [origin[1] + y for _, y in bad]
        raise Failure(f"{len(bad)} of {total} pixels differ from {what}, within window "
                      f"x {min(xs)}..{max(xs)}, y {min(ys)}..{max(ys)}")


def luminance(rgb):
    """WCAG's relative luminance of an sRGB colour."""
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)
