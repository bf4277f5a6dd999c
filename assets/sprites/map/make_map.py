#!/usr/bin/env python3
"""Draws the campaign map's pictures (the four zone maps, a mission picture per location, the full star, the two
outro pictures) and writes the four zone templates whose location buttons sit on the roads of those maps, so that
pictures and buttons share one list of places. Standard library only; run from anywhere:
    python3 assets/sprites/map/make_map.py
"""
import json
import math
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(os.path.dirname(HERE))
ZONES_DIR = os.path.join(ASSETS, "resources", "MenuMap", "ZonesNewUI")

# Button centres in canvas units (1280 x 720, origin bottom-left), in location order. Zone 2 holds six.
PLACES = [
    [(230, 300), (390, 470), (560, 320), (700, 520), (850, 350), (985, 540), (1085, 330)],
    [(220, 480), (360, 300), (520, 460), (680, 290), (825, 470), (965, 300), (1085, 500)],
    [(250, 350), (420, 520), (600, 360), (780, 530), (935, 340), (1075, 500)],
    [(230, 520), (360, 330), (520, 480), (660, 300), (800, 500), (945, 320), (1075, 480)],
]
MAP_W, MAP_H = 640, 360  # drawn at half the canvas size; the zone image stretches it over the screen
BUTTON = 112


def write_png(path, w, h, px):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        row = px[y * w:(y + 1) * w]
        for r, g, b, a in row:
            raw += bytes((int(max(0, min(1, r)) * 255 + 0.5), int(max(0, min(1, g)) * 255 + 0.5),
                          int(max(0, min(1, b)) * 255 + 0.5), int(max(0, min(1, a)) * 255 + 0.5)))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def hexc(s, a=1.0):
    s = s.lstrip("#")
    return (int(s[0:2], 16) / 255, int(s[2:4], 16) / 255, int(s[4:6], 16) / 255, a)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [fill] * (w * h)

    def blend(self, x, y, c, cover):
        if cover <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        i = y * self.w + x
        d = self.px[i]
        a = c[3] * cover
        out_a = a + d[3] * (1 - a)
        if out_a <= 0:
            return
        self.px[i] = tuple((c[k] * a + d[k] * d[3] * (1 - a)) / out_a for k in range(3)) + (out_a,)

    def shape(self, sdf, bbox, color):
        """Fills where the signed distance (pixels, inside negative) is below 0, with a one-pixel soft edge."""
        x0, y0, x1, y1 = (max(0, int(bbox[0]) - 1), max(0, int(bbox[1]) - 1),
                          min(self.w, int(bbox[2]) + 2), min(self.h, int(bbox[3]) + 2))
        for y in range(y0, y1):
            for x in range(x0, x1):
                d = sdf(x + 0.5, y + 0.5)
                if d < 0.5:
                    self.blend(x, y, color, min(1.0, 0.5 - d))

    def disc(self, cx, cy, r, color):
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r), color)

    def ellipse(self, cx, cy, rx, ry, color):
        k = min(rx, ry)
        self.shape(lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * k,
                   (cx - rx, cy - ry, cx + rx, cy + ry), color)

    def seg(self, ax, ay, bx, by, r, color):
        def d(x, y):
            px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy or 1e-9)))
            return math.hypot(px - vx * t, py - vy * t) - r
        self.shape(d, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r), color)

    def box(self, x0, y0, x1, y1, color, rad=0.0):
        cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - rad, (y1 - y0) / 2 - rad

        def d(x, y):
            qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
            return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - rad
        self.shape(d, (x0, y0, x1, y1), color)

    def poly(self, pts, color):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]

        def d(x, y):
            inside = False
            best = 1e9
            n = len(pts)
            for i in range(n):
                ax, ay = pts[i]
                bx, by = pts[(i + 1) % n]
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    inside = not inside
                vx, vy = bx - ax, by - ay
                t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy or 1e-9)))
                best = min(best, math.hypot(x - ax - vx * t, y - ay - vy * t))
            return -best if inside else best
        self.shape(d, (min(xs), min(ys), max(xs), max(ys)), color)

    def towers(self, xs, width, top, bottom, merlons, color):
        """Towers of `width` from `top` down to `bottom`, each crowned with `merlons` battlements."""
        step = width / (2 * merlons - 1) * 2
        for x0 in xs:
            self.box(x0, top, x0 + width, bottom, color)
            for k in range(merlons):
                self.box(x0 + k * step, top - width * 0.36, x0 + k * step + step * 0.6, top + 1, color)

    def star(self, cx, cy, r_out, r_in, color, spikes=5):
        pts = []
        for i in range(spikes * 2):
            a = -math.pi / 2 + i * math.pi / spikes
            r = r_out if i % 2 == 0 else r_in
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.poly(pts, color)

    def save(self, name):
        write_png(os.path.join(HERE, name), self.w, self.h, self.px)


