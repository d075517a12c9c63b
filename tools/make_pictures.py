#!/usr/bin/python3
"""Draws the program's pictures into src/assets/.

Pictures made here:
  menu_digits.png  - glowing coloured digits on black, shown in the main menu;
  pi_digits.png    - a green glowing letter pi filled with the digits of pi;
  tick.png         - a green tick: the number checked is what was asked about;
  cross.png        - a red cross: the number checked is not;
  app_icon_32.png, app_icon_16.png - the window icon.

Everything is drawn from code with fixed random seeds, so running the script
again gives the same files.  Run it with Debian's Python (it needs PIL):
    /usr/bin/python3 tools/make_pictures.py
"""

import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "src", "assets"))

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
SANS_BOLD = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")
MONO_BOLD = os.path.join(FONT_DIR, "DejaVuSansMono-Bold.ttf")


def font(path, size):
    return ImageFont.truetype(path, size)


def save(img, name):
    path = os.path.join(ASSETS, name)
    img.save(path, optimize=True)
    print("wrote %s (%dx%d, %d bytes)" % (name, img.width, img.height,
                                        os.path.getsize(path)))


def pi_digits(count):
    """First `count` decimal digits of pi ("31415..."), by Machin's formula
    pi = 16 atan(1/5) - 4 atan(1/239) in exact integer arithmetic."""
    guard = 10
    scale = 10 ** (count + guard)

    def arctan_inv(x):
        # atan(1/x) * scale as an alternating series
        total = term = scale // x
        x2 = x * x
        n = 1
        sign = -1
        while term:
            term //= x2
            total += sign * (term // (2 * n + 1))
            sign = -sign
            n += 1
        return total

    pi = 16 * arctan_inv(5) - 4 * arctan_inv(239)
    return str(pi // 10 ** guard)[:count]


# ---------------------------------------------------------------- menu digits

MENU_COLOURS = [
    (255, 70, 70), (255, 160, 40), (255, 235, 60), (120, 255, 90),
    (60, 255, 200), (70, 200, 255), (110, 120, 255), (200, 90, 255),
    (255, 90, 200), (255, 255, 255),
]


def make_menu_digits():
    w, h = 350, 350
    rnd = random.Random(6_28_496)
    # Layers: a soft wide glow, a tighter glow, then the sharp digits.
    glow = Image.new("RGB", (w, h), (0, 0, 0))
    sharp = Image.new("RGB", (w, h), (0, 0, 0))
    gdraw = ImageDraw.Draw(glow)
    sdraw = ImageDraw.Draw(sharp)

    placed = []  # (cx, cy, r) of digits already drawn, to avoid pile-ups
    tries = 0
    while len(placed) < 40 and tries < 5000:
        tries += 1
        size = rnd.choice([22, 26, 30, 34, 40, 48, 56, 64, 74])
        cx = rnd.uniform(12, w - 12)
        cy = rnd.uniform(12, h - 12)
        r = size * 0.42
        if any((cx - px) ** 2 + (cy - py) ** 2 < (r + pr + 3) ** 2
               for px, py, pr in placed):
            continue
        placed.append((cx, cy, r))
        digit = str(rnd.randrange(10))
        colour = rnd.choice(MENU_COLOURS)
        f = font(SANS_BOLD, size)
        gdraw.text((cx, cy), digit, font=f, fill=colour, anchor="mm",
                   stroke_width=max(1, size // 16), stroke_fill=colour)
        dim = tuple(int(c * rnd.uniform(0.88, 1.0)) for c in colour)
        sdraw.text((cx, cy), digit, font=f, fill=dim, anchor="mm")

    # The halo: a wide faint blur plus a tighter brighter one, kept well
    # below full brightness so that the digits on top stay readable.
    wide = glow.filter(ImageFilter.GaussianBlur(10)).point(lambda v: v * 80 // 100)
    tight = glow.filter(ImageFilter.GaussianBlur(3)).point(lambda v: v * 55 // 100)
    img = ImageChops.screen(wide, tight)
    # Sharp digits on top, their colour lightened towards white at the core.
    core = ImageChops.screen(sharp, sharp.point(lambda v: v // 3))
    img = ImageChops.lighter(img, core)
    save(img, "menu_digits.png")


# ------------------------------------------------------------------ pi digits

def make_pi_digits():
    w, h = 450, 432
    # The letter pi as a mask filling most of the picture.
    mask = Image.new("L", (w, h), 0)
    mdraw = ImageDraw.Draw(mask)
    size = 600
    f = font(SANS_BOLD, size)
    while True:
        l, t, r, b = mdraw.textbbox((0, 0), "\u03c0", font=f)
        if r - l <= w * 0.90 and b - t <= h * 0.88:
            break
        size -= 10
        f = font(SANS_BOLD, size)
    l, t, r, b = mdraw.textbbox((0, 0), "\u03c0", font=f)
    ox = (w - (r - l)) / 2 - l
    oy = (h - (b - t)) / 2 - t
    mdraw.text((ox, oy), "\u03c0", font=f, fill=255)

    # Tile the digits of pi over the whole picture in small monospaced text.
    dfont = font(MONO_BOLD, 11)
    cw = dfont.getbbox("0")[2]
    cell_w = cw + 0
    line_h = 12
    cols = w // cell_w + 1
    rows = h // line_h + 1
    digits = pi_digits(cols * rows + 1)
    text_layer = Image.new("L", (w, h), 0)
    tdraw = ImageDraw.Draw(text_layer)
    pos = 0
    # "3." first, then the decimals, reading left to right, top to bottom
    # as the digits fall inside the letter.
    stream = digits[0] + "." + digits[1:]
    # Only cells whose centre lies inside the letter receive a digit, so the
    # digits inside the letter read as pi from its start.
    for row in range(rows):
        y = row * line_h
        for col in range(cols):
            x = col * cell_w
            cx, cy = x + cell_w // 2, y + line_h // 2
            if cx >= w or cy >= h or mask.getpixel((cx, cy)) < 128:
                continue
            tdraw.text((x, y), stream[pos], font=dfont, fill=255)
            pos += 1
    text_layer = ImageChops.multiply(text_layer,
                                     mask.filter(ImageFilter.GaussianBlur(1)))

    # Green glow of the letter, then the faint letter body, then the digits.
    glow_wide = mask.filter(ImageFilter.GaussianBlur(18))
    glow_tight = mask.filter(ImageFilter.GaussianBlur(6))
    body = mask.point(lambda v: v * 22 // 100)
    lum = ImageChops.add(glow_wide.point(lambda v: v * 55 // 100),
                         glow_tight.point(lambda v: v * 35 // 100))
    # Outside the letter keep only the glow; inside, a dim body under digits.
    lum = ImageChops.lighter(lum, body)
    edge = ImageChops.subtract(mask.filter(ImageFilter.MaxFilter(3)),
                               mask.filter(ImageFilter.MinFilter(3)))
    lum = ImageChops.lighter(lum, edge.point(lambda v: v * 70 // 100))
    # Inside the letter the glow is masked down so that digits stand out.
    inside_dark = ImageChops.multiply(lum, mask.point(lambda v: 255 - v * 55 // 100))
    lum = ImageChops.composite(inside_dark, lum, mask)

    digit_glow = text_layer.filter(ImageFilter.GaussianBlur(1.2))
    g = ImageChops.add(lum, ImageChops.lighter(text_layer, digit_glow))
    r_ch = ImageChops.add(lum.point(lambda v: v * 15 // 100),
                          text_layer.point(lambda v: v * 55 // 100))
    b_ch = ImageChops.add(lum.point(lambda v: v * 25 // 100),
                          text_layer.point(lambda v: v * 45 // 100))
    img = Image.merge("RGB", (r_ch, g, b_ch))
    save(img, "pi_digits.png")
    return pos


# ------------------------------------------------------------ tick and cross

def supersample(w, h, draw_fn, factor=4, background=(255, 255, 255)):
    big = Image.new("RGB", (w * factor, h * factor), background)
    draw_fn(ImageDraw.Draw(big), factor)
    return big.resize((w, h), Image.LANCZOS)


def thick_polyline(draw, points, width, fill):
    """A polyline with round joints and round ends."""
    draw.line(points, fill=fill, width=int(width), joint="curve")
    rad = width / 2
    for x, y in points:
        draw.ellipse((x - rad, y - rad, x + rad, y + rad), fill=fill)


def make_tick():
    w, h = 360, 350
    dark = (20, 130, 40)
    light = (60, 200, 80)

    def draw(d, k):
        pts = [(55 * k, 190 * k), (140 * k, 280 * k), (310 * k, 70 * k)]
        shadow = [(x + 6 * k, y + 8 * k) for x, y in pts]
        thick_polyline(d, shadow, 62 * k, (205, 225, 205))
        thick_polyline(d, pts, 62 * k, dark)
        thick_polyline(d, pts, 44 * k, light)
        hi = [(x - 4 * k, y - 6 * k) for x, y in pts]
        thick_polyline(d, hi, 12 * k, (150, 240, 160))

    img = supersample(w, h, draw)
    save(img, "tick.png")


def make_cross():
    w, h = 152, 165
    dark = (150, 15, 15)
    light = (230, 40, 40)

    def draw(d, k):
        m = 30
        a = [(m * k, m * k), ((w - m) * k, (h - m) * k)]
        b = [((w - m) * k, m * k), (m * k, (h - m) * k)]
        for seg in (a, b):
            shadow = [(x + 3 * k, y + 4 * k) for x, y in seg]
            thick_polyline(d, shadow, 30 * k, (230, 205, 205))
        for seg in (a, b):
            thick_polyline(d, seg, 30 * k, dark)
        for seg in (a, b):
            thick_polyline(d, seg, 20 * k, light)
        for seg in (a, b):
            hi = [(x - 2 * k, y - 3 * k) for x, y in seg]
            thick_polyline(d, hi, 5 * k, (255, 140, 140))

    img = supersample(w, h, draw)
    save(img, "cross.png")


# ------------------------------------------------------------------ app icon

ICON_PALETTE = [
    (0, 0, 0), (10, 40, 70), (40, 80, 110), (90, 110, 130),
    (128, 128, 128), (170, 180, 190), (210, 215, 220), (255, 255, 255),
    (0, 200, 230), (0, 150, 180), (0, 100, 130), (120, 225, 240),
    (230, 60, 60), (150, 30, 30), (255, 220, 80), (60, 160, 70),
]

def make_icon_32():
    """The 32 x 32 icon: drawn 8 times larger with smoothing, then reduced."""
    size, k = 32, 8
    s = size * k
    big = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    x0, y0, x1, y1 = 0.16 * s, 0.14 * s, 0.84 * s, 0.88 * s
    # The window sheared to the right (the top edge is shifted by `slant`
    # relative to the bottom edge) and tilted down to the right.
    slant, tilt = 0.22 * s, 0.10 * s

    def p(x, y):
        fx = (x - x0) / (x1 - x0)
        fy = (y - y0) / (y1 - y0)
        return (x + slant * (1 - fy) - slant / 2, y + tilt * fx - tilt / 2)

    bar = y0 + (y1 - y0) * 0.26
    outline = (10, 40, 70, 255)
    ow = int(k * 1.6)
    frame = [p(x0, y0), p(x1, y0), p(x1, y1), p(x0, y1)]
    d.polygon(frame, fill=(255, 255, 255, 255))
    d.polygon([p(x0, y0), p(x1, y0), p(x1, bar), p(x0, bar)],
              fill=(0, 200, 230, 255))
    d.line([p(x0, bar), p(x1, bar)], fill=outline, width=ow)
    # Three lines of "text" inside the window.
    for i, frac in enumerate((0.45, 0.62, 0.79)):
        ty = y0 + (y1 - y0) * frac
        tx1 = x0 + (x1 - x0) * (0.78 if i != 1 else 0.6)
        d.line([p(x0 + (x1 - x0) * 0.15, ty), p(tx1, ty)],
               fill=(90, 110, 130, 255), width=int(s * 0.045))
    # The close button on the title bar.
    cx, cy = p(x1 - (x1 - x0) * 0.14, y0 + (bar - y0) / 2)
    r = (bar - y0) * 0.28
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(230, 60, 60, 255))
    d.polygon(frame, outline=outline, width=ow)

    small = big.resize((size, size), Image.BOX)
    # A 16-colour look: every visible pixel takes the nearest colour of a
    # fixed 16-colour palette, and the alpha is hard-edged.
    alpha = small.getchannel("A").point(lambda v: 255 if v >= 100 else 0)
    rgb = Image.new("RGB", (size, size), (255, 255, 255))
    rgb.paste(small.convert("RGB"), mask=small.getchannel("A"))
    pal = Image.new("P", (1, 1))
    flat = [c for colour in ICON_PALETTE for c in colour]
    pal.putpalette(flat + flat[:3] * (256 - len(ICON_PALETTE)))
    q = rgb.quantize(palette=pal, dither=Image.NONE).convert("RGB")
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    out.paste(q, mask=alpha)
    save(out, "app_icon_32.png")


def make_icon_16():
    """The 16 x 16 icon, set pixel by pixel so that every edge stays crisp:
    a window whose sides lean right by one pixel every three rows."""
    out = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
    navy = (10, 40, 70, 255)
    cyan = (0, 200, 230, 255)
    light_cyan = (120, 225, 240, 255)
    white = (255, 255, 255, 255)
    grey = (90, 110, 130, 255)
    red = (230, 60, 60, 255)
    top, bottom, width = 2, 13, 12
    for y in range(top, bottom + 1):
        left = 4 - (y - top) // 3
        right = left + width - 1
        for x in range(left, right + 1):
            i = x - left
            if y in (top, top + 3, bottom) or x in (left, right):
                colour = navy
            elif y < top + 3:
                colour = red if i == width - 3 else (
                    light_cyan if y == top + 1 else cyan)
            elif y in (7, 9, 11) and 2 <= i <= (6 if y == 9 else 8):
                colour = grey
            else:
                colour = white
            out.putpixel((x, y), colour)
    save(out, "app_icon_16.png")


def main():
    os.makedirs(ASSETS, exist_ok=True)
    make_menu_digits()
    n = make_pi_digits()
    print("pi_digits.png holds %d digits of pi" % n)
    make_tick()
    make_cross()
    make_icon_32()
    make_icon_16()


if __name__ == "__main__":
    main()
