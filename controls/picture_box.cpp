#include "controls/picture_box.h"

#include "controls/accessibility.h"
#include "controls/box_border.h"
#include "shell/regular_file.h"
#include "view/bitmap_file.h"
#include "view/picture_names.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>

#include <cstdio>
#include <cstring>

namespace {
PictureBox::LoadObserver& loadObserver()
{
    static PictureBox::LoadObserver observer;
    return observer;
}

AccessibleKind readingOf(const QWidget* control)
{
    switch (static_cast<const PictureBox*>(control)->reading()) {
    case PictureBox::Reading::Button:
        return {QAccessible::Button, [](QWidget* box) { static_cast<PictureBox*>(box)->pressAsClick(); }};
    case PictureBox::Reading::Picture: return {QAccessible::Graphic};
    case PictureBox::Reading::Decoration: break;
    }
    // A filler: screen readers pass over one without a name.
    return {QAccessible::Client};
}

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
} // namespace

PictureBox::PictureBox(const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    static const bool readable = (readAs("PictureBox", readingOf), true);
    Q_UNUSED(readable);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setLoadObserver(LoadObserver observer)
{
    loadObserver() = std::move(observer);
}

void PictureBox::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void PictureBox::setBorderStyle(int style)
{
    if (m_borderStyle == style)
        return;
    m_borderStyle = style;
    update();
}

void PictureBox::setAppearance(int appearance)
{
    if (m_appearance == appearance)
        return;
    m_appearance = appearance;
    update();
}

bool PictureBox::loadPicture(const QString& fileName)
{
    m_requestedName = fileName;
    // A marked twin that is missing or cannot be used gives way to the picture itself, silently:
    // a player's own picture, for one, has no twin.
    if (m_marksShown && tessaro::hasMarkedTwin(fileName.toStdString())) {
        QString whyNot;
        const QString marked = QString::fromStdString(tessaro::markedName(fileName.toStdString()));
        if (const QImage image = readForScreen(marked, &whyNot); !image.isNull()) {
            showPicture(image);
            return true;
        }
    }
    QString whyNot;
    const QImage image = readForScreen(fileName, &whyNot);
    if (image.isNull()) {
        std::fprintf(stderr, "tessaro: cannot show picture %s: %s\n", qPrintable(fileName), qPrintable(whyNot));
        showPicture(QImage());
        return false;
    }
    showPicture(image);
    return true;
}

QImage PictureBox::readForScreen(const QString& fileName, QString* whyNot)
{
    // A screen with more pixels than the window takes the picture drawn at twice the size,
    // where there is one; without it the picture of the window's size does, as it always has.
    if (devicePixelRatioF() > 1) {
        const QString doubled = QString::fromStdString(tessaro::doubleSizeName(fileName.toStdString()));
        QString unused;
        if (QImage image = readPicture(doubled, 2, &unused); !image.isNull())
            return image;
    }
    return readPicture(fileName, 1, whyNot);
}

void PictureBox::setMarksShown(bool shown)
{
    if (m_marksShown == shown)
        return;
    m_marksShown = shown;
    if (!m_requestedName.isEmpty() && tessaro::hasMarkedTwin(m_requestedName.toStdString()))
        loadPicture(m_requestedName);
}

QImage PictureBox::readPicture(const QString& fileName, int scale, QString* whyNot)
{
    if (loadObserver())
        loadObserver()(this, fileName);
    m_pictureName = fileName;

    QImage image = readBitmap(fileName, bitmap_file::largestPicture(scale), whyNot);
    // Its pixels are that many to a window pixel either way.
    image.setDevicePixelRatio(scale);
    return image;
}

void PictureBox::setStoredPicture(const QImage& picture)
{
    m_pictureName.clear();
    m_requestedName.clear();
    showPicture(picture);
}

void PictureBox::setSizing(Sizing sizing)
{
    m_sizing = sizing;
    m_place = size();
}

void PictureBox::showPicture(const QImage& picture)
{
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    // A picture drawn at twice the size fits the box's usual size in window pixels; a larger
    // picture is clipped to the place rather than spread over the controls beside it.
    if (m_sizing == Sizing::Fit && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize().boundedTo(m_place));
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The back colour shows only where the picture does not reach.
    const bool covered = !m_picture.isNull()
                         && (m_sizing == Sizing::Tile
                             || QRectF(QPointF(0, 0), m_picture.deviceIndependentSize()).contains(QRectF(rect())));
    if (!covered)
        p.fillRect(rect(), m_backColor);
    if (!m_picture.isNull()) {
        // At 1.25, 1.5 or 1.75 screen pixels to a window pixel the picture drawn at twice the
        // size is made smaller, smoothly; one shown larger keeps its pixels as they are.
        if (m_picture.devicePixelRatio() > devicePixelRatioF())
            p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (m_sizing == Sizing::Tile)
            p.fillRect(rect(), QBrush(m_picture));
        else
            p.drawImage(0, 0, m_picture);
    }
    paintBoxBorder(p, rect(), m_borderStyle, m_appearance);
}

void PictureBox::pressAsClick()
{
    // Through the event system, so that whatever watches the player's clicks sees this one,
    // and a disabled box drops it as it drops the mouse's.
    const QPointF centre = QRectF(rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    event->accept();
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    emit mousePressed();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    emit mouseReleased();
    if (rect().contains(event->position().toPoint()) && isEnabled())
        emit clicked();
}
