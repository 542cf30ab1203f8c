// Picture boxes on a screen with more than one pixel to a window pixel: run at QT_SCALE_FACTOR=2
// and at 1.5 (tests/controls.cmake).
#include "bitmap_fixture.h"
#include "stderr_capture.h"
#include "window_fixture.h"

#include "view/picture_names.h"
#include "view/stored_picture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace tessaro;

namespace {

qreal screenRatio() { return qApp->devicePixelRatio(); }
bool twoToOne() { return qFuzzyCompare(screenRatio(), 2.0); }

// The file's pixels, whatever ratio its name makes the reader give it.
QImage gameFile(const QString& name)
{
    QImage image(QDir(qEnvironmentVariable("TESSARO_GAME_DIR")).filePath(name));
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

QString doubled(const QString& name) { return QString::fromStdString(doubleSizeName(name.toStdString())); }

// What the box shows, in screen pixels.
QImage shown(QWidget* box)
{
    QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// Black and white in one-pixel squares: any smoothing shows as grey.
QImage checkerboard(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

void save(const QImage& image, const QString& name) { QVERIFY(image.save(name, "BMP")); }

} // namespace

class TestPictureBoxScaled : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Runs `action` in a folder of its own, as the game runs in its game folder.
    void inOwnFolder(const std::function<void()>& action)
    {
        const QString before = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        action();
        QDir::setCurrent(before);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(screenRatio() > 1, "run with QT_SCALE_FACTOR above 1");
        QVERIFY(m_dir.isValid());
    }

    // The block as the start pose leaves it: every box reads the picture drawn at twice the
    // size and shows it as it is, pixel for pixel, where the screen has two pixels to one.
    void blockBoxesShowTheirDoubleSizeFiles()
    {
        GameWindow g;
        showWindow(g.window);
        LoadLog log(g.window);
        g.game().newGame();
        const QStringList reads = log.take();
        QCOMPARE(reads.size(), BlockBoxCount);
        Board start;
        start.reset();
        for (int i = 0; i < BlockBoxCount; ++i) {
            const BlockBox b = StartPoseLoadOrder[size_t(i)];
            PictureBox* box = g.box(QString::fromLatin1(placeOf(b).name));
            const QString file = doubled(QString::fromStdString(blockPictureName(start, b)));
            QCOMPARE(reads[i], box->objectName() + "=" + file);
            QCOMPARE(box->pictureName(), file);
            QCOMPARE(box->picture().devicePixelRatio(), 2.0);
            if (!twoToOne() || box->borderStyle() != 0) // the fronts' border lies over the picture
                continue;
            const QImage expected = gameFile(file);
            QCOMPARE(shown(box), expected.copy(QRect(QPoint(0, 0), box->size() * 2)));
        }
    }

    // Stored pictures and the paper under everything follow the same rule.
    void storedPicturesAreTheDoubleSizeOnes()
    {
        if (!twoToOne())
            QSKIP("pixel for pixel only at two screen pixels to one");
        GameWindow g;
        showWindow(g.window);
        PictureBox* up1 = g.arrow(TurnCommand::up1);
        QCOMPARE(up1->size(), QSize(73, 39));
        QImage arrow = storedPicture("arrow_up.bmp", 2).convertToFormat(QImage::Format_RGB32);
        arrow.setDevicePixelRatio(1);
        QCOMPARE(shown(up1), arrow);
        const QImage paper = storedPicture("paper.bmp", 2).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(paper.size(), QSize(1440, 1080));
        const QImage background = shown(g.box("backgame"));
        for (QPoint at : {QPoint(10, 10), QPoint(700, 500), QPoint(1500, 1100)})
            QCOMPARE(background.pixel(at), paper.pixel(at.x() % paper.width(), at.y() % paper.height()));
    }

    // A picture drawn at twice the size that cannot be had leaves the box reading the picture
    // of the window's size, as a screen of one pixel to one would, and nothing said about it.
    void aMissingOrUnusableDoubleSizeFileFallsBackSilently_data()
    {
        QTest::addColumn<QByteArray>("twiceTheSize"); // empty: no such file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a bitmap") << QByteArray("GIF89a, not a bitmap");
        QByteArray truncated;
        {
            QBuffer buffer(&truncated);
            buffer.open(QIODevice::WriteOnly);
            checkerboard({120, 60}).save(&buffer, "BMP");
        }
        truncated.chop(500);
        QTest::newRow("truncated") << truncated;
        QTest::newRow("wider than twice the window") << runLengthBitmap(2 * 792 + 1, 2 * 573);
    }
    void aMissingOrUnusableDoubleSizeFileFallsBackSilently()
    {
        QFETCH(QByteArray, twiceTheSize);
        inOwnFolder([&] {
            QFile::remove("dl3@2x.bmp");
            if (!twiceTheSize.isEmpty())
                write("dl3@2x.bmp", twiceTheSize);
            write("dl3.bmp", bitmapBytes({60, 30}, Qt::yellow));

            PictureFolder pictures;

            PictureBox box("demortarrow");
            box.setSizing(PictureBox::Sizing::Fit);
            QStringList reads;
            QObject::connect(&pictures, &PictureFolder::fileRead, [&](const PictureBox*, const QString& file) { reads << file; });
            bool loaded = false;
            const QString said = stderrOf([&] { loaded = pictures.load(&box, "dl3.bmp"); });
            QVERIFY(loaded);
            QCOMPARE(said, QString());
            QCOMPARE(reads, (QStringList{"dl3@2x.bmp", "dl3.bmp"}));
            QCOMPARE(box.pictureName(), QString("dl3.bmp"));
            QCOMPARE(box.picture().devicePixelRatio(), 1.0);
            QCOMPARE(box.size(), QSize(60, 30));

            // Neither to be had: one line, naming the file the game asked for.
            QFile::remove("dl3.bmp");
            const QString failed = stderrOf([&] { loaded = pictures.load(&box, "dl3.bmp"); });
            QVERIFY(!loaded);
            QCOMPARE(failed.count('\n'), 1);
            QVERIFY2(failed.contains("dl3.bmp") && !failed.contains("@2x"), qPrintable(failed));
        });
    }

    // A picture drawn at twice the size may be up to twice the window's size either way.
    void aDoubleSizePictureMayBeTwiceTheWindow()
    {
        inOwnFolder([&] {
            write("paper@2x.bmp", runLengthBitmap(2 * 792, 2 * 573));
            PictureFolder pictures;
            PictureBox box("backgame");
            box.resize(792, 573);
            QVERIFY(pictures.load(&box, "paper.bmp"));
            QCOMPARE(box.pictureName(), QString("paper@2x.bmp"));
            QCOMPARE(box.picture().deviceIndependentSize(), QSizeF(792, 573));
        });
    }

    // A box that fits its picture takes the picture's size in window pixels; at a ratio between
    // one and two the larger picture is made smaller smoothly, at two it is shown as it is.
    void doubleSizePicturesKeepTheBoxSizeAndAreScaledSmoothly()
    {
        inOwnFolder([&] {
            save(checkerboard({120, 60}), "dd2@2x.bmp");
            PictureFolder pictures;
            PictureBox box("demuparrow");
            box.setSizing(PictureBox::Sizing::Fit);
            box.resize(10, 10);
            QVERIFY(pictures.load(&box, "dd2.bmp"));
            QCOMPARE(box.pictureName(), QString("dd2@2x.bmp"));
            QCOMPARE(box.size(), QSize(60, 30));

            const QImage screen = shown(&box);
            int grey = 0, total = 0;
            for (int y = 2; y < screen.height() - 2; ++y)
                for (int x = 2; x < screen.width() - 2; ++x, ++total) {
                    const int v = qGray(screen.pixel(x, y));
                    grey += v > 40 && v < 215;
                }
            if (twoToOne())
                QCOMPARE(screen, checkerboard({120, 60}));
            else
                QVERIFY2(grey > total * 9 / 10, qPrintable(QStringLiteral("%1 of %2 pixels grey").arg(grey).arg(total)));
        });
    }
};

QTEST_MAIN(TestPictureBoxScaled)
#include "test_picture_box_scaled.moc"
