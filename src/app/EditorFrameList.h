// The program's list of editor frames (EditorFrameList.cpp). The program hands it to the
// frame registry when it starts, before any editor window opens; registering again puts
// every entry of the list back.
#pragma once

void EnregistreFramesProgramme();
