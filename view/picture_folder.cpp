#include "view/picture_folder.h"

#include "controls/picture_box.h"
#include "files/regular_file.h"
#include "view/bitmap_file.h"
#include "view/picture_names.h"

#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

// A bitmap from the working directory, refused when it could not be one of the game's
// pictures: anything but a regular file, or larger than the game's window.
QImage readBitmap(const QString& fileName, QSize largest, QString* whyNot)
{
    using tessaro::FileRead;
    const FileRead file = tessaro::readRegularFile(QFile::encodeName(fileName).toStdString(),
                                                   std::size_t(bitmap_file::largestFile(largest)),
                                                   tessaro::PastTheLimit::refuse);
    switch (file.outcome) {
    case FileRead::Outcome::read:
        // Read in place: the decoded picture keeps nothing of these bytes.
        return bitmap_file::decode(QByteArray::fromRawData(file.bytes.data(), qsizetype(file.bytes.size())),
                                   largest, whyNot);
    case FileRead::Outcome::notAFile:
        *whyNot = QStringLiteral("not a regular file");
        break;
    case FileRead::Outcome::tooLarge:
        *whyNot = QStringLiteral("larger than the game's window");
        break;
    case FileRead::Outcome::missing:
    case FileRead::Outcome::failed:
        *whyNot = QString::fromLocal8Bit(std::strerror(file.error));
        break;
    }
    return {};
}

bool showsFaces(const QString& fileName)
{
    return tessaro::hasMarkedTwin(fileName.toStdString());
}

} // namespace

PictureFolder::PictureFolder(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("pictures"));
}

bool PictureFolder::load(PictureBox* box, const QString& fileName)
{
    QString readName;
    // A marked twin that is missing or cannot be used gives way to the picture itself, silently:
    // a player's own picture, for one, has no twin.
    if (m_marksShown && showsFaces(fileName)) {
        QString whyNot;
        const QString marked = QString::fromStdString(tessaro::markedName(fileName.toStdString()));
        if (const QImage image = readForScreen(box, marked, &readName, &whyNot); !image.isNull()) {
            box->setPicture(image, readName, fileName);
            return true;
        }
    }
    QString whyNot;
    const QImage image = readForScreen(box, fileName, &readName, &whyNot);
    if (image.isNull())
        std::fprintf(stderr, "tessaro: cannot show picture %s: %s\n", qPrintable(fileName), qPrintable(whyNot));
    box->setPicture(image, readName, fileName);
    return !image.isNull();
}

QImage PictureFolder::readForScreen(const PictureBox* box, const QString& fileName, QString* readName,
                                    QString* whyNot)
{
    // A screen with more pixels than the window takes the picture drawn at twice the size,
    // where there is one; without it the picture of the window's size does, as it always has.
    if (box->devicePixelRatioF() > 1) {
        const QString doubled = QString::fromStdString(tessaro::doubleSizeName(fileName.toStdString()));
        QString unused;
        *readName = doubled;
        if (QImage image = read(box, doubled, 2, &unused); !image.isNull())
            return image;
    }
    *readName = fileName;
    return read(box, fileName, 1, whyNot);
}

QImage PictureFolder::read(const PictureBox* box, const QString& fileName, int scale, QString* whyNot)
{
    emit fileRead(box, fileName);
    QImage image = readBitmap(fileName, bitmap_file::largestPicture(scale), whyNot);
    // Its pixels are that many to a window pixel either way.
    image.setDevicePixelRatio(scale);
    return image;
}

void PictureFolder::setMarksShown(bool shown)
{
    m_marksShown = shown;
}

void PictureFolder::reload(PictureBox* box)
{
    if (showsFaces(box->requestedName()))
        load(box, box->requestedName());
}
