/*
 * Checks the game's art and sounds: bitmaps in the game folder, pictures stored as Qt resources,
 * and two WAV files. The helpers load a picture by name at scale 1 or at scale 2 (its double-size
 * file), and read a face colour back as a digit 1 to 6 from its hue alone. TestArt loads the paper
 * at both scales in initTestCase, which QTest runs before any test; every comparison with the
 * paper reads from it. The data functions fill rows through atBothScales, which adds each row once
 * per scale with the scale as the first column, so those data functions declare "scale" before
 * their other columns.
 */
#include "model/board.h"
#include "view/box_places.h"
#include "view/mark_painter.h"
#include "view/picture_layout.h"
#include "view/picture_names.h"
#include "view/slide_title.h"
#include "view/stored_picture.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QTest>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace tessaro;

namespace {

// The folder named by TESSARO_GAME_DIR, or the working directory when that variable is unset or
// empty.
QDir gameDir()
{
    const QByteArray env = qgetenv("TESSARO_GAME_DIR");
    return env.isEmpty() ? QDir::current() : QDir(QString::fromLocal8Bit(env));
}

QRect pixelRect(const BoxPlace& place)
{
    // Box places are kept in twips; toPixels turns them into window pixels, and the result is
    // copied field by field into a QRect.
    const PixelRect r = toPixels(place.twips);
    return QRect(r.x, r.y, r.width, r.height);
}

// The picture by its name, or at `scale` 2 the one drawn at twice the size beside it.
QImage picture(const std::string& name, int scale = 1)
{
    const std::string file = scale == 1 ? name : doubleSizeName(name);
    // The format is forced to "bmp" rather than guessed. A file that is missing or unreadable
    // reads as a null image, which the callers check with isNull.
    QImageReader reader(gameDir().filePath(QString::fromStdString(file)), "bmp");
    // Every picture is brought to RGB32 so that pixel values from different files, and from the
    // paper, compare equal when the colours are equal.
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

std::vector<std::string> allPictureNames()
{
    // Block pictures followed by inspector pictures; callers that compare this list with a folder
    // sort it first.
    std::vector<std::string> names = allBlockPictureNames();
    const std::vector<std::string> inspector = allInspectorPictureNames();
    names.insert(names.end(), inspector.begin(), inspector.end());
    return names;
}

// Returns the run of lowercase letters at the front of a file name, which selects the picture's
// expected size. For example, "ur21.bmp" gives "ur", "dur21.bmp" gives "dur" and "f4.bmp" gives
// "f".
QString prefixOf(const QString& name)
{
    int i = 0;
    while (i < name.size() && name[i].isLower())
        ++i;
    return name.left(i);
}

// Indexed by digit. Slot 0 holds an invalid colour and is never read, because digitOfHue loops
// from 1 to 6. Only the hue of each colour is compared.
const QColor Hues[7] = {QColor(), QColor(255, 0, 255), QColor(0, 0, 255), QColor(255, 0, 0),
                              QColor(128, 255, 128), QColor(255, 255, 0), QColor(128, 255, 255)};

// The digit whose colour a pixel shows in any lighting, or 0 when it is no face colour.
int digitOfHue(QColor c)
{
    // Greyish or dark pixels, such as edges, shadows or the paper, have no reliable hue, so they
    // count as no digit.
    if (c.hsvSaturationF() < 0.25 || c.valueF() < 0.3)
        return 0;
    for (int d = 1; d <= 6; ++d) {
        int diff = std::abs(c.hsvHue() - Hues[d].hsvHue());
        // Hue distance is taken around the circle: a hue of 358 against 0 gives 358, then min(358,
        // 2) = 2.
        diff = std::min(diff, 360 - diff);
        // The first digit within 6 degrees wins.
        if (diff <= 6)
            return d;
    }
    return 0;
}

} // namespace

// m_paper is indexed by scale, so only entries 1 and 2 are filled.
class TestArt : public QObject {
    Q_OBJECT

    QImage m_paper[3]; // by scale

