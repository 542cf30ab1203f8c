// Text on screens with one, one and a half and two pixels to a window pixel (tests/view.cmake
// runs it at each): captions drawn through another size of their face, and the welcome slide's
// letters moved onto whole screen pixels, land where text drawn plainly would.
#include "shell/welcome_slide.h"
#include "view/fonts.h"
#include "view/stored_picture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cstdlib>

namespace {

qreal screenRatio() { return qApp->devicePixelRatio(); }

QImage blank(QSize logical)
{
    QImage image(logical * screenRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(screenRatio());
    image.fill(Qt::white);
    return image;
}

// The box of pixels that differ between two images of one size, in screen pixels.
QRect inkBetween(const QImage& a, const QImage& b)
{
    QRect ink;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

bool within(const QRect& a, const QRect& b, int slack)
{
    return std::abs(a.left() - b.left()) <= slack && std::abs(a.right() - b.right()) <= slack
        && std::abs(a.top() - b.top()) <= slack && std::abs(a.bottom() - b.bottom()) <= slack;
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 to %3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

} // namespace

class TestTextAtScale : public QObject {
    Q_OBJECT

private slots:
    // The main window's captions, each in its button's box.
    void captionsLandWhereTheirOwnSizeDrawsThem_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("usualSize");
        QTest::newRow("Mute") << "Times New Roman" << 9.0 << "Mute" << QSize(79, 15) << false;
        QTest::newRow("Start") << "Times New Roman" << 14.25 << "Start" << QSize(81, 41) << false;
        QTest::newRow("Close") << "Times New Roman" << 15.75 << "Close" << QSize(396, 25) << false;
        QTest::newRow("New Game") << "Times New Roman" << 12.0 << "New Game" << QSize(102, 17) << true;
        QTest::newRow("Best Times") << "MS Sans Serif" << 8.25 << "Best Times" << QSize(81, 15) << true;
    }
    void captionsLandWhereTheirOwnSizeDrawsThem()
    {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(QString, caption);
        QFETCH(QSize, box);
        QFETCH(bool, usualSize);
        const QFont font = fonts::named(family, points, true);
        const QRect inner(QPoint(1, 1), box - QSize(2, 2));

        QImage plain = blank(box), shared = blank(box);
        {
            QPainter p(&plain);
            p.setFont(font);
            p.drawText(inner, Qt::AlignCenter, caption);
        }
        {
            QPainter p(&shared);
            fonts::drawText(p, inner, Qt::AlignCenter, caption, font);
        }
        // At one pixel to one, and at the size a face is drawn in anyway, nothing changes.
        if (screenRatio() == 1 || usualSize) {
            QCOMPARE(shared, plain);
            return;
        }
        // The same outlines, placed to within a screen pixel.
        const QImage white = blank(box);
        const QRect plainInk = inkBetween(plain, white), sharedInk = inkBetween(shared, white);
        QVERIFY(!plainInk.isEmpty());
        QVERIFY2(within(sharedInk, plainInk, 1), qPrintable(describe(sharedInk) + " against " + describe(plainInk)));
        // Letters moved by a whole pixel would differ by about their ink's full weight.
        long difference = 0, ink = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                difference += std::abs(qGray(plain.pixel(x, y)) - qGray(shared.pixel(x, y)));
                ink += 255 - qGray(plain.pixel(x, y));
            }
        QVERIFY2(difference * 4 < ink, qPrintable(QStringLiteral("%1 of %2").arg(difference).arg(ink)));
    }

    // The paragraph's letters lie where its lines were laid out, the title's picture apart.
    void welcomeSlideLettersStandWhereLaidOut()
    {
        const QSize slide(800, 600);
        QImage drawn = blank(slide), paper = blank(slide);
        QRectF paragraph;
        {
            QPainter p(&drawn);
            paragraph = paintWelcomeSlide(p, slide, QRect(QPoint(0, 0), slide));
        }
        const qreal r = screenRatio();
        {
            QPainter p(&paper);
            p.fillRect(QRect(QPoint(0, 0), slide), QBrush(storedPicture(QStringLiteral("paper.bmp"), r)));
        }
        const QRect laidOut = QRectF(paragraph.topLeft() * r, paragraph.size() * r).toAlignedRect();
        // Some way above and below the paragraph, short of the title.
        const QRect band(0, laidOut.top() - qRound(20 * r), drawn.width(), laidOut.height() + qRound(40 * r));
        const QRect ink = inkBetween(drawn.copy(band), paper.copy(band)).translated(band.topLeft());
        // The letters' side bearings and the font's line gap keep the ink a little inside.
        const int bearing = qCeil(3 * r);
        QVERIFY2(laidOut.adjusted(-1, -1, 1, 1).contains(ink), qPrintable(describe(ink) + " in " + describe(laidOut)));
        QVERIFY2(ink.left() - laidOut.left() <= bearing && laidOut.right() - ink.right() <= bearing,
                 qPrintable(describe(ink) + " across " + describe(laidOut)));
    }
};

QTEST_MAIN(TestTextAtScale)
#include "test_text_at_scale.moc"
