#!/usr/bin/env python3
"""Draws the demo bakery's pictures as SVG files.

Usage: pictures.py OUTDIR [NAME...]
Writes OUTDIR/NAME.svg for each picture (all of them when no name is given). The
drawings are deterministic: the scattered details (seeds, flour, people) come from a
seeded random generator, so the same SVG comes out on every run.
"""
import math
import random
import sys
from pathlib import Path

# ---------------------------------------------------------------------------------------
# Shared pieces


def svg(width, height, body, defs="", view=None):
    """The document; view (x, y, w, h) frames a part of the drawing, same proportions."""
    vx, vy, vw, vh = view or (0, 0, width, height)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{vx} {vy} {vw} {vh}">\n<defs>\n{COMMON_DEFS}\n{defs}\n</defs>\n{body}\n</svg>\n'
    )


COMMON_DEFS = """
<filter id="blur2" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="2"/></filter>
<filter id="blur4" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="4"/></filter>
<filter id="blur8" x="-40%" y="-40%" width="180%" height="180%"><feGaussianBlur stdDeviation="8"/></filter>
<filter id="blur14" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="14"/></filter>
<filter id="blur30" x="-60%" y="-60%" width="220%" height="220%"><feGaussianBlur stdDeviation="30"/></filter>
<!-- Crust: a bumpy surface lit from the upper left, multiplied into the shape's colours. -->
<filter id="crust" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.028" numOctaves="4" seed="7" result="noise"/>
  <feDiffuseLighting in="noise" surfaceScale="3" diffuseConstant="1.1" lighting-color="#ffffff" result="light">
    <feDistantLight azimuth="225" elevation="50"/>
  </feDiffuseLighting>
  <feComposite in="light" in2="SourceGraphic" operator="arithmetic" k1="0.5" k2="0" k3="0.68" k4="0" result="lit"/>
  <feComposite in="lit" in2="SourceGraphic" operator="in"/>
</filter>
<filter id="crustfine" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.06" numOctaves="3" seed="11" result="noise"/>
  <feDiffuseLighting in="noise" surfaceScale="2.5" diffuseConstant="1.1" lighting-color="#ffffff" result="light">
    <feDistantLight azimuth="225" elevation="55"/>
  </feDiffuseLighting>
  <feComposite in="light" in2="SourceGraphic" operator="arithmetic" k1="0.45" k2="0" k3="0.7" k4="0" result="lit"/>
  <feComposite in="lit" in2="SourceGraphic" operator="in"/>
</filter>
<!-- Flour: white specks whose density follows a noise field. -->
<filter id="flour" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.045" numOctaves="4" seed="5" result="noise"/>
  <feColorMatrix in="noise" type="matrix" values="0 0 0 0 1  0 0 0 0 0.98  0 0 0 0 0.95  3.4 0 0 0 -1.45" result="dust"/>
  <feComposite in="dust" in2="SourceGraphic" operator="in"/>
</filter>
<!-- Wood: long stretched grain. -->
<filter id="woodgrain" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.003 0.09" numOctaves="3" seed="2" result="noise"/>
  <feColorMatrix in="noise" type="matrix" values="0 0 0 0 0.22  0 0 0 0 0.11  0 0 0 0 0.04  2.2 0 0 0 -0.9" result="grain"/>
  <feComposite in="grain" in2="SourceGraphic" operator="in" result="g2"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="g2"/></feMerge>
</filter>
<filter id="woodgrainv" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.09 0.004" numOctaves="3" seed="4" result="noise"/>
  <feColorMatrix in="noise" type="matrix" values="0 0 0 0 0.22  0 0 0 0 0.11  0 0 0 0 0.04  2.2 0 0 0 -0.9" result="grain"/>
  <feComposite in="grain" in2="SourceGraphic" operator="in" result="g2"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="g2"/></feMerge>
</filter>
<!-- Plaster or paper: a faint mottling. -->
<filter id="mottle" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.012" numOctaves="4" seed="21" result="noise"/>
  <feColorMatrix in="noise" type="matrix" values="0 0 0 0 0.45  0 0 0 0 0.28  0 0 0 0 0.12  0.4 0 0 0 -0.16" result="m"/>
  <feComposite in="m" in2="SourceGraphic" operator="in" result="m2"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="m2"/></feMerge>
</filter>
<radialGradient id="vignette" cx="50%" cy="50%" r="75%">
  <stop offset="0.55" stop-color="#000" stop-opacity="0"/>
  <stop offset="1" stop-color="#1a0800" stop-opacity="0.45"/>
</radialGradient>
"""


def f(v):
    """A number as short SVG text."""
    return f"{v:.1f}".rstrip("0").rstrip(".")


def wheat(x, y, angle, length, color="#d9a84e", dark="#a8742a", scale=1.0):
    """A stalk of wheat lying from (x, y) towards angle (degrees), ear at the far end."""
    parts = [f'<g transform="translate({f(x)} {f(y)}) rotate({f(angle)}) scale({scale})">']
    parts.append(f'<path d="M0 0 Q{f(length * 0.5)} -6 {f(length)} 0" stroke="{dark}" stroke-width="4" fill="none" stroke-linecap="round"/>')
    parts.append(f'<path d="M0 -1 Q{f(length * 0.5)} -7 {f(length)} -1" stroke="{color}" stroke-width="2" fill="none" stroke-linecap="round"/>')
    ear = length
    for i in range(9):
        px = ear + i * 13
        for side in (-1, 1):
            ang = side * 28
            parts.append(
                f'<g transform="translate({f(px)} {f(side * 5)}) rotate({ang})">'
                f'<ellipse cx="9" cy="0" rx="11" ry="5.2" fill="{color}" stroke="{dark}" stroke-width="1.2"/>'
                f'<path d="M2 0 L18 0" stroke="{dark}" stroke-width="0.8" opacity="0.6"/>'
                f'<path d="M19 0 L{58 - i * 2} {side * -2}" stroke="{color}" stroke-width="1.1" opacity="0.85"/></g>'
            )
    parts.append(f'<ellipse cx="{f(ear + 9 * 13 + 6)}" cy="0" rx="9" ry="4.5" fill="{color}" stroke="{dark}" stroke-width="1.2"/>')
    parts.append("</g>")
    return "\n".join(parts)


def steam(x, y, height, width=40, opacity=0.35, seed=1):
    rnd = random.Random(seed)
    out = []
    for k in range(3):
        ox = x + (k - 1) * width
        pts = [f"M{f(ox)} {f(y)}"]
        cy = y
        for i in range(4):
            dx = rnd.uniform(18, 30) * (1 if i % 2 == 0 else -1)
            pts.append(f"q{f(dx)} {f(-height / 8)} 0 {f(-height / 4)}")
            cy -= height / 4
        out.append(
            f'<path d="{" ".join(pts)}" stroke="#ffffff" stroke-width="{14 - k * 2}" fill="none" '
            f'stroke-linecap="round" opacity="{opacity}" filter="url(#blur8)"/>'
        )
    return "\n".join(out)


def linen(x, y, w, h, skew, base="#f4ecdc", stripe="#5f7fa6", angle=0):
    """A folded tea towel: a parallelogram with two stripes and a fringe."""
    return f"""
<g transform="translate({f(x)} {f(y)}) rotate({f(angle)})">
  <path d="M{f(skew)} 0 L{f(w + skew)} 0 L{f(w)} {f(h)} L0 {f(h)} Z" fill="#000" opacity="0.25" transform="translate(8 10)" filter="url(#blur8)"/>
  <path d="M{f(skew)} 0 L{f(w + skew)} 0 L{f(w)} {f(h)} L0 {f(h)} Z" fill="{base}"/>
  <path d="M{f(skew * 0.82)} {f(h * 0.18)} L{f(w + skew * 0.82)} {f(h * 0.18)} L{f(w + skew * 0.78)} {f(h * 0.22)} L{f(skew * 0.78)} {f(h * 0.22)} Z" fill="{stripe}"/>
  <path d="M{f(skew * 0.7)} {f(h * 0.3)} L{f(w + skew * 0.7)} {f(h * 0.3)} L{f(w + skew * 0.68)} {f(h * 0.32)} L{f(skew * 0.68)} {f(h * 0.32)} Z" fill="{stripe}"/>
  <path d="M{f(skew * 0.2)} {f(h * 0.8)} L{f(w + skew * 0.2)} {f(h * 0.8)} L{f(w + skew * 0.16)} {f(h * 0.84)} L{f(skew * 0.16)} {f(h * 0.84)} Z" fill="{stripe}"/>
  <path d="M{f(skew)} 0 L{f(w + skew)} 0 L{f(w)} {f(h)} L0 {f(h)} Z" fill="url(#linenShade)"/>
</g>"""


LINEN_DEFS = """
<linearGradient id="linenShade" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#fff" stop-opacity="0.25"/>
  <stop offset="1" stop-color="#6b4a2a" stop-opacity="0.22"/>
</linearGradient>
"""


def seeds(rnd, n, box, color="#4a3016", light="#8c6a3a", rx=(4, 6), clip=None):
    """Caraway seeds: small curved ellipses scattered in box (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = box
    out = []
    for _ in range(n):
        x = rnd.uniform(x0, x1)
        y = rnd.uniform(y0, y1)
        a = rnd.uniform(0, 180)
        r = rnd.uniform(*rx)
        out.append(
            f'<g transform="translate({f(x)} {f(y)}) rotate({f(a)})">'
            f'<path d="M{f(-r)} 0 Q0 {f(-r * 0.55)} {f(r)} 0 Q0 {f(r * 0.25)} {f(-r)} 0 Z" fill="{color}"/>'
            f'<path d="M{f(-r * 0.6)} {f(-r * 0.12)} Q0 {f(-r * 0.42)} {f(r * 0.6)} {f(-r * 0.12)}" stroke="{light}" stroke-width="0.9" fill="none"/></g>'
        )
    return "\n".join(out)


# ---------------------------------------------------------------------------------------
# Loaves, drawn in one frame of reference (a loaf about 560 wide standing on y = 700);
# callers place them with a transform.

BOULE = "M316 702 C258 646 284 482 420 430 C500 402 620 402 700 430 C836 482 862 646 804 702 C740 746 380 746 316 702 Z"
BATARD = "M262 700 C186 660 204 512 340 482 C440 460 680 460 780 482 C916 512 934 660 858 700 C760 742 360 742 262 700 Z"

LOAF_DEFS = f"""
<radialGradient id="sdLoaf" cx="0.4" cy="0.22" r="0.85">
  <stop offset="0" stop-color="#eab86e"/>
  <stop offset="0.3" stop-color="#c98539"/>
  <stop offset="0.62" stop-color="#95501e"/>
  <stop offset="0.9" stop-color="#5e2a0d"/>
  <stop offset="1" stop-color="#3f1c07"/>
</radialGradient>
<linearGradient id="sdCut" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#f8e6bc"/>
  <stop offset="1" stop-color="#dcaa66"/>
</linearGradient>
<radialGradient id="sdFlourMask" cx="0.45" cy="0.25" r="0.6">
  <stop offset="0" stop-color="#fff" stop-opacity="1"/>
  <stop offset="0.4" stop-color="#fff" stop-opacity="0.5"/>
  <stop offset="0.8" stop-color="#fff" stop-opacity="0"/>
</radialGradient>
<mask id="sdFlourM"><rect x="250" y="380" width="620" height="380" fill="url(#sdFlourMask)"/></mask>
<clipPath id="sdLoafClip"><path d="{BOULE}"/></clipPath>
<clipPath id="batardClip"><path d="{BATARD}"/></clipPath>
"""


def score(p0, p1, bulge, width):
    """An opened score from p0 to p1: pale crumb between two crust lips."""
    (x0, y0), (x1, y1) = p0, p1
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    nx, ny = dy / ln, -dx / ln
    cx, cy = mx + nx * bulge, my + ny * bulge
    ux, uy = cx + nx * width, cy + ny * width
    lx, ly = cx - nx * width * 0.6, cy - ny * width * 0.6
    lens = f"M{f(x0)} {f(y0)} Q{f(ux)} {f(uy)} {f(x1)} {f(y1)} Q{f(lx)} {f(ly)} {f(x0)} {f(y0)} Z"
    upper = f"M{f(x0)} {f(y0)} Q{f(ux)} {f(uy)} {f(x1)} {f(y1)}"
    lower = f"M{f(x0)} {f(y0)} Q{f(lx)} {f(ly)} {f(x1)} {f(y1)}"
    return f"""
<path d="{lens}" fill="url(#sdCut)"/>
<path d="{lens}" fill="#e8b774" opacity="0.5" filter="url(#crustfine)"/>
<path d="{upper}" stroke="#7a3c14" stroke-width="9" fill="none" stroke-linecap="round" opacity="0.55" filter="url(#blur2)"/>
<path d="{upper}" stroke="#c27a3a" stroke-width="4" fill="none" stroke-linecap="round"/>
<path d="{lower}" stroke="#8a4a1c" stroke-width="2" fill="none" stroke-linecap="round" opacity="0.45"/>"""


FLOUR = """<g mask="url(#sdFlourM)" opacity="0.85">
    <rect x="250" y="380" width="620" height="380" fill="#fff" filter="url(#flour)"/>
    <ellipse cx="560" cy="430" rx="200" ry="45" fill="#fbf3e2" opacity="0.4" filter="url(#blur14)"/>
  </g>"""


def boule(flour=True):
    return f"""<!-- loaf -->
