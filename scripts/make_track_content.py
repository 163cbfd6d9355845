#!/usr/bin/env python3
"""Writes the track content pack: city descriptions (Resources/City), city scenes (Resources/Scenes)
and piece templates (Resources/Prefabs/Track). Run from the repository root; the output is
deterministic, so re-running after an edit here gives a reviewable diff.

Lanes lie at x -20, 0 and 20; the ground of every piece is a box on layer 16 tagged "Ground"
covering all lanes over the whole piece, its top at y 0. Solid obstacles are on layer 14 ("Hit").
"""
import json
import math
import os
import random
import sys

HIT = 14
FIRST = 16
LANES = [-20, 0, 20]
ROOT = "Resources"


def write(path, doc):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def box(size, center, trigger=False):
    return {"BoxCollider": {"size": size, "center": center, "isTrigger": trigger}}


def obj(name, pos, components=None, children=None, tag=None, layer=None, active=None):
    o = {"name": name, "transform": {"position": pos}}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def ground(length):
    return obj("Ground", [0, 0, 0], [box([60, 1, length], [0, -0.5, length / 2])], tag="Ground", layer=FIRST)


# The knock-away of the elephant mount, on every solid obstacle it may smash (placed in the
# template, so that a smash adds no component during a run).
SMASH = {"HitByElephant": {}}


# One maker per obstacle kind the runner knows; each returns an object at lane x and local z.
def train(x, z):
    return obj("train", [x, 0, z], [box([16, 20, 60], [0, 10, 30]), {"FlagObject": {}}, SMASH], tag="HitTrain", layer=HIT,
               children=[obj("trainJump", [0, 0, -4], [box([16, 4, 4], [0, 2, 0], True)], tag="JumpTrain")])


def moving_train(x, z):
    return obj("movingTrain", [x, 0, z],
               [box([16, 20, 60], [0, 10, 30]), {"TrackObject": {}}, {"MovingTrain": {"type": "Alongwith", "speed": 1}},
                {"FlagObject": {}}, SMASH],
               tag="HitMovingTrain", layer=HIT, children=[obj("carriage", [0, -200, 0])])


# A ramp is a slope the runner runs up onto the roof of the train behind it: a slab on the default
# layer (walked on, never a hit) whose top rises from the street at its front to the roof's height
# where the train begins.
RAMP_RUN = 30.0
RAMP_RISE = 20.0
RAMP_SLAB = 2.0


def ramp_slab():
    angle = math.atan2(RAMP_RISE, RAMP_RUN)
    length = math.hypot(RAMP_RUN, RAMP_RISE)
    # The slab's centre lies half its thickness below the middle of its top face.
    centre = [0, round(RAMP_RISE / 2 - math.cos(angle) * RAMP_SLAB / 2, 4),
              round(RAMP_RUN / 2 + math.sin(angle) * RAMP_SLAB / 2, 4)]
    slab = obj("ramp", centre, [box([16, RAMP_SLAB, round(length, 4)], [0, 0, 0])], tag="Ground")
    slab["transform"]["rotation"] = [round(-math.degrees(angle), 4), 0, 0]
    return slab


def ramp(x, z):
    return obj("rampTrain", [x, 0, z], [box([16, 4, 4], [0, 2, 0], True), {"FlagObject": {}}], tag="JumpTrain",
               children=[ramp_slab(),
                         obj("train", [0, 0, RAMP_RUN], [box([16, 20, 60], [0, 10, 30]), SMASH], tag="HitTrain", layer=HIT)])


def jump_barrier(x, z):
    return obj("blocker_jump", [x, 0, z], [box([16, 4, 2], [0, 2, 0]), {"FlagObject": {}}, SMASH], tag="HitBarrier",
               layer=HIT,
               children=[obj("jumpZone", [0, 0, -6], [box([16, 6, 4], [0, 3, 0], True)], tag="JumpBarrier")])


def roll_barrier(x, z):
    return obj("blocker_roll", [x, 0, z], [box([16, 6, 2], [0, 11, 0]), {"FlagObject": {}}, SMASH], tag="HitBarrier",
               layer=HIT,
               children=[obj("rollZone", [0, 0, -6], [box([16, 6, 4], [0, 3, 0], True)], tag="RollBarrier")])


def high_barrier(x, z):
    return obj("blocker_standard", [x, 0, z], [box([16, 12, 2], [0, 6, 0]), {"FlagObject": {}}, SMASH], tag="HitBarrier",
               layer=HIT,
               children=[obj("highZone", [0, 0, -6], [box([16, 6, 4], [0, 3, 0], True)], tag="JumpHighBarrier")])


def one_way(x, z):
    return obj("oneWay", [x, 0, z], [box([16, 10, 40], [0, 5, 20], True)], tag="OneWay", children=[
        obj("wallLeft", [-9, 0, 0], [box([2, 10, 40], [0, 5, 20]), SMASH], tag="HitLeftBoundSide", layer=HIT),
        obj("wallRight", [9, 0, 0], [box([2, 10, 40], [0, 5, 20]), SMASH], tag="HitRightBoundSide", layer=HIT)])


def underpass(x, z):
    return obj("underpass", [x, 0, z], [box([16, 10, 30], [0, 5, 15], True)], tag="Underpass",
               children=[obj("roof", [0, 14, 0], [box([18, 2, 30], [0, 0, 15]), SMASH], tag="HitBarrier", layer=HIT)])


def station(x, z):
    return obj("station", [x, 0, z], [box([16, 4, 40], [0, 2, 20]), {"FlagObject": {}}], tag="Station", layer=HIT)


KINDS = [train, moving_train, ramp, jump_barrier, roll_barrier, high_barrier, one_way, underpass, station]


def coin_line(x, z, n=5):
    # A coin placer: n coins from the "Coin" pool, 8 apart, from its place on.
    return obj("CoinLine", [x, 0, z], [{"TrackObject": {}}, {"ObjectLine": {"length": n * 8, "spacing": 8}}])


def jump_arc(x, z):
    """Coins along the runner's own jump, its top over local z (an obstacle jumped there)."""
    return obj("CoinJumpCurve", [x, 0, z], [{"TrackObject": {}}, {"ObjectJumpCurve": {"curveOffset": 0.5}}])


# The power-up kinds of a spawn point: its field, the child's name and the pickup on it. The spawn
# choice knows the jigsaw block by the name "JigsawPopup" and the flypack by "flypack pickup".
SPAWN_KINDS = [("jigsaBlockwPickup", "JigsawPopup", "JigsawPickup"),
               ("doubleScoreMultiplier", "doubleScoreMultiplier", "DoubleScoreMultiplierPickup"),
               ("flypackPickup", "flypack pickup", "FlypackPickup"),
               ("doubleCoins", "doubleCoins", "DoubleCoinPickup"),
               ("magnetBooster", "magnetBooster", "CoinMagnetPickup"),
               ("mysteryBox", "mysteryBox", "ChestPickup"),
               ("gem", "gem", "GemPickup")]


