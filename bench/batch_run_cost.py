#!/usr/bin/env python3
"""A "-fes" run of one design against a bare Qt Widgets program.

Builds the bare program (QApplication, one QMainWindow, quit at once) itself,
then runs it and the batch run alternately on the offscreen platform in a
temporary HOME, and prints the medians of wall time and of processor time
(user + system) and their ratios. The goal is a ratio of at most 1.5.

    bench/batch_run_cost.py [--program build/mavrel] [--runs 21]
"""
import argparse
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# One design: a 400 mm square internal column in a 275 mm slab, 900 kN.
BATCH = ["job", "name", "", "", "", "0", "0", "400", "", "", "", "275", "25", "25", "35",
         "16", "1340", "12", "1130", "900", "0", "1.15", "", "", "0"]


def build_bare(build_dir):
    subprocess.run(["cmake", "-S", os.path.join(HERE, "bare_qt"), "-B", build_dir, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=Release"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(build_dir, "bare_qt")


def timed(cmd, env):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    done = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.exit(f"{cmd[0]} failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(HERE, "..", "build", "mavrel"))
    parser.add_argument("--runs", type=int, default=21)
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        sys.exit(f"no program at {program} (build it first, or give --program)")

    with tempfile.TemporaryDirectory() as tmp:
        bare = build_bare(os.path.join(tmp, "bare"))
        home = os.path.join(tmp, "home")
        os.makedirs(home)
        env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="offscreen")
        batch = os.path.join(tmp, "col.txt")
        with open(batch, "wb") as f:
            f.write(("\r\n".join(BATCH) + "\r\n").encode("cp1252"))
        # The first run makes the data folder; neither side is timed cold.
        timed([program, "-fes", batch], env)
        timed([bare], env)
        runs = {"bare": [], "batch": []}
        for _ in range(args.runs):
            runs["bare"].append(timed([bare], env))
            runs["batch"].append(timed([program, "-fes", batch], env))

    def median(side, i):
        return statistics.median(r[i] for r in runs[side])

    print(f"{args.runs} runs each, alternating, medians:")
    for i, what in ((0, "wall"), (1, "processor")):
        b, p = median("bare", i), median("batch", i)
        print(f"  {what:9s}  bare Qt {b * 1000:7.1f} ms   -fes {p * 1000:7.1f} ms   ratio {p / b:4.2f}")


if __name__ == "__main__":
    main()