    // The window's paper at a pixel of the screen of `scale` pixels to a window pixel.
    QRgb paperAt(int x, int y, int scale = 1) const
    {
        const QImage& paper = m_paper[scale];
        const int w = paper.width(), h = paper.height();
        // Wraps any coordinate, negative ones included, onto the paper so that it tiles. For x =
        // -1 and w = 720: -1 % 720 = -1, then +720 = 719, then % 720 = 719.
        return paper.pixel(((x % w) + w) % w, ((y % h) + h) % h);
    }

    // Each row once for the pictures of the window's size and once for those at twice it.
    template <typename Row>
    static void atBothScales(const char* name, Row row)
    {
        // A scale-2 row gets ", @2x" added to its name. The scale is streamed first, and `row`
        // then streams the remaining columns in the order the data function declared them.
        for (int scale : {1, 2})
            row(QTest::newRow(scale == 1 ? name : qPrintable(QStringLiteral("%1, @2x").arg(name))) << scale);
    }

private slots:
    void initTestCase()
    {
        // Paper at the window's size; paperAt and the paper comparisons depend on these exact
        // sizes.
        m_paper[1] = QImage(QStringLiteral(":/art/paper.bmp")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(m_paper[1].size(), QSize(720, 540));
        m_paper[2] = QImage(QStringLiteral(":/art/paper@2x.bmp")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(m_paper[2].size(), QSize(1440, 1080));
    }

    void everyPictureIsThereAtTheSizeOfItsBox()
    {
        // Expected sizes at scale 1, keyed by name prefix. An unknown prefix gets a default QSize,
        // which no readable image matches.
        const QHash<QString, QSize> sizes = {
            {"f", {75, 72}},  {"u", {75, 40}},  {"ur", {41, 40}},  {"r", {41, 72}},
            {"df", {59, 57}}, {"du", {59, 32}}, {"dr", {33, 57}},  {"dur", {33, 32}},
            {"dl", {60, 30}}, {"dd", {30, 60}}, {"drr", {60, 60}},
        };
        const std::vector<std::string> names = allPictureNames();
        // The two name lists together must hold exactly 181 pictures.
        QCOMPARE(names.size(), std::size_t(181));

        QStringList listed;
        for (const std::string& n : names) {
            const QString name = QString::fromStdString(n);
            for (int scale : {1, 2}) {
                // Collects the file names that are expected to exist, at both sizes, for the
                // folder comparison below.
                listed << QString::fromStdString(scale == 1 ? n : doubleSizeName(n));
                const QImage image = picture(n, scale);
                QVERIFY2(!image.isNull(), qPrintable(listed.last() + " is missing or not a readable bitmap"));
                // A double-size picture must be exactly twice the size of its prefix's entry in
                // both dimensions.
                QCOMPARE(image.size(), sizes.value(prefixOf(name)) * scale);
            }
        }
        // A misspelt picture would sit unused beside the missing one.
        QStringList present = gameDir().entryList({QStringLiteral("*.bmp")}, QDir::Files);
        present.sort();
        listed.sort();
        // Only plain files matching *.bmp in the game folder are listed. An extra or misspelt file
        // makes this comparison fail even though every listed picture loaded.
        QCOMPARE(present, listed);
    }

    // The pictures drawn at twice the size show the same at the same places, the paper
    // included: each point is the first of the four pixels that stand for it there.
    void facesShowTheColoursTheirNamesSpell_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("name");
        // The box name lets boxRect find where the picture lies on the window, so the paper under
        // it can be looked up.
        QTest::addColumn<QString>("box"); // where the picture is shown, for the paper under it
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<QList<int>>("digits"); // 0: the paper shows

        struct Row {
            const char* label;
            const char* name;
            const char* box;
            QList<QPoint> points;
            QList<int> digits;
        };
        // Points are given in scale-1 picture pixels; a digit of 0 expects the paper at that
        // point.
        const Row rows[] = {
            {"front", "f4.bmp", "c22", {{37, 36}, {4, 4}, {70, 67}}, {4, 4, 4}},
            {"first top strip", "u3.bmp", "xc11", {{12, 12}, {50, 25}}, {0, 3}},
            {"later top strip, left neighbour first", "u52.bmp", "xc13", {{12, 12}, {50, 25}}, {5, 2}},
            {"corner, top first", "ur21.bmp", "xc14", {{12, 12}, {28, 27}}, {2, 1}},
            {"right strip, cube below second", "r13.bmp", "xc24", {{20, 20}, {28, 58}}, {1, 3}},
            {"last right strip", "r4.bmp", "xc44", {{20, 20}, {30, 62}}, {4, 0}},
            {"inspector front", "df4.bmp", "demo21", {{29, 28}}, {4}},
            {"inspector top", "du2.bmp", "demo11", {{8, 8}, {40, 18}}, {0, 2}},
            {"inspector right", "dr1.bmp", "demo2", {{16, 16}, {28, 52}}, {1, 0}},
            {"inspector corner, top first", "dur21.bmp", "demo12", {{8, 8}, {24, 24}}, {2, 1}},
            {"arrow at the left face", "dl3.bmp", "demortarrow", {{18, 15}, {2, 2}}, {3, 0}},
            {"arrow at the bottom face", "dd6.bmp", "demuparrow", {{15, 42}, {2, 2}}, {6, 0}},
            {"arrow at the back face", "drr5.bmp", "demobkarrow", {{38, 22}, {3, 3}, {56, 56}}, {5, 0, 0}},
        };
        for (const Row& r : rows)
            atBothScales(r.label, [&r](QTestData& row) {
                row << QString::fromLatin1(r.name) << QString::fromLatin1(r.box) << r.points << r.digits;
            });
    }

    void facesShowTheColoursTheirNamesSpell()
    {
        QFETCH(int, scale);
        QFETCH(QString, name);
        QFETCH(QString, box);
        QFETCH(QList<QPoint>, points);
        QFETCH(QList<int>, digits);
        const QImage image = picture(name.toStdString(), scale);
        QVERIFY(!image.isNull());
        // A box name that is not found gives an empty QRect at the origin.
        const QRect place = boxRect(box);
        for (int i = 0; i < points.size(); ++i) {
            // At scale 2 this checks the top-left of the four pixels standing for the point; for
            // example, {37, 36} becomes {74, 72}.
            const QPoint at = points[i] * scale;
            const QRgb pixel = image.pixel(at);
            const QString where = QStringLiteral("%1 at %2,%3").arg(name).arg(at.x()).arg(at.y());
            if (digits[i] == 0)
                QVERIFY2(pixel == paperAt(place.x() * scale + at.x(), place.y() * scale + at.y(), scale),
                         qPrintable(where + ": not the paper"));
            else
                QVERIFY2(digitOfHue(QColor(pixel)) == digits[i],
                         qPrintable(where + QStringLiteral(": shows %1").arg(QColor(pixel).name())));
        }
    }

    // Drawn again at twice the size, not enlarged: slanted edges, arrows and the paper's grain
    // carry detail finer than a window pixel, which an enlarged picture never has.
    void doubleSizePicturesAreDrawnNotEnlarged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("least"); // of the 2 by 2 groups of pixels, those not of one colour
        QTest::newRow("top strip's slanted edges") << "u52.bmp" << 0.02;
        QTest::newRow("corner") << "ur21.bmp" << 0.02;
        QTest::newRow("right strip") << "r13.bmp" << 0.02;
        QTest::newRow("arrow on paper") << "drr5.bmp" << 0.5;
        QTest::newRow("paper alone") << "du0.bmp" << 0.9;
    }
    void doubleSizePicturesAreDrawnNotEnlarged()
    {
        QFETCH(QString, name);
        QFETCH(double, least);
        const QImage image = picture(name.toStdString(), 2);
        QVERIFY(!image.isNull());
        int groups = 0, detailed = 0;
        // Walks 2 by 2 groups. An odd last row or column is left out of both counts.
        for (int y = 0; y + 1 < image.height(); y += 2)
            for (int x = 0; x + 1 < image.width(); x += 2, ++groups) {
                const QRgb c = image.pixel(x, y);
                // A picture enlarged by doubling its pixels would give 0 here, because each group
                // would be a single colour.
                detailed += image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c || image.pixel(x + 1, y + 1) != c;
            }
        // For example, with least 0.02 and 1000 groups, at least 20 groups must hold more than one
        // colour.
        QVERIFY2(detailed >= least * groups, qPrintable(QStringLiteral("%1 of %2 groups").arg(detailed).arg(groups)));
    }

