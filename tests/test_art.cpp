#include "model/board.h"
#include "view/box_places.h"
#include "view/picture_names.h"
#include "view/stored_picture.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QTest>

#include <sndfile.h>

#include <cmath>
#include <random>
#include <vector>

using namespace tessaro;

namespace {

QDir gameDir()
{
    const QByteArray env = qgetenv("TESSARO_GAME_DIR");
    return env.isEmpty() ? QDir::current() : QDir(QString::fromLocal8Bit(env));
}

QRect pixelRect(const BoxPlace& place)
{
    const PixelRect r = toPixels(place.twips);
    return QRect(r.x, r.y, r.width, r.height);
}

QImage picture(const std::string& name)
{
    QImageReader reader(gameDir().filePath(QString::fromStdString(name)), "bmp");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

QString prefixOf(const QString& name)
{
    int i = 0;
    while (i < name.size() && name[i].isLower())
        ++i;
    return name.left(i);
}

const QColor Hues[7] = {QColor(), QColor(255, 0, 255), QColor(0, 0, 255), QColor(255, 0, 0),
                              QColor(128, 255, 128), QColor(255, 255, 0), QColor(128, 255, 255)};

// The digit whose colour a pixel shows in any lighting, or 0 when it is no face colour.
int digitOfHue(QColor c)
{
    if (c.hsvSaturationF() < 0.25 || c.valueF() < 0.3)
        return 0;
    for (int d = 1; d <= 6; ++d) {
        int diff = std::abs(c.hsvHue() - Hues[d].hsvHue());
        diff = std::min(diff, 360 - diff);
        if (diff <= 6)
            return d;
    }
    return 0;
}

} // namespace

class TestArt : public QObject {
    Q_OBJECT

    QImage m_paper;

