// The marks on the faces in the real windows: M switches them in any phase, the block and the
// inspector read the marked pictures and show the right mark on every face, and the choice
// outlives the run.
#include "window_fixture.h"

#include "controls/text_box.h"
#include "model/cube_orientation.h"
#include "scores/best_times_windows.h"
#include "scores/program_wide.h"
#include "shell/keys_window.h"
#include "shell/startup.h"
#include "shell/welcome_window.h"
#include "view/box_places.h"
#include "view/picture_layout.h"
#include "view/picture_names.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>

#include <cmath>

using namespace tessaro;

namespace {

QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tessaro/tessaro.conf";
}

// The file a box reads for a picture on this screen: the one drawn at twice the size where the
// screen has more pixels than the window.
QString fileOnScreen(const std::string& name, qreal ratio)
{
    return QString::fromStdString(ratio > 1 ? doubleSizeName(name) : name);
}

// How far the pixels under a mark's square agree with `shape` drawn in `ink`: the share of
// sample points, each clear of the shape's outline and at most `reach` from the middle, whose
// pixel is ink exactly where the shape covers the point.
double agreement(const QImage& shot, const MarkFrame& frame, MarkShape shape, Ink ink, double reach)
{
    const Rgb c = inkRgb(ink);
    const qreal ratio = shot.devicePixelRatio();
    int agree = 0, samples = 0;
    for (double y = -0.95; y < 1; y += 0.1)
        for (double x = -0.95; x < 1; x += 0.1) {
            if (std::hypot(x, y) > reach)
                continue;
            const bool inside = markContains(shape, {x, y});
            bool clear = true;
            for (Point d : {Point{0.13, 0}, Point{-0.13, 0}, Point{0, 0.13}, Point{0, -0.13}})
                clear = clear && markContains(shape, {x + d.x, y + d.y}) == inside;
            if (!clear)
                continue;
            const Point at = frame.at({x, y});
            const QColor pixel = shot.pixelColor(int(at.x * ratio), int(at.y * ratio));
            const bool inked = std::abs(pixel.red() - c.red) < 60 && std::abs(pixel.green() - c.green) < 60
                               && std::abs(pixel.blue() - c.blue) < 60;
            ++samples;
            agree += inked == inside;
        }
    return double(agree) / samples;
}

// The mark of `color` on a face lit by `lighting`, where `frame` puts it in `shot`: it must
// agree with the shot far better than any other colour's mark does. Empty when it does.
// An arrow's head is round the middle of its mark's square, edged in a dark line: there only
// the points well inside the head are looked at.
QString wrongMark(const QImage& shot, const MarkFrame& frame, FaceColor color, Lighting lighting,
                  double reach = 2)
{
    const Ink ink = markInk(lit(faceRgb(color), lighting));
    const double own = agreement(shot, frame, markShapeOf(color), ink, reach);
    if (own < 0.95)
        return QStringLiteral("its mark shows on %1 % of the points").arg(qRound(own * 100));
    for (FaceColor other = 1; other <= 6; ++other)
        if (other != color && agreement(shot, frame, markShapeOf(other), ink, reach) >= own - 0.05)
            return QStringLiteral("it looks as much like the mark of colour %1").arg(other);
    return {};
}

QString at(const MarkFrame& frame)
{
    return QStringLiteral("%1,%2").arg(qRound(frame.centre.x)).arg(qRound(frame.centre.y));
}

void pressM(QWidget* w, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(w, Qt::Key_M, modifiers);
}

// The boxes that show cube faces: the block's sixteen and the inspector's seven.
std::vector<PictureBox*> faceBoxes(const MainWindow& window)
{
    const auto box = [&window](std::string_view name) {
        return named<PictureBox>(&window, QString::fromLatin1(name.data(), qsizetype(name.size())));
    };
    std::vector<PictureBox*> boxes;
    for (const BoxPlace& place : BlockBoxPlaces)
        boxes.push_back(box(place.name));
    for (const BoxPlace& place : InspectorBoxPlaces)
        boxes.push_back(box(place.name));
    return boxes;
}

// What the game holds apart from the block, in one line.
QString gameLine(const Game& game)
{
    return QStringLiteral("%1, %2 s, %3 moves, %4 shuffled")
        .arg(nameOf(game.phase()))
        .arg(game.seconds())
        .arg(game.moves())
        .arg(game.shuffleCount());
}

} // namespace

class TestMarksOnFaces : public QObject {
    Q_OBJECT
private slots:
    // Every test starts from a player who has never switched marks on.
    void init()
    {
        QFile::remove(settingsFile());
    }