    void blankInspectorPicturesShowThePaperUnderTheirBox()
    {
        // For each inspector box at both scales, the blank picture must have the box's size and
        // match the paper under the box pixel for pixel.
        for (int scale : {1, 2})
            for (int i = 0; i < InspectorBoxCount; ++i) {
                const auto box = static_cast<InspectorBox>(i);
                const std::string name = inspectorBlankName(box);
                const QImage image = picture(name, scale);
                const QRect place = pixelRect(placeOf(box));
                QCOMPARE(image.size(), place.size() * scale);
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        QVERIFY2(image.pixel(x, y) == paperAt(place.x() * scale + x, place.y() * scale + y, scale),
                                 qPrintable(QStringLiteral("%1 at scale %2").arg(name.c_str()).arg(scale)));
            }
    }

    void topFacesAreLitAndRightFacesShaded()
    {
        for (int d = 1; d <= 6; ++d) {
            const QString digit = QString::number(d);
            // The sample points match those in the face rows above. The top and right names repeat
            // the digit, as in "u33.bmp".
            const QColor front = picture("f" + digit.toStdString() + ".bmp").pixelColor(37, 36);
            const QColor top = picture("u" + digit.toStdString() + digit.toStdString() + ".bmp").pixelColor(50, 25);
            const QColor right = picture("r" + digit.toStdString() + digit.toStdString() + ".bmp").pixelColor(20, 20);
            // The front face must be exactly the reference colour. The top face must be lighter
            // and the right face darker, yet both must still read as the same digit.
            QCOMPARE(front, Hues[d]);
            QVERIFY2(top.lightness() > front.lightness() && digitOfHue(top) == d, qPrintable("top " + digit));
            QVERIFY2(right.lightness() < front.lightness() && digitOfHue(right) == d, qPrintable("right " + digit));
        }
    }

