#!/usr/bin/env python3
"""Turn a list of polylines into a recording that the game replays (format 1).

Input, a JSON file (or standard input with "-"):
    {"level": "0:12", "seed": 1, "guide": true,
     "strokes": [[[x, y], [x, y], ...], {"frame": 420, "points": [[x, y], ...]}, ...]}

The recording presses the opening panel's start button, taps the guide when "guide" is set (a
level whose instruction is still pending waits for that tap), then draws each stroke in world
units ("taps": [[frame, x, y], ...] replaces those opening taps). A stroke is a list of points or an object with the frame its press lands on. Points are
resampled so that consecutive touches lie further apart than the game's smallest line segment.

    tools/levels/stroke2rec.py strokes.json > assets/solutions/0-12.json
"""
import json
import math
import sys

FRAME_SECONDS = 1.0 / 60.0
START_BUTTON = (0.0, -1.625)
GUIDE_BUTTON = (0.0, -2.25)
START_FRAME = 30
GUIDE_FRAME = 164
# The first stroke waits for the start sequence (2 s, plus the guide's tap when there is one).
FIRST_STROKE_FRAME = 300
STROKE_GAP_FRAMES = 20
FRAMES_PER_MOVE = 2
# The game keeps a touch as a new point only beyond 0.1 from the last one.
STEP = 0.12


def resample(points):
    out = [tuple(points[0])]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        steps = max(1, int(math.ceil(length / STEP)))
        for i in range(1, steps + 1):
            t = i / steps
            out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
    return out


def event(frame, kind, x, y):
    return {"frame": frame, "type": kind, "x": round(x, 3), "y": round(y, 3), "space": "world"}


def tap(frame, at):
    return [event(frame, "down", *at), event(frame + 4, "up", *at)]


def recording(design):
    if "taps" in design:
        # A level whose guide covers the opening panel is tapped in its own order.
        events = [e for frame, x, y in design["taps"] for e in tap(frame, (x, y))]
    else:
        events = tap(START_FRAME, START_BUTTON)
        if design.get("guide"):
            events += tap(GUIDE_FRAME, GUIDE_BUTTON)
    frame = design.get("firstFrame", FIRST_STROKE_FRAME)
    for stroke in design.get("strokes", []):
        if isinstance(stroke, dict):
            frame = max(frame, stroke.get("frame", frame))
            points = stroke["points"]
        else:
            points = stroke
        if len(points) < 2:
            raise SystemExit("a stroke needs two points at least")
        path = resample(points)
        events.append(event(frame, "down", *path[0]))
        for p in path[1:]:
            frame += FRAMES_PER_MOVE
            events.append(event(frame, "move", *p))
        frame += FRAMES_PER_MOVE
        events.append(event(frame, "up", *path[-1]))
        frame += STROKE_GAP_FRAMES
    return {"format": 1, "version": design.get("version", "5.6"), "seed": design.get("seed", 1),
            "level": design["level"], "frameSeconds": FRAME_SECONDS, "events": events}


def write(rec, out):
    # One event a line, as the recorder writes them: small diffs when a stroke changes.
    head = {k: v for k, v in rec.items() if k != "events"}
    text = json.dumps(head, separators=(",", ":"))[:-1] + ',"events":[\n'
    text += ",\n".join("  " + json.dumps(e, separators=(",", ":")) for e in rec["events"])
    out.write(text + "\n]}\n")


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    source = sys.stdin if argv[1] == "-" else open(argv[1])
    write(recording(json.load(source)), sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
