#!/usr/bin/python3
"""Makes src/assets/lock_symbols.ttf, the font of the locked input field.

While a field is locked the program shows its text in this font, so that
what is typed there cannot be read: every character a user may type (ASCII,
Latin-1, Cyrillic, common punctuation such as the numero sign and dashes)
is drawn as an arrow instead of itself.

The arrows are the arrow glyphs of DejaVu Sans Bold.  The font is cut down
to just those glyphs, every typeable character is pointed at one of them
(each printable ASCII character at an arrow of its own; the rest cycle
through the same arrows), and the font is renamed to "Lock Symbols": the
Bitstream Vera licence, under which DejaVu is distributed, asks that a
changed font does not carry the original names.  The licence text is kept
in the name table.

Run it with Debian's Python (it needs fontTools):
    /usr/bin/python3 tools/make_symbol_font.py
"""

import os
import random
import sys

from fontTools import subset
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "src", "assets"))
OUT = os.path.join(ASSETS, "lock_symbols.ttf")
SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

FAMILY = "Lock Symbols"
STYLE = "Regular"
VERSION = "Version 1.000"

# Where the source font keeps its arrows, in the order they are handed out.
# The plain and heavy arrows come first, so that the printable ASCII
# characters get the clearest shapes.
ARROW_RANGES = [
    (0x2190, 0x21FF),   # Arrows
    (0x2794, 0x27BF),   # Dingbat arrows
    (0x27F0, 0x27FF),   # Supplemental Arrows-A
    (0x2900, 0x297F),   # Supplemental Arrows-B
    (0x2B00, 0x2B2F),   # Miscellaneous Symbols and Arrows
]

# Characters that must be hidden: everything a keyboard may produce in the
# program's fields.  Spaces stay spaces.
SPACES = [0x0020, 0x00A0]
HIDDEN_RANGES = [
    (0x0021, 0x007E),   # printable ASCII
    (0x00A1, 0x00FF),   # Latin-1 Supplement
    (0x0100, 0x017F),   # Latin Extended-A
    (0x0400, 0x04FF),   # Cyrillic
    (0x0500, 0x052F),   # Cyrillic Supplement
    (0x2010, 0x2027),   # dashes, quotes, bullets, ellipsis
    (0x2030, 0x205E),   # per mille, primes, guillemets and more
    (0x20A0, 0x20BF),   # currency signs (the rouble sign among them)
    (0x2116, 0x2116),   # numero sign, on the Russian keyboard
    (0x2122, 0x2122),   # trade mark sign
    (0x2212, 0x2212),   # minus sign
]

# Bit numbers of ulCodePageRange1 in the OS/2 table.
CODEPAGE_LATIN1 = 0
CODEPAGE_CYRILLIC = 2


def source_arrows(font):
    cmap = font.getBestCmap()
    codes = []
    for lo, hi in ARROW_RANGES:
        codes.extend(c for c in range(lo, hi + 1) if c in cmap)
    # The same drawing may sit under two code points; keep it once.
    seen = set()
    unique = []
    for c in codes:
        if cmap[c] not in seen:
            seen.add(cmap[c])
            unique.append(c)
    return unique


def hidden_codes():
    codes = []
    for lo, hi in HIDDEN_RANGES:
        codes.extend(range(lo, hi + 1))
    return codes


def cut_down(arrow_codes):
    """The source font reduced to its space and the arrows given."""
    options = subset.Options()
    options.layout_features = []
    options.hinting = False
    options.notdef_outline = True
    options.glyph_names = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "kern", "FFTM"]
    font = subset.load_font(SOURCE, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[0x0020] + arrow_codes)
    subsetter.subset(font)
    return font


def remap(font, arrow_codes):
    """Points every hidden character at an arrow; returns the mapping."""
    old = font.getBestCmap()
    arrows = [old[c] for c in arrow_codes]
    mapping = {c: old[c] for c in arrow_codes}   # arrows stay themselves
    for code in SPACES:
        mapping[code] = old[0x0020]
    for i, code in enumerate(hidden_codes()):
        mapping[code] = arrows[i % len(arrows)]

    cmap = newTable("cmap")
    cmap.tableVersion = 0
    cmap.tables = []
    for platform, encoding in ((0, 3), (3, 1)):
        sub = CmapSubtable.newSubtable(4)
        sub.platformID = platform
        sub.platEncID = encoding
        sub.language = 0
        sub.cmap = dict(mapping)
        cmap.tables.append(sub)
    font["cmap"] = cmap
    return mapping


