#!/usr/bin/python3
"""Reads the DXF cases back in three CAD and drawing programs, headless.

Usage: check_dxf_readers.py DXF_CASES_TOOL
The tool writes the cases and cases.json into a fresh folder. Each program must
read every file without a warning and show it at its true size:
- LibreCAD prints it to PDF (dxf2pdf) at a known scale; poppler renders the
  page and the ink spans the pattern's extent times the scale;
- Inkscape's DXF input, with the scale read from the file, gives an SVG whose
  CUT layer spans the extent in millimetres (96 px to the inch), with the MARK
  and BEND layers' lines dashed as the file's DASHED line type;
- FreeCAD's importer (freecadcmd) gives one object per layer, CUT spanning
  the extent.
The eccentric transition's files (eccentric.json) are read the same way.
"""

import json
import os
import re
import subprocess
import sys
import tempfile

import ezdxf
import numpy

INKSCAPE_EXTENSIONS = "/usr/share/inkscape/extensions"
sys.path.insert(0, INKSCAPE_EXTENSIONS)
import inkex  # noqa: E402  (Inkscape's own library, beside its DXF input)

TIMEOUT_S = 120
PX_PER_MM = 96 / 25.4
EXTENT_MM = 1e-6          # FreeCAD's geometry against the extent
SVG_MM = 0.01             # Inkscape's, whose SVG keeps six decimals of a pixel
RENDER_DPI = 300
RENDER_PX = 2             # LibreCAD's print: ink edges and the hairline's width
PRINTABLE_MM = (190, 277)  # A4 less a margin: the print must fit on the page
SCALES = (1, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01)

# FreeCAD's importer: every file in one run, its console output while reading
# kept apart, the objects' layers (labels) and bounding boxes written as JSON.
FREECAD_SCRIPT = r"""
import json, os, sys, tempfile
import FreeCAD, Import

def captured(call):
    sys.stdout.flush()
    with tempfile.TemporaryFile() as out:
        saved = os.dup(1)
        os.dup2(out.fileno(), 1)
        try:
            call()
        finally:
            sys.stdout.flush()
            os.dup2(saved, 1)
            os.close(saved)
        out.seek(0)
        return out.read().decode("utf-8", "replace")

FreeCAD.ParamGet("User parameter:BaseApp/Preferences/Mod/Draft").SetBool("groupLayers", True)
results = {}
for path in json.load(open(os.environ["PEREKHOD_DXF_LIST"])):
    doc = FreeCAD.newDocument("readback")
    console = captured(lambda: Import.readDXF(path, doc.Name))
    objects = []
    for o in doc.Objects:
        b = o.Shape.BoundBox
        objects.append({"label": o.Label, "box": [b.XMin, b.YMin, b.XMax, b.YMax]})
    results[path] = {"console": console, "objects": objects}
    FreeCAD.closeDocument(doc.Name)
with open(os.environ["PEREKHOD_FREECAD_OUT"], "w") as f:
    json.dump(results, f)
"""

# What freecadcmd prints while it recomputes a document: progress, no warning.
FREECAD_PROGRESS = re.compile(r"Recompute\.*|\(\d+ %\)|\s+")
# What dxf2pdf prints about every file it prints.
LIBRECAD_NOTES = re.compile(r'RS_DEBUG::setLevel\(0\)|Printing ".*" to ".*" (>>>>|DONE)')


class Failure(Exception):
    pass


def run(command, env, cwd=None):
    try:
        return subprocess.run(command, env=env, cwd=cwd, capture_output=True, timeout=TIMEOUT_S)
    except subprocess.TimeoutExpired:
        raise Failure("%s did not finish in %d s" % (command[0], TIMEOUT_S))


def size(extent):
    return extent[2] - extent[0], extent[3] - extent[1]


def near(got, want, tolerance):
    return all(abs(g - w) <= tolerance for g, w in zip(got, want))


def librecad(env, folder, cases):
    """Prints each file at the largest of SCALES that fits A4, centred."""
    failures = {}
    groups = {}
    for case in cases:
        w, h = size(case["extent"])
        scale = next(s for s in SCALES if w * s <= PRINTABLE_MM[0] and h * s <= PRINTABLE_MM[1])
        groups.setdefault(scale, []).append(case)
    for scale, group in groups.items():
        paths = [os.path.join(folder, c["file"]) for c in group]
        done = run(["librecad", "dxf2pdf", "-c", "-s", repr(scale), "-f", "0,0,0,0"] + paths, env)
        notes = (done.stdout + done.stderr).decode("utf-8", "replace").splitlines()
        warnings = [n for n in notes if n and not LIBRECAD_NOTES.fullmatch(n)]
        if done.returncode != 0 or warnings:
            raise Failure("dxf2pdf exit %d: %s" % (done.returncode, warnings))
        for case, path in zip(group, paths):
            pdf = path[:-4] + ".pdf"
            run(["pdftoppm", "-r", str(RENDER_DPI), "-gray", "-singlefile", pdf, pdf[:-4]], env)
            with open(pdf[:-4] + ".pgm", "rb") as f:
                magic, width, height, depth, pixels = f.read().split(maxsplit=4)
            page = numpy.frombuffer(pixels, numpy.uint8).reshape(int(height), int(width))
            rows, columns = numpy.nonzero(page < 128)
            if len(rows) == 0:
                failures[case["file"]] = "LibreCAD printed nothing"
                continue
            if rows.min() == 0 or columns.min() == 0 or rows.max() + 1 == page.shape[0] or columns.max() + 1 == page.shape[1]:
                failures[case["file"]] = "LibreCAD's print runs off the page"
                continue
            px_per_mm = RENDER_DPI / 25.4
            got = ((columns.max() - columns.min() + 1) / px_per_mm, (rows.max() - rows.min() + 1) / px_per_mm)
            want = tuple(v * scale for v in size(case["extent"]))
            if not near(got, want, RENDER_PX / px_per_mm):
                failures[case["file"]] = "LibreCAD at 1:%g: %.2f x %.2f mm on paper, not %.2f x %.2f" % (
                    1 / scale, got[0], got[1], want[0], want[1])
    return failures


