/*
 * A file-wide pointer holds the chooser in force; while it is null a chooser that always cancels
 * answers, and InstallPrintDialogChooser points it at one function-static chooser that asks
 * through QPrintDialog.
 */
#include "PrinterChoice.h"

#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

class CancelChooser : public IPrinterChooser {
public:
    bool ChoosePrinter(QPrinter&, QWidget*) override { return false; }
};

class DialogChooser : public IPrinterChooser {
public:
    bool ChoosePrinter(QPrinter& printer, QWidget* parent) override
    {
        QPrintDialog dialog(&printer, parent);
        // True only when the user confirms; closing or cancelling the dialog gives false.
        return dialog.exec() == QDialog::Accepted;
    }
};

CancelChooser defaultChooser;
IPrinterChooser* current = nullptr;

} // namespace

IPrinterChooser& PrinterChooser()
{
    return current != nullptr ? *current : defaultChooser;
}

IPrinterChooser* SetPrinterChooser(IPrinterChooser* chooser)
{
    IPrinterChooser* previous = current;
    current = chooser;
    return previous;
}

void InstallPrintDialogChooser()
{
    static DialogChooser dialog;
    SetPrinterChooser(&dialog);
}
