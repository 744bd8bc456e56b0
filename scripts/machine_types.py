#!/usr/bin/env python3
"""Writes the stationary machine types of the horizontal scene into assets/scenes/vy_zev.json.

The stationary machine (the "Pump" node, on -x) can be drawn as one of eight types.
Each type is a model of primitives under "Pump/Machines/<type>" with its own four
feet, and each has its two foot distance arrows (outer to inner stationary feet, and
inner stationary feet to the motor's front feet) on the front and, for a turned
screen, on the back. The feet and the arrows come from one table below, so an arrow
always ends at its model's feet. Only the scene's default type is shown; the type
selector switches them. The configuration screen has its own copies of the dimension
arrows ("ConfigDistArrows" and "ConfigDistArrowsFlipped", with the spacer shaft's and
the coupling's in groups of their own and each type's foot arrows under "Types"), and
the type selector ("MachineSelector") names each type's groups and where the two
stationary-foot distance buttons stand for it. Run
    scripts/machine_types.py
after editing a table; every other node is kept as it is.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_views import dump  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# The order the type selector and the records use.
TYPES = ["Ghost", "CentrifugalCompressor", "Alternator", "LobeCompressor", "Blower", "Fan",
         "GearBox", "Pump"]
DEFAULT = "Pump"

# Where the "Pump" node stands; the models are laid out in its local space.
MACHINE_X = -1.7
# The motor's front feet (world x) the inner stationary feet are measured to.
MOTOR_FRONT_FEET_X = 2.7
ARROW_SCALE = 0.25
ARROW_Z = 3.6
FOOT_Y = 4.5


def cube(name, pos, size, color, rot=None):
    n = {"name": name, "position": list(pos), "mesh": {"shape": "Cube", "size": list(size)},
         "material": {"color": color}}
    if rot:
        n["rotation"] = list(rot)
    return n


def cyl(name, pos, diameter, length, color, axis="x", metal=None):
    rot = {"x": [0, 0, 90], "y": None, "z": [90, 0, 0]}[axis]
    n = {"name": name, "position": list(pos)}
    if rot:
        n["rotation"] = rot
    n["mesh"] = {"shape": "Cylinder", "size": [diameter, length, diameter]}
    n["material"] = {"color": color}
    if metal is not None:
        n["material"]["floats"] = {"_Metallic": metal}
    return n


# Per type: the stationary feet (local x of the outer and the inner pair, z of each
# pair) and the body parts. The shaft leaves every body at local x -0.5, y 8.5.
def ghost(c):
    return [cube("Pedestal", (-3.9, 5.6, 0), (5.4, 1.2, 4.2), "#6F767D"),
            cube("Body", (-4.5, 8.8, 0), (7.0, 5.2, 4.4), c),
            cube("Cap", (-4.5, 11.7, 0), (5.6, 0.6, 3.6), "#6F767D")]


def centrifugal_compressor(c):
    return [cube("Pedestal", (-4.5, 5.6, 0), (7.0, 1.2, 4.4), "#1F4E79"),
            cyl("Casing", (-4.8, 8.5, 0), 6.2, 5.4, c),
            cyl("BearingHousing", (-1.2, 8.5, 0), 2.2, 1.4, "#1F4E79"),
            cyl("Inlet", (-8.2, 8.5, 0), 3.4, 1.4, c),
            cyl("Discharge", (-4.8, 12.2, 0), 2.0, 1.6, c, axis="y")]


def alternator(c):
    return [cube("Frame", (-4.5, 5.5, 0), (7.6, 1.0, 5.0), "#2C5A35"),
            cyl("Stator", (-4.2, 8.5, 0), 6.0, 6.0, c),
            cyl("Exciter", (-8.2, 8.5, 0), 4.0, 1.8, "#2C5A35"),
            cyl("EndShield", (-0.85, 8.5, 0), 3.2, 0.7, "#2C5A35"),
            cube("TerminalBox", (-4.2, 12.0, 0), (2.4, 1.2, 2.4), c)]


def lobe_compressor(c):
    return [cube("Pedestal", (-4.0, 5.6, 0), (5.4, 1.2, 4.6), "#7A5B12"),
            cube("Casing", (-4.0, 8.5, 0), (4.4, 4.6, 4.6), c),
            cyl("LobeTop", (-4.0, 9.6, 0), 2.4, 4.8, "#D9A92B", axis="z"),
            cyl("LobeBottom", (-4.0, 7.4, 0), 2.4, 4.8, "#D9A92B", axis="z"),
            cube("GearCover", (-6.9, 8.5, 0), (1.4, 4.0, 4.0), "#7A5B12"),
            cyl("Silencer", (-4.0, 12.0, 0), 2.0, 2.4, "#9C9C9C", axis="y")]


def blower(c):
    return [cube("Pedestal", (-1.8, 6.0, 0), (2.4, 2.0, 3.0), "#34408F"),
            cube("BearingBlock", (-1.8, 8.5, 0), (2.4, 2.2, 2.2), "#34408F"),
            cyl("Volute", (-5.6, 8.5, 0), 6.4, 2.6, c),
            cube("VoluteBase", (-5.6, 5.6, 0), (3.6, 1.2, 3.8), "#34408F"),
            cube("Outlet", (-7.6, 11.0, 0), (2.0, 2.4, 2.2), c),
            cyl("Inlet", (-7.4, 8.5, 0), 2.6, 1.0, "#34408F")]


def fan(c):
    return [cube("Pedestal", (-2.2, 6.0, 0), (3.0, 2.0, 3.6), "#455A64"),
            cyl("Bearing", (-2.2, 8.5, 0), 2.0, 3.0, "#455A64"),
            cyl("Housing", (-6.8, 8.5, 0), 6.8, 1.8, c),
            cyl("Hub", (-5.7, 8.5, 0), 1.6, 0.6, "#B0BEC5"),
            cube("HousingFoot", (-6.8, 5.6, 0), (2.4, 1.2, 4.2), "#455A64"),
            cyl("Guard", (-8.0, 8.5, 0), 5.6, 0.4, "#B0BEC5")]


def gear_box(c):
    return [cube("Base", (-3.3, 5.4, 0), (5.2, 0.8, 4.8), "#4E342E"),
            cube("Housing", (-3.3, 8.0, 0), (5.0, 4.6, 4.4), c),
            cube("Cover", (-3.3, 10.6, 0), (4.2, 0.6, 3.6), "#4E342E"),
            cube("Rib1", (-2.0, 8.0, 2.3), (0.3, 4.2, 0.3), "#4E342E"),
            cube("Rib2", (-4.6, 8.0, 2.3), (0.3, 4.2, 0.3), "#4E342E"),
            cyl("OutputShaft", (-6.4, 7.0, 0), 0.8, 1.4, "#9AA3AB", metal=0.8)]


def pump(c):
    return [cube("Pedestal", (-2.5, 6, 0), (3, 2, 3.4), "#9E3A1A"),
            cube("BearingFrame", (-2.5, 8.5, 0), (4, 3, 3), "#9E3A1A"),
            cyl("Casing", (-6.5, 8.5, 0), 7, 3, c, axis="z"),
            cube("CasingSupport", (-6.5, 5.2, 0), (2.6, 0.8, 4.6), "#9E3A1A"),
            cyl("Suction", (-10.5, 8.5, 0), 2.4, 2, c),
            cyl("Discharge", (-6.5, 12.5, 0), 2, 2, c, axis="y")]


# type: (outer feet x, inner feet x, outer z, inner z, colour, parts)
MODELS = {
    "Ghost": (-6.5, -2.5, 1.8, 1.8, "#9AA1A8", ghost),
    "CentrifugalCompressor": (-7.3, -1.8, 1.8, 1.8, "#2E6DA4", centrifugal_compressor),
    "Alternator": (-7.8, -1.3, 2.0, 2.0, "#3E7D4A", alternator),
    "LobeCompressor": (-6.1, -2.1, 1.8, 1.8, "#C99A24", lobe_compressor),
    "Blower": (-6.9, -1.5, 1.6, 1.2, "#5C6BC0", blower),
    "Fan": (-7.5, -1.9, 1.8, 1.4, "#607D8B", fan),
    "GearBox": (-5.3, -1.3, 2.0, 2.0, "#795548", gear_box),
    "Pump": (-6.5, -2.5, 1.8, 1.2, "#C4501F", pump),
}


def model(name):
    outer, inner, z_outer, z_inner, colour, parts = MODELS[name]
    feet = [("F1", inner, z_inner), ("F2", inner, -z_inner), ("F3", outer, z_outer),
            ("F4", outer, -z_outer)]
    return {"name": name, "active": name == DEFAULT, "children": parts(colour) + [
        {"name": "Feet", "children": [
            {"name": f, "template": "Foot", "position": [x, FOOT_Y, z]} for f, x, z in feet]}]}


def arrow(name, x, y, z, length, flipped):
    n = {"name": name, "position": [round(x, 3), y, z]}
    if flipped:
        n["rotation"] = [0, 180, 0]
    n.update({"scale": [ARROW_SCALE] * 3, "active": False, "properties": {"arrow": {
        "leftArrow": True, "rightArrow": True, "leftVerticalLine": True,
        "rightVerticalLine": True, "leftVerticalOffset": -1, "rightVerticalOffset": -1,
        "Length": round(length / ARROW_SCALE, 3)}}})
    return n


def foot_arrows(name, flipped):
    outer, inner = (MACHINE_X + MODELS[name][0], MACHINE_X + MODELS[name][1])
    suffix = "Flipped" if flipped else ""
    z = -ARROW_Z if flipped else ARROW_Z
    # A turned arrow runs towards -x from where it stands.
    fs2fs = arrow("FS2FS_" + name + suffix, inner if flipped else outer, 4.6, z, inner - outer,
                  flipped)
    fs2f = arrow("FS2F_" + name + suffix, MOTOR_FRONT_FEET_X if flipped else inner, 4.2, z,
                 MOTOR_FRONT_FEET_X - inner, flipped)
    return [fs2fs, fs2f]


def renamed(node, name):
    n = dict(node, name=name)
    n["active"] = True
    return n


def turned(node, name):
    """A copy for the turned screen: on the back (z mirrored), running towards -x from
    the far end of the original."""
    n = renamed(node, name)
    length = node["properties"]["arrow"]["Length"] * node["scale"][0]
    x, y, z = node["position"]
    n["position"] = [round(x + length, 3), y, -z]
    n["rotation"] = [0, 180, 0]
    return n


def config_arrows(dimension_arrows, flipped):
    """The configuration screen's dimension arrows for one side: the train's distances,
    the spacer shaft's or the coupling's, each stationary machine type's foot arrows and
    the two stationary-foot distance buttons (at the default type's arrows)."""
    by_name = {c["name"]: c for c in dimension_arrows["children"]}
    suffix = "Flipped" if flipped else ""
    group = "ConfigDistArrows" + suffix

    def plain(name):
        node = by_name[name + "Arrow"]
        if not flipped:
            return renamed(node, name)
        if name + "ArrowFlipped" in by_name:
            return renamed(by_name[name + "ArrowFlipped"], name)
        return turned(node, name)

    types = []
    for t in TYPES:
        fs2fs, fs2f = foot_arrows(t, flipped)
        types.append({"name": t, "active": t == DEFAULT,
                      "children": [renamed(fs2fs, "FS2FS"), renamed(fs2f, "FS2F")]})
    positions = fs_button_positions(flipped)
    children = [plain("S2M"), plain("M2F"), plain("F2F"),
                {"name": "ConfigDistSpacerShaftArrows" + suffix, "active": False,
                 "children": [plain("SS"), plain("SS2M")]},
                {"name": "ConfigDistC2MArrows" + suffix, "children": [plain("C2M")]},
                {"name": "Types", "children": types}]
    children += [{"name": b, "position": positions[b][TYPES.index(DEFAULT)]}
                 for b in ("FS2FSButton", "FS2FButton")]
    return {"name": group, "active": False, "children": children}


def fs_button_positions(flipped):
    """Per type, where the two stationary-foot distance buttons stand: over the middle of
    the type's arrow."""
    out = {"FS2FSButton": [], "FS2FButton": []}
    for t in TYPES:
        for button, a in zip(("FS2FSButton", "FS2FButton"), foot_arrows(t, flipped)):
            length = a["properties"]["arrow"]["Length"] * ARROW_SCALE
            x, y, z = a["position"]
            middle = x - length / 2 if flipped else x + length / 2
            out[button].append([round(middle, 3), round(y + 0.6, 3), z])
    return out


def machine_selector():
    props = {"activemachine": TYPES.index(DEFAULT)}
    for key, group, leaf in (("ArrowGroups", "ConfigDistArrows", None),
                             ("ArrowFlippedGroups", "ConfigDistArrowsFlipped", None),
                             ("ArrowGreen1Groups", "ConfigDistArrows", "FS2FS"),
                             ("ArrowGreen2Groups", "ConfigDistArrows", "FS2F"),
                             ("ArrowGreen1GroupsFlipped", "ConfigDistArrowsFlipped", "FS2FS"),
                             ("ArrowGreen2GroupsFlipped", "ConfigDistArrowsFlipped", "FS2F")):
        props[key] = [group + "/Types/" + t + ("/" + leaf if leaf else "") for t in TYPES]
    for flipped in (False, True):
        suffix = "Flipped" if flipped else ""
        group = "ConfigDistArrows" + suffix
        positions = fs_button_positions(flipped)
        props["fs2fsButton" + suffix] = group + "/FS2FSButton"
        props["fs2fButton" + suffix] = group + "/FS2FButton"
        props["fs2fsPositions" + suffix] = positions["FS2FSButton"]
        props["fs2fPositions" + suffix] = positions["FS2FButton"]
    return {"name": "MachineSelector", "properties": props}


def put(data, node):
    """Replaces the top-level node of that name in place, or adds it at the end."""
    for i, n in enumerate(data["nodes"]):
        if n["name"] == node["name"]:
            data["nodes"][i] = node
            return
    data["nodes"].append(node)


def main():
    path = os.path.join(ROOT, "assets", "scenes", "vy_zev.json")
    with open(path) as f:
        data = json.load(f)
    nodes = {n["name"]: n for n in data["nodes"]}

    pump = nodes["Pump"]
    pump["children"] = [c for c in pump["children"] if c["name"] == "Shaft"] + [{
        "name": "Machines",
        "properties": {"machines": ["Pump/Machines/" + t for t in TYPES]},
        "children": [model(t) for t in TYPES]}]

    arrows = nodes["DimensionArrows"]
    kept = [c for c in arrows["children"] if not c["name"].startswith(("FS2FS_", "FS2F_"))]
    normal = [a for t in TYPES for a in foot_arrows(t, False)]
    flipped = [a for t in TYPES for a in foot_arrows(t, True)]
    at = next(i for i, c in enumerate(kept) if c["name"] == "F2FArrow") + 1
    at_flipped = next(i for i, c in enumerate(kept) if c["name"] == "F2FArrowFlipped") + 1
    kept[at_flipped:at_flipped] = flipped
    kept[at:at] = normal
    arrows["children"] = kept
    props = arrows["properties"]
    props["defaultMachine"] = TYPES.index(DEFAULT)
    for suffix in ("", "Flipped"):
        props["FS2FSArrowVariants" + suffix] = [
            "DimensionArrows/FS2FS_" + t + suffix for t in TYPES]
        props["FS2FArrowVariants" + suffix] = [
            "DimensionArrows/FS2F_" + t + suffix for t in TYPES]

    put(data, config_arrows(arrows, False))
    put(data, config_arrows(arrows, True))
    put(data, machine_selector())

    with open(path, "w") as f:
        f.write(dump(data) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