def pickup(field, name, kind):
    # References in a template go by id; a piece holds at most one spawn point, so the field names
    # are unique ids.
    trigger = {"BoxCollider": {"size": [8, 8, 4], "center": [0, 4, 0], "isTrigger": True}}
    model = obj("model", [0, 4, 0], active=False)
    model["id"] = field + "_model"
    child = obj(name, [0, 0, 0], [{"TrackObject": {}}, trigger,
                                   {kind: {"pickupCollider": {"ref": field}, "meshRenderer": {"ref": field + "_model"}}}],
                children=[model])
    child["id"] = field
    return child


def spawn_point(x, z):
    fields = {field: {"ref": field} for field, _, _ in SPAWN_KINDS}
    children = [pickup(field, name, kind) for field, name, kind in SPAWN_KINDS]
    return obj("SpawnPoint", [x, 0, z], [{"SpawnUpgrade": fields}], children=children)


def coin_template():
    model = obj("model", [0, 4, 0], active=False)
    model["id"] = "model"
    double = obj("double", [0, 4, 0], active=False)
    double["id"] = "double"
    # The coin's glow: a quad whose renderer the coin's visibility switches.
    glow = obj("glow", [0, 4, 0], [{"MeshRenderer": {}}, {"Glow": {}}])
    glow["id"] = "glow"
    coin = obj("Coin", [0, 0, 0], [{"SpawnObject": {}},
                                    {"BoxCollider": {"size": [6, 8, 4], "center": [0, 4, 0], "isTrigger": True}},
                                    {"Coin": {"pickupCollider": {"ref": "coin"},
                                              "meshRenderer": {"ref": "model"}, "doubleRender": {"ref": "double"},
                                              "pivot": {"ref": "model"}, "glow": {"ref": "glow", "component": "Glow"}}}],
               children=[model, double, glow])
    coin["id"] = "coin"
    write("Prefabs/Pickups/Coin.json", coin)


def pools():
    # The shared coin pool, in the start city's scene so that it is there before any coin placer. It
    # trims its idle coins every 30 s: often enough to give back a jetpack flight's peak, seldom enough
    # that the ordinary ebb and flow of a run's coins does not make and destroy coins all along.
    coin_pool = obj("Coin", [0, -1000, 0], [{"SpawnPool": {"poolName": "Coin", "cleanupIntervalInSeconds": 30,
                                                            "objectPrefab": {"template": "Prefabs/Pickups/Coin"}}}])
    # Beside it the scene's coin and jigsaw managers, which the pickups and the power-ups find.
    energy_pool = obj("Energy", [0, -1000, 0], [{"SpawnPool": {"poolName": "Energy", "cleanupIntervalInSeconds": 30,
                                                                "objectPrefab": {"template": "Prefabs/Pickups/Energy"}}}])
    return obj("Pools", [0, 0, 0], [{"PoolManager": {}}, {"JigsawPickupManager": {}}, {"BoundJumpCoinManager": {}},
                                     {"InAirCoinsManager": {}}, {"SpringJumpCoinsManager": {}},
                                     {"ElephantScorePool": {"elephantScoreObj": {"template": "Prefabs/Pickups/ElephantScore"},
                                                            "poolAmount": 4}}],
               children=[coin_pool, energy_pool])


def powerup(ident, name, x, z, kind, fields, children=(), size=(8, 8, 4)):
    """A pickup of its own (not on a spawn point): its trigger, a hidden model and the pickup."""
    trigger = {"BoxCollider": {"size": list(size), "center": [0, size[1] / 2, 0], "isTrigger": True}}
    model = obj("model", [0, 4, 0], active=False)
    model["id"] = ident + "_model"
    f = {"pickupCollider": {"ref": ident}, "meshRenderer": {"ref": ident + "_model"}}
    f.update(fields)
    o = obj(name, [x, 0, z], [{"TrackObject": {}}, trigger, {kind: f}], children=[model] + list(children))
    o["id"] = ident
    return o


# The swing's curves: up and down over its distance, a little faster toward its end.
SWING_CURVE = [[0, 0], [0.5, 1], [1, 0]]
SWING_SPEED_CURVE = [[0, 0], [1, 0.6]]


def powerup_pieces(prefix, sub, key):
    """One piece per movement power-up laid on the track: a spring-jump pickup, a bounce pad, a rope,
    a speed-up zone and an elephant with its end marker."""
    out = []
    out.append(piece("%s_Spring" % prefix, {"key": key, "subscene": sub, "trackPieceType": "Normal", "probability": 1},
                     160, [powerup("spring", "springJump pickup", 0, 30, "SpringJumpPickup", {"willShowPickup": True}),
                           coin_line(-20, 20), coin_line(20, 20), high_barrier(-20, 120), high_barrier(20, 120)]))
    out.append(piece("%s_Bound" % prefix, {"key": key + 1, "subscene": sub, "trackPieceType": "Normal", "probability": 1},
                     160, [powerup("pad", "boundPad", 0, 30, "BoundJumpPickup",
                                   {"jumpHeight": 40, "jumpDistance": 300, "totalDistance": 300}, size=(60, 4, 4)),
                           coin_line(0, 60, 8)]))
    sling = obj("sling", [0, 60, 60])
    sling["id"] = "sling"
    out.append(piece("%s_Rope" % prefix, {"key": key + 2, "subscene": sub, "trackPieceType": "Normal", "probability": 1},
                     480, [powerup("rope", "swingRope", 0, 30, "SwingPickup",
                                   {"SwingHeight": 40, "SwingDistance": 350, "curve": SWING_CURVE,
                                    "SwingAni": "Runner/swing", "Speed": 180, "speedcurve": SWING_SPEED_CURVE,
                                    "sling": {"ref": "sling"}}, children=[sling], size=(60, 8, 4)),
                           coin_line(0, 100, 10)]))
    # The boost runs past most of the piece: its middle lane stays free over the whole stretch.
    zone = obj("speedup", [0, 0, 20], [box([60, 20, 4], [0, 10, 0], True)], tag="Speedup")
    out.append(piece("%s_Speedup" % prefix, {"key": key + 3, "subscene": sub, "trackPieceType": "Normal", "probability": 1},
                     480, [zone, coin_line(0, 40, 20), train(-20, 100), train(20, 220), jump_barrier(-20, 380),
                           jump_barrier(20, 420)]))
    # No other power-up between the elephant and the marker that ends it.
    marker = obj("EndElephant", [0, 0, 440], [box([60, 20, 4], [0, 10, 0], True)], layer=0)
    out.append(piece("%s_Elephant" % prefix, {"key": key + 4, "subscene": sub, "trackPieceType": "Normal", "probability": 1},
                     480, [powerup("elephant", "elephant pickup", 0, 20, "ElephantPickUp", {}, size=(60, 8, 4)),
                           train(-20, 100), jump_barrier(0, 160), roll_barrier(20, 200), train(0, 280),
                           high_barrier(-20, 340), marker]))
    return out