def value_noise(seed, cells):
    rnd = random.Random(seed)
    grid = [[rnd.random() for _ in range(cells + 2)] for _ in range(cells + 2)]

    def n(u, v):  # u, v in 0..1
        x, y = u * cells, v * cells
        ix, iy = int(x), int(y)
        fx, fy = x - ix, y - iy
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = grid[iy][ix] + (grid[iy][ix + 1] - grid[iy][ix]) * fx
        b = grid[iy + 1][ix] + (grid[iy + 1][ix + 1] - grid[iy + 1][ix]) * fx
        return a + (b - a) * fy
    return n


ZONES = [
    # ground dark / light, road, accent, seed
    dict(low="#4f8a3c", high="#8cc063", road="#d9c48c", water="#4a90c8", seed=11),   # Northumbria
    dict(low="#c99a55", high="#efd39a", road="#9a6a3a", water="#3fa7b5", seed=23),   # The Levant
    dict(low="#2c2358", high="#5b4aa0", road="#b8f0ff", water="#3de0c0", seed=37),   # Alpha Centauri
    dict(low="#3a0d0d", high="#7a1f12", road="#e0a070", water="#ff6a1a", seed=41),   # Hell
]


def to_pic(p):
    return p[0] / 2, (720 - p[1]) / 2


def ground(c, z):
    spec = ZONES[z]
    lo, hi = hexc(spec["low"]), hexc(spec["high"])
    n1, n2 = value_noise(spec["seed"], 6), value_noise(spec["seed"] + 1, 24)
    for y in range(c.h):
        for x in range(c.w):
            u, v = x / c.w, y / c.h
            t = 0.7 * n1(u, v) + 0.3 * n2(u, v)
            col = mix(lo, hi, max(0.0, min(1.0, t * 1.2 - 0.1)))
            # a darker rim, like an old map's edge
            edge = min(u, 1 - u, v * 1.6, (1 - v) * 1.6)
            if edge < 0.06:
                col = mix(col, (0, 0, 0, 1), (0.06 - edge) / 0.06 * 0.45)
            c.px[y * c.w + x] = col


def decorate(c, z):
    rnd = random.Random(100 + z)
    places = [to_pic(p) for p in PLACES[z]]

    def clear_of_places(x, y, r):
        return all(math.hypot(x - px, y - py) > r + 34 for px, py in places) and 40 < y < 320

    if z == 0:  # a river, forests and hills
        pts = [(0, 60), (120, 90), (220, 70), (330, 120), (450, 100), (640, 140)]
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            c.seg(ax, ay, bx, by, 7, hexc(ZONES[0]["water"]))
        for _ in range(70):
            x, y = rnd.uniform(20, 620), rnd.uniform(40, 320)
            if clear_of_places(x, y, 8):
                c.disc(x, y + 3, 8, hexc("#1e4a1e", 0.5))
                c.disc(x, y, 7, hexc("#2f6b2a"))
                c.disc(x - 2, y - 2, 3, hexc("#4f9a44"))
        for _ in range(6):
            x, y = rnd.uniform(40, 600), rnd.uniform(60, 300)
            if clear_of_places(x, y, 22):
                c.poly([(x - 26, y + 14), (x, y - 18), (x + 26, y + 14)], hexc("#6d7b5a"))
                c.poly([(x - 6, y - 10), (x, y - 18), (x + 6, y - 10)], hexc("#f2f2f2"))
    elif z == 1:  # dunes, an oasis and palms
        for _ in range(16):
            x, y = rnd.uniform(30, 610), rnd.uniform(50, 310)
            if clear_of_places(x, y, 26):
                c.ellipse(x, y, 30, 8, hexc("#b9874a", 0.55))
                c.ellipse(x - 4, y - 3, 24, 5, hexc("#f6e2b0", 0.6))
        c.ellipse(470, 250, 34, 16, hexc(ZONES[1]["water"]))
        for dx in (-30, 30, 0):
            c.seg(470 + dx, 240, 470 + dx + 4, 222, 2, hexc("#6b4a2a"))
            c.disc(470 + dx + 4, 220, 7, hexc("#3f7f3a"))
    elif z == 2:  # craters, crystals and two suns
        c.disc(560, 50, 22, hexc("#ffd27a", 0.9))
        c.disc(600, 80, 12, hexc("#ff8a5a", 0.9))
        for _ in range(60):
            c.disc(rnd.uniform(0, 640), rnd.uniform(0, 360), rnd.uniform(0.6, 1.4), hexc("#ffffff", 0.8))
        for _ in range(12):
            x, y = rnd.uniform(30, 610), rnd.uniform(60, 310)
            if clear_of_places(x, y, 18):
                r = rnd.uniform(10, 18)
                c.disc(x, y, r, hexc("#1c1640"))
                c.disc(x - 2, y - 2, r * 0.75, hexc("#3b2f7a"))
        for _ in range(14):
            x, y = rnd.uniform(30, 610), rnd.uniform(60, 310)
            if clear_of_places(x, y, 10):
                c.poly([(x - 5, y + 6), (x, y - 14), (x + 5, y + 6)], hexc("#7ff5e0", 0.9))
    else:  # lava rivers and black rocks
        pts = [(0, 300), (140, 270), (260, 310), (380, 260), (520, 300), (640, 270)]
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            c.seg(ax, ay, bx, by, 8, hexc("#ff3d00"))
            c.seg(ax, ay, bx, by, 4, hexc("#ffb347"))
        for _ in range(26):
            x, y = rnd.uniform(20, 620), rnd.uniform(40, 300)
            if clear_of_places(x, y, 14):
                s = rnd.uniform(8, 15)
                c.poly([(x - s, y + s * 0.6), (x - s * 0.3, y - s), (x + s * 0.6, y - s * 0.4), (x + s, y + s * 0.6)],
                       hexc("#140808"))


