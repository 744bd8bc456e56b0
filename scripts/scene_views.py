#!/usr/bin/env python3
"""Writes the camera data of the workflow scenes into assets/scenes/<scene>.json.

The machine nodes of each scene are made by hand; the camera data around them (the
perspectives with their look-at targets, the camera moves between them, the flipped
set for a screen turned by 180 degrees, the camera rig's references and the off-axis
projection screen) follow from the viewpoint tables below. Edit a table and run
    scripts/scene_views.py
to rewrite the generated nodes; the hand-made ones are kept as they are.

A viewpoint is (camera position, look-at point) in scene units (1 = 100 mm). A move
between two viewpoints rises and swings out from the machine along a three-point
spline, and its target path carries the look-at point from the old target to the new
one, so the camera turns smoothly. The flipped set views every target from the
opposite side (the camera turned 180 degrees about the target's vertical axis).
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# Where the off-axis frustum of the entry views starts (the rig's fixed eye point).
OFF_AXIS_EYE = (1.97, 7.39, -50.0)

# ---------------------------------------------------------------------------------
# Horizontal train: pump (S) on -x, motor (M) on +x, coupling at the origin, shafts at
# y 8.5, units at x -1.2 and 1.2 (y 10.2), pump feet at x -8.2 and -4.2, motor feet
# at x 2.7 and 8.7 (z +-2.2), front towards +z.
ZEV_VIEWS = {
    "start": ((-20.0, 18.0, 36.0), (0.0, 6.0, 0.0)),
    "MainDistTargets/s2m": ((-3.0, 13.5, 13.5), (0.0, 9.8, 0.0)),
    "MainDistTargets/c2m": ((-1.5, 12.5, 12.5), (0.6, 9.4, 0.0)),
    "MainDistTargets/m2f": ((-0.8, 9.5, 12.5), (1.9, 7.4, 0.8)),
    "MainDistTargets/f2f": ((3.0, 9.0, 17.0), (5.7, 5.0, 0.8)),
    "MainDistTargets/fs2fs": ((-8.5, 9.0, 16.0), (-6.2, 5.0, 0.8)),
    "MainDistTargets/fs2f": ((-3.5, 10.0, 19.0), (-0.7, 5.5, 0.8)),
    "MainDistTargets/MultipleFeet/Feet1": ((1.5, 8.5, 14.0), (3.5, 5.0, 0.8)),
    "MainDistTargets/MultipleFeet/Feet2": ((3.0, 8.5, 14.0), (5.0, 5.0, 0.8)),
    "MainDistTargets/MultipleFeet/Feet3": ((4.5, 8.5, 14.0), (6.5, 5.0, 0.8)),
    "MainDistTargets/MultipleFeet/Feet4": ((6.0, 8.5, 14.0), (8.0, 5.0, 0.8)),
    "MainDistTargets/MultipleFeet/Feet5": ((7.5, 8.5, 14.0), (9.5, 5.0, 0.8)),
    "MainDistTargets/MultipleFeet/Feet1B": ((2.0, 8.5, 14.0), (4.0, 5.0, 0.8)),
    "MainDistTargets/MultipleFeet/Feet2B": ((4.0, 8.5, 14.0), (6.0, 5.0, 0.8)),
    "MainDistTargets/MultipleFeet/Feet3B": ((6.0, 8.5, 14.0), (8.0, 5.0, 0.8)),
    "SampleTargets/Main": ((-9.0, 16.5, 19.5), (0.5, 8.8, 0.0)),
    "SoftFootTargets/F1": ((0.5, 8.5, 8.5), (2.7, 4.6, 2.2)),
    "SoftFootTargets/F2": ((1.0, 11.5, 4.0), (2.7, 4.6, -2.2)),
    "SoftFootTargets/F3": ((10.5, 8.5, 8.5), (8.7, 4.6, 2.2)),
    "SoftFootTargets/F4": ((10.0, 11.5, 4.0), (8.7, 4.6, -2.2)),
    "SoftFootTargets/OV": ((1.0, 15.0, 16.0), (5.7, 5.0, 0.0)),
    "ShimsTargets/Main": ((-3.0, 15.5, 30.0), (5.0, 7.2, 0.0)),
    "ShimsTargets/Feetlock": ((-3.0, 13.0, 23.0), (0.0, 5.0, 0.0)),
    "ConfigTargets/Main": ((-7.0, 23.0, 25.0), (0.5, 6.0, 0.0)),
}

# Moves within the distance-entry scene: (name, from, to).
MEASUREMENT_MOVES = [
    ("S2M_C2M", "s2m", "c2m"),
    ("C2M_M2F", "c2m", "m2f"),
    ("M2F_F2F", "m2f", "f2f"),
    ("FS2FS_FS2F", "fs2fs", "fs2f"),
    # The feet-lock trips ask for the stationary feet after the last distance.
    ("F2F_FS2FS", "f2f", "fs2fs"),
    ("MultipleFeet/MultipleFeet0ToFeet1", "s2m", "MultipleFeet/Feet1"),
    ("MultipleFeet/MultipleFeet1ToFeet2", "MultipleFeet/Feet1", "MultipleFeet/Feet2"),
    ("MultipleFeet/MultipleFeet2ToFeet3", "MultipleFeet/Feet2", "MultipleFeet/Feet3"),
    ("MultipleFeet/MultipleFeet3ToFeet4", "MultipleFeet/Feet3", "MultipleFeet/Feet4"),
    ("MultipleFeet/MultipleFeet4ToFeet5", "MultipleFeet/Feet4", "MultipleFeet/Feet5"),
    ("MultipleFeet/MultipleFeet0ToFeet1B", "s2m", "MultipleFeet/Feet1B"),
    ("MultipleFeet/MultipleFeet1ToFeet2B", "MultipleFeet/Feet1B", "MultipleFeet/Feet2B"),
    ("MultipleFeet/MultipleFeet2ToFeet3B", "MultipleFeet/Feet2B", "MultipleFeet/Feet3B"),
    ("Config_C2M", "f2f", "c2m"),
    ("Config_M2F", "s2m", "m2f"),
]

SOFTFOOT_MOVES = [
    ("F1F2", "F1", "F2"), ("F2F3", "F2", "F3"), ("F3F4", "F3", "F4"),
    ("F1OV", "F1", "OV"), ("F2OV", "F2", "OV"), ("F3OV", "F3", "OV"), ("F4OV", "F4", "OV"),
    ("OVF1", "OV", "F1"), ("OVF2", "OV", "F2"), ("OVF3", "OV", "F3"), ("OVF4", "OV", "F4"),
]

MD = "MainDistTargets/"
CFG = "ConfigTargets/Main"
# Scene-to-scene moves: (name, from viewpoint, to viewpoint, duration).
SCENE_MOVES = [
    ("Null2Review", "start", "start", 0.0),
    ("Review2Softfoot", "start", "SoftFootTargets/F1", 1.2),
    ("Review2Measurements", "start", MD + "s2m", 1.2),
    ("Review2Sample", "start", "SampleTargets/Main", 1.2),
    ("TargetValuesFeet2Review", MD + "fs2f", "start", 1.2),
    ("TargetValuesFeet2Result", MD + "fs2f", "start", 1.2),
    ("TargetValuesFeet2MeasurementFs2Fs", MD + "fs2f", MD + "fs2fs", 1.0),
    ("TargetValuesFeet2MeasurementFs2F", MD + "fs2f", MD + "fs2f", 0.5),
    ("Config2MeasurementFs2F", CFG, MD + "fs2f", 1.2),
    ("Review2Config", "start", CFG, 1.2),
    ("Config2Review", CFG, "start", 1.2),
    ("Result2Config", "SampleTargets/Main", CFG, 1.2),
    ("Config2Result", CFG, "SampleTargets/Main", 1.2),
    ("Shims2Config", "ShimsTargets/Main", CFG, 1.2),
    ("Config2Shims", CFG, "ShimsTargets/Main", 1.2),
    ("Softfoot2Review", "SoftFootTargets/OV", "start", 1.2),
    ("Measurements2Review", MD + "f2f", "start", 1.2),
    ("Measurement2TargetValuesFeet", MD + "fs2f", MD + "fs2f", 0.5),
    ("MeasurementFs2F2FeetLockShims", MD + "fs2f", "ShimsTargets/Feetlock", 1.2),
    ("Measurements2Config", MD + "f2f", CFG, 1.2),
    ("Measurement2TargetValuesFeetX", MD + "fs2fs", MD + "fs2f", 1.0),
    ("Sample2Review", "SampleTargets/Main", "start", 1.2),
    ("Sample2Shims", "SampleTargets/Main", "ShimsTargets/Main", 1.2),
    ("Shims2Review", "ShimsTargets/Main", "start", 1.2),
    ("Shims2Measurement", "ShimsTargets/Feetlock", MD + "fs2fs", 1.2),
    ("Shims2FeetlockShims", "ShimsTargets/Main", "ShimsTargets/Feetlock", 1.2),
    ("FeetlockShims2Shims", "ShimsTargets/Feetlock", "ShimsTargets/Main", 1.2),
]

# The flip moves: a swing around the train to the other side (played backwards to
# return).
FLIPS = [
    ("FlipScreen", "start"),
    ("FlipShims", "ShimsTargets/Main"),
    ("FlipConfiguration", CFG),
]

# The live-alignment cameras of the rig: side and top views, normal and flipped.
ZEV_ALIGNMENT = {
    "center": (0.5, 7.0, 0.0),
    "side": (0.5, 8.0, 30.0),
    "top": (0.5, 34.0, 0.01),
}

# ---------------------------------------------------------------------------------
# Vertical pair: shafts on the y axis, units on +z at y 5.6 (S) and 8.1 (M), the
# motor flange at y 10.4, front towards +z. The entry views use the distance-entry
# scene's S-M and C-M perspectives; the others stand in for completeness.
DIZ_VIEWS = {
    "start": ((12.0, 20.0, 38.0), (0.0, 9.5, 0.0)),
    "MainDistTargets/s2m": ((6.0, 9.5, 12.0), (0.0, 6.9, 1.7)),
    "MainDistTargets/c2m": ((5.5, 9.5, 11.0), (0.0, 7.4, 1.2)),
    "MainDistTargets/m2f": ((7.0, 13.0, 14.0), (0.0, 10.4, 0.0)),
    "MainDistTargets/f2f": ((8.0, 14.0, 16.0), (0.0, 10.4, 0.0)),
    "MainDistTargets/fs2fs": ((8.0, 6.0, 16.0), (0.0, 2.8, 0.0)),
    "MainDistTargets/fs2f": ((8.0, 8.0, 16.0), (0.0, 5.5, 0.0)),
    "MainDistTargets/MultipleFeet/Feet1": ((8.0, 14.0, 16.0), (0.0, 10.4, 0.0)),
    "MainDistTargets/MultipleFeet/Feet2": ((8.0, 14.0, 16.0), (0.0, 10.4, 0.0)),
    "MainDistTargets/MultipleFeet/Feet3": ((8.0, 14.0, 16.0), (0.0, 10.4, 0.0)),
    "MainDistTargets/MultipleFeet/Feet4": ((8.0, 14.0, 16.0), (0.0, 10.4, 0.0)),
    "MainDistTargets/MultipleFeet/Feet5": ((8.0, 14.0, 16.0), (0.0, 10.4, 0.0)),
    "MainDistTargets/MultipleFeet/Feet1B": ((8.0, 14.0, 16.0), (0.0, 10.4, 0.0)),
    "MainDistTargets/MultipleFeet/Feet2B": ((8.0, 14.0, 16.0), (0.0, 10.4, 0.0)),
    "MainDistTargets/MultipleFeet/Feet3B": ((8.0, 14.0, 16.0), (0.0, 10.4, 0.0)),
}

GENERATED = [
    "start", "MainDistTargets", "SampleTargets", "SoftFootTargets", "ShimsTargets",
    "ConfigTargets", "Transitions", "Scene2Scene", "Scene2Scene_Flipped", "Flips",
    "AlignmentCameras", "OffAxisScreen", "CameraRig", "GUIController", "MainCameraAnchor",
]


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def scale(a, s):
    return tuple(x * s for x in a)


def length(a):
    return math.sqrt(sum(x * x for x in a))


def rnd(v):
    return [round(x, 3) + 0.0 for x in v]


def turned(view):
    """The viewpoint seen from the other side: turned 180 degrees about the target."""
    cam, target = view
    return ((2 * target[0] - cam[0], cam[1], 2 * target[2] - cam[2]), target)


def arc(a, b, centre):
    """A rising swing from a to b, out from the centre of the two targets."""
    d = length(sub(b, a))
    if d < 1e-6:
        return [rnd(a), rnd(b)]
    mid = scale(add(a, b), 0.5)
    out = sub(mid, centre)
    out = (out[0], 0.0, out[2])
    n = length(out)
    out = scale(out, 1.0 / n) if n > 1e-6 else (0.0, 0.0, 1.0)
    lift = add(scale((0.0, 1.0, 0.0), 0.12 * d), scale(out, 0.18 * d))
    return [rnd(a), rnd(add(mid, lift)), rnd(b)]


def swing(view, steps=6):
    """Around the target's vertical axis by half a turn, keeping height and distance."""
    cam, target = view
    rel = sub(cam, target)
    points = []
    for i in range(steps + 1):
        t = math.pi * i / steps
        c, s = math.cos(t), math.sin(t)
        x = rel[0] * c - rel[2] * s
        z = rel[0] * s + rel[2] * c
        lift = math.sin(t) * 3.0
        points.append(rnd((target[0] + x, target[1] + rel[1] + lift, target[2] + z)))
    return points


