#!/usr/bin/env python3
"""Two builds of the program on one table of "-fes" runs, byte for byte.

Runs every batch input of the table through both programs, each in a home of
its own made the same way at the same path, and compares what each run
leaves: its exit code, its stderr, the calculation file, every file of the
documents folder (the data folder, the start-up log) and of the projects
folder. Prints one line a run and exits non-zero on any difference.

    bench/compare_batch_runs.py --reference /tmp/old/mavrel [--program build/mavrel]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import project_trees  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def lines(shape, position, h="275", shear="900", veff="0", factor="1.15", mx="", my="", reduction="0"):
    wall = shape == 3
    a = "450" if wall else "400"
    b = "220" if wall else ("300" if shape == 2 else "")
    c = "" if position == 0 else "150"
    d = "120" if position in (1, 2) else ""
    return ["job", "name", "", "", "", str(shape), str(position), a, b, c, d, h, "25", "25", "35",
            "16", "1340", "12", "1130", shear, veff, factor, mx, my, reduction]


def table():
    """(name, batch file bytes or None for no file, setup before the run)."""
    out = []
    loads = [("Vt 1.15", {}), ("moments", dict(shear="700", factor="0", mx="60", my="-40")),
             ("Veff", dict(shear="800", veff="1", factor="1.40")), ("factor 1.3", dict(shear="600", factor="1.3")),
             ("reduction", dict(reduction="5")), ("light", dict(shear="120")), ("heavy", dict(shear="4000"))]
    for shape in range(4):
        for position in range(4):
            for name, load in loads:
                out.append((f"{shape}/{position} {name}", lines(shape, position, **load), None))
    thin = lines(0, 0, h="150")
    word = lines(0, 0)
    word[7] = "four hundred"
    dash = lines(0, 3)
    dash[9] = "-"
    out += [("thin slab", thin, None), ("word size", word, None), ("dash edge", dash, None),
            ("short file", word[:14], None), ("empty file", [], None), ("no file", None, None),
            ("beside a projects tree", lines(1, 3), "projects"),
            ("wall return", lines(3, 1), "wall return"),
            ("wall return, corner", lines(3, 3), None),
            ("fyv no number", lines(0, 0), "bad fyv"),
            ("unreadable defaults", lines(0, 0), "no defaults")]
    return [(n, None if l is None else ("\r\n".join(l) + "\r\n").encode("cp1252") if l else b"", s)
            for n, l, s in out]


def snapshot(root):
    files = {}
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, root)] = f.read()
    return files


def setup(kind, home, work):
    data = project_trees.data_folder(home)
    defaults = os.path.join(data, "defaults.cfg")
    if kind == "projects":
        projects = os.path.join(work, "projects")
        project_trees.set_projects_folder(home, projects)
        sample = {"jzq": b"sample\r\n", "asr": b"0 0 1 1\r\n", "arr": b"0 0 0 1 1\r\n"}
        project_trees.make_tree(os.path.join(projects, "Calcs"), 120, sample, per_floor=5)
        os.makedirs(os.path.join(projects, "Calcs", "No index.job"))
    elif kind == "wall return":
        with open(defaults, "rb") as f:
            text = f.read().split(b"\r\n")
        text[21] = b"1"
        with open(defaults, "wb") as f:
            f.write(b"\r\n".join(text))
    elif kind == "bad fyv":
        with open(defaults, "rb") as f:
            text = f.read().split(b"\r\n")
        text[10] = b"five hundred"
        with open(defaults, "wb") as f:
            f.write(b"\r\n".join(text))
    elif kind == "no defaults":
        os.remove(defaults)
        os.mkdir(defaults)


def run_all(built, place, cases):
    """Every case in turn in one fresh home, the program copied with its misc
    folder to `place` (the start-up log names the folder); what each run left."""
    work = os.path.join(os.path.dirname(place), "w")
    for path in (place, work):
        if os.path.exists(path):
            shutil.rmtree(path)
    os.makedirs(place)
    program = os.path.join(place, "mavrel")
    shutil.copy2(built, program)
    shutil.copytree(os.path.join(os.path.dirname(built), "misc"), os.path.join(place, "misc"))
    home, run = os.path.join(work, "home"), os.path.join(work, "run")
    os.makedirs(home)
    os.makedirs(run)
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    # As a desktop session has it: without one, Qt's GUI start-up warned on
    # stderr that it made its own, which is no output of the program's.
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)
    env.update(HOME=home, LC_ALL="C.UTF-8", XDG_RUNTIME_DIR=runtime)
    results = []
    for i, (name, batch, kind) in enumerate(cases):
        if kind:
            setup(kind, home, work)
        path = os.path.join(run, f"col {i}.txt")
        if batch is not None:
            with open(path, "wb") as f:
                f.write(batch)
        done = subprocess.run([program, "-fes", path], env=env, capture_output=True, timeout=60)
        results.append({"exit": done.returncode, "stderr": done.stderr, "stdout": done.stdout,
                        "files": snapshot(work)})
        if kind == "no defaults":
            os.rmdir(os.path.join(project_trees.data_folder(home), "defaults.cfg"))
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--reference", required=True, help="the program as it was")
    parser.add_argument("--program", default=os.path.join(HERE, "..", "build", "mavrel"))
    args = parser.parse_args()
    cases = table()
    with tempfile.TemporaryDirectory() as tmp:
        place = os.path.join(tmp, "bin")
        before = run_all(os.path.abspath(args.reference), place, cases)
        after = run_all(os.path.abspath(args.program), place, cases)
    differ = 0
    print(f"{'run':28s} {'exit':>4s}  {'files':>5s}  same")
    for (name, _, _), b, a in zip(cases, before, after):
        same = [k for k in ("exit", "stderr", "stdout", "files") if a[k] == b[k]]
        ok = len(same) == 4
        differ += not ok
        print(f"{name:28s} {b['exit']:4d}  {len(b['files']):5d}  {'yes' if ok else 'NO: ' + ', '.join(k for k in ('exit', 'stderr', 'stdout', 'files') if k not in same)}")
        if not ok and a["files"] != b["files"]:
            for path in sorted(set(a["files"]) | set(b["files"])):
                if a["files"].get(path) != b["files"].get(path):
                    print(f"    differs: {path}")
    print(f"{len(cases)} runs, {differ} differ")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
