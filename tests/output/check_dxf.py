#!/usr/bin/python3
"""Reads back the DXF cases with ezdxf, an outside reader, and checks them.

Usage: check_dxf.py DXF_CASES_TOOL, or check_dxf.py --sheets FOLDER
The tool writes the cases and cases.json into a fresh folder; every file must
pass ezdxf's audit cleanly and show the record's geometry: R12, millimetres
($INSUNITS and $MEASUREMENT), a handle of its own on every table record and
entity below $HANDSEED, one closed contour of 2 ARC + 2 LINE on CUT with the radii and arc lengths of
the gore, the script's frame and the blank's extent for a whole pattern, and
the allowance line at the allowance's distance from the MARK line, which is
dashed on the entity as on its layer.

The eccentric transition's files (eccentric.json) hold each gore once, in a
row: on CUT one closed contour per gore of ARC and LINE entities only (no
SPLINE anywhere), within 0.01 mm of the exact curves and edges both ways, the
header's extent that of the entities; the bend lines on BEND and the mark
lines on MARK, dashed on the layer and on each entity; each gore's number as a
TEXT on LABEL. Their drawing scripts draw the whole development by points: the
spline a CAD program lays through each curve's points (ezdxf's reckoning of
it) stays within 0.01 mm of the exact curve both ways.

The nestings' sheets (sheets.json) show the sheet's frame on SHEET, the parts'
closed contours on CUT with their radii, each inside the margin and, by samples
along their arcs and lines, at least the gap from every other, the MARK lines of
an allowance, and on LABEL each part's number, 1 to the count, inside its own
contour. A sheet without the radii in its case (the eccentric gores) shows any
closed contours of arcs and lines. With --sheets, the sheets of FOLDER/sheets.json
alone are checked, as another program wrote them.
"""

import json
import math
import os
import subprocess
import sys
import tempfile

import ezdxf
import numpy
from ezdxf.lldxf.tagger import ascii_tags_loader
from ezdxf.math import fit_points_to_cad_cv

CLOSURE_MM = 1e-6
CURVE_MM = 0.01
RADIUS_REL = 1e-9
LENGTH_REL = 1e-12


