#!/usr/bin/env bash
# Runs the command line of an earlier commit and of the current tree over the
# same random inputs and compares everything they give byte for byte: standard
# output, standard error, the exit status and every file written (script,
# report up to the time of its calculation, DXF, PDF, SVG, the batch's results
# table). The inputs cover every kind: field texts (odd ones included), gore
# counts, sheets and allowances, the papers, --json, batch tables from a file or
# standard input, and usage errors, each under a Russian, a C.UTF-8, the C or the
# POSIX locale. Prints the differing files and how many
# files of each kind were compared; exits 1 when any differ.
#
# Usage: scripts/compare-outputs.sh BASE_COMMIT [COUNT] [SEED]
#   COUNT defaults to 5000 runs, SEED to 15. JOBS (default 4) sets the build's
#   and the runs' parallelism. The base commit's program is built once in a
#   temporary worktree and kept under ${XDG_CACHE_HOME:-~/.cache}/perekhod-compare;
#   the current tree (with its uncommitted changes) is built there too, in a
#   build folder of its own that later runs build on.
#   A differing run's inputs and both outputs stay in the folder printed.
set -euo pipefail

base=${1:?the commit to compare against}
count=${2:-5000}
seed=${3:-15}
jobs=${JOBS:-4}

root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse --verify "$base^{commit}")
cache=${XDG_CACHE_HOME:-$HOME/.cache}/perekhod-compare
work=$(mktemp -d "${TMPDIR:-/tmp}/perekhod-compare.XXXXXX")
mkdir -p "$cache"

# Only the command line is built: no window, no tests.
build_cli() {  # SOURCE BUILD
  cmake -S "$1" -B "$2" -DPEREKHOD_BUILD_UI=OFF -DPEREKHOD_BUILD_TESTS=OFF >"$2.log" 2>&1 &&
    cmake --build "$2" -j "$jobs" --target perekhod-cli >>"$2.log" 2>&1 ||
    { echo "building $1 failed, see $2.log" >&2; exit 2; }
}

base_cli=$cache/$commit/perekhod-cli
if [ ! -x "$base_cli" ]; then
  echo "building $commit"
  git -C "$root" worktree add --detach "$work/base-src" "$commit" >/dev/null 2>&1
  trap 'git -C "$root" worktree remove --force "$work/base-src" 2>/dev/null || true' EXIT
  build_cli "$work/base-src" "$work/base-build"
  mkdir -p "$cache/$commit"
  cp "$work/base-build/cli/perekhod-cli" "$base_cli.tmp" && mv "$base_cli.tmp" "$base_cli"
  git -C "$root" worktree remove --force "$work/base-src"
  trap - EXIT
fi
echo "building the current tree"
current_build=$cache/tree-$(printf %s "$root" | md5sum | cut -c1-12)
build_cli "$root" "$current_build"

status=0
python3 - "$base_cli" "$current_build/cli/perekhod-cli" "$work/runs" "$count" "$seed" "$jobs" <<'EOF' || status=$?
import collections
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys

base_cli, current_cli, runs, count, seed, jobs = sys.argv[1:]
count, seed, jobs = int(count), int(seed), int(jobs)
rng = random.Random(seed)

# ---- the inputs -------------------------------------------------------------

ODD_NUMBERS = ["", ".", "1,5", "abc", "1e5000", "1E500", "\u0663", "1.2.3", "\t5", "- 5", "5E",
               "e5", "+", "-0", "0", "00", " ", "1e-400", "9" * 60, "0x10", "inf", "nan",
               "\u00a0200", "200\u2009", b"\xff200", "\u0417\u0430\u0433"]


def number_text(value):
    """One of the ways a user can type the value."""
    decimals = rng.choice([0, 0, 1, 2, 3, 6, 12])
    text = f"{value:.{decimals}f}"
    way = rng.random()
    if way < 0.06:
        text = f"{value:.3E}" if rng.random() < 0.5 else f"{value:.2e}".replace("e+0", "e")
    elif way < 0.10:
        text = " " * rng.randint(1, 3) + text + " " * rng.randint(0, 2)
    elif way < 0.13:
        text = "+" + text
    elif way < 0.15:
        text = "0" + text
    elif way < 0.17 and "." not in text:
        text += "."
    elif way < 0.19 and text.startswith("0."):
        text = text[1:]
    return text


def field(value, odd=0.03):
    return rng.choice(ODD_NUMBERS) if rng.random() < odd else number_text(value)


