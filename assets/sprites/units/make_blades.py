#!/usr/bin/env python3
"""Draws the glowing-blade pictures of the team colours (one per colour of the colour table, same order as
assets/materials/TeamColor*.json): a white core fading into the colour's glow. Standard library only:
    python3 assets/sprites/units/make_blades.py
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "ui"))
from make_sprites import write_png  # noqa: E402  (one PNG writer for every generated picture)

MATERIALS = os.path.join(HERE, "..", "..", "materials")
W, H = 16, 96


def blade(colour):
    px = bytearray(W * H * 4)
    for y in range(H):
        for x in range(W):
            # distance from the blade's axis, with rounded ends
            dx = abs(x + 0.5 - W / 2) / (W / 2)
            dy = max(0.0, abs(y + 0.5 - H / 2) - (H / 2 - W / 2)) / (W / 2)
            d = math.hypot(dx, dy)
            core = max(0.0, 1.0 - d / 0.35)
            glow = max(0.0, 1.0 - d) ** 1.5
            rgb = [min(255, round(255 * (c * glow + core))) for c in colour[:3]]
            a = min(255, round(255 * max(glow, core)))
            px[(y * W + x) * 4:(y * W + x) * 4 + 4] = bytes(rgb + [a])
    return px


def main():
    i = 0
    while os.path.exists(os.path.join(MATERIALS, f"TeamColor{i}.json")):
        with open(os.path.join(MATERIALS, f"TeamColor{i}.json")) as f:
            colour = json.load(f)["color"]
        write_png(os.path.join(HERE, f"Blade{i}.png"), W, H, blade(colour))
        i += 1


if __name__ == "__main__":
    main()