class Failure(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Failure(what)


def near(a, b, tolerance):
    return abs(a - b) <= tolerance


def arc_points(arc):
    c, r = arc.dxf.center, arc.dxf.radius
    ends = []
    for degrees in (arc.dxf.start_angle, arc.dxf.end_angle):
        t = math.radians(degrees)
        ends.append((c.x + r * math.cos(t), c.y + r * math.sin(t)))
    return ends


def arc_sweep(arc):
    """The counter-clockwise sweep from the start to the end angle, in radians."""
    return math.radians((arc.dxf.end_angle - arc.dxf.start_angle) % 360.0)


def arc_extent(arc):
    """Exact extent from the ARC's own parameters: its ends and the axis points it passes."""
    c, r = arc.dxf.center, arc.dxf.radius
    points = arc_points(arc)
    start = arc.dxf.start_angle % 360.0
    sweep = (arc.dxf.end_angle - arc.dxf.start_angle) % 360.0
    for k in range(8):
        axis = 90.0 * k
        if start < axis < start + sweep:
            t = math.radians(axis)
            points.append((c.x + r * round(math.cos(t)), c.y + r * round(math.sin(t))))
    return points


def line_points(line):
    return [(line.dxf.start.x, line.dxf.start.y), (line.dxf.end.x, line.dxf.end.y)]


def distance(p, q):
    return math.hypot(p[0] - q[0], p[1] - q[1])


def signed_distance(line, p):
    (x0, y0), (x1, y1) = line
    return ((x1 - x0) * (p[1] - y0) - (y1 - y0) * (p[0] - x0)) / math.hypot(x1 - x0, y1 - y0)


def check_closed(arcs, lines):
    """The four edges chain into one closed loop: every end meets exactly one other edge's end."""
    ends = [arc_points(a) for a in arcs] + [line_points(l) for l in lines]
    for i, edge in enumerate(ends):
        for p in edge:
            meeting = [j for j, other in enumerate(ends) if j != i and any(distance(p, q) <= CLOSURE_MM for q in other)]
            expect(len(meeting) == 1, "an edge end meets %d other edges" % len(meeting))
    # Arc, line, arc, line: each line joins the two arcs.
    for l in line_points_list(lines):
        touched = {i for i, a in enumerate(arcs) for p in l for q in arc_points(a) if distance(p, q) <= CLOSURE_MM}
        expect(touched == {0, 1}, "a line that does not join both arcs")


def line_points_list(lines):
    return [line_points(l) for l in lines]


def check_handles(path, seed):
    """Every table record and entity carries group 5 first, each handle its own and below the seed."""
    with open(path, encoding="ascii") as f:
        tags = list(ascii_tags_loader(f))
    handles = []
    for tag, following in zip(tags, tags[1:]):
        if tag.code == 0 and tag.value in ("LTYPE", "LAYER", "LINE", "ARC", "TEXT"):
            expect(following.code == 5, "%s without a handle" % tag.value)
            handles.append(int(following.value, 16))
    expect(len(set(handles)) == len(handles), "a handle given twice: %r" % handles)
    expect(0 < min(handles) and max(handles) < int(seed, 16), "handles %r against $HANDSEED %s" % (handles, seed))


def check_any_file(path):
    """What every file shows: ASCII, CR LF, a clean audit, R12 in millimetres, the handles."""
    with open(path, "rb") as f:
        raw = f.read()
    expect(all(b < 0x80 for b in raw), "a byte outside ASCII")
    expect(raw.endswith(b"\r\n") and raw.count(b"\n") == raw.count(b"\r\n"), "a line end other than CR LF")

    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    expect(not auditor.has_errors and not auditor.has_fixes,
           "audit: %s" % [e.message for e in auditor.errors + auditor.fixes])
    expect(doc.dxfversion == "AC1009", "version " + doc.dxfversion)
    expect(doc.header.get("$INSUNITS") == 4, "$INSUNITS %r" % doc.header.get("$INSUNITS"))
    expect(doc.header.get("$MEASUREMENT") == 1, "$MEASUREMENT %r" % doc.header.get("$MEASUREMENT"))
    expect(doc.header.get("$HANDLING") == 1, "$HANDLING %r" % doc.header.get("$HANDLING"))
    check_handles(path, doc.header.get("$HANDSEED"))
    return doc


def check_radial_bends(doc, bends, outer, inner, count, seam):
    """N - 1 dashed radii from the inner arc to the outer one at equal angles over the finished gore."""
    expect(("BEND" in doc.layers) == (count > 1), "a BEND layer without bend lines, or none with them")
    if count < 2:
        return
    expect(doc.layers.get("BEND").dxf.linetype == "DASHED", "BEND is not dashed")
    expect(len(bends) == count - 1 and all(e.dxftype() == "LINE" for e in bends), "not %d LINE on BEND" % (count - 1))
    c = outer.dxf.center
    finished = math.degrees(arc_sweep(outer) - math.asin(seam / outer.dxf.radius))
    angles = []
    for e in bends:
        expect(e.dxf.get("linetype") == "DASHED", "a bend line not dashed itself")
        (x0, y0), (x1, y1) = line_points(e)
        expect(near(math.hypot(x0 - c.x, y0 - c.y), inner.dxf.radius, CLOSURE_MM) and
               near(math.hypot(x1 - c.x, y1 - c.y), outer.dxf.radius, CLOSURE_MM), "a bend line not inner to outer")
        angles.append((math.degrees(math.atan2(y1 - c.y, x1 - c.x)) - outer.dxf.start_angle) % 360)
    for k, angle in enumerate(sorted(angles), 1):
        expect(near(angle, finished * k / count, 1e-9), "a bend line at %r degrees" % angle)


def check_file(folder, case):
    doc = check_any_file(os.path.join(folder, case["file"]))
    expect(doc.layers.get("CUT").dxf.linetype == "CONTINUOUS", "CUT is not continuous")
    expect(doc.layers.get("MARK").dxf.linetype == "DASHED", "MARK is not dashed")
    expect("DASHED" in doc.linetypes and "CONTINUOUS" in doc.linetypes, "a line type missing")

    entities = list(doc.modelspace())
    cut = [e for e in entities if e.dxf.layer == "CUT"]
    mark = [e for e in entities if e.dxf.layer == "MARK"]
    bends = [e for e in entities if e.dxf.layer == "BEND"]
    expect(len(cut) + len(mark) + len(bends) == len(entities), "an entity on another layer")
    arcs = [e for e in cut if e.dxftype() == "ARC"]
    lines = [e for e in cut if e.dxftype() == "LINE"]
    expect(len(arcs) == 2 and len(lines) == 2 and len(cut) == 4, "CUT is not 2 ARC + 2 LINE")

    rk, rkm, n, seam = case["Rk"], case["Rkm"], case["segments"], case["seam"]
    outer, inner = sorted(arcs, key=lambda a: -a.dxf.radius)
    expect(near(outer.dxf.radius, rk, RADIUS_REL * rk), "outer radius %r" % outer.dxf.radius)
    expect(near(inner.dxf.radius, rkm, RADIUS_REL * rkm), "inner radius %r" % inner.dxf.radius)
    expect(distance(outer.dxf.center, inner.dxf.center) <= CLOSURE_MM, "arcs about different centres")
    # The finished arcs: the cut ones less the allowance's asin(a / R).
    for arc, radius, diameter in ((outer, rk, case["DnNeutral"]), (inner, rkm, case["DvNeutral"])):
        length = arc.dxf.radius * (arc_sweep(arc) - math.asin(seam / radius))
        expected = math.pi * diameter / n
        expect(near(length, expected, LENGTH_REL * expected), "arc length %r, not %r" % (length, expected))

    check_closed(arcs, lines)
    check_radial_bends(doc, bends, outer, inner, case["bendLines"], seam)

    extent = [p for a in arcs for p in arc_extent(a)] + [p for l in lines for p in line_points(l)]
    xs, ys = [p[0] for p in extent], [p[1] for p in extent]
    exmin, exmax = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
    for got, want in ((exmin[0], min(xs)), (exmin[1], min(ys)), (exmax[0], max(xs)), (exmax[1], max(ys))):
        expect(near(got, want, CLOSURE_MM), "$EXTMIN/$EXTMAX not the contour's extent")

    if seam == 0:
        expect(not mark, "a MARK entity with no allowance")
        for l in line_points_list(lines):
            expect(near(distance(*l), rk - rkm, RADIUS_REL * rk), "a radial edge not Rk - Rkm long")
        # The frame: symmetric about the y axis, the lowest point on y = 0.
        expect(near(min(xs), -max(xs), CLOSURE_MM) and near(min(ys), 0, CLOSURE_MM), "not in the script's frame")
        if n == 1:
            expect(near(max(xs) - min(xs), case["B1"], CLOSURE_MM), "width %r, not B1" % (max(xs) - min(xs)))
            expect(near(max(ys) - min(ys), case["B2"], CLOSURE_MM), "height %r, not B2" % (max(ys) - min(ys)))
        return
    expect(len(mark) == 1 and mark[0].dxftype() == "LINE", "MARK is not one LINE")
    expect(mark[0].dxf.get("linetype") == "DASHED", "the MARK line's own line type %r" % mark[0].dxf.get("linetype"))
    mark_line = line_points(mark[0])
    expect(near(distance(*mark_line), rk - rkm, RADIUS_REL * rk), "the mark line is not Rk - Rkm long")
    # The allowance line: both ends at the distance a from the mark line, outside the gore.
    offsets = [[abs(signed_distance(mark_line, p)) for p in l] for l in line_points_list(lines)]
    allowance = [o for o in offsets if all(near(d, seam, CLOSURE_MM) for d in o)]
    expect(len(allowance) == 1, "no cut line at the allowance's distance from the mark: %r" % offsets)
    right = [l for l, o in zip(line_points_list(lines), offsets) if o not in allowance][0]
    expect(near(distance(*right), rk - rkm, RADIUS_REL * rk), "the far edge is not Rk - Rkm long")
    # The finished gore in the frame: the mark line mirrors the far edge about the
    # y axis, and the lowest of their ends (the finished part's lowest point) is on y = 0.
    mirrored = [(-x, y) for x, y in right]
    expect(all(min(distance(p, q) for q in mirrored) <= CLOSURE_MM for p in mark_line),
           "the finished gore is not symmetric about the y axis")
    expect(near(min(p[1] for p in mark_line + right), 0, CLOSURE_MM), "the finished gore is not on y = 0")


def entity_ends(e):
    return arc_points(e) if e.dxftype() == "ARC" else line_points(e)


def contours(entities):
    """The closed contours the entities make, each the list of its entities end to
    end, with whether each runs backwards along the contour."""
    left = list(entities)
    loops = []
    while left:
        first = left.pop(0)
        loop = [(first, False)]
        start, end = entity_ends(first)
        while distance(start, end) > CLOSURE_MM:
            nearest = [e for e in left if min(distance(end, p) for p in entity_ends(e)) <= CLOSURE_MM]
            expect(nearest, "a contour that does not close")
            e = nearest[0]
            left.remove(e)
            a, b = entity_ends(e)
            backwards = distance(end, a) > CLOSURE_MM
            end = a if backwards else b
            loop.append((e, backwards))
        loops.append(loop)
    return loops


def samples(e, step=0.5):
    """Points along the entity no more than `step` mm apart, its ends included."""
    if e.dxftype() == "LINE":
        (x0, y0), (x1, y1) = line_points(e)
        n = max(1, math.ceil(math.hypot(x1 - x0, y1 - y0) / step))
        return [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(n + 1)]
    c, r = e.dxf.center, e.dxf.radius
    sweep = arc_sweep(e)
    n = max(1, math.ceil(r * sweep / step))
    start = math.radians(e.dxf.start_angle)
    return [(c.x + r * math.cos(start + sweep * i / n), c.y + r * math.sin(start + sweep * i / n))
            for i in range(n + 1)]


def inside(point, polygon):
    """Whether the point lies inside the closed polygon, by its crossings to the right."""
    x, y = point
    crossings = 0
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            crossings += 1
    return crossings % 2 == 1


def ordered_samples(loop):
    """The contour's samples in order along it."""
    points = []
    for e, backwards in loop:
        points.extend(reversed(samples(e)) if backwards else samples(e))
    return points


def check_sheet(folder, case):
    doc = check_any_file(os.path.join(folder, case["file"]))
    w, l, m, gap = case["width"], case["length"], case["margin"], case["gap"]
    for name in ("SHEET", "CUT", "MARK", "LABEL"):
        expect(name in doc.layers, "no layer " + name)
    entities = list(doc.modelspace())
    expect(all(e.dxf.layer in ("SHEET", "CUT", "MARK", "LABEL") for e in entities), "an entity on another layer")
    frame = [line_points(e) for e in entities if e.dxf.layer == "SHEET"]
    corners = [(0, 0), (w, 0), (w, l), (0, l)]
    expect(len(frame) == 4 and all(p in corners for line in frame for p in line), "SHEET is not the sheet's edge")
    exmin, exmax = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
    expect((exmin[0], exmin[1], exmax[0], exmax[1]) == (0, 0, w, l), "$EXTMIN/$EXTMAX not the sheet")

    loops = contours([e for e in entities if e.dxf.layer == "CUT"])
    expect(len(loops) == case["parts"], "%d contours, not %d" % (len(loops), case["parts"]))
    outlines = []
    for loop in loops:
        loop_entities = [e for e, _ in loop]
        if "Rk" in case:
            radii = sorted(e.dxf.radius for e in loop_entities if e.dxftype() == "ARC")
            expect(len(loop) == 4 and len(radii) == 2, "a contour is not 2 ARC + 2 LINE")
            expect(near(radii[0], case["Rkm"], RADIUS_REL * case["Rk"]) and
                   near(radii[1], case["Rk"], RADIUS_REL * case["Rk"]), "a contour's radii %r" % radii)
        extent = [p for e in loop_entities for p in (arc_extent(e) if e.dxftype() == "ARC" else line_points(e))]
        expect(all(m - 1e-9 <= x <= w - m + 1e-9 and m - 1e-9 <= y <= l - m + 1e-9 for x, y in extent),
               "a contour leaves the margin")
        outlines.append(ordered_samples(loop))
    for i, a in enumerate(outlines):
        for b in outlines[i + 1:]:
            # Samples lie on the contours, so their least distance is never below the true one.
            boxes_apart = (min(p[0] for p in b) - max(p[0] for p in a) >= gap or
                           min(p[0] for p in a) - max(p[0] for p in b) >= gap or
                           min(p[1] for p in b) - max(p[1] for p in a) >= gap or
                           min(p[1] for p in a) - max(p[1] for p in b) >= gap)
            if not boxes_apart:
                nearest = min(distance(p, q) for p in a[::4] for q in b[::4])
                expect(nearest >= gap, "two contours %g mm apart, under the gap" % nearest)

    marks = [e for e in entities if e.dxf.layer == "MARK"]
    expect(len(marks) == (case["parts"] if case["seam"] > 0 else 0), "%d MARK lines" % len(marks))
    labels = [e for e in entities if e.dxf.layer == "LABEL"]
    expect(all(e.dxftype() == "TEXT" for e in labels), "LABEL holds other than TEXT")
    expect(sorted(int(e.dxf.text) for e in labels) == list(range(1, case["parts"] + 1)), "the numbers are not 1 to the count")
    for e in labels:
        at = (e.dxf.align_point.x, e.dxf.align_point.y)
        expect(e.dxf.halign == 1 and e.dxf.valign == 2, "a number not centred")
        expect(sum(inside(at, o) for o in outlines) == 1, "the number %s is not inside one contour" % e.dxf.text)

def entity_samples(e, count=64):
    """Points along a LINE or an ARC, ends included."""
    if e.dxftype() == "LINE":
        (x0, y0), (x1, y1) = line_points(e)
        t = numpy.linspace(0, 1, count)
        return numpy.stack([x0 + (x1 - x0) * t, y0 + (y1 - y0) * t], 1)
    c, r = e.dxf.center, e.dxf.radius
    a = math.radians(e.dxf.start_angle) + numpy.linspace(0, arc_sweep(e), count)
    return numpy.stack([c.x + r * numpy.cos(a), c.y + r * numpy.sin(a)], 1)


def distances_to_entity(points, e):
    """Each point's distance from a LINE or an ARC entity."""
    if e.dxftype() == "LINE":
        (x0, y0), (x1, y1) = line_points(e)
        return distances_to_polyline(points, numpy.array([[x0, y0], [x1, y1]]))
    c, r = e.dxf.center, e.dxf.radius
    v = points - numpy.array([c.x, c.y])
    off = (numpy.arctan2(v[:, 1], v[:, 0]) - math.radians(e.dxf.start_angle)) % (2 * math.pi)
    on_arc = numpy.abs(numpy.hypot(v[:, 0], v[:, 1]) - r)
    ends = numpy.array(arc_points(e))
    to_ends = numpy.min(numpy.hypot(points[:, None, 0] - ends[None, :, 0], points[:, None, 1] - ends[None, :, 1]), 1)
    return numpy.where(off <= arc_sweep(e), on_arc, to_ends)


def distances_to_polyline(points, polyline):
    """Each point's distance from the polyline, segment by segment."""
    best = numpy.full(len(points), numpy.inf)
    a, b = polyline[:-1], polyline[1:]
    ab = b - a
    length2 = numpy.maximum((ab ** 2).sum(1), 1e-300)
    for start in range(0, len(points), 256):
        p = points[start:start + 256, None, :]
        t = numpy.clip(((p - a) * ab).sum(2) / length2, 0, 1)
        d = numpy.sqrt(((p - (a + t[..., None] * ab)) ** 2).sum(2)).min(1)
        best[start:start + 256] = d
    return best


def loops(entities):
    """The entities' chains: each end meets exactly one other entity's end; the number of closed loops."""
    ends = [arc_points(e) if e.dxftype() == "ARC" else line_points(e) for e in entities]
    neighbours = []
    for i, edge in enumerate(ends):
        meets = []
        for p in edge:
            meeting = [j for j, other in enumerate(ends) if j != i and any(distance(p, q) <= CLOSURE_MM for q in other)]
            expect(len(meeting) == 1, "an edge end meets %d other edges" % len(meeting))
            meets.append(meeting[0])
        neighbours.append(meets)
    seen, count = set(), 0
    for i in range(len(ends)):
        if i in seen:
            continue
        count += 1
        stack = [i]
        while stack:
            k = stack.pop()
            if k not in seen:
                seen.add(k)
                stack.extend(neighbours[k])
    return count


def check_eccentric(folder, case):
    doc = check_any_file(os.path.join(folder, case["file"]))
    entities = list(doc.modelspace())
    expect(not [e for e in entities if e.dxftype() == "SPLINE"], "a SPLINE")
    by_layer = {}
    for e in entities:
        by_layer.setdefault(e.dxf.layer, []).append(e)
    cut = by_layer.get("CUT", [])
    n = case["segments"]
    expect(all(e.dxftype() in ("ARC", "LINE") for e in cut), "CUT holds other than ARC and LINE")
    expect(loops(cut) == n, "CUT is not %d closed contours" % n)

    # Within 0.01 mm both ways: the file's entities from the exact outline (the
    # curves and the straight edges between their ends), the outline from them.
    outline = []
    for gore in case["gores"]:
        large, small = numpy.array(gore["large"]), numpy.array(gore["small"])
        outline.append(numpy.concatenate([large, small[::-1], large[:1]]))
    drawn = numpy.concatenate([entity_samples(e) for e in cut])
    worst = numpy.min(numpy.stack([distances_to_polyline(drawn, o) for o in outline]), 0)
    expect(numpy.max(worst) <= CURVE_MM, "an entity %.4f mm off the development" % numpy.max(worst))
    exact = numpy.concatenate([numpy.concatenate([numpy.array(g["large"]), numpy.array(g["small"])])
                               for g in case["gores"]])
    nearest = numpy.min(numpy.stack([distances_to_entity(exact, e) for e in cut]), 0)
    expect(numpy.max(nearest) <= CURVE_MM, "the development %.4f mm off the entities" % numpy.max(nearest))

    points = [p for e in cut for p in (arc_extent(e) if e.dxftype() == "ARC" else line_points(e))]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    exmin, exmax = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
    for got, want in ((exmin[0], min(xs)), (exmin[1], min(ys)), (exmax[0], max(xs)), (exmax[1], max(ys))):
        expect(near(got, want, CLOSURE_MM), "$EXTMIN/$EXTMAX not the entities' extent")

    for layer, count in (("BEND", n * case["bends"]), ("MARK", n if case["seam"] > 0 else 0)):
        lines = by_layer.get(layer, [])
        expect(len(lines) == count and all(e.dxftype() == "LINE" for e in lines), "not %d LINE on %s" % (count, layer))
        if count:
            expect(doc.layers.get(layer).dxf.linetype == "DASHED", "%s is not dashed" % layer)
            expect(all(e.dxf.get("linetype") == "DASHED" for e in lines), "a %s line not dashed itself" % layer)
    labels = sorted(e.dxf.text for e in by_layer.get("LABEL", []) if e.dxftype() == "TEXT")
    expect(labels == sorted(str(i) for i in range(1, n + 1)), "the gores' numbers %r" % labels)
    expect(len(by_layer) == 2 + (case["bends"] > 0) + (case["seam"] > 0), "layers %r" % sorted(by_layer))


def script_splines(path):
    """The point lists of the script's splines, in order: each _spline line, then points up to an empty line."""
    with open(path, encoding="cp1251", newline="") as f:
        lines = f.read().split("\r\n")
    splines = []
    for i, line in enumerate(lines):
        if line == "_spline":
            points = []
            for text in lines[i + 1:]:
                if text == "":
                    break
                x, y = text.split(",")
                points.append((float(x), float(y)))
            splines.append(numpy.array(points))
    return splines


def check_script(folder, case):
    """The small curve's spline, then the large one's, each within 0.01 mm of its exact curve both ways."""
    splines = script_splines(os.path.join(folder, case["script"]))
    expect(len(splines) == 2, "%d splines in the script" % len(splines))
    for points, name in zip(splines, ("small", "large")):
        exact = numpy.array(case["whole"][name])
        expect(len(points) >= 17, "%d points on the %s curve" % (len(points), name))
        spline = fit_points_to_cad_cv([(x, y, 0) for x, y in points])
        drawn = numpy.array([(v.x, v.y) for v in spline.approximate(20 * len(points))])
        worst = max(numpy.max(distances_to_polyline(drawn, exact)), numpy.max(distances_to_polyline(exact, drawn)))
        expect(worst <= CURVE_MM, "the %s curve's spline %.4f mm off" % (name, worst))


def read_sheets(folder):
    """The sheets of FOLDER/sheets.json, each checked, and how many failed."""
    with open(os.path.join(folder, "sheets.json"), encoding="utf-8") as f:
        sheets = json.load(f)
    failures = 0
    for case in sheets:
        try:
            check_sheet(folder, case)
        except Failure as e:
            failures += 1
            print("FAIL %s: %s" % (case["file"], e))
    return sheets, failures


def check_sheets(folder):
    sheets, failures = read_sheets(folder)
    print("%d sheets read back by ezdxf %s, %d failed" % (len(sheets), ezdxf.__version__, failures))
    return 1 if failures or not sheets else 0


def main():
    if sys.argv[1] == "--sheets":
        return check_sheets(sys.argv[2])
    tool = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="perekhod-dxf-") as folder:
        subprocess.run([tool, folder], check=True)
        with open(os.path.join(folder, "cases.json"), encoding="utf-8") as f:
            cases = json.load(f)
        failures = 0
        for case in cases:
            label = "%s (%s, n %d, a %g)" % (case["file"], case["record"], case["segments"], case["seam"])
            try:
                check_file(folder, case)
            except Failure as e:
                failures += 1
                print("FAIL %s: %s" % (label, e))
        with open(os.path.join(folder, "eccentric.json"), encoding="utf-8") as f:
            eccentric = json.load(f)
        for case in eccentric:
            label = "%s (%s, n %d, a %g)" % (case["file"], case["record"], case["segments"], case["seam"])
            try:
                check_eccentric(folder, case)
                check_script(folder, case)
            except Failure as e:
                failures += 1
                print("FAIL %s: %s" % (label, e))
        cases = cases + eccentric
        sheets, failed = read_sheets(folder)
        failures += failed
        known = set(c["file"] for c in cases) | set(c["file"] for c in sheets)
        others = sorted(set(f for f in os.listdir(folder) if f.endswith(".dxf")) - known)
        for file in others:
            try:
                check_any_file(os.path.join(folder, file))
            except Failure as e:
                failures += 1
                print("FAIL %s: %s" % (file, e))
        print("%d DXF files read back by ezdxf %s, %d failed" % (len(cases) + len(sheets) + len(others), ezdxf.__version__,
                                                                  failures))
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
