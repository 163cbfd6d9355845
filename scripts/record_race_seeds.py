#!/usr/bin/env python3
"""Records the seed races carried in StreamingAssets: races each track headless with the autopilot
(`tubrail --race`) on fresh data folders with many seeds, then keeps for each track ten recordings
whose times lie more than 300 ms apart, on both sides of 74300 ms. Run from the repository root
with the path of a built tubrail; the same build and seeds give the same recordings."""
import concurrent.futures
import glob
import json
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
AUTOPILOT_SEEDS = 12


def race(binary, seed, scratch):
    folder = os.path.join(scratch, "seed%03d" % seed)
    # The first seeds race with the autopilot (a clean race with its sprint); the others with a
    # player of the seed's own habits, a swipe now and then, who meets obstacles and loses time to
    # the halo.
    args = [binary, "--race", "--seed", str(seed), "--data", folder, "--frames", "12000"]
    moves = None
    if seed > AUTOPILOT_SEEDS:
        rng = random.Random(seed)
        rate = rng.choice([0.0, 0.004, 0.01, 0.02, 0.05, 0.08])
        moves = "".join((rng.choice(["left", "right", "up", "down"]) if rng.random() < rate else "") + "\n"
                        for _ in range(7000))
        args.insert(2, "--no-autopilot")
    out = subprocess.run(args, input=moves, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                         check=False).stdout
    found = []
    # This race's own recording is the one named by the time it printed.
    ms = None
    for line in out.splitlines():
        if line.startswith("race time:") and "(" in line:
            ms = int(line[line.index("(") + 1:line.index(" ms")])
    if ms:
        for path in glob.glob(os.path.join(folder, "Races", "time*_%07d" % ms)):
            name = os.path.basename(path)
            with open(path) as f:
                text = f.read()
            found.append((int(name[4:name.index("_")]), json.loads(text), text))
    shutil.rmtree(folder, ignore_errors=True)
    return found


def choose(records):
    """Ten times more than GAP apart, spread from the fastest to the slowest."""
    records.sort(key=lambda r: r[1]["time"])
    chosen = []
    for r in records:
        if not chosen or r[1]["time"] - chosen[-1][1]["time"] > GAP:
            chosen.append(r)
    if len(chosen) > PER_TRACK:
        step = (len(chosen) - 1) / (PER_TRACK - 1)
        chosen = [chosen[round(i * step)] for i in range(PER_TRACK)]
    return chosen


def main():
    binary = sys.argv[1]
    seeds = int(sys.argv[2]) if len(sys.argv) > 2 else 90
    scratch = tempfile.mkdtemp(prefix="raceseeds")
    by_track = {t: [] for t in range(1, TRACKS + 1)}
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for found in pool.map(lambda s: race(binary, s, scratch), range(1, seeds + 1)):
            for track, doc, text in found:
                by_track[track].append((track, doc, text))
    shutil.rmtree(scratch, ignore_errors=True)
    ok = True
    for track, records in by_track.items():
        chosen = choose(records)
        times = [r[1]["time"] for r in chosen]
        print("track %d: %d races, kept %s" % (track, len(records), times))
        if len(chosen) < PER_TRACK or times[0] > TAG_SCORE or times[-1] <= TAG_SCORE:
            print("track %d: not enough spread; record more seeds" % track)
            ok = False
            continue
        for i, (_, _, text) in enumerate(chosen):
            with open(os.path.join("StreamingAssets", "time%d%02d" % (track, i)), "w") as f:
                f.write(text)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
