// Pictures of the program folder. A picture is recognised by its content, whatever its
// extension (a ".trm" key picture is a BMP read in place); a missing or unreadable picture
// gives a null pixmap and the caller leaves its control empty.
#pragma once

#include <QPixmap>
#include <QString>

#include <string>

// Full path of a documented relative path such as "Images\Icons\Ok.bmp".
QString ProgramFile(const std::string& relative);

// Reads a picture file by content; null when the file is missing or not a picture.
QPixmap LoadPictureFile(const QString& path);
// Same, from the program folder.
QPixmap LoadProgramPicture(const std::string& relative);

// True for a plain file name: not empty, no '/' or '\', not "." or "..". A picture name
// that comes from a data file must pass before it is joined to a folder.
bool IsPlainFileName(const std::string& name);
bool IsPlainFileName(const QString& name);
