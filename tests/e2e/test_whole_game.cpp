// A whole game played on the real program in a real X display: the welcome window, practice,
// the inspector, the sound switch, a shuffled game solved by clicking, the name entry, the
// Best Times window, and Quit. The program is driven only through the X server and judged only by
// what a player could see (screenshots), hear (the null sink's monitor) or find on disk.
//
// scripts/test.sh starts the display and names it in TESSARO_E2E_DISPLAY; without it the test
// skips rather than take over the desktop's display. With TESSARO_E2E_SCALE=2 the program runs
// at QT_SCALE_FACTOR=2 and the test takes a shorter road: the welcome window, practice turns
// read face by face from the pictures drawn at twice the size, the inspector, and Quit.
#include "audio_ear.h"
#include "face_probes.h"
#include "game_folder.h"
#include "window_places.h"
#include "x_display.h"

#include "controls/twips.h"
#include "model/board.h"
#include "model/solver.h"
#include "view/box_places.h"
#include "view/picture_names.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>
#include <utility>

using namespace tessaro;

namespace {

// Covered by Start alone: left of Practice, above New Game.
constexpr QPoint StartOnly(678, 500);

// Each arrow shows the picture of the way it turns its line.
const char* arrowPicture(TurnCommand c)
{
    switch (lineOf(c).direction) {
    case TurnDirection::Up: return "arrow_up.bmp";
    case TurnDirection::Down: return "arrow_down.bmp";
    case TurnDirection::Left: return "arrow_left.bmp";
    case TurnDirection::Right: return "arrow_right.bmp";
    }
    return "";
}

QRect arrowRect(TurnCommand c) { return pixels(placeOf(c).twips); }

QRect boxRect(BlockBox b) { return pixels(placeOf(b).twips); }
QRect boxRect(InspectorBox b) { return pixels(placeOf(b).twips); }

bool near(QRgb seen, QColor expected, int tolerance = 12) { return colourDistance(seen, expected.rgb()) <= tolerance; }

QString rgb(QRgb c) { return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)); }

QByteArray placeholderRecord()
{
    return QByteArray("\x18\x00", 2) + QByteArray(20, '_') + " 999";
}

} // namespace

class TestWholeGame : public QObject {
    Q_OBJECT

    std::optional<XDisplay> m_x;
    std::optional<FaceProbes> m_probes;
    QTemporaryDir m_dir;
    QProcess m_game;
    // The step's last turn, for saying what a failed one followed.
    std::optional<TurnCommand> m_lastTurn;
    AudioEar m_ear;
    QString m_noEar;
    QPoint m_origin; // the main window's client area on the screen
    int m_scale = 1; // screen pixels to a window pixel, either way
    Board m_board;   // what the block should show
    bool m_broken = false;

    QString artFile(const char* name) const { return QStringLiteral(TESSARO_ART_DIR "/") + scaledName(name); }
    QString gameFile(const QString& name) const { return m_dir.filePath(QStringLiteral("game/") + name); }
    // A picture's file for the screen's scale: "f4.bmp", or at two to one "f4@2x.bmp".
    QString scaledName(const QString& name) const
    {
        return m_scale == 1 ? name : QString::fromStdString(doubleSizeName(name.toStdString()));
    }
    // Its pixels as they are, whatever ratio the name gives it.
    static QImage pixelsOf(const QString& file)
    {
        QImage image(file);
        image.setDevicePixelRatio(1);
        return image.convertToFormat(QImage::Format_RGB32);
    }
    bool scaled() const { return m_scale != 1; }

    QImage shot()
    {
        QImage s = m_x->screenshot();
        if (s.isNull())
            qWarning("the screenshot failed");
        return s;
    }

    // A place on a window, given in window pixels, in screen pixels: on the window, and on the screen.
    QRect inPixels(QRect r) const { return QRect(r.topLeft() * m_scale, r.size() * m_scale); }
    QRect onScreen(QRect r) const { return inPixels(r).translated(m_origin); }
    QPoint onScreen(QPoint p) const { return m_origin + p * m_scale; }
    QPoint centre(QRect r) const { return onScreen(r).center(); }

