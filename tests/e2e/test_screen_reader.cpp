// The game as a screen reader finds it: the real program on a real X display with its
// accessibility bridge on, read from outside through AT-SPI (tests/e2e/atspi_probe.py, with
// pyatspi) on a private session bus and accessibility bus that this test starts and stops.
// Nothing here looks at the screen: the block is known only from what the tree says.
//
// scripts/test.sh starts the display and names it in TESSARO_E2E_DISPLAY; without it the test
// skips.
#include "game_folder.h"
#include "x_display.h"

#include "model/board.h"
#include "view/spoken_text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tessaro;

namespace {

const QString AtSpiBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

QString words(std::string_view s) { return QString::fromLatin1(s.data(), int(s.size())); }
QString say(const Phrase& p) { return QString::fromStdString(spoken(p)); }

// "front magenta, top yellow" as face → colour word.
QMap<QString, QString> facesOf(const QString& description)
{
    QMap<QString, QString> faces;
    for (const QString& part : description.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const qsizetype space = part.indexOf(' ');
        faces.insert(part.left(space), part.mid(space + 1));
    }
    return faces;
}

// The faces of a cube the three-quarter view shows, with the colours the model gives them.
QMap<QString, QString> visibleFaces(const Board& b, CubePlace p)
{
    const CubeOrientation pose = b.at(p);
    QMap<QString, QString> faces{{"front", words(colorName(colorOf(pose, Face::Front)))}};
    if (p.row == 1)
        faces.insert("top", words(colorName(colorOf(pose, Face::Top))));
    if (p.column == 3)
        faces.insert("right", words(colorName(colorOf(pose, Face::Right))));
    return faces;
}

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_sessionBus;
    QProcess m_accessibilityBus;
    QProcess m_game;
    QProcessEnvironment m_env;
    QString m_python;
    Board m_board; // what the block holds, from the moves made since Practice
    bool m_broken = false;

    QString gameFile(const QString& name) const { return m_dir.filePath(QStringLiteral("game/") + name); }

    // One run of the probe; its JSON answer, or an empty object with `why` filled.
    QJsonObject probe(const QStringList& args, QString* why)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.setChildProcessModifier(dieWithTheTest);
        p.start(m_python, QStringList{QStringLiteral(TESSARO_SOURCE_DIR "/tests/e2e/atspi_probe.py")} + args);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            p.kill();
            p.waitForFinished();
            *why = QStringLiteral("the probe failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
            return {};
        }
        const QJsonObject answer = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        if (answer.contains("error"))
            *why = answer.value("error").toString();
        return answer;
    }

    QJsonArray objects(QString* why) { return probe({"tree"}, why).value("objects").toArray(); }

    // The first showing object so named, from a fresh read of the tree.
    QJsonObject showing(const QJsonArray& tree, const QString& name) const
    {
        for (const QJsonValue& v : tree)
            if (v["name"].toString() == name && v["showing"].toBool())
                return v.toObject();
        return {};
    }

    // Reads the tree until `good` holds for it; the last tree read is left in `last`.
    template <typename Good>
    bool waitForTree(Good good, int timeoutMs, QJsonArray* last, QString* why)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            *last = objects(why);
            if (good(*last))
                return true;
            if (clock.elapsed() > timeoutMs)
                return false;
            QTest::qWait(200);
        }
    }

    bool press(const QString& name, QString* why)
    {
        probe({"press", name}, why);
        return why->isEmpty();
    }

    // The nine cubes' descriptions in the tree, by place; missing ones empty.
    QStringList cubeDescriptions(const QJsonArray& tree) const
    {
        QStringList out;
        for (const CubePlace& p : Board::Places)
            out << showing(tree, say(cubeName(p)))["description"].toString();
        return out;
    }

    // What the tree says of each cube against the model; empty when they agree.
    QStringList blockMismatches(const QJsonArray& tree) const
    {
        QStringList problems;
        const QStringList said = cubeDescriptions(tree);
        for (int i = 0; i < 9; ++i) {
            const CubePlace p = Board::Places[size_t(i)];
            if (facesOf(said[i]) != visibleFaces(m_board, p))
                problems << QStringLiteral("%1 says \"%2\"").arg(say(cubeName(p)), said[i]);
        }
        return problems;
    }

    // Presses an arrow as a screen reader would and waits until the tree tells the new block.
    void turn(TurnCommand c)
    {
        QString why;
        QVERIFY2(press(say(arrowName(c)), &why), qPrintable(why));
        m_board.apply(c);
        QJsonArray tree;
        const bool agrees = waitForTree([&](const QJsonArray& t) { return blockMismatches(t).isEmpty(); }, 10000, &tree, &why);
        QVERIFY2(agrees, qPrintable(QStringLiteral("after %1: %2").arg(say(arrowName(c)), blockMismatches(tree).join("; ") + why)));
    }

