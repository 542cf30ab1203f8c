// The paper under the windows: drawn as a brush of it would be, and, kept inside the program,
// let go once drawn and read again whole.
#include "view/program_pages.h"
#include "view/stored_picture.h"
#include "view/tiled_picture.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// How many of the pages under the picture's pixels this process holds in memory now (bit 63
// of each page's entry in /proc/self/pagemap); all of them when that cannot be read.
int residentPages(const QImage& picture)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(picture.constBits()) / page;
    const auto last = (reinterpret_cast<std::uintptr_t>(picture.constBits()) + picture.sizeInBytes() - 1) / page;
    const int pages = int(last - first + 1);
    const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return pages;
    std::vector<std::uint64_t> entries(pages);
    const auto bytes = ssize_t(entries.size() * sizeof(std::uint64_t));
    const bool read = pread(fd, entries.data(), size_t(bytes), off_t(first * sizeof(std::uint64_t))) == bytes;
    close(fd);
    if (!read)
        return pages;
    return int(std::count_if(entries.begin(), entries.end(), [](std::uint64_t e) { return (e >> 63) != 0; }));
}

// A picture with no two neighbouring pixels alike and no two rows alike, so that a row or
// column out of place shows.
QImage pattern(QSize size, int scale)
{
    QImage picture(size * scale, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 13 + x * 3) % 256, (x ^ y) % 256));
    picture.setDevicePixelRatio(scale);
    return picture;
}

// A screen image of `size` window pixels at `ratio` screen pixels to a window pixel, painted by
// `paint` through a painter moved by `offset`.
template <typename Paint>
QImage screen(QSize size, qreal ratio, QPointF offset, Paint paint)
{
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter p(&image);
    p.translate(offset);
    paint(p);
    return image;
}

// What a brush of the picture puts there, where the paint was exposed.
QImage asBrush(QSize size, qreal ratio, QPointF offset, const QImage& picture, const QRect& exposed)
{
    return screen(size, ratio, offset, [&](QPainter& p) {
        p.setClipRect(exposed);
        if (picture.devicePixelRatio() > ratio)
            p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.fillRect(QRect(QPoint(0, 0), size), QBrush(picture));
    });
}

QImage asTiles(QSize size, qreal ratio, QPointF offset, const QImage& picture, const QRect& exposed)
{
    return screen(size, ratio, offset, [&](QPainter& p) {
        if (picture.devicePixelRatio() > ratio)
            p.setRenderHint(QPainter::SmoothPixmapTransform);
        paintTiled(p, size, picture, exposed);
    });
}

} // namespace

class TestTiledPicture : public QObject {
    Q_OBJECT

private slots:
    void paintsWhatABrushPaints_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("pictureScale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QRect>("exposed");

        // A tile of 50 x 150 window pixels: more than one band of rows at either scale.
        const QSize area(130, 400);
        const QRect all(QPoint(0, 0), area);
        QTest::newRow("one to one, whole") << 1.0 << 1 << area << QPointF() << all;
        QTest::newRow("one to one, part across the tiles' seams") << 1.0 << 1 << area << QPointF()
                                                                   << QRect(37, 61, 50, 170);
        QTest::newRow("two to one, whole") << 2.0 << 2 << area << QPointF() << all;
        QTest::newRow("two to one, part across the tiles' seams") << 2.0 << 2 << area << QPointF()
                                                                   << QRect(37, 61, 50, 170);
        QTest::newRow("two to one, moved as a child window is") << 2.0 << 2 << area << QPointF(3, 5) << all;
        QTest::newRow("two to one, moved half a window pixel") << 2.0 << 2 << area << QPointF(0.5, 1.5) << all;
        QTest::newRow("two to one, smaller than a tile") << 2.0 << 2 << QSize(20, 30) << QPointF() << QRect(0, 0, 20, 30);
        QTest::newRow("picture at one, screen at two") << 2.0 << 1 << area << QPointF() << all;
        QTest::newRow("one and a half, scaled down") << 1.5 << 2 << area << QPointF() << all;
        QTest::newRow("two to one, nothing exposed") << 2.0 << 2 << area << QPointF() << QRect(200, 0, 10, 10);
    }

    void paintsWhatABrushPaints()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, pictureScale);
        QFETCH(QSize, size);
        QFETCH(QPointF, offset);
        QFETCH(QRect, exposed);
        const QImage picture = pattern(QSize(50, 150), pictureScale);
        const QImage before = picture.copy();

        QCOMPARE(asTiles(size, ratio, offset, picture, exposed), asBrush(size, ratio, offset, picture, exposed));
        // A picture held anywhere but in the program's own data is left as it was.
        QCOMPARE(picture, before);
    }

    void storedPaperIsLetGoOnceDrawnAndReadAgainWhole_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("one") << 1.0;
        QTest::newRow("two") << 2.0;
    }

    void storedPaperIsLetGoOnceDrawnAndReadAgainWhole()
    {
        QFETCH(qreal, ratio);
        const QImage paper = storedPicture(QStringLiteral("paper.bmp"), ratio);
        QCOMPARE(paper.devicePixelRatio(), ratio);
        // The same pixels held on the heap, which nothing lets go.
        QImage onHeap = paper.copy();
        onHeap.setDevicePixelRatio(ratio);
        // The welcome window's size, larger than the paper.
        const QSize window(800, 600);
        const QRect all(QPoint(0, 0), window);

        const QImage first = asTiles(window, ratio, QPointF(), paper, all);
        QCOMPARE(residentPages(paper), 0);
        QCOMPARE(asTiles(window, ratio, QPointF(), paper, all), first);
        QCOMPARE(first, asBrush(window, ratio, QPointF(), onHeap, all));
        QCOMPARE(paper, onHeap);
    }

    void onlyTheProgramsOwnReadOnlyPagesAreLetGo()
    {
        static const char text[] = "kept inside the program";
        static char written[8192] = "changed since the program started";
        written[4096] = 'x';
        QByteArray onHeap(3 * 4096, 'h');

        releaseProgramPages(written, sizeof written);
        releaseProgramPages(onHeap.constData(), onHeap.size());
        releaseProgramPages(text, sizeof text);
        QCOMPARE(QByteArray(written), QByteArray("changed since the program started"));
        QCOMPARE(written[4096], 'x');
        QCOMPARE(onHeap, QByteArray(3 * 4096, 'h'));
        QCOMPARE(QByteArray(text), QByteArray("kept inside the program"));
    }
};

QTEST_MAIN(TestTiledPicture)
#include "test_tiled_picture.moc"