    // Polls the screen until `good` holds; the last screenshot is left in `last`.
    template <typename Good>
    bool waitForScreen(Good good, int timeoutMs, QImage* last = nullptr)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const QImage s = shot();
            if (last)
                *last = s;
            if (!s.isNull() && good(s))
                return true;
            if (clock.elapsed() > timeoutMs)
                return false;
            QTest::qWait(50);
        }
    }

    bool blockAgrees(QString* why, QImage* lastSeen = nullptr)
    {
        QImage last;
        // Generous: on a loaded machine a turn's repaint can take seconds to reach the screen.
        const bool ok = waitForScreen([&](const QImage& s) { return m_probes->blockMismatches(s, m_origin, m_board).isEmpty(); },
                                      10000, &last);
        if (!ok)
            *why = m_probes->blockMismatches(last, m_origin, m_board).join(QStringLiteral("; "));
        if (lastSeen)
            *lastSeen = last;
        return ok;
    }

    static QString name(TurnCommand c) { return QString::fromLatin1(nameOf(c).data(), int(nameOf(c).size())); }

    // One arrow click, as a player makes it, and the block it must leave.
    bool turn(TurnCommand c, QString* why)
    {
        const Board before = m_board;
        m_x->click(centre(arrowRect(c)));
        m_board.apply(c);
        QImage seen;
        const bool agrees = blockAgrees(why, &seen);
        const std::optional<TurnCommand> previous = std::exchange(m_lastTurn, c);
        if (agrees)
            return true;
        // Say which block the screen shows instead, to tell a lost click from a wrong turn.
        QString shows = QStringLiteral("neither the block before it nor one turn on from it");
        if (m_probes->blockMismatches(seen, m_origin, before).isEmpty())
            shows = QStringLiteral("the block before the click, unchanged");
        for (TurnCommand other : AllTurnCommands) {
            Board b = before;
            b.apply(other);
            if (m_probes->blockMismatches(seen, m_origin, b).isEmpty())
                shows = QStringLiteral("the block after ") + name(other);
        }
        why->prepend(QStringLiteral("after %1, %2 (the screen shows %3; the game's main thread %4): ")
                         .arg(name(c), previous ? QStringLiteral("which followed ") + name(*previous) : QStringLiteral("the step's first turn"),
                              shows, gameThreadState()));
        return false;
    }

    // What the game's main thread is doing, as the kernel says: its state and where it waits.
    QString gameThreadState() const
    {
        const QString task = QStringLiteral("/proc/%1/task/%1/").arg(m_game.processId());
        QFile stat(task + "stat"), wchan(task + "wchan");
        if (!stat.open(QIODevice::ReadOnly) || !wchan.open(QIODevice::ReadOnly))
            return QStringLiteral("is gone");
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const QByteArray state = close < 0 ? QByteArray("?") : line.mid(close + 2, 1);
        return QStringLiteral("is in state %1, waiting in %2")
            .arg(QString::fromLatin1(state), QString::fromLatin1(wchan.readAll()));
    }

    bool arrowHasBorder(const QImage& s, TurnCommand c) const
    {
        const QRect r = onScreen(arrowRect(c));
        int dark = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qRed(s.pixel(x, r.top())) + qGreen(s.pixel(x, r.top())) + qBlue(s.pixel(x, r.top())) < 90;
        return dark > r.width() * 9 / 10;
    }

    bool inspectorShowsPictures(const QImage& s, const std::array<QString, InspectorBoxCount>& files) const
    {
        for (int i = 0; i < InspectorBoxCount; ++i) {
            const QImage expected = pixelsOf(files[size_t(i)]);
            const QRect box = boxRect(InspectorBox(i));
            if (expected.isNull() || matchingFraction(s, onScreen(box).topLeft(), expected) < 0.98)
                return false;
        }
        return true;
    }

    std::array<QString, InspectorBoxCount> blankInspector() const
    {
        std::array<QString, InspectorBoxCount> files;
        for (int i = 0; i < InspectorBoxCount; ++i)
            files[size_t(i)] = gameFile(scaledName(QString::fromStdString(inspectorBlankName(InspectorBox(i)))));
        return files;
    }

    // The red bar's width on screen, in pixels.
    int barWidth(const QImage& s) const
    {
        const QRect bar = onScreen(pixels(Indicate));
        int red = 0;
        for (int x = bar.left(); x <= bar.right(); ++x)
            red += near(s.pixel(x, bar.center().y()), QColor(255, 0, 0), 30);
        return red;
    }

    // Clicks a cube and reads its pose from the inspector. The pointer then goes to an arrow:
    // its border can only show once the click before it has been handled and painted.
    std::optional<CubeOrientation> inspect(CubePlace cube, QString* why)
    {
        const BlockBox box = BlockBox((cube.row - 1) * 3 + cube.column - 1);
        const TurnCommand witness = TurnCommand::dn3;
        m_x->click(centre(boxRect(box)));
        if (!waitForScreen([&](const QImage& s) { return !arrowHasBorder(s, witness); }, 3000)) {
            *why = QStringLiteral("the arrow border stayed on with the pointer on a cube");
            return std::nullopt;
        }
        m_x->moveTo(centre(arrowRect(witness)));
        QImage last;
        if (!waitForScreen([&](const QImage& s) { return arrowHasBorder(s, witness); }, 3000, &last)) {
            *why = QStringLiteral("the arrow under the pointer shows no border");
            return std::nullopt;
        }
        QString seen;
        auto pose = m_probes->inspectedPose(last, m_origin, &seen);
        if (!pose)
            *why = QStringLiteral("the inspector shows no cube: ") + seen;
        return pose;
    }

