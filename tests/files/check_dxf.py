"""Opens every drawing of a folder with ezdxf, as a CAD user's reader would.

For each <name>.dxf beside its <name>.check, <name>.stud.arr and
<name>.rail.arr (written by the export tests): the file reads, its audit
finds no error, the entities per type and layer are those of the position,
every DIMENSION measures the spacing it stands for, and the stud centres
are the stud records with y negated. Exits 1 on the first folder with a fault.
"""

import collections
import math
import pathlib
import sys

import ezdxf

# Lines of the outline and the slab edges or wall faces per position (the
# column outline is four lines unless circular).
EDGE_LINES = [0, 2, 2, 1, 3, 4, 4]
PERIMETER_LINES = [4, 2, 4, 3, 3, 2, 2]


def records(path):
    rows = []
    for line in path.read_bytes().decode("cp1252").split("\r\n"):
        if line:
            rows.append([int(v) for v in line.split(" ")])
    return rows


def check_drawing(dxf_path):
    faults = []
    base = dxf_path.with_suffix("")
    expected = {}
    dimensions = []
    for line in base.with_suffix(".check").read_text().splitlines():
        key, value = line.split(" ")
        if key == "dimension":
            dimensions.append(int(value))
        else:
            expected[key] = int(value)
    studs = records(pathlib.Path(str(base) + ".stud.arr"))
    rails = records(pathlib.Path(str(base) + ".rail.arr"))

    doc = ezdxf.readfile(str(dxf_path))
    auditor = doc.audit()
    if auditor.has_errors:
        faults.append("audit: " + "; ".join(str(e.message) for e in auditor.errors))
    if doc.dxfversion != "AC1009":
        faults.append("version " + doc.dxfversion)
    msp = doc.modelspace()

    counts = collections.Counter((e.dxftype(), e.dxf.layer) for e in msp)
    pos, shape, n = expected["position"], expected["shape"], expected["studs_per_rail"]
    column = pos <= 3
    circular = shape == 1
    design_rails = sum(1 for r in rails if r[3] == 1)
    ghost_rails = sum(1 for r in rails if r[3] == 2)
    design_studs = sum(1 for s in studs if s[2] == 1)
    ghost_studs = sum(1 for s in studs if s[2] == 2)
    want = collections.Counter()
    want[("LINE", "Mavrel")] = (4 if column and not circular else 0) + EDGE_LINES[pos] + 8 * design_rails
    want[("CIRCLE", "Mavrel")] = (1 if circular else 0) + 2 * design_studs
    want[("LINE", "Mavrel ghost rails")] = 8 * ghost_rails
    want[("CIRCLE", "Mavrel ghost rails")] = 2 * ghost_studs
    want[("LINE", "Perimeters")] = PERIMETER_LINES[pos] * max(n - 1, 0)
    want[("DIMENSION", "Mavrel dimension")] = len(dimensions)
    want[("TEXT", "Mavrel text")] = expected["title_lines"]
    want = +want
    if counts != want:
        faults.append("counts %s, expected %s" % (dict(counts), dict(want)))
    for layer in {e.dxf.layer for e in msp}:
        if layer not in doc.layers:
            faults.append("layer %r is not defined" % layer)

    measured = []
    for dim in msp.query("DIMENSION"):
        p2, p3 = dim.dxf.defpoint2, dim.dxf.defpoint3
        angle = math.radians(dim.dxf.get("angle", 0))
        length = abs((p3.x - p2.x) * math.cos(angle) + (p3.y - p2.y) * math.sin(angle))
        if abs(length - abs(dim.get_measurement())) > 1e-9:
            faults.append("dimension %s reads %s" % (dim.dxf.handle, dim.get_measurement()))
        measured.append(round(length))
    if sorted(measured) != sorted(abs(d) for d in dimensions):
        faults.append("dimensions %s, expected %s" % (sorted(measured), sorted(abs(d) for d in dimensions)))

    # Each stud is its head, then its shank; a circular column's outline comes first.
    circles = list(msp.query("CIRCLE"))[1 if circular else 0:]
    heads, shanks = circles[0::2], circles[1::2]
    diameter = expected["stud_diameter"]
    if any(round(c.dxf.radius) != int(1.5 * diameter) for c in heads) or \
            any(round(c.dxf.radius) != int(diameter / 2) for c in shanks):
        faults.append("stud circles of another size")
    centres = [(round(c.dxf.center.x), round(c.dxf.center.y)) for c in heads]
    if centres != [(round(c.dxf.center.x), round(c.dxf.center.y)) for c in shanks]:
        faults.append("heads and shanks apart")
    stud_centres = [(s[0], -s[1]) for s in studs]
    if centres != stud_centres:
        faults.append("stud centres differ from the records: %d circles, %d studs" % (len(centres), len(stud_centres)))
    return faults


def main(folder):
    drawings = sorted(pathlib.Path(folder).glob("*.dxf"))
    if not drawings:
        print("no drawings in " + folder)
        return 1
    failed = False
    for path in drawings:
        faults = check_drawing(path)
        print("%s: %s" % (path.name, "ok" if not faults else "; ".join(faults)))
        failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
