"""Turns drawn strokes (polylines in world units) into a level recording of format 1.

A recording presses the opening panel's start button; on a level whose tutorial step is still
pending it then taps the guide, which starts the countdown and the balls. Each stroke is a finger
put down at its first point, moved along the polyline in small steps (further apart than the
0.1 m the drawing keeps) and lifted at its last point.
"""
import json
import math

FRAME_SECONDS = 1.0 / 60.0
START_BUTTON = (0.0, -1.625)   # the opening panel's start button, in world units
GUIDE_BUTTON = (0.0, -2.25)    # the tutorial guide's button
START_FRAME = 30
GUIDE_FRAME = 164
STEP = 0.2                     # metres between two move events
FRAMES_PER_MOVE = 1


def _tap(events, frame, point):
    # Marked as a press on the interface, so a tap on a panel that is not shown is left out.
    events.append({"frame": frame, "type": "down", "x": point[0], "y": point[1], "space": "world", "ui": True})
    events.append({"frame": frame + 4, "type": "up", "x": point[0], "y": point[1], "space": "world"})


def _stroke(events, frame, points):
    """Appends one stroke from `frame`; returns the frame after its lift."""
    x0, y0 = points[0]
    events.append({"frame": frame, "type": "down", "x": round(x0, 3), "y": round(y0, 3), "space": "world"})
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        steps = max(1, math.ceil(math.hypot(bx - ax, by - ay) / STEP))
        for i in range(1, steps + 1):
            frame += FRAMES_PER_MOVE
            t = i / steps
            events.append({"frame": frame, "type": "move", "x": round(ax + (bx - ax) * t, 3),
                           "y": round(ay + (by - ay) * t, 3), "space": "world"})
    frame += 1
    xn, yn = points[-1]
    events.append({"frame": frame, "type": "up", "x": round(xn, 3), "y": round(yn, 3), "space": "world"})
    return frame + 1


def recording(level, strokes, guide_tap=False, seed=1):
    """`strokes`: list of (frame, [(x, y), ...]); a stroke starting before the previous one
    ended waits for it."""
    events = []
    _tap(events, START_FRAME, START_BUTTON)
    free = 0
    if guide_tap:
        _tap(events, GUIDE_FRAME, GUIDE_BUTTON)
        free = GUIDE_FRAME + 6
    for frame, points in strokes:
        if len(points) < 2:
            raise ValueError(f"{level}: a stroke needs two points or more")
        free = _stroke(events, max(frame, free), points)
    return {"format": 1, "version": "5.6", "seed": seed, "level": level,
            "frameSeconds": FRAME_SECONDS, "events": events}


def write(path, rec):
    with open(path, "w", encoding="utf-8") as out:
        out.write('{"format":1,"version":"5.6","seed":%d,"level":"%s","frameSeconds":%r,"events":[\n'
                  % (rec["seed"], rec["level"], rec["frameSeconds"]))
        out.write(",\n".join("  " + json.dumps(e, separators=(",", ":")) for e in rec["events"]))
        out.write("\n]}\n")
