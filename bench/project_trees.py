"""Projects trees as the program writes them, for the benchmarks.

A job folder "<reference>, <name>.job" with its "data.inf", building and floor
folders inside, and in each floor a calculation file with its ".asr" and
".arr" companions. The file texts are those of one real batch run of the
program (its calculation file and the stud and rail records it left in the
data folder), so every file is one the program wrote.
"""
import os
import shutil
import subprocess

# One design: a 400 mm square internal column in a 275 mm slab, 900 kN.
BATCH = ["job", "name", "", "", "", "0", "0", "400", "", "", "", "275", "25", "25", "35",
         "16", "1340", "12", "1130", "900", "0", "1.15", "", "", "0"]

DEFAULTS_PROJECTS_LINE = 9  # line 10 of defaults.cfg: the projects folder


def batch_bytes(lines=BATCH):
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def data_folder(home):
    return os.path.join(home, "Documents", "Mavrel software data")


def set_projects_folder(home, folder):
    """Points defaults.cfg of the data folder (made by a first run) at `folder`."""
    path = os.path.join(data_folder(home), "defaults.cfg")
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    lines[DEFAULTS_PROJECTS_LINE] = folder.encode("cp1252")
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))


def sample_files(program, work, env):
    """The calculation file, stud and rail records of one "-fes" run."""
    home = os.path.join(work, "sample-home")
    os.makedirs(home, exist_ok=True)
    batch = os.path.join(work, "sample.txt")
    with open(batch, "wb") as f:
        f.write(batch_bytes())
    subprocess.run([program, "-fes", batch], env=dict(env, HOME=home), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    files = {}
    with open(os.path.join(work, "sample.jzq"), "rb") as f:
        files["jzq"] = f.read()
    for ext, name in (("asr", "stud.arr"), ("arr", "rail.arr")):
        with open(os.path.join(data_folder(home), name), "rb") as f:
            files[ext] = f.read()
    shutil.rmtree(home)
    return files


def make_tree(calcs, calculations, files, per_floor=25, floors_per_building=4, buildings_per_job=5):
    """`calculations` calculations below the "Calcs" folder `calcs`, filed
    job / building / floor as the save window files them."""
    os.makedirs(calcs, exist_ok=True)
    per_job = per_floor * floors_per_building * buildings_per_job
    made = 0
    job = 0
    while made < calculations:
        reference, name = f"P{job:04d}", f"Tower {job}"
        job_dir = os.path.join(calcs, f"{reference}, {name}.job")
        os.makedirs(job_dir, exist_ok=True)
        with open(os.path.join(job_dir, "data.inf"), "wb") as f:
            f.write(f"{reference}\r\n{name}\r\n\r\n".encode("cp1252"))
        for i in range(min(per_job, calculations - made)):
            building = i // (per_floor * floors_per_building)
            floor = i // per_floor % floors_per_building
            folder = os.path.join(job_dir, f"Building {building}.job", f"Floor {floor}.job")
            os.makedirs(folder, exist_ok=True)
            column = f"C{i}"
            for ext in ("jzq", "asr", "arr"):
                with open(os.path.join(folder, f"{column}.{ext}"), "wb") as f:
                    f.write(files[ext])
            made += 1
        job += 1
    return job
