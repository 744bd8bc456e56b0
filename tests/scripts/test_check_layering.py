#!/usr/bin/env python3
"""scripts/check-layering.py over small git trees: a clean tree passes, and each
kind of use a folder may not make fails with its one line."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                      "..", "..", "scripts", "check-layering.py")

# A tree that keeps to the layout: shared layers with their own workflow
# sub-folders, relative includes inside a folder, the workflows over view.
CLEAN = {
    "calc/Methods.cpp": '#include "zev/Flange.h"\n#include "calc/diz/Model.h"\n',
    "calc/zev/Flange.h": "namespace calc { struct Flange {}; }\n",
    "calc/zev/Flange.cpp": '#include "Flange.h"\n',
    "calc/diz/Model.h": "struct Model {};\n",
    # Forward declarations of a calc type, of a type defined below core and in
    # view alike, and of a type the tree does not define.
    "core/ports/Screens.h": "namespace calc { struct Flange; }\nstruct Model;\nclass QQmlEngine;\n",
    "view/Screen.h": ('#include "core/ports/Screens.h"\n'
                      "namespace view { class Screen {}; }\nstruct Model {};\n"),
    "view/scenes/Scene.cpp": '#include "../Screen.h"\n#include <QtCore/QString>\n',
    "view/qml/Card.qml": "import QtQuick\nimport ShaftAlign.View\n",
    "view/CMakeLists.txt": (
        "shaftalign_library(view SOURCES a.cpp DEPS core units Qt6::Quick)\n"
        "# zev is not linked here\n"
        "qt_add_qml_module(view URI ShaftAlign.View VERSION 1.0 DEPENDENCIES QtQuick)\n"),
    "storage/Records.cpp": '#include "view/Screen.h"\n',
    "report/CMakeLists.txt": "shaftalign_folder_library(report DEPS view storage)\n",
    "zev/Bar.h": '#include "report/Pdf.h"\n',
    "zev/Panel.qml": "import ShaftAlign.View\nimport ShaftAlign.Horizontal\n",
    "zev/CMakeLists.txt": (
        "shaftalign_folder_library(zev DEPS view Qt6::Quick)\n"
        "qt_add_qml_module(zev\n    URI ShaftAlign.Horizontal\n"
        "    DEPENDENCIES QtQuick ShaftAlign.View\n    QML_FILES Panel.qml)\n"),
    "walk/Runner.cpp": '#include "zev/Bar.h"\n#include "diz/Foo.h"\n',
    "app/main.cpp": '#include "zev/Bar.h"\n#include "diz/Foo.h"\n',
    "app/CMakeLists.txt": "target_link_libraries(shaftalign PRIVATE view zev zevplugin diz)\n",
    "tests/zev/Test.cpp": '#include "diz/Foo.h"\n',
}

# (what, files added to the clean tree, the lines expected on stderr)
CASES = [
    ("diz includes a zev header",
     {"diz/Foo.cpp": '#include "zev/Bar.h"\n'},
     ["diz/Foo.cpp includes zev/Bar.h: diz may not use zev"]),
    ("storage includes a zev header by angle brackets",
     {"storage/Save.h": "#include <zev/Bar.h>\n"},
     ["storage/Save.h includes zev/Bar.h: storage may not use zev"]),
    ("a ../ include climbs a layer",
     {"diz/sub/A.cpp": '#include "../../zev/Bar.h"\n'},
     ["diz/sub/A.cpp includes ../../zev/Bar.h (zev/Bar.h): diz may not use zev"]),
    ("a file-relative include names a higher folder's file",
     {"core/Model.cpp": '#include "../view/Screen.h"\n'},
     ["core/Model.cpp includes ../view/Screen.h (view/Screen.h): core may not use view"]),
    ("view links zev",
     {"view/CMakeLists.txt": "shaftalign_library(view SOURCES a.cpp\n    DEPS core zev)\n"},
     ["view/CMakeLists.txt links zev: view may not use zev"]),
    ("diz links zev's plugin",
     {"diz/CMakeLists.txt": "target_link_libraries(dizplugin PRIVATE view zevplugin)\n"},
     ["diz/CMakeLists.txt links zevplugin: diz may not use zev"]),
    ("view's QML module depends on zev's",
     {"view/CMakeLists.txt": "qt_add_qml_module(view URI ShaftAlign.View\n"
                             "    DEPENDENCIES QtQuick ShaftAlign.Horizontal)\n"},
     ["view/CMakeLists.txt depends on ShaftAlign.Horizontal: view may not use zev"]),
    ("a view QML file imports zev's module",
     {"view/qml/Foo.qml": "import QtQuick\nimport ShaftAlign.Horizontal 1.0\n",
      "view/qml/Helpers.js": ".import ShaftAlign.Zev 1.0 as Zev\n"},
     ["view/qml/Foo.qml imports ShaftAlign.Horizontal: view may not use zev",
      "view/qml/Helpers.js imports ShaftAlign.Zev: view may not use zev"]),
    ("a zev file includes a diz sub-folder's, and the reverse",
     {"calc/zev/Offsets.cpp": '#include "calc/diz/Model.h"\n',
      "units/sim/diz/Sim.cpp": '#include "../zev/Sim.h"\n',
      "zev/Screen.cpp": '#include "view/sim/diz/Panel.h"\n'},
     ["calc/zev/Offsets.cpp includes calc/diz/Model.h: a zev file may not use diz",
      "units/sim/diz/Sim.cpp includes ../zev/Sim.h (units/sim/zev/Sim.h): "
      "a diz file may not use zev",
      "zev/Screen.cpp includes view/sim/diz/Panel.h: a zev file may not use diz"]),
    ("a core header forward-declares a view type",
     {"core/ports/Views.h": "namespace view {\nclass Screen;\n}\n"},
     ["core/ports/Views.h forward-declares view::Screen: core may not use view"]),
]


def check(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        subprocess.run(["git", "init", "-q", root], check=True)
        subprocess.run(["git", "-C", root, "add", "-A"], check=True)
        # Not tracked, so not checked.
        with open(os.path.join(root, "view", "Scratch.cpp"), "w") as f:
            f.write('#include "zev/Bar.h"\n')
        run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
    return run.returncode, run.stderr.splitlines()


class CheckLayering(unittest.TestCase):
    def test_clean_tree_passes(self):
        self.assertEqual(check(CLEAN), (0, []))

    def test_each_use_a_folder_may_not_make_fails(self):
        for what, files, lines in CASES:
            with self.subTest(what):
                self.assertEqual(check({**CLEAN, **files}),
                                 (1, [f"layering: {line}" for line in lines]))


if __name__ == "__main__":
    unittest.main()
