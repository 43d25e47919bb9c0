#!/usr/bin/env python3
"""Draws every image of the game into assets/images and assets/ads.

Each module's images() yields (name, frames). A single frame is written as <name>.svg, several as
<name>.0.svg, <name>.1.svg and so on.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import ads
import buttons
import clock
import pieces
import screens

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def write_folder(folder, modules):
    """Makes the modules' images the only ones in the folder."""
    files = {}
    for module in modules:
        for name, frames in module.images():
            for index, frame in enumerate(frames):
                stem = f"{name}.{index}" if len(frames) > 1 else name
                files[folder / f"{stem}.svg"] = frame
    folder.mkdir(parents=True, exist_ok=True)
    for stale in set(folder.glob("*.svg")) - files.keys():
        stale.unlink()
    for file, text in files.items():
        file.write_text(text, encoding="utf-8")
    print(f"{folder.name}: {len(files)} files")


if __name__ == "__main__":
    write_folder(ASSETS / "images", [screens, pieces, clock, buttons])
    write_folder(ASSETS / "ads", [ads])