private slots:
    void initTestCase()
    {
        const QString display = qEnvironmentVariable("TESSARO_E2E_DISPLAY");
        if (display.isEmpty())
            QSKIP("no X display for the whole game (TESSARO_E2E_DISPLAY; scripts/test.sh starts one)");
        m_scale = qEnvironmentVariableIntValue("TESSARO_E2E_SCALE") == 2 ? 2 : 1;
        for (const char* tool : {"xdotool", "import"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        m_x.emplace(display);
        QVERIFY2(m_x->xdotool({"getdisplaygeometry"}), qPrintable("cannot reach the X display " + display));

        QString error;
        m_probes = FaceProbes::learn(QStringLiteral(TESSARO_GAME_DIR), m_scale, &error);
        QVERIFY2(m_probes, qPrintable(error));

        // The game folder as the build leaves it, with no best times yet.
        QVERIFY(m_dir.isValid());
        QVERIFY2(copyGameFolder(QStringLiteral(TESSARO_GAME_DIR), m_dir.path(), &error), qPrintable(error));

        QProcessEnvironment env = m_x->environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("XDG_RUNTIME_DIR", m_dir.filePath("run"));
        env.insert("QT_SCALE_FACTOR", QString::number(m_scale));
        if (scaled())
            m_noEar = QStringLiteral("the sound is heard at one pixel to one");
        else if (QStandardPaths::findExecutable("pulseaudio").isEmpty() || QStandardPaths::findExecutable("parec").isEmpty())
            m_noEar = QStringLiteral("pulseaudio or parec is not installed");
        else if (!m_ear.start(QStringLiteral(TESSARO_SOURCE_DIR "/scripts/pulse.sh"), &m_noEar))
            m_noEar.prepend(QStringLiteral("no audio server to listen to: "));
        if (m_noEar.isEmpty())
            m_ear.addTo(env);
        else
            env.insert("PULSE_SERVER", "unix:" + m_dir.filePath("no-audio-server"));

        m_game.setProcessEnvironment(env);
        m_game.setWorkingDirectory(gameFile({}));
        m_game.setProcessChannelMode(QProcess::ForwardedChannels);
        m_game.setChildProcessModifier(dieWithTheTest);
        m_game.start(gameFile("tessaro"), {});
        QVERIFY2(m_game.waitForStarted(5000), qPrintable(m_game.errorString()));
    }

    void init()
    {
        m_lastTurn.reset();
        if (m_broken)
            QSKIP("an earlier step failed; the game is not where this step starts");
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            m_broken = true;
    }

    void cleanupTestCase()
    {
        if (m_game.state() != QProcess::NotRunning) {
            m_game.kill();
            m_game.waitForFinished(5000);
        }
        m_ear.stop();
    }

    void welcomeWindowLeadsToTheMainWindow()
    {
        const auto welcome = m_x->waitForWindow("Tessaro", WelcomeSize * m_scale, 20000);
        QVERIFY2(welcome, "no welcome window of 800 by 600 window pixels appeared");
        m_origin = welcome->geometry.topLeft();
        // The arch of six squares in the face colours.
        const QColor colours[6] = {{255, 0, 255}, {0, 0, 255}, {255, 0, 0}, {128, 255, 128}, {255, 255, 0}, {128, 255, 255}};
        const int lefts[6] = {6480, 7200, 7920, 8640, 9360, 10080};
        const int tops[6] = {7320, 6720, 6120, 6120, 6720, 7320};
        const bool arch = waitForScreen([&](const QImage& s) {
            for (int i = 0; i < 6; ++i)
                if (!near(s.pixel(centre(pixels({lefts[i], tops[i], 495, 495}))), colours[i]))
                    return false;
            return true;
        }, 10000);
        QVERIFY2(arch, "the welcome window does not show its six coloured squares");
        QVERIFY2(!QFile::exists(gameFile("bestscores")), "the best-times file exists before the main window loads");

        m_x->click(centre(pixels(LoadTheGame)));
        const auto main = m_x->waitForWindow("Tessaro", MainSize * m_scale, 10000);
        QVERIFY2(main, "Press to continue showed no main window of 792 by 573 window pixels");
        m_origin = main->geometry.topLeft();
        QVERIFY2(m_x->waitUntilGone("Tessaro", WelcomeSize * m_scale, 5000), "the welcome window stayed on screen");

        // The load step made the best-times file: ten empty places.
        QFile scores(gameFile("bestscores"));
        QVERIFY(scores.open(QIODevice::ReadOnly));
        QCOMPARE(scores.readAll(), placeholderRecord().repeated(10));
    }

    void idleLookAndNothingToTurn()
    {
        const QColor black(0, 0, 0), white(255, 255, 255), grey(128, 128, 128);
        const QColor pattern[9] = {black, white, black, grey, black, grey, white, grey, black};
        const QImage paper = pixelsOf(artFile("paper.bmp"));
        QVERIFY(!paper.isNull());
        const std::array<QString, InspectorBoxCount> startInspector = {
            artFile("demo_top_start.bmp"), artFile("demo_corner_start.bmp"), QString(),
            artFile("demo_right_start.bmp"), artFile("demo_left_arrow_start.bmp"),
            artFile("demo_up_arrow_start.bmp"), artFile("demo_back_arrow_start.bmp")};

        QString problem;
        auto idle = [&](const QImage& s) {
            for (int i = 0; i < 9; ++i)
                if (!near(s.pixel(centre(boxRect(BlockBox(i)))), pattern[i])) {
                    problem = QStringLiteral("front %1 shows %2").arg(i).arg(rgb(s.pixel(centre(boxRect(BlockBox(i))))));
                    return false;
                }
            // The paper under every control, at a stretch of open background.
            const QRect open = inPixels(QRect(16, 260, 200, 240));
            if (matchingFraction(s, m_origin + open.topLeft(), paper.copy(open)) < 0.99) {
                problem = QStringLiteral("the background is not the paper texture");
                return false;
            }
            for (TurnCommand c : AllTurnCommands) {
                const QImage picture = pixelsOf(artFile(arrowPicture(c)));
                if (matchingFraction(s, onScreen(arrowRect(c)).topLeft(), picture) < 0.98) {
                    problem = QStringLiteral("arrow %1 does not show its picture").arg(arrowPicture(c));
                    return false;
                }
            }
            for (int i = 0; i < InspectorBoxCount; ++i) {
                if (startInspector[size_t(i)].isEmpty())
                    continue;
                const QImage picture = pixelsOf(startInspector[size_t(i)]);
                if (matchingFraction(s, onScreen(boxRect(InspectorBox(i))).topLeft(), picture) < 0.98) {
                    problem = QStringLiteral("inspector box %1 does not show its start picture").arg(i);
                    return false;
                }
            }
            // No Start, no bar, no result.
            if (!near(s.pixel(onScreen(StartOnly)), paper.pixel(StartOnly * m_scale), 6)) {
                problem = QStringLiteral("Start is showing");
                return false;
            }
            if (barWidth(s) > 0 || near(s.pixel(centre(pixels(Result)) - QPoint(60, 0)), QColor(255, 0, 0), 30)) {
                problem = QStringLiteral("the bar or the result box is showing");
                return false;
            }
            return true;
        };
        QVERIFY2(waitForScreen(idle, 5000), qPrintable(problem));

        // The arrows are off and no cube has a pose yet: clicks change nothing.
        m_x->click(centre(arrowRect(TurnCommand::up1)));
        m_x->click(centre(boxRect(BlockBox::c22)));
        QTest::qWait(700);
        const QImage after = shot();
        QVERIFY2(idle(after), qPrintable("after clicks on an arrow and a cube: " + problem));
        QVERIFY2(!arrowHasBorder(after, TurnCommand::up1), "a disabled arrow took a border");
    }

    void practiceTurnsShowWhatTheModelPredicts()
    {
        m_x->click(centre(pixels(Practice)));
        m_board.reset();
        QString why;
        QVERIFY2(blockAgrees(&why), qPrintable("after Practice: " + why));
        // Every arrow once, so every strip box is redrawn, then a half turn clicked twice quickly.
        const TurnCommand series[] = {TurnCommand::up1, TurnCommand::lft3, TurnCommand::dn2, TurnCommand::rt1,
                                      TurnCommand::up3, TurnCommand::lft2, TurnCommand::rt3, TurnCommand::dn1,
                                      TurnCommand::up2, TurnCommand::lft1, TurnCommand::dn3, TurnCommand::rt2};
        for (TurnCommand c : series)
            QVERIFY2(turn(c, &why), qPrintable(why));
        m_x->moveTo(centre(arrowRect(TurnCommand::rt3)));
        m_x->xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
        m_board.apply(TurnCommand::rt3);
        m_board.apply(TurnCommand::rt3);
        QVERIFY2(blockAgrees(&why), qPrintable("after a double click on rt3: " + why));
        // And once more where the pointer already is, as a player clicks again without moving.
        QVERIFY2(turn(TurnCommand::rt3, &why), qPrintable(why));
    }

    void aCubeClickShowsItsPoseAndATurnBlanksIt()
    {
        // Two cubes in different poses, so the second reading cannot be the first one left over.
        CubePlace first = {2, 3}, second = first;
        for (CubePlace p : Board::Places)
            if (m_board.at(p) != m_board.at(first))
                second = p;
        QVERIFY2(!(second == first), "the practice series left all nine cubes alike");
        for (CubePlace cube : {first, second}) {
            const BlockBox box = BlockBox((cube.row - 1) * 3 + cube.column - 1);
            m_x->click(centre(boxRect(box)));
            QString seen;
            const bool shown = waitForScreen([&](const QImage& s) {
                return m_probes->inspectedPose(s, m_origin, &seen) == std::optional<CubeOrientation>(m_board.at(cube));
            }, 4000);
            QVERIFY2(shown, qPrintable(QStringLiteral("c%1%2 in pose %3, the inspector reads: %4")
                                           .arg(cube.row).arg(cube.column).arg(m_board.at(cube)).arg(seen)));
        }
        // A turn of a line that does not hold the inspected cube blanks the inspector all the same.
        QString why;
        QVERIFY2(turn(second.row == 1 ? TurnCommand::up3 : TurnCommand::up1, &why), qPrintable(why));
        QVERIFY2(waitForScreen([&](const QImage& s) { return inspectorShowsPictures(s, blankInspector()); }, 3000),
                 "the inspector is not blank after a turn");
    }

    void muteSilencesATurnAndSoundBringsItBack()
    {
        if (!m_noEar.isEmpty())
            QSKIP(qPrintable(m_noEar));
        QString why;
        auto hear = [&](TurnCommand c, int* peak) {
            const qint64 from = m_ear.mark();
            if (!turn(c, &why))
                return false;
            QTest::qWait(900);
            *peak = m_ear.peak(from, m_ear.mark());
            return true;
        };
        int peak = 0;
        QVERIFY2(hear(TurnCommand::up2, &peak), qPrintable(why));
        QVERIFY2(peak >= AudioEar::LoudPeak, qPrintable(QStringLiteral("a turn with sound on peaks at %1").arg(peak)));

        m_x->click(centre(pixels(Mute)));
        QTest::qWait(300);
        QVERIFY2(hear(TurnCommand::dn2, &peak), qPrintable(why));
        QVERIFY2(peak <= AudioEar::QuietPeak, qPrintable(QStringLiteral("a muted turn peaks at %1").arg(peak)));

        m_x->click(centre(pixels(Mute)));
        QTest::qWait(300);
        QVERIFY2(hear(TurnCommand::lft2, &peak), qPrintable(why));
        QVERIFY2(peak >= AudioEar::LoudPeak, qPrintable(QStringLiteral("a turn after Sound peaks at %1").arg(peak)));
    }

    void aShuffledGameSolvedByClickingEntersTheBestTimes()
    {
        if (scaled())
            QSKIP("a timed game is played at one pixel to one");
        const QImage paper = QImage(artFile("paper.bmp")).convertToFormat(QImage::Format_RGB32);
        m_x->click(centre(pixels(NewGame)));
        m_board.reset();
        QString why;
        QVERIFY2(blockAgrees(&why), qPrintable("after New Game: " + why));
        const QColor teal(0, 128, 128);
        QVERIFY2(waitForScreen([&](const QImage& s) { return near(s.pixel(m_origin + StartOnly), teal, 6); }, 3000),
                 "New Game shows no Start button");

        // The shuffle: forty moves at 700 ms while the bar shrinks from its full width.
        QElapsedTimer sinceStart;
        m_x->click(m_origin + StartOnly);
        sinceStart.start();
        const int fullWidth = pixels(Indicate).width();
        int firstWidth = -1, lastWidth = -1;
        bool startGone = false;
        qint64 lastSeenBar = 0, barGoneAt = -1;
        while (sinceStart.elapsed() < 45000) {
            const QImage s = shot();
            const qint64 t = sinceStart.elapsed();
            const int w = barWidth(s);
            if (w > 0) {
                QVERIFY2(w <= fullWidth, qPrintable(QStringLiteral("the bar is %1 pixels wide").arg(w)));
                QVERIFY2(lastWidth < 0 || w <= lastWidth, "the bar grew during the shuffle");
                if (firstWidth < 0)
                    firstWidth = w;
                lastWidth = w;
                lastSeenBar = t;
            } else if (firstWidth > 0) {
                barGoneAt = t;
                break;
            }
            if (t > 2000 && near(s.pixel(m_origin + StartOnly), paper.pixel(StartOnly), 6))
                startGone = true;
            QTest::qWait(t < 20000 ? 400 : 100);
        }
        QVERIFY2(firstWidth > 0, "no shuffle bar showed after Start");
        QVERIFY2(barGoneAt > 0, "the shuffle bar never went away");
        QVERIFY2(lastWidth < firstWidth / 4, qPrintable(QStringLiteral("the bar shrank only from %1 to %2 pixels")
                                                              .arg(firstWidth).arg(lastWidth)));
        QVERIFY2(startGone, "Start stayed on screen during the shuffle");
        QVERIFY2(barGoneAt > 24000 && barGoneAt < 36000,
                 qPrintable(QStringLiteral("the shuffle took %1 ms").arg(barGoneAt)));

        // Read the scrambled block from the inspector, and check it against the block itself.
        for (CubePlace cube : Board::Places) {
            const auto pose = inspect(cube, &why);
            QVERIFY2(pose, qPrintable(QStringLiteral("c%1%2: ").arg(cube.row).arg(cube.column) + why));
            m_board.set(cube, *pose);
        }
        QVERIFY2(blockAgrees(&why), qPrintable("the block disagrees with the inspector: " + why));

        std::vector<TurnCommand> moves;
        try {
            moves = Solver::solveOptimally(m_board);
        } catch (const std::exception& e) {
            QFAIL(qPrintable(QStringLiteral("the block read from the inspector cannot be solved: ") + e.what()));
        }
        if (moves.empty()) // forty random moves can, rarely, leave the block solved
            moves = {TurnCommand::up1, TurnCommand::dn1};
        qint64 solvedAt = 0;
        for (TurnCommand c : moves) {
            solvedAt = sinceStart.elapsed();
            QVERIFY2(turn(c, &why), qPrintable(why));
        }
        QVERIFY(m_board.isSolved());

        const QColor wellDone(255, 100, 180);
        const QRect result = pixels(Result).translated(m_origin);
        QVERIFY2(waitForScreen([&](const QImage& s) { return near(s.pixel(result.left() + 5, result.center().y()), wellDone); }, 3000),
                 "no \"Well done\" after the solving turn");
        const qint64 seenAt = sinceStart.elapsed();

        // A first time beats the empty table: the name entry asks for a name.
        const auto congrat = m_x->waitForWindow("Congratulations", CongratSize, 5000);
        QVERIFY2(congrat, "no name entry window after the solve");
        const QString name = QString::fromUtf8("Zo\u00e9 E2E");
        m_x->click(congrat->geometry.topLeft() + pixels(NameBox).center());
        m_x->type(name);
        QTest::qWait(300);
        m_x->click(congrat->geometry.topLeft() + pixels(NameOk).center());
        QVERIFY2(m_x->waitForWindow("Best Times", BestTimesSize, 5000), "OK showed no Best Times window");
        QVERIFY2(m_x->waitUntilGone("Congratulations", CongratSize, 3000), "the name entry stayed open after OK");

        // On disk: the new record first, nine empty places after it.
        QFile scores(gameFile("bestscores"));
        QVERIFY(scores.open(QIODevice::ReadOnly));
        const QByteArray bytes = scores.readAll();
        QCOMPARE(bytes.size(), 260);
        QCOMPARE(bytes.mid(26), placeholderRecord().repeated(9));
        const QByteArray first = bytes.left(26);
        const int length = quint8(first[0]) | quint8(first[1]) << 8;
        QVERIFY2(length >= 22 && length <= 24, qPrintable(QStringLiteral("record 1 holds %1 bytes").arg(length)));
        const QByteArray text = first.mid(2, length);
        QCOMPARE(text.left(21), (name.toLatin1() + QByteArray(20, ' ')).left(20) + ' ');
        bool number = false;
        const int seconds = text.mid(21).toInt(&number);
        QVERIFY2(number, text.constData());
        // The clock ran from the shuffle's end to the solving turn, a tick every 967 ms.
        const int fewest = int(std::floor((solvedAt - barGoneAt) / 967.0)) - 1;
        const int most = int(std::ceil((seenAt - lastSeenBar + 200) / 967.0)) + 1;
        QVERIFY2(seconds >= fewest && seconds <= most,
                 qPrintable(QStringLiteral("stored %1 s; the clock could have counted %2 to %3").arg(seconds).arg(fewest).arg(most)));
    }

    void quitEndsTheProgram()
    {
        m_x->click(centre(pixels(Quit)));
        QVERIFY2(m_game.waitForFinished(5000), "the program still runs after Quit");
        QCOMPARE(m_game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_game.exitCode(), 0);
        QVERIFY(m_x->visibleWindows("Tessaro").empty());
        QVERIFY(m_x->visibleWindows("Best Times").empty());
    }
};

QTEST_GUILESS_MAIN(TestWholeGame)
#include "test_whole_game.moc"
