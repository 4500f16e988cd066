/*
 * Thin wrappers that turn Qt strings into calls to the program's picture and folder helpers.
 */
#include "AppPictures.h"

#include "Pictures.h"

namespace apppictures {

QString CheminProgramme(const QString& relative)
{
    return ProgramFile(relative.toStdString());
}

QPixmap ChargeFichier(const QString& path)
{
    return LoadPictureFile(path);
}

QPixmap Charge(const QString& relative)
{
    return LoadProgramPicture(relative.toStdString());
}

} // namespace apppictures
