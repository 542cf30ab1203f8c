// The marks on the faces: one shape for each colour, black or white as the lit face asks, and
// where each picture carries its marks.
#include "view/face_marks.h"
#include "view/picture_layout.h"
#include "view/picture_names.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>

using namespace tessaro;

namespace {

std::vector<std::string> allPictureNames()
{
    std::vector<std::string> names = allBlockPictureNames();
    for (const std::string& n : allInspectorPictureNames())
        names.push_back(n);
    return names;
}

// Whether p lies inside the convex quad, at least `margin` pixels from each of its edges.
bool insideQuad(const std::array<Point, 4>& q, Point p, double margin)
{
    double sign = 0;
    for (int i = 0; i < 4; ++i) {
        const Point a = q[i], b = q[(i + 1) % 4];
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const double distance = cross / std::hypot(b.x - a.x, b.y - a.y);
        if (sign == 0)
            sign = distance > 0 ? 1 : -1;
        if (distance * sign < margin)
            return false;
    }
    return true;
}

QString inkName(Ink ink) { return ink == Ink::White ? "white" : "black"; }

} // namespace

Q_DECLARE_METATYPE(Lighting)
Q_DECLARE_METATYPE(Ink)

class TestFaceMarks : public QObject {
    Q_OBJECT
private slots:
    void sixColoursSixShapes()
    {
        std::set<MarkShape> shapes;
        for (FaceColor c = 1; c <= 6; ++c)
            shapes.insert(markShapeOf(c));
        QCOMPARE(shapes.size(), std::size_t(6));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, markShapeOf(0));
    }

    // Told apart by outline alone, however a mark is turned: as masks of pixels at the size of
    // the smallest mark on any face, no two share more than 60 % of what they cover together,
    // under any of the four quarter-turns.
    void shapesDifferUnderEveryQuarterTurn()
    {
        double smallest = 1e9;
        for (const auto& quads : {blockFaceQuads(), inspectorFaceQuads()})
            for (const FaceQuad& q : quads) {
                const MarkFrame f = markFrameOn(q);
                smallest = std::min({smallest, 2 * std::hypot(f.across.x, f.across.y),
                                     2 * std::hypot(f.down.x, f.down.y)});
            }
        const int n = int(std::lround(smallest));
        QVERIFY2(n >= 12, qPrintable(QString::number(n)));
        auto mask = [n](MarkShape shape) {
            std::vector<bool> m(std::size_t(n * n));
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x)
                    m[std::size_t(y * n + x)] = markContains(shape, {(2 * x + 1.0) / n - 1, (2 * y + 1.0) / n - 1});
            return m;
        };
        auto quarterTurn = [n](const std::vector<bool>& m) {
            std::vector<bool> out(m.size());
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x)
                    out[std::size_t(x * n + (n - 1 - y))] = m[std::size_t(y * n + x)];
            return out;
        };
        for (int a = 0; a < MarkShapeCount; ++a)
            for (int b = a + 1; b < MarkShapeCount; ++b) {
                const std::vector<bool> first = mask(MarkShape(a));
                std::vector<bool> second = mask(MarkShape(b));
                for (int turn = 0; turn < 4; ++turn, second = quarterTurn(second)) {
                    int both = 0, either = 0;
                    for (std::size_t i = 0; i < first.size(); ++i) {
                        both += first[i] && second[i];
                        either += first[i] || second[i];
                    }
                    QVERIFY2(both <= 0.6 * either, qPrintable(QString("shapes %1 and %2 turned %3 times: %4 of %5")
                                                                  .arg(a).arg(b).arg(turn).arg(both).arg(either)));
                }
            }
    }

    // The frame's hole and the crescent's hollow stay the face's colour; the disc, the cross and
    // the star fill their middle; each stays within its square.
    void outlinesFillWhatTheyShould_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("middle");
        QTest::addColumn<QList<QPointF>>("filled");
        QTest::addColumn<QList<QPointF>>("empty");
        QTest::newRow("disc") << int(MarkShape::Disc) << true << QList<QPointF>{{0.8, 0}, {0, -0.8}}
                              << QList<QPointF>{{0.8, 0.8}, {-0.8, -0.8}};
        QTest::newRow("frame") << int(MarkShape::Frame) << false << QList<QPointF>{{0.7, 0.7}, {-0.7, 0}}
                               << QList<QPointF>{{0.3, 0.3}, {0.95, 0}};
        QTest::newRow("triangle") << int(MarkShape::Triangle) << true << QList<QPointF>{{0, -0.8}, {-0.8, 0.8}}
                                  << QList<QPointF>{{-0.8, -0.8}, {0.8, -0.5}};
        QTest::newRow("cross") << int(MarkShape::Cross) << true << QList<QPointF>{{0.9, 0}, {0, -0.9}}
                               << QList<QPointF>{{0.5, 0.5}, {-0.5, -0.5}};
        QTest::newRow("star") << int(MarkShape::Star) << true << QList<QPointF>{{0, -0.8}, {0.5, 0.75}}
                              << QList<QPointF>{{0, 0.8}, {0.8, -0.6}};
        QTest::newRow("crescent") << int(MarkShape::Crescent) << false << QList<QPointF>{{-0.8, 0}, {0, 0.85}}
                                  << QList<QPointF>{{0.5, -0.3}, {0.9, 0.9}};
    }
    void outlinesFillWhatTheyShould()
    {
        QFETCH(int, shape);
        QFETCH(bool, middle);
        QFETCH(QList<QPointF>, filled);
        QFETCH(QList<QPointF>, empty);
        const auto s = MarkShape(shape);
        QCOMPARE(markContains(s, {0, 0}), middle);
        for (const QPointF& p : filled)
            QVERIFY2(markContains(s, {p.x(), p.y()}), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        for (const QPointF& p : empty)
            QVERIFY2(!markContains(s, {p.x(), p.y()}), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        for (const Contour& c : markOutline(s))
            for (const Point& p : c)
                QVERIFY(std::abs(p.x) <= 1.05 && std::abs(p.y) <= 1.05);
    }

    // Black or white, whichever stands out more from the face as lit: a lighter top can turn a
    // white mark black, a darker right face a black one white.
    void inkStandsOutFromTheLitFace_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<Lighting>("lighting");
        QTest::addColumn<Ink>("ink");
        QTest::newRow("blue front") << 2 << Lighting::Front << Ink::White;
        QTest::newRow("blue top, lighter") << 2 << Lighting::Top << Ink::Black;
        QTest::newRow("magenta front") << 1 << Lighting::Front << Ink::Black;
        QTest::newRow("magenta right, darker") << 1 << Lighting::Right << Ink::White;
        QTest::newRow("red front") << 3 << Lighting::Front << Ink::Black;
        QTest::newRow("red right") << 3 << Lighting::Right << Ink::White;
        QTest::newRow("light cyan right") << 6 << Lighting::Right << Ink::Black;
        QTest::newRow("yellow top") << 5 << Lighting::Top << Ink::Black;
    }
    void inkStandsOutFromTheLitFace()
    {
        QFETCH(int, color);
        QFETCH(Lighting, lighting);
        QFETCH(Ink, ink);
        QCOMPARE(inkName(markInk(lit(faceRgb(color), lighting))), inkName(ink));
    }

    void everyMarkIsEasyToSee()
    {
        for (FaceColor c = 1; c <= 6; ++c)
            for (Lighting l : {Lighting::Front, Lighting::Top, Lighting::Right}) {
                const Rgb face = lit(faceRgb(c), l);
                const Ink ink = markInk(face);
                const Ink other = ink == Ink::White ? Ink::Black : Ink::White;
                const double ratio = contrastRatio(face, inkRgb(ink));
                QVERIFY(ratio >= contrastRatio(face, inkRgb(other)));
                // Enough for small text to be read comfortably.
                QVERIFY2(ratio >= 4.5, qPrintable(QString("colour %1, light %2: %3").arg(c).arg(int(l)).arg(ratio)));
            }
    }

    // A picture's marks, one for each face colour its name spells, each on its face and off
    // the edges; none on a blank.
    void everyPictureCarriesTheMarksOfItsFaces()
    {
        const std::vector<FaceQuad> block = blockFaceQuads(), inspector = inspectorFaceQuads();
        for (const std::string& name : allPictureNames()) {
            const PictureLayout layout = layoutOf(name);
            const std::vector<PlacedMark> marks = marksOf(layout);
            const QString label = QString::fromStdString(name);
            QCOMPARE(hasMarkedTwin(name), !marks.empty());

            std::vector<int> spelt;
            for (char ch : name)
                if (ch >= '1' && ch <= '6')
                    spelt.push_back(ch - '0');
            QVERIFY2(marks.size() == spelt.size(), qPrintable(label));
            for (std::size_t i = 0; i < marks.size(); ++i) {
                QVERIFY2(marks[i].color == spelt[i], qPrintable(label));
                QVERIFY(marks[i].shape == markShapeOf(spelt[i]));
            }
            if (layout.drawing == PictureLayout::Drawing::Arrow) {
                // In the head, about as wide as the head is.
                const double half = marks[0].frame.across.x;
                QVERIFY2(half >= 5 && half <= 8, qPrintable(label));
                continue;
            }
            const std::vector<FaceQuad>& quads = layout.drawing == PictureLayout::Drawing::Block ? block : inspector;
            for (std::size_t i = 0; i < layout.faces.size(); ++i) {
                const PaintedFace& f = layout.faces[i];
                const FaceQuad* quad = nullptr;
                for (const FaceQuad& q : quads)
                    if (q.face == f.face && q.index == f.index)
                        quad = &q;
                QVERIFY(quad);
                QCOMPARE(int(marks[i].ink), int(markInk(lit(faceRgb(f.color), lightingOf(f.face)))));
                // Back in window pixels, every corner of the mark's square lies well inside the face.
                for (Point corner : {Point{-1, -1}, Point{1, -1}, Point{1, 1}, Point{-1, 1}}) {
                    Point at = marks[i].frame.at(corner);
                    at = {at.x + layout.area.x, at.y + layout.area.y};
                    QVERIFY2(insideQuad(quad->corners, at, 3), qPrintable(label));
                }
            }
        }
    }

    // On a slanted face the mark slants with it: its square spans the same share of each edge.
    void marksFollowTheirFaces()
    {
        for (const FaceQuad& q : blockFaceQuads()) {
            const MarkFrame f = markFrameOn(q);
            const double edges[2] = {std::hypot(q.corners[1].x - q.corners[0].x, q.corners[1].y - q.corners[0].y),
                                     std::hypot(q.corners[3].x - q.corners[0].x, q.corners[3].y - q.corners[0].y)};
            const double spans[2] = {2 * std::hypot(f.across.x, f.across.y), 2 * std::hypot(f.down.x, f.down.y)};
            QVERIFY(std::abs(std::min(spans[0], spans[1]) - MarkShare * std::min(edges[0], edges[1])) < 1e-9);
            QVERIFY(std::abs(std::max(spans[0], spans[1]) - MarkShare * std::max(edges[0], edges[1])) < 1e-9);
            // Upright: the mark's top toward the back of a top face and up on a front or right face.
            QVERIFY(f.down.y > 0);
            QVERIFY(f.across.x > 0);
        }
    }

    void markedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("twin");
        QTest::newRow("front") << "f4.bmp" << true;
        QTest::newRow("corner") << "ur56.bmp" << true;
        QTest::newRow("inspector corner") << "dur56.bmp" << true;
        QTest::newRow("arrow") << "drr3.bmp" << true;
        QTest::newRow("blank arrow") << "dd0.bmp" << false;
        QTest::newRow("blank corner") << "dur0.bmp" << false;
        QTest::newRow("no colour 7") << "f7.bmp" << false;
        QTest::newRow("twice the size") << "f4@2x.bmp" << false;
        QTest::newRow("already marked") << "marks/f4.bmp" << false;
        QTest::newRow("stored picture") << "paper.bmp" << false;
    }
    void markedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, twin);
        QCOMPARE(hasMarkedTwin(name.toStdString()), twin);
        QCOMPARE(QString::fromStdString(markedName(name.toStdString())), "marks/" + name);
        QCOMPARE(QString::fromStdString(doubleSizeName(markedName(name.toStdString()))),
                 "marks/" + QString::fromStdString(doubleSizeName(name.toStdString())));
    }

    void onlyTheGamesPicturesHaveALayout()
    {
        for (const char* name : {"f0.bmp", "f7.bmp", "dur5.bmp", "u123.bmp", "x1.bmp", "f1.png", "paper.bmp"})
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, layoutOf(name));
    }
};

QTEST_APPLESS_MAIN(TestFaceMarks)
#include "test_face_marks.moc"
