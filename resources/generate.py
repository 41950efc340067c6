#!/usr/bin/env python3
"""Makes the files in generated/ and the pictures of the user guide from their sources in art/ and welcome/.

The results are committed, so the build needs none of this. To run it, install
librsvg2-bin, imagemagick, gifsicle, fonts-liberation and fonts-urw-base35.
"""

import math
import struct
import subprocess
import tempfile
from pathlib import Path
from string import Template

HERE = Path(__file__).resolve().parent
ART = HERE / "art"
OUT = HERE / "generated"
GUIDE_OUT = HERE.parent / "examples" / "guide" / "images"

BITMAPS = [
    "browser-menu", "browser-toolbar", "buttons", "converter-toolbar", "entry-states", "information",
    "maker-menu", "maker-toolbar", "open-button", "option-pages", "splash", "viewer-toolbar",
]
GUIDE_PICTURES = [
    "editor", "entry-states", "guide-book-window", "guide-folder-to-book", "guide-maker-window", "maker-toolbar",
    "option-pages", "viewer-toolbar",
]
WELCOME_PAGES = {"index.htm": "utf-8", "indexs.htm": "gb2312", "indext.htm": "big5"}


def run(*command, stdin=None):
    return subprocess.run([str(word) for word in command], input=stdin, stdout=subprocess.PIPE, check=True).stdout


def render(svg, *options):
    """A PNG file from SVG text, which may refer to the files in art/."""
    with tempfile.NamedTemporaryFile("w", dir=ART, suffix=".svg") as source:
        source.write(svg)
        source.flush()
        return run("rsvg-convert", *options, source.name)


def art(name):
    return (ART / f"{name}.svg").read_text()


# Icons and cursors


def rows_upwards(png, size):
    """The (blue, green, red, alpha) pixels of a square picture, in the row order of a bitmap."""
    pixels = list(struct.iter_unpack("4B", run("convert", "png:-", "-depth", 8, "bgra:-", stdin=png)))
    return [pixels[y * size:(y + 1) * size] for y in reversed(range(size))]


def bitmap(rows, depth, palette, pixels):
    size = len(rows)
    mask = b""
    for row in rows:
        bits = "".join("1" if alpha == 0 else "0" for *_, alpha in row).ljust(math.ceil(size / 32) * 32, "0")
        mask += int(bits, 2).to_bytes(len(bits) // 8, "big")
    header = struct.pack("<IiiHHII16x", 40, size, 2 * size, 1, depth, 0, len(pixels) + len(mask))
    return header + palette + pixels + mask


def true_color_bitmap(rows):
    return bitmap(rows, 32, b"", bytes(channel for row in rows for pixel in row for channel in pixel))


def indexed_bitmap(rows):
    colors = sorted({pixel[:3] for row in rows for pixel in row} | {(0, 0, 0)})
    assert len(colors) <= 256 and all(pixel[3] in (0, 255) for row in rows for pixel in row)
    palette = b"".join(bytes(color) + b"\0" for color in colors).ljust(1024, b"\0")
    return bitmap(rows, 8, palette, bytes(colors.index(pixel[:3]) for row in rows for pixel in row))


def icon_file(kind, images, fields):
    """`fields` are planes and depth for an icon (kind 1), and the hot spot for a cursor (kind 2)."""
    directory = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    for size, image in images.items():
        directory += struct.pack("<BBxxHHII", size % 256, size % 256, *fields, len(image), offset)
        offset += len(image)
    return directory + b"".join(images.values())


def program_icon(name):
    small = f'<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><use href="{name}.svg#small"/></svg>'
    images = {}
    for size in (16, 24, 32, 48, 64, 128):
        png = render(small if size == 16 else art(name), "--width", size)
        images[size] = png if size > 64 else true_color_bitmap(rows_upwards(png, size))
    return icon_file(1, images, (1, 32))


# Brand pictures: each function gives the values in its SVG for a moment t of the loop, from 0 to 1.


def phase(t, start, end):
    """From 0 to 1 between two moments, gently at both ends."""
    return (1 - math.cos(math.pi * min(max((t - start) / (end - start), 0), 1))) / 2


def writing(t):
    done, back = phase(t, 0.25, 0.8), phase(t, 0.08, 0.25)
    # The loop starts with the finished line, because its first frame is also the still picture.
    if t < 0.25:
        return dict(x=25 - 21 * back, y=20 - 2 * math.sin(math.pi * back), written=26, ink=1 - back)
    return dict(x=4 + 21 * done, y=20 - 1.5 * math.sin(6 * math.pi * done), written=4 + 22 * done, ink=1)


def reading(t):
    angle = math.pi * phase(t, 0.45, 0.95)
    x, y = 20 + 12.5 * math.cos(angle), 5.5 - 4 * math.sin(angle)
    return dict(x=x, y=y, bend=20 + 0.4 * (x - 20), low=y + 14, leaf=min(1, 4 * math.sin(angle)))


def monogram(t):
    return dict(x=-18 + 68 * phase(t, 0.4, 1))


def shelf(t):
    starts = {book: 0.3 + 0.09 * i for i, book in enumerate("abcde")}
    return {book: round(3 * math.sin(math.pi * phase(t, start, start + 0.3))) for book, start in starts.items()}


def globe(t):
    values = {}
    for i, meridian in enumerate("abc"):
        bulge = -9.5 * math.cos(math.pi * (i + (t + 0.5) % 1) / 3)
        values |= {meridian: abs(bulge), f"s{meridian}": int(bulge > 0)}
    return values


def brand(motion, frame_count=40):
    """The player knows no transparency, and gives a delay of 10 the same 100 ms as other programs do."""
    template = Template(art(f"brand-{motion.__name__}"))
    with tempfile.TemporaryDirectory() as folder:
        frames = [Path(folder, f"{number}.png") for number in range(frame_count)]
        for number, frame in enumerate(frames):
            values = {name: f"{value:.3g}" for name, value in motion(number / frame_count).items()}
            frame.write_bytes(render(template.substitute(values)))
        gif = run("convert", "-delay", 10, "-loop", 0, *frames, "-alpha", "off", "gif:-")
    return run("gifsicle", "--no-warnings", "--colors", 64, stdin=gif)


def resources():
    files = {f"{name}.png": render(art(name)) for name in BITMAPS}
    files["book.ico"] = icon_file(1, {32: indexed_bitmap(rows_upwards(render(art("book")), 32))}, (0, 0))
    files["hand.cur"] = icon_file(2, {32: true_color_bitmap(rows_upwards(render(art("hand")), 32))}, (9, 2))
    for name in ("editor", "browser"):
        files[f"{name}.ico"] = program_icon(name)
    for motion in (writing, reading, monogram, shelf, globe):
        files[f"brand-{motion.__name__}.gif"] = brand(motion)
    files["banner.jpg"] = run("convert", "png:-", "-quality", 94, "-strip", "jpg:-", stdin=render(art("banner")))

    # A page is served as one resource, so the style sheet and the script go inside it.
    shared = {name: (HERE / "welcome" / f"welcome.{name}").read_text() for name in ("css", "js")}
    for name, charset in WELCOME_PAGES.items():
        page = Template((HERE / "welcome" / name).read_text(encoding="utf-8"))
        files[name] = page.substitute(shared, charset=charset).encode(charset)
    return files


def guide_pictures():
    """At twice their size, so that they stay sharp when the reader zooms in."""
    return {f"{name.removeprefix('guide-')}.png": render(art(name), "--zoom", 2) for name in GUIDE_PICTURES}


def write(folder, files):
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    write(OUT, resources())
    write(GUIDE_OUT, guide_pictures())
