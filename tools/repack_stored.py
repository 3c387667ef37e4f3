#!/usr/bin/env python3
"""Repacks a ZIP package with every entry Stored (not compressed), so that a fuzzer's mutations of
the file reach the XML inside instead of breaking the compressed streams.

    tools/repack_stored.py in.pptx out.pptx

Entries keep their names and order; their time is set to 1980-01-01 00:00:00.
"""
import sys
import zipfile


def main():
    with zipfile.ZipFile(sys.argv[1]) as src, zipfile.ZipFile(sys.argv[2], "w", zipfile.ZIP_STORED) as out:
        for info in src.infolist():
            out.writestr(zipfile.ZipInfo(info.filename, date_time=(1980, 1, 1, 0, 0, 0)), src.read(info.filename))


if __name__ == "__main__":
    main()