    // After any turns, each block box reads the marked twin of its picture, and the screen
    // shows on every visible face the mark of its colour; so does the inspector, arrows included.
    void everyFaceShowsTheMarkOfItsColour_data()
    {
        QTest::addColumn<QString>("turns");
        QTest::newRow("start pose") << "";
        QTest::newRow("one row up") << "up1";
        QTest::newRow("rows and columns") << "up1 lft3 dn2 rt1";
        QTest::newRow("every line") << "rt2 up3 lft1 dn1 up2 rt3 dn3 lft2 up1 rt1 lft3 dn2";
    }
    void everyFaceShowsTheMarkOfItsColour()
    {
        QFETCH(QString, turns);
        GameWindow g;
        MainWindow& window = g.window;
        showWindow(window);
        g.button("practice")->click();
        pressM(&window);
        QVERIFY(window.marksShown());
        for (const QString& turn : turns.split(' ', Qt::SkipEmptyParts))
            g.game().turn(*turnCommandNamed(turn.toStdString()));
        clickOn(g.box("c23"));
        const Board& board = g.game().board();
        const qreal ratio = window.devicePixelRatioF();

        for (PictureBox* box : faceBoxes(window))
            QCOMPARE(box->pictureName(), fileOnScreen(markedName(box->requestedName().toStdString()), ratio));

        const QImage shot = window.grab().toImage();
        QCOMPARE(shot.devicePixelRatio(), ratio);
        for (const FaceQuad& quad : blockFaceQuads()) {
            const CubePlace cube = quad.face == Face::Front  ? CubePlace{quad.index / 3 + 1, quad.index % 3 + 1}
                                   : quad.face == Face::Top ? CubePlace{1, quad.index}
                                                            : CubePlace{quad.index, 3};
            const MarkFrame frame = markFrameOn(quad);
            const QString fault = wrongMark(shot, frame, colorOf(board.at(cube), quad.face), lightingOf(quad.face));
            QVERIFY2(fault.isEmpty(), qPrintable("block face at " + at(frame) + ": " + fault));
        }
        const CubeOrientation inspected = board.at(2, 3);
        for (const FaceQuad& quad : inspectorFaceQuads()) {
            const MarkFrame frame = markFrameOn(quad);
            const QString fault = wrongMark(shot, frame, colorOf(inspected, quad.face), lightingOf(quad.face));
            QVERIFY2(fault.isEmpty(), qPrintable("inspector face at " + at(frame) + ": " + fault));
        }
        // Each arrow in the colour of the hidden face it points at, flat.
        const struct {
            PictureBox* box;
            StraightArrow arrow;
            Face face;
        } arrows[] = {{g.box("demortarrow"), StraightArrow::PointingRight, Face::Left},
                      {g.box("demuparrow"), StraightArrow::PointingUp, Face::Bottom},
                      {g.box("demobkarrow"), StraightArrow::PointingDownLeft, Face::Back}};
        for (const auto& a : arrows) {
            MarkFrame frame = markFrameOnArrow(a.arrow, a.box->width(), a.box->height());
            frame.centre = {frame.centre.x + a.box->x(), frame.centre.y + a.box->y()};
            const QString fault = wrongMark(shot, frame, colorOf(inspected, a.face), Lighting::Front, 0.85);
            QVERIFY2(fault.isEmpty(), qPrintable(a.box->objectName() + ": " + fault));
        }
    }

    // M reads every face picture again at once, marked or plain, and nothing else; off, no
    // marked file is read.
    void mReloadsEveryFaceBoxAtOnce()
    {
        GameWindow g;
        MainWindow& window = g.window;
        showWindow(window);
        g.game().newGame();
        clickOn(g.box("c11"));
        const qreal ratio = window.devicePixelRatioF();
        LoadLog log(g.window);
        QStringList marked, plain;
        for (PictureBox* box : faceBoxes(window)) {
            const std::string name = box->requestedName().toStdString();
            marked << box->objectName() + "=" + fileOnScreen(markedName(name), ratio);
            plain << box->objectName() + "=" + fileOnScreen(name, ratio);
        }
        QCOMPARE(marked.size(), 23);
        pressM(&window);
        QCOMPARE(log.take(), marked);
        pressM(&window);
        QVERIFY(!window.marksShown());
        QCOMPARE(log.take(), plain);
        for (PictureBox* box : faceBoxes(window))
            QCOMPARE(box->pictureName(), fileOnScreen(box->requestedName().toStdString(), ratio));
    }