def roads(c, z):
    spec = ZONES[z]
    places = [to_pic(p) for p in PLACES[z]]
    road = hexc(spec["road"])
    for (ax, ay), (bx, by) in zip(places, places[1:]):
        steps = int(math.hypot(bx - ax, by - ay) / 9)
        for i in range(1, steps):
            t = i / steps
            c.disc(ax + (bx - ax) * t, ay + (by - ay) * t, 2.4, road)
    for x, y in places:  # a clearing under each button
        c.disc(x, y + 4, 34, (0, 0, 0, 0.28))


def zone_picture(z):
    c = Canvas(MAP_W, MAP_H)
    ground(c, z)
    decorate(c, z)
    roads(c, z)
    c.save("Zone%d.png" % z)


def mission_picture(z, l):
    """A badge: the enemy kingdom's castle under its banner, in a colour of its own."""
    s = 96
    c = Canvas(s, s)
    hue = (z * 0.25 + l * 0.13) % 1.0
    r, g, b = hsv(hue, 0.65, 0.85)
    rim = hexc(["#f0e0b0", "#fff0c8", "#c8f4ff", "#ffc0a0"][z])
    c.box(4, 4, 92, 92, rim, 16)
    c.box(9, 9, 87, 87, (r * 0.55, g * 0.55, b * 0.55, 1), 12)
    sky = (r, g, b, 1)
    c.box(12, 12, 84, 70, sky, 9)
    stone = hexc("#e9e4d8")
    c.box(26, 44, 70, 80, stone)
    c.towers((20, 62), 14, 34, 80, 3, stone)
    for k in range(5):
        c.box(28 + k * 9, 39, 28 + k * 9 + 5, 45, stone)
    c.box(41, 60, 55, 80, hexc("#3a2a1a"), 6)
    c.seg(48, 14, 48, 40, 1.4, hexc("#3a2a1a"))
    c.poly([(49, 15), (66, 20), (49, 26)], hsv_c((hue + 0.5) % 1.0, 0.8, 0.95))
    c.box(12, 80, 84, 87, hexc("#3b5a2a") if z < 2 else hexc("#2a2040"), 3)
    c.save("Mission%d_%d.png" % (z, l))


def star_full():
    s = 96
    c = Canvas(s, s)
    c.disc(48, 48, 44, hexc("#7a4a00"))
    c.disc(48, 48, 40, hexc("#ffcf3a"))
    c.star(48, 51, 32, 13, hexc("#fff6c0"))
    c.star(48, 51, 26, 10.5, hexc("#ffb000"))
    c.save("StarFull.png")


def enemy_crest():
    """The enemy house's own picture, shown until a location is pressed on the map."""
    s = 96
    c = Canvas(s, s)
    c.box(6, 4, 90, 92, hexc("#2a0a08"), 14)
    c.box(10, 8, 86, 88, hexc("#a01c14"), 11)
    dark = hexc("#1a0606")
    c.box(30, 40, 66, 76, dark)
    c.towers((24, 58), 14, 30, 76, 3, dark)
    c.box(42, 58, 54, 76, hexc("#a01c14"), 5)
    c.save("EnemyCrest.png")