def transition(name, frm, to, views, duration, flipped, curve="easeInOut"):
    a, ta = views[frm]
    b, tb = views[to]
    if flipped:
        a, ta = turned(views[frm])
        b, tb = turned(views[to])
    props = {"from": frm, "to": to, "duration": duration, "curve": curve,
             "path": arc(a, b, scale(add(ta, tb), 0.5))}
    if length(sub(ta, tb)) > 1e-6:
        props["targetPath"] = [rnd(ta), rnd(tb)]
    return {"name": name.split("/")[-1], "properties": {"transition": props}}


def nested(paths_and_nodes):
    """Builds the node tree for nodes given by path ("A/B/c")."""
    roots = []

    def child(children, name):
        for c in children:
            if c["name"] == name:
                return c
        c = {"name": name, "children": []}
        children.append(c)
        return c

    for path, node in paths_and_nodes:
        parts = path.split("/")
        children = roots
        for p in parts[:-1]:
            children = child(children, p)["children"]
        existing = [c for c in children if c["name"] == parts[-1]]
        if existing:
            existing[0].update(node)
        else:
            children.append(node)
    return roots


def perspective(path, view):
    cam, target = view
    return (path, {
        "name": path.split("/")[-1],
        "position": rnd(cam),
        "properties": {"perspective": {"cameraTarget": "Target"}},
        "children": [{"name": "Target", "position": rnd(sub(target, cam))}],
    })