    QRgb paperAt(int windowX, int windowY) const
    {
        const int w = m_paper.width(), h = m_paper.height();
        return m_paper.pixel(((windowX % w) + w) % w, ((windowY % h) + h) % h);
    }

private slots:
    void initTestCase()
    {
        m_paper = QImage(QStringLiteral(":/art/paper.bmp")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(m_paper.size(), QSize(720, 540));
    }

    void everyPictureIsThereAtTheSizeOfItsBox()
    {
        const QHash<QString, QSize> sizes = {
            {"f", {75, 72}},  {"u", {75, 40}},  {"ur", {41, 40}},  {"r", {41, 72}},
            {"df", {59, 57}}, {"du", {59, 32}}, {"dr", {33, 57}},  {"dur", {33, 32}},
            {"dl", {60, 30}}, {"dd", {30, 60}}, {"drr", {60, 60}},
        };
        std::vector<std::string> names = allBlockPictureNames();
        const std::vector<std::string> inspector = allInspectorPictureNames();
        names.insert(names.end(), inspector.begin(), inspector.end());
        QCOMPARE(names.size(), std::size_t(181));

        QStringList listed;
        for (const std::string& n : names) {
            const QString name = QString::fromStdString(n);
            listed << name;
            const QImage image = picture(n);
            QVERIFY2(!image.isNull(), qPrintable(name + " is missing or not a readable bitmap"));
            QCOMPARE(image.size(), sizes.value(prefixOf(name)));
        }
        // A misspelt picture would sit unused beside the missing one.
        QStringList present = gameDir().entryList({QStringLiteral("*.bmp")}, QDir::Files);
        present.sort();
        listed.sort();
        QCOMPARE(present, listed);
    }

    void facesShowTheColoursTheirNamesSpell_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box"); // where the picture is shown, for the paper under it
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<QList<int>>("digits"); // 0: the paper shows

        QTest::newRow("front") << "f4.bmp" << "c22" << QList<QPoint>{{37, 36}, {4, 4}, {70, 67}} << QList<int>{4, 4, 4};
        QTest::newRow("first top strip") << "u3.bmp" << "xc11" << QList<QPoint>{{12, 12}, {50, 25}}
                                         << QList<int>{0, 3};
        QTest::newRow("later top strip, left neighbour first")
            << "u52.bmp" << "xc13" << QList<QPoint>{{12, 12}, {50, 25}} << QList<int>{5, 2};
        QTest::newRow("corner, top first") << "ur21.bmp" << "xc14" << QList<QPoint>{{12, 12}, {28, 27}}
                                           << QList<int>{2, 1};
        QTest::newRow("right strip, cube below second")
            << "r13.bmp" << "xc24" << QList<QPoint>{{20, 20}, {28, 58}} << QList<int>{1, 3};
        QTest::newRow("last right strip") << "r4.bmp" << "xc44" << QList<QPoint>{{20, 20}, {30, 62}}
                                          << QList<int>{4, 0};
        QTest::newRow("inspector front") << "df4.bmp" << "demo21" << QList<QPoint>{{29, 28}} << QList<int>{4};
        QTest::newRow("inspector top") << "du2.bmp" << "demo11" << QList<QPoint>{{8, 8}, {40, 18}}
                                       << QList<int>{0, 2};
        QTest::newRow("inspector right") << "dr1.bmp" << "demo2" << QList<QPoint>{{16, 16}, {28, 52}}
                                         << QList<int>{1, 0};
        QTest::newRow("inspector corner, top first")
            << "dur21.bmp" << "demo12" << QList<QPoint>{{8, 8}, {24, 24}} << QList<int>{2, 1};
        QTest::newRow("arrow at the left face") << "dl3.bmp" << "demortarrow" << QList<QPoint>{{18, 15}, {2, 2}}
                                                << QList<int>{3, 0};
        QTest::newRow("arrow at the bottom face") << "dd6.bmp" << "demuparrow" << QList<QPoint>{{15, 42}, {2, 2}}
                                                  << QList<int>{6, 0};
        QTest::newRow("arrow at the back face")
            << "drr5.bmp" << "demobkarrow" << QList<QPoint>{{38, 22}, {3, 3}, {56, 56}} << QList<int>{5, 0, 0};
    }
    void facesShowTheColoursTheirNamesSpell()
    {
        QFETCH(QString, name);
        QFETCH(QString, box);
        QFETCH(QList<QPoint>, points);
        QFETCH(QList<int>, digits);
        const QImage image = picture(name.toStdString());
        QVERIFY(!image.isNull());
        const QRect place = boxRect(box);
        for (int i = 0; i < points.size(); ++i) {
            const QPoint at = points[i];
            const QRgb pixel = image.pixel(at);
            const QString where = QStringLiteral("%1 at %2,%3").arg(name).arg(at.x()).arg(at.y());
            if (digits[i] == 0)
                QVERIFY2(pixel == paperAt(place.x() + at.x(), place.y() + at.y()), qPrintable(where + ": not the paper"));
            else
                QVERIFY2(digitOfHue(QColor(pixel)) == digits[i],
                         qPrintable(where + QStringLiteral(": shows %1").arg(QColor(pixel).name())));
        }
    }

    void blankInspectorPicturesShowThePaperUnderTheirBox()
    {
        for (int i = 0; i < InspectorBoxCount; ++i) {
            const auto box = static_cast<InspectorBox>(i);
            const std::string name = inspectorBlankName(box);
            const QImage image = picture(name);
            const QRect place = pixelRect(placeOf(box));
            QCOMPARE(image.size(), place.size());
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    QVERIFY2(image.pixel(x, y) == paperAt(place.x() + x, place.y() + y), name.c_str());
        }
    }

