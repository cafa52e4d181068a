#!/usr/bin/env python3
"""Draws the flag pictures of the shipped languages into data/LANGUAGE.

Each picture is a 48 x 48 24-bit BMP: the flag in the middle, framed in dark
grey, on a margin of magenta. The options dialog takes the colour of the
bottom-left pixel as transparent, so the margin vanishes and no colour of a
flag may be magenta.
"""
import pathlib
import struct

SIZE = 48
MARGIN = (255, 0, 255)
FRAME = (64, 64, 64)
LEFT, TOP, WIDTH, HEIGHT = 4, 10, 40, 28  # the flag including its frame


def vertical(*colours):
    return lambda x, y: colours[x * len(colours) // WIDTH]


def horizontal(*colours):
    return lambda x, y: colours[y * len(colours) // HEIGHT]


def spain(x, y):
    red, yellow = (170, 21, 27), (241, 191, 0)
    return yellow if HEIGHT // 4 <= y < HEIGHT - HEIGHT // 4 else red


def st_george(x, y):
    red, white = (206, 17, 36), (255, 255, 255)
    return red if abs(2 * x - WIDTH + 1) <= 5 or abs(2 * y - HEIGHT + 1) <= 5 else white


def blank(x, y):
    return (230, 230, 230) if (x // 4 + y // 4) % 2 else (200, 200, 200)


FLAGS = {
    "Deutsch": horizontal((0, 0, 0), (221, 0, 0), (255, 206, 0)),
    "Italiano": vertical((0, 146, 70), (255, 255, 255), (206, 43, 55)),
    "Français": vertical((0, 35, 149), (255, 255, 255), (237, 41, 57)),
    "Español": spain,
    "English": st_george,
    "DefaultFlag": blank,
}


def pixel(draw, x, y):
    fx, fy = x - LEFT, y - TOP
    if not (0 <= fx < WIDTH and 0 <= fy < HEIGHT):
        return MARGIN
    if fx in (0, WIDTH - 1) or fy in (0, HEIGHT - 1):
        return FRAME
    return draw(fx, fy)


def bmp(draw):
    row_bytes = SIZE * 3  # 144: already a multiple of four
    rows = []
    for y in reversed(range(SIZE)):  # bottom-up
        row = bytearray()
        for x in range(SIZE):
            r, g, b = pixel(draw, x, y)
            row += bytes((b, g, r))
        rows.append(bytes(row))
    image = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    assert len(image) == row_bytes * SIZE
    return header + info + image


def main():
    folder = pathlib.Path(__file__).resolve().parents[2] / "data" / "LANGUAGE"
    for name, draw in FLAGS.items():
        (folder / f"{name}.bmp").write_bytes(bmp(draw))


if __name__ == "__main__":
    main()
