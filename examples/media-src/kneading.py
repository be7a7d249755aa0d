#!/usr/bin/env python3
"""Draws the frames of the kneading film: two hands push, fold and turn a ball of dough.

Usage: kneading.py OUTDIR

Writes OUTDIR/table.svg (the still background: a floured table seen from above) and
OUTDIR/frame-NNN.svg, one per frame, each drawing the moving parts over table.png, which
make-media.sh renders from table.svg beside the frames. 160 frames at 25 a second (6.4 s):
four times push, fold, turn, with a caption at the top (clear of a player's controls) that
follows the movement. The last frame leads back into the first, so the film loops without
a jump, and the first frame is a fair poster for it.
"""
import math
import random
import sys
from pathlib import Path

W, H = 1280, 720
FPS = 25
CYCLE = 40  # frames
CYCLES = 4


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def ease(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def table():
    rnd = random.Random(3)
    flour = "".join(
        f'<circle cx="{f(640 + rnd.gauss(0, 170))}" cy="{f(390 + rnd.gauss(0, 110))}" r="{f(rnd.uniform(1, 3.2))}" fill="#fffaf0" opacity="{f(rnd.uniform(0.4, 0.9))}"/>'
        for _ in range(420)
    )
    planks = "".join(
        f'<rect x="0" y="{y}" width="{W}" height="118" fill="{c}"/>'
        f'<rect x="0" y="{y + 116}" width="{W}" height="3" fill="#5a3518" opacity="0.6"/>'
        for y, c in zip(range(-20, H, 120), ("#b98250", "#c08a57", "#b47c4a", "#bd8753", "#b3794a", "#c28c58", "#b67e4c"))
    )
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
<defs>
<filter id="grain" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.004 0.12" numOctaves="3" seed="2" result="noise"/>
  <feColorMatrix in="noise" type="matrix" values="0 0 0 0 0.3  0 0 0 0 0.16  0 0 0 0 0.06  2.2 0 0 0 -0.95" result="g"/>
  <feComposite in="g" in2="SourceGraphic" operator="in" result="g2"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="g2"/></feMerge>
</filter>
<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="26"/></filter>
<filter id="blur6" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="6"/></filter>
<radialGradient id="bowl" cx="0.45" cy="0.4" r="0.6">
  <stop offset="0" stop-color="#f4f0e8"/>
  <stop offset="1" stop-color="#cfc6b6"/>
</radialGradient>
<radialGradient id="light" cx="0.35" cy="0.25" r="0.9">
  <stop offset="0" stop-color="#fff3d8" stop-opacity="0.35"/>
  <stop offset="0.6" stop-color="#000" stop-opacity="0"/>
  <stop offset="1" stop-color="#1a0800" stop-opacity="0.45"/>
</radialGradient>
<linearGradient id="pin" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#a8743f"/>
  <stop offset="0.4" stop-color="#e2b47a"/>
  <stop offset="1" stop-color="#9a6836"/>
</linearGradient>
</defs>
<g filter="url(#grain)">{planks}</g>
<ellipse cx="640" cy="390" rx="330" ry="220" fill="#fbf4e6" opacity="0.55" filter="url(#soft)"/>
{flour}
<!-- a bowl of flour -->
<circle cx="150" cy="150" r="118" fill="#000" opacity="0.35" filter="url(#blur6)" transform="translate(10 14)"/>
<circle cx="150" cy="150" r="118" fill="#3f6f8f"/>
<circle cx="150" cy="150" r="104" fill="url(#bowl)"/>
<circle cx="150" cy="150" r="86" fill="#fbf7ee"/>
<circle cx="132" cy="132" r="40" fill="#fff" opacity="0.7" filter="url(#blur6)"/>
<!-- a rolling pin -->
<g transform="rotate(-78 1120 380)">
  <rect x="900" y="340" width="440" height="80" rx="38" fill="#000" opacity="0.3" filter="url(#blur6)" transform="translate(10 16)"/>
  <rect x="840" y="364" width="80" height="32" rx="16" fill="#8a5a2e"/>
  <rect x="1320" y="364" width="80" height="32" rx="16" fill="#8a5a2e"/>
  <rect x="900" y="340" width="440" height="80" rx="38" fill="url(#pin)"/>
</g>
<!-- a bench scraper -->
<g transform="translate(1060 110) rotate(18)">
  <rect x="-90" y="-10" width="180" height="70" rx="6" fill="#000" opacity="0.3" filter="url(#blur6)" transform="translate(8 12)"/>
  <rect x="-90" y="-10" width="180" height="70" rx="6" fill="#d6dce0"/>
  <rect x="-90" y="-10" width="180" height="26" rx="10" fill="#7a4a24"/>
  <rect x="-90" y="40" width="180" height="6" fill="#fff" opacity="0.6"/>
</g>
<rect width="{W}" height="{H}" fill="url(#light)"/>
</svg>
"""


SKIN = "#eab592"
SKIN_DARK = "#c98d69"
SLEEVE = "#4f7fb0"


def hand(wx, wy, bx, by, side, curl=0.0, lift=0.0):
    """A hand seen from above, wrist at (wx, wy), arm coming from (bx, by). side: -1 left, 1 right.

    curl shortens the fingers (0 flat, 1 curled); lift makes the hand a little larger and its
    shadow further away, as if raised from the table."""
    dx, dy = wx - bx, wy - by
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    px, py = -uy, ux  # perpendicular
    k = (1 + 0.08 * lift) * 1.45
    ang = math.degrees(math.atan2(uy, ux))
    pcx, pcy = wx + ux * 46 * k, wy + uy * 46 * k
    parts = []
    shadow = 10 + 26 * lift
    # fingers: index nearest the thumb
    fingers = []
    for i, (off, length) in enumerate(((-30, 50), (-10, 60), (10, 62), (30, 54))):
        o = off * side * -1
        length = length * (1 - 0.5 * curl) * k
        sx, sy = pcx + ux * 34 * k + px * o * k, pcy + uy * 34 * k + py * o * k
        spread = o * 0.004
        ex = sx + (ux + px * spread) * length
        ey = sy + (uy + py * spread) * length
        fingers.append((sx, sy, ex, ey))
    thumb_sx = pcx - px * side * 36 * k * -1
    thumb_sy = pcy - py * side * 36 * k * -1
    tdx = ux * 0.6 + px * side * 0.8
    tdy = uy * 0.6 + py * side * 0.8
    thumb = (thumb_sx, thumb_sy, thumb_sx + tdx * 48 * k, thumb_sy + tdy * 48 * k)

    def body(fill, stroke, extra=""):
        out = [f'<path d="M{f(bx)} {f(by)} L{f(wx)} {f(wy)}" stroke="{stroke}" stroke-width="{f(84 * k)}" stroke-linecap="round" {extra}/>',
               f'<path d="M{f(bx)} {f(by)} L{f(wx)} {f(wy)}" stroke="{fill}" stroke-width="{f(78 * k)}" stroke-linecap="round" {extra}/>']
        for sx, sy, ex, ey in fingers + [thumb]:
            out.append(f'<path d="M{f(sx)} {f(sy)} L{f(ex)} {f(ey)}" stroke="{stroke}" stroke-width="{f(25 * k)}" stroke-linecap="round" {extra}/>')
            out.append(f'<path d="M{f(sx)} {f(sy)} L{f(ex)} {f(ey)}" stroke="{fill}" stroke-width="{f(21 * k)}" stroke-linecap="round" {extra}/>')
        out.append(f'<ellipse cx="{f(pcx)}" cy="{f(pcy)}" rx="{f(58 * k)}" ry="{f(50 * k)}" transform="rotate({f(ang)} {f(pcx)} {f(pcy)})" fill="{fill}" stroke="{stroke}" stroke-width="3" {extra}/>')
        return "".join(out)

    parts.append(f'<g opacity="0.35" filter="url(#blur)" transform="translate({f(shadow * 0.5)} {f(shadow)})">{body("#000", "#000")}</g>')
    parts.append(body(SKIN, SKIN_DARK))
    # nails and knuckle light
    for sx, sy, ex, ey in fingers:
        parts.append(f'<circle cx="{f(ex - ux * 5)}" cy="{f(ey - uy * 5)}" r="{f(6 * k)}" fill="#f6d2bd"/>')
    parts.append(f'<ellipse cx="{f(pcx - px * side * 8)}" cy="{f(pcy - py * side * 8)}" rx="{f(30 * k)}" ry="{f(18 * k)}" transform="rotate({f(ang)} {f(pcx)} {f(pcy)})" fill="#fff" opacity="0.18"/>')
    # rolled sleeve near the frame edge
    sxm, sym = bx + ux * 60, by + uy * 60
    parts.append(f'<path d="M{f(bx - ux * 40)} {f(by - uy * 40)} L{f(sxm)} {f(sym)}" stroke="{SLEEVE}" stroke-width="{f(104 * k)}" stroke-linecap="round"/>')
    parts.append(f'<path d="M{f(sxm - ux * 6)} {f(sym - uy * 6)} L{f(sxm)} {f(sym)}" stroke="#f2efe6" stroke-width="{f(108 * k)}" stroke-linecap="round"/>')
    return "".join(parts)


def dough(cx, cy, rx, ry, crease_angle, fold=0.0, seed=0):
    """The dough: a soft blob with a crease where it was last folded; fold (0..1) draws the
    far half coming back over the near half."""
    pts = []
    rnd = random.Random(seed)
    wob = [rnd.uniform(-0.03, 0.03) for _ in range(6)]
    for i in range(48):
        a = 2 * math.pi * i / 48
        r = 1 + sum(w * math.cos((j + 2) * a + j) for j, w in enumerate(wob))
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z"
    out = [
        f'<path d="{d}" fill="#000" opacity="0.35" filter="url(#blur)" transform="translate(8 16)"/>',
        f'<path d="{d}" fill="url(#dough)"/>',
        f'<path d="{d}" fill="url(#dough)" filter="url(#doughTex)" opacity="0.5"/>',
    ]
    ca = math.radians(crease_angle)
    cxa, cya = math.cos(ca), math.sin(ca)
    # the crease: a soft curve through the middle
    x0, y0 = cx - cxa * rx * 0.6, cy - cya * ry * 0.6
    x1, y1 = cx + cxa * rx * 0.6, cy + cya * ry * 0.6
    qx, qy = cx - cya * 18, cy + cxa * 18
    out.append(f'<path d="M{f(x0)} {f(y0)} Q{f(qx)} {f(qy)} {f(x1)} {f(y1)}" stroke="#c9a877" stroke-width="5" fill="none" opacity="0.55" stroke-linecap="round"/>')
    out.append(f'<path d="M{f(x0)} {f(y0 - 4)} Q{f(qx)} {f(qy - 4)} {f(x1)} {f(y1 - 4)}" stroke="#fffaf0" stroke-width="3" fill="none" opacity="0.6" stroke-linecap="round"/>')
    if fold > 0:
        # the flap: the far part of the dough folding over towards the viewer
        top = cy - ry
        edge = top + (ry * 1.05) * fold
        flap = (f"M{f(cx - rx * 0.92)} {f(cy - ry * 0.35)} Q{f(cx)} {f(top - 10)} {f(cx + rx * 0.92)} {f(cy - ry * 0.35)} "
                f"Q{f(cx + rx * 0.7)} {f(edge)} {f(cx)} {f(edge + 12)} Q{f(cx - rx * 0.7)} {f(edge)} {f(cx - rx * 0.92)} {f(cy - ry * 0.35)} Z")
        out.append(f'<path d="{flap}" fill="#000" opacity="{f(0.25 * fold)}" filter="url(#blur)" transform="translate(0 10)"/>')
        out.append(f'<path d="{flap}" fill="url(#flap)"/>')
    # a dusting of flour on top
    out.append(f'<ellipse cx="{f(cx - rx * 0.25)}" cy="{f(cy - ry * 0.3)}" rx="{f(rx * 0.35)}" ry="{f(ry * 0.25)}" fill="#fff" opacity="0.35" filter="url(#blur)"/>')
    return "".join(out)


def frame(n):
    cycle, i = divmod(n, CYCLE)
    p = i / CYCLE
    push = ease(p / 0.4)
    back = ease((p - 0.4) / 0.3)
    turn = ease((p - 0.7) / 0.3)
    stretch = push * (1 - back)
    rx = 175 - 35 * stretch
    ry = 138 + 66 * stretch
    cx = 640
    cy = 400 - 56 * stretch
    crease = 90 * cycle + 90 * turn
    fold = back if 0.4 <= p < 0.7 else 0.0
    # right hand: heel pushes the dough away, then pulls the far part back to fold
    if p < 0.4:
        rwx, rwy = 700, 540 - 190 * push
        rcurl, rlift = 0.15, 0.0
    elif p < 0.7:
        rwx, rwy = 700, 350 + 180 * back
        rcurl, rlift = 0.45, 0.3
    else:
        rwx, rwy = 700 + 40 * math.sin(math.pi * turn), 530 - 20 * math.sin(math.pi * turn)
        rcurl, rlift = 0.15, 0.6 * math.sin(math.pi * turn)
    # left hand holds the near edge, then turns the dough a quarter
    if p < 0.7:
        lwx, lwy = 520, 600
        lcurl, llift = 0.3, 0.0
    else:
        a = math.pi * turn
        lwx, lwy = 520 + 70 * math.sin(a), 600 - 50 * math.sin(a)
        lcurl, llift = 0.3, 0.2
    rnd = random.Random(n)
    puff = ""
    if 0.25 < p < 0.55:
        strength = math.sin(math.pi * (p - 0.25) / 0.3)
        puff = "".join(
            f'<circle cx="{f(cx + rnd.gauss(0, 180))}" cy="{f(cy - ry + rnd.gauss(0, 60))}" r="{f(rnd.uniform(2, 5))}" fill="#fffdf6" opacity="{f(0.7 * strength)}"/>'
            for _ in range(30)
        )
    words = ("Push", "Fold", "Turn")
    active = 0 if p < 0.4 else (1 if p < 0.7 else 2)
    caption = "".join(
        f'<text x="{490 + k * 150}" y="68" font-family="DejaVu Serif" font-weight="bold" font-size="40" '
        f'fill="{"#ffd27a" if k == active else "#ffffff"}" opacity="{1 if k == active else 0.55}" text-anchor="middle">{w}</text>'
        for k, w in enumerate(words)
    )
    return f"""<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
<defs>
<filter id="blur" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="9"/></filter>
<radialGradient id="dough" cx="0.42" cy="0.35" r="0.7">
  <stop offset="0" stop-color="#fff8ea"/>
  <stop offset="0.7" stop-color="#f1dfbd"/>
  <stop offset="1" stop-color="#d9bd8e"/>
</radialGradient>
<linearGradient id="flap" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#f4e5c8"/>
  <stop offset="1" stop-color="#fff8ea"/>
</linearGradient>
<filter id="doughTex" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.03" numOctaves="2" seed="4" result="n"/>
  <feDiffuseLighting in="n" surfaceScale="2" diffuseConstant="1" lighting-color="#fff" result="l"><feDistantLight azimuth="225" elevation="60"/></feDiffuseLighting>
  <feComposite in="l" in2="SourceGraphic" operator="arithmetic" k1="0.4" k3="0.7"/>
  <feComposite in2="SourceGraphic" operator="in"/>
</filter>
</defs>
<image x="0" y="0" width="{W}" height="{H}" xlink:href="table.png" href="table.png"/>
{dough(cx, cy, rx, ry, crease, fold, seed=cycle)}
{puff}
{hand(lwx, lwy, 400, 860, -1, lcurl, llift)}
{hand(rwx, rwy, 880, 860, 1, rcurl, rlift)}
<rect x="410" y="22" width="460" height="66" rx="33" fill="#2a1a0e" opacity="0.55"/>
{caption}
</svg>
"""


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    (out / "table.svg").write_text(table(), encoding="utf-8")
    for n in range(CYCLE * CYCLES):
        (out / f"frame-{n:03d}.svg").write_text(frame(n), encoding="utf-8")


if __name__ == "__main__":
    main()
