#!/usr/bin/env python3
"""The layout check judged on small source trees of its own: what it must report and what it
must let through."""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_includes  # noqa: E402

# Always present: a header of the editor window's folder with a member defined beside it,
# one of the frames' folder, and a program-side list of frames with its definition, one
# unqualified and one through the namespace it is declared in.
BASE = {
    "app/Fenetre.h": "#pragma once\nclass Fenetre {\n    void Montre();\n};\n",
    "app/Fenetre.cpp": '#include "Fenetre.h"\n\nvoid Fenetre::Montre()\n{\n}\n',
    "app/Programme.h": "#pragma once\nnamespace Programme {\nvoid EnregistreTout();\n}\n",
    "app/Programme.cpp": '#include "Programme.h"\n\nvoid Programme::EnregistreTout()\n{\n}\n',
    "app/ListeFrames.cpp": '#include "Registre.h"\n\nvoid ListeFrames()\n{\n    Enregistre(1);\n}\n',
    "editors/Registre.h": "#pragma once\nvoid Enregistre(int type);\n",
    "editors/Registre.cpp": '#include "Registre.h"\n\nvoid Enregistre(int type)\n{\n}\n',
    "model/Modele.h": "#pragma once\nint Compte();\n",
    "model/Modele.cpp": '#include "Modele.h"\n\nint Compte() { return 0; }\n',
}

# (case, the frame folder's file, the faults expected: pieces of each reported line)
CASES = [
    ("quoted include of a folder above", '#include "Fenetre.h"\n', ["includes Fenetre.h of src/app"]),
    ("angle include of a folder above", "#include <Fenetre.h>\n", ["includes Fenetre.h of src/app"]),
    ("angle include with spaces", "#  include   <Fenetre.h>\n", ["includes Fenetre.h of src/app"]),
    ("someone else's header of the same name", "#include <QtGui/Fenetre.h>\n", []),
    ("include of its own folder and the layers beneath", '#include "Registre.h"\n#include <Modele.h>\n', []),
    ("include inside #if 0", '#if 0\n#include "Fenetre.h"\n#endif\n', []),
    ("include inside a condition nested in #if 0",
     '#if 0\n#ifdef X\n#else\n#include "Fenetre.h"\n#endif\n#include <Fenetre.h>\n#endif\n', []),
    ("include in the #else of #if 0", '#if 0\n#else\n#include "Fenetre.h"\n#endif\n', ["includes Fenetre.h of src/app"]),
    ("include after #if 0 closed", '#if 0 // old\n#endif\n#include "Fenetre.h"\n', ["includes Fenetre.h of src/app"]),
    ("include under another condition", '#ifdef QTR_X\n#include "Fenetre.h"\n#endif\n', ["includes Fenetre.h of src/app"]),
    ("call up: declared here, defined above",
     '#pragma once\nvoid ListeFrames();\n', ["declares ListeFrames, defined in src/app: a call up"]),
    ("call up over several lines",
     "#pragma once\n\nstatic void\nListeFrames(\n    );\n", ["declares ListeFrames, defined in src/app: a call up"]),
    ("call up through a namespace",
     "#pragma once\nnamespace Programme {\nvoid EnregistreTout();\n}\n",
     ["declares EnregistreTout, defined in src/app: a call up"]),
    ("a function of the name of a member defined above", "#pragma once\nvoid Montre();\n", []),
    ("call up inside #if 0", "#pragma once\n#if 0\nvoid ListeFrames();\n#endif\n", []),
    ("call up in a comment", "#pragma once\n// void ListeFrames();\n/* void ListeFrames(); */\n", []),
    ("a member of the same name", "#pragma once\nclass T {\n    void ListeFrames();\n};\n", []),
    ("a call of a member of the same name", "void F(T& t)\n{\n    t.ListeFrames();\n}\n", []),
    ("declared here, defined here or beneath",
     "#pragma once\nvoid Enregistre(int type);\nint Compte();\nvoid Ailleurs();\n", []),
]


class CheckIncludes(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as d:
            for name, text in files.items():
                p = pathlib.Path(d, name)
                p.parent.mkdir(parents=True, exist_ok=True)
                p.write_text(text, encoding="utf-8")
            out = io.StringIO()
            argv, sys.argv = sys.argv, [str(check_includes.__file__), d]
            try:
                with contextlib.redirect_stdout(out):
                    code = check_includes.main()
            finally:
                sys.argv = argv
        faults = [l for l in out.getvalue().splitlines() if l.startswith(("app/", "editors/", "model/"))]
        return code, faults

    def test_cases(self):
        for case, text, expected in CASES:
            for suffix in (".h", ".cpp"):
                with self.subTest(case=case, file=suffix):
                    code, faults = self.run_check({**BASE, "editors/Essai" + suffix: text})
                    self.assertEqual(len(faults), len(expected), faults)
                    for fault, piece in zip(faults, expected):
                        self.assertIn("editors/Essai" + suffix, fault)
                        self.assertIn(piece, fault)
                    self.assertEqual(code, 1 if expected else 0)

    def test_the_window_above_may_look_down(self):
        code, faults = self.run_check({**BASE, "app/Essai.cpp": '#include <Registre.h>\nvoid Enregistre(int);\n'})
        self.assertEqual((code, faults), (0, []))


if __name__ == "__main__":
    unittest.main()
