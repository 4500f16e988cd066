#include "QtPrompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace {

QString Q(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string S(const QString& s)
{
    return s.toUtf8().toStdString();
}

QPointer<QWidget>& ParentImpose()
{
    static QPointer<QWidget> parent;
    return parent;
}

QWidget* ParentWindow()
{
    if (QWidget* impose = ParentImpose())
        return impose;
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr)
        w = QApplication::activeWindow();
    return w;
}

// A window of the program the user can see (the hints that follow the mouse aside).
bool UneFenetreVisible()
{
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    return std::any_of(fenetres.cbegin(), fenetres.cend(), [](const QWidget* w) {
        return w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup;
    });
}

QMessageBox::StandardButtons ButtonsOf(PromptButtons b)
{
    switch (b) {
    case PromptButtons::Ok: return QMessageBox::Ok;
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case PromptButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(PromptIcon i)
{
    switch (i) {
    case PromptIcon::None: return QMessageBox::NoIcon;
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

PromptAnswer AnswerOf(int button, PromptButtons asked)
{
    switch (button) {
    case QMessageBox::Ok: return PromptAnswer::Ok;
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Retry: return PromptAnswer::Retry;
    case QMessageBox::Abort: return PromptAnswer::Abort;
    case QMessageBox::Ignore: return PromptAnswer::Ignore;
    default: break;
    }
    // Closed by the window manager: the least committing answer of the box.
    switch (asked) {
    case PromptButtons::Ok: return PromptAnswer::Ok;
    case PromptButtons::YesNo: return PromptAnswer::No;
    case PromptButtons::AbortRetryIgnore: return PromptAnswer::Abort;
    default: return PromptAnswer::Cancel;
    }
}

// A text taller than the screen (a long list) would push the box's buttons off it: the
// text then scrolls inside the box, which keeps to three fifths of the screen's height.
void DefileSiTropHaut(QMessageBox& box)
{
    auto* texte = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grille = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* ecran = box.screen();
    if (texte == nullptr || grille == nullptr || ecran == nullptr)
        return;
    const int hauteur = ecran->availableGeometry().height() * 3 / 5;
    const int index = grille->indexOf(texte);
    if (texte->sizeHint().height() <= hauteur || index < 0)
        return;
    int ligne = 0, colonne = 0, lignes = 0, colonnes = 0;
    grille->getItemPosition(index, &ligne, &colonne, &lignes, &colonnes);
    grille->removeWidget(texte);
    auto* defil = new QScrollArea(&box);
    defil->setObjectName(QStringLiteral("DefilementMessage"));
    defil->setFrameShape(QFrame::NoFrame);
    defil->setWidgetResizable(true);
    defil->setWidget(texte);
    defil->setFixedHeight(hauteur);
    defil->setMinimumWidth(texte->sizeHint().width() + defil->verticalScrollBar()->sizeHint().width());
    grille->addWidget(defil, ligne, colonne, lignes, colonnes);
}

} // namespace

PromptAnswer QtPrompt::Message(const std::string& text, const std::string& caption,
                               PromptButtons buttons, PromptIcon icon)
{
    QString title = Q(caption);
    if (title.isEmpty())
        title = QApplication::applicationName();
    QMessageBox box(IconOf(icon), title, Q(text), ButtonsOf(buttons), ParentWindow());
    DefileSiTropHaut(box);
    return AnswerOf(box.exec(), buttons);
}

void QtPrompt::Notice(const std::string& text, const std::string& caption, PromptIcon icon)
{
    // Once no window is shown the program is ending (its home window closed): a box shown
    // now would call the quit off and hold the program with nothing but the box on screen.
    if (!UneFenetreVisible())
        return;
    QString title = Q(caption);
    if (title.isEmpty())
        title = QApplication::applicationName();
    // Modal to its window as Message is, but shown without a loop of its own: the caller
    // returns at once and the box frees itself when closed.
    auto* box = new QMessageBox(IconOf(icon), title, Q(text), QMessageBox::Ok, ParentWindow());
    DefileSiTropHaut(*box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

std::string QtPrompt::OpenFileName(const std::string& title, const std::string& folder,
                                   const std::string& filter)
{
    return S(QFileDialog::getOpenFileName(ParentWindow(), Q(title), Q(folder), Q(filter)));
}

std::string QtPrompt::SaveFileName(const std::string& title, const std::string& folder,
                                   const std::string& filter, const std::string& defaultSuffix)
{
    QFileDialog dlg(ParentWindow(), Q(title), Q(folder), Q(filter));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(Q(defaultSuffix));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return S(dlg.selectedFiles().constFirst());
}

std::string QtPrompt::FolderName(const std::string& title, const std::string& folder)
{
    return S(QFileDialog::getExistingDirectory(ParentWindow(), Q(title), Q(folder)));
}

ScopedPromptParent::ScopedPromptParent(QWidget* window) : previous_(ParentImpose())
{
    ParentImpose() = window;
}

ScopedPromptParent::~ScopedPromptParent()
{
    ParentImpose() = previous_;
}

void InstallQtPrompt()
{
    static QtPrompt prompt;
    SetPrompt(&prompt);
}
