#!/usr/bin/env python3
"""Layouts and winning strokes of the levels of episodes 1 to 3.

    python3 tools/levels/later_episodes.py [E:L ...]

writes the named levels (all of them without arguments) into assets/DefaultGameState.json and
their recordings into assets/solutions/E-L.json. Run `build/huefall-records format catalogue
assets/DefaultGameState.json` afterwards, then `build/huefall-levelcheck --level E:L`.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import stroke_recording  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CATALOGUE = os.path.join(ROOT, "assets", "DefaultGameState.json")
SOLUTIONS = os.path.join(ROOT, "assets", "solutions")

# Ball and object colours.
BASIC, RED, YELLOW, GREEN, BLUE, MAGENTA, CYAN, BLACK, ORANGE = range(9)

# Object kinds.
BUCKET, PIPE, BLOCK, GEAR, MOVING_BAR, RED_FILTER, BAR, VBAR, CROSS, EXIT_PIPE, ENTRY_PIPE = range(11)
BUCKET_OF = {RED: 11, BLUE: 12, YELLOW: 13, GREEN: 14, MAGENTA: 15, CYAN: 16, BLACK: 17, ORANGE: 18, BASIC: 0}
FILTER_OF = {RED: 5, BLUE: 19, YELLOW: 20, GREEN: 21, MAGENTA: 22, CYAN: 23, BLACK: 24, ORANGE: 25}
GEAR_OF = {BASIC: 3, RED: 26, BLUE: 27, YELLOW: 28, GREEN: 29, MAGENTA: 30, CYAN: 31, BLACK: 32, ORANGE: 33}
HALF_PIPE = 45

# Tutorial steps.
GEAR_COLOUR, BALLS_BUMP, COLOURED_BALLS = 24, 30, 25


def obj(kind, x, y, angle=0, color=BASIC, moving=None, hint=0):
    bag = {"type": str(kind), "color": str(color), "positonX": _num(x), "positonY": _num(y), "angle": str(angle),
           "movingPosX": _num(moving[0] if moving else 0), "movingPosY": _num(moving[1] if moving else 0),
           "isMovingEnable": "true" if moving else "false", "hintListType": str(hint)}
    return bag


def _num(v):
    return str(int(v)) if float(v).is_integer() else repr(float(v))


def bucket(color, x, y, hint, moving=None):
    return obj(BUCKET_OF[color], x, y, color=color, hint=hint, moving=moving)


def filt(color, x, y, angle=0, moving=None):
    return obj(FILTER_OF[color], x, y, angle=angle, moving=moving)


def pipe(x, y, color=BASIC, half=False):
    return obj(HALF_PIPE if half else PIPE, x, y, color=color)


def bar(x, y, angle=0):
    return obj(BAR, x, y, angle=angle)


def vbar(x, y, angle=0):
    return obj(VBAR, x, y, angle=angle)


def entry(x, y, to):
    """An entry pipe and the exit pipe where it lets the balls out."""
    return [obj(ENTRY_PIPE, x, y, moving=to), obj(EXIT_PIPE, to[0], to[1])]


def gear(color, x, y, spin, moving=None):
    return obj(GEAR_OF[color], x, y, angle=spin, moving=moving)


def spawner(color, x, y):
    return {"type": "0", "color": str(color), "spawneeXpos": str(x), "spawneeYpos": str(y)}


LEVELS = {}


def level(episode, number, spawners, objects, strokes, instruction=0):
    LEVELS[(episode, number)] = dict(spawners=spawners, objects=objects, strokes=strokes, instruction=instruction)


# ---------------------------------------------------------------- episode 1: mixing in filters
level(1, 0, [spawner(RED, -2, 3)],
      [pipe(-2, 3.2), filt(YELLOW, -2, 1.6), bucket(ORANGE, 1.9, -3.4, 1)],
      [(160, [(-2.6, 0.9), (1.2, -1.6)])])

level(1, 1, [spawner(RED, -1, 3), spawner(BLUE, 1, 3)],
      [pipe(-1.5, 3.4), pipe(1.5, 3.4), filt(BLUE, -1.5, 1.9), filt(RED, 1.5, 1.9), bucket(MAGENTA, 0, -3.4, 1)],
      [(160, [(-2.3, 1.2), (-0.6, -1.6)]), (160, [(2.3, 1.2), (0.6, -1.6)])])

# A green ball through yellow turns blue, not green.
level(1, 2, [spawner(BASIC, 0, 3)],
      [pipe(0, 3.2), filt(GREEN, 0, 2.0), bar(0, -1.6), filt(YELLOW, -1.9, -0.6), bucket(BLUE, -1.9, -3.4, 1)],
      [(160, [(0.5, 1.3), (-1.4, 0.3)])])

# One stream, two buckets: the second line goes in once the first bucket is full.
level(1, 3, [spawner(RED, 0, 3)],
      [pipe(0, 3.2), filt(YELLOW, -1.9, 0.2), filt(BLUE, 1.9, 0.2), obj(CROSS, 0, -2.4),
       bucket(ORANGE, -1.9, -3.4, 1), bucket(MAGENTA, 1.9, -3.4, 2)],
      [(160, [(0.4, 2.0), (-1.1, 1.4)]), (720, [(-0.4, 2.5), (1.1, 1.9)])])

# The filters ride up and down their streams, so every ball still passes them; the bar between
# the streams asks for a line each, and the green bucket hangs on the wall.
level(1, 4, [spawner(BLUE, 0, 3)],
      [pipe(-0.8, 3.4), pipe(0.8, 3.4), filt(YELLOW, -0.8, 2.3, moving=(-0.8, 1.3)),
       filt(RED, 0.8, 1.3, moving=(0.8, 2.3)), vbar(0, 1.2),
       bucket(GREEN, -2.1, -0.4, 1), bucket(MAGENTA, 2.1, -3.4, 2)],
      [(160, [(-0.3, 0.9), (-1.2, 0.6)]), (160, [(0.4, 0.3), (1.7, -1.2)])])

# ---------------------------------------------------------------- episode 2: things that move
level(2, 0, [spawner(GREEN, 2, 3)],
      [pipe(2, 3.2), obj(MOVING_BAR, -2, 0.6, moving=(0.4, 0.6)), bucket(GREEN, -1.9, -3.4, 1)],
      [(160, [(2.6, -0.2), (-1.1, -1.8)])])

level(2, 1, [spawner(RED, -2, 3)],
      [pipe(-2, 3.2), *entry(-2, 0.4, (2, 2.3)), filt(BLUE, 2, 1.2),
       bucket(MAGENTA, -1.5, -3.4, 1)],
      [(160, [(2.6, 0.4), (-0.6, -1.9)])])

level(2, 2, [spawner(YELLOW, 0, 3)],
      [pipe(0, 3.2), gear(BASIC, -0.25, 1.3, -2), filt(RED, 0.8, 0.1), bucket(ORANGE, -1.9, -3.4, 1)],
      [(160, [(2.7, -0.9), (-1.2, -2.2)])])

level(2, 3, [spawner(BLUE, 2, 3)],
      [pipe(2, 3.2), filt(YELLOW, 2, 1.8), bucket(GREEN, -1.9, -3.4, 1, moving=(0.3, -3.4))],
      [(160, [(2.6, 1.0), (-0.4, -1.4)])])

# The gears throw both streams out to the walls; the red bucket waits high in the middle and the
# green one low on the right, under the blue filter's side.
level(2, 4, [spawner(RED, -1, 3), spawner(YELLOW, 1, 3)],
      [pipe(-1.45, 3.4), pipe(1.45, 3.4), gear(BASIC, -1.2, 1.6, 1), gear(BASIC, 1.2, 1.6, -1),
       filt(BLUE, 2.3, 0.9), bucket(RED, -0.3, -0.8, 1), bucket(GREEN, 1.0, -3.3, 2)],
      [(160, [(-2.75, 0.9), (-1.2, 0.35)]), (160, [(2.75, -0.5), (1.3, -2.3)])])

# ---------------------------------------------------------------- episode 3: small balls, balls that bump
level(3, 0, [spawner(BASIC, -2, 3)],
      [pipe(-2, 3.2), gear(GREEN, -2, 1.2, 0), bucket(GREEN, 1.9, -3.4, 1)],
      [(170, [(-2.6, 0.2), (1.2, -1.8)])], instruction=GEAR_COLOUR)

# The funnel brings the two streams together and turns every plain ball red: the plain stream has
# to be led out before it meets the red one.
level(3, 1, [spawner(RED, -1, 3), spawner(BASIC, 1, 3)],
      [pipe(-0.8, 3.4), pipe(0.8, 3.4), bar(-1.1, 1.5, -30), bar(1.1, 1.5, 30),
       bucket(BASIC, 2.2, -1.0, 1), bucket(RED, 0.6, -3.6, 2)],
      [(170, [(0.5, 2.8), (2.4, 2.1)])], instruction=BALLS_BUMP)

# Red and blue meet in the middle and leave magenta.
level(3, 2, [spawner(RED, -1, 3), spawner(BLUE, 1, 3)],
      [pipe(-2.0, 3.4), pipe(2.0, 3.4), bar(0, 0.2), bucket(MAGENTA, 1.9, -3.4, 1)],
      [(170, [(-2.6, 2.3), (-0.35, 1.4)]), (170, [(2.6, 2.3), (0.35, 1.4)]), (170, [(-1.1, -0.3), (1.2, -2.0)])],
      instruction=COLOURED_BALLS)

# The yellow gear makes small yellow balls; a small yellow and a blue ball that touch both turn green.
level(3, 3, [spawner(BASIC, -1, 3), spawner(BLUE, 1, 3)],
      [pipe(-1.5, 3.4), pipe(1.5, 3.4), gear(YELLOW, -1.7, 2.0, -2),
       bucket(YELLOW, -0.6, -3.4, 1), bucket(GREEN, 1.9, -3.4, 2)],
      [(760, [(-1.5, 1.3), (2.2, -0.3)])])

# Red and yellow that touch both turn orange, and orange stays; yellow alone through blue turns green.
level(3, 4, [spawner(RED, -1, 3), spawner(YELLOW, 1, 3)],
      [pipe(-1.5, 3.4), pipe(1.5, 3.4), filt(BLUE, 2.3, 0.6),
       bucket(ORANGE, -1.9, -3.4, 1), bucket(GREEN, 1.9, -3.4, 2)],
      [(170, [(1.2, 2.4), (2.0, 2.0)]), (700, [(2.75, 1.5), (-2.3, -0.4)])])


# ---------------------------------------------------------------- from level 5 on, buckets of plain size
# Plain through red is red; red through yellow is orange: the second line sends it the long way.
level(1, 5, [spawner(BASIC, 0, 3)],
      [pipe(0, 3.2), filt(RED, 0, 2.3), filt(YELLOW, -2.0, 0.3), vbar(0, -3.3),
       bucket(ORANGE, -2.1, -3.6, 1), bucket(RED, 2.1, -3.6, 2)],
      [(160, [(-0.2, 1.6), (1.6, 1.1)]), (720, [(0.3, 2.0), (-1.5, 1.5)])])

# Blocks roof both buckets: each stream is carried in underneath.
level(1, 6, [spawner(BLUE, -1, 3), spawner(YELLOW, 1, 3)],
      [pipe(-1.0, 3.4), pipe(1.0, 3.4), filt(GREEN, -1.0, 1.6), filt(BLUE, 1.0, 1.6),
       obj(BLOCK, -2.15, -1.0), obj(BLOCK, 2.15, -1.0), vbar(0, -2.5),
       bucket(CYAN, -2.15, -3.6, 1), bucket(GREEN, 2.15, -3.6, 2)],
      [(160, [(-0.6, -1.7), (-2.0, -2.4)]), (160, [(0.6, -1.7), (2.0, -2.4)])])

# The filter sits across the screen from the pipe, and the bar sweeps the low road.
level(2, 5, [spawner(BLUE, -2, 3)],
      [pipe(-2, 3.2), filt(GREEN, 1.9, 0.9), obj(MOVING_BAR, -2.0, -0.8, moving=(0.6, -0.8)),
       bucket(CYAN, 1.0, -3.6, 1, moving=(2.2, -3.6))],
      [(160, [(-2.6, 2.4), (1.5, 1.35)])])

level(2, 6, [spawner(RED, 0, 3)],
      [pipe(0, 3.2), *entry(0, 1.2, (2.3, 2.9)),
       filt(YELLOW, 2.3, 1.5, moving=(2.3, -0.4)), obj(MOVING_BAR, -2.0, -2.0, moving=(0.4, -2.0)),
       bucket(ORANGE, -2.1, -3.6, 1)],
      [(160, [(2.75, -0.9), (-1.3, -1.7)])])

# Small blue balls that touch red ones turn magenta; red ones stay red. Red fills its bucket first;
# then a cup under the red stream holds the balls together so that every small blue one meets red.
level(3, 5, [spawner(BASIC, -1, 3), spawner(RED, 1, 3)],
      [pipe(-1.8, 3.4), pipe(1.8, 3.4), gear(BLUE, -1.95, 2.2, -2),
       bucket(MAGENTA, 0.3, -3.6, 1), bucket(RED, 2.1, -3.6, 2)],
      [(700, [(-1.4, 1.0), (1.5, 0.2)]), (900, [(1.2, -0.9), (1.9, -1.5), (2.8, -0.5)])])

# In the funnel every plain ball would turn red: the plain stream is led out to the cyan gear, and
# its small cyan balls, which no red ball changes, are carried back under the red stream.
level(3, 6, [spawner(BASIC, -1, 3), spawner(RED, 1, 3)],
      [pipe(-1.4, 3.4), pipe(1.4, 3.4), bar(-0.8, 1.5, -25), bar(0.8, 1.5, 25), gear(CYAN, -2.4, 0.9, -1),
       bucket(CYAN, 0.5, -3.6, 1), bucket(RED, 2.2, -3.6, 2)],
      [(160, [(-1.0, 2.8), (-1.9, 2.3)]), (160, [(1.0, 2.8), (1.9, 2.3)]), (160, [(-2.8, -0.8), (-0.2, -2.2)])])

# Orange through blue is black.
level(1, 7, [spawner(RED, 0, 3)],
      [pipe(-1.0, 3.4), pipe(1.0, 3.4), filt(YELLOW, -1.0, 2.2), filt(YELLOW, 1.0, 2.2), filt(BLUE, -2.2, -0.2),
       obj(CROSS, 0, -1.2), bucket(BLACK, -2.1, -3.6, 1), bucket(ORANGE, 2.1, -3.6, 2)],
      [(160, [(-0.6, 1.4), (-1.8, 0.7)]), (160, [(0.6, 1.4), (1.9, 0.5)])])

level(2, 7, [spawner(BLUE, -2, 3)],
      [pipe(-2, 3.2), *entry(-2, 0.8, (2.2, 3.0)), gear(BASIC, 2.35, 1.7, 1),
       filt(YELLOW, 0.9, 0.5), bucket(GREEN, -0.6, -3.6, 1, moving=(-2.1, -3.6))],
      [(160, [(1.7, -0.2), (-0.5, -1.5)])])

# A small blue ball that touches a red one turns magenta, and a red ball never changes. Red fills its
# bucket on the wall first; then the red stream is led into a cup of the player's drawing and the
# small blue ones are laid into it, among red balls on every side.
level(3, 7, [spawner(RED, -1, 3), spawner(BASIC, 1, 3)],
      [pipe(-2.0, 3.4), pipe(2.0, 3.4), gear(BLUE, 2.0, 2.2, -1),
       bucket(RED, -2.2, -1.5, 1), bucket(MAGENTA, -0.25, -3.0, 2)],
      [(700, [(-2.7, 2.4), (-1.3, 0.6), (-0.8, 0.6), (-0.6, 1.0)]), (900, [(2.8, 1.75), (-0.3, 1.3)])])

# Red hangs on the left wall and blue on the right one; once red is full the red balls are sent
# through the second blue filter for magenta, over the line that filled red.
level(1, 8, [spawner(BASIC, 0, 3)],
      [pipe(-1.3, 3.4), pipe(0.6, 3.4), filt(RED, -1.3, 2.4), filt(BLUE, 0.6, 2.4), filt(BLUE, -0.3, -1.0),
       bucket(RED, -2.25, -0.2, 1), bucket(MAGENTA, -0.1, -3.6, 2), bucket(BLUE, 2.25, -1.4, 3)],
      [(160, [(-1.1, 0.9), (-1.7, 0.6)]), (160, [(0.3, 0.6), (1.6, -0.2)]), (720, [(-1.6, 1.8), (-1.0, 1.7)])])

# The entry pipe carries the orange stream across the cyan one.
level(2, 8, [spawner(YELLOW, -2, 3), spawner(BLUE, 2, 3)],
      [pipe(-2.0, 3.4), pipe(2.0, 3.4), filt(RED, -2.0, 2.2, moving=(-2.0, 0.5)),
       filt(GREEN, 2.0, 0.5, moving=(2.0, 2.2)),
       *entry(-2.0, -0.6, (-0.2, -1.9)),
       bucket(ORANGE, 2.1, -3.6, 1), bucket(CYAN, -2.1, -3.6, 2)],
      [(160, [(2.5, -0.1), (-1.4, -1.2)]), (160, [(-0.6, -2.4), (1.6, -2.9)])])

# Small red balls that touch yellow ones turn orange, and a yellow ball never changes: the yellow
# stream is led into a cup of the player's own drawing, the small red ones are laid into it, and
# what spills over the cup's low lip has met yellow.
level(3, 8, [spawner(BASIC, -1, 3), spawner(YELLOW, 1, 3)],
      [pipe(-2.0, 3.4), pipe(2.0, 3.4), gear(RED, -2.0, 2.2, -1),
       bucket(ORANGE, 0.25, -3.0, 1), bucket(YELLOW, 2.2, -1.5, 2)],
      [(700, [(2.7, 2.4), (1.3, 0.6), (0.8, 0.6), (0.6, 1.0)]), (900, [(-2.8, 1.75), (0.3, 1.3)])])

# Orange fills its bucket first and is then sent through blue, which turns it black.
level(1, 9, [spawner(RED, -1, 3), spawner(YELLOW, 1, 3)],
      [pipe(-1.5, 3.4), pipe(1.5, 3.4), filt(YELLOW, -1.5, 2.4), filt(BLUE, -2.4, 0.2), filt(BLUE, 2.4, 0.2),
       vbar(-0.9, -3.4), vbar(1.45, -3.4),
       bucket(BLACK, -2.2, -3.6, 1), bucket(ORANGE, 0.45, -3.6, 2), bucket(GREEN, 2.25, -3.6, 3)],
      [(160, [(-1.9, 1.6), (-1.15, 1.32)]), (160, [(1.1, 1.6), (2.2, 1.0)]), (720, [(-1.1, 1.9), (-2.1, 1.45)])])

level(2, 9, [spawner(GREEN, 2, 3)],
      [pipe(2, 3.2), gear(BASIC, 2.2, 1.8, 2), filt(BLUE, 1.15, 0.3),
       obj(MOVING_BAR, -0.3, -1.2, moving=(-2.3, -1.2)),
       bucket(CYAN, -2.0, -3.6, 1, moving=(-0.5, -3.6))],
      [(160, [(1.8, -1.5), (-1.0, -2.4)])])

# Red fills the middle bucket through the funnel first; then the plain stream goes out to the black
# gear, and red out through yellow, which turns it orange.
level(3, 9, [spawner(RED, -1, 3), spawner(BASIC, 1, 3)],
      [pipe(-1.4, 3.4), pipe(1.4, 3.4), bar(-1.05, 1.5, -25), bar(1.05, 1.5, 25), gear(BLACK, 2.4, 0.9, 1),
       filt(YELLOW, -2.3, 0.3),
       bucket(ORANGE, -2.2, -3.6, 1), bucket(RED, 0, -3.6, 2), bucket(BLACK, 2.2, -3.6, 3)],
      [(720, [(1.0, 2.8), (1.9, 2.3)]), (720, [(-1.0, 2.8), (-1.9, 2.3)])])

# Green through red is yellow; yellow through blue is green again.
level(1, 10, [spawner(GREEN, 0, 3)],
      [pipe(0, 3.2), filt(RED, 0, 2.2), filt(BLUE, 2.0, 0.0), bar(-2.1, -1.8),
       bucket(YELLOW, -2.1, -3.6, 1), bucket(GREEN, 2.1, -3.6, 2)],
      [(160, [(0.3, -2.0), (-1.3, -2.7)]), (720, [(-0.3, 1.0), (1.5, 0.4)])])

# The entry pipe takes the red balls across and the blue filter under its exit makes them magenta.
level(1, 11, [spawner(RED, -2, 3)],
      [pipe(-2, 3.2), *entry(-2.0, 0.6, (2.2, 2.5)), filt(BLUE, 2.2, 1.6),
       obj(BLOCK, 2.2, -0.5), bucket(RED, 1.3, -3.6, 1), bucket(MAGENTA, -1.2, -3.6, 2)],
      [(160, [(2.6, 0.9), (0.9, 0.3)]), (720, [(-2.5, 2.3), (-1.2, 1.85)])])

# Blue through green is cyan, and so is orange through green. The orange bucket hangs on the wall
# and the cyan one waits between the streams, so each stream needs its own line.
level(1, 12, [spawner(RED, -1, 3), spawner(BLUE, 1, 3)],
      [pipe(-1.2, 3.4), pipe(1.2, 3.4), filt(YELLOW, -1.2, 2.4), filt(GREEN, 1.2, 2.4), filt(GREEN, -0.2, 0.2),
       bucket(ORANGE, -2.25, -0.6, 1), bucket(CYAN, 0.0, -3.6, 2)],
      [(160, [(-0.9, 0.9), (-1.55, 0.55)]), (160, [(1.5, 0.25), (1.05, 0.08)])])

# Red through yellow is orange, and orange through blue is black. The last filter sends its balls
# on to the right, so the black bucket waits right of it.
level(1, 13, [spawner(BASIC, 0, 3)],
      [pipe(-1.2, 3.4), pipe(1.2, 3.4), filt(RED, -1.2, 2.4), filt(BLUE, 1.2, 2.4), filt(YELLOW, -2.2, 0.5),
       filt(BLUE, -0.4, -1.45),
       bucket(ORANGE, -2.1, -3.6, 1), bucket(BLACK, 0.3, -3.6, 2), bucket(BLUE, 2.1, -3.6, 3)],
      [(160, [(0.9, 1.6), (1.9, 1.0)]), (160, [(-0.9, 1.7), (-1.8, 1.2)]), (720, [(-2.8, -0.15), (-1.0, -0.8)])])

# The red filter sweeps across both streams and colours only the balls it meets; the bar between
# the streams asks for a line each, and the orange bucket hangs on the wall.
level(1, 14, [spawner(YELLOW, -1, 3), spawner(BLUE, 1, 3)],
      [pipe(-1.0, 3.4), pipe(1.0, 3.4), filt(RED, -1.8, 1.9, moving=(1.8, 1.9)), vbar(0, 0.6),
       bucket(ORANGE, -2.25, -0.2, 1), bucket(MAGENTA, 2.2, -3.6, 2)],
      [(160, [(-0.6, 1.2), (-1.5, 0.85)]), (160, [(0.6, 1.0), (1.8, -0.9)])])

# Two bars sweep the width of the screen: the line has to fit between their paths.
level(2, 10, [spawner(RED, -2, 3)],
      [pipe(-2, 3.2), obj(MOVING_BAR, -1.5, 1.6, moving=(1.5, 1.6)), obj(MOVING_BAR, 1.5, -1.1, moving=(-1.5, -1.1)),
       bucket(RED, 2.2, -3.6, 1)],
      [(160, [(-2.6, 1.0), (2.4, -0.2)])])

# Blue, then green through the first pipe, then yellow through the second: each line takes one
# colour out of the chain before it goes on.
level(2, 11, [spawner(BLUE, 2, 3)],
      [pipe(2, 3.2), *entry(2.0, 1.2, (-2.2, 2.4)), filt(YELLOW, -2.2, 1.5),
       *entry(-2.2, -0.6, (0.5, 2.4)), filt(RED, 0.5, 1.0),
       bucket(YELLOW, 0.5, -3.6, 1), bucket(GREEN, -1.2, -3.6, 2), bucket(BLUE, 2.2, -3.6, 3)],
      [(720, [(-2.6, 0.85), (-2.1, 0.72)]), (1240, [(1.6, 2.5), (2.55, 2.1)])])

level(2, 12, [spawner(YELLOW, -1, 3)],
      [pipe(-1.5, 3.2), filt(RED, -1.5, 2.2, moving=(-1.5, 0.4)), gear(BASIC, 0, -0.6, -2),
       bucket(ORANGE, 1.0, -3.6, 1, moving=(2.2, -3.6))],
      [(160, [(-1.9, 0.0), (-0.3, -0.2)])])

# Each stream's pipe sends it to the other side. The orange bucket sits in the middle above the cyan
# one, and the bar sweeps under it, so the orange line goes in high and short.
level(2, 13, [spawner(RED, -2, 3), spawner(BLUE, 2, 3)],
      [pipe(-2.0, 3.4), pipe(2.0, 3.4), *entry(-2.0, 1.2, (2.0, -0.3)), *entry(2.0, 1.2, (-2.0, -0.3)),
       filt(YELLOW, 2.0, -1.0), filt(GREEN, -2.0, -1.0), obj(MOVING_BAR, 0.8, -3.3, moving=(2.0, -3.3)),
       bucket(ORANGE, 0.5, -2.3, 1), bucket(CYAN, -0.7, -3.4, 2)],
      [(160, [(2.7, -1.4), (1.25, -1.65)]), (160, [(-2.7, -1.5), (-1.0, -2.6)])])

level(2, 14, [spawner(GREEN, 0, 3)],
      [pipe(0, 3.2), gear(BASIC, 0.25, 2.0, 2), *entry(-0.7, 0.5, (2.3, 2.5)),
       filt(RED, 2.3, 1.4, moving=(2.3, 0.2)), obj(MOVING_BAR, 0.8, -2.4, moving=(2.2, -2.4)),
       bucket(YELLOW, -1.2, -3.6, 1, moving=(-0.4, -3.6))],
      [(160, [(2.75, -0.3), (0.5, -1.0)])])

# The plain balls must miss the green gear and the blue balls both: either would change them.
level(3, 10, [spawner(BASIC, -1, 3), spawner(BLUE, 1, 3)],
      [pipe(-0.4, 3.4), pipe(0.4, 3.4), gear(GREEN, 0.1, 1.0, -1), obj(MOVING_BAR, -2.0, -1.5, moving=(-0.2, -1.5)),
       bucket(BASIC, -2.1, -3.6, 1), bucket(CYAN, 2.2, -3.6, 2)],
      [(160, [(0.0, 2.75), (-2.0, 1.9)])])

# Yellow gear, then blue gear: a small yellow ball that meets blue turns green.
level(3, 11, [spawner(BASIC, 0, 3)],
      [pipe(0, 3.2), gear(YELLOW, -0.3, 2.0, -2), gear(BLUE, -2.0, -0.2, 0),
       bucket(YELLOW, 1.6, -3.6, 1), bucket(GREEN, -2.2, -3.6, 2)],
      [(760, [(1.4, 1.4), (-1.5, 0.6)])])

# Small red and small blue: where they meet the blue ones turn magenta and the red ones stay red.
level(3, 12, [spawner(BASIC, 0, 3)],
      [pipe(-1.6, 3.4), pipe(1.6, 3.4), gear(RED, -1.35, 2.2, 0), gear(BLUE, 1.85, 2.2, 0),
       bucket(RED, -2.2, -3.6, 1), bucket(MAGENTA, 2.15, -3.6, 2)],
      [(760, [(-2.7, 1.3), (1.3, 0.1)])])

# A small green ball that touches a red one turns yellow, and orange at the next one; a red ball never
# changes. Green fills its bucket under the gear and red its bucket on the wall; then the red stream
# is led into a cup of the player's drawing and the small green ones are laid into it.
level(3, 13, [spawner(BASIC, -1, 3), spawner(RED, 1, 3)],
      [pipe(-2.0, 3.4), pipe(2.0, 3.4), gear(GREEN, -2.0, 2.2, -1), bar(-1.8, -0.6, 30),
       bucket(GREEN, -2.2, -3.0, 1), bucket(ORANGE, -0.55, -3.0, 2), bucket(RED, 2.2, -1.5, 3)],
      [(700, [(2.7, 2.1), (0.5, 0.3), (0.0, 0.3), (-0.2, 0.7)]), (1300, [(-2.8, 1.65), (-0.5, 1.2)])])

# The yellow balls turn green in the blue filter but keep their name: a small red ball that
# touches one turns orange (and the green one yellow).
level(3, 14, [spawner(BASIC, -1, 3), spawner(YELLOW, 1, 3)],
      [pipe(-2.0, 3.4), pipe(2.0, 3.4), gear(RED, -2.25, 2.2, 0), filt(BLUE, 2.0, 2.6),
       obj(MOVING_BAR, 1.4, -1.5, moving=(-0.6, -1.5)),
       bucket(ORANGE, 0.3, -3.6, 1), bucket(GREEN, 2.2, -3.6, 2)],
      [(760, [(-1.9, 1.4), (-0.2, 0.6)]), (760, [(2.6, 2.2), (0.2, 0.6)])])


# Both blue filters sit by the walls, off the streams: each stream is sent out to its own, and
# the cyan bucket waits halfway up the right wall.
level(1, 15, [spawner(RED, -1, 3), spawner(GREEN, 1, 3)],
      [pipe(-1.0, 3.4), pipe(1.0, 3.4), filt(BLUE, -2.2, 0.4), filt(BLUE, 2.2, 1.3), vbar(0, 1.7),
       bucket(MAGENTA, -2.1, -3.6, 1), bucket(CYAN, 2.2, -1.3, 2)],
      [(160, [(-0.7, 1.4), (-1.6, 1.0)]), (160, [(0.7, 2.4), (1.5, 2.1)])])

# Plain turns green first; green through red is yellow, green through blue is cyan.
level(1, 16, [spawner(BASIC, 0, 3)],
      [pipe(0, 3.2), filt(GREEN, 0, 2.3), filt(RED, -2.0, 0.3), filt(BLUE, 2.0, 0.3), obj(BLOCK, 0, -2.2),
       bucket(YELLOW, -2.1, -3.6, 1), bucket(CYAN, 2.1, -3.6, 2)],
      [(160, [(-0.3, 1.6), (1.1, 1.1)]), (720, [(0.3, 2.0), (-1.1, 1.5)])])

# The red bucket hangs high on the left wall; the yellow one slides along the floor, and the yellow line
# bends down where the bucket is under it at either end of its slide. The bar sweeps the low middle.
level(2, 15, [spawner(RED, -1, 3), spawner(YELLOW, 1, 3)],
      [pipe(-0.3, 3.4), pipe(0.3, 3.4), bucket(RED, -2.2, -0.5, 1),
       bucket(YELLOW, 1.5, -3.6, 2, moving=(2.2, -3.6)), obj(MOVING_BAR, -1.5, -2.0, moving=(0.5, -2.0))],
      [(160, [(-0.1, 2.75), (-1.4, 2.3)]), (160, [(0.1, 2.75), (1.2, 2.2), (1.55, 1.2)])])

# Two gears hand the balls on to each other.
level(2, 16, [spawner(BLUE, 2, 3)],
      [pipe(2, 3.2), gear(BASIC, 2.25, 2.0, 2), gear(BASIC, 1.45, 0.0, 3), filt(GREEN, 1.0, 1.4),
       bucket(CYAN, -2.1, -3.6, 1)],
      [(160, [(0.6, -0.6), (-1.3, -1.6)])])

# Where yellow meets green the yellow balls turn cyan; the divider sends the cyan and the green
# balls to either side.
level(3, 15, [spawner(YELLOW, -1, 3), spawner(GREEN, 1, 3)],
      [pipe(-2.0, 3.4), pipe(2.0, 3.4), vbar(0, -2.7), obj(MOVING_BAR, -1.6, -0.6, moving=(-0.2, -0.6)),
       bucket(CYAN, -0.75, -3.6, 1), bucket(GREEN, 0.75, -3.6, 2)],
      [(160, [(-2.6, 2.4), (-0.35, 1.3)]), (160, [(2.6, 2.4), (0.35, 1.3)])])

# Small red balls and blue ones turn each other magenta, and magenta stays. Red and blue fill their
# own buckets; then blue is led into the narrow funnel, where every ball touches the others, and
# what leaves it is carried to the magenta bucket.
level(3, 16, [spawner(BASIC, -1, 3), spawner(BLUE, 1, 3)],
      [pipe(-1.8, 3.4), pipe(1.8, 3.4), gear(RED, -1.95, 2.2, -2), bar(-1.0, -1.2, -30), bar(1.0, -1.2, 30),
       bucket(MAGENTA, -2.2, -3.6, 1), bucket(RED, 0.95, -3.6, 2), bucket(BLUE, 2.2, -3.6, 3)],
      [(900, [(2.6, 2.3), (0.6, 0.6)]), (900, [(1.0, -1.9), (-1.4, -2.7)])])

# Each stream wants the bucket on the far side: the right-hand stream is thrown across above the
# line that carries the left-hand one.
level(1, 17, [spawner(ORANGE, 0, 3)],
      [pipe(-0.8, 3.4), pipe(0.8, 3.4), filt(BLUE, -0.8, 2.3), filt(GREEN, 0.8, 2.3),
       bucket(CYAN, -2.1, -3.6, 1), bucket(BLACK, 2.1, -3.6, 2)],
      [(160, [(1.1, 2.0), (-0.35, 1.35)]), (160, [(-1.0, -0.2), (1.4, -1.4)])])

# The bar that moves up and down carries the balls across on its way.
level(2, 17, [spawner(YELLOW, -2, 3)],
      [pipe(-2, 3.2), filt(BLUE, -2.0, 1.6), obj(MOVING_BAR, -0.6, 1.2, moving=(-0.6, -1.8)),
       obj(BLOCK, 2.3, -0.5), bucket(GREEN, 2.1, -3.6, 1, moving=(0.9, -3.6))],
      [(160, [(-2.6, 0.9), (-1.4, 0.4)])])

# Small red and blue turn each other magenta, and magenta stays.
level(3, 17, [spawner(BLUE, -1, 3), spawner(BASIC, 1, 3)],
      [pipe(-1.8, 3.4), pipe(1.8, 3.4), gear(RED, 1.95, 2.2, 2),
       bucket(BLUE, -2.2, -3.6, 1), bucket(MAGENTA, -0.6, -3.6, 2), bucket(RED, 0.9, -3.6, 3)],
      [(700, [(1.4, 1.0), (-2.2, 0.1)]), (700, [(-2.75, -0.2), (-1.2, -2.0)])])

# Three lines for three buckets: red then blue is magenta, red alone, blue alone. The magenta
# bucket stands right under its filter, so its balls drop into the middle of it.
level(1, 18, [spawner(BASIC, 0, 3)],
      [pipe(0, 3.2), filt(RED, -2.0, 1.0), filt(BLUE, 2.0, 1.0), filt(BLUE, -2.4, -1.0),
       bucket(MAGENTA, -2.3, -3.6, 1), bucket(RED, 0.3, -3.6, 2), bucket(BLUE, 2.1, -3.6, 3)],
      [(160, [(0.3, 2.0), (-1.3, 1.5)]), (950, [(-2.7, 0.4), (-1.1, -0.2)]), (1470, [(-0.3, 2.4), (1.3, 1.9)])])

# One yellow filter sweeps across both streams, and both buckets wait on the left: the red stream
# is led out to the one on the wall, the blue one down across the middle, past the red stream's
# line, to the low one.
level(2, 18, [spawner(RED, -1, 3), spawner(BLUE, 1, 3)],
      [pipe(-1.2, 3.4), pipe(1.2, 3.4), filt(YELLOW, -1.5, 1.6, moving=(1.5, 1.6)), vbar(0, -2.8),
       bucket(ORANGE, -2.2, -1.0, 1), bucket(GREEN, -1.0, -3.0, 2)],
      [(160, [(-0.9, 0.8), (-1.9, 0.1)]), (160, [(1.6, 0.9), (-0.4, -1.9)])])

# A gear mixes its colour into a ball that already has one, as a filter does: blue on the green gear
# turns cyan, whichever balls it bumps on the way. Blue and green fill their buckets first; then the
# blue stream is led onto the gear, and a second line catches what the gear throws.
level(3, 18, [spawner(BLUE, -1, 3), spawner(GREEN, 1, 3)],
      [pipe(-1.8, 3.4), pipe(1.8, 3.4), gear(GREEN, 0.3, 1.0, -1),
       bucket(BLUE, -1.8, -3.0, 1), bucket(CYAN, -0.4, -1.5, 2), bucket(GREEN, 2.2, -1.5, 3)],
      [(700, [(-2.6, 2.4), (-0.3, 1.6)]), (700, [(2.8, 0.5), (0.0, -0.6)])])

# The entry pipe lifts the red balls over to the green filter, which makes them yellow; the bar
# keeps one line from serving both streams.
level(1, 19, [spawner(BLUE, -1, 3), spawner(RED, 1, 3)],
      [pipe(-1.2, 3.4), pipe(1.5, 3.4), filt(YELLOW, -1.2, 2.2), *entry(1.5, 1.0, (-0.2, 2.6)),
       filt(GREEN, -0.2, 1.8), vbar(-0.7, 0.3),
       bucket(GREEN, -2.25, -0.9, 1), bucket(YELLOW, 2.1, -3.6, 2)],
      [(160, [(-0.95, 0.9), (-1.8, 0.55)]), (160, [(-0.5, 0.9), (1.4, -0.6)])])

level(2, 19, [spawner(BLUE, 2, 3)],
      [pipe(2, 3.2), filt(RED, 2.0, 2.2, moving=(2.0, 0.4)), obj(MOVING_BAR, -2.0, -2.4, moving=(0.0, -2.4)),
       bucket(MAGENTA, 0.0, -3.6, 1, moving=(-2.0, -3.6))],
      [(160, [(2.6, -0.3), (0.3, -1.1)])])

# Red and green turn each other yellow, and a green ball that then meets a yellow one turns blue.
level(3, 19, [spawner(RED, -1, 3), spawner(GREEN, 1, 3)],
      [pipe(-1.8, 3.4), pipe(1.8, 3.4), bar(-1.2, -1.2, 15),
       bucket(RED, -2.2, -3.6, 1), bucket(BLUE, 0, -3.6, 2), bucket(GREEN, 2.2, -3.6, 3)],
      [(700, [(-2.6, 2.3), (-0.3, 1.2)]), (700, [(2.6, 2.3), (0.3, 1.2)])])

# Filters in turn: plain balls take red from the sweeping filter, then blue or yellow on the way
# down. The lowest line serves the first bucket, so the buckets are filled from the bottom up.
level(1, 20, [spawner(BASIC, 2, 3)],
      [pipe(2, 3.2), filt(RED, 0.4, 2.5, moving=(2.6, 2.5)), filt(BLUE, 0.6, -1.3), filt(YELLOW, -0.8, -0.3),
       bucket(MAGENTA, 0.0, -3.6, 1), bucket(ORANGE, -1.9, -3.6, 2), bucket(RED, -2.2, 0.9, 3)],
      [(160, [(2.4, -0.5), (1.2, -0.8)]), (1140, [(2.2, 0.9), (0.2, 0.3)]), (1930, [(2.2, 2.0), (-1.1, 1.7)])])

level(2, 20, [spawner(RED, -2, 3)],
      [pipe(-2, 3.2), gear(BASIC, 0.6, 0.2, -2), filt(YELLOW, 1.9, 0.5, moving=(1.9, -1.5)),
       bucket(ORANGE, 1.7, -3.6, 1, moving=(2.2, -3.6))],
      [(160, [(-2.6, 1.8), (0.0, 1.0)])])

# Small blue balls turn green where they touch yellow ones; the yellow ones stay yellow.
level(3, 20, [spawner(YELLOW, -1, 3), spawner(BASIC, 1, 3)],
      [pipe(-1.2, 3.4), pipe(2.0, 3.4), gear(BLUE, 2.15, 2.4, 2), vbar(-1.5, 1.2),
       bucket(YELLOW, -0.8, -3.6, 1), bucket(GREEN, -2.25, -3.6, 2), bucket(BLUE, 1.0, -3.6, 3)],
      [(700, [(1.5, 1.1), (-1.0, 0.3)]), (700, [(-0.6, -0.4), (-2.0, -1.9)])])

# The yellow filter sweeps the stream and only the balls it meets turn green; the green ones then
# go through red for the yellow bucket, above the line that fills the green one.
level(1, 21, [spawner(BLUE, -2, 3)],
      [pipe(-2, 3.2), filt(YELLOW, -2.4, 2.4, moving=(0.4, 2.4)), filt(RED, 0.2, 0.2),
       bucket(GREEN, 0.8, -3.6, 1), bucket(YELLOW, 1.9, -2.4, 2)],
      [(160, [(-2.4, -0.6), (-0.3, -1.4)]), (1330, [(-2.4, 1.7), (-0.4, 0.7)])])

# Each bucket waits under the other stream: red crosses in the pipe, blue is led under it.
level(2, 21, [spawner(RED, -1, 3), spawner(BLUE, 1, 3)],
      [pipe(-1.6, 3.4), pipe(1.2, 3.4), *entry(-0.3, 1.0, (2.3, -1.2)),
       bucket(RED, 2.3, -3.6, 1), bucket(BLUE, -2.2, -3.6, 2, moving=(-0.8, -3.6))],
      [(160, [(-2.2, 2.6), (-0.7, 1.75)]), (160, [(1.6, 0.9), (-1.6, -0.6)])])

# The bar rolls the red balls onto the orange gear, where the plain ones turn small and orange:
# a plain ball that a red one touches first stays red.
level(3, 21, [spawner(BASIC, -1, 3), spawner(RED, 1, 3)],
      [pipe(0.1, 3.4), pipe(1.8, 3.4), bar(1.3, 2.3, 25), gear(ORANGE, 0.3, 1.1, 1),
       bucket(ORANGE, -1.9, -3.6, 1, moving=(-0.4, -3.6)), bucket(RED, 2.2, -3.6, 2, moving=(0.9, -3.6))],
      [(160, [(1.5, 2.95), (2.6, 2.6)])])

# The moving bar erases a line drawn across its path: the stream is sent left beneath it. Each
# bucket takes its own line, drawn in turn as the one before fills.
level(1, 22, [spawner(RED, 0, 3)],
      [pipe(0, 3.4), filt(YELLOW, 0, 2.4), filt(GREEN, -2.1, -0.4), filt(BLUE, 1.75, 0.0),
       obj(MOVING_BAR, -2.2, 1.4, moving=(-1.1, 1.4)),
       bucket(CYAN, -2.1, -3.6, 1), bucket(ORANGE, 0.9, -3.6, 2), bucket(BLACK, 2.15, -1.9, 3)],
      [(160, [(-0.3, -1.4), (0.45, -1.85)]), (740, [(0.3, 0.9), (-1.4, 0.4)]),
       (1320, [(-0.3, 1.9), (1.1, 1.45)])])

# The yellow bucket first; then the pipe in the middle, whose far end drops the balls down the
# moving filter's track to the green one.
level(2, 22, [spawner(YELLOW, -2, 3)],
      [pipe(-2, 3.2), *entry(0.0, 0.8, (2.3, 2.2)), filt(BLUE, 2.3, 1.2, moving=(2.3, -1.0)),
       bucket(YELLOW, 0.6, -3.6, 1), bucket(GREEN, 2.2, -3.6, 2)],
      [(160, [(-2.6, 1.0), (-1.6, 0.5)]), (1000, [(-2.6, 2.3), (-0.4, 1.3)])])

# Small blue balls and green ones turn each other cyan. Green fills its bucket first; then the small
# blue ones are carried over to a cup under the green stream, which spills cyan.
level(3, 22, [spawner(BASIC, -1, 3), spawner(GREEN, 1, 3)],
      [pipe(-1.8, 3.4), pipe(1.8, 3.4), gear(BLUE, -1.95, 2.2, -2),
       bucket(BLUE, -0.9, -3.6, 1), bucket(CYAN, 0.6, -3.6, 2), bucket(GREEN, 2.2, -3.6, 3)],
      [(700, [(-1.4, 1.0), (1.5, 0.2)]), (700, [(1.2, -0.9), (1.9, -1.5), (2.8, -0.5)])])

# Blue through yellow is green; the gear drops it into its bucket until the line takes it on
# through red, which turns green yellow.
level(1, 23, [spawner(BLUE, -2, 3)],
      [pipe(-2, 3.2), filt(YELLOW, -2.0, 2.2), gear(BASIC, -2.25, 1.0, 0), filt(RED, 0.2, -0.6),
       bucket(GREEN, -0.3, -3.6, 1), bucket(YELLOW, 1.4, -3.6, 2)],
      [(720, [(-1.7, 0.2), (-0.3, -0.2)])])

# Three red buckets for one stream and three lines: each line has to go in above the one before,
# so the lowest bucket is served first.
level(2, 23, [spawner(RED, 0, 3)],
      [pipe(0, 3.2), obj(MOVING_BAR, -2.2, 0.9, moving=(-0.7, 0.9)),
       bucket(RED, 2.2, -3.6, 1), bucket(RED, -2.2, -3.6, 2, moving=(-1.4, -3.6)), bucket(RED, 2.2, -0.4, 3)],
      [(160, [(-0.3, -1.0), (1.3, -1.8)]), (1000, [(0.3, -0.3), (-0.9, -0.8)]), (3700, [(-0.3, 2.4), (1.25, 1.85)])])

# In the funnel the plain balls would meet the red ones; the black gear wants them plain.
level(3, 23, [spawner(RED, -1, 3), spawner(BASIC, 1, 3)],
      [pipe(-0.4, 3.4), pipe(0.4, 3.4), bar(-1.05, 2.1, -25), bar(1.05, 2.1, 25),
       *entry(0, 1.1, (-2.2, -1.6)), gear(BLACK, 2.2, 1.0, 0),
       bucket(RED, -2.2, -3.6, 1), bucket(BLACK, 2.2, -3.6, 2, moving=(1.5, -3.6))],
      [(160, [(0.15, 2.9), (1.8, 2.75)])])

# The pipe lifts the plain balls over to the right, where the blue filter sweeps under its exit:
# the blue balls go through yellow for the green bucket, then up over it for the blue one.
level(1, 24, [spawner(BASIC, 0, 3)],
      [pipe(0, 3.2), *entry(0, 1.9, (2.4, 2.7)), filt(BLUE, 0.9, 1.7, moving=(2.5, 1.7)),
       filt(YELLOW, 0.8, -1.5),
       bucket(GREEN, 0.2, -3.6, 1), bucket(BLUE, -0.9, -1.2, 2)],
      [(160, [(2.8, -0.6), (1.4, -1.0)]), (1260, [(2.8, 1.0), (0.6, 0.3)])])

# One plain stream and three buckets, one line each: every line goes in above the one before, so
# the lowest bucket is served first. The yellow gear makes small yellow balls, the blue filter blue.
level(3, 24, [spawner(BASIC, 0, 3)],
      [pipe(0, 3.2), gear(YELLOW, -2.2, -1.2, -1), filt(BLUE, 2.2, 1.6),
       bucket(BASIC, 2.2, -3.6, 1), bucket(YELLOW, -2.2, -3.6, 2), bucket(BLUE, 2.2, -0.2, 3)],
      [(160, [(-0.3, -1.0), (0.6, -1.5)]), (900, [(0.3, 0.2), (-1.3, -0.5)]), (2100, [(-0.3, 2.7), (1.2, 2.3)])])


# Pipe, moving filter, moving bar and moving bucket, one after the other.
level(2, 24, [spawner(RED, 2, 3)],
      [pipe(2, 3.2), *entry(2.0, 1.5, (-2.3, 2.6)),
       filt(YELLOW, -2.3, 1.8, moving=(-2.3, 0.0)), obj(MOVING_BAR, 1.8, -2.3, moving=(-0.4, -2.3)),
       bucket(ORANGE, -1.6, -3.6, 1, moving=(2.2, -3.6))],
      [(160, [(-2.7, -0.4), (-0.6, -1.2)])])

# Yellow through blue is green, through red orange; orange through blue is black. The red filter
# sweeps its stream, so orange comes slowly, and black only after the orange bucket is full.
level(1, 25, [spawner(YELLOW, 0, 3)],
      [pipe(-1.4, 3.4), pipe(1.4, 3.4), filt(BLUE, -1.4, 2.3), filt(RED, -0.2, 2.3, moving=(2.9, 2.3)),
       filt(BLUE, 0.3, 0.2), vbar(-1.2, -3.4), vbar(1.2, -3.4),
       bucket(GREEN, -2.2, -3.6, 1), bucket(BLACK, -0.3, -3.6, 2), bucket(ORANGE, 2.2, -3.6, 3)],
      [(160, [(-1.1, 1.6), (-2.0, 1.1)]), (160, [(1.1, 1.6), (2.0, 1.1)]), (1260, [(1.8, 1.95), (0.9, 1.6)])])

level(2, 25, [spawner(GREEN, 2, 3)],
      [pipe(2, 3.2), filt(BLUE, 2.0, 2.2, moving=(2.0, 0.6)), gear(BASIC, 2.05, -0.3, 2),
       obj(MOVING_BAR, -2.2, -2.3, moving=(-0.2, -2.3)), bucket(CYAN, -0.4, -3.6, 1, moving=(-2.0, -3.6))],
      [(160, [(1.6, -1.0), (-0.8, -1.9)])])

# Small red and blue turn each other magenta where the two lines meet.
level(3, 25, [spawner(BASIC, -1, 3), spawner(BLUE, 1, 3)],
      [pipe(-2.0, 3.4), pipe(2.0, 3.4), gear(RED, -2.25, 2.2, 0), obj(BLOCK, 0, -1.6),
       bucket(RED, -1.1, -3.6, 1), bucket(MAGENTA, 0.7, -3.6, 2), bucket(BLUE, 2.2, -3.6, 3)],
      [(760, [(-2.75, 1.7), (-0.2, 0.6)]), (760, [(2.6, 2.3), (0.2, 0.6)])])

# The cyan bucket hangs halfway up the wall; the yellow filter sweeps its stream, and once the
# yellow bucket is full the yellow balls go on through blue and turn green.
level(1, 26, [spawner(BASIC, 0, 3)],
      [pipe(-1.2, 3.4), pipe(1.2, 3.4), filt(YELLOW, -2.2, 2.3, moving=(0.0, 2.3)), filt(CYAN, 1.2, 2.3),
       filt(BLUE, 0.3, 0.0),
       bucket(YELLOW, -2.2, -3.6, 1), bucket(GREEN, 1.0, -3.6, 2), bucket(CYAN, 2.2, -0.9, 3)],
      [(160, [(-0.9, 1.6), (-2.0, 1.0)]), (160, [(0.9, 1.6), (1.9, 0.9)]), (960, [(-1.6, 1.95), (-0.8, 1.6)])])

level(2, 26, [spawner(BLUE, -2, 3)],
      [pipe(-2, 3.2), *entry(-2.0, 2.0, (2.3, 1.2)),
       filt(RED, 0.8, 0.3, moving=(2.3, 0.3)), obj(MOVING_BAR, -2.0, -1.6, moving=(0.0, -1.6)),
       bucket(MAGENTA, -2.1, -3.6, 1)],
      [(160, [(2.75, -0.4), (-1.3, -1.3)])])

# Through the funnel the plain balls meet the yellow ones and turn yellow: the black gear wants
# them plain. Once the green bucket is full, the yellow stream is led over the filter to the wall.
level(3, 26, [spawner(YELLOW, -1, 3), spawner(BASIC, 1, 3)],
      [pipe(-0.4, 3.4), pipe(0.4, 3.4), bar(-1.05, 2.1, -25), bar(1.05, 2.1, 25), filt(BLUE, 0, 0.8),
       gear(BLACK, 2.2, 1.0, 0), bucket(GREEN, 0.9, -3.6, 1, moving=(0.3, -3.6)), bucket(BLACK, 2.2, -3.6, 2),
       bucket(YELLOW, -2.2, -1.5, 3)],
      [(160, [(0.15, 2.9), (1.8, 2.75)]), (1700, [(0.6, 1.3), (-0.6, 1.1), (-1.8, -0.6)])])

# Two filters sweep the whole width at two heights, blue over red and red under it: only the balls
# they meet turn magenta, so both streams fill slowly.
level(1, 27, [spawner(RED, -1, 3), spawner(BLUE, 1, 3)],
      [pipe(-1.4, 3.4), pipe(0.6, 3.4), filt(BLUE, -2.4, 2.4, moving=(2.4, 2.4)), filt(RED, 2.4, 1.7, moving=(-2.4, 1.7)),
       vbar(-0.4, 0.3), bucket(MAGENTA, -2.2, -0.6, 1), bucket(MAGENTA, 2.2, -3.6, 2)],
      [(160, [(-1.1, 0.9), (-1.7, 0.5)]), (160, [(0.3, 0.9), (1.8, -0.6)])])

# The cyan bucket slides along on the left: the line has to pass under the filter's track, the bar
# sweeps the high road and the wall stops balls that bounce up from below.
level(2, 27, [spawner(YELLOW, 2, 3)],
      [pipe(2, 3.2), filt(GREEN, 2.0, 2.6, moving=(2.0, 1.6)), bucket(CYAN, -2.0, 0.4, 1, moving=(0.0, 0.4)),
       obj(MOVING_BAR, 0.0, 2.2, moving=(-2.0, 2.2)), vbar(1.0, -1.6)],
      [(160, [(2.6, 1.3), (0.9, 1.0)])])

# A small green ball that touches a red one turns yellow, and at the next red one orange; red ones
# stay red. The cup under the red stream holds the balls together until every small one is orange.
level(3, 27, [spawner(BASIC, -1, 3), spawner(RED, 1, 3)],
      [pipe(-1.8, 3.4), pipe(1.8, 3.4), gear(GREEN, -1.95, 2.2, -2), obj(CROSS, -2.2, -1.6),
       bucket(GREEN, -0.9, -3.6, 1), bucket(ORANGE, 0.6, -3.6, 2), bucket(RED, 2.2, -3.6, 3)],
      [(700, [(-1.4, 1.0), (1.5, 0.2)]), (700, [(1.2, -0.9), (1.9, -1.5), (2.8, -0.5)])])

# The red filter sweeps the stream; the red balls go through blue for magenta, through the entry
# pipe and yellow for orange, and at last straight into the red bucket. Lowest line first.
level(1, 28, [spawner(BASIC, 1, 3)],
      [pipe(1, 3.2), filt(RED, -0.6, 2.5, moving=(1.6, 2.5)), filt(BLUE, -0.5, -1.75),
       *entry(-0.6, -0.2, (-2.3, 2.6)), filt(YELLOW, -2.3, 1.5),
       bucket(MAGENTA, -1.0, -3.6, 1), bucket(ORANGE, -2.25, -1.0, 2), bucket(RED, 2.2, 0.4, 3)],
      [(160, [(1.3, -0.9), (0.1, -1.2)]), (1140, [(1.3, 0.8), (-0.4, 0.35)]), (1960, [(0.7, 1.8), (1.5, 1.5)])])

# Both streams are orange only after the other one's filter: red is led across to the sweeping
# yellow filter, yellow out to the red one, and both to the bucket that slides along the left.
level(2, 28, [spawner(RED, -1, 3), spawner(YELLOW, 1, 3)],
      [pipe(-2.0, 3.4), pipe(1.0, 3.4), filt(YELLOW, -0.6, 1.0, moving=(0.6, 1.0)), filt(RED, 2.3, 0.6),
       bucket(ORANGE, -2.2, -2.4, 1, moving=(0.8, -2.4))],
      [(160, [(-2.6, 2.7), (-1.4, 2.2)]), (160, [(0.8, 2.6), (1.9, 2.0)]), (160, [(2.75, -0.4), (-1.6, -1.6)])])


# The finale: the yellow filter sweeps the stream, so half the balls come down yellow and half
# plain, and each bucket wants the yellow ones through one more filter. Lowest line first.
level(1, 29, [spawner(BASIC, 0, 3)],
      [pipe(0, 3.2), filt(YELLOW, -1.4, 2.4, moving=(1.4, 2.4)),
       filt(GREEN, 1.7, -1.4), filt(RED, -1.5, -0.6), filt(BLUE, 1.6, 0.9),
       bucket(CYAN, 1.9, -3.6, 1), bucket(ORANGE, -1.8, -3.6, 2), bucket(GREEN, 2.2, -0.2, 3)],
      [(160, [(-0.3, -0.6), (1.0, -1.1)]), (1550, [(0.3, 0.3), (-0.9, 0.05)]), (2750, [(-0.3, 1.8), (0.9, 1.3)])])

# The yellow filter sweeps both streams and both buckets move.
level(2, 29, [spawner(RED, -1, 3), spawner(BLUE, 1, 3)],
      [pipe(-0.9, 3.4), pipe(0.9, 3.4), filt(YELLOW, 1.4, 2.1, moving=(-1.4, 2.1)), obj(CROSS, 0, -2.2),
       bucket(ORANGE, -2.2, -3.6, 1, moving=(-1.6, -3.6)), bucket(GREEN, 1.6, -3.6, 2, moving=(2.2, -3.6))],
      [(160, [(-0.6, 1.2), (-1.9, 0.5)]), (160, [(0.6, 1.2), (1.9, 0.5)])])

# Red and yellow turn each other orange, and orange stays orange. Each fills its own bucket; then
# both streams are led into a cup, where every ball meets the other colour, and the cup spills orange.
level(3, 28, [spawner(RED, -1, 3), spawner(YELLOW, 1, 3)],
      [pipe(-1.8, 3.4), pipe(1.8, 3.4), obj(BLOCK, 0, 2.2),
       bucket(RED, -2.2, -3.6, 1), bucket(ORANGE, -0.5, -3.6, 2), bucket(YELLOW, 2.2, -3.6, 3)],
      [(1000, [(-2.4, 2.3), (-0.6, 1.0)]), (1000, [(2.4, 2.6), (1.6, 1.4)]),
       (1000, [(0.1, 0.3), (1.0, -0.4), (2.0, 0.6)])])

# One plain stream served bucket by bucket, every line above the one before: plain first, then small
# green from the green gear, then red through the red filter. The bar sweeps the low road.
level(3, 29, [spawner(BASIC, 0, 3)],
      [pipe(0, 3.2), gear(GREEN, 2.2, -1.2, 1), filt(RED, -2.2, 1.6), obj(MOVING_BAR, 1.6, -2.2, moving=(-1.6, -2.2)),
       bucket(BASIC, -2.2, -3.6, 1), bucket(GREEN, 2.2, -3.6, 2), bucket(RED, -2.2, -0.2, 3)],
      [(160, [(0.3, -1.0), (-0.6, -1.5)]), (900, [(-0.3, 0.2), (1.3, -0.5)]), (2100, [(0.3, 2.7), (-1.2, 2.3)])])

def write_levels(keys):
    with open(CATALOGUE, encoding="utf-8") as f:
        catalogue = json.load(f)
    for key in keys:
        design = LEVELS[key]
        episode, number = key
        record = catalogue["EpisodeList"][episode]["LevelList"][number]
        record["InstructionType"] = design["instruction"]
        record["InstructionMode"] = 0 if design["instruction"] else 1
        record["BucketCount"] = sum(1 for o in design["objects"] if int(o["type"]) in BUCKET_OF.values())
        record["ItemsList"]["Spawnee"] = [{"SpawnItemProperties": s} for s in design["spawners"]]
        record["GameLayout"]["NonBoosters"] = [{"NonBoosterProperties": o} for o in design["objects"]]
        rec = stroke_recording.recording(f"{episode}:{number}", design["strokes"], guide_tap=bool(design["instruction"]))
        stroke_recording.write(os.path.join(SOLUTIONS, f"{episode}-{number}.json"), rec)
    with open(CATALOGUE, "w", encoding="utf-8") as f:
        json.dump(catalogue, f, indent=2, ensure_ascii=False)


def main(argv):
    keys = [tuple(int(p) for p in a.split(":")) for a in argv] or sorted(LEVELS)
    write_levels(keys)


if __name__ == "__main__":
    main(sys.argv[1:])