    // Neighbouring strip boxes overlap by a pixel; both must show the same there, or the
    // parallelograms would not meet. At twice the size they overlap by two. A mark that spans
    // two boxes must meet itself as well.
    void neighbouringStripsAgreeWhereTheyOverlap_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("marked");
        QTest::newRow("window's size") << 1 << false;
        QTest::newRow("@2x") << 2 << false;
        QTest::newRow("marked") << 1 << true;
        QTest::newRow("marked, @2x") << 2 << true;
    }
    void neighbouringStripsAgreeWhereTheyOverlap()
    {
        QFETCH(int, scale);
        QFETCH(bool, marked);
        // With `marked` set, the marked twin of each picture is compared instead.
        auto shown = [marked](const std::string& name) { return marked ? markedName(name) : name; };
        // The top strip from left to right, then down the right column; each box overlaps the
        // next.
        const BlockBox strip[] = {BlockBox::xc11, BlockBox::xc12, BlockBox::xc13, BlockBox::xc14,
                                  BlockBox::xc24, BlockBox::xc34, BlockBox::xc44};
        // A fixed seed gives the same 40 random boards on every run; each cube gets one of 24
        // orientations.
        std::mt19937 rng(3);
        std::uniform_int_distribution<int> pose(1, 24);
        for (int round = 0; round < 40; ++round) {
            Board board;
            for (const CubePlace& p : Board::Places)
                board.set(p, CubeOrientation(pose(rng)));
            for (int i = 0; i + 1 < 7; ++i) {
                // Both the position and the size are scaled, so the overlap doubles at scale 2.
                auto scaled = [scale](QRect r) { return QRect(r.topLeft() * scale, r.size() * scale); };
                const QRect a = scaled(pixelRect(placeOf(strip[i]))), b = scaled(pixelRect(placeOf(strip[i + 1])));
                const QRect both = a.intersected(b);
                QVERIFY(!both.isEmpty());
                const QImage pa = picture(shown(blockPictureName(board, strip[i])), scale);
                const QImage pb = picture(shown(blockPictureName(board, strip[i + 1])), scale);
                for (int y = both.top(); y <= both.bottom(); ++y)
                    for (int x = both.left(); x <= both.right(); ++x) {
                        // The same screen pixel is translated into each picture's own coordinates
                        // by subtracting that picture's box origin.
                        const QColor ca = pa.pixelColor(x - a.x(), y - a.y()), cb = pb.pixelColor(x - b.x(), y - b.y());
                        // The largest channel difference is taken. For example, (100, 50, 50)
                        // against (106, 50, 45) gives 6, which passes the limit of 8.
                        const int diff = std::max({std::abs(ca.red() - cb.red()), std::abs(ca.green() - cb.green()),
                                                   std::abs(ca.blue() - cb.blue())});
                        QVERIFY2(diff <= 8, qPrintable(QStringLiteral("%1 and %2 differ at %3,%4")
                                                            .arg(placeOf(strip[i]).name.data())
                                                            .arg(placeOf(strip[i + 1]).name.data())
                                                            .arg(x)
                                                            .arg(y)));
                    }
            }
        }
    }

