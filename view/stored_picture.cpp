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
    // The pictures are stored laid out as they are held in memory, so the program shows them
    // straight from its own image; anything else is decoded.
    QImage image;
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        image = bitmap_file::inPlace(resource.data(), resource.size());
    if (image.isNull())
        image = bitmap_file::decode(resource.uncompressedData(), bitmap_file::LargestStored);
    decoded.insert(name, image);
    return image;
}

QIcon programIcon()
{
    return QIcon(QPixmap::fromImage(storedPicture(QStringLiteral("icon32.bmp"))));
}
