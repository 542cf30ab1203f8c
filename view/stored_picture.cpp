#include "view/stored_picture.h"

#include "view/bitmap_file.h"

#include <QHash>
#include <QResource>

QImage storedPicture(const QString& name)
{
    // The paper texture alone serves the welcome slide and the main window; each arrow
    // picture serves three arrows.
    static QHash<QString, QImage> decoded;
    const auto found = decoded.constFind(name);
    if (found != decoded.constEnd())
        return *found;
    const QResource resource(QStringLiteral(":/art/") + name);
    const QByteArray bytes = resource.uncompressedData();
    QImage image = name.endsWith(QLatin1String(".bmp")) ? bitmap_file::decode(bytes) : QImage::fromData(bytes);
    decoded.insert(name, image);
    return image;
}
