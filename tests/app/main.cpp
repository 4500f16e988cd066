// Window tests: the real windows, off screen, driven with QTest.
#include "EditorFrameList.h"
#include "QtrApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QtrApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zevu QTR 2009"));
    // The editor's frames, registered at start as the program registers them.
    EnregistreFramesProgramme();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