def pickup_set(name, kinds):
    """A template of pickups side by side at its origin, each a track object of its own (the movement
    states activate one of them)."""
    children = []
    for ident, child, kind in kinds:
        children.append(powerup(ident, child, 0, 0, kind, {}))
    return obj(name, [0, 0, 0], children=children)


def powerup_templates():
    # The head start's group: three groups above the landing piece, each showing one slot.
    write("Prefabs/Pickups/HeadStartGroup.json",
          pickup_set("HeadStartGroup", [("magnet", "magnetBooster", "CoinMagnetPickup"),
                                        ("doubleCoins", "doubleCoins", "DoubleCoinPickup"),
                                        ("doubleScore", "doubleScoreMultiplier", "DoubleScoreMultiplierPickup"),
                                        ("box", "mysteryBox", "ChestPickup")]))
    # The spring jump's chest: one pickup of it is offered at the jump's end, chosen by weight.
    write("Prefabs/Pickups/SpringChest.json",
          pickup_set("SpringChest", [("flypack", "flypack pickup", "FlypackPickup"),
                                     ("magnet", "magnetBooster", "CoinMagnetPickup"),
                                     ("doubleCoins", "doubleCoins", "DoubleCoinPickup"),
                                     ("doubleScore", "doubleScoreMultiplier", "DoubleScoreMultiplierPickup")]))
    write("Prefabs/Characters/ElephantMount.json", obj("ElephantMount", [0, 0, 0]))
    # The "+N" over a smashed obstacle: its text and the clip whose length is its lifetime.
    label = {"name": "Label", "rect": {"sizeDelta": [200, 60]}, "components": [{"Text": {"text": "+", "fontSize": 40}}]}
    write("Prefabs/Pickups/ElephantScore.json",
          {"name": "ElephantScore", "rect": {"sizeDelta": [200, 60]},
           "components": [{"Animation": {"playAutomatically": False, "clipSet": "UIIngame",
                                         "clip": "UIIngame/UIani11"}}],
           "children": [label]})
    weights = [{"pickupName": n, "type": t} for n, t in
               [("flypack pickup", "flypack"), ("magnetBooster", "coinmagnet"), ("doubleCoins", "doubleCoins"),
                ("doubleScoreMultiplier", "doubleMultiplier")]]
    states = [{"Running": {}},
              {"Flypack": {"TurboHeadstartPickupPrefab": {"template": "Prefabs/Pickups/HeadStartGroup"}}},
              # The jump ends above a train's roof: the runner drops onto whatever stands there and
              # never lands inside it.
              {"SpringJump": {"jumpCurve": [[0, 0], [0.1, 0.45], [0.5, 1], [0.9, 0.45], [1, 0.25]],
                              "chestPrefab": {"template": "Prefabs/Pickups/SpringChest"}, "weightList": weights}},
              {"BoundJump": {}}, {"Die": {}}, {"TraversingCity": {}},
              {"SpeedUp": {"speedCurve": [[0, 1], [1, 0]], "maxSpeed": 100, "speedupAheadDuration": 0.5,
                           "totalDistance": 200}},
              {"Swing": {}}, {"OutController": {}}]
    write("Prefabs/Characters/States.json", {"name": "States", "components": states})


# A thief path: markers in running order along lane x (local z; the path may run past its piece's
# end, where the escaping thief goes on). A jump is the runner's jump at the thief's speed: 0.98 x the
# run speed, about 216 units at the top of the endless band (220), so the marker after a jump lies
# 240 on, beyond the longest landing (a marker passed in the air would turn the thief back).
THIEF_PATHS = [
    [(60, "none"), (100, "none"), (140, "jump"), (380, "none"), (420, "roll"), (460, "none"), (500, "thiefSpeedDown"),
     (540, "none"), (600, "none"), (800, "none"), (1000, "none"), (1300, "none"), (1600, "none"), (2000, "none")],
    [(60, "none"), (120, "roll"), (180, "none"), (220, "turnLeft"), (260, "none"), (300, "thiefSpeedDown"),
     (360, "none"), (440, "none"), (560, "backRun"), (700, "none"), (900, "none"), (1200, "none"), (1600, "none"),
     (2000, "none")],
    [(60, "none"), (100, "jump"), (340, "none"), (380, "turnRight"), (440, "none"), (480, "thiefSpeedDown"),
     (540, "none"), (620, "none"), (760, "none"), (900, "none"), (1100, "none"), (1500, "none"), (2000, "none")],
]


def thief_path(x, points):
    markers = [obj("P%02d" % i, [0, 0, z], [{"PathPoint": {"thiefActionType": a}}]) for i, (z, a) in enumerate(points)]
    return obj("ThiefPath", [x, 0, 0], [{"PathWay": {}}], children=markers)


def thief_piece(prefix, sub, key, short=False):
    """The piece on which the thief appears: the runner's trigger at its start and a one-of-N of paths,
    all in the middle lane, kept free of obstacles and laid with the coins the thief steals. A city of
    short pieces gets a short one (its paths run on past the piece's end all the same)."""
    variants = [obj("Path%d" % i, [0, 0, 0], children=[thief_path(0, points)]) for i, points in enumerate(THIEF_PATHS)]
    trigger = obj("ThiefMoveTrigger", [0, 0, 10], [box([60, 20, 4], [0, 10, 0], True)], layer=HIT)
    if short:
        length, rest = 120, [coin_line(0, 30, 10), train(-20, 40), jump_barrier(20, 80)]
    else:
        length, rest = 480, [coin_line(0, 60, 10), coin_line(0, 200, 8), train(-20, 120), jump_barrier(20, 220),
                             train(20, 320)]
    return piece("%s_Thief" % prefix, {"key": key, "subscene": sub, "trackPieceType": "Normal", "probability": 3,
                                        "zMinimum": 1, "isThiefPiece": True, "thiefPieceSpace": 15000},
                 length, [trigger, obj("ThiefPaths", [0, 0, 0], [{"RandomizerOne": {}}], children=variants)] + rest)


def piece(name, fields, length, children, floor=None, extra=()):
    """A piece: its editor (and `extra` components) on the root, the ground (or the given floor
    objects) and its children."""
    f = dict(fields)
    f["zSize"] = length
    floor = [ground(length)] if floor is None else floor
    return obj(name, [0, 0, 0], [{"TrackPieceEditor": f}] + list(extra), children=floor + children)


def at_height(o, y):
    o["transform"]["position"][1] = y
    return o


SLAB = 2.0