def off_axis_screen(shift_x, shift_y, fov_degrees=30.0):
    """The virtual screen of the entry views: seen from the eye point it spans the
    camera's field of view, shifted so that the camera's target sits at
    (shift_x, shift_y) of the picture (-1 left, +1 right; -1 bottom, +1 top) on a 16:9
    screen."""
    d = 5.0 / math.tan(math.radians(fov_degrees / 2))
    aspect = 16.0 / 9.0
    cx = OFF_AXIS_EYE[0] - shift_x * 5.0 * aspect
    cy = OFF_AXIS_EYE[1] - shift_y * 5.0
    return {
        "name": "OffAxisScreen",
        "position": rnd((cx, cy, OFF_AXIS_EYE[2] + d)),
        "rotation": [-90, 0, 0],
    }


def camera(name, pos, look, enabled=False, extra=None):
    node = {"name": name, "position": rnd(pos), "lookAt": rnd(look),
            "camera": {"fieldOfView": 30, "near": 0.5, "far": 500, "enabled": enabled}}
    node.update(extra or {})
    return node


# The dimension arrows' own camera beside each side view, for the saved pictures.
ARROWS = {"name": "3DArrows", "camera": {"enabled": False},
          "properties": {"renderTexture": [1024, 512]}}


# The scene's hand-made key light: (position, look-at point).
KEY_LIGHT = ((-12.0, 30.0, 24.0), (0.0, 6.0, 0.0))