    void topFacesAreLitAndRightFacesShaded()
    {
        for (int d = 1; d <= 6; ++d) {
            const QString digit = QString::number(d);
            const QColor front = picture("f" + digit.toStdString() + ".bmp").pixelColor(37, 36);
            const QColor top = picture("u" + digit.toStdString() + digit.toStdString() + ".bmp").pixelColor(50, 25);
            const QColor right = picture("r" + digit.toStdString() + digit.toStdString() + ".bmp").pixelColor(20, 20);
            QCOMPARE(front, Hues[d]);
            QVERIFY2(top.lightness() > front.lightness() && digitOfHue(top) == d, qPrintable("top " + digit));
            QVERIFY2(right.lightness() < front.lightness() && digitOfHue(right) == d, qPrintable("right " + digit));
        }
    }

    // Neighbouring strip boxes overlap by a pixel; both must show the same there, or the
    // parallelograms would not meet.
    void neighbouringStripsAgreeWhereTheyOverlap()
    {
        const BlockBox strip[] = {BlockBox::xc11, BlockBox::xc12, BlockBox::xc13, BlockBox::xc14,
                                  BlockBox::xc24, BlockBox::xc34, BlockBox::xc44};
        std::mt19937 rng(3);
        std::uniform_int_distribution<int> pose(1, 24);
        for (int round = 0; round < 40; ++round) {
            Board board;
            for (const CubePlace& p : Board::Places)
                board.set(p, CubeOrientation(pose(rng)));
            for (int i = 0; i + 1 < 7; ++i) {
                const QRect a = pixelRect(placeOf(strip[i])), b = pixelRect(placeOf(strip[i + 1]));
                const QRect both = a.intersected(b);
                QVERIFY(!both.isEmpty());
                const QImage pa = picture(blockPictureName(board, strip[i]));
                const QImage pb = picture(blockPictureName(board, strip[i + 1]));
                for (int y = both.top(); y <= both.bottom(); ++y)
                    for (int x = both.left(); x <= both.right(); ++x) {
                        const QColor ca = pa.pixelColor(x - a.x(), y - a.y()), cb = pb.pixelColor(x - b.x(), y - b.y());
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
        SF_INFO info{};
        SNDFILE* f = sf_open(gameDir().filePath(file).toLocal8Bit().constData(), SFM_READ, &info);
        QVERIFY2(f, sf_strerror(nullptr));
        std::vector<float> samples(std::size_t(info.frames * info.channels));
        const sf_count_t read = sf_readf_float(f, samples.data(), info.frames);
        sf_close(f);
        QCOMPARE(read, info.frames);
        QCOMPARE(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        QCOMPARE(info.channels, 1);
        QCOMPARE(info.samplerate, 22050);
        const double seconds = double(info.frames) / info.samplerate;
        QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));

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
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        const std::pair<const char*, QSize> images[] = {
            {"start_top", {74, 40}},           {"start_corner", {40, 40}},      {"start_right", {40, 71}},
            {"start_right_last", {42, 74}},    {"shade_vertical", {10, 220}},   {"shade_horizontal", {220, 10}},
            {"arrow_up", {73, 39}},            {"arrow_down", {73, 39}},        {"arrow_left", {39, 73}},
            {"arrow_right", {39, 73}},         {"demo_top_start", {59, 32}},    {"demo_corner_start", {33, 32}},
            {"demo_right_start", {33, 60}},    {"demo_left_arrow_start", {60, 30}},
            {"demo_up_arrow_start", {30, 60}}, {"demo_back_arrow_start", {60, 60}},
            {"key", {96, 18}},                 {"background_strip", {250, 10}}, {"paper", {720, 540}},
            {"icon32", {32, 32}},
        };
        for (const auto& [name, size] : images)
            QTest::newRow(name) << QStringLiteral(":/art/%1.bmp").arg(name)
                                << size;
    }
    void storedImagesHaveTheirSizes()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);

        // The program shows it straight from its own bytes, with the pixels the reader sees.
        const QResource resource(path);
        const QImage shown = storedPicture(path.mid(int(qstrlen(":/art/"))));
        const auto* from = resource.data();
        QVERIFY2(shown.constBits() >= from && shown.constBits() < from + resource.size(), "copied, not in place");
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
    }

private:
    static QRect boxRect(const QString& name)
    {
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