def slope(name, z0, y0, z1, y1):
    """Sloped ground across every lane, its top face running from (z0, y0) to (z1, y1)."""
    run, rise = z1 - z0, y1 - y0
    angle = math.atan2(rise, run)
    centre = [0, round((y0 + y1) / 2 - math.cos(angle) * SLAB / 2, 4),
              round((z0 + z1) / 2 + math.sin(angle) * SLAB / 2, 4)]
    o = obj(name, centre, [box([60, SLAB, round(math.hypot(run, rise), 4)], [0, 0, 0])], tag="Ground", layer=FIRST)
    o["transform"]["rotation"] = [round(-math.degrees(angle), 4), 0, 0]
    return o


def flat(name, z0, z1, y=0):
    """Flat ground across every lane from z0 to z1, its top at y."""
    return obj(name, [0, y, z0], [box([60, 1, z1 - z0], [0, -0.5, (z1 - z0) / 2])], tag="Ground", layer=FIRST)


def marker(ident, pos):
    m = obj(ident, pos)
    m["id"] = ident
    return m


# A stair tunnel: down into a station passage, along it under a tunnel zone, and up again.
STAIR_DOWN = (20, 120)
STAIR_UP = (360, 460)
STAIR_DEPTH = -40
STAIR_PIECE = 480


def stair_zone(kind, z0, y0, z1, y1):
    """A stair's zone over [z0, z1] with its start, end and fade markers (the fade's between them)."""
    tag = kind.lower()
    children = [marker(tag + "Start", [0, 0, 0]), marker(tag + "End", [0, y1 - y0, z1 - z0]),
                marker(tag + "Fade", [0, (y1 - y0) / 2, (z1 - z0) / 2])]
    zone = {"Tunnel": {"type": kind, "start": {"ref": tag + "Start"}, "end": {"ref": tag + "End"},
                       "fadeInOut": {"ref": tag + "Fade"}}}
    return obj(kind, [0, y0, z0], [box([60, 120, z1 - z0], [0, 0, (z1 - z0) / 2], True), zone], children=children)


def stair_piece(prefix, sub, key, variant):
    low = STAIR_DEPTH
    (d0, d1), (u0, u1) = STAIR_DOWN, STAIR_UP
    floor = [flat("Ground", 0, d0), slope("StairDown", d0, 0, d1, low), flat("Passage", d1, u0, low),
             slope("StairUp", u0, low, u1, 0), flat("GroundEnd", u1, STAIR_PIECE)]
    passage = u0 - d1
    zones = [stair_zone("Downstair", d0, 0, d1, low),
             obj("Tunnel", [0, low, d1], [box([60, 40, passage], [0, 20, passage / 2], True), {"Tunnel": {"type": "Tunnel"}}]),
             obj("Tubrail", [0, low, d1], [box([60, 30, passage], [0, 15, passage / 2], True)], tag="Tubrail"),
             stair_zone("Upstair", u0, low, u1, 0)]
    # Nothing to jump on the stairs: the passage alone has obstacles.
    if variant == 0:
        below = [jump_barrier(-20, 170), roll_barrier(20, 220), train(0, 260)]
        coins = [coin_line(0, 140, 4), coin_line(-20, 240, 8)]
    else:
        below = [roll_barrier(0, 160), jump_barrier(-20, 230), jump_barrier(20, 290)]
        coins = [coin_line(20, 140, 6), coin_line(0, 250, 8)]
    children = zones + [at_height(o, low) for o in below + coins] + [coin_line(0, 465, 2)]
    return piece("%s_Stairs%d" % (prefix, variant), {"key": key, "subscene": sub, "trackPieceType": "Normal",
                                                    "probability": 2, "zMinimum": 1}, STAIR_PIECE, children, floor)


def covered_street(prefix, sub, key):
    """A street under a roof: a tunnel zone over its length, the cover scenery above."""
    zone = obj("Tunnel", [0, 0, 20], [box([60, 40, 160], [0, 20, 80], True), {"Tunnel": {"type": "Tunnel"}}])
    cover = obj("Cover", [0, 36, 20])
    return piece("%s_Covered" % prefix, {"key": key, "subscene": sub, "trackPieceType": "Normal", "zMinimum": 1},
                 200, [zone, cover, train(-20, 40), roll_barrier(0, 100), jump_barrier(20, 140), jump_arc(20, 140),
                       coin_line(0, 30, 6)])


def roof(ident, x, y, z, length):
    """A high roof the runner may land on from a spring or bound jump; hidden while it runs below."""
    r = obj("Roof", [x, y, z], [box([60, 4, length], [0, -2, length / 2]), {"TrackObject": {}},
                                 {"HideRoof_run": {"trackPiece": {"ref": "piece"}}}], tag="Ground")
    r["id"] = ident
    return r


# A roof run: the pad's arc lets go of the runner a little above the first roof, which it then runs
# along; it drops onto a second, lower roof across a gap and comes down to the street after it. The
# arc lets go at ROOF_LET_GO of its full length, with the height that leaves the runner ROOF_CLEARANCE
# above the first roof (the pad lifts its arc's start by its offset, 10).
ROOF_PIECE = 640
ROOF_PAD = 20
ROOF_ARC = 300
ROOF_LET_GO = 0.75
ROOF_CLEARANCE = 6
ROOF_PAD_LIFT = 10
ROOF_FIRST = (150, 300)
ROOF_SECOND = (320, 390)
ROOF_STEP = 8


def roof_arc_height(top):
    """The pad's jump height whose arc stands ROOF_CLEARANCE above `top` where it lets go."""
    return round((top + ROOF_CLEARANCE - ROOF_PAD_LIFT) / (4 * ROOF_LET_GO * (1 - ROOF_LET_GO)), 2)


def roof_pieces(prefix, sub, key):
    out = []
    for i in range(2):
        top = 110 + 10 * i
        height = roof_arc_height(top)
        pad = powerup("pad", "boundPad", 0, ROOF_PAD, "BoundJumpPickup",
                      {"jumpHeight": height, "jumpDistance": ROOF_ARC * ROOF_LET_GO, "totalDistance": ROOF_ARC},
                      size=(60, 4, 4))
        # Coins along the rising arc in the middle lane. A coin stands at the marker's height plus its
        # arc height plus the marker's own local height less 5: at 7.5 that is the runner's height.
        arc_coins = obj("BoundJumpCoins", [0, (ROOF_PAD_LIFT + 5) / 2, ROOF_PAD],
                        [{"TrackObject": {}}, {"BoundJumpCoins": {"jumpHeight": height, "jumpDistance": ROOF_ARC,
                                                                  "rows": 18, "startRowPosition": 2,
                                                                  "endRowPosition": 10}}])
        (a0, a1), (b0, b1) = ROOF_FIRST, ROOF_SECOND
        high = coin_line(LANES[i], ROOF_PAD + ROOF_ARC * ROOF_LET_GO + 10, 5)
        high["name"] = "CoinLineRoof"
        at_height(high, top)
        second = coin_line(LANES[(i + 1) % 3], b0 + 10, 5)
        second["name"] = "CoinLineRoof"
        at_height(second, top - ROOF_STEP)
        # Below the roofs the street has obstacles of its own; past them it stays clear for the fall.
        street = [coin_line(LANES[(i + 1) % 3], 60, 6), jump_barrier(LANES[(i + 2) % 3], 200),
                  roll_barrier(LANES[i], 250), coin_line(LANES[(i + 2) % 3], b1 + 40, 10)]
        p = piece("%s_Roofs%d" % (prefix, i), {"key": key + i, "subscene": sub, "trackPieceType": "Normal",
                                              "zMinimum": 1},
                  ROOF_PIECE, [pad, arc_coins, roof("roof", 0, top, a0, a1 - a0),
                               roof("roofNext", 0, top - ROOF_STEP, b0, b1 - b0), high, second] + street)
        p["id"] = "piece"
        out.append(p)
    return out