<ellipse cx="565" cy="712" rx="285" ry="40" fill="#2a1204" opacity="0.65" filter="url(#blur8)"/>
<path d="{BOULE}" fill="url(#sdLoaf)" filter="url(#crust)"/>
<g clip-path="url(#sdLoafClip)">
  <path d="M280 680 C320 742 800 742 840 680 L840 760 L280 760 Z" fill="#3d1a06" opacity="0.45" filter="url(#blur8)"/>
  {FLOUR if flour else ""}
  {score((392, 488), (730, 492), 26, 40)}
  {score((372, 628), (750, 632), -6, 30)}
  {score((452, 456), (406, 668), -24, 30)}
  {score((668, 456), (716, 668), 24, 30)}
  <ellipse cx="440" cy="500" rx="90" ry="60" fill="#fff2d0" opacity="0.25" filter="url(#blur14)"/>
</g>
"""


def batard(flour=True):
    cuts = "".join(score((304 + i * 128, 640), (436 + i * 128, 500), 14, 32) for i in range(4))
    dust = (
        '<g mask="url(#sdFlourM)" opacity="0.7"><rect x="200" y="440" width="720" height="320" fill="#fff" filter="url(#flour)"/></g>'
        if flour else ""
    )
    return f"""
<ellipse cx="560" cy="712" rx="320" ry="36" fill="#2a1204" opacity="0.65" filter="url(#blur8)"/>
<path d="{BATARD}" fill="url(#sdLoaf)" filter="url(#crust)"/>
<g clip-path="url(#batardClip)">
  <path d="M240 680 C320 742 800 742 880 680 L880 760 L240 760 Z" fill="#3d1a06" opacity="0.45" filter="url(#blur8)"/>
  {dust}
  {cuts}
  <ellipse cx="470" cy="540" rx="140" ry="40" fill="#fff2d0" opacity="0.25" filter="url(#blur14)"/>
</g>
"""


# ---------------------------------------------------------------------------------------
# Country sourdough: a floured boule with an opened score on a round board.


def sourdough():
    W, H = 1200, 900
    defs = LOAF_DEFS + LINEN_DEFS + """
<linearGradient id="sdWall" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#f6e2bd"/>
  <stop offset="0.55" stop-color="#e4bd87"/>
  <stop offset="1" stop-color="#b77d48"/>
</linearGradient>
<linearGradient id="sdTable" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#8d5a32"/>
  <stop offset="1" stop-color="#4f2f18"/>
</linearGradient>
<linearGradient id="sdBoardTop" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#e9c189"/>
  <stop offset="1" stop-color="#b57d46"/>
</linearGradient>
<linearGradient id="sdBoardSide" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#8a5a2f"/>
  <stop offset="0.4" stop-color="#a26c39"/>
  <stop offset="1" stop-color="#6b4222"/>
</linearGradient>
<radialGradient id="sdLight" cx="0.15" cy="0.1" r="0.7">
  <stop offset="0" stop-color="#fff7e0" stop-opacity="0.75"/>
  <stop offset="1" stop-color="#fff7e0" stop-opacity="0"/>
</radialGradient>
<linearGradient id="jug" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#8e4a2a"/>
  <stop offset="0.35" stop-color="#c7774a"/>
  <stop offset="1" stop-color="#6a3019"/>
</linearGradient>
"""

    rnd = random.Random(8)
    stalks = []
    for i in range(9):
        ang = -90 + (i - 4) * 7 + rnd.uniform(-3, 3)
        stalks.append(wheat(190 + (i - 4) * 3, 500, ang, 150 + rnd.uniform(-15, 25), scale=0.8))
    body = f"""
<rect width="{W}" height="{H}" fill="url(#sdWall)"/>
<rect width="{W}" height="{H}" fill="url(#sdWall)" filter="url(#mottle)"/>
<!-- a shelf with jars, out of focus -->
<g filter="url(#blur8)" opacity="0.85">
  <rect x="700" y="180" width="520" height="18" fill="#7d4f2a"/>
  <rect x="740" y="92" width="70" height="90" rx="10" fill="#c9d8d2" opacity="0.8"/>
  <rect x="748" y="80" width="54" height="16" rx="4" fill="#8b5a2b"/>
  <rect x="830" y="60" width="90" height="122" rx="14" fill="#e6c27a" opacity="0.9"/>
  <rect x="838" y="48" width="74" height="18" rx="5" fill="#6c4423"/>
  <ellipse cx="990" cy="140" rx="44" ry="42" fill="#b65c36"/>
  <rect x="1060" y="100" width="64" height="82" rx="8" fill="#dfe7e2" opacity="0.8"/>
  <rect x="1140" y="70" width="50" height="112" rx="8" fill="#6f8a5b"/>
</g>
<!-- window light -->
<path d="M0 0 L420 0 L760 620 L180 620 Z" fill="url(#sdLight)" filter="url(#blur30)"/>
<!-- table -->
<rect x="0" y="600" width="{W}" height="300" fill="url(#sdTable)"/>
<rect x="0" y="600" width="{W}" height="300" fill="url(#sdTable)" filter="url(#woodgrain)"/>
<g stroke="#3a2010" stroke-width="2" opacity="0.55">
  <line x1="0" y1="668" x2="{W}" y2="664"/><line x1="0" y1="752" x2="{W}" y2="748"/><line x1="0" y1="846" x2="{W}" y2="842"/>
</g>
<rect x="0" y="600" width="{W}" height="5" fill="#a97548" opacity="0.7"/>
<!-- a jug of wheat -->
<ellipse cx="195" cy="640" rx="80" ry="16" fill="#1f0f05" opacity="0.45" filter="url(#blur8)"/>
<g>{"".join(stalks)}</g>
<path d="M246 505 Q296 500 296 545 Q294 590 250 600" stroke="#7d3d20" stroke-width="13" fill="none"/>
<path d="M156 490 Q166 510 150 540 Q124 590 140 622 Q150 642 195 643 Q240 642 250 622 Q266 590 240 540 Q224 510 234 490 Z" fill="url(#jug)"/>
<ellipse cx="195" cy="490" rx="40" ry="9" fill="#a45a34"/>
<ellipse cx="195" cy="490" rx="32" ry="6" fill="#3e1a09"/>
<path d="M139 580 Q195 596 251 580" stroke="#f1d9a0" stroke-width="5" fill="none" opacity="0.75"/>
<path d="M142 592 Q195 608 248 592" stroke="#2f5f7a" stroke-width="3" fill="none" opacity="0.7"/>
<path d="M160 540 Q142 585 160 625" stroke="#fff" stroke-width="7" fill="none" opacity="0.25" stroke-linecap="round"/>
{linen(690, 655, 400, 175, 60, base="#efe4cf", angle=-4)}
<!-- board -->
<ellipse cx="575" cy="742" rx="420" ry="118" fill="#1f0f05" opacity="0.5" filter="url(#blur14)"/>
<ellipse cx="560" cy="716" rx="410" ry="112" fill="url(#sdBoardSide)"/>
<rect x="150" y="700" width="820" height="16" fill="url(#sdBoardSide)"/>
<ellipse cx="560" cy="700" rx="410" ry="112" fill="url(#sdBoardTop)"/>
<ellipse cx="560" cy="700" rx="410" ry="112" fill="url(#sdBoardTop)" filter="url(#woodgrain)" opacity="0.6"/>
<ellipse cx="560" cy="700" rx="402" ry="106" fill="none" stroke="#f6d7a6" stroke-width="2" opacity="0.6"/>
<ellipse cx="560" cy="718" rx="340" ry="70" fill="#fffaf0" opacity="0.22" filter="url(#blur14)"/>
{seeds(random.Random(4), 30, (260, 730, 880, 790), color="#b98048", light="#e8c28e", rx=(2, 5))}
<!-- loaf -->
{boule()}
{steam(560, 390, 280, width=70, opacity=0.3, seed=3)}
<!-- bread knife -->
<g transform="translate(770 782) rotate(-8)">
  <path d="M0 0 L250 -8 L252 10 L0 16 Z" fill="#000" opacity="0.3" transform="translate(6 10)" filter="url(#blur4)"/>
  <path d="M0 0 L250 -6 Q264 4 250 12 L0 16 Z" fill="#cfd6dc"/>
  <path d="M0 0 L250 -6 L250 -1 L0 5 Z" fill="#ffffff" opacity="0.75"/>
  <path d="M0 14 L250 10" stroke="#8e979e" stroke-width="2" stroke-dasharray="3 4"/>
  <rect x="-150" y="-4" width="152" height="26" rx="10" fill="#5b3216"/>
  <rect x="-150" y="-4" width="152" height="9" rx="5" fill="#7a4824"/>
  <circle cx="-110" cy="9" r="3.5" fill="#d8c9a8"/><circle cx="-40" cy="9" r="3.5" fill="#d8c9a8"/>
</g>
<rect width="{W}" height="{H}" fill="url(#vignette)"/>
"""
    return svg(W, H, body, defs)


# ---------------------------------------------------------------------------------------
# Caraway rye: a dark loaf, its cut face and two slices, a bowl of seeds and butter.


def rye():
    W, H = 1200, 900
    defs = """
<radialGradient id="ryWall" cx="0.3" cy="0.3" r="0.9">
  <stop offset="0" stop-color="#66705a"/>
  <stop offset="0.6" stop-color="#3b463b"/>
  <stop offset="1" stop-color="#1f2621"/>
</radialGradient>
<linearGradient id="ryTable" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#5b3a22"/>
  <stop offset="1" stop-color="#2e1b0e"/>
</linearGradient>
<linearGradient id="ryBoard" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#cf9c66"/>
  <stop offset="1" stop-color="#8f5f33"/>
</linearGradient>
<linearGradient id="ryBoardEdge" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#6d4524"/>
  <stop offset="1" stop-color="#4b2d16"/>
</linearGradient>
<radialGradient id="ryCrust" cx="0.4" cy="0.1" r="0.95">
  <stop offset="0" stop-color="#7c4f2c"/>
  <stop offset="0.3" stop-color="#52321b"/>
  <stop offset="0.7" stop-color="#2f1c0e"/>
  <stop offset="1" stop-color="#160b04"/>
</radialGradient>
<radialGradient id="ryCrumb" cx="0.4" cy="0.35" r="0.75">
  <stop offset="0" stop-color="#8f6d52"/>
  <stop offset="0.7" stop-color="#745640"/>
  <stop offset="1" stop-color="#5a412f"/>
</radialGradient>
<filter id="crumb" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.13" numOctaves="2" seed="13" result="noise"/>
  <feColorMatrix in="noise" type="matrix" values="0 0 0 0 0.2  0 0 0 0 0.13  0 0 0 0 0.08  -6 0 0 0 2.25" result="holes"/>
  <feColorMatrix in="noise" type="matrix" values="0 0 0 0 0.78  0 0 0 0 0.64  0 0 0 0 0.5  6 0 0 0 -3.8" result="flecks"/>
  <feMerge result="all"><feMergeNode in="holes"/><feMergeNode in="flecks"/></feMerge>
  <feComposite in="all" in2="SourceGraphic" operator="in" result="h2"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="h2"/></feMerge>
</filter>
<filter id="ryDust" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.05" numOctaves="3" seed="31" result="noise"/>
  <feColorMatrix in="noise" type="matrix" values="0 0 0 0 0.86  0 0 0 0 0.8  0 0 0 0 0.72  3 0 0 0 -1.45"/>
  <feComposite in2="SourceGraphic" operator="in"/>
</filter>
<radialGradient id="ryLight" cx="0.22" cy="0.22" r="0.6">
  <stop offset="0" stop-color="#ffe2a8" stop-opacity="0.4"/>
  <stop offset="1" stop-color="#ffe2a8" stop-opacity="0"/>
</radialGradient>
<radialGradient id="ryDustMask" cx="0.45" cy="0.1" r="0.5">
  <stop offset="0" stop-color="#fff"/>
  <stop offset="1" stop-color="#fff" stop-opacity="0"/>
</radialGradient>
<mask id="ryDustM"><rect x="200" y="460" width="560" height="240" fill="url(#ryDustMask)"/></mask>
<linearGradient id="bowl" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#d8d2c4"/>
  <stop offset="0.4" stop-color="#f4efe4"/>
  <stop offset="1" stop-color="#a9a293"/>
</linearGradient>
<linearGradient id="crock" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#6b5a45"/>
  <stop offset="0.35" stop-color="#a89272"/>
  <stop offset="1" stop-color="#4a3d2f"/>
</linearGradient>
<linearGradient id="butter" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#fbe9a0"/>
  <stop offset="1" stop-color="#e9c75e"/>