    // Marks change nothing of the game: not the shuffle, not the clock, not the board, whatever
    // the phase. Ctrl or Alt make M some other key.
    void mChangesNothingOfTheGame()
    {
        GameWindow g;
        showWindow(g.window);
        g.game().newGame();
        g.game().start();
        g.clock.advance(700 * 5);
        const auto timers = [&g] {
            return QList<bool>{g.clock.isActive("Shufle1"), g.clock.isActive("shufle2"),
                               g.clock.isActive("repeatshuflsound"), g.clock.isActive("counter")};
        };
        Board board = g.game().board();
        QString line = gameLine(g.game());
        QList<bool> running = timers();
        pressM(&g.window);
        QVERIFY(g.window.marksShown());
        QVERIFY(g.game().board() == board);
        QCOMPARE(gameLine(g.game()), line);
        QCOMPARE(timers(), running);

        g.clock.advance(700 * (ShuffleLength - 5));
        g.clock.advance(967);
        board = g.game().board();
        line = gameLine(g.game());
        running = timers();
        QVERIFY(g.clock.isActive("counter"));
        QCOMPARE(g.game().seconds(), 1);
        pressM(&g.window, Qt::ShiftModifier);
        QVERIFY(!g.window.marksShown());
        QVERIFY(g.game().board() == board);
        QCOMPARE(gameLine(g.game()), line);
        QCOMPARE(timers(), running);

        pressM(&g.window, Qt::ControlModifier);
        pressM(&g.window, Qt::AltModifier);
        QVERIFY(!g.window.marksShown());
        QVERIFY(g.game().board() == board);
        QCOMPARE(gameLine(g.game()), line);

        // The same shuffle and clock with no M pressed come to the same game.
        GameWindow unmarked;
        unmarked.game().newGame();
        unmarked.game().start();
        unmarked.clock.advance(700 * ShuffleLength + 967);
        QVERIFY(unmarked.game().board() == board);
        QCOMPARE(gameLine(unmarked.game()), line);
    }

    // Whichever window is in front, M switches the marks; in the name entry it is a letter.
    void mInTheSmallWindows()
    {
        GameWindow g;
        showWindow(g.window);
        g.button("help")->click();
        g.button("step")->click();
        KeysWindow* keys = loadedWindow<KeysWindow>("stepyshow");
        QVERIFY(keys);
        QVERIFY(QTest::qWaitForWindowActive(keys));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
        QVERIFY(g.window.marksShown());
        QVERIFY(loadedWindow<KeysWindow>("stepyshow"));

        g.button("bestt")->click();
        BestTimesWindow* table = loadedWindow<BestTimesWindow>("besttime");
        QVERIFY(table);
        QVERIFY(QTest::qWaitForWindowActive(table));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
        QVERIFY(!g.window.marksShown());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!g.window.marksShown());
        table->close();

        TenthBestTime = 999;
        solveIn(g, 42);
        NameEntryWindow* entry = loadedWindow<NameEntryWindow>("congrat");
        QVERIFY(entry);
        QVERIFY(QTest::qWaitForWindowActive(entry));
        QTest::keyClicks(entry->bestrecord, "Mm");
        QCOMPARE(entry->bestrecord->text(), QStringLiteral("Mm"));
        QVERIFY(!g.window.marksShown());
        entry->close();
    }

    // The choice is the player's, kept in their own settings: the welcome window of the next run
    // shows it on its six squares and hands it to the main window.
    void theChoiceOutlivesTheRun()
    {
        {
            Startup run;
            QVERIFY(!run.welcome()->marksShown());
            for (PictureBox* square : run.welcome()->cubes)
                QVERIFY(square->picture().isNull());
            pressM(run.welcome());
            QVERIFY(run.welcome()->marksShown());
        }
        QVERIFY(QFile::exists(settingsFile()));
        QVERIFY(!QFile::exists("tessaro.conf"));
        {
            Startup run;
            WelcomeWindow* welcome = run.welcome();
            QVERIFY(welcome->marksShown());
            for (int i = 0; i < 6; ++i) {
                const QImage square = welcome->cubes[i]->picture();
                const QSizeF size = welcome->cubes[i]->size();
                const double half = MarkShare * std::min(size.width(), size.height()) / 2;
                const MarkFrame frame{{size.width() / 2, size.height() / 2}, {half, 0}, {0, half}};
                const QString fault = wrongMark(square, frame, i + 1, Lighting::Front);
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("square %1: ").arg(i + 1) + fault));
            }
            run.continueToGame();
            MainWindow* game = run.mainWindow();
            QVERIFY(game->marksShown());
            QVERIFY(named<PictureFolder>(game, "pictures")->marksShown());
            // Off again in the main window, off in the next run.
            pressM(game);
            QVERIFY(!game->marksShown());
        }
        Startup run;
        QVERIFY(!run.welcome()->marksShown());
    }
};

QTEST_MAIN(TestMarksOnFaces)
#include "test_marks_on_faces.moc"
