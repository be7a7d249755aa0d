#!/usr/bin/env python3
"""Draws the two sample pictures of the page-transition preview, Res/VaPv0.jpg and VaPv1.jpg.

Usage: make-preview-pictures.py OUTDIR
Writes OUTDIR/VaPv0.jpg (a morning over green hills) and OUTDIR/VaPv1.jpg (a sunset over the
sea), 320 x 240 pixels each. They differ in every part, light and colour, so that the
transition played between them is easy to follow. Each is drawn four times larger and then
reduced, which smooths every edge. The scattered details come from a seeded random generator,
so the result is the same on every run.

Needs Pillow (Debian: python3-pil). The pictures are committed in resources/Res; run this
again only after changing the drawing, then look at them and commit them.
"""
import math
import random
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter

WIDTH, HEIGHT = 320, 240
SCALE = 4
W, H = WIDTH * SCALE, HEIGHT * SCALE


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def vertical_gradient(image, top, bottom, stops):
    """Fills rows top..bottom with the colours of stops [(position 0..1, colour), ...]."""
    draw = ImageDraw.Draw(image)
    for y in range(top, bottom):
        t = (y - top) / max(1, bottom - top - 1)
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                draw.line([(0, y), (W, y)], fill=mix(c0, c1, (t - p0) / (p1 - p0)))
                break


def glow(image, centre, radius, colour, strength):
    """A soft halo: a blurred disc laid over the picture."""
    layer = Image.new("L", image.size, 0)
    ImageDraw.Draw(layer).ellipse(
        [centre[0] - radius, centre[1] - radius, centre[0] + radius, centre[1] + radius], fill=strength
    )
    layer = layer.filter(ImageFilter.GaussianBlur(radius * 0.6))
    image.paste(Image.new("RGB", image.size, colour), (0, 0), layer)


def hill(draw, base, amplitude, phase, wavelength, colour):
    points = [(0, H)]
    for x in range(0, W + 8, 8):
        y = base - amplitude * math.sin(x / wavelength + phase) - amplitude * 0.4 * math.sin(x / (wavelength * 0.43))
        points.append((x, y))
    points.append((W, H))
    draw.polygon(points, fill=colour)


def morning():
    image = Image.new("RGB", (W, H))
    vertical_gradient(image, 0, H, [(0, (94, 160, 222)), (0.55, (190, 222, 245)), (1, (236, 244, 236))])
    glow(image, (W * 0.78, H * 0.2), 150, (255, 247, 214), 200)
    draw = ImageDraw.Draw(image)
    sun = (W * 0.78, H * 0.2, 46)
    draw.ellipse([sun[0] - sun[2], sun[1] - sun[2], sun[0] + sun[2], sun[1] + sun[2]], fill=(255, 250, 226))
    # Clouds: clusters of overlapping discs.
    for cx, cy, size in ((220, 190, 1.0), (620, 130, 0.8), (1010, 300, 0.7)):
        for dx, dy, r in ((0, 0, 46), (52, -22, 56), (108, 0, 44), (54, 14, 50)):
            x, y, r = cx + dx * size * 1.6, cy + dy * size * 1.6, r * size * 1.6
            draw.ellipse([x - r, y - r, x + r, y + r], fill=(250, 252, 255))
    hill(draw, H * 0.62, 34, 0.8, 150, (126, 178, 112))
    hill(draw, H * 0.72, 42, 2.4, 190, (88, 152, 84))
    hill(draw, H * 0.84, 30, 4.1, 120, (60, 124, 64))
    # A tree on the middle hill.
    tx, ty = W * 0.27, H * 0.66
    draw.rectangle([tx - 9, ty - 10, tx + 9, ty + 70], fill=(92, 66, 44))
    for dx, dy, r in ((0, -70, 62), (-46, -34, 48), (48, -30, 50), (0, -20, 52)):
        draw.ellipse([tx + dx - r, ty + dy - r, tx + dx + r, ty + dy + r], fill=(46, 110, 58))
    # Flowers scattered in the grass, smaller towards the back.
    rng = random.Random(7)
    for _ in range(70):
        depth = rng.random()
        x = rng.uniform(0, W)
        y = H * 0.86 + depth * H * 0.13
        r = 4 + depth * 6
        colour = rng.choice(((250, 214, 70), (250, 250, 250), (236, 120, 150)))
        draw.ellipse([x - r, y - r, x + r, y + r], fill=colour)
    return image


def sunset():
    image = Image.new("RGB", (W, H))
    horizon = int(H * 0.6)
    vertical_gradient(
        image, 0, horizon, [(0, (52, 40, 104)), (0.45, (170, 72, 110)), (0.8, (246, 140, 72)), (1, (255, 196, 110))]
    )
    vertical_gradient(image, horizon, H, [(0, (210, 110, 80)), (0.3, (92, 52, 96)), (1, (22, 26, 60))])
    glow(image, (W * 0.42, horizon), 220, (255, 214, 140), 170)
    draw = ImageDraw.Draw(image)
    # The sun half under the horizon: the sea is drawn over its lower half.
    r = 92
    draw.ellipse([W * 0.42 - r, horizon - r, W * 0.42 + r, horizon + r], fill=(255, 232, 170))
    vertical_gradient(image, horizon, H, [(0, (214, 112, 82)), (0.3, (92, 52, 96)), (1, (22, 26, 60))])
    # The sun's path on the water: ripples of light, wider and dimmer towards the front.
    rng = random.Random(11)
    y = horizon + 6
    while y < H:
        t = (y - horizon) / (H - horizon)
        for _ in range(2 + int(t * 3)):
            centre = W * 0.42 + rng.gauss(0, 30 + t * 120)
            half = rng.uniform(12, 40) * (0.6 + t * 1.6)
            thick = 3 + t * 6
            draw.rounded_rectangle(
                [centre - half, y, centre + half, y + thick], radius=thick / 2,
                fill=mix((255, 220, 160), (120, 70, 104), t * 0.9)
            )
        y += 8 + t * 26
    # A sailing boat in silhouette.
    bx, by = W * 0.74, horizon + 70
    draw.polygon([(bx - 90, by), (bx + 90, by), (bx + 64, by + 26), (bx - 70, by + 26)], fill=(28, 20, 40))
    draw.rectangle([bx - 3, by - 190, bx + 3, by], fill=(28, 20, 40))
    draw.polygon([(bx + 6, by - 186), (bx + 6, by - 12), (bx + 96, by - 12)], fill=(36, 26, 50))
    draw.polygon([(bx - 6, by - 160), (bx - 6, by - 12), (bx - 70, by - 12)], fill=(36, 26, 50))
    # Birds and the first stars.
    for x, y, s in ((260, 170, 1.0), (320, 140, 0.8), (370, 190, 0.7)):
        draw.arc([x - 24 * s, y - 10 * s, x, y + 10 * s], 200, 340, fill=(40, 26, 60), width=5)
        draw.arc([x, y - 10 * s, x + 24 * s, y + 10 * s], 200, 340, fill=(40, 26, 60), width=5)
    for _ in range(26):
        x = rng.uniform(0, W)
        y = rng.uniform(0, H * 0.25)
        r = rng.uniform(1.5, 3.5)
        draw.ellipse([x - r, y - r, x + r, y + r], fill=(255, 240, 220))
    return image


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, draw in (("VaPv0.jpg", morning), ("VaPv1.jpg", sunset)):
        picture = draw().resize((WIDTH, HEIGHT), Image.LANCZOS)
        picture.save(out / name, quality=90, optimize=True, progressive=False)


if __name__ == "__main__":
    main()
