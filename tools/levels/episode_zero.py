#!/usr/bin/env python3
"""Layouts and winning strokes of the reworked levels of episode 0.

    python3 tools/levels/episode_zero.py [0:L ...]

writes the named levels (all of them without arguments) into assets/DefaultGameState.json and
their recordings into assets/solutions/0-L.json. The lesson of a level (its instruction) stays as
it is in the catalogue. Run `build/huefall-records format catalogue assets/DefaultGameState.json`
afterwards, then `build/huefall-levelcheck --probe --level 0:L`.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import stroke_recording  # noqa: E402
from later_episodes import (BASIC, RED, YELLOW, GREEN, BLUE, MAGENTA, CYAN, BLACK, ORANGE,  # noqa: E402,F401
                            BUCKET_OF, BLOCK, MOVING_BAR, CROSS, ENTRY_PIPE, EXIT_PIPE, obj, bucket, filt, pipe, bar, vbar, entry,
                            gear, spawner)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CATALOGUE = os.path.join(ROOT, "assets", "DefaultGameState.json")
SOLUTIONS = os.path.join(ROOT, "assets", "solutions")

# The first stroke waits for the start sequence (2 s after the start button at frame 30), and
# for the guide's tap on a level that teaches something.
FIRST = 175
FIRST_AFTER_GUIDE = 300

LEVELS = {}


def still_entry(x, y, to, color=GREEN):
    """A coloured entry pipe as the older levels place it: its exit point kept, not marked moving."""
    return dict(obj(ENTRY_PIPE, x, y, color=color, moving=to), isMovingEnable="false")


def level(number, spawners, objects, strokes):
    LEVELS[number] = dict(spawners=spawners, objects=objects, strokes=strokes)

# The time capsule's lesson: the bucket hangs high on the right, above where any line across the
# screen would pool the balls.
level(2, [spawner(YELLOW, -2, 3)],
      [pipe(-2, 3.2), bucket(YELLOW, 1.6, 1.4, 1), vbar(0.0, 0.0), vbar(0.0, -1.5)],
      [(FIRST_AFTER_GUIDE, [(-2.6, 2.7), (0.4, 2.3)])])

# The yellow filter's lesson: red through yellow is orange. The line ends over the bucket, so
# the balls drop in rather than fly over its rim.
level(10, [spawner(RED, -2, 3)],
      [pipe(-2, 3.2), filt(YELLOW, -2, 0.6), obj(BUCKET_OF[ORANGE], 1.8, -3.5, hint=1), bar(1.8, 1.2)],
      [(FIRST_AFTER_GUIDE, [(-2.3, -0.2), (1.2, -2.6)])])

# The moving filter's lesson: it rides up and down under the pipe, so every ball that falls
# through its path turns blue; the bucket waits across the screen, off the straight path. The
# wall under the middle reaches the floor, so no low line from wall to wall can pool the balls
# up to the bucket.
level(11, [spawner(BASIC, 2, 3)],
      [pipe(2, 3.2), filt(BLUE, 2.0, 2.5, moving=(2.0, 1.7)), vbar(-2.35, 0.9), vbar(0.3, -1.5),
       vbar(0.3, -3.0), bucket(BLUE, -1.5, -0.2, 1)],
      [(FIRST_AFTER_GUIDE, [(2.7, 1.2), (-1.1, 0.5)])])

# The riding blue filter: the pipe lifts the red stream back up over it, and the balls it meets
# come down magenta; the yellow stream turns green on its own. The pipe lets its balls out moving
# right, so the magenta bucket waits right of the exit, where they come down. A bar under the
# entry pipe keeps a line from the red stream straight to the bucket off the pipe's foot.
level(17, [spawner(RED, -2, 3), spawner(YELLOW, 2, 3)],
      [pipe(-1.8, 3.4), pipe(1.8, 3.4), filt(BLUE, 1.8, 1.6), still_entry(-0.85, -0.35, (-0.5, 2.4), color=RED),
       obj(EXIT_PIPE, -0.5, 2.4, color=RED), filt(BLUE, -0.9, 1, moving=(0.9, 1)), bar(-2.15, -1.5), bar(-0.7, -0.95),
       obj(BUCKET_OF[MAGENTA], 0.4, -3.6, hint=1), obj(BUCKET_OF[GREEN], 2.2, -3.6, hint=2)],
      [(FIRST, [(-2.7, 0.6), (-1.25, -0.05)])])

# Red turns orange and blue turns cyan, and each wants its own bucket, one high and one low.
level(14, [spawner(RED, -2, 3), spawner(BLUE, 2, 3)],
      [pipe(-1.2, 3.4), pipe(1.2, 3.4), filt(YELLOW, -1.2, 2.2), filt(GREEN, 1.2, 2.2),
       bucket(ORANGE, -2.2, -0.8, 1), bucket(CYAN, 2.2, -3.6, 2)],
      [(FIRST, [(-0.8, 1.6), (-1.9, 0.9)]), (FIRST, [(0.8, 1.4), (1.9, -2.4)])])

# The pipe's lesson: the bucket hangs high on the right, under the exit pipe, and the entry pipe
# waits at the foot of the screen. A wall stands between the stream and the bucket, so a line
# across the middle cannot pile the balls up into the bucket: only the pipe carries them over.
level(15, [spawner(RED, -2, 3)],
      [pipe(-2, 3.2), *entry(0.0, -3.0, (2.3, 2.0)), vbar(0.9, 0.0), vbar(0.9, -1.5), bucket(RED, 2.2, 0.9, 1)],
      [(FIRST_AFTER_GUIDE, [(-2.6, 0.8), (-0.35, -2.3)])])

# The coloured gear's lesson: plain balls fed to the blue gear come away blue.
level(19, [spawner(BASIC, -2, 3)],
      [pipe(-2, 3.2), gear(BLUE, 0.9, 1.0, 1), vbar(0.0, -1.6), bucket(BLUE, 2.2, -1.4, 1)],
      [(FIRST_AFTER_GUIDE, [(-2.6, 2.4), (0.3, 1.55)])])

# The line budget's lesson: three lines for two streams, each to its own side and height.
# The wall between the streams goes down to the floor, so no line across the foot of the screen
# pools both streams up to the buckets.
level(20, [spawner(RED, -1, 3), spawner(BLUE, 1, 3)],
      [pipe(-1.4, 3.4), pipe(1.4, 3.4), vbar(0.0, -0.6), vbar(0.0, -2.4), bucket(RED, -2.2, 0.0, 1),
       bucket(BLUE, 2.2, -1.6, 2)],
      [(FIRST_AFTER_GUIDE, [(-0.9, 1.6), (-1.9, 1.0)]), (FIRST_AFTER_GUIDE, [(1.0, 1.0), (1.9, -0.7)])])

# Red through blue is magenta; the plain balls pass the riding green filter on every trip.
level(22, [spawner(RED, -2, 3), spawner(BASIC, 2, 3)],
      [pipe(-1.8, 3.4), pipe(1.8, 3.4), filt(BLUE, -1.8, 2.3), filt(GREEN, 1.8, 2.4, moving=(1.8, 1.7)),
       bucket(MAGENTA, 0.5, -1.2, 1), bucket(GREEN, -2.2, -3.7, 2)],
      [(FIRST, [(-2.3, 1.3), (-0.7, 0.9)]), (FIRST, [(2.4, -2.2), (-1.1, -2.95)])])

# The moving bar sweeps the middle of the screen and erases any line it meets.
level(26, [spawner(RED, -2, 3), spawner(GREEN, 2, 3)],
      [pipe(-1.0, 3.4), pipe(1.0, 3.4), filt(YELLOW, -1.0, 2.1), filt(BLUE, 1.0, 2.1),
       obj(MOVING_BAR, -2, -1.2, moving=(2, -1.2)), bucket(ORANGE, -2.2, 0.3, 1), bucket(CYAN, 2.2, -3.6, 2)],
      [(FIRST, [(-0.6, 1.5), (-1.8, 1.1)]), (FIRST, [(0.6, 1.4), (2.0, 0.7)])])


# Two pipes in turn carry the green stream down the screen to the bucket in the corner. A wall
# stands on the left, across the path of any line under the lower entry pipe, so no such line
# piles the balls up into it.
level(29, [spawner(GREEN, 2, 3)],
      [pipe(2, 3.2), bar(2.1, -0.2), still_entry(0.9, 0.7, (-2.4, 2.4)),
       obj(EXIT_PIPE, -2.4, 2.4, color=GREEN), bar(-2.1, 0.2),
       still_entry(-0.8, -0.9, (2.4, -1.4)), obj(EXIT_PIPE, 2.4, -1.4, color=GREEN),
       vbar(-2.3, -1.5), obj(CROSS, 0.2, -2.4), obj(BUCKET_OF[GREEN], 2.2, -3.6, hint=1)],
      [(300, [(2.7, 2.0), (1.4, 1.1)])])


# One magenta stream and three buckets, filled one after the other: each new line goes in above
# the last, and the moving bar sweeps over the right bucket's mouth.
level(31, [spawner(MAGENTA, 0, 3)],
      [pipe(0, 3.2), obj(MOVING_BAR, 0.8, 0.5, moving=(2.2, 0.5)), obj(MOVING_BAR, -2.0, -2.6, moving=(2.0, -2.6)),
       bucket(MAGENTA, -1.6, -1.4, 1), bucket(MAGENTA, 2.2, -0.2, 2), bucket(MAGENTA, -2.2, 1.2, 3)],
      [(FIRST, [(0.45, 0.2), (-1.1, -0.5)]), (650, [(-0.45, 1.5), (1.6, 0.85)]), (1250, [(0.45, 2.5), (-1.5, 2.0)])])

# Plain balls turn red at the gear and blue in the filter; yellow ones turn green in the riding
# filter. Each colour has its bucket on the far side.
level(32, [spawner(BASIC, -2, 3), spawner(YELLOW, 2, 3)],
      [pipe(-2.0, 3.4), pipe(1.2, 3.4), filt(BLUE, 1.2, 2.4, moving=(1.2, 1.7)), gear(RED, -0.4, 1.0, -1),
       bucket(BASIC, -2.2, -3.6, 1), vbar(-0.1, -2.2), bucket(RED, 0.8, -2.9, 2), bucket(GREEN, 2.2, -0.6, 3)],
      [(FIRST, [(0.75, 1.3), (1.9, 0.5)]), (640, [(-2.6, 2.2), (-0.9, 1.5)])])


# One yellow stream and three buckets, each a line higher than the last: the blue gear turns it
# green, the pipe carries it over to the red filter, and the top line reaches the hanging bucket.
# The gear throws its balls to the left, so the green bucket waits left of it, under where they land.
level(35, [spawner(YELLOW, 2, 3)],
      [pipe(2, 3.2), gear(BLUE, 0.3, -2.0, 1), *entry(0.3, 0.15, (-2.3, 2.4)), filt(RED, -2.3, 1.3),
       bucket(GREEN, -0.9, -3.2, 1), bucket(ORANGE, -2.2, -0.2, 2), bucket(YELLOW, -0.8, 1.0, 3)],
      [(FIRST, [(2.5, -0.6), (0.8, -1.3)]), (1100, [(2.5, 0.9), (0.85, 0.3)]), (1640, [(2.5, 2.3), (0.1, 2.0)])])

# Plain balls three ways: straight to the plain bucket, through the riding yellow filter, and
# through the pipe and the blue filter to the bucket high on the right, low enough under the
# filter that the balls settle in it rather than bounce out over the pile.
level(38, [spawner(BASIC, 0, 3)],
      [pipe(0, 3.2), bucket(BASIC, -2.2, -3.2, 1), filt(YELLOW, 2.2, -1.6, moving=(2.2, -2.3)),
       bucket(YELLOW, 2.2, -3.4, 2), *entry(-2.1, 1.4, (2.3, 2.5)), filt(BLUE, 2.3, 1.7), bucket(BLUE, 2.2, 0.3, 3),
       gear(BASIC, 0.0, -2.3, 1), obj(MOVING_BAR, 0.9, -2.6, moving=(0.9, -1.4))],
      [(FIRST, [(0.5, -0.8), (-1.6, -1.8)]), (850, [(-0.5, 0.4), (1.2, -0.5)]), (1350, [(0.5, 2.2), (-1.55, 1.65)])])

# The finale: red to orange through the yellow filter, then on through the pipe and the blue
# filter to magenta; blue through the riding green filter to cyan. The pipe lets its balls out
# moving right, so the magenta bucket sits a little right of the exit.
level(39, [spawner(RED, -1, 3), spawner(BLUE, 1, 3)],
      [pipe(-1.2, 3.4), pipe(1.4, 3.4), bucket(RED, -1.1, -3.8, 1), filt(YELLOW, -2.2, -0.6),
       bucket(ORANGE, -2.2, -2.2, 2), filt(GREEN, 2.2, -0.4, moving=(2.2, -1.2)), gear(BLUE, 1.4, -1.8, 1),
       bucket(CYAN, 2.2, -2.8, 3), *entry(-0.2, 1.2, (0.5, -1.2)), filt(BLUE, 0.5, -2.0), bucket(MAGENTA, 0.7, -3.4, 4),
       obj(MOVING_BAR, 0.0, 0.4, moving=(0.0, -0.6))],
      [(FIRST, [(1.0, 1.3), (1.9, 0.6)]), (640, [(-0.9, 0.9), (-1.9, 0.3)]), (1140, [(-1.8, 2.0), (-0.65, 1.4)])])


# Red four ways, one after the other: straight down, then each new line a step higher through
# the yellow filter, the blue one, and up to the bucket on the right wall.
level(36, [spawner(RED, -2, 3)],
      [pipe(-2, 3.2), bucket(RED, -2.2, -3.4, 1), filt(YELLOW, 0.9, -2.2), bucket(ORANGE, 0.9, -3.4, 2),
       filt(BLUE, 2.2, -1.0), bucket(MAGENTA, 2.2, -2.2, 3), bucket(RED, 2.2, 1.4, 4), obj(BLOCK, -0.6, 1.3)],
      [(640, [(-2.6, -0.6), (0.4, -1.6)]), (1180, [(-2.6, 0.8), (-1.3, 0.4), (1.6, -0.2)]),
       (1700, [(-2.6, 2.4), (1.2, 2.1)])])


def write_levels(numbers):
    with open(CATALOGUE, encoding="utf-8") as f:
        catalogue = json.load(f)
    for number in numbers:
        design = LEVELS[number]
        record = catalogue["EpisodeList"][0]["LevelList"][number]
        record["BucketCount"] = sum(1 for o in design["objects"] if int(o["type"]) in BUCKET_OF.values())
        record["ItemsList"]["Spawnee"] = [{"SpawnItemProperties": s} for s in design["spawners"]]
        record["GameLayout"]["NonBoosters"] = [{"NonBoosterProperties": o} for o in design["objects"]]
        guide = record["InstructionMode"] == 0 and record["InstructionType"] != 0
        rec = stroke_recording.recording(f"0:{number}", design["strokes"], guide_tap=guide)
        stroke_recording.write(os.path.join(SOLUTIONS, f"0-{number}.json"), rec)
    with open(CATALOGUE, "w", encoding="utf-8") as f:
        json.dump(catalogue, f, indent=2, ensure_ascii=False)


def main(argv):
    numbers = [int(a.split(":")[1]) for a in argv] or sorted(LEVELS)
    write_levels(numbers)


if __name__ == "__main__":
    main(sys.argv[1:])
