.pragma library

// What a measurement method's sprite stands for, as the choosers and the sample buttons of
// both workflows label it (a sprite path, or its last part, with or without its button state).
const names = {
    "TriPoint": "Tri-point",
    "XPress": "Express",
    "Multipoint": "Multipoint",
    "MultipointXPress": "Multipoint express",
    "Sweep": "Sweep",
    "SweepXPress": "Sweep express",
    "ClockWithInclinometers": "Clock",
    "ClockBasic": "Clock without inclinometers",
    "ClockBasicVertical": "Clock"
}

function label(sprite) {
    const parts = (sprite || "").split("/")
    const name = parts[parts.length - 1].replace(/(Idle|Pressed)$/, "")
    return names[name] !== undefined ? names[name] : name
}