def turned_key_light(camera_pos):
    """A light for a camera on the far side of the train, which the key light leaves dark:
    the key light turned 180 degrees about the vertical through the centre. As the camera's
    child it shines only while the camera renders (its node is inactive otherwise)."""
    (kx, ky, kz), (tx, ty, tz) = KEY_LIGHT
    direction = (-(tx - kx), ty - ky, -(tz - kz))
    look = tuple(p + d for p, d in zip(camera_pos, direction))
    return {"name": "TurnedKeyLight", "lookAt": rnd(look),
            "light": {"kind": "Directional", "color": "#FFF4E5", "brightness": 0.8}}


# How far the top pictures' cameras stand off the vertical, towards their side: nearly
# straight above the centre the look-at cannot turn the camera, and the turned screen's top
# picture would come out unturned.
TOP_PICTURE_LEAN = 0.5


def alignment_cameras(a):
    centre, side, top = a["center"], a["side"], a["top"]
    side_f = (2 * centre[0] - side[0], side[1], 2 * centre[2] - side[2])
    top_f = (top[0], top[1], -top[2])
    top_picture = (top[0], top[1], centre[2] + TOP_PICTURE_LEAN)
    top_picture_f = (top[0], top[1], centre[2] - TOP_PICTURE_LEAN)
    off = {"properties": {"offAxisProjection": {"projectionScreen": "OffAxisScreen"}}}
    dual = {"properties": {"offAxisProjection": {"projectionScreen": "OffAxisScreen",
                                                 "viewportHeight": 0.5}}}
    return {
        "name": "AlignmentCameras",
        "children": [
            camera("TopAlignmentCamera", top_picture, centre),
            camera("SideAlignmentCamera", side, centre,
                   extra={"children": [ARROWS]}),
            camera("TopAlignmentCameraFlipped", top_picture_f, centre),
            camera("SideAlignmentCameraFlipped", side_f, centre,
                   extra={"active": False,
                          "children": [ARROWS, turned_key_light(side_f)]}),
            {"name": "AlignmentTweenCamera", "active": False, "children": [
                camera("Perspective", side, centre, extra=off),
                {"name": "Light", "light": {"kind": "Directional", "brightness": 0.8}},
            ]},
            {"name": "Eyes", "children": [
                {"name": "Side", "position": rnd(side)},
                {"name": "SideFlipped", "position": rnd(side_f)},
                {"name": "TopDown", "position": rnd(top)},
                {"name": "TopDownFlipped", "position": rnd(top_f)},
            ]},
            dict(camera("DualSide", side, centre, extra=dual), active=False),
            dict(camera("DualTop", top, centre, extra=dual), active=False),
            camera("BgVoidCamera", side, centre),
            {"name": "SweepGuideCamera", "active": False,
             "camera": {"fieldOfView": 42, "near": 0.5, "far": 40, "enabled": False}},
        ],
    }