private slots:
    void initTestCase()
    {
        const QString display = qEnvironmentVariable("TESSARO_E2E_DISPLAY");
        if (display.isEmpty())
            QSKIP("no X display (TESSARO_E2E_DISPLAY; scripts/test.sh starts one)");
        m_python = QStringLiteral(TESSARO_SYSTEM_PYTHON);
        // Each is installed by scripts/setup.sh.
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty() || !QFile::exists(AtSpiBusLauncher)
            || m_python.isEmpty() || QProcess::execute(m_python, {"-c", "import pyatspi"}) != 0)
            QSKIP("dbus-daemon, at-spi2-core or python3-pyatspi is not installed (scripts/setup.sh)");

        QVERIFY(m_dir.isValid());
        QString error;
        QVERIFY2(copyGameFolder(QStringLiteral(TESSARO_GAME_DIR), m_dir.path(), &error), qPrintable(error));

        // A session bus of the test's own, and on it the accessibility bus with its registry.
        // The private runtime folder keeps the accessibility bus's socket apart from any other.
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.remove("DISPLAY"); // the buses leave the X display alone
        m_env.remove("AT_SPI_BUS_ADDRESS");
        m_env.insert("XDG_RUNTIME_DIR", m_dir.filePath("run"));
        m_sessionBus.setProcessEnvironment(m_env);
        m_sessionBus.setChildProcessModifier(dieWithTheTest);
        m_sessionBus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        QVERIFY2(m_sessionBus.waitForStarted(5000), qPrintable(m_sessionBus.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(m_sessionBus.canReadLine(), 10000);
        m_env.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromLatin1(m_sessionBus.readLine().trimmed()));
        m_accessibilityBus.setProcessEnvironment(m_env);
        m_accessibilityBus.setChildProcessModifier(dieWithTheTest);
        m_accessibilityBus.start(AtSpiBusLauncher, {"--launch-immediately"});
        QVERIFY2(m_accessibilityBus.waitForStarted(5000), qPrintable(m_accessibilityBus.errorString()));

        // The game with its bridge to that bus on, silent.
        QProcessEnvironment gameEnv = XDisplay(display).environment(m_env);
        gameEnv.insert("QT_QPA_PLATFORM", "xcb");
        gameEnv.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        gameEnv.insert("PULSE_SERVER", "unix:" + m_dir.filePath("no-audio-server"));
        m_game.setProcessEnvironment(gameEnv);
        m_game.setWorkingDirectory(gameFile({}));
        m_game.setProcessChannelMode(QProcess::ForwardedChannels);
        m_game.setChildProcessModifier(dieWithTheTest);
        m_game.start(gameFile("tessaro"), {});
        QVERIFY2(m_game.waitForStarted(5000), qPrintable(m_game.errorString()));
    }

    void init()
    {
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
        // The game first, then the buses; the registry ends with the accessibility bus.
        for (QProcess* p : {&m_game, &m_accessibilityBus, &m_sessionBus}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }

    void theWelcomeWindowLeadsOn()
    {
        QJsonArray tree;
        QString why;
        const bool up = waitForTree([&](const QJsonArray& t) { return !showing(t, "Press to continue").isEmpty(); },
                                    30000, &tree, &why);
        QVERIFY2(up, qPrintable("no \"Press to continue\" in the accessible tree. " + why));
        QCOMPARE(showing(tree, "Press to continue")["role"].toString(), QString("push button"));
        QVERIFY2(press("Press to continue", &why), qPrintable(why));
    }

    void everyControlIsNamed()
    {
        QJsonArray tree;
        QString why;
        const bool up = waitForTree([&](const QJsonArray& t) { return !showing(t, "New Game").isEmpty(); }, 20000,
                                    &tree, &why);
        QVERIFY2(up, qPrintable("the main window did not come up. " + why));
        QStringList unnamed;
        int fillers = 0;
        for (const QJsonValue& v : tree) {
            if (v["window"].toString() != "Tessaro" || !v["showing"].toBool())
                continue;
            const QString role = v["role"].toString();
            if (role == "filler")
                ++fillers;
            else if (v["name"].toString().trimmed().isEmpty() && role != "scroll bar")
                unnamed << role;
        }
        QCOMPARE(unnamed.join(", "), QString());
        QCOMPARE(fillers, 3); // the paper and the two shading strips

        QStringList expected{"New Game", "Practice", "Quit", "Mute", "Best Times", "Help", "Time"};
        for (TurnCommand c : AllTurnCommands)
            expected << say(arrowName(c));
        for (const CubePlace& p : Board::Places)
            expected << say(cubeName(p));
        for (const QString& name : expected)
            QVERIFY2(!showing(tree, name).isEmpty(), qPrintable(name + " is not in the tree"));
        const QJsonObject arrow = showing(tree, "Row 1 up");
        QCOMPARE(arrow["role"].toString(), QString("push button"));
        QVERIFY(arrow["actions"].toArray().contains(QJsonValue("Press")));
        QVERIFY(!arrow["enabled"].toBool()); // no game yet
        QCOMPARE(showing(tree, "Time")["text"].toString(), QString(" 00: 00"));
    }

    void practiceReadsAsTheStartPose()
    {
        QString why;
        QVERIFY2(press("Practice", &why), qPrintable(why));
        m_board.reset();
        QJsonArray tree;
        const bool agrees = waitForTree([&](const QJsonArray& t) { return blockMismatches(t).isEmpty(); }, 10000, &tree, &why);
        QVERIFY2(agrees, qPrintable(blockMismatches(tree).join("; ") + why));
        QCOMPARE(showing(tree, "Cube in row 1, column 3")["description"].toString(),
                 QString("front magenta, top yellow, right light cyan"));
        QVERIFY(showing(tree, "Row 1 up")["enabled"].toBool());
    }

    // A turn announces exactly the cubes it changed, the message a screen reader speaks, and the
    // practice's count of moves.
    void aTurnAnnouncesItsCubes()
    {
        QString why;
        const QJsonObject answer = probe({"press", say(arrowName(TurnCommand::up2)), "2"}, &why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        m_board.apply(TurnCommand::up2);
        QStringList announced;
        for (const QJsonValue& e : answer["events"].toArray())
            announced << e["type"].toString().section(':', 2) + " " + e["source"].toString();
        announced.sort();
        const QString message = say(arrowName(TurnCommand::up2)) + ". " + say(lineDescription(m_board, TurnCommand::up2));
        QStringList expected{"accessible-description Cube in row 2, column 1",
                             "accessible-description Cube in row 2, column 2",
                             "accessible-description Cube in row 2, column 3", "accessible-name " + message,
                             "accessible-name 1 move"};
        expected.sort();
        QCOMPARE(announced, expected);
        QJsonArray tree;
        QVERIFY(waitForTree([&](const QJsonArray& t) { return blockMismatches(t).isEmpty(); }, 10000, &tree, &why));
        QCOMPARE(showing(tree, "Cube in row 2, column 3")["description"].toString(),
                 QString("front light green, right light cyan"));
    }

    // From the tree alone the whole block can be followed, turn after turn.
    void theBlockReadsAsTheModelAfterEveryTurn()
    {
        for (TurnCommand c : {TurnCommand::up1, TurnCommand::lft3, TurnCommand::dn3, TurnCommand::rt1,
                              TurnCommand::lft2, TurnCommand::dn1, TurnCommand::rt3, TurnCommand::up3}) {
            turn(c);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void theInspectorReadsAsTheInspectedCube()
    {
        QString why;
        QVERIFY2(press("Cube in row 1, column 3", &why), qPrintable(why));
        const CubeOrientation pose = m_board.at(1, 3);
        const FaceColors& c = colorsOf(pose);
        QMap<QString, QString> all{{"front", words(colorName(c.front))}, {"back", words(colorName(c.back))},
                                   {"top", words(colorName(c.top))},     {"bottom", words(colorName(c.bottom))},
                                   {"left", words(colorName(c.left))},   {"right", words(colorName(c.right))}};
        QJsonArray tree;
        const bool shown = waitForTree(
            [&](const QJsonArray& t) { return facesOf(showing(t, "Inspected cube")["description"].toString()) == all; },
            10000, &tree, &why);
        QVERIFY2(shown, qPrintable("the inspector says \"" + showing(tree, "Inspected cube")["description"].toString() + "\""));
        turn(TurnCommand::dn2);
        QCOMPARE(showing(objects(&why), "Inspected cube")["description"].toString(), QString());
    }
};

QTEST_GUILESS_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