def cut_scene_piece(prefix, sub, key, city_name):
    """A piece whose middle trigger hands the runner to the scripted state and whose sequence trigger
    plays the city's sequence; the sequence's end marker gives the run back."""
    camera = obj("SequenceCamera", [0, 30, 0], [{"Camera": {"fieldOfView": 50, "enabled": False}}])
    camera["id"] = "sequenceCamera"
    virtual = obj("CutsceneCamera", [0, 24, -30], [{"VirtualCamera": {"enabled": False}}])
    virtual["id"] = "cutsceneCamera"
    start = obj("CameraStart", [10, 20, 20], [{"VirtualCamera": {"enabled": False}}])
    start["id"] = "cameraStart"
    middle = obj("MiddleTrigger", [0, 0, 20], [box([60, 40, 4], [0, 20, 0], True),
                                               {"MiddleTrigger": {"mainCamera": {"ref": "cutsceneCamera"},
                                                                  "_cameraStart": {"ref": "cameraStart"}}}])
    sequence = obj("TimelineTrigger", [0, 0, 60], [box([60, 40, 4], [0, 20, 0], True),
                                                   {"TimelineTrigger": {"playableDirector": {"ref": "piece"},
                                                                        "_camera": {"ref": "sequenceCamera"}}}])
    director = {"PlayableDirector": {"playableAsset": "Timelines/%s_Cutscene" % city_name, "playOnAwake": False}}
    fields = {"key": key, "subscene": sub, "trackPieceType": "Normal", "zMinimum": 1, "cantReplaceByMarathon": True,
              "playableDirector": {"ref": "piece"}, "camera": {"ref": "sequenceCamera"}}
    p = piece("%s_Cutscene" % prefix, fields, 240, [camera, virtual, start, middle, sequence, coin_line(0, 120, 10)],
              extra=[director])
    p["id"] = "piece"
    return p


def timeline(city_name, voice):
    write("Timelines/%s_Cutscene.json" % city_name,
          {"duration": 3.0, "tracks": [{"name": "Character", "type": "Animation"}, {"name": "Girl", "type": "Audio"},
                                       {"name": voice, "type": "Audio"}],
           "markers": [{"time": 2.9, "name": "End"}]})


def animated_obstacle(ident, x, z, clip, follow_ups, sound):
    """An obstacle that moves into its lane as the runner nears: a hit box switched on by its trigger
    volume, which the lay places ahead for the run's speed."""
    model = obj("model", [0, 0, 0], [{"Animation": {"playAutomatically": False, "clipSet": "Obstacles"}},
                                      {"AnimationEvents": {}}])
    model["id"] = ident + "_model"
    hit = obj("hit", [0, 0, 0], [box([16, 12, 2], [0, 6, 0]), SMASH], tag="HitBarrier", layer=HIT)
    hit["id"] = ident + "_hit"
    volume = obj("volume", [0, 0, -1], [box([60, 30, 4], [0, 15, 0], True), {"OnTriggerObject": {}}])
    volume["id"] = ident + "_volume"
    first = {"animClip": clip, "delay": 0.5, "sound": sound, "soundFrames": 10, "shake": True, "shakeFrames": 12,
             "particlesFrames": 14}
    pair = {"triggerObject": {"ref": ident + "_volume"}, "defaultAnimation": first,
            "animations": [{"animClip": c, "soundFrames": 4, "shakeFrames": 0, "particlesFrames": 6} for c in follow_ups]}
    trigger = {"AnimationAndEventTrigger": {"bCollider": [{"ref": ident + "_hit"}],
                                            "events": {"ref": ident + "_model"},
                                            "anim": {"ref": ident + "_model"}, "idleAnimate": True,
                                            "defaultAnim": "idle", "pairs": [pair]}}
    return obj("Animated", [x, 0, z], [{"TrackObject": {}}, trigger, {"FlagObject": {}}],
               children=[model, hit, volume])


def knocked(x, z):
    """A crate the runner knocks ahead of itself."""
    return obj("Crate", [x, 0, z], [box([8, 8, 8], [0, 4, 0], True), {"ObjMoveByCharHit": {"speed_y": 20, "speed_z": 60}},
                                     {"KickObject": {}}])


def scenery_pieces(prefix, sub, key):
    """The animated obstacles and the knocked object."""
    return [piece("%s_Animated0" % prefix, {"key": key, "subscene": sub, "trackPieceType": "Normal", "zMinimum": 1},
                  200, [animated_obstacle("shutter", -20, 120, "shutter_close", ["shutter_shake"], "obstacle_slam"),
                        train(20, 40), coin_line(0, 20, 10)]),
            piece("%s_Animated1" % prefix, {"key": key + 1, "subscene": sub, "trackPieceType": "Normal", "zMinimum": 1},
                  200, [animated_obstacle("crane", 0, 140, "crane_swing", ["crane_back", "crane_wobble"], "obstacle_crane"),
                        jump_barrier(-20, 60), jump_arc(-20, 60), coin_line(20, 20, 10)]),
            piece("%s_Knock" % prefix, {"key": key + 2, "subscene": sub, "trackPieceType": "Normal", "zMinimum": 1},
                  120, [knocked(0, 40), knocked(-20, 80), train(20, 20), coin_line(0, 60, 5)])]


BRIDGE_PIECE = 320
BRIDGE_Z = 120