def rig(zev):
    refs = {
        "MainCameraAnchor": "MainCameraAnchor",
        "MainCamera": "MainCameraAnchor/MainCamera",
        "Floor": "Floor",
    }
    if zev:
        a = "AlignmentCameras/"
        refs.update({
            "TopAlignmentCamera": a + "TopAlignmentCamera",
            "SideAlignmentCamera": a + "SideAlignmentCamera",
            "TopAlignmentCameraFlipped": a + "TopAlignmentCameraFlipped",
            "SideAlignmentCameraFlipped": a + "SideAlignmentCameraFlipped",
            "AlignmentTweenCamera": a + "AlignmentTweenCamera",
            "AlignmentTweenCameraPerspective": a + "AlignmentTweenCamera/Perspective",
            "AlignmentTweenCameraLight": a + "AlignmentTweenCamera/Light",
            "AlignmentTweenCameraPerspectiveDestPos": a + "Eyes/Side",
            "AlignmentTweenCameraFlippedPerspectiveDestPos": a + "Eyes/SideFlipped",
            "AlignmentTweenCameraTopDownPerspectiveDestPos": a + "Eyes/TopDown",
            "AlignmentTweenCameraTopDownFlippedPerspectiveDestPos": a + "Eyes/TopDownFlipped",
            "AlignmentCamSidePerspective": a + "DualSide",
            "AlignmentCamTopPerspective": a + "DualTop",
            "DualViewSidePerspectiveDestPos": a + "Eyes/Side",
            "DualViewSidePerspectiveDestPosFlipped": a + "Eyes/SideFlipped",
            "DualViewTopPerspectiveDestPos": a + "Eyes/TopDown",
            "DualViewTopPerspectiveDestPosFlipped": a + "Eyes/TopDownFlipped",
            "BgVoidCamera": a + "BgVoidCamera",
            "sweepGuideCamera": a + "SweepGuideCamera",
            "AlignmentCamSide_Zpos": 30.0, "AlignmentCamSide_YrotFlipped": 180.0,
            "AlignmentCamTop_Zpos": 0.0, "AlignmentCamTop_ZposFlipped": 0.0,
            "AlignmentCamTop_YrotFlipped": 180.0,
            # The sweep guide's camera looks along the shaft of its own small set-up
            # ("SweepGuide" at (200, 8.5, -60), hand-made), from the front and a little
            # above, so the units go round the disc like the hand of a clock.
            "sweepGuideCameraNormalPos": [206, 10.5, -57],
            "sweepGuideCameraFlippedPos": [194, 10.5, -63],
            "sweepGuideCameraNormalRot": [-16.6, 63.4, 0],
            "sweepGuideCameraFlippedRot": [-16.6, -116.6, 0],
            # The result screen's side and top pictures, at the size it shows them.
            "TopAlignmentTexture": [240, 120], "SideAlignmentTexture": [240, 120],
            "TopAlignmentTextureFlipped": [240, 120], "SideAlignmentTextureFlipped": [240, 120],
            "TopAlignmentTextureLowRes": [120, 60], "SideAlignmentTextureLowRes": [120, 60],
            "TopAlignmentTextureFlippedLowRes": [120, 60],
            "SideAlignmentTextureFlippedLowRes": [120, 60],
        })
    return {"name": "CameraRig", "properties": refs}


