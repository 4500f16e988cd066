// The printer of a connection-sheet run is asked for through this interface, as message
// boxes go through the prompt interface: the program installs the print dialog, tests
// install a chooser that answers with a PDF file or cancels.
#pragma once

class QPrinter;
class QWidget;

class IPrinterChooser {
public:
    virtual ~IPrinterChooser() = default;
    // Sets the chosen printer on `printer`; false when the user cancels.
    virtual bool ChoosePrinter(QPrinter& printer, QWidget* parent) = 0;
};

// The chooser in force. Until the program installs the print dialog, every choice is
// cancelled, so nothing is printed by accident.
IPrinterChooser& PrinterChooser();
// Installs `chooser` (not owned; null restores the default) and answers the previous one.
IPrinterChooser* SetPrinterChooser(IPrinterChooser* chooser);
// Installs the standard print dialog (the program does it at start-up).
void InstallPrintDialogChooser();

class ScopedPrinterChooser {
public:
    explicit ScopedPrinterChooser(IPrinterChooser* c) : previous_(SetPrinterChooser(c)) {}
    ~ScopedPrinterChooser() { SetPrinterChooser(previous_); }
    ScopedPrinterChooser(const ScopedPrinterChooser&) = delete;
    ScopedPrinterChooser& operator=(const ScopedPrinterChooser&) = delete;

private:
    IPrinterChooser* previous_;
};