def bridge_piece(prefix, sub, key):
    """A canal crossed in one lane, chosen at each lay: trains stand on the water in the other two, and
    a barrier with its jump's coins follows on the far bank. The piece's checkpoint takes the lane of
    the bridge laid, so that a revive beside it puts the runner back on it."""
    bridges, lists = [], []
    for k in range(3):
        deck = marker("deck%d" % k, [LANES[k], 0, 0])
        blocked = [train(LANES[j], 0) for j in range(3) if j != k]
        bridge = obj("Bridge%d" % k, [0, 0, BRIDGE_Z],
                     children=[deck] + blocked + [jump_barrier(LANES[k], 130), jump_arc(LANES[k], 130)])
        bridge["id"] = "bridge%d" % k
        bridges.append(bridge)
        lists.append({"muiqaos": [{"ref": "deck%d" % k}],
                      "checkPoints": [{"TrackNumber": 1, "y": 0, "Z": BRIDGE_Z}]})
    crossing = obj("Crossing", [0, 0, 0], [{"RandomizerOne": {}}], children=bridges)
    extra = [{"Bridge": {"isSingle": True, "bridges": [{"ref": "bridge%d" % k} for k in range(3)],
                         "checkPoints": lists}}]
    return piece("%s_Bridge" % prefix, {"key": key, "subscene": sub, "trackPieceType": "Normal", "zMinimum": 1,
                                        "CheckPoints": [{"TrackNumber": 1, "y": 0, "Z": BRIDGE_Z}]},
                 BRIDGE_PIECE, [crossing, coin_line(0, 20, 8)], extra=extra)


def track_scenery(prefix, sub, key, city_name=None):
    """Every ordinary stage's zones, roofs and moving obstacles (a cut-scene in each city's first)."""
    out = [stair_piece(prefix, sub, key, 0), stair_piece(prefix, sub, key + 1, 1), covered_street(prefix, sub, key + 2)]
    out += roof_pieces(prefix, sub, key + 3)
    out += scenery_pieces(prefix, sub, key + 5)
    out.append(bridge_piece(prefix, sub, key + 9))
    if city_name is not None:
        out.append(cut_scene_piece(prefix, sub, key + 8, city_name))
    return out


def car_template():
    bodies = [obj("body%d" % i, [0, 0, 0], children=[obj("shape", [0, 3 + i, 0])]) for i in range(3)]
    write("Prefabs/Street/Car.json",
          obj("Car", [0, 0, 0], [{"TrafficCar": {"acceleration": 5, "maxSpeed": 20}}],
              children=[obj("train", [0, 0, 0], children=[obj("Bodies", [0, 0, 0], [{"RandomizerOne": {}}],
                                                               children=bodies)])]))
    write("Prefabs/Street/Cloud.json", obj("Cloud", [0, 0, 0], [{"MeshRenderer": {}}, {"Cloud": {}}]))


def street():
    """The start city's street in the top menu's view: two spawners crossing it along x, light posts
    at the crossing, and the sky's clouds."""
    def spawner(name, x, z, direction, wait_x, end_x):
        wait = marker(name + "Wait", [wait_x, 0, z])
        end = marker(name + "End", [end_x, 0, z])
        s = obj(name, [x, 0, z], [{"CarSpawner": {"endPoint": {"ref": name + "End"}, "waitPoint": {"ref": name + "Wait"},
                                                   "carPrefab": {"template": "Prefabs/Street/Car"}, "delay": 1,
                                                   "duation": 12, "maxAmount": 5}}])
        s["transform"]["rotation"] = [0, direction, 0]
        return [s, wait, end]

    def light(name, x, z):
        red = obj("red", [0, 12, 0])
        red["id"] = name + "Red"
        green = obj("green", [0, 10, 0], active=False)
        green["id"] = name + "Green"
        return obj(name, [x, 0, z], [{"TrafficLight": {"redLight": {"ref": name + "Red"},
                                                       "greenLight": {"ref": name + "Green"}}}],
                   children=[red, green])

    objects = spawner("SpawnerEast", -300, 120, 90, -60, 300) + spawner("SpawnerWest", 300, 160, -90, 60, -300)
    objects += [light("LightEast", -40, 110), light("LightWest", 40, 170)]
    objects.append(obj("Clouds", [0, 0, 0], [{"Clouds": {"cloudPrefab": {"template": "Prefabs/Street/Cloud"}}}]))
    write("Prefabs/Street/Street.json", obj("Street", [0, 0, 0], children=objects))
    return {"template": "Prefabs/Street/Street"}


OBSTACLE_CLIPS = [("idle", 2.0, "Loop"), ("shutter_close", 1.0, "Once"), ("shutter_shake", 0.6, "Once"),
                  ("crane_swing", 1.2, "Once"), ("crane_back", 0.8, "Once"), ("crane_wobble", 0.5, "Once")]


def obstacle_clips():
    write("Animation/Obstacles.json", {"clips": [{"name": n, "length": l, "wrapMode": w, "frameRate": 30}
                                                 for n, l, w in OBSTACLE_CLIPS]})


def normal_pieces(prefix, sub, rng, count):
    """count distinct normal pieces; between them every obstacle kind appears more than once."""
    pieces = []
    for i in range(count):
        length = rng.choice([60, 80, 100, 120])
        children = []
        first = KINDS[i % len(KINDS)]
        second = KINDS[(i * 4 + 3) % len(KINDS)]
        lanes = rng.sample(range(3), 2)
        children.append(first(LANES[lanes[0]], 10))
        if length >= 100:
            # Alternatives chosen at each lay; the mirror flips the pair left to right.
            alt = obj("Alternatives", [0, 0, 50], [{"RandomizerOne": {}}], children=[
                obj("A", [0, 0, 0], children=[second(LANES[lanes[1]], 0)]),
                obj("B", [0, 0, 0], [{"TrackObject": {}}, {"Mirror": {}}],
                    children=[jump_barrier(-20, 0), roll_barrier(20, 0)])])
            children.append(alt)
        else:
            children.append(second(LANES[lanes[1]], 30))
        if i % 5 == 2:
            children.append(obj("shifter", [0, 0, length - 20], [{"SelectorOffset": {"randomOffsets": {"left": True, "mid": True, "right": True}}}],
                                children=[jump_barrier(0, 0)]))
        if i % 6 == 4:
            children.append(obj("swinger", [0, 0, length - 10], [box([16, 4, 2], [0, 2, 0]), {"TrackObject": {}},
                                                                 {"MoveRecycle": {"duration": 2, "begin": 0, "end": 2}},
                                                                 {"FlagObject": {}}, SMASH], tag="HitBarrier", layer=HIT))
        free = [x for x in range(3) if x != lanes[0]][0]
        children.append(coin_line(LANES[free], 5))
        if i % 4 == 1:
            # Above the lines' top level: shown only from a spring or bound jump.
            high = coin_line(LANES[free], 30)
            high["name"] = "CoinLineHigh"
            high["transform"]["position"][1] = 110
            children.append(high)
        if i % 3 == 0:
            children.append(spawn_point(LANES[lanes[0]], length - 8))
        fields = {"key": i, "subscene": sub, "trackPieceType": "Normal", "probability": 1 + (i % 3)}
        pieces.append(piece("%s_N%02d" % (prefix, i), fields, length, children))
    # Two pieces with a distance window: one from 600 on, one only between 600 and 3000.
    pieces.append(piece("%s_Late" % prefix, {"key": count, "subscene": sub, "trackPieceType": "Normal", "zMinimum": 600},
                        80, [station(0, 10), high_barrier(-20, 50), coin_line(20, 5)]))
    pieces.append(piece("%s_Window" % prefix, {"key": count + 1, "subscene": sub, "trackPieceType": "Normal", "zMinimum": 600,
                                               "zMaximumActive": True, "zMaximum": 3000},
                        80, [underpass(20, 20), train(-20, 10), coin_line(0, 5)]))
    return pieces


