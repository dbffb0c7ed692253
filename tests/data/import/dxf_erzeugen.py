#!/usr/bin/python3
"""Writes the DXF fixtures of the import tests with Debian's python3-ezdxf.

Lengths are millimetres. The figures and their colours are what the tests expect:
  r12.dxf    square of four LINEs out of order (colour 1), slot of LINE+ARC (3),
             CIRCLE (5), closed POLYLINE (2), spline-fit POLYLINE (6), POINT (4),
             INSERT with ATTRIB of block SCHILD
  r2000.dxf  LINE, ARC, CIRCLE, SPLINE, a LINE on layer "ARC" (imported);
             LWPOLYLINE with bulges, ELLIPSE, TEXT "LINE" and "EOF", MTEXT, INSERT,
             HATCH, DIMENSION (reported as not imported)
  binaer.dxf r12.dxf's figures as binary DXF
"""
import sys
import ezdxf

ziel = sys.argv[1] if len(sys.argv) > 1 else "."


def r12():
    doc = ezdxf.new("R12")
    msp = doc.modelspace()
    rot = {"color": 1}
    # Square (0,0)-(40,30): bottom, top, right, left, with mixed directions.
    msp.add_line((0, 0), (40, 0), dxfattribs=rot)
    msp.add_line((40, 30), (0, 30), dxfattribs=rot)
    msp.add_line((40, 30), (40, 0), dxfattribs=rot)
    msp.add_line((0, 30), (0, 0), dxfattribs=rot)
    # Slot from x 60 to 100, 20 wide: bottom line, right arc, top line, left arc.
    gruen = {"color": 3}
    msp.add_line((60, 0), (100, 0), dxfattribs=gruen)
    msp.add_arc((100, 10), 10, 270, 90, dxfattribs=gruen)
    msp.add_line((100, 20), (60, 20), dxfattribs=gruen)
    msp.add_arc((60, 10), 10, 90, 270, dxfattribs=gruen)
    msp.add_circle((130, 15), 10, dxfattribs={"color": 5})
    msp.add_polyline2d([(0, 50), (30, 50), (15, 75)], close=True, dxfattribs={"color": 2})
    # Spline-fit polyline: frame vertices (flag 16) and fitted ones (flag 8).
    pl = msp.add_polyline2d([], dxfattribs={"color": 6, "flags": 4})
    for x, y, f in [(40, 50, 16), (45, 58, 8), (50, 70, 16), (55, 60, 8), (60, 50, 16),
                    (65, 60, 8), (70, 70, 16)]:
        pl.append_vertex((x, y), dxfattribs={"flags": f})
    msp.add_point((90, 60), dxfattribs={"color": 4})
    block = doc.blocks.new(name="SCHILD")
    block.add_line((0, 0), (5, 5))
    block.add_attdef("NR", (0, 6), dxfattribs={"height": 2})
    ref = msp.add_blockref("SCHILD", (100, 60))
    ref.add_auto_attribs({"NR": "7"})
    return doc


def r2000():
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    doc.layers.add("ARC")
    msp.add_line((0, 0), (50, 0), dxfattribs={"color": 1})
    msp.add_arc((25, 0), 25, 0, 180, dxfattribs={"color": 1})
    msp.add_circle((80, 20), 5, dxfattribs={"color": 2})
    msp.add_open_spline([(0, 40), (10, 60), (20, 40), (30, 60)], degree=3,
                        dxfattribs={"color": 3})
    msp.add_line((40, 40), (60, 40), dxfattribs={"color": 4, "layer": "ARC"})
    msp.add_lwpolyline([(0, 70, 0, 0, 1), (20, 70, 0, 0, 0), (20, 80)], format="xyseb",
                       dxfattribs={"color": 5})
    msp.add_ellipse((60, 75), major_axis=(10, 0), ratio=0.5, dxfattribs={"color": 6})
    msp.add_text("LINE", dxfattribs={"insert": (0, 90), "height": 3})
    msp.add_text("EOF", dxfattribs={"insert": (20, 90), "height": 3})
    msp.add_mtext("ARC\nSPLINE", dxfattribs={"insert": (40, 90), "char_height": 3})
    block = doc.blocks.new(name="POINT")
    block.add_circle((0, 0), 2)
    msp.add_blockref("POINT", (90, 90))
    hatch = msp.add_hatch(color=7)
    hatch.paths.add_polyline_path([(100, 0), (110, 0), (110, 10), (100, 10)], is_closed=True)
    dim = msp.add_linear_dim(base=(0, -10), p1=(0, 0), p2=(50, 0))
    dim.render()
    return doc


r12().saveas(f"{ziel}/r12.dxf")
r2000().saveas(f"{ziel}/r2000.dxf")
r12().saveas(f"{ziel}/binaer.dxf", fmt="bin")