</linearGradient>
<clipPath id="ryLoafClip"><path d="LOAF"/></clipPath>
<clipPath id="ryFaceClip"><path d="FACEIN" transform="translate(716 612) scale(0.52 1)"/></clipPath>
"""
    face = "M-100 68 C-112 10 -102 -62 -60 -96 C-20 -124 20 -124 60 -96 C102 -62 112 10 100 68 C40 74 -40 74 -100 68 Z"
    face_in = "M-88 58 C-98 10 -88 -54 -52 -84 C-18 -108 18 -108 52 -84 C88 -54 98 10 88 58 C40 63 -40 63 -88 58 Z"
    loaf = ("M268 676 C222 650 222 548 282 520 C340 496 560 490 690 494 "
            "L716 500 L716 684 C560 698 330 698 268 676 Z")
    defs = defs.replace("LOAF", loaf).replace("FACEIN", face_in)
    rnd = random.Random(21)

    def slice_shape(cx, cy, sx, sy, rot, seed):
        """A slice lying flat: the loaf's cross-section squashed by the view."""
        r = random.Random(seed)
        seeds_in = seeds(r, 14, (-70, -70, 70, 45), color="#2d1c0f", light="#6b4b2a", rx=(3, 4.5))
        return f"""
<g transform="translate({f(cx)} {f(cy)}) rotate({f(rot)}) scale({sx} {sy})">
  <path d="{face}" fill="#000" opacity="0.5" transform="translate(10 18)" filter="url(#blur8)"/>
  <path d="{face}" fill="#24140a" transform="translate(0 14)"/>
  <path d="{face}" fill="#3b2313"/>
  <path d="{face_in}" fill="url(#ryCrumb)" filter="url(#crumb)"/>
  {seeds_in}
  <path d="{face_in}" fill="none" stroke="#4a2e1a" stroke-width="3" opacity="0.6"/>
</g>"""

    bowl_seeds = seeds(random.Random(5), 60, (125, 548, 275, 572), color="#5a3c1e", light="#a57c48", rx=(4, 6))
    top_seeds = []
    for _ in range(110):
        x = rnd.uniform(260, 700)
        t = (x - 240) / 480
        ytop = 512 - 22 * math.sin(math.pi * t)
        y = rnd.uniform(ytop + 4, ytop + 100)
        top_seeds.append((x, y))
    seed_svg = "".join(
        f'<g transform="translate({f(x)} {f(y)}) rotate({f(rnd.uniform(-30, 30))})">'
        f'<path d="M-5 0 Q0 -3 5 0 Q0 1.4 -5 0 Z" fill="#9c7648"/>'
        f'<path d="M-3 -0.6 Q0 -2.2 3 -0.6" stroke="#d6b986" stroke-width="0.8" fill="none"/></g>'
        for x, y in top_seeds
    )

    body = f"""
<rect width="{W}" height="{H}" fill="url(#ryWall)"/>
<rect width="{W}" height="{H}" fill="url(#ryWall)" filter="url(#mottle)"/>
<rect width="{W}" height="{H}" fill="url(#ryLight)"/>
<!-- a stoneware crock and rye stalks, out of focus -->
<g filter="url(#blur4)">
  {"".join(wheat(960 + i * 4, 380, -90 + i * 8 + (i % 2) * 3, 150 + (i * 7 % 3) * 22, color="#b89360", dark="#7a5a34", scale=0.8) for i in range(-4, 5))}
  <path d="M900 330 Q880 420 892 520 Q900 580 960 584 Q1020 580 1028 520 Q1040 420 1020 330 Z" fill="url(#crock)"/>
  <ellipse cx="960" cy="330" rx="60" ry="12" fill="#8c7a60"/>
  <ellipse cx="960" cy="331" rx="50" ry="8" fill="#2a2219"/>
  <path d="M888 410 Q960 426 1032 410" stroke="#3d5d78" stroke-width="6" fill="none"/>
</g>
<!-- table -->
<rect x="0" y="590" width="{W}" height="310" fill="url(#ryTable)"/>
<rect x="0" y="590" width="{W}" height="310" fill="url(#ryTable)" filter="url(#woodgrain)"/>
<rect x="0" y="590" width="{W}" height="4" fill="#8a5f3b" opacity="0.7"/>
<!-- bowl of caraway -->
<ellipse cx="200" cy="622" rx="104" ry="16" fill="#000" opacity="0.5" filter="url(#blur8)"/>
<path d="M110 560 Q114 618 200 622 Q286 618 290 560 Z" fill="url(#bowl)"/>
<ellipse cx="200" cy="560" rx="90" ry="20" fill="#e9e3d6"/>
<ellipse cx="200" cy="562" rx="80" ry="15" fill="#6b4a26"/>
{bowl_seeds}
<path d="M122 585 Q200 604 278 585" stroke="#3f6f8f" stroke-width="4" fill="none" opacity="0.8"/>
<!-- board -->
<path d="M150 640 L1010 640 L1090 820 L70 820 Z" fill="#000" opacity="0.55" transform="translate(12 18)" filter="url(#blur14)"/>
<path d="M70 820 L1090 820 L1090 846 L70 846 Z" fill="url(#ryBoardEdge)"/>
<path d="M150 640 L1010 640 L1090 820 L70 820 Z" fill="url(#ryBoard)"/>
<path d="M150 640 L1010 640 L1090 820 L70 820 Z" fill="url(#ryBoard)" filter="url(#woodgrain)" opacity="0.85"/>
<path d="M150 640 L1010 640" stroke="#e6b983" stroke-width="2" opacity="0.7"/>
{seeds(random.Random(7), 22, (180, 700, 1000, 800), color="#3a2413", light="#8c6a3a", rx=(3, 5))}
<!-- loaf -->
<ellipse cx="490" cy="690" rx="270" ry="26" fill="#000" opacity="0.65" filter="url(#blur8)"/>
<path d="{loaf}" fill="url(#ryCrust)" filter="url(#crust)"/>
<g clip-path="url(#ryLoafClip)">
  <rect x="200" y="460" width="560" height="240" fill="#fff" filter="url(#ryDust)" mask="url(#ryDustM)" opacity="0.35"/>
  {seed_svg}
  <ellipse cx="430" cy="520" rx="170" ry="26" fill="#ffd9a0" opacity="0.22" filter="url(#blur8)"/>
</g>
<!-- the cut face -->
<g transform="translate(716 612) scale(0.52 1)">
  <path d="{face}" fill="#24140a"/>
</g>
<g clip-path="url(#ryFaceClip)">
  <rect x="640" y="480" width="160" height="220" fill="url(#ryCrumb)" filter="url(#crumb)"/>
  {seeds(random.Random(9), 26, (668, 510, 764, 666), color="#2d1c0f", light="#6b4b2a", rx=(3, 4.5))}
  <ellipse cx="700" cy="560" rx="40" ry="70" fill="#f3d8b0" opacity="0.15" filter="url(#blur14)"/>
</g>
<!-- slices -->
{slice_shape(800, 755, 1.0, 0.42, -8, 3)}
{slice_shape(920, 728, 0.95, 0.4, 7, 4)}
<!-- butter -->
<ellipse cx="1080" cy="700" rx="100" ry="26" fill="#000" opacity="0.45" filter="url(#blur8)"/>
<ellipse cx="1075" cy="686" rx="105" ry="28" fill="#e8e2d4"/>
<ellipse cx="1075" cy="681" rx="90" ry="22" fill="#f6f1e6"/>
<path d="M1030 651 L1110 645 L1126 665 L1046 673 Z" fill="url(#butter)"/>
<path d="M1046 673 L1126 665 L1126 689 L1046 697 Z" fill="#e2bd52"/>
<path d="M1030 651 L1046 673 L1046 697 L1030 675 Z" fill="#d3ad45"/>
<path d="M1050 655 Q1080 671 1102 653" stroke="#fff6c8" stroke-width="3" fill="none" opacity="0.8"/>
<rect width="{W}" height="{H}" fill="url(#vignette)"/>
"""
    return svg(W, H, body, defs)


# ---------------------------------------------------------------------------------------
# Honey brioche: a glossy plaited loaf, a jar of honey with a dipper and honeycomb.