def flight_pieces(prefix, sub, count=15, length=600):
    # Enough to carry the longest flight: the longest jetpack duration of any tier, with its climb, at
    # the top of the endless band times the jetpack's speed-up ((18 + 1.5) s x 440 = 8580 units), in
    # few pieces: every piece is a scene object kept for the whole session.
    out = []
    for i in range(count):
        # zMinimum keeps the list in lay order (lists are sorted by it).
        out.append(piece("%s_Jetpack%02d" % (prefix, i), {"key": 100 + i, "subscene": sub, "trackPieceType": "Jetpack",
                                                           "zMinimum": i, "cantReplaceByMarathon": True},
                         length, [coin_line(LANES[i % 3], 20, 10)]))
    out.append(piece("%s_Landing" % prefix, {"key": 130, "subscene": sub, "trackPieceType": "Jetpacklanding",
                                             "cantReplaceByMarathon": True},
                     120, [coin_line(0, 20), jump_barrier(-20, 80), jump_barrier(20, 80)]))
    return out


def portal(next_order):
    # The portal of an ordinary city: its token takes the runner on to the city of `next_order`. The
    # special city's exit is a portal without a token: leaving it only lays the main city on.
    components = [box([60, 20, 4], [0, 10, 0], True)]
    if next_order is not None:
        components += [{"TrackObject": {}},
                       {"TransltionPickup": {"nextTrackOrder": next_order, "pickupCollider": {"ref": "portal"}}}]
    gate = obj("Portal", [0, 0, 60], components)
    if next_order is not None:
        gate["id"] = "portal"
    return gate


def transition(prefix, sub, kind, key, next_order=None):
    children = [coin_line(0, 10)]
    if kind == "CityTransition":
        children.append(portal(next_order))
    return piece("%s_%s" % (prefix, kind), {"key": key, "subscene": sub, "trackPieceType": kind,
                                             "cantReplaceByMarathon": True}, 120, children)


def tutorial(prefix):
    # Each zone shows its swipe hint as the runner leaves it; the last one ends the tutorial. The
    # runner runs on 0.35 s into each hint's hold (about 39 m at the start speed) and then stands: each
    # zone lies far enough before its obstacle that the runner stands clear of it with room to jump,
    # roll or change lane from there, and each checkpoint lies before the zone of the obstacle after it.
    # The first zone lies past where the run's intro leaves the runner (z 39).
    zones = [obj(n, [0, 0, z], [box([60, 20, 4], [0, 10, 0], True), {"Tutorial": t}]) for n, z, t in
             [("TutorialJump", 55, {"displayMesh": True, "meshDir": "Up"}),
              ("TutorialRoll", 165, {"displayMesh": True, "meshDir": "Down"}),
              ("TutorialLeft", 315, {"displayMesh": True, "meshDir": "Left"}),
              ("TutorialRight", 440, {"displayMesh": True, "meshDir": "Right"}),
              ("TutorialEnd", 580, {"endTutorial": True})]]
    obstacles = [jump_barrier(0, 115), roll_barrier(0, 220), train(0, 380), train(20, 460)]
    return piece("%s_Tutorial" % prefix, {"key": 200, "subscene": 0, "trackPieceType": "Tutorial",
                                          "cantReplaceByMarathon": True,
                                          "CheckPoints": [{"TrackNumber": 1, "y": 0, "Z": 0},
                                                          {"TrackNumber": 1, "y": 0, "Z": 150},
                                                          {"TrackNumber": 1, "y": 0, "Z": 300}]},
                 600, zones + obstacles + [coin_line(-20, 20, 10), coin_line(20, 240, 10)])


def start_piece(prefix, sub, key):
    """The first piece of a returning player's run, a run-up of 60 m: the runner starts in the middle
    lane at z 0, and that lane stays clear for the whole piece while trains stand in the others. Its
    window [0, 0.5) admits it only where a run begins (the candidates are initialised at z 0 there)."""
    return piece("%s_Start" % prefix, {"key": key, "subscene": sub, "trackPieceType": "Normal", "zMinimum": 0,
                                       "zMaximumActive": True, "zMaximum": 0.5, "cantReplaceByMarathon": True},
                 480, [coin_line(0, 40, 8), coin_line(0, 200, 8), train(-20, 60), train(20, 90), train(-20, 200),
                       train(20, 260)])


def arrival_piece(prefix, sub, key):
    """The first piece of a city reached through a portal: the runner comes out 90 m into it in the lane
    it entered the portal, so every lane stays clear well past that. Its window [1, 1.5) admits it
    only where the candidates are initialised after a city change (at z 1)."""
    return piece("%s_Arrival" % prefix, {"key": key, "subscene": sub, "trackPieceType": "Normal", "zMinimum": 1,
                                         "zMaximumActive": True, "zMaximum": 1.5, "cantReplaceByMarathon": True},
                 240, [coin_line(-20, 100, 8), coin_line(0, 130, 8), coin_line(20, 160, 8)])


def first_pieces(prefix, sub, normal, power):
    """A city's first stage: the start piece where its candidates are initialised at z 0 (a run's start,
    a stage change back to it), the arrival piece where they are initialised at z 1 (a city change),
    then every other piece from z 2 on."""
    for p in normal + power:
        editor = p["components"][0]["TrackPieceEditor"]
        editor["zMinimum"] = max(editor.get("zMinimum", 0), 2)
    return [start_piece(prefix, sub, 160), arrival_piece(prefix, sub, 161)] + normal + power


def energy_line(x, z, n=8):
    # Race energy from the "Energy" pool, 8 apart.
    return obj("EnergyLine", [x, 0, z], [{"TrackObject": {}},
                                         {"ObjectLine": {"poolName": "Energy", "length": n * 8, "spacing": 8}}])


def strip(name, z, length):
    # A race strip across every lane: "speedup" speeds the runner up, "speeddown" slows it.
    return obj(name, [0, 0, z], [box([60, 12, length], [0, 6, length / 2], True)], layer=HIT)


RACE_KINDS = [train, jump_barrier, roll_barrier, high_barrier, ramp]
RACE_PIECE = 500
RACE_PIECES = 20
RACE_FINISH = 9980