def main_camera(view, fov):
    cam, target = view
    return {
        "name": "MainCameraAnchor",
        "position": rnd(cam),
        "lookAt": rnd(target),
        "children": [{
            "name": "MainCamera",
            "camera": {"fieldOfView": fov, "near": 0.5, "far": 500, "aspect": 1.7778},
            "properties": {"offAxisProjection": {"projectionScreen": "OffAxisScreen"},
                           "skyboxAdjuster": True},
            "children": [{"name": "FillLight",
                          "light": {"kind": "Directional", "color": "#DCE6FF",
                                    "brightness": 0.35}}],
        }],
    }


def measurement_transitions(views):
    nodes = []
    for root, flipped in (("Measurement", False), ("Measurement_Flipped", True)):
        for name, frm, to in MEASUREMENT_MOVES:
            node = transition(name, MD + frm, MD + to, views, 0.8, flipped)
            nodes.append(("Transitions/%s/%s" % (root, name), node))
    return nodes


def zev_nodes():
    v = ZEV_VIEWS
    nodes = [perspective(p, view) for p, view in v.items()]
    nodes += measurement_transitions(v)
    for name, frm, to in SOFTFOOT_MOVES:
        nodes.append(("Transitions/Softfoot/" + name,
                      transition(name, "SoftFootTargets/" + frm, "SoftFootTargets/" + to, v, 0.8,
                                 False)))
    for root, flipped in (("Scene2Scene", False), ("Scene2Scene_Flipped", True)):
        for name, frm, to, duration in SCENE_MOVES:
            nodes.append((root + "/" + name, transition(name, frm, to, v, duration, flipped)))
    for name, target in FLIPS:
        nodes.append(("Flips/" + name, {"name": name, "properties": {"transition": {
            "from": target, "to": target, "duration": 1.5, "curve": "easeInOut",
            "path": swing(v[target])}}}))
    tree = nested(nodes)
    tree += [alignment_cameras(ZEV_ALIGNMENT), off_axis_screen(-0.35, 0.0), rig(True),
             {"name": "GUIController"}, main_camera(v["start"], 30)]
    return tree


def diz_nodes():
    v = DIZ_VIEWS
    nodes = [perspective(p, view) for p, view in v.items()]
    nodes += measurement_transitions(v)
    tree = nested(nodes)
    tree += [off_axis_screen(-0.35, 0.0, 36.0), rig(False), main_camera(v["start"], 36)]
    return tree


def dump(value, indent=0):
    """JSON with short lists and objects kept on one line."""
    flat = json.dumps(value)
    if len(flat) + indent <= 96 or not isinstance(value, (list, dict)):
        return flat
    pad = " " * (indent + 4)
    if isinstance(value, list):
        items = [pad + dump(x, indent + 4) for x in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + dump(x, indent + 4) for k, x in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def write(scene, generated):
    path = os.path.join(ROOT, "assets", "scenes", scene + ".json")
    with open(path) as f:
        data = json.load(f)
    kept = [n for n in data["nodes"] if n.get("name") not in GENERATED]
    data["nodes"] = kept + generated
    with open(path, "w") as f:
        f.write(dump(data) + "\n")


def main():
    write("vy_zev", zev_nodes())
    write("vy_diz", diz_nodes())
    return 0


if __name__ == "__main__":
    sys.exit(main())