def dimensions():
    """Dn, Dv, H and S, mostly admissible, across sizes and both sector types."""
    if rng.random() < 0.01:  # the sum the window greets
        return 5000, 3000, 1516, 1
    s = rng.choice([0.1, 0.5, 1, 1.5, 2, 3, 5, 8, 12, round(rng.uniform(0.1, 20), 2)])
    dn = rng.choice([rng.uniform(20, 400), rng.uniform(400, 2000), rng.uniform(2000, 8000)])
    dv = dn * rng.choice([rng.uniform(0.02, 0.3), rng.uniform(0.3, 0.95), rng.uniform(0.95, 0.999)])
    h = rng.choice([rng.uniform(1, 50), rng.uniform(50, 1500), rng.uniform(1500, 6000), (dn - dv) / 2 * 0.176])
    if rng.random() < 0.05:  # out of bounds
        s = rng.choice([0.05, dv, h, dn])
    return round(dn, rng.choice([0, 1, 2, 4])), round(dv, rng.choice([0, 1, 2, 4])), round(h, rng.choice([0, 1, 3])), s


def sheet_text():
    w, l = rng.choice([(1250, 2500), (1000, 2000), (1500, 3000), (rng.uniform(50, 3000), rng.uniform(50, 6000))])
    sign = rng.choice(["x", "x", "X", "\u00d7", "\u0445", "\u0425", " x ", "*", ""])
    if rng.random() < 0.04:
        return rng.choice(["", "x", "1250x", "x2500", "0x100", "-5x100", "abc", "1250x2500x3"])
    return number_text(round(w, rng.choice([0, 1]))) + sign + number_text(round(l, rng.choice([0, 1])))


def seam_text():
    return field(rng.choice([0, 0, 5, 10, 20, rng.uniform(0, 80), rng.uniform(80, 2000)]), odd=0.05)


def segments_text():
    if rng.random() < 0.05:
        return rng.choice(["0", "101", "4.5", "-3", "abc", "", "1e2", "100.0", " 7 "])
    return number_text(rng.choice([1, 2, 3, 4, 6, 8, rng.randint(1, 100)]))


def outputs():
    flags = [f for f in ["--scr", "--report", "--dxf", "--pdf", "--svg"] if rng.random() < 0.45]
    # The PDF is the slowest file to write: fewer of them, and small ones mostly.
    if "--pdf" in flags and rng.random() < 0.5:
        flags.remove("--pdf")
    if rng.random() < 0.5:
        flags += ["--paper", rng.choice(["A4", "A3", "plotter", "a4", "Plotter", "a3"])]
    return flags


def single():
    dn, dv, h, s = dimensions()
    args = []
    for name, value in [("--dv", dv), ("--dn", dn), ("--h", h), ("--s", s)]:
        if rng.random() < 0.97:
            args += [name, field(value)]
    if rng.random() < 0.5:
        args += ["--osnap", rng.choice(["15359", "0", "1", "512", "", "12a", "-1", "0015359"])]
    choice = rng.random()
    if choice < 0.35:
        args += ["--segments", segments_text()]
    elif choice < 0.6:
        args += ["--sheet", sheet_text()]
    if rng.random() < 0.5:
        args += ["--seam", seam_text()]
    args += outputs()
    if rng.random() < 0.3:
        args.append("--json")
    if rng.random() < 0.2:
        args += ["--dir", "out"]
    return {"args": args, "files": {}, "stdin": None}


def csv_cell(text):
    if isinstance(text, bytes):
        text = text.decode("utf-8", "replace")
    if any(c in text for c in ',"\n\r') or rng.random() < 0.05:
        return '"' + text.replace('"', '""') + '"'
    return text


def batch():
    columns = ["dv", "dn", "h", "s"] + [c for c in ["osnap", "segments", "seam", "note"] if rng.random() < 0.4]
    rng.shuffle(columns)
    header = [rng.choice([c, c.upper(), " " + c + " ", c.capitalize()]) for c in columns]
    if rng.random() < 0.03:
        header.pop(rng.randrange(len(header)))  # a required column may go missing
    rows = []
    for _ in range(rng.randint(0, 12)):
        dn, dv, h, s = dimensions()
        values = {"dv": field(dv), "dn": field(dn), "h": field(h), "s": field(s),
                  "osnap": rng.choice(["15359", "0", "", "7x"]), "segments": segments_text(),
                  "seam": seam_text(), "note": rng.choice(["", "ряд", "a,b", 'q"q'])}
        row = [csv_cell(values[c]) for c in columns]
        if rng.random() < 0.03:
            row = row[:-1]  # a short row
        rows.append(",".join(row))
    end = rng.choice(["\n", "\r\n"])
    text = end.join([",".join(header)] + rows) + (end if rng.random() < 0.8 else "")
    data = text.encode("utf-8")
    if rng.random() < 0.05:
        data = b"\xef\xbb\xbf" + data
    args = ["--batch"]
    stdin = None
    files = {}
    if rng.random() < 0.2:
        args.append("-")
        stdin = data
    else:
        args.append("rows.csv")
        files["rows.csv"] = data
    if rng.random() < 0.5:
        args += ["--out", "results.csv"]
    args += outputs()
    if rng.random() < 0.3:
        args += ["--dir", "out"]
    return {"args": args, "files": files, "stdin": stdin}