def race_pieces(prefix, sub, rng):
    """One race track: RACE_PIECES pieces laid in order, 10000 units in all, with obstacles every 100
    units in a random lane, energy lines, speed strips and slow zones; the last piece ends in the
    trigger "finishLine" at z RACE_FINISH."""
    out = []
    for i in range(RACE_PIECES):
        children = []
        for k in range(5):
            z = 60 + 100 * k
            if i == 0 and k == 0:
                continue  # a clear start
            lane = rng.randrange(3)
            children.append(rng.choice(RACE_KINDS)(LANES[lane], z - 40 if z > RACE_PIECE - 60 else z))
            children.append(energy_line(LANES[(lane + 1 + rng.randrange(2)) % 3], z - 50, 6))
        if i % 4 == 1:
            children.append(strip("speedup", 250, 60))
        if i % 5 == 3:
            children.append(strip("speeddown", 150, 80))
        children.append(coin_line(LANES[rng.randrange(3)], 20, 6))
        if i == RACE_PIECES - 1:
            children.append(obj("finishLine", [0, 0, RACE_FINISH - i * RACE_PIECE],
                                [box([60, 30, 4], [0, 15, 2], True)], layer=HIT))
        out.append(piece("%s_T%d_%02d" % (prefix, sub, i),
                         {"key": 300 + 25 * sub + i, "subscene": sub, "trackPieceType": "Race", "zMinimum": i},
                         RACE_PIECE, children))
    return out


def energy_template():
    model = obj("model", [0, 4, 0], active=False)
    model["id"] = "model"
    energy = obj("Energy", [0, 0, 0], [{"SpawnObject": {}},
                                        {"BoxCollider": {"size": [6, 8, 4], "center": [0, 4, 0], "isTrigger": True}},
                                        {"Energy": {"pickupCollider": {"ref": "energy"},
                                                    "meshRenderer": {"ref": "model"}}}],
                 children=[model])
    energy["id"] = "energy"
    write("Prefabs/Pickups/Energy.json", energy)


def city(name, order, special, subs, minLength, minInterval, maxInterval, fog):
    return {"cityName": name, "sceneName": name, "distort": [0.0, 0.002 * order, 0.0, 0.0], "minLength": minLength,
            "minIntervalLength": minInterval, "maxIntervalLength": maxInterval, "allowSnow": name == "Mine",
            "special": special, "fogGradientTop": fog, "fogGradientBottom": "#20304080",
            "fogSilhouetteColor": "#101820FF", "fogGradientOffset": 0.25, "order": order,
            "subScenes": subs}


def sub(order, minLength, maxLength, allowCityEnd, allowFlypack, once=False):
    return {"order": order, "minLength": minLength, "maxLength": maxLength, "allowCityEnd": allowCityEnd,
            "allowFlypack": allowFlypack, "once": once}


def scene(name, pieces, extra=()):
    folder = "Prefabs/Track/%s" % name
    entries = []
    for p in pieces:
        write("%s/%s.json" % (folder, p["name"]), p)
        entries.append({"template": "%s/%s" % (folder, p["name"])})
    root = obj(name, [0, 0, 0], [{"Track": {"cityName": name, "trackLeft": {"ref": "%s/TrackLeft" % name},
                                            "trackRight": {"ref": "%s/TrackRight" % name}, "numberOfTracks": 3,
                                            "cleanUpDistance": 100, "aheadDistance": 400}}],
               children=[obj("TrackLeft", [-20, 0.68, 0]), obj("TrackRight", [20, 0.68, 0]),
                         obj("Pieces", [0, -1000, 0], children=entries)])
    write("Scenes/%s.json" % name, {"objects": list(extra) + [root]})


def main():
    global ROOT
    if len(sys.argv) > 1:
        ROOT = sys.argv[1]
    rng = random.Random(12)
    # The start city: a first stage with the tutorial, a second that may end in a portal.
    write("City/City.json", city("City", 0, False, [sub(0, 1200, 2400, False, True), sub(1, 1200, 2400, True, True)],
                                 2000, 3000, 6000, "#80A0C0FF"))
    pieces = [tutorial("City")]
    for s in (0, 1):
        prefix = "City_S%d" % s
        normal = normal_pieces(prefix, s, rng, 14)
        if s == 0:
            # A run begins on the start piece alone, a city change on the arrival piece alone. The
            # movement power-ups', the thief's and the scenery's pieces come after them in the first stage.
            pieces += first_pieces(prefix, s, normal, powerup_pieces(prefix, s, 170) + [thief_piece(prefix, s, 190)]
                                   + track_scenery(prefix, s, 180, "City"))
        else:
            pieces += normal + track_scenery(prefix, s, 180)
        pieces += flight_pieces(prefix, s)
        pieces.append(transition(prefix, s, "SubsceneTransition", 150))
    pieces.append(transition("City_S1", 1, "CityTransition", 151, next_order=1))
    coin_template()
    energy_template()
    powerup_templates()
    car_template()
    obstacle_clips()
    timeline("City", "Boy")
    timeline("Mine", "Miner")
    scene("City", pieces, [pools(), street()])

    # The special city on the roofs of the start city: one stage, left through a portal.
    write("City/Roof.json", city("Roof", 0, True, [sub(0, -1, -1, True, False)], 0, 1500, 4000, "#C0A080FF"))
    pieces = normal_pieces("Roof_S0", 0, rng, 14) + [transition("Roof_S0", 0, "CityTransition", 151)]
    scene("Roof", pieces)

    # The second city, reached through a portal of the start city.
    write("City/Mine.json", city("Mine", 1, False, [sub(0, 1000, 2000, True, True), sub(1, 1000, 2000, True, True)],
                                 1500, 2500, 5000, "#605040FF"))
    pieces = []
    for s in (0, 1):
        prefix = "Mine_S%d" % s
        normal = normal_pieces(prefix, s, rng, 14)
        if s == 0:
            pieces += first_pieces(prefix, s, normal, powerup_pieces(prefix, s, 170) + [thief_piece(prefix, s, 190)]
                                   + track_scenery(prefix, s, 180, "Mine"))
        else:
            pieces += normal + track_scenery(prefix, s, 180)
        pieces += flight_pieces(prefix, s)
        pieces.append(transition(prefix, s, "SubsceneTransition", 150))
        pieces.append(transition(prefix, s, "CityTransition", 151, next_order=0))
    scene("Mine", pieces)

    # The race city: its race pieces come in order; its order is outside the city sequence.
    # Three race tracks, one per stage; the third shows the tribe's intro scenery.
    write("City/Race.json", city("Race", 5, False, [sub(i, -1, -1, False, False) for i in range(3)], 0, 0, 0,
                                 "#A0C0E0FF"))
    pieces = normal_pieces("Race_S0", 0, rng, 14)
    race_rng = random.Random(26)
    for t in range(3):
        pieces += race_pieces("Race", t, race_rng)
    scene("Race", pieces)


if __name__ == "__main__":
    main()
