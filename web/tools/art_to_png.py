#!/usr/bin/env python3
"""Turns the game's committed pictures into the PNG files of the browser edition.

art_to_png.py ASSETS OUT writes into OUT:
  tiles.png, tiles@2x.png  the 28 tile pictures side by side, in the order mai 1..9, pai 1..9,
                           sai 1..9, paiura (the back), from assets/*.bmp and *@2x.bmp;
  warning.png, info.png, bulb.png and their @2x  the three icons: the 32 x 32 picture of each
                           .ico file, and the committed @2x PNG as it is.
The pixels are copied unchanged: a tile on the page is the desktop's picture, byte for byte.
Only the standard library is used.
"""
import struct
import sys
import zlib
from pathlib import Path

SUITS = ("mai", "pai", "sai")
ICONS = ("warning", "info", "bulb")


def png(width, height, rows, alpha):
    """A PNG of 8-bit RGB or RGBA rows (bytes objects, top row first)."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    colour = 6 if alpha else 2
    header = struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def read_bmp(path):
    """Width, height and top-down RGB rows of an uncompressed 24-bit bitmap file."""
    data = path.read_bytes()
    if data[:2] != b"BM":
        raise ValueError(f"{path}: not a bitmap file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, planes, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits != 24 or compression != 0 or planes != 1:
        raise ValueError(f"{path}: not an uncompressed 24-bit bitmap")
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        start = offset + y * stride
        bgr = data[start:start + width * 3]
        rows.append(bytes(c for x in range(width) for c in bgr[3 * x:3 * x + 3][::-1]))
    if height > 0:  # bottom-up
        rows.reverse()
    return width, abs(height), rows


def read_ico_32(path):
    """The 32 x 32 picture of an icon file as top-down RGBA rows (4 or 8 bits with a palette,
    or 24 or 32 bits), its mask giving the transparent pixels."""
    data = path.read_bytes()
    count = struct.unpack_from("<H", data, 4)[0]
    for i in range(count):
        w, h, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        if (w or 256) == 32 and (h or 256) == 32:
            break
    else:
        raise ValueError(f"{path}: no 32 x 32 picture")
    header = struct.unpack_from("<IiiHHI", data, offset)
    bits = header[4]
    used = struct.unpack_from("<I", data, offset + 32)[0]
    colours = used or (1 << bits if bits <= 8 else 0)
    palette_at = offset + header[0]
    palette = [data[palette_at + 4 * k:palette_at + 4 * k + 3][::-1] for k in range(colours)]
    pixels_at = palette_at + 4 * colours
    stride = ((32 * bits + 31) // 32) * 4
    mask_at = pixels_at + stride * 32
    mask_stride = 4
    rows = []
    for y in range(32):
        line = data[pixels_at + (31 - y) * stride:][:stride]
        mask = data[mask_at + (31 - y) * mask_stride:][:mask_stride]
        out = bytearray()
        for x in range(32):
            if bits == 4:
                rgb = palette[(line[x // 2] >> (4 if x % 2 == 0 else 0)) & 15]
            elif bits == 8:
                rgb = palette[line[x]]
            else:
                step = bits // 8
                rgb = line[step * x:step * x + 3][::-1]
            clear = (mask[x // 8] >> (7 - x % 8)) & 1
            out += rgb + (b"\x00" if clear else b"\xff")
        rows.append(bytes(out))
    return rows


def atlas(assets, suffix):
    names = [f"{s}{v}" for s in SUITS for v in range(1, 10)] + ["paiura"]
    pictures = [read_bmp(assets / f"{n}{suffix}.bmp") for n in names]
    width, height = pictures[0][0], pictures[0][1]
    for (w, h, _), n in zip(pictures, names):
        if (w, h) != (width, height):
            raise ValueError(f"{n}{suffix}.bmp: {w} x {h}, not {width} x {height}")
    rows = [b"".join(p[2][y] for p in pictures) for y in range(height)]
    return png(width * len(pictures), height, rows, alpha=False)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: art_to_png.py ASSETS OUT\n")
        return 2
    assets, out = Path(argv[1]), Path(argv[2])
    out.mkdir(parents=True, exist_ok=True)
    (out / "tiles.png").write_bytes(atlas(assets, ""))
    (out / "tiles@2x.png").write_bytes(atlas(assets, "@2x"))
    for name in ICONS:
        (out / f"{name}.png").write_bytes(png(32, 32, read_ico_32(assets / f"{name}.ico"), True))
        (out / f"{name}@2x.png").write_bytes((assets / f"{name}@2x.png").read_bytes())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