def inkscape(env, folder, cases):
    failures = {}
    for case in cases:
        path = os.path.join(folder, case["file"])
        done = run(["/usr/bin/python3", "dxf_input.py", "--scalemethod=file", path], env, INKSCAPE_EXTENSIONS)
        if done.returncode != 0 or done.stderr:
            failures[case["file"]] = "Inkscape's DXF input, exit %d: %r" % (done.returncode, done.stderr[-400:])
            continue
        svg = inkex.load_svg(done.stdout).getroot()
        layers = {g.get("inkscape:label"): g for g in svg.findall("svg:g")}
        cut = layers.get("CUT")
        if cut is None or cut.bounding_box() is None:
            failures[case["file"]] = "Inkscape shows no CUT layer"
            continue
        box = cut.bounding_box()
        got = (box.width / PX_PER_MM, box.height / PX_PER_MM)
        if not near(got, size(case["extent"]), SVG_MM):
            failures[case["file"]] = "Inkscape: %r mm, not %r" % (got, size(case["extent"]))
            continue
        want = list(ezdxf.readfile(path).linetypes.get("DASHED").simplified_line_pattern())
        for layer, count in (("MARK", case.get("marks", 1) if case["seam"] > 0 else 0), ("BEND", case["bends"])):
            if not count:
                continue
            lines = [p for p in layers.get(layer, []) if p.TAG == "path"]
            dashes = [str(p.style.get("stroke-dasharray", "")) for p in lines]
            lengths = [[float(v) / PX_PER_MM for v in d.replace(",", " ").split()] for d in dashes]
            if len(lines) != count or any(len(one) != len(want) or not near(one, want, 1e-3) for one in lengths):
                failures[case["file"]] = "Inkscape's %s lines: %r (the file's DASHED: %r)" % (layer, dashes, want)
    return failures


def freecad(env, folder, cases):
    paths = [os.path.join(folder, c["file"]) for c in cases]
    listing = os.path.join(folder, "freecad-list.json")
    out = os.path.join(folder, "freecad-out.json")
    script = os.path.join(folder, "freecad_readback.py")
    with open(listing, "w") as f:
        json.dump(paths, f)
    with open(script, "w") as f:
        f.write(FREECAD_SCRIPT)
    done = run(["freecadcmd", script], dict(env, PEREKHOD_DXF_LIST=listing, PEREKHOD_FREECAD_OUT=out))
    if done.returncode != 0 or not os.path.exists(out):
        raise Failure("freecadcmd exit %d: %r" % (done.returncode, (done.stdout + done.stderr)[-600:]))
    with open(out) as f:
        results = json.load(f)
    failures = {}
    for case, path in zip(cases, paths):
        result = results[path]
        warnings = FREECAD_PROGRESS.sub("", result["console"])
        objects = {o["label"]: o["box"] for o in result["objects"]}
        # (FreeCAD's importer leaves texts out by default: no LABEL object.)
        layers = {"CUT"} | ({"MARK"} if case["seam"] > 0 else set()) | ({"BEND"} if case["bends"] else set())
        if warnings:
            failures[case["file"]] = "FreeCAD warns: %r" % result["console"]
        elif set(objects) != layers:
            failures[case["file"]] = "FreeCAD's layers %r" % sorted(objects)
        elif not near(objects["CUT"], case["extent"], EXTENT_MM):
            failures[case["file"]] = "FreeCAD: CUT spans %r, not %r" % (objects["CUT"], case["extent"])
    return failures


def main():
    tool = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="perekhod-dxf-readers-") as folder:
        home = os.path.join(folder, "home")
        runtime = os.path.join(folder, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        # No display, no user's settings: each program starts as on a fresh machine.
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME",
                                                                "XDG_CACHE_HOME", "XDG_DATA_HOME")}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="offscreen")
        files = os.path.join(folder, "cases")
        os.makedirs(files)
        subprocess.run([tool, files], check=True)
        with open(os.path.join(files, "cases.json"), encoding="utf-8") as f:
            cases = json.load(f)
        for case in cases:  # one gore drawn: its bend lines
            case["bends"] = max(0, case["bendLines"] - 1)
        with open(os.path.join(files, "eccentric.json"), encoding="utf-8") as f:
            cases += [dict(c, marks=c["segments"], bends=c["segments"] * c["bends"])
                      for c in json.load(f)]
        failed = 0
        for name, reader in (("LibreCAD", librecad), ("Inkscape", inkscape), ("FreeCAD", freecad)):
            try:
                failures = reader(env, files, cases)
            except Failure as e:
                failures = {"every file": str(e)}
            for file, what in sorted(failures.items()):
                print("FAIL %s in %s: %s" % (file, name, what))
            failed += len(failures)
        print("%d DXF files read back by LibreCAD, Inkscape and FreeCAD, %d failures" % (len(cases), failed))
        return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
