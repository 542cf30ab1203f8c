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
    // Naming the format spares the reader from probing every format it knows.
    QImage image = name.endsWith(QLatin1String(".bmp")) ? bitmap_file::decode(bytes) : QImage::fromData(bytes, "PNG");
    decoded.insert(name, image);
    return image;
}

QIcon programIcon()
{
    return QIcon(QPixmap::fromImage(storedPicture(QStringLiteral("icon32.png"))));
}
