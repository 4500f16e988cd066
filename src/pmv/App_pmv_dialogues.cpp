/*
 * Base for the borderless panel dialogs. It draws its tile picture over a white background and
 * closes only through its confirm and cancel areas. ImgClick raises closing_ around accept or
 * reject, and the reject and closeEvent overrides check that flag, so Escape and window-close
 * requests are ignored.
 */
#include "App_pmv_dialogues.h"

#include <QCloseEvent>

using namespace pmvdialogues;

TDlgTuilePmv::TDlgTuilePmv(QWidget* owner, const char* tuile)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), tuile_(tuile)
{
    FondBlanc(this);
}

void TDlgTuilePmv::CreeZones()
{
    ImgValid = Zone(this, "ImgValid", 285, 190);
    ImgCancel = Zone(this, "ImgCancel", 335, 190);
    connect(ImgValid, &TImage::clicked, this, [this] { ImgClick(ImgValid); });
    connect(ImgCancel, &TImage::clicked, this, [this] { ImgClick(ImgCancel); });
}

void TDlgTuilePmv::ImgClick(TImage* image)
{
    // AvantFermeture runs before the result is set, while the dialog is still open.
    AvantFermeture();
    closing_ = true;
    if (image == ImgValid)
        accept();
    else
        reject();
    // Cleared again so that any later close request is refused.
    closing_ = false;
}

void TDlgTuilePmv::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    PeintTuiles(this, tuile_);
}

void TDlgTuilePmv::reject()
{
    if (closing_)
        QDialog::reject();
}

void TDlgTuilePmv::closeEvent(QCloseEvent* event)
{
    // No close box: only the confirm and cancel areas close it.
    if (!closing_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