def rename(font):
    name = font["name"]
    src_version = name.getDebugName(5) or ""
    keep = {}
    for rec in name.names:
        if rec.nameID in (0, 13, 14) and (rec.platformID, rec.platEncID,
                                          rec.langID) == (3, 1, 0x409):
            keep[rec.nameID] = rec.toUnicode()
    name.names = []
    postscript = FAMILY.replace(" ", "") + "-" + STYLE
    records = {
        0: keep.get(0, ""),
        1: FAMILY,
        2: STYLE,
        3: "%s;%s" % (postscript, VERSION),
        4: "%s %s" % (FAMILY, STYLE),
        5: VERSION,
        6: postscript,
        10: ("Arrows standing for every typed character, for hiding the "
             "text of locked fields. The arrow glyphs come from DejaVu Sans "
             "Bold (%s)." % src_version.strip()),
        13: keep.get(13, ""),
        14: keep.get(14, ""),
        16: FAMILY,
        17: STYLE,
    }
    for name_id, text in records.items():
        if text:
            name.setName(text, name_id, 3, 1, 0x409)
            name.setName(text, name_id, 1, 0, 0)
    return records


def fix_metadata(font, mapping):
    os2 = font["OS/2"]
    os2.usWeightClass = 400
    os2.fsSelection = (os2.fsSelection & ~0b1100001) | 0b1000000  # REGULAR
    font["head"].macStyle = 0
    os2.usFirstCharIndex = min(mapping)
    os2.usLastCharIndex = min(max(mapping), 0xFFFF)
    os2.recalcUnicodeRanges(font)
    os2.ulCodePageRange1 = (1 << CODEPAGE_LATIN1) | (1 << CODEPAGE_CYRILLIC)
    os2.ulCodePageRange2 = 0
    os2.achVendID = "NONE"


def check(path, arrow_codes):
    """Reads the written font back and stops if a letter or digit would be
    drawn as anything but an arrow."""
    font = TTFont(path)
    cmap = font.getBestCmap()
    arrows = set(cmap[c] for c in arrow_codes)
    space = cmap[0x20]
    problems = []
    for code in hidden_codes():
        if cmap.get(code) not in arrows:
            problems.append("U+%04X -> %s" % (code, cmap.get(code)))
    ascii_glyphs = [cmap[c] for c in range(0x21, 0x7F)]
    if len(set(ascii_glyphs)) != len(ascii_glyphs):
        problems.append("printable ASCII characters share arrows")
    if space in arrows or cmap.get(0xA0) != space:
        problems.append("spaces are not plain spaces")
    if str(font["name"].getDebugName(1)) != FAMILY:
        problems.append("family name is %r" % font["name"].getDebugName(1))
    for name_id in (1, 3, 4, 6, 16, 17):
        for rec in font["name"].names:
            if rec.nameID == name_id:
                text = rec.toUnicode()
                if any(w in text for w in ("DejaVu", "Bitstream", "Vera")):
                    problems.append("name %d still says %r" % (name_id, text))
    if problems:
        sys.exit("lock_symbols.ttf is wrong:\n  " + "\n  ".join(problems))
    return font


def main():
    os.makedirs(ASSETS, exist_ok=True)
    source = TTFont(SOURCE)
    arrow_codes = source_arrows(source)
    if len(arrow_codes) < 94:
        print("note: only %d arrows, some ASCII characters will share them"
              % len(arrow_codes))
    # The 94 printable ASCII characters each need an arrow of their own;
    # everything beyond cycles through the same ones, so no more are kept.
    # They are shuffled (with a fixed seed, so the font comes out the same
    # every time) so that neighbouring characters such as "3" and "4" do
    # not get neighbouring arrows of the Unicode table.
    arrow_codes = arrow_codes[:94]
    random.Random(8128).shuffle(arrow_codes)
    font = cut_down(arrow_codes)
    mapping = remap(font, arrow_codes)
    rename(font)
    fix_metadata(font, mapping)
    # Keep the source's dates so that the file is the same on every run.
    font.recalcTimestamp = False
    font.save(OUT)

    font = check(OUT, arrow_codes)
    cmap = font.getBestCmap()
    print("wrote %s: %d glyphs, %d characters mapped, %d bytes"
          % (os.path.relpath(OUT, os.path.join(HERE, "..")), len(font.getGlyphOrder()), len(cmap),
             os.path.getsize(OUT)))
    glyph_to_code = {source.getBestCmap()[c]: c for c in arrow_codes}
    for ch in "314abc\u0416\u2116":
        g = cmap[ord(ch)]
        print("  U+%04X %s -> %s (the arrow U+%04X %s)" % (
            ord(ch), ch, g, glyph_to_code[g], chr(glyph_to_code[g])))


if __name__ == "__main__":
    main()