    // Every picture that shows a face colour has a marked twin at both sizes, and the folder of
    // marked pictures holds nothing else.
    void everyFacePictureHasMarkedTwins()
    {
        QStringList expected;
        for (const std::string& name : allPictureNames()) {
            // Only pictures that show face colours have twins; the rest are skipped.
            if (!hasMarkedTwin(name))
                continue;
            for (int scale : {1, 2}) {
                const QImage plain = picture(name, scale), marked = picture(markedName(name), scale);
                const QString file = QString::fromStdString(scale == 1 ? name : doubleSizeName(name));
                // The marks folder must hold each twin under its plain file name, since the folder
                // listing is compared with these names.
                expected << file;
                QVERIFY2(!marked.isNull(), qPrintable("no marked twin of " + file));
                QCOMPARE(marked.size(), plain.size());
            }
        }
        // Only plain files are listed, so a subfolder inside the marks folder is not counted.
        QStringList present = QDir(gameDir().filePath(QString::fromLatin1(MarksFolder))).entryList(QDir::Files);
        present.sort();
        expected.sort();
        QCOMPARE(present, expected);
    }

    // A marked picture is its plain twin with marks on it: every pixel that differs lies on a
    // mark (its outline widened by the edge smoothing), and a picture that holds the middle of
    // a face has some that do (the corner box only shows the edges of its faces' marks).
    void markedTwinsDifferOnlyOnTheirMarks_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("window's size") << 1;
        QTest::newRow("@2x") << 2;
    }
    void markedTwinsDifferOnlyOnTheirMarks()
    {
        QFETCH(int, scale);
        for (const std::string& name : allPictureNames()) {
            if (!hasMarkedTwin(name))
                continue;
            const QImage plain = picture(name, scale), marked = picture(markedName(name), scale);
            QCOMPARE(marked.size(), plain.size());
            bool holdsAMiddle = false;
            // A mask the size of the picture, black at first; the marks are painted onto it in
            // white.
            QImage onMarks(plain.size(), QImage::Format_Grayscale8);
            onMarks.fill(0);
            {
                QPainter p(&onMarks);
                // Mark frames are in window pixels, so the painter is scaled to reach picture
                // pixels at scale 2.
                p.scale(scale, scale);
                // The 2-pixel round pen widens each outline, so smoothed edge pixels of a mark
                // count as on the mark.
                p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(Qt::white);
                for (const PlacedMark& m : marksOf(layoutOf(name))) {
                    p.drawPath(markPath(m.shape, m.frame));
                    // The picture holds a middle when any mark's frame centre falls inside the
                    // picture's rectangle, measured in window pixels.
                    holdsAMiddle |= QRectF(0, 0, plain.width() / double(scale), plain.height() / double(scale))
                                        .contains(m.frame.centre.x, m.frame.centre.y);
                }
            }
            int differing = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x) {
                    if (plain.pixel(x, y) == marked.pixel(x, y))
                        continue;
                    ++differing;
                    // Any non-black mask value, including a partly covered edge pixel, counts as
                    // on a mark.
                    QVERIFY2(qGray(onMarks.pixel(x, y)) > 0,
                             qPrintable(QStringLiteral("%1 at %2 differs off its marks at %3,%4")
                                            .arg(QString::fromStdString(name)).arg(scale).arg(x).arg(y)));
                }
            // A picture with no differing pixel passes only if no mark is centred inside it.
            QVERIFY2(differing > 0 || !holdsAMiddle, qPrintable(QString::fromStdString(name) + " shows no mark"));
        }
    }

    void soundsAreShortMonoWaves_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        QTest::newRow("turn") << "Seetch.wav" << 0.2 << 0.4;
        QTest::newRow("shuffle") << "shufll.wav" << 1.0 << 2.4;
    }
    void soundsAreShortMonoWaves()
    {
        QFETCH(QString, file);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        // libsndfile requires the SF_INFO to be zeroed before a file is opened for reading; it
        // fills the struct in.
        SF_INFO info{};
        SNDFILE* f = sf_open(gameDir().filePath(file).toLocal8Bit().constData(), SFM_READ, &info);
        // Passing null to sf_strerror reports why the last open failed.
        QVERIFY2(f, sf_strerror(nullptr));
        // The buffer is sized for every channel, so the read cannot overrun it before the channel
        // count is checked.
        std::vector<float> samples(std::size_t(info.frames * info.channels));
        const sf_count_t read = sf_readf_float(f, samples.data(), info.frames);
        sf_close(f);
        QCOMPARE(read, info.frames);
        // The file must be a WAV with 16-bit PCM samples, mono, at 22050 Hz.
        QCOMPARE(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        QCOMPARE(info.channels, 1);
        QCOMPARE(info.samplerate, 22050);
        // Duration is frames divided by the sample rate; for example, 6615 frames / 22050 = 0.3 s,
        // inside the bounds for "turn".
        const double seconds = double(info.frames) / info.samplerate;
        QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));

        // The peak must lie between 0.3 and 1.0, exclusive, and the RMS level must exceed 0.02.
        double peak = 0, energy = 0;
        for (float s : samples) {
            peak = std::max(peak, double(std::fabs(s)));
            energy += double(s) * s;
        }
        QVERIFY(peak > 0.3 && peak < 1.0);
        QVERIFY(std::sqrt(energy / samples.size()) > 0.02);
        // Starting and ending at rest: no click when it starts, stops or is restarted.
        QVERIFY(std::fabs(samples.front()) < 0.01 && std::fabs(samples.back()) < 0.01);
    }

    void storedImagesHaveTheirSizes_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // Expected sizes at scale 1. The slide title's size comes from the same function the
        // program uses for an 800 by 600 slide.
        const std::pair<const char*, QSize> images[] = {
            {"start_top", {74, 40}},           {"start_corner", {40, 40}},      {"start_right", {40, 71}},
            {"start_right_last", {42, 74}},    {"shade_vertical", {10, 220}},   {"shade_horizontal", {220, 10}},
            {"arrow_up", {73, 39}},            {"arrow_down", {73, 39}},        {"arrow_left", {39, 73}},
            {"arrow_right", {39, 73}},         {"demo_top_start", {59, 32}},    {"demo_corner_start", {33, 32}},
            {"demo_right_start", {33, 60}},    {"demo_left_arrow_start", {60, 30}},
            {"demo_up_arrow_start", {30, 60}}, {"demo_back_arrow_start", {60, 60}},
            {"key", {96, 18}},                 {"background_strip", {250, 10}}, {"paper", {720, 540}},
            {"icon32", {32, 32}},               {"slide_title", slideTitlePictureSize({800, 600})},
        };
        for (const auto& [name, size] : images)
            atBothScales(name, [&, name = name, size = size](QTestData& row) {
                row << QStringLiteral("%1.bmp").arg(name) << size;
            });
    }
    void storedImagesHaveTheirSizes()
    {
        QFETCH(int, scale);
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // The double-size file is found under the name doubleSizeName gives, in the same resource
        // folder.
        const QString file = scale == 1 ? name : QString::fromStdString(doubleSizeName(name.toStdString()));
        const QString path = QStringLiteral(":/art/") + file;
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size * scale);

        // The program shows it straight from its own bytes, with the pixels the reader sees,
        // marked with its pixel ratio for a screen of that many pixels (and of 1.5 as well).
        const QResource resource(path);
        const QImage shown = storedPicture(name, scale == 1 ? 1.0 : 1.5);
        const auto* from = resource.data();
        // The image's pixel pointer must lie within the resource's own bytes, from its start up to
        // start plus size.
        QVERIFY2(shown.constBits() >= from && shown.constBits() < from + resource.size(), "copied, not in place");
        QCOMPARE(shown.devicePixelRatio(), qreal(scale));
        // Both images are converted to ARGB32 so that pixels compare equal whatever format each
        // image was loaded in.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
    }

    // The stored title is the title the slide would draw from its text, at the same place.
    void slideTitlePictureIsTheDrawnTitle_data()
    {
        QTest::addColumn<int>("scale");
        // Only the scale column is filled; the row lambda adds nothing more.
        atBothScales("slide title", [](QTestData&) {});
    }
    void slideTitlePictureIsTheDrawnTitle()
    {
        QFETCH(int, scale);
        const QSize slide(800, 600);
        const SlideTitle title = slideTitle(slide);
        const QImage stored = storedPicture(QString::fromLatin1(SlideTitlePicture), scale);
        QCOMPARE(stored.devicePixelRatio(), qreal(scale));
        // The place uses the device-independent size, which is pixel size divided by ratio, so it
        // is the same rectangle at both scales. It must contain the area the drawn title covers.
        const QRect place = slideTitlePlace(slide, stored.deviceIndependentSize().toSize());
        QVERIFY(QRectF(place).contains(title.covered));

        // The ground holds scale times the slide's pixels and carries that ratio, so painting in
        // slide coordinates fills all of it.
        auto ground = [&] {
            QImage image(slide * scale, QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            image.fill(QColor(200, 225, 245));
            return image;
        };
        QImage drawn = ground(), shown = ground();
        {
            QPainter p(&drawn);
            paintSlideTitle(p, title);
        }
        {
            QPainter p(&shown);
            p.drawImage(place.topLeft(), stored);
        }
        // The plain ground's colour, used to count inked pixels.
        const QRgb paper = ground().pixel(0, 0);
        int inked = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = shown.pixel(x, y);
                const int off = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                          std::abs(qBlue(a) - qBlue(b))});
                // A channel difference of up to 2 is allowed, for rounding when the stored picture
                // is blended.
                QVERIFY2(off <= 2, qPrintable(QStringLiteral("%1 apart at %2,%3").arg(off).arg(x).arg(y)));
                inked += a != paper;
            }
        // This keeps an empty title from passing. For example, at scale 2 more than 4000 pixels
        // must differ from the ground.
        QVERIFY(inked > 1000 * scale * scale);
    }

private:
    static QRect boxRect(const QString& name)
    {
        // Block boxes are searched first, then inspector boxes; the first name that matches wins.
        for (const BoxPlace& p : BlockBoxPlaces)
            if (name == QLatin1String(p.name.data(), qsizetype(p.name.size())))
                return pixelRect(p);
        for (const BoxPlace& p : InspectorBoxPlaces)
            if (name == QLatin1String(p.name.data(), qsizetype(p.name.size())))
                return pixelRect(p);
        return {};
    }
};

QTEST_MAIN(TestArt)
#include "test_art.moc"