def outro(i):
    c = Canvas(MAP_W, MAP_H)
    top, bottom = (hexc("#1b1f4a"), hexc("#f28c38")) if i == 0 else (hexc("#060818"), hexc("#2b2a6a"))
    for y in range(c.h):
        col = mix(top, bottom, y / c.h)
        for x in range(c.w):
            c.px[y * c.w + x] = col
    rnd = random.Random(7 + i)
    if i == 0:  # sunrise over the player's castle on its hill
        c.disc(470, 215, 60, hexc("#ffd27a", 0.95))
        c.ellipse(320, 380, 420, 130, hexc("#2b4a22"))
        stone = hexc("#1a1410")
        c.box(250, 170, 390, 260, stone)
        c.towers((230, 372), 38, 140, 260, 4, stone)
        c.box(300, 150, 340, 175, stone)
        c.seg(320, 90, 320, 152, 2, stone)
        c.poly([(322, 92), (360, 102), (322, 114)], hexc("#d62828"))
    else:  # the night after: banners of all four zones under the stars
        for _ in range(140):
            c.disc(rnd.uniform(0, 640), rnd.uniform(0, 260), rnd.uniform(0.5, 1.6), hexc("#ffffff", rnd.uniform(0.5, 1)))
        c.ellipse(320, 400, 460, 140, hexc("#14122a"))
        for k, col in enumerate(["#4f8a3c", "#efd39a", "#7ff5e0", "#ff3d00"]):
            x = 170 + k * 100
            c.seg(x, 160, x, 290, 2.5, hexc("#0c0a14"))
            c.poly([(x + 2, 162), (x + 52, 176), (x + 2, 192)], hexc(col))
        c.disc(520, 70, 24, hexc("#f4f1d0"))
        c.disc(510, 64, 22, top)
    c.save("Outro%d.png" % i)


def hsv(h, s, v):
    i = int(h * 6) % 6
    f = h * 6 - int(h * 6)
    p, q, t = v * (1 - s), v * (1 - f * s), v * (1 - (1 - f) * s)
    return [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]


def hsv_c(h, s, v):
    return hsv(h, s, v) + (1,)


def rect(anchor_min, anchor_max, size, pos, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def zone_template(z):
    buttons = []
    refs = []
    for l, (x, y) in enumerate(PLACES[z]):
        name = "Location %d_%d" % (z, l)
        path = "Buttons/" + name
        refs.append(path)
        buttons.append({
            "name": name,
            "components": [
                rect((0, 0), (0, 0), (BUTTON, BUTTON), (x, y)),
                {"type": "Image", "sprite": "sprites/map/Mission%d_%d" % (z, l)},
                {"type": "Button", "onClick": [{"target": path, "method": "OnPress"}]},
                {"type": "LocationButton", "_zoneIndex": z, "_locationIndex": l, "_squareImage": path,
                 "_starFull": "sprites/map/StarFull"},
            ],
            "children": [{
                "name": "Number",
                "components": [
                    rect((0.5, 0), (0.5, 0), (56, 34), (0, -14)),
                    {"type": "Image", "sprite": "RoundedRect", "imageType": "Sliced", "color": "#2a1c10",
                     "raycastTarget": False},
                ],
                "children": [{
                    "name": "Label",
                    "components": [
                        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                        {"type": "Text", "text": "%d-%d" % (z + 1, l + 1), "fontSize": 22, "alignment": "MiddleCenter",
                         "color": "#fff3d0", "fontStyle": "Bold", "raycastTarget": False},
                    ],
                }],
            }],
        })
    template = {
        "name": "MapZone%d" % z,
        "components": [
            {"type": "RectTransform"},
            {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 0, "referenceResolution": [1280, 720],
             "matchWidthOrHeight": 0.5},
            {"type": "MapZoneUI", "_canvas": "", "_buttons": "Buttons"},
            {"type": "MapZoneButtons", "_locationButtons": refs},
        ],
        "children": [
            {"name": "Picture",
             "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                            {"type": "Image", "sprite": "sprites/map/Zone%d" % z, "raycastTarget": False}]},
            {"name": "Buttons",
             "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                             "sizeDelta": [1280, 720]}],
             "children": buttons},
        ],
    }
    os.makedirs(ZONES_DIR, exist_ok=True)
    with open(os.path.join(ZONES_DIR, "MapZone%d.json" % z), "w") as f:
        json.dump(template, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    for z in range(4):
        zone_picture(z)
        zone_template(z)
        for l in range(len(PLACES[z])):
            mission_picture(z, l)
    star_full()
    enemy_crest()
    outro(0)
    outro(1)
