/*
 * Turns program-folder relative paths into full paths, reads pictures by their content into
 * pixmaps, and checks that a name from data is a bare file name before it is joined to a folder.
 */
#include "Pictures.h"

#include "ProgramFolder.h"

#include <QFileInfo>
#include <QImageReader>

QString ProgramFile(const std::string& relative)
{
    return QString::fromStdString(ProgramPath(relative));
}

QPixmap LoadPictureFile(const QString& path)
{
    // A directory or a missing path gives a null pixmap before any reader opens it.
    if (!QFileInfo(path).isFile())
        return QPixmap();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(image);
}

QPixmap LoadProgramPicture(const std::string& relative)
{
    return LoadPictureFile(ProgramFile(relative));
}

bool IsPlainFileName(const std::string& name)
{
    // "." and ".." name a folder, not a file inside it.
    if (name.empty() || name == "." || name == "..")
        return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos
        && name.find('\0') == std::string::npos;
}

bool IsPlainFileName(const QString& name)
{
    // toStdString gives UTF-8, so the same byte checks apply.
    return IsPlainFileName(name.toStdString());
}
