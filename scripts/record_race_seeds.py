#!/usr/bin/env python3
"""Records the seed races carried in StreamingAssets: races each track headless (`tubrail --race`) on
fresh data folders, then keeps for each track ten recordings more than 300 ms apart, spread over the
race band (70 to 80 s; the nearest outside it only where too few races fall inside) on both sides of
74300 ms. Run from the repository root with
the path of a built tubrail; the same build gives the same recordings.

The fastest races are the autopilot's own. The slower ones are players who follow a clean race's
line for a part of the track and then stop steering: they keep their lane, take every halo in it and
lose time the longer they have let go."""
import concurrent.futures
import glob
import json
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile

TRACKS = 3
PER_TRACK = 10
GAP = 300
TAG_SCORE = 74300
BAND = (70000, 80000)
AUTOPILOT_SEEDS = 12
# How much of a clean race's line a slower player follows before it lets go, and how it meets a
# move's time on the lines it types (the line before it, the nearest, the one after).
FOLLOWED = [0.6, 0.8, 0.9, 1.0]
TIMING = {"early": math.floor, "near": round, "late": math.ceil}
# Players who follow the whole line, each move on the line before, nearest or after its time
# (seeded).
JITTERED = 16
# A typed move is read, then the game waits this many frames before reading the next line.
FRAMES_PER_LINE = 13
# The typed moves of a recording's inputs: its swipes, and the sprint button's tap.
MOVES = {0: "up", 1: "down", 2: "left", 3: "right", 4: "sprint"}


def race(binary, seed, scratch, moves=None, label=""):
    """The recording this race stored, as (track, document, text), or None."""
    folder = os.path.join(scratch, "seed%03d%s" % (seed, label))
    args = [binary, "--race", "--seed", str(seed), "--data", folder, "--frames", "12000"]
    stdin = subprocess.DEVNULL
    if moves is not None:
        args.insert(2, "--no-autopilot")
        # A regular file: its moves are read as fast as the game plays, not at a typist's pace.
        path = folder + ".moves"
        with open(path, "w") as f:
            f.write(moves)
        stdin = open(path)
    out = subprocess.run(args, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                         check=False).stdout
    if moves is not None:
        stdin.close()
    found = None
    ms = None
    for line in out.splitlines():
        if line.startswith("race time:") and "(" in line:
            ms = int(line[line.index("(") + 1:line.index(" ms")])
    if ms:
        for path in glob.glob(os.path.join(folder, "Races", "time*_%07d" % ms)):
            name = os.path.basename(path)
            with open(path) as f:
                text = f.read()
            found = (int(name[4:name.index("_")]), json.loads(text), text)
    shutil.rmtree(folder, ignore_errors=True)
    return found


def follow(doc, share, timing, jitter=None):
    """Typed moves that take a clean race's swipes and sprints, each on a line read near its time
    (line i is read 1 + 13 i frames into the race), over the first `share` of its time; then the
    player stops steering."""
    until = doc["time"] / 1000.0 * share
    lines = []
    for node in doc["nodes"]:
        if node["type"] not in MOVES or node["time"] >= until:
            continue
        at = TIMING[timing]((node["time"] * 60.0 - 1.0) / FRAMES_PER_LINE)
        if jitter is not None:
            at = jitter.choice(list(TIMING.values()))((node["time"] * 60.0 - 1.0) / FRAMES_PER_LINE)
        at = max(at, len(lines))
        lines += [""] * (at - len(lines))
        lines.append(MOVES[node["type"]])
    return "".join(line + "\n" for line in lines)


def choose(records):
    """Ten times more than GAP apart, each the nearest free one to its share of the band; times inside
    the band first, the nearest outside it only where the band has too few."""
    def outside(r):
        return max(BAND[0] - r[1]["time"], r[1]["time"] - BAND[1], 0)

    ordered = sorted(records, key=lambda r: r[1]["time"])
    chosen = []
    for i in range(PER_TRACK):
        target = BAND[0] + (BAND[1] - BAND[0]) * (i + 0.5) / PER_TRACK
        free = [r for r in ordered if all(abs(r[1]["time"] - c[1]["time"]) > GAP for c in chosen)]
        if not free:
            break
        chosen.append(min(free, key=lambda r: (outside(r), abs(r[1]["time"] - target))))
    return sorted(chosen, key=lambda r: r[1]["time"])


def main():
    binary = sys.argv[1]
    workers = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    scratch = tempfile.mkdtemp(prefix="raceseeds")
    by_track = {t: [] for t in range(1, TRACKS + 1)}
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        clean = [(s, r) for s, r in zip(range(1, AUTOPILOT_SEEDS + 1),
                                         pool.map(lambda s: race(binary, s, scratch), range(1, AUTOPILOT_SEEDS + 1)))
                 if r is not None]
        # One clean race per track is followed (the same seed races the same track).
        lead = {}
        for seed, r in clean:
            by_track[r[0]].append(r)
            lead.setdefault(r[0], (seed, r[1]))
        jobs = [(seed, follow(doc, share, timing), "_%s%03d" % (timing, round(share * 1000)))
                for seed, doc in lead.values() for share in FOLLOWED for timing in TIMING]
        jobs += [(seed, follow(doc, 1.0, "near", random.Random(1000 * seed + j)), "_jitter%02d" % j)
                 for seed, doc in lead.values() for j in range(JITTERED)]
        for found in pool.map(lambda j: race(binary, j[0], scratch, j[1], j[2]), jobs):
            if found is not None:
                by_track[found[0]].append(found)
    shutil.rmtree(scratch, ignore_errors=True)
    ok = True
    for track, records in by_track.items():
        chosen = choose(records)
        times = [r[1]["time"] for r in chosen]
        print("track %d: %d races, times %s" % (track, len(records), sorted(r[1]["time"] for r in records)))
        print("track %d: kept %s" % (track, times))
        if len(chosen) < PER_TRACK or times[0] > TAG_SCORE or times[-1] <= TAG_SCORE:
            print("track %d: not enough spread; record more races" % track)
            ok = False
            continue
        for i, (_, _, text) in enumerate(chosen):
            with open(os.path.join("StreamingAssets", "time%d%02d" % (track, i)), "w") as f:
                f.write(text)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
