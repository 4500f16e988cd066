#include "App_Dlg_Start.h"
#include "EditorFrameList.h"
#include "PrinterChoice.h"
#include "QtPrompt.h"
#include "QtrApplication.h"

#include <exception>
#include <memory>

int main(int argc, char* argv[])
{
    QtrApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zevu QTR 2009"));
    InstallQtPrompt();
    InstallPrintDialogChooser();
    EnregistreFramesProgramme();
    try {
        // A file named on the command line is edited before the home window first shows.
        auto home = std::make_unique<TAPP_Dlg_Start>(QApplication::arguments().mid(1));
        home->show();
        QApplication::exec();
    } catch (const std::exception& e) {
        QtrApplication::ShowException(e.what());
    } catch (...) {
        QtrApplication::ShowException(std::string());
    }
    return 0;
}
