#!/usr/bin/env python3
"""Draws the battle screen's pictures: unit icons, the button frame and the lock. White shapes on transparent
ground, so that each UI image tints them with its colour. Standard library only; run from anywhere:
    python3 assets/sprites/ui/make_sprites.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SS = 4  # supersamples per axis


def write_png(path, w, h, rgba):
    raw = b"".join(b"\x00" + bytes(rgba[y * w * 4:(y + 1) * w * 4]) for y in range(h))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# Shapes are signed distance functions in picture units (0..1 across, y down); inside is negative.
def seg(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy or 1e-9)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - w


def box(x0, y0, x1, y1, rad=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - rad, (y1 - y0) / 2 - rad

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - rad
    return d


def frame(x0, y0, x1, y1, rad, w):
    inner = box(x0, y0, x1, y1, rad)
    return lambda x, y: abs(inner(x, y) + w) - w


def arc(cx, cy, r, a0, a1, w):
    def d(x, y):
        a = math.atan2(y - cy, x - cx)
        if a0 <= a <= a1:
            return abs(math.hypot(x - cx, y - cy) - r) - w
        e0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        e1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        return min(math.hypot(x - e0[0], y - e0[1]), math.hypot(x - e1[0], y - e1[1])) - w
    return d


def tri(ax, ay, bx, by, cx, cy):
    def d(x, y):
        def side(px, py, qx, qy):
            return (qx - px) * (y - py) - (qy - py) * (x - px)
        s1, s2, s3 = side(ax, ay, bx, by), side(bx, by, cx, cy), side(cx, cy, ax, ay)
        inside = (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
        return -1.0 if inside else 1.0
    return d


def render(name, w, h, shapes):
    px = bytearray(w * h * 4)
    for j in range(h):
        for i in range(w):
            hits = 0
            for sj in range(SS):
                for si in range(SS):
                    x = (i + (si + 0.5) / SS) / w
                    y = (j + (sj + 0.5) / SS) / h
                    if any(s(x, y) <= 0 for s in shapes):
                        hits += 1
            a = round(255 * hits / (SS * SS))
            px[(j * w + i) * 4:(j * w + i) * 4 + 4] = bytes((255, 255, 255, a))
    write_png(os.path.join(HERE, name + ".png"), w, h, px)


L = 0.045  # limb half-width


def figure(arm_l, arm_r, head_r=0.1, body=(0.5, 0.34, 0.5, 0.64)):
    """A stick figure: head, body, legs, and two arms given as end points from the shoulder."""
    sx, sy = body[0], body[1] + 0.05
    hx, hy = body[2], body[3]
    return [disc(body[0], body[1] - head_r - 0.02, head_r), seg(*body, L),
            seg(hx, hy, hx - 0.13, 0.9, L), seg(hx, hy, hx + 0.13, 0.9, L),
            seg(sx, sy, *arm_l, L), seg(sx, sy, *arm_r, L)]


ICONS = {
    "UnarmedKnight": figure((0.3, 0.36), (0.72, 0.38)) + [disc(0.28, 0.34, 0.05), disc(0.74, 0.36, 0.05)],
    "Knight": figure((0.32, 0.5), (0.68, 0.42)) + [seg(0.68, 0.42, 0.86, 0.12, 0.03), seg(0.62, 0.38, 0.76, 0.46, 0.025)],
    "Archer": figure((0.3, 0.42), (0.72, 0.42)) + [arc(0.66, 0.42, 0.22, -1.2, 1.2, 0.022), seg(0.74, 0.2, 0.74, 0.64, 0.01)],
    "ShieldKnight": figure((0.32, 0.48), (0.7, 0.42)) + [box(0.16, 0.36, 0.38, 0.66, 0.06), seg(0.7, 0.42, 0.86, 0.14, 0.03)],
    "Rifleman": figure((0.62, 0.46), (0.76, 0.42)) + [seg(0.4, 0.46, 0.94, 0.4, 0.035), box(0.46, 0.44, 0.54, 0.56, 0.01)],
    "ArmyShotgunB": figure((0.62, 0.46), (0.74, 0.42)) + [seg(0.42, 0.46, 0.86, 0.41, 0.045)],
    "ArmyM4": figure((0.62, 0.46), (0.76, 0.42)) + [seg(0.4, 0.46, 0.92, 0.4, 0.035), box(0.6, 0.44, 0.66, 0.58, 0.01),
                                                     arc(0.5, 0.24, 0.12, -math.pi, 0.0, 0.03)],
    "Giant": figure((0.26, 0.52), (0.78, 0.34), head_r=0.12, body=(0.5, 0.32, 0.5, 0.66))
             + [seg(0.5, 0.36, 0.5, 0.62, 0.09), seg(0.78, 0.34, 0.9, 0.08, 0.05)],
    "Pyro": figure((0.62, 0.48), (0.74, 0.46)) + [seg(0.44, 0.5, 0.8, 0.47, 0.04), disc(0.88, 0.44, 0.05),
                                                   disc(0.95, 0.38, 0.035), disc(0.94, 0.5, 0.03)],
    "Bot": [box(0.36, 0.1, 0.64, 0.32, 0.04), box(0.34, 0.36, 0.66, 0.64, 0.05), seg(0.42, 0.64, 0.38, 0.9, 0.05),
            seg(0.58, 0.64, 0.62, 0.9, 0.05), seg(0.34, 0.42, 0.2, 0.6, 0.04), seg(0.66, 0.42, 0.8, 0.6, 0.04),
            seg(0.5, 0.1, 0.5, 0.03, 0.015), disc(0.5, 0.03, 0.03)],
}


def main():
    for name, shapes in ICONS.items():
        render("Unit" + name, 72, 72, shapes)
    render("Frame", 110, 130, [frame(0.0, 0.0, 1.0, 1.0, 0.1, 0.035)])
    render("Locked", 110, 130, [box(0.3, 0.48, 0.7, 0.78, 0.05), arc(0.5, 0.4, 0.13, -math.pi, 0.0, 0.04),
                                seg(0.37, 0.5, 0.37, 0.4, 0.04), seg(0.63, 0.5, 0.63, 0.4, 0.04)])
    render("Sword", 64, 64, [seg(0.25, 0.8, 0.8, 0.2, 0.06), seg(0.2, 0.6, 0.42, 0.82, 0.05), disc(0.18, 0.86, 0.07)])
    render("Shield", 64, 64, [box(0.2, 0.14, 0.8, 0.5, 0.06), tri(0.2, 0.42, 0.8, 0.42, 0.5, 0.88)])
    teeth = [seg(0.5 + 0.26 * math.cos(a), 0.5 + 0.26 * math.sin(a), 0.5 + 0.4 * math.cos(a), 0.5 + 0.4 * math.sin(a), 0.065)
             for a in (k * math.pi / 4 for k in range(8))]
    render("Gear", 64, 64, [ring(0.5, 0.5, 0.2, 0.085)] + teeth)
    render("ArrowRight", 64, 64, [seg(0.1, 0.5, 0.56, 0.5, 0.09), tri(0.5, 0.2, 0.5, 0.8, 0.92, 0.5)])
    render("ArrowLeft", 64, 64, [seg(0.44, 0.5, 0.9, 0.5, 0.09), tri(0.5, 0.2, 0.5, 0.8, 0.08, 0.5)])
    render("ArrowDown", 64, 64, [seg(0.5, 0.1, 0.5, 0.56, 0.09), tri(0.2, 0.5, 0.8, 0.5, 0.5, 0.92)])
    render("ArrowUp", 64, 64, [seg(0.5, 0.44, 0.5, 0.9, 0.09), tri(0.2, 0.5, 0.8, 0.5, 0.5, 0.08)])
    render("Pause", 64, 64, [box(0.28, 0.22, 0.42, 0.78, 0.03), box(0.58, 0.22, 0.72, 0.78, 0.03)])


if __name__ == "__main__":
    main()
