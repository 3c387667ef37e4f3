#!/usr/bin/env python3
"""Draws the built-in poster, the picture a video clip without a poster of its own shows, and
writes it as the C++ source components/fmt-pptx/fmt_pptx/parts/builtin_poster.cpp.

Run by hand when the image is to be drawn again:

    tools/builtin_poster.py components/fmt-pptx/fmt_pptx/parts/builtin_poster.cpp

The image is a 320 x 180 PNG, 8-bit RGB without alpha: dark grey 262626, a grey 4A4A4A disc of
the pixels closer than 34 to the centre pixel (160, 90), and on it a light F2F2F2 play triangle
whose left edge is the column x = 150 from row 74 to row 106 and whose tip is the pixel (178, 90).
The reader recognises the poster by these exact bytes, so the output must not change by accident:
the encoding is fixed (filter 0 on every row, zlib level 9).
"""
import struct
import sys
import zlib

W, H = 320, 180
BACK, DISC, MARK = b"\x26\x26\x26", b"\x4a\x4a\x4a", b"\xf2\xf2\xf2"


def pixel(x, y):
    if (x - 160) ** 2 + (y - 90) ** 2 >= 34 ** 2:
        return BACK
    # The triangle narrows from 16 rows either side of row 90 at x = 150 to none at x = 178.
    if 150 <= x <= 178 and abs(y - 90) * 28 <= (178 - x) * 16:
        return MARK
    return DISC


def png():
    rows = b"".join(b"\x00" + b"".join(pixel(x, y) for x in range(W)) for y in range(H))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main():
    data = png()
    lines = []
    for i in range(0, len(data), 16):
        lines.append("    " + ", ".join("0x%02x" % b for b in data[i:i + 16]) + ",")
    source = (
        "// Written by tools/builtin_poster.py; do not edit by hand.\n"
        '#include "fmt_pptx/parts/builtin_poster.hpp"\n\n'
        "#include <array>\n\n"
        "namespace fmt_pptx::parts {\n\n"
        "namespace {\n\n"
        "constexpr std::array<unsigned char, %d> kPoster{\n%s\n};\n\n"
        "}  // namespace\n\n"
        "std::string_view builtin_poster() {\n"
        "  return {reinterpret_cast<const char*>(kPoster.data()), kPoster.size()};\n"
        "}\n\n"
        "}  // namespace fmt_pptx::parts\n" % (len(data), "\n".join(lines)))
    with open(sys.argv[1], "w") as out:
        out.write(source)


if __name__ == "__main__":
    main()