def honeycomb(x, y, cols, rows, r, rot=0):
    """A piece of honeycomb: amber cells with pale wax walls."""
    out = [f'<g transform="translate({f(x)} {f(y)}) rotate({f(rot)})">']
    cells = []
    for row in range(rows):
        for col in range(cols):
            cx = col * r * 1.5
            cy = row * r * math.sqrt(3) + (r * math.sqrt(3) / 2 if col % 2 else 0)
            pts = " ".join(
                f"{f(cx + r * math.cos(math.radians(60 * k)))},{f(cy + r * math.sin(math.radians(60 * k)))}" for k in range(6)
            )
            cells.append((cx, cy, pts))
    out.append('<g filter="url(#blur4)" opacity="0.5">' + "".join(
        f'<polygon points="{p}" fill="#000" transform="translate(6 10)"/>' for _, _, p in cells) + "</g>")
    for cx, cy, pts in cells:
        out.append(f'<polygon points="{pts}" fill="#f3d488" stroke="#fbe8b4" stroke-width="{f(r * 0.22)}" stroke-linejoin="round"/>')
        out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.62)}" fill="url(#cellHoney)"/>')
        out.append(f'<ellipse cx="{f(cx - r * 0.2)}" cy="{f(cy - r * 0.25)}" rx="{f(r * 0.22)}" ry="{f(r * 0.12)}" fill="#fff" opacity="0.7"/>')
    out.append("</g>")
    return "\n".join(out)


def brioche():
    W, H = 1200, 900
    defs = LINEN_DEFS + """
<radialGradient id="brWall" cx="0.5" cy="0.35" r="0.8">
  <stop offset="0" stop-color="#fdf1d2"/>
  <stop offset="0.6" stop-color="#f1d39a"/>
  <stop offset="1" stop-color="#d4a261"/>
</radialGradient>
<linearGradient id="brTable" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#c99661"/>
  <stop offset="1" stop-color="#8a5a30"/>
</linearGradient>
<radialGradient id="lobe" cx="0.38" cy="0.3" r="0.75">
  <stop offset="0" stop-color="#f0b660"/>
  <stop offset="0.4" stop-color="#cf7d2a"/>
  <stop offset="0.8" stop-color="#94460f"/>
  <stop offset="1" stop-color="#5c2606"/>
</radialGradient>
<radialGradient id="gloss" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#fffbe8" stop-opacity="0.95"/>
  <stop offset="1" stop-color="#fffbe8" stop-opacity="0"/>
</radialGradient>
<linearGradient id="jarGlass" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#a85a08"/>
  <stop offset="0.25" stop-color="#e8a025"/>
  <stop offset="0.55" stop-color="#f7c24a"/>
  <stop offset="1" stop-color="#9a4f06"/>
</linearGradient>
<radialGradient id="cellHoney" cx="0.4" cy="0.35" r="0.7">
  <stop offset="0" stop-color="#ffd56a"/>
  <stop offset="1" stop-color="#d88a12"/>
</radialGradient>
<linearGradient id="dipper" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#e2b27a"/>
  <stop offset="1" stop-color="#9c6a38"/>
</linearGradient>
<linearGradient id="plate" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#ffffff"/>
  <stop offset="1" stop-color="#d9d3c7"/>
</linearGradient>
<pattern id="gingham" width="24" height="24" patternUnits="userSpaceOnUse">
  <rect width="24" height="24" fill="#fdf8ee"/>
  <rect width="12" height="24" fill="#d9534f" opacity="0.55"/>
  <rect width="24" height="12" fill="#d9534f" opacity="0.55"/>
</pattern>
"""
    rnd = random.Random(12)
    bokeh = "".join(
        f'<circle cx="{f(rnd.uniform(0, W))}" cy="{f(rnd.uniform(0, 420))}" r="{f(rnd.uniform(18, 60))}" '
        f'fill="#fff8e0" opacity="{f(rnd.uniform(0.15, 0.4))}"/>'
        for _ in range(26)
    )

    # The plait: two rows of lobes in a chevron, tapering at both ends, on a body of dough.
    lobes = []
    n = 15
    for i in range(n):
        t = i / (n - 1)
        taper = 0.55 + 0.45 * math.sin(math.pi * t)
        x = 270 + i * 42
        side = 1 if i % 2 else -1
        y = 540 + side * 24 * taper - 16 * math.sin(math.pi * t)
        rot = side * -42
        rx, ry = 84 * taper, 46 * taper
        lobes.append((x, y, rx, ry, rot))
    lobe_svg = []
    for x, y, rx, ry, rot in lobes:
        lobe_svg.append(
            f'<g transform="translate({f(x)} {f(y)}) rotate({f(rot)})">'
            f'<ellipse rx="{f(rx)}" ry="{f(ry)}" fill="#3b1602" opacity="0.6" transform="translate(3 7)" filter="url(#blur4)"/>'
            f'<ellipse rx="{f(rx)}" ry="{f(ry)}" fill="url(#lobe)"/>'
            f'<ellipse rx="{f(rx)}" ry="{f(ry)}" fill="url(#lobe)" filter="url(#crustfine)" opacity="0.5"/>'
            f'<ellipse cx="{f(-rx * 0.2)}" cy="{f(-ry * 0.36)}" rx="{f(rx * 0.5)}" ry="{f(ry * 0.2)}" fill="url(#gloss)"/>'
            f'<ellipse cx="{f(-rx * 0.28)}" cy="{f(-ry * 0.42)}" rx="{f(rx * 0.16)}" ry="{f(ry * 0.07)}" fill="#fff" opacity="0.9"/>'
            f'</g>'
        )
    sugar = "".join(
        f'<circle cx="{f(x + rnd.uniform(-rx * 0.5, rx * 0.5))}" cy="{f(y + rnd.uniform(-ry * 0.6, 0))}" r="{f(rnd.uniform(2.2, 3.6))}" fill="#fffdf4" stroke="#e8d9b8" stroke-width="0.8"/>'
        for x, y, rx, ry, rot in lobes for _ in range(4)
    )
    plait_body = "M238 560 C232 516 290 494 400 490 L760 490 C850 492 884 530 880 560 C876 596 840 612 760 614 L400 614 C300 612 244 600 238 560 Z"

    body = f"""
<rect width="{W}" height="{H}" fill="url(#brWall)"/>
<g filter="url(#blur14)">{bokeh}</g>
<!-- table -->
<rect x="0" y="560" width="{W}" height="340" fill="url(#brTable)"/>
<rect x="0" y="560" width="{W}" height="340" fill="url(#brTable)" filter="url(#woodgrain)" opacity="0.8"/>
<rect x="0" y="560" width="{W}" height="4" fill="#e8c08a" opacity="0.8"/>
<!-- honey jar -->
<g transform="translate(-20 -40)">
<ellipse cx="990" cy="650" rx="120" ry="22" fill="#5a2f0a" opacity="0.5" filter="url(#blur8)"/>
<path d="M880 420 Q872 440 872 470 L872 610 Q872 648 990 650 Q1108 648 1108 610 L1108 470 Q1108 440 1100 420 Z" fill="url(#jarGlass)" opacity="0.96"/>
<path d="M892 460 Q888 540 896 620" stroke="#fff8d8" stroke-width="12" fill="none" opacity="0.55" stroke-linecap="round"/>
<path d="M1084 470 Q1090 540 1084 610" stroke="#fff2c0" stroke-width="5" fill="none" opacity="0.35" stroke-linecap="round"/>
<rect x="910" y="500" width="160" height="92" rx="8" fill="#fbf4e2"/>
<rect x="918" y="508" width="144" height="76" rx="6" fill="none" stroke="#b8741a" stroke-width="2"/>
<text x="990" y="546" font-family="DejaVu Serif" font-size="30" font-style="italic" fill="#7a3f0a" text-anchor="middle">Honey</text>
<text x="990" y="572" font-family="DejaVu Serif" font-size="13" fill="#9a6020" text-anchor="middle" letter-spacing="2">RYE &amp; HONEY</text>
<rect x="876" y="396" width="228" height="30" rx="8" fill="#8a5a22"/>
<path d="M860 404 Q900 360 990 356 Q1080 360 1120 404 Q1126 432 1110 446 Q1090 430 1070 448 Q1050 432 1030 450 Q1010 434 990 450 Q970 434 950 450 Q930 432 910 448 Q890 430 870 446 Q854 432 860 404 Z" fill="url(#gingham)"/>
<path d="M860 404 Q900 360 990 356 Q1080 360 1120 404" fill="none" stroke="#fff" stroke-width="4" opacity="0.4"/>
<path d="M872 424 Q990 440 1108 424" stroke="#c9a46a" stroke-width="5" fill="none"/>
</g>
<!-- plate -->
<ellipse cx="570" cy="650" rx="440" ry="96" fill="#4a2a10" opacity="0.45" filter="url(#blur14)"/>
<ellipse cx="560" cy="628" rx="440" ry="96" fill="url(#plate)"/>
<ellipse cx="560" cy="620" rx="400" ry="80" fill="#f4efe6"/>
<ellipse cx="560" cy="622" rx="400" ry="80" fill="none" stroke="#e2dacb" stroke-width="4"/>
<!-- the plait -->
<ellipse cx="580" cy="612" rx="360" ry="34" fill="#4a1f05" opacity="0.6" filter="url(#blur8)"/>
<path d="{plait_body}" fill="#a6541a"/>
{"".join(lobe_svg[0::2])}
{"".join(lobe_svg[1::2])}
{sugar}
<!-- dipper on the table in a little pool of honey -->
<ellipse cx="895" cy="798" rx="95" ry="20" fill="#e9960f" opacity="0.9"/>
<ellipse cx="890" cy="786" rx="40" ry="6" fill="#ffe08a" opacity="0.7"/>
<g transform="translate(900 772) rotate(-14) scale(1.3)">
  <rect x="0" y="-6" width="250" height="12" rx="6" fill="#5a3414" opacity="0.35" transform="translate(4 14)" filter="url(#blur4)"/>
  <rect x="0" y="-6" width="250" height="12" rx="6" fill="url(#dipper)"/>
  <ellipse cx="0" cy="0" rx="34" ry="26" fill="#c78a45"/>
  <path d="M-30 -12 Q0 -16 30 -12 M-34 0 Q0 -4 34 0 M-30 12 Q0 8 30 12" stroke="#7a4a1e" stroke-width="4" fill="none"/>
  <path d="M-34 0 Q-30 22 0 26 Q30 22 34 0 Q20 10 0 10 Q-20 10 -34 0 Z" fill="#f0a81e" opacity="0.85"/>
  <ellipse cx="-8" cy="-14" rx="14" ry="4" fill="#fff" opacity="0.5"/>
</g>
<!-- honeycomb in front -->
{honeycomb(120, 760, 5, 2, 24, rot=-6)}
<!-- flowers -->
<path d="M400 800 Q420 840 410 880 M470 835 Q460 860 475 890" stroke="#6d8f3c" stroke-width="4" fill="none"/>
<g transform="translate(390 790)">
  {"".join(f'<ellipse cx="{f(14 * math.cos(math.radians(a)))}" cy="{f(14 * math.sin(math.radians(a)))}" rx="13" ry="7" transform="rotate({a} {f(14 * math.cos(math.radians(a)))} {f(14 * math.sin(math.radians(a)))})" fill="#ffffff" stroke="#e9e2d0"/>' for a in range(0, 360, 45))}
  <circle r="8" fill="#f2b61d"/>
</g>
<g transform="translate(470 830) scale(0.8)">
  {"".join(f'<ellipse cx="{f(14 * math.cos(math.radians(a)))}" cy="{f(14 * math.sin(math.radians(a)))}" rx="13" ry="7" transform="rotate({a} {f(14 * math.cos(math.radians(a)))} {f(14 * math.sin(math.radians(a)))})" fill="#ffffff" stroke="#e9e2d0"/>' for a in range(0, 360, 45))}
  <circle r="8" fill="#f2b61d"/>
</g>
<rect width="{W}" height="{H}" fill="url(#vignette)" opacity="0.8"/>
"""
    return svg(W, H, body, defs, view=(60, 90, 1080, 810))


# ---------------------------------------------------------------------------------------
# Fresh from the oven: loaves on a cooling rack before the glowing mouth of a brick oven.
# Drawn at 1200 x 900 and rendered at half size (it is shown as it is, in a small window).

BRICK_DEFS = """
<pattern id="bricks" width="120" height="52" patternUnits="userSpaceOnUse">
  <rect width="120" height="52" fill="#6b3a26"/>
  <rect x="2" y="2" width="56" height="22" rx="2" fill="#a4553a"/>
  <rect x="62" y="2" width="56" height="22" rx="2" fill="#b26244"/>
  <rect x="-28" y="28" width="56" height="22" rx="2" fill="#9a4e35"/>
  <rect x="32" y="28" width="56" height="22" rx="2" fill="#b86a4b"/>
  <rect x="92" y="28" width="56" height="22" rx="2" fill="#9a4e35"/>
</pattern>
<radialGradient id="fire" cx="0.5" cy="0.75" r="0.7">
  <stop offset="0" stop-color="#fff3b0"/>
  <stop offset="0.3" stop-color="#ffc23e"/>
  <stop offset="0.65" stop-color="#e2541a"/>
  <stop offset="1" stop-color="#4a1206"/>
</radialGradient>
<linearGradient id="mouthShade" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#1e0803" stop-opacity="0.95"/>
  <stop offset="0.45" stop-color="#1e0803" stop-opacity="0.55"/>
  <stop offset="0.8" stop-color="#1e0803" stop-opacity="0"/>
</linearGradient>
<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#ffb347" stop-opacity="0.55"/>
  <stop offset="1" stop-color="#ffb347" stop-opacity="0"/>
</radialGradient>
"""


def flames(cx, base, width, height, seed):
    rnd = random.Random(seed)
    out = []
    for layer, (color, k) in enumerate((("#e2541a", 1.0), ("#ff9a2a", 0.75), ("#ffe38a", 0.45))):
        for i in range(7):
            x = cx + (i - 3) * width / 7 + rnd.uniform(-8, 8)
            h = height * k * rnd.uniform(0.6, 1.0)
            w = width / 7 * 0.9
            out.append(
                f'<path d="M{f(x - w)} {f(base)} Q{f(x - w * 0.8)} {f(base - h * 0.55)} {f(x + rnd.uniform(-10, 10))} {f(base - h)} '
                f'Q{f(x + w * 0.9)} {f(base - h * 0.5)} {f(x + w)} {f(base)} Z" fill="{color}"/>'
            )
    return '<g filter="url(#blur4)">' + "".join(out) + "</g>"


def place(x, base, k, content):
    """Puts a loaf drawn in the shared frame with its centre at x and its foot at base."""
    return f'<g transform="translate({f(x - 560 * k)} {f(base - 702 * k)}) scale({k})">{content}</g>'


def bread():
    W, H = 1200, 900
    defs = LOAF_DEFS + BRICK_DEFS + """
<linearGradient id="ledge" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#9c7a5c"/>
  <stop offset="1" stop-color="#5b4330"/>
</linearGradient>
<linearGradient id="counter" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#8a5a32"/>
  <stop offset="1" stop-color="#4a2c16"/>
</linearGradient>
<radialGradient id="brDark" cx="0.5" cy="0.35" r="0.75">
  <stop offset="0.4" stop-color="#000" stop-opacity="0"/>
  <stop offset="1" stop-color="#1a0800" stop-opacity="0.75"/>
</radialGradient>
"""
    arch = "M330 560 L330 330 A270 250 0 0 1 870 330 L870 560 Z"
    mouth = "M400 560 L400 350 A200 190 0 0 1 800 350 L800 560 Z"
    voussoirs = []
    for i in range(17):
        a0 = math.radians(180 - i * 180 / 17)
        a1 = math.radians(180 - (i + 1) * 180 / 17)
        pts = []
        for a, rx, ry in ((a0, 200, 190), (a0, 262, 244), (a1, 262, 244), (a1, 200, 190)):
            pts.append(f"{f(600 + rx * math.cos(a))},{f(350 - ry * math.sin(a))}")
        shade = ("#a4553a", "#b8674a", "#94492f")[i % 3]
        voussoirs.append(f'<polygon points="{" ".join(pts)}" fill="{shade}" stroke="#5a2e1e" stroke-width="4"/>')
    rack = []
    for i in range(15):
        x0 = 130 + i * 66
        rack.append(f'<line x1="{f(x0)}" y1="640" x2="{f(60 + i * 76)}" y2="830" stroke="#cfd3d6" stroke-width="3"/>')
    for j, (y, x0, x1) in enumerate(((640, 120, 1080), (700, 100, 1100), (765, 80, 1120), (830, 60, 1140))):
        rack.append(f'<line x1="{x0}" y1="{y}" x2="{x1}" y2="{y}" stroke="#e4e7e9" stroke-width="5"/>')
    body = f"""
<rect width="{W}" height="{H}" fill="url(#bricks)"/>
<rect width="{W}" height="{H}" fill="#6b3a26" filter="url(#mottle)" opacity="0.35"/>
<!-- the oven -->
<path d="{arch}" fill="#5a2e1e"/>
{"".join(voussoirs)}
<path d="{mouth}" fill="url(#fire)"/>
<path d="{mouth}" fill="url(#mouthShade)"/>
{flames(600, 560, 300, 170, 4)}
<g fill="#3a1a0c">
  <rect x="470" y="520" width="140" height="26" rx="12" transform="rotate(-8 540 533)"/>
  <rect x="590" y="522" width="150" height="26" rx="12" transform="rotate(6 665 535)"/>
</g>
<ellipse cx="600" cy="420" rx="520" ry="360" fill="url(#glow)"/>
<!-- ledge and counter -->
<rect x="0" y="552" width="{W}" height="34" fill="url(#ledge)"/>
<rect x="0" y="552" width="{W}" height="6" fill="#c9a27c"/>
<rect x="0" y="586" width="{W}" height="314" fill="url(#counter)"/>
<rect x="0" y="586" width="{W}" height="314" fill="url(#counter)" filter="url(#woodgrain)"/>
<!-- cooling rack -->
<g opacity="0.9">{"".join(rack)}</g>
{place(300, 720, 0.56, boule())}
{place(900, 716, 0.5, boule())}
{place(600, 820, 0.72, batard())}
{steam(300, 450, 200, width=40, opacity=0.3, seed=5)}
{steam(600, 560, 240, width=50, opacity=0.3, seed=6)}
{steam(900, 460, 200, width=40, opacity=0.28, seed=7)}
<rect width="{W}" height="{H}" fill="url(#brDark)"/>
"""
    return svg(W, H, body, defs)


# ---------------------------------------------------------------------------------------
# The shop on Mill Lane: painted shop front, striped awning, sign, windows full of bread.


def geraniums(x, y, w, seed):
    """A window box of red geraniums and trailing leaves."""
    rnd = random.Random(seed)
    out = [f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="34" rx="4" fill="#6b4a2e"/>',
           f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="8" fill="#8a6442"/>']
    for _ in range(int(w / 9)):
        lx = x + rnd.uniform(0, w)
        ly = y + rnd.uniform(-22, 4)
        out.append(f'<circle cx="{f(lx)}" cy="{f(ly)}" r="{f(rnd.uniform(9, 14))}" fill="{rnd.choice(("#3f7a3a", "#4f8c42", "#2f6630"))}"/>')
    for _ in range(int(w / 16)):
        fx = x + rnd.uniform(8, w - 8)
        fy = y + rnd.uniform(-38, -12)
        out.append(f'<circle cx="{f(fx)}" cy="{f(fy)}" r="{f(rnd.uniform(8, 12))}" fill="#d7332e"/>'
                   f'<circle cx="{f(fx - 3)}" cy="{f(fy - 3)}" r="4" fill="#f0655a"/>')
    return "".join(out)


def sash_window(x, y, w, h):
    return f"""
<rect x="{f(x - 14)}" y="{f(y - 14)}" width="{f(w + 28)}" height="{f(h + 28)}" fill="#f8f4ea"/>
<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="url(#glassUp)"/>
<path d="M{f(x)} {f(y + h * 0.55)} L{f(x + w * 0.45)} {f(y)} L{f(x + w * 0.62)} {f(y)} L{f(x)} {f(y + h * 0.8)} Z" fill="#fff" opacity="0.18"/>
<g stroke="#f8f4ea" stroke-width="8">
  <line x1="{f(x)}" y1="{f(y + h / 2)}" x2="{f(x + w)}" y2="{f(y + h / 2)}"/>
  <line x1="{f(x + w / 2)}" y1="{f(y)}" x2="{f(x + w / 2)}" y2="{f(y + h)}"/>
</g>
<g stroke="#f8f4ea" stroke-width="4">
  <line x1="{f(x)}" y1="{f(y + h / 4)}" x2="{f(x + w)}" y2="{f(y + h / 4)}"/>
  <line x1="{f(x)}" y1="{f(y + h * 3 / 4)}" x2="{f(x + w)}" y2="{f(y + h * 3 / 4)}"/>
</g>
<rect x="{f(x - 24)}" y="{f(y + h + 12)}" width="{f(w + 48)}" height="14" fill="#e2d9c6"/>
{geraniums(x - 14, y + h + 26 + 34 - 34, w + 28, int(x))}
"""


def bicycle(x, y):
    """A bicycle with a basket of bread, leaning on the wall."""
    def wheel(cx, cy):
        spokes = "".join(
            f'<line x1="{f(cx)}" y1="{f(cy)}" x2="{f(cx + 56 * math.cos(math.radians(a)))}" y2="{f(cy + 56 * math.sin(math.radians(a)))}"/>'
            for a in range(0, 360, 20)
        )
        return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="60" fill="none" stroke="#222" stroke-width="8"/>'
                f'<circle cx="{f(cx)}" cy="{f(cy)}" r="55" fill="none" stroke="#9aa0a4" stroke-width="2"/>'
                f'<g stroke="#b9bec2" stroke-width="1.2">{spokes}</g><circle cx="{f(cx)}" cy="{f(cy)}" r="6" fill="#777"/>')
    return f"""
<g transform="translate({f(x)} {f(y)})">
  <ellipse cx="100" cy="64" rx="150" ry="10" fill="#000" opacity="0.3" filter="url(#blur4)"/>
  {wheel(0, 0)}{wheel(200, 0)}
  <g stroke="#2f6d8a" stroke-width="9" stroke-linecap="round" fill="none">
    <path d="M0 0 L70 -70 L160 -70 L200 0"/>
    <path d="M70 -70 L95 0 L0 0"/>
    <path d="M95 0 L160 -70"/>
    <path d="M160 -70 L175 -110"/>
    <path d="M70 -70 L60 -95"/>
  </g>
  <path d="M40 -100 L84 -100" stroke="#4a2c18" stroke-width="12" stroke-linecap="round"/>
  <path d="M160 -112 L200 -118" stroke="#222" stroke-width="6" stroke-linecap="round"/>
  <circle cx="95" cy="0" r="12" fill="none" stroke="#555" stroke-width="4"/>
  <g transform="translate(190 -150)">
    <rect x="-20" y="-6" width="32" height="110" rx="12" fill="#e0ab62" transform="rotate(-20)"/>
    <rect x="4" y="-20" width="30" height="120" rx="12" fill="#d4974c" transform="rotate(-8)"/>
    <path d="M-46 20 L60 20 L52 70 L-38 70 Z" fill="#b98a4e"/>
    <g stroke="#8a6232" stroke-width="3"><line x1="-44" y1="34" x2="58" y2="34"/><line x1="-41" y1="48" x2="56" y2="48"/><line x1="-39" y1="60" x2="54" y2="60"/></g>
  </g>
</g>"""


def shopfront():
    W, H = 1600, 1000
    defs = LOAF_DEFS + BRICK_DEFS + """
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#8fc1e6"/>
  <stop offset="1" stop-color="#e8f2f7"/>
</linearGradient>
<linearGradient id="plaster" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#f6ead0"/>
  <stop offset="1" stop-color="#e3cfa6"/>
</linearGradient>
<linearGradient id="green" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#2f6150"/>
  <stop offset="1" stop-color="#214538"/>
</linearGradient>
<linearGradient id="fascia" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#24493c"/>
  <stop offset="1" stop-color="#183429"/>
</linearGradient>
<linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#fff0b0"/>
  <stop offset="0.5" stop-color="#e0b44a"/>
  <stop offset="1" stop-color="#a8761e"/>
</linearGradient>
<linearGradient id="interior" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#8a5a30"/>
  <stop offset="0.5" stop-color="#e8b46c"/>
  <stop offset="1" stop-color="#f7d79a"/>
</linearGradient>
<linearGradient id="glassUp" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#9cc6de"/>
  <stop offset="1" stop-color="#46708a"/>
</linearGradient>
<linearGradient id="awningShade" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#000" stop-opacity="0"/>
  <stop offset="1" stop-color="#000" stop-opacity="0.22"/>
</linearGradient>
<linearGradient id="pavement" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#b9b1a4"/>
  <stop offset="1" stop-color="#8e867a"/>
</linearGradient>
<linearGradient id="underAwning" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#000" stop-opacity="0.45"/>
  <stop offset="1" stop-color="#000" stop-opacity="0"/>
</linearGradient>
<pattern id="stone" width="90" height="60" patternUnits="userSpaceOnUse">
  <rect width="90" height="60" fill="#d8d0bf"/>
  <rect x="2" y="2" width="86" height="26" fill="#e6dfd0"/>
  <rect x="-43" y="32" width="86" height="26" fill="#e0d8c8"/>
  <rect x="47" y="32" width="86" height="26" fill="#e9e2d4"/>
</pattern>
<clipPath id="winL"><rect x="300" y="560" width="470" height="210"/></clipPath>
<clipPath id="winR"><rect x="1000" y="560" width="310" height="210"/></clipPath>
"""
    # awning: stripes between the wall line (y 500) and the front edge (y 610)
    stripes = []
    n = 20
    for i in range(n):
        x0 = 236 + i * (1364 - 236) / n
        x1 = 236 + (i + 1) * (1364 - 236) / n
        b0 = 196 + i * (1404 - 196) / n
        b1 = 196 + (i + 1) * (1404 - 196) / n
        color = "#b8423a" if i % 2 == 0 else "#f6eedc"
        stripes.append(f'<path d="M{f(x0)} 500 L{f(x1)} 500 L{f(b1)} 612 L{f(b0)} 612 Z" fill="{color}"/>')
        stripes.append(f'<path d="M{f(b0)} 610 L{f(b1)} 610 L{f(b1)} 632 Q{f((b0 + b1) / 2)} 656 {f(b0)} 632 Z" fill="{color}"/>')
    loaves_l = (place(390, 680, 0.17, boule()) + place(480, 680, 0.17, boule()) + place(570, 680, 0.17, boule())
                + place(680, 680, 0.2, batard()) + place(420, 762, 0.22, batard()) + place(560, 762, 0.19, boule())
                + place(680, 762, 0.19, boule()))
    loaves_r = (place(1070, 680, 0.17, boule()) + place(1160, 680, 0.17, boule()) + place(1250, 680, 0.17, boule())
                + place(1110, 762, 0.22, batard()) + place(1250, 762, 0.18, boule()))
    clouds = "".join(
        f'<g opacity="0.9" filter="url(#blur8)"><ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(rx * 0.35)}" fill="#fff"/>'
        f'<ellipse cx="{f(cx + rx * 0.4)}" cy="{f(cy - rx * 0.2)}" rx="{f(rx * 0.5)}" ry="{f(rx * 0.3)}" fill="#fff"/></g>'
        for cx, cy, rx in ((160, 70, 120), (1500, 110, 140), (820, 20, 160))
    )
    body = f"""
<rect width="{W}" height="{H}" fill="url(#sky)"/>
{clouds}
<!-- neighbours -->
<rect x="0" y="120" width="210" height="760" fill="url(#bricks)"/>
<rect x="0" y="120" width="210" height="760" fill="#000" opacity="0.12"/>
<rect x="30" y="200" width="130" height="180" fill="#3d5566"/><rect x="22" y="380" width="146" height="12" fill="#d9d0bf"/>
<rect x="1390" y="80" width="210" height="800" fill="#cdbfa6"/>
<rect x="1390" y="80" width="210" height="800" fill="#cdbfa6" filter="url(#mottle)"/>
<rect x="1440" y="170" width="120" height="190" fill="#3d5566"/><rect x="1432" y="360" width="136" height="12" fill="#efe8da"/>
<rect x="1440" y="560" width="120" height="250" fill="#5a3a2a"/>
<!-- the bakery: upper storey -->
<rect x="210" y="40" width="1180" height="380" fill="url(#plaster)"/>
<rect x="210" y="40" width="1180" height="380" fill="url(#plaster)" filter="url(#mottle)"/>
<rect x="196" y="28" width="1208" height="24" fill="#e9e0cc"/>
{sash_window(360, 120, 200, 200)}
{sash_window(1040, 120, 200, 200)}
<circle cx="800" cy="230" r="62" fill="#f8f4ea" stroke="#d4c5a3" stroke-width="6"/>
<text x="800" y="222" font-family="DejaVu Serif" font-size="22" fill="#7a5a32" text-anchor="middle">EST.</text>
<text x="800" y="256" font-family="DejaVu Serif" font-weight="bold" font-size="32" fill="#7a5a32" text-anchor="middle">1952</text>
<!-- cornice -->
<rect x="196" y="396" width="1208" height="26" fill="#f1e9d8"/>
<rect x="196" y="418" width="1208" height="8" fill="#b8ab90"/>
<!-- fascia sign -->
<rect x="210" y="426" width="1180" height="84" fill="url(#fascia)"/>
<rect x="226" y="436" width="1148" height="64" fill="none" stroke="url(#gold)" stroke-width="4"/>
<text x="800" y="486" font-family="DejaVu Serif" font-weight="bold" font-size="50" fill="#1a0f05" text-anchor="middle" opacity="0.5" transform="translate(2 3)" letter-spacing="3">Rye &amp; Honey Bakery</text>
<text x="800" y="486" font-family="DejaVu Serif" font-weight="bold" font-size="50" fill="url(#gold)" text-anchor="middle" letter-spacing="3">Rye &amp; Honey Bakery</text>
<g fill="url(#gold)">
  <path d="M300 468 q20 -18 40 0 q-20 18 -40 0 Z"/><path d="M1260 468 q20 -18 40 0 q-20 18 -40 0 Z"/>
</g>
<!-- shop front -->
<rect x="210" y="510" width="1180" height="350" fill="url(#green)"/>
<!-- windows: the lit inside -->
<rect x="300" y="560" width="470" height="210" fill="url(#interior)"/>
<rect x="1000" y="560" width="310" height="210" fill="url(#interior)"/>
<g clip-path="url(#winL)">
  <rect x="300" y="683" width="470" height="10" fill="#6b4222"/>
  {loaves_l}
  <rect x="300" y="765" width="470" height="10" fill="#6b4222"/>
</g>
<g clip-path="url(#winR)">
  <rect x="1000" y="683" width="310" height="10" fill="#6b4222"/>
  {loaves_r}
  <rect x="1000" y="765" width="310" height="10" fill="#6b4222"/>
</g>
<g fill="#fff" opacity="0.16">
  <path d="M300 720 L420 560 L500 560 L340 770 L300 770 Z"/><path d="M560 770 L720 560 L750 560 L590 770 Z"/>
  <path d="M1000 740 L1130 560 L1190 560 L1040 770 L1000 770 Z"/>
</g>
<g fill="none" stroke="#1d3d31" stroke-width="12">
  <rect x="300" y="560" width="470" height="210"/><rect x="1000" y="560" width="310" height="210"/>
  <line x1="535" y1="560" x2="535" y2="770"/>
</g>
<!-- stall risers -->
<g fill="#2a5646" stroke="#1d3d31" stroke-width="4">
  <rect x="300" y="786" width="225" height="60"/><rect x="545" y="786" width="225" height="60"/>
  <rect x="1000" y="786" width="310" height="60"/>
</g>
<!-- door -->
<rect x="800" y="540" width="180" height="320" fill="#1d3d31"/>
<rect x="812" y="552" width="156" height="40" fill="#f7d79a"/>
<text x="890" y="580" font-family="DejaVu Serif" font-weight="bold" font-size="24" fill="#6b4222" text-anchor="middle">No. 12</text>
<rect x="812" y="600" width="156" height="252" fill="#2c5b4a"/>
<rect x="828" y="614" width="124" height="140" fill="url(#interior)"/>
<path d="M828 700 L900 614 L930 614 L842 754 L828 754 Z" fill="#fff" opacity="0.18"/>
<rect x="828" y="770" width="124" height="70" fill="none" stroke="#1d3d31" stroke-width="4"/>
<line x1="870" y1="614" x2="884" y2="640" stroke="#caa24a" stroke-width="2"/><line x1="910" y1="614" x2="896" y2="640" stroke="#caa24a" stroke-width="2"/>
<rect x="852" y="638" width="76" height="34" rx="4" fill="#fbf4e2" stroke="#b8423a" stroke-width="3"/>
<text x="890" y="663" font-family="DejaVu Sans" font-weight="bold" font-size="19" fill="#b8423a" text-anchor="middle">OPEN</text>
<circle cx="952" cy="770" r="9" fill="url(#gold)"/>
<!-- pilasters -->
<g fill="#2a5646" stroke="#1d3d31" stroke-width="3">
  <rect x="214" y="510" width="66" height="350"/><rect x="1320" y="510" width="66" height="350"/>
  <rect x="778" y="510" width="22" height="350"/><rect x="980" y="510" width="20" height="350"/>
</g>
<rect x="206" y="840" width="1188" height="20" fill="#8f8677"/>
<!-- awning -->
<path d="M210 496 L1390 496 L1390 512 L210 512 Z" fill="#5a3a22"/>
<rect x="210" y="512" width="1180" height="60" fill="url(#underAwning)"/>
{"".join(stripes)}
<path d="M236 500 L1364 500 L1404 612 L196 612 Z" fill="url(#awningShade)"/>
<!-- lamps -->
<g>
  <rect x="755" y="600" width="10" height="30" fill="#222"/>
  <path d="M744 630 L776 630 L770 676 L750 676 Z" fill="#ffe8a6" stroke="#222" stroke-width="4"/>
  <rect x="1006" y="600" width="10" height="30" fill="#222" transform="translate(10 0)"/>
  <path d="M1005 630 L1037 630 L1031 676 L1011 676 Z" fill="#ffe8a6" stroke="#222" stroke-width="4"/>
  <circle cx="760" cy="652" r="40" fill="#ffe8a6" opacity="0.25" filter="url(#blur8)"/>
  <circle cx="1021" cy="652" r="40" fill="#ffe8a6" opacity="0.25" filter="url(#blur8)"/>
</g>
<!-- pavement -->
<rect x="0" y="860" width="{W}" height="140" fill="url(#stone)"/>
<rect x="0" y="860" width="{W}" height="140" fill="url(#pavement)" opacity="0.45"/>
<rect x="0" y="860" width="{W}" height="8" fill="#000" opacity="0.2"/>
<rect x="0" y="972" width="{W}" height="28" fill="#7a7368"/>
<!-- bay trees in pots -->
<g>
  <ellipse cx="740" cy="930" rx="40" ry="8" fill="#000" opacity="0.3" filter="url(#blur4)"/>
  <path d="M708 870 L772 870 L764 930 L716 930 Z" fill="#b5653d"/>
  <rect x="702" y="862" width="76" height="14" fill="#c8754a"/>
  <rect x="736" y="760" width="8" height="104" fill="#6b4a2e"/>
  <circle cx="740" cy="740" r="52" fill="#3f7a3a"/><circle cx="722" cy="724" r="26" fill="#58994a" opacity="0.8"/>
  <ellipse cx="1040" cy="930" rx="40" ry="8" fill="#000" opacity="0.3" filter="url(#blur4)"/>
  <path d="M1008 870 L1072 870 L1064 930 L1016 930 Z" fill="#b5653d"/>
  <rect x="1002" y="862" width="76" height="14" fill="#c8754a"/>
  <rect x="1036" y="760" width="8" height="104" fill="#6b4a2e"/>
  <circle cx="1040" cy="740" r="52" fill="#3f7a3a"/><circle cx="1022" cy="724" r="26" fill="#58994a" opacity="0.8"/>
</g>
<!-- chalkboard -->
<g transform="translate(330 760)">
  <ellipse cx="90" cy="200" rx="110" ry="12" fill="#000" opacity="0.3" filter="url(#blur4)"/>
  <path d="M20 200 L50 0 L130 0 L160 200" stroke="#7a5230" stroke-width="14" fill="none" stroke-linejoin="round"/>
  <rect x="38" y="16" width="104" height="150" fill="#2d3431" stroke="#8a6038" stroke-width="8"/>
  <text x="90" y="52" font-family="DejaVu Serif" font-style="italic" font-size="20" fill="#f4f1e8" text-anchor="middle">Fresh</text>
  <text x="90" y="76" font-family="DejaVu Serif" font-style="italic" font-size="20" fill="#f4f1e8" text-anchor="middle">bread</text>
  <text x="90" y="100" font-family="DejaVu Serif" font-style="italic" font-size="15" fill="#f3d488" text-anchor="middle">every day</text>
  <path d="M58 116 q32 -8 64 0" stroke="#f4f1e8" stroke-width="2" fill="none"/>
  <text x="90" y="144" font-family="DejaVu Serif" font-style="italic" font-size="15" fill="#e8a0a0" text-anchor="middle">honey cake</text>
</g>
{bicycle(1150, 898)}
<rect width="{W}" height="{H}" fill="url(#vignette)" opacity="0.5"/>
"""
    return svg(W, H, body, defs)


# ---------------------------------------------------------------------------------------
# The harvest fair: the stall, the wood-fired oven and the crowd.

FAIR_DEFS = """
<linearGradient id="daySky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#6fa8d8"/>
  <stop offset="0.7" stop-color="#cfe3ef"/>
  <stop offset="1" stop-color="#f6e7c4"/>
</linearGradient>
<linearGradient id="grass" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#9cbf5a"/>
  <stop offset="1" stop-color="#5f8a34"/>
</linearGradient>
<linearGradient id="hill1" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#8fb07a"/>
  <stop offset="1" stop-color="#a9c08a"/>
</linearGradient>
<linearGradient id="hill2" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#6f9a4e"/>
  <stop offset="1" stop-color="#86a95a"/>
</linearGradient>
<filter id="grassTex" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.02 0.3" numOctaves="2" seed="17" result="noise"/>
  <feColorMatrix in="noise" type="matrix" values="0 0 0 0 0.25  0 0 0 0 0.4  0 0 0 0 0.1  2 0 0 0 -0.9" result="g"/>
  <feComposite in="g" in2="SourceGraphic" operator="in" result="g2"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="g2"/></feMerge>
</filter>
<pattern id="ginghamB" width="28" height="28" patternUnits="userSpaceOnUse">
  <rect width="28" height="28" fill="#fdf8ee"/>
  <rect width="14" height="28" fill="#4f7fb0" opacity="0.5"/>
  <rect width="28" height="14" fill="#4f7fb0" opacity="0.5"/>
</pattern>
<linearGradient id="basket" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#c9955a"/>
  <stop offset="1" stop-color="#8a5a2e"/>
</linearGradient>
<linearGradient id="honeyJar" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#b8660a"/>
  <stop offset="0.35" stop-color="#f3b53a"/>
  <stop offset="1" stop-color="#a45a08"/>
</linearGradient>
"""

BUNTING_COLOURS = ("#d9483b", "#f2b33d", "#3f8fc0", "#5aa05a", "#f3ecd8", "#c0578f")


def bunting(x0, y0, x1, y1, sag, n, size=34, offset=0):
    out = [f'<path d="M{f(x0)} {f(y0)} Q{f((x0 + x1) / 2)} {f((y0 + y1) / 2 + sag * 2)} {f(x1)} {f(y1)}" stroke="#5a4632" stroke-width="2" fill="none"/>']
    for i in range(n):
        t0 = (i + 0.1) / n
        t1 = (i + 0.9) / n
        pts = []
        for t in (t0, t1):
            x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * ((y0 + y1) / 2 + sag * 2) + t * t * y1
            pts.append((x, y))
        (ax, ay), (bx, by) = pts
        mx, my = (ax + bx) / 2, (ay + by) / 2 + size
        color = BUNTING_COLOURS[(i + offset) % len(BUNTING_COLOURS)]
        out.append(f'<path d="M{f(ax)} {f(ay)} L{f(bx)} {f(by)} L{f(mx)} {f(my)} Z" fill="{color}"/>')
        out.append(f'<path d="M{f(ax)} {f(ay)} L{f(bx)} {f(by)} L{f(mx)} {f(my)} Z" fill="#000" opacity="0.08" transform="translate(2 3)"/>')
    return "".join(out)


def tree(x, y, r, color="#4f7f3a", light="#6f9f4a", trunk="#5a3e28"):
    return (f'<rect x="{f(x - r * 0.08)}" y="{f(y - r * 0.3)}" width="{f(r * 0.16)}" height="{f(r * 0.9)}" fill="{trunk}"/>'
            f'<circle cx="{f(x)}" cy="{f(y - r * 0.6)}" r="{f(r * 0.62)}" fill="{color}"/>'
            f'<circle cx="{f(x - r * 0.45)}" cy="{f(y - r * 0.35)}" r="{f(r * 0.45)}" fill="{color}"/>'
            f'<circle cx="{f(x + r * 0.45)}" cy="{f(y - r * 0.4)}" r="{f(r * 0.48)}" fill="{color}"/>'
            f'<circle cx="{f(x - r * 0.2)}" cy="{f(y - r * 0.85)}" r="{f(r * 0.32)}" fill="{light}" opacity="0.8"/>')


def honey_jar(x, y, k=1.0):
    return f"""
<g transform="translate({f(x)} {f(y)}) scale({k})">
  <rect x="-22" y="-56" width="44" height="56" rx="8" fill="url(#honeyJar)"/>
  <rect x="-24" y="-66" width="48" height="14" rx="3" fill="#c8a050"/>
  <rect x="-16" y="-40" width="32" height="20" rx="2" fill="#fbf4e2"/>
  <rect x="-16" y="-52" width="6" height="44" rx="3" fill="#fff" opacity="0.35"/>
</g>"""


def basket_of(x, y, w, content):
    return f"""
<g transform="translate({f(x)} {f(y)})">
  {content}
  <path d="M{f(-w / 2)} 0 L{f(w / 2)} 0 L{f(w / 2 - 12)} 46 L{f(-w / 2 + 12)} 46 Z" fill="url(#basket)"/>
  <g stroke="#7a4e26" stroke-width="3" opacity="0.8">
    <line x1="{f(-w / 2 + 3)}" y1="14" x2="{f(w / 2 - 3)}" y2="14"/><line x1="{f(-w / 2 + 7)}" y1="30" x2="{f(w / 2 - 7)}" y2="30"/>
  </g>
  <rect x="{f(-w / 2 - 4)}" y="-4" width="{f(w + 8)}" height="10" rx="5" fill="#b07a42"/>
</g>"""


SKIN = ("#f1c7a5", "#e0ac84", "#c68a5e", "#9b6a44", "#6e4a30", "#f5d5b8")
HAIR = ("#2b1d12", "#5a3a1e", "#8a5a2a", "#c9a060", "#1a1a1a", "#b0a89c", "#a0461e")
CLOTHES = ("#d9483b", "#3f8fc0", "#5aa05a", "#f2b33d", "#7a5aa0", "#e58aa0", "#2f5d7a", "#c0c0b8",
           "#8a3a2a", "#f3ecd8", "#3a7a6a", "#d97a2b")


def person(x, y, k, rnd, facing=None, holding=None, baker=False):
    """A figure standing with its feet at (x, y), k its height in hundreds of pixels."""
    skin = rnd.choice(SKIN)
    hair = rnd.choice(HAIR)
    top = rnd.choice(CLOTHES)
    legs = rnd.choice(("#2f3e5a", "#4a4a4a", "#6b5a44", "#2b2b36", "#5a6e8a"))
    skirt = rnd.random() < 0.3
    hat = rnd.random() < 0.2
    hatc = rnd.choice(("#e9d9a8", "#5a3a22", "#3a4a5a"))
    long_hair = rnd.random() < 0.4
    back = facing == "back" or (facing is None and rnd.random() < 0.5)
    out = [f'<g transform="translate({f(x)} {f(y)}) scale({f(k)})">']
    out.append('<ellipse cx="0" cy="0" rx="34" ry="6" fill="#000" opacity="0.22"/>')
    if skirt:
        out.append(f'<rect x="-15" y="-70" width="10" height="70" fill="{skin}"/><rect x="5" y="-70" width="10" height="70" fill="{skin}"/>')
        out.append(f'<path d="M-24 -62 L24 -62 L16 -118 L-16 -118 Z" fill="{rnd.choice(CLOTHES)}"/>')
    else:
        out.append(f'<rect x="-18" y="-100" width="16" height="100" rx="5" fill="{legs}"/><rect x="2" y="-100" width="16" height="100" rx="5" fill="{legs}"/>')
    out.append('<rect x="-20" y="-6" width="18" height="8" rx="4" fill="#2a2a2a"/><rect x="2" y="-6" width="18" height="8" rx="4" fill="#2a2a2a"/>')
    out.append(f'<path d="M-26 -100 L26 -100 L28 -160 Q28 -176 12 -178 L-12 -178 Q-28 -176 -28 -160 Z" fill="{top}"/>')
    out.append(f'<path d="M-26 -170 Q-38 -150 -36 -112" stroke="{top}" stroke-width="13" stroke-linecap="round" fill="none"/>')
    out.append(f'<path d="M26 -170 Q38 -150 36 -112" stroke="{top}" stroke-width="13" stroke-linecap="round" fill="none"/>')
    out.append(f'<circle cx="-36" cy="-108" r="7" fill="{skin}"/><circle cx="36" cy="-108" r="7" fill="{skin}"/>')
    out.append('<path d="M0 -178 L0 -100" stroke="#000" stroke-width="2" opacity="0.12"/>' if not back else "")
    out.append(f'<rect x="-7" y="-190" width="14" height="14" fill="{skin}"/>')
    out.append(f'<ellipse cx="0" cy="-208" rx="20" ry="23" fill="{skin}"/>')
    if back:
        out.append(f'<path d="M-21 -206 Q-22 -234 0 -233 Q22 -234 21 -206 Q22 -192 14 -188 L-14 -188 Q-22 -192 -21 -206 Z" fill="{hair}"/>')
        if long_hair:
            out.append(f'<path d="M-21 -210 Q-26 -176 -14 -160 L14 -160 Q26 -176 21 -210 Z" fill="{hair}"/>')
    else:
        out.append(f'<path d="M-21 -208 Q-20 -234 0 -233 Q20 -234 21 -208 Q14 -222 0 -222 Q-14 -222 -21 -208 Z" fill="{hair}"/>')
        if long_hair:
            out.append(f'<path d="M-21 -212 Q-28 -186 -18 -170 L-14 -196 Z M21 -212 Q28 -186 18 -170 L14 -196 Z" fill="{hair}"/>')
        out.append('<circle cx="-7" cy="-208" r="2.2" fill="#2a1a10"/><circle cx="7" cy="-208" r="2.2" fill="#2a1a10"/>')
        out.append('<path d="M-7 -197 Q0 -192 7 -197" stroke="#8a3a2a" stroke-width="2" fill="none" stroke-linecap="round"/>')
        out.append('<circle cx="-12" cy="-200" r="4" fill="#e8806a" opacity="0.35"/><circle cx="12" cy="-200" r="4" fill="#e8806a" opacity="0.35"/>')
    if baker:
        out.append('<path d="M-20 -168 L20 -168 L24 -60 L-24 -60 Z" fill="#fbf8f0"/>'
                   '<path d="M-20 -168 L-26 -176 M20 -168 L26 -176" stroke="#fbf8f0" stroke-width="4"/>'
                   '<path d="M-22 -130 L22 -130" stroke="#e0d8c8" stroke-width="4"/>'
                   '<rect x="-10" y="-120" width="20" height="16" rx="2" fill="#efe8da"/>')
        out.append('<path d="M-19 -224 L19 -224 L22 -240 Q30 -262 12 -262 Q0 -274 -12 -262 Q-30 -262 -22 -240 Z" fill="#fbf8f0" stroke="#e0d8c8" stroke-width="2"/>')
    elif hat:
        out.append(f'<ellipse cx="0" cy="-226" rx="32" ry="7" fill="{hatc}"/><path d="M-18 -226 Q-18 -248 0 -248 Q18 -248 18 -226 Z" fill="{hatc}"/>'
                   f'<rect x="-18" y="-232" width="36" height="5" fill="#b8423a"/>')
    if holding == "bread":
        out.append('<rect x="24" y="-150" width="18" height="70" rx="9" fill="#d99a4e" transform="rotate(20 33 -115)"/>')
    elif holding == "balloon":
        color = rnd.choice(("#d9483b", "#f2b33d", "#3f8fc0", "#e58aa0"))
        out.append(f'<path d="M36 -108 Q50 -200 40 -300" stroke="#555" stroke-width="1.5" fill="none"/>'
                   f'<ellipse cx="40" cy="-330" rx="26" ry="32" fill="{color}"/><ellipse cx="32" cy="-342" rx="7" ry="10" fill="#fff" opacity="0.45"/>')
    elif holding == "bag":
        out.append('<path d="M28 -118 L52 -118 L54 -80 L26 -80 Z" fill="#e8dcc0"/><path d="M32 -118 Q40 -134 48 -118" stroke="#b89a6a" stroke-width="3" fill="none"/>')
    out.append("</g>")
    return "".join(out)


def fair_stall():
    W, H = 1200, 900
    defs = LOAF_DEFS + FAIR_DEFS + """
<linearGradient id="table" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#a87446"/>
  <stop offset="1" stop-color="#6e4526"/>
</linearGradient>
"""
    # canopy: striped green and cream, sloping to the front
    stripes = []
    n = 14
    for i in range(n):
        x0 = 200 + i * 800 / n
        x1 = 200 + (i + 1) * 800 / n
        b0 = 150 + i * 900 / n
        b1 = 150 + (i + 1) * 900 / n
        color = "#3f7a5a" if i % 2 == 0 else "#f6eedc"
        stripes.append(f'<path d="M{f(x0)} 150 L{f(x1)} 150 L{f(b1)} 260 L{f(b0)} 260 Z" fill="{color}"/>')
        stripes.append(f'<path d="M{f(b0)} 258 L{f(b1)} 258 L{f(b1)} 290 Q{f((b0 + b1) / 2)} 316 {f(b0)} 290 Z" fill="{color}"/>')
    baker = person(680, 720, 1.3, random.Random(2), facing="front", baker=True)
    jars = "".join(honey_jar(840 + (i % 4) * 50 - (i // 4) * -25, 586 - (i // 4) * 62, 0.95) for i in range(7))
    body = f"""
<rect width="{W}" height="{H}" fill="url(#daySky)"/>
<g opacity="0.9" filter="url(#blur8)">
  <ellipse cx="220" cy="110" rx="140" ry="40" fill="#fff"/><ellipse cx="300" cy="90" rx="80" ry="40" fill="#fff"/>
  <ellipse cx="1000" cy="70" rx="160" ry="36" fill="#fff"/><ellipse cx="1080" cy="56" rx="70" ry="30" fill="#fff"/>
</g>
<path d="M0 470 Q200 380 420 430 Q640 470 820 400 Q1000 350 1200 420 L1200 560 L0 560 Z" fill="url(#hill1)"/>
<path d="M0 520 Q300 460 560 500 Q820 540 1200 480 L1200 600 L0 600 Z" fill="url(#hill2)"/>
{"".join(tree(x, 540, r, color=c) for x, r, c in ((60, 120, "#4f7f3a"), (150, 90, "#5a8a42"), (1080, 130, "#4a7a36"), (1160, 100, "#5a8a42")))}
<rect x="0" y="560" width="{W}" height="340" fill="url(#grass)"/>
<rect x="0" y="560" width="{W}" height="340" fill="url(#grass)" filter="url(#grassTex)" opacity="0.5"/>
{bunting(-20, 40, 1220, 60, 30, 26, size=40)}
<!-- the stall -->
<ellipse cx="600" cy="790" rx="520" ry="40" fill="#2a3a14" opacity="0.4" filter="url(#blur14)"/>
<g fill="#8a5a30"><rect x="190" y="150" width="16" height="640"/><rect x="994" y="150" width="16" height="640"/></g>
<rect x="200" y="150" width="800" height="14" fill="#6e4526"/>
<!-- back of the stall and the baker -->
<rect x="206" y="260" width="788" height="340" fill="#f1e6cf"/>
<rect x="206" y="260" width="788" height="340" fill="#000" opacity="0.12"/>
{baker}
{"".join(stripes)}
<rect x="420" y="190" width="360" height="56" rx="6" fill="#fbf4e2" stroke="#c9a24a" stroke-width="4"/>
<text x="600" y="230" font-family="DejaVu Serif" font-weight="bold" font-size="32" fill="#3f2a14" text-anchor="middle">Rye &amp; Honey</text>
<!-- table with a gingham cloth -->
<rect x="170" y="590" width="860" height="20" fill="url(#table)"/>
<path d="M160 600 L1040 600 L1050 760 L150 760 Z" fill="url(#ginghamB)"/>
<path d="M160 600 L1040 600 L1050 760 L150 760 Z" fill="#000" opacity="0.1"/>
<path d="M150 760 Q200 772 250 760 Q300 772 350 760 Q400 772 450 760 Q500 772 550 760 Q600 772 650 760 Q700 772 750 760 Q800 772 850 760 Q900 772 950 760 Q1000 772 1050 760" fill="none" stroke="#d9cdb4" stroke-width="3"/>
<!-- baskets of bread -->
{basket_of(300, 560, 170, place(0, -8, 0.2, boule()) + place(-40, 0, 0.18, boule()) + place(40, 0, 0.18, boule()))}
{basket_of(520, 560, 200, place(0, -4, 0.26, batard()) + place(-30, 6, 0.22, batard()))}
{jars}
<!-- price board -->
<g transform="translate(250 330)">
  <rect x="0" y="0" width="110" height="90" fill="#2d3431" stroke="#8a6038" stroke-width="6"/>
  <text x="55" y="30" font-family="DejaVu Serif" font-style="italic" font-size="17" fill="#f4f1e8" text-anchor="middle">Sourdough</text>
  <text x="55" y="52" font-family="DejaVu Serif" font-style="italic" font-size="17" fill="#f4f1e8" text-anchor="middle">Rye</text>
  <text x="55" y="74" font-family="DejaVu Serif" font-style="italic" font-size="17" fill="#f3d488" text-anchor="middle">Honey</text>
</g>
<!-- hay bale and pumpkins in front -->
<g>
  <rect x="40" y="720" width="200" height="110" rx="14" fill="#d9b45a"/>
  <rect x="40" y="720" width="200" height="110" rx="14" fill="#d9b45a" filter="url(#grassTex)"/>
  <g stroke="#9a7a2a" stroke-width="3"><line x1="90" y1="720" x2="90" y2="830"/><line x1="190" y1="720" x2="190" y2="830"/></g>
  <ellipse cx="1080" cy="820" rx="70" ry="50" fill="#e07a1f"/><path d="M1080 772 Q1060 820 1080 868 M1080 772 Q1100 820 1080 868" stroke="#b85a10" stroke-width="4" fill="none"/>
  <rect x="1074" y="760" width="12" height="18" rx="3" fill="#5a6e2a"/>
  <ellipse cx="1000" cy="850" rx="46" ry="34" fill="#f0a030"/><rect x="995" y="810" width="10" height="14" rx="3" fill="#5a6e2a"/>
</g>
<rect width="{W}" height="{H}" fill="url(#vignette)" opacity="0.5"/>
"""
    return svg(W, H, body, defs)


def string_lights(x0, y0, x1, y1, sag, n):
    out = [f'<path d="M{f(x0)} {f(y0)} Q{f((x0 + x1) / 2)} {f((y0 + y1) / 2 + sag * 2)} {f(x1)} {f(y1)}" stroke="#1e1a18" stroke-width="2.5" fill="none"/>']
    glow = []
    for i in range(n):
        t = (i + 0.5) / n
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * ((y0 + y1) / 2 + sag * 2) + t * t * y1
        out.append(f'<rect x="{f(x - 4)}" y="{f(y)}" width="8" height="8" fill="#2a2420"/>'
                   f'<ellipse cx="{f(x)}" cy="{f(y + 17)}" rx="8" ry="11" fill="#fff1b8"/>')
        glow.append(f'<circle cx="{f(x)}" cy="{f(y + 17)}" r="30" fill="#ffcf6a"/>')
    return f'<g opacity="0.55" filter="url(#blur8)">{"".join(glow)}</g>' + "".join(out)


def logs(x, y, rows):
    out = []
    for r, count in enumerate(rows):
        for i in range(count):
            cx = x + i * 52 + r * 26
            cy = y - r * 44
            out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="25" fill="#5a3a22"/>'
                       f'<circle cx="{f(cx)}" cy="{f(cy)}" r="20" fill="#d9a86a"/>'
                       f'<circle cx="{f(cx)}" cy="{f(cy)}" r="13" fill="none" stroke="#b07a42" stroke-width="2"/>'
                       f'<circle cx="{f(cx)}" cy="{f(cy)}" r="6" fill="none" stroke="#b07a42" stroke-width="2"/>')
    return "".join(out)


def fair_oven():
    W, H = 1200, 900
    defs = LOAF_DEFS + FAIR_DEFS + BRICK_DEFS + """
<linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#2b3a6b"/>
  <stop offset="0.45" stop-color="#8a5a8a"/>
  <stop offset="0.75" stop-color="#f09a5a"/>
  <stop offset="1" stop-color="#ffd08a"/>
</linearGradient>
<radialGradient id="dome" cx="0.35" cy="0.3" r="0.8">
  <stop offset="0" stop-color="#e0a070"/>
  <stop offset="0.6" stop-color="#b46a3e"/>
  <stop offset="1" stop-color="#6e3a1e"/>
</radialGradient>
<linearGradient id="ground" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#6a6a3a"/>
  <stop offset="1" stop-color="#3a3a1e"/>
</linearGradient>
<radialGradient id="ovenGlow" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#ffb050" stop-opacity="0.6"/>
  <stop offset="1" stop-color="#ffb050" stop-opacity="0"/>
</radialGradient>
<pattern id="stones" width="110" height="60" patternUnits="userSpaceOnUse">
  <rect width="110" height="60" fill="#6b6258"/>
  <rect x="3" y="3" width="60" height="25" rx="8" fill="#a89c8a"/>
  <rect x="67" y="3" width="40" height="25" rx="8" fill="#978b7a"/>
  <rect x="-20" y="32" width="50" height="25" rx="8" fill="#9a8e7c"/>
  <rect x="34" y="32" width="56" height="25" rx="8" fill="#b0a492"/>
  <rect x="94" y="32" width="50" height="25" rx="8" fill="#9a8e7c"/>
</pattern>
<linearGradient id="table" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#a87446"/>
  <stop offset="1" stop-color="#6e4526"/>
</linearGradient>
<linearGradient id="smoke" x1="0" y1="1" x2="0" y2="0">
  <stop offset="0" stop-color="#d8d0c8" stop-opacity="0.7"/>
  <stop offset="1" stop-color="#d8d0c8" stop-opacity="0"/>
</linearGradient>
"""
    dome = "M250 610 C250 380 380 280 560 276 C740 280 870 380 870 610 Z"
    mouth = "M470 610 L470 540 A90 80 0 0 1 650 540 L650 610 Z"
    arch = []
    for i in range(11):
        a0 = math.radians(180 - i * 180 / 11)
        a1 = math.radians(180 - (i + 1) * 180 / 11)
        pts = [f"{f(560 + rx * math.cos(a))},{f(540 - ry * math.sin(a))}"
               for a, rx, ry in ((a0, 90, 80), (a0, 126, 112), (a1, 126, 112), (a1, 90, 80))]
        arch.append(f'<polygon points="{" ".join(pts)}" fill="{("#a4553a", "#b8674a", "#94492f")[i % 3]}" stroke="#5a2e1e" stroke-width="3"/>')
    rnd = random.Random(44)
    tents = "".join(
        f'<rect x="{f(x - w)}" y="{f(600 - h * 0.55)}" width="{f(2 * w)}" height="{f(h * 0.55)}" fill="{c}"/>'
        f'<rect x="{f(x - w * 0.3)}" y="{f(600 - h * 0.4)}" width="{f(w * 0.6)}" height="{f(h * 0.4)}" fill="#ffcf80" opacity="0.85"/>'
        f'<path d="M{f(x - w - 10)} {f(600 - h * 0.55)} L{f(x)} {f(600 - h)} L{f(x + w + 10)} {f(600 - h * 0.55)} Z" fill="{r}"/>'
        f'<line x1="{f(x)}" y1="{f(600 - h)}" x2="{f(x)}" y2="{f(600 - h - 24)}" stroke="#3a3030" stroke-width="3"/>'
        f'<path d="M{f(x)} {f(600 - h - 24)} l18 6 l-18 6 Z" fill="#d9483b"/>'
        for x, w, h, c, r in ((110, 90, 130, "#8e7e8c", "#6a3a4a"), (1070, 110, 150, "#86799a", "#4a3a66"), (930, 60, 90, "#9a887a", "#6e4a32"))
    )
    watchers = "".join(person(x, 760, 0.95, random.Random(sd), facing="back") for x, sd in ((1000, 11), (1110, 12)))
    body = f"""
<rect width="{W}" height="{H}" fill="url(#dusk)"/>
<circle cx="930" cy="420" r="60" fill="#ffe9b0" opacity="0.6" filter="url(#blur14)"/>
{"".join(f'<circle cx="{f(rnd.uniform(0, W))}" cy="{f(rnd.uniform(0, 220))}" r="{f(rnd.uniform(1, 2.2))}" fill="#fff" opacity="{f(rnd.uniform(0.4, 0.9))}"/>' for _ in range(40))}
<path d="M0 560 Q200 500 400 540 Q600 570 800 520 Q1000 480 1200 540 L1200 620 L0 620 Z" fill="#3e3a52"/>
{"".join(tree(x, 600, r, color="#2e3a3a", light="#3a4848", trunk="#2a2a2a") for x, r in ((260, 120), (700, 100), (840, 140)))}
{tents}
<rect x="0" y="600" width="{W}" height="300" fill="url(#ground)"/>
<rect x="0" y="600" width="{W}" height="300" fill="url(#ground)" filter="url(#grassTex)" opacity="0.4"/>
<ellipse cx="560" cy="700" rx="560" ry="240" fill="url(#ovenGlow)"/>
{string_lights(-20, 60, 1220, 40, 40, 16)}
<!-- smoke from the chimney -->
<path d="M540 200 C500 150 600 120 560 60 C530 20 600 -10 580 -40 L640 -40 C660 0 590 30 620 70 C660 130 570 160 600 200 Z" fill="url(#smoke)" filter="url(#blur14)"/>
<!-- the oven -->
<rect x="200" y="600" width="720" height="180" fill="url(#stones)"/>
<rect x="190" y="596" width="740" height="14" fill="#8a7e6c"/>
<rect x="200" y="600" width="720" height="180" fill="#000" opacity="0.15"/>
<path d="{dome}" fill="url(#dome)"/>
<path d="{dome}" fill="url(#dome)" filter="url(#mottle)"/>
<path d="{dome}" fill="url(#dome)" filter="url(#crust)" opacity="0.5"/>
<path d="M250 610 C252 590 256 575 262 560 L858 560 C864 575 868 590 870 610 Z" fill="#5a2e1e" opacity="0.35" filter="url(#blur8)"/>
<path d="M300 480 C320 380 420 320 520 300" stroke="#f4c090" stroke-width="18" fill="none" opacity="0.35" stroke-linecap="round" filter="url(#blur4)"/>
<rect x="538" y="196" width="44" height="100" fill="url(#bricks)"/>
<rect x="530" y="190" width="60" height="14" fill="#5a2e1e"/>
{"".join(arch)}
<path d="{mouth}" fill="#2a0a02"/>
<g clip-path="url(#mouthClip)">
  <ellipse cx="560" cy="600" rx="80" ry="50" fill="#ff9a2a" filter="url(#blur8)"/>
  {flames(560, 610, 150, 70, 9)}
  {place(522, 608, 0.12, boule(flour=False))}{place(600, 608, 0.12, boule(flour=False))}
</g>
<!-- peel leaning on the oven -->
<g transform="rotate(14 800 700)">
  <rect x="794" y="330" width="14" height="320" rx="6" fill="#b98a56"/>
  <path d="M760 640 L842 640 L852 760 L750 760 Z" fill="#d2a66e"/>
  <path d="M760 640 L842 640 L852 760 L750 760 Z" fill="#d2a66e" filter="url(#woodgrainv)"/>
</g>
<!-- logs -->
{logs(40, 760, (4, 3, 2))}
<!-- table with loaves -->
<rect x="880" y="640" width="300" height="16" fill="url(#table)"/>
<g fill="#6e4526"><rect x="896" y="650" width="12" height="120"/><rect x="1152" y="650" width="12" height="120"/></g>
{place(950, 648, 0.13, boule())}{place(1040, 648, 0.13, boule())}{place(1120, 648, 0.13, batard())}
{watchers}
<rect width="{W}" height="{H}" fill="url(#vignette)" opacity="0.7"/>
"""
    defs += f'<clipPath id="mouthClip"><path d="{mouth}"/></clipPath>'
    return svg(W, H, body, defs)


def fair_crowd():
    W, H = 1200, 900
    defs = LOAF_DEFS + FAIR_DEFS + """
<linearGradient id="path" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#d8c49a"/>
  <stop offset="1" stop-color="#b89a6a"/>
</linearGradient>
<radialGradient id="sun" cx="0.5" cy="0.5" r="0.5">
  <stop offset="0" stop-color="#fff8d8" stop-opacity="0.95"/>
  <stop offset="0.3" stop-color="#fff0b0" stop-opacity="0.6"/>
  <stop offset="1" stop-color="#fff0b0" stop-opacity="0"/>
</radialGradient>
"""
    rnd = random.Random(77)

    def canopy(x, w, y, h, c1, c2, n):
        out = []
        for i in range(n):
            x0 = x + i * w / n
            x1 = x + (i + 1) * w / n
            c = c1 if i % 2 == 0 else c2
            out.append(f'<path d="M{f(x0 + (x + w / 2 - x0) * 0.1)} {f(y)} L{f(x1 + (x + w / 2 - x1) * 0.1)} {f(y)} L{f(x1)} {f(y + h)} L{f(x0)} {f(y + h)} Z" fill="{c}"/>')
            out.append(f'<path d="M{f(x0)} {f(y + h - 1)} L{f(x1)} {f(y + h - 1)} Q{f((x0 + x1) / 2)} {f(y + h + 18)} {f(x0)} {f(y + h - 1)} Z" fill="{c}"/>')
        return (f'<rect x="{f(x + 6)}" y="{f(y + h)}" width="{f(w - 12)}" height="{f(90)}" fill="#f1e6cf"/>'
                f'<rect x="{f(x + 6)}" y="{f(y + h)}" width="{f(w - 12)}" height="{f(90)}" fill="#000" opacity="0.15"/>'
                f'<rect x="{f(x)}" y="{f(y + h + 60)}" width="{f(w)}" height="30" fill="#a87446"/>'
                f'<rect x="{f(x)}" y="{f(y)}" width="6" height="{f(h + 110)}" fill="#7a5230"/><rect x="{f(x + w - 6)}" y="{f(y)}" width="6" height="{f(h + 110)}" fill="#7a5230"/>'
                + "".join(out))

    stalls = "".join(canopy(x, w, 300, 60, c1, c2, n) for x, w, c1, c2, n in (
        (-40, 260, "#d9483b", "#f6eedc", 8), (250, 220, "#3f8fc0", "#f6eedc", 7), (500, 240, "#f2b33d", "#f6eedc", 8),
        (770, 210, "#5aa05a", "#f6eedc", 7), (1010, 240, "#c0578f", "#f6eedc", 8)))
    rows = []
    for feet, k, count, spread in ((520, 0.55, 14, 1300), (600, 0.7, 11, 1300), (700, 0.88, 8, 1300), (830, 1.08, 6, 1300), (980, 1.3, 4, 1300)):
        xs = sorted(rnd.uniform(-40, spread - 60) for _ in range(count))
        for x in xs:
            hold = rnd.choice((None, None, None, "bread", "bag", "balloon")) if feet < 900 else rnd.choice((None, "bread", "bag"))
            child = rnd.random() < 0.15 and feet > 560
            kk = k * (0.65 if child else rnd.uniform(0.92, 1.06))
            rows.append(person(x, feet + rnd.uniform(-8, 8), kk, rnd, holding=hold))
    body = f"""
<rect width="{W}" height="{H}" fill="url(#daySky)"/>
<circle cx="980" cy="90" r="200" fill="url(#sun)"/>
<g opacity="0.9" filter="url(#blur8)">
  <ellipse cx="240" cy="120" rx="150" ry="40" fill="#fff"/><ellipse cx="320" cy="96" rx="80" ry="40" fill="#fff"/>
  <ellipse cx="640" cy="70" rx="120" ry="30" fill="#fff"/>
</g>
<path d="M0 330 Q260 260 520 300 Q800 340 1200 280 L1200 420 L0 420 Z" fill="url(#hill1)"/>
{"".join(tree(x, 330, r, color=c) for x, r, c in ((60, 110, "#4f7f3a"), (420, 90, "#5a8a42"), (700, 120, "#4a7a36"), (1140, 110, "#5a8a42")))}
<rect x="0" y="380" width="{W}" height="520" fill="url(#grass)"/>
<path d="M420 380 L780 380 L1200 900 L0 900 Z" fill="url(#path)" opacity="0.85"/>
{stalls}
<!-- the banner across the way -->
<g>
  <rect x="180" y="120" width="10" height="330" fill="#6e4526"/><rect x="1010" y="120" width="10" height="330" fill="#6e4526"/>
  <path d="M190 150 Q600 186 1010 150 L1010 226 Q600 262 190 226 Z" fill="#f6eedc"/>
  <path d="M190 150 Q600 186 1010 150 L1010 160 Q600 196 190 160 Z" fill="#d9483b"/>
  <path d="M190 216 Q600 252 1010 216 L1010 226 Q600 262 190 226 Z" fill="#d9483b"/>
  <text x="600" y="222" font-family="DejaVu Serif" font-weight="bold" font-size="44" fill="#6e3a14" text-anchor="middle" letter-spacing="4">HARVEST FAIR</text>
</g>
{bunting(-20, 20, 600, 40, 20, 12, size=32)}
{bunting(600, 40, 1220, 10, 20, 12, size=32, offset=3)}
{"".join(rows)}
<rect width="{W}" height="{H}" fill="url(#vignette)" opacity="0.45"/>
"""
    return svg(W, H, body, defs)


SCENES = {
    "sourdough": sourdough,
    "rye": rye,
    "brioche": brioche,
    "bread": bread,
    "shopfront": shopfront,
    "fair-stall": fair_stall,
    "fair-oven": fair_oven,
    "fair-crowd": fair_crowd,
}


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    names = sys.argv[2:] or list(SCENES)
    for name in names:
        (out / f"{name}.svg").write_text(SCENES[name](), encoding="utf-8")


if __name__ == "__main__":
    main()
