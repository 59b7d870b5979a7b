#!/usr/bin/env python3
"""Draws the nine prompt cursors 145-153 with ImageMagick and writes them as .cur files.

Each is 32 x 32, 24-bit colour with a 1-bit transparency mask, hot spot at (0, 0).
Run from anywhere:  python3 resources/cursors/make_prompt_cursors.py [--png DIR]
With --png, also writes an 8x enlarged PNG of each for looking at.
Needs ImageMagick (convert) and the font of fonts-wqy-microhei.
"""
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
SIZE = 32

# The standard arrow pointer, small enough to leave the lower right to the text.
ARROW = "polygon 0,0 0,13 3,10 6,15 8,14 5,9 9,9"
CYAN = "#00e5ff"


def text_prompt(line1, line2, colour):
    return [
        "-fill", "white", "-stroke", colour, "-strokewidth", "1",
        "-draw", "rectangle 8,8 31,31",
        "-fill", "white", "-stroke", "black", "-draw", ARROW,
        "-stroke", "none", "-fill", colour, "-font", FONT, "-pointsize", "11",
        "+antialias", "-antialias",  # the text is smoothed against the white box
        "-annotate", "+9+19", line1,
        "-annotate", "+9+30", line2,
    ]


def vertical_arrow(x, up):
    """A cyan arrow 15 wide and 30 high with its left edge at x, outlined in black."""
    pts = [(7, 0), (14, 8), (10, 8), (10, 30), (4, 30), (4, 8), (0, 8)]
    if not up:
        pts = [(px, 30 - py) for px, py in pts]
    pts = " ".join(f"{x + px},{1 + py}" for px, py in pts)
    return ["-fill", CYAN, "-stroke", "black", "-strokewidth", "1", "-draw", f"polygon {pts}"]


def reload_mark():
    """A grey circular arrow in the right half."""
    return [
        "-fill", "none", "-stroke", "#707070", "-strokewidth", "2",
        "-draw", "arc 18,11 30,23 -60,210",
        "-fill", "#707070", "-stroke", "none",
        "-draw", "polygon 24,7 30,10 24,13",
    ]


def back_with_cross():
    """A cyan left arrow with a black cross above it, in the right half."""
    return [
        "-fill", CYAN, "-stroke", "black", "-strokewidth", "1",
        "-draw", "polygon 17,20 23,14 23,17 31,17 31,23 23,23 23,26",
        "-stroke", "black", "-strokewidth", "2",
        "-draw", "line 21,3 28,10", "-draw", "line 28,3 21,10",
    ]


CURSORS = {
    145: text_prompt("网址", "导航", "#008a00"),
    146: text_prompt("选词", "搜索", "#0040e0"),
    147: text_prompt("请稍", "等！", "#e00000"),
    148: vertical_arrow(1, up=False) + back_with_cross(),
    149: vertical_arrow(1, up=True) + reload_mark(),
    150: vertical_arrow(1, up=False) + reload_mark(),
    151: vertical_arrow(1, up=True) + back_with_cross(),
    152: vertical_arrow(9, up=True),
    153: vertical_arrow(9, up=False),
}


def render(draw):
    """RGBA bytes of the drawing, rows from the top."""
    cmd = ["convert", "-size", f"{SIZE}x{SIZE}", "xc:none", "+antialias"] + draw + ["-depth", "8", "rgba:-"]
    data = subprocess.run(cmd, check=True, capture_output=True).stdout
    assert len(data) == SIZE * SIZE * 4, len(data)
    return data


def cur_file(rgba, hot_x=0, hot_y=0):
    """An ICO container of type 2 (cursor) with one 32 x 32 24-bit image and its AND mask."""
    xor_rows, and_rows = [], []
    for y in range(SIZE - 1, -1, -1):  # bottom-up
        xor, bits = bytearray(), 0
        for x in range(SIZE):
            r, g, b, a = rgba[(y * SIZE + x) * 4:(y * SIZE + x) * 4 + 4]
            opaque = a >= 128
            xor += bytes((b, g, r)) if opaque else b"\0\0\0"
            bits = (bits << 1) | (0 if opaque else 1)
        xor_rows.append(bytes(xor))  # 96 bytes: already a multiple of 4
        and_rows.append(struct.pack(">I", bits))
    pixels = b"".join(xor_rows) + b"".join(and_rows)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    image = header + pixels
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, hot_x, hot_y, len(image), 6 + 16)
    return struct.pack("<HHH", 0, 2, 1) + entry + image


def main():
    png_dir = sys.argv[sys.argv.index("--png") + 1] if "--png" in sys.argv else None
    for rid, draw in CURSORS.items():
        rgba = render(draw)
        with open(os.path.join(HERE, f"prompt_{rid}.cur"), "wb") as f:
            f.write(cur_file(rgba))
        if png_dir:
            os.makedirs(png_dir, exist_ok=True)
            subprocess.run(["convert", "-size", f"{SIZE}x{SIZE}", "-depth", "8", "rgba:-",
                            "-background", "#c0c0c0", "-flatten", "-scale", "800%",
                            os.path.join(png_dir, f"prompt_{rid}.png")], input=rgba, check=True)


if __name__ == "__main__":
    main()
