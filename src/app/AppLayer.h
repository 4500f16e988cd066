// Windows, frames and dialogs of the program, in one library. The folders, from the top:
//   src/app          the home window and its roads, the configuration editor, its wizard and
//                    its small dialogs, and the program's list of editor frames
//                    (EditorFrameList.cpp). Only the roads here open both the tool windows
//                    and the editor.
//   src/diagnostics  the diagnostic window, its network view, legend and module frames.
//   src/pmv          the message-panel tools: the editor's panel frame, the message editor
//                    window and its dialogs.
//   src/printing     the connection sheets, and the print contract the editor calls
//                    (ImpressionConnexions.h).
//   src/editors      the frame contract and registry the editor and the diagnostic plug
//                    their frames into, the rename dialog, and the module editing frames.
//   src/transfers    the dialogs the windows above share: programming, configuration and
//                    message-panel read-back, the export of device images and the name of a
//                    new configuration.
// A folder includes only the folders beneath it (tests/layout/check_includes.py says which).
#pragma once
