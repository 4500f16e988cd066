// The layout of the module pages (drawing area, labels, key pictures, lines), read from the
// table the program and the picture script share (PrintSlots.inc).
#pragma once

#include "PrintPage.h"

#include <QRectF>
#include <QString>

#include <vector>

struct TSlotLayout {
    TElementKind kind = TElementKind::Label;
    QString nom;
    QRectF box;
    TPrintFont font;
    QColor colour = Qt::black;
    Qt::Alignment align = Qt::AlignLeft;
    bool stretch = false;
    QString texte; // design text (dimension figures)
};

struct TPageLayout {
    QString cle;    // page key: the page is "QR_" + cle
    QString dessin; // drawing file in "Images\Print\"
    QString image;  // the picture that shows it
    QRectF zone;
    bool etire = false;
    std::vector<TSlotLayout> elements;
};

// Every module page, in the table's order. A malformed table is a programming error and
// throws std::logic_error naming the line.
const std::vector<TPageLayout>& PrintLayout();
std::vector<TPageLayout> ParsePrintLayout(const QString& table);
