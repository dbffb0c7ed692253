#!/usr/bin/python3
# Writes schrift.plt: lettering 1 to 2 mm high as a CAD program's plotter
# driver writes it (its own stroke font, each stroke one PU and one PD with
# several pairs, 40 plotter units to the millimetre). Hand-made here, not
# the output of any CAD program; only the style is imitated.
import sys

# Strokes on a grid 4 wide and 6 high.
SCHRIFT = {
    "A": [[(0, 0), (2, 6), (4, 0)], [(1, 3), (3, 3)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "K": [[(0, 0), (0, 6)], [(4, 6), (1, 3), (4, 0)]],
    "L": [[(0, 6), (0, 0), (4, 0)]],
    "M": [[(0, 0), (0, 6), (2, 2), (4, 6), (4, 0)]],
    "N": [[(0, 0), (0, 6), (4, 0), (4, 6)]],
    "O": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    "R": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)], [(2, 3), (4, 0)]],
    "U": [[(0, 6), (0, 1), (1, 0), (3, 0), (4, 1), (4, 6)]],
    "V": [[(0, 6), (2, 0), (4, 6)]],
    "W": [[(0, 6), (1, 0), (2, 4), (3, 0), (4, 6)]],
    "Z": [[(0, 6), (4, 6), (0, 0), (4, 0)]],
    "0": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)], [(0, 1), (4, 5)]],
    "1": [[(1, 5), (2, 6), (2, 0)]],
    "4": [[(3, 0), (3, 6), (0, 2), (4, 2)]],
    "7": [[(0, 6), (4, 6), (1, 0)]],
    "-": [[(1, 3), (3, 3)]],
}


def zeile(text, x0, y0, hoehe_mm):
    schritt = hoehe_mm * 40 / 6  # plotter units per grid step
    aus = []
    x = x0
    for z in text:
        for strich in SCHRIFT.get(z, []):
            p = [(round(x + gx * schritt), round(y0 + gy * schritt)) for gx, gy in strich]
            aus.append("PU%d,%d;" % p[0])
            aus.append("PD" + ",".join("%d,%d" % q for q in p[1:]) + ";")
        x += 6 * schritt
    return aus


def main(ziel):
    aus = ["IN;", "DF;", "SP1;", "PW0.25;", "VS20;"]
    aus += zeile("NORLU A-0", 400, 400, 2.0)
    aus += zeile("WAVE 47 MKZ", 400, 520, 1.5)
    aus += zeile("MAKE 1 WAVE", 400, 600, 1.0)
    aus += ["PU;", "SP0;", "IN;"]
    with open(ziel, "w", newline="\r\n") as f:
        f.write("\n".join(aus) + "\n")


main(sys.argv[1] if len(sys.argv) > 1 else "schrift.plt")
