#include "view/stored_picture.h"

#include "view/bitmap_file.h"
#include "view/picture_names.h"

#include <QGuiApplication>
#include <QHash>
#include <QResource>

namespace {

// The picture under that name, with `scale` of its pixels to a window pixel either way.
QImage read(const QString& name, int scale)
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
    image.setDevicePixelRatio(scale);
    decoded.insert(name, image);
    return image;
}

} // namespace

QImage storedPicture(const QString& name, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        const QImage doubled = read(QString::fromStdString(tessaro::doubleSizeName(name.toStdString())), 2);
        if (!doubled.isNull())
            return doubled;
    }
    return read(name, 1);
}

QIcon programIcon()
{
    const QString name = QStringLiteral("icon32.bmp");
    QIcon icon(QPixmap::fromImage(storedPicture(name)));
    // Title bars and task bars of a screen with more pixels take the larger drawing.
    if (qGuiApp->devicePixelRatio() > 1)
        icon.addPixmap(QPixmap::fromImage(storedPicture(name, qGuiApp->devicePixelRatio())));
    return icon;
}
