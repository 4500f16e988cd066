// Pictures of the windows, read from the folders beside the program. A picture is read by
// its content, whatever its extension says; a missing or unreadable file gives a null
// pixmap and the caller leaves its control empty.
#pragma once

#include <QPixmap>
#include <QString>

namespace apppictures {

// `relative` uses the documented form ("Images\\Icons\\Add.bmp").
QString CheminProgramme(const QString& relative);
QPixmap Charge(const QString& relative);
// Reads any file by content; null when it is not a readable picture.
QPixmap ChargeFichier(const QString& path);

} // namespace apppictures
