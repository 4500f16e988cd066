#include "AppPictures.h"

#include "ProgramFolder.h"

#include <QFileInfo>
#include <QImageReader>

namespace apppictures {

QString CheminProgramme(const QString& relative)
{
    return QString::fromStdString(ProgramPath(relative.toStdString()));
}

QPixmap ChargeFichier(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image);
}

QPixmap Charge(const QString& relative)
{
    return ChargeFichier(CheminProgramme(relative));
}

} // namespace apppictures