def usage():
    args = rng.choice([["--help"], ["-h"], ["--version"], ["--bogus"], ["--scr=1"], ["--paper", "A5"],
                       ["--segments", "4", "--sheet", "1250x2500"], ["--out", "x.csv"], ["stray"],
                       ["--batch", "rows.csv", "--dv", "200"], ["--dv"], ["--dv=", "--scr"], ["--", "--dv"],
                       ["--batch", "missing.csv"], ["--dir", "no/such/folder", "--scr"],
                       ["--batch", "rows.csv", "--json"], ["--dv=-5", "--json"]])
    return {"args": args, "files": {"rows.csv": b"dv,dn,h,s\n200,400,300,0.5\n"}, "stdin": None}


def case():
    kind = rng.random()
    if kind < 0.78:
        return single()
    if kind < 0.96:
        return batch()
    return usage()


cases = [case() for _ in range(count)]
for c in cases:
    c["locale"] = rng.choice(["ru_RU.UTF-8", "C.UTF-8", "C", "POSIX"])

# ---- the runs ---------------------------------------------------------------


def run(program, folder, c):
    os.makedirs(folder)
    os.makedirs(os.path.join(folder, "out"))
    for name, data in c["files"].items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    args = [a if isinstance(a, bytes) else a.encode("utf-8") for a in c["args"]]
    env = dict(os.environ, LC_ALL=c["locale"], LANG=c["locale"])
    done = subprocess.run([program] + args, cwd=folder, input=c["stdin"] or b"", capture_output=True,
                          env=env, timeout=600)
    for name, data in [("stdout", done.stdout), ("stderr", done.stderr), ("status", str(done.returncode).encode())]:
        with open(os.path.join(folder, "=" + name), "wb") as f:
            f.write(data)


# The report says when it was calculated: that line is compared up to its date.
STAMP = re.compile(re.escape("(расчет проведен ".encode("cp1251")) + rb"[^\r\n]*")


def contents(folder):
    found = {}
    for where, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(where, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, folder)] = STAMP.sub(b"(date)", f.read())
    return found


def compare(index):
    c = cases[index]
    folder = os.path.join(runs, str(index))
    run(base_cli, os.path.join(folder, "base"), c)
    run(current_cli, os.path.join(folder, "current"), c)
    before = contents(os.path.join(folder, "base"))
    after = contents(os.path.join(folder, "current"))
    differing = sorted(name for name in before.keys() | after.keys() if before.get(name) != after.get(name))
    kinds = collections.Counter(os.path.splitext(name)[1] or name for name in before)
    if differing:
        with open(os.path.join(folder, "inputs.txt"), "w", encoding="utf-8") as f:
            f.write(repr(c) + "\n")
    else:
        shutil.rmtree(folder)
    return index, differing, kinds


# The base program first runs a few drawing cases twice: equal inputs must give
# equal bytes (cairo's PDF carries a fixed creation date and no other clock),
# else a difference would say nothing about the change.
probe = {"args": ["--dxf", "--pdf", "--svg", "--scr", "--report", "--segments", "3", "--seam", "5"],
         "files": {}, "stdin": None, "locale": "C.UTF-8"}
for paper in ["A4", "A3", "plotter"]:
    one, two = (os.path.join(runs, "probe-" + paper, side) for side in ("1", "2"))
    for folder in (one, two):
        run(base_cli, folder, dict(probe, args=probe["args"] + ["--paper", paper]))
    if contents(one) != contents(two):
        sys.exit(f"the base program's outputs differ between two equal runs: see {os.path.dirname(one)}")
    shutil.rmtree(os.path.dirname(one))

total_differing = 0
kinds_seen = collections.Counter()
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    for index, differing, kinds in pool.map(compare, range(count)):
        kinds_seen += kinds
        for name in differing:
            print(f"differs: run {index}: {name}   ({os.path.join(runs, str(index))})")
        total_differing += len(differing)
print(f"runs: {count}; files compared: " + ", ".join(f"{kind} {n}" for kind, n in sorted(kinds_seen.items())))
print(f"differing files: {total_differing}")
sys.exit(1 if total_differing else 0)
EOF
[ "$status" -eq 0 ] && rm -rf "$work"
exit "$status"
