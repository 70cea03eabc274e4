#!/usr/bin/env python3
"""A "-fes" run of one design against a bare Qt Widgets program.

Builds the bare program (QApplication, one QMainWindow, quit at once) itself,
then runs alternately, on the offscreen platform in temporary homes: the bare
program, the batch run beside an empty projects folder, and the batch run
beside a projects folder of --calculations calculations (jobs, buildings,
floors, each calculation with its ".asr" and ".arr", as the program files
them). Prints the medians of wall time and of processor time (user + system)
and two ratios: the batch run to the bare program (goal: at most 0.6) and
the run beside the full projects folder to the run beside the empty one
(goal: at most 1.2).

    bench/batch_run_cost.py [--program build/mavrel] [--runs 21] [--calculations 10000]
"""
import argparse
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import project_trees  # noqa: E402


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


def batch_home(program, tmp, name, calculations, files, env):
    """A home whose defaults name a projects folder holding `calculations`."""
    home = os.path.join(tmp, name)
    os.makedirs(home)
    run = dict(env, HOME=home)
    timed([program, "-fes", os.path.join(tmp, "col.txt")], run)  # makes the data folder
    projects = os.path.join(home, "Projects")
    os.makedirs(os.path.join(projects, "Calcs"))
    project_trees.set_projects_folder(home, projects)
    if calculations:
        project_trees.make_tree(os.path.join(projects, "Calcs"), calculations, files)
    return run


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(HERE, "..", "build", "mavrel"))
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--calculations", type=int, default=10000)
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        sys.exit(f"no program at {program} (build it first, or give --program)")

    with tempfile.TemporaryDirectory() as tmp:
        bare = build_bare(os.path.join(tmp, "bare"))
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=tmp)
        env.pop("DISPLAY", None)
        batch = os.path.join(tmp, "col.txt")
        with open(batch, "wb") as f:
            f.write(project_trees.batch_bytes())
        files = project_trees.sample_files(program, tmp, env)
        sides = {
            "bare": ([bare], dict(env, HOME=os.path.join(tmp, "bare"))),
            "none": ([program, "-fes", batch], batch_home(program, tmp, "none", 0, files, env)),
            "full": ([program, "-fes", batch], batch_home(program, tmp, "full", args.calculations, files, env)),
        }
        # Neither side is timed cold.
        for cmd, side_env in sides.values():
            timed(cmd, side_env)
        runs = {side: [] for side in sides}
        for _ in range(args.runs):
            for side, (cmd, side_env) in sides.items():
                runs[side].append(timed(cmd, side_env))

    def median(side, i):
        return statistics.median(r[i] for r in runs[side])

    print(f"{args.runs} runs each, alternating, medians:")
    for i, what in ((0, "wall"), (1, "processor")):
        b, n, f = median("bare", i), median("none", i), median("full", i)
        print(f"  {what:9s}  bare Qt {b * 1000:6.1f} ms   -fes {n * 1000:6.1f} ms   ratio {n / b:4.2f}   "
              f"beside {args.calculations} calculations {f * 1000:6.1f} ms   ratio {f / n:4.2f}")


if __name__ == "__main__":
    main()
