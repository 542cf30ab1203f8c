// The whole game played through one fixed script and written down step by step: every picture
// read from disk, every sound command, what each window shows (a hash of its picture) and what a
// screen reader finds in it. The record must stay the same byte for byte at each scale until a
// change is meant; then TESSARO_GOLDEN_UPDATE=1 writes it anew into the source tree.
#include "golden_driver.h"

#include "game/shuffle_moves.h"
#include "model/solver.h"

#include <QAbstractAnimation>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMetaEnum>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cstdio>

using namespace tessaro;

namespace {

// The shuffle's choices (1..6) for its forty ticks. In the first game sixteen moves are
// followed by twelve rounds of one row and one column move, which bring the block back to where
// the sixteen left it: its shortest solution is seven quarter turns.
constexpr char FirstShuffle[] = "1225524225551255343434343434343434343434";
constexpr char SecondShuffle[] = "6315242561345216243516425361452316254163";

QList<float> drawsFor(const char* choices)
{
    QList<float> draws;
    for (const char* c = choices; *c; ++c)
        draws << (*c - '0' - 0.5f) / 6.0f;
    return draws;
}

// The keyboard's arrows, indexed like TurnCommand.
constexpr char TurnKeys[TurnCommandCount + 1] = "QWEASD123ZXC";

QString commandName(TurnCommand c)
{
    const std::string_view name = nameOf(c);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Animations run only between steps, and straight to their end, so that no picture catches
// one half-way.
class StepAnimationClock : public QAnimationDriver {
public:
    qint64 elapsed() const override { return m_ms; }
    bool finishRunning()
    {
        if (!isRunning())
            return false;
        m_ms += 60 * 60 * 1000;
        advance();
        return true;
    }

private:
    qint64 m_ms = 0;
};

// Hover tooltips come from a timer; the game's own tooltip (the hint) is shown directly.
class NoHoverTooltips : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

QString quoted(const QString& text)
{
    if (text.size() > 100)
        return QStringLiteral("<%1 characters, sha256 %2>")
            .arg(text.size())
            .arg(QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex()));
    QString q = text;
    q.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
    return '"' + q + '"';
}

QString pictureHash(QWidget* window)
{
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QStringLiteral("%1x%2\n").arg(image.width()).arg(image.height()).toLatin1());
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4));
    return QString::fromLatin1(hash.result().toHex());
}

QString stateNames(const QAccessible::State& s)
{
    const std::pair<const char*, bool> flags[] = {
        {"disabled", s.disabled}, {"selected", s.selected}, {"focusable", s.focusable}, {"focused", s.focused},
        {"pressed", s.pressed}, {"checkable", s.checkable}, {"checked", s.checked},
        {"checkStateMixed", s.checkStateMixed}, {"readOnly", s.readOnly}, {"hotTracked", s.hotTracked},
        {"defaultButton", s.defaultButton}, {"expanded", s.expanded}, {"collapsed", s.collapsed},
        {"busy", s.busy}, {"expandable", s.expandable}, {"marqueed", s.marqueed}, {"animated", s.animated},
        {"invisible", s.invisible}, {"offscreen", s.offscreen}, {"sizeable", s.sizeable}, {"movable", s.movable},
        {"selfVoicing", s.selfVoicing}, {"selectable", s.selectable}, {"linked", s.linked},
        {"traversed", s.traversed}, {"multiSelectable", s.multiSelectable}, {"extSelectable", s.extSelectable},
        {"passwordEdit", s.passwordEdit}, {"hasPopup", s.hasPopup}, {"modal", s.modal}, {"active", s.active},
        {"invalid", s.invalid}, {"editable", s.editable}, {"multiLine", s.multiLine},
        {"selectableText", s.selectableText}, {"supportsAutoCompletion", s.supportsAutoCompletion},
        {"searchEdit", s.searchEdit}};
    QStringList set;
    for (const auto& [name, on] : flags)
        if (on)
            set << QLatin1String(name);
    return set.join(',');
}

void describe(QAccessibleInterface* node, int depth, QStringList& out)
{
    const QString indent(2 * depth, ' ');
    if (!node || !node->isValid()) {
        out << indent + "(no interface)";
        return;
    }
    const char* role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role());
    QString line = indent + (role ? QLatin1String(role) : QString::number(node->role()));
    line += " name=" + quoted(node->text(QAccessible::Name));
    if (const QString d = node->text(QAccessible::Description); !d.isEmpty())
        line += " description=" + quoted(d);
    if (const QString v = node->text(QAccessible::Value); !v.isEmpty())
        line += " value=" + quoted(v);
    if (QAccessibleValueInterface* v = node->valueInterface())
        line += " current=" + v->currentValue().toString();
    line += " [" + stateNames(node->state()) + "]";
    out << line;
    for (int i = 0; i < node->childCount(); ++i)
        describe(node->child(i), depth + 1, out);
}

QList<QWidget*> shownWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::ToolTip)
            windows << w;
    // By the names a screen reader and the tests know them by, not by their classes.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
    return windows;
}

// Steps of the script and what each left behind.
class Recorder {
public:
    explicit Recorder(GoldenDriver& driver)
        : m_driver(driver)
    {
    }

    // Handles every event the step caused, then writes down what it left.
    void step(const QString& name)
    {
        settle();
        m_lines << QStringLiteral("### %1 %2").arg(++m_steps, 3, 10, QChar('0')).arg(name);
        m_lines << std::exchange(m_notes, {});
        for (const QString& load : m_driver.takePictureLoads())
            m_lines << "load " + load;
        for (const QString& command : m_driver.takeSoundCommands())
            m_lines << "sound " + command;
        if (QToolTip::isVisible())
            m_lines << "tooltip " + quoted(QToolTip::text());
        for (QWidget* w : shownWindows()) {
            m_lines << QStringLiteral("window %1 %2x%3 dpr %4 sha256 %5")
                           .arg(w->objectName())
                           .arg(w->width())
                           .arg(w->height())
                           .arg(w->devicePixelRatioF())
                           .arg(pictureHash(w));
            QStringList tree;
            describe(QAccessible::queryAccessibleInterface(w), 1, tree);
            // A tree seen before in full is named by its step, which keeps the record readable.
            auto& [shownAt, shownTree] = m_trees[w->objectName()];
            if (shownAt && shownTree == tree) {
                m_lines << QStringLiteral("  accessible tree as at %1").arg(shownAt, 3, 10, QChar('0'));
            } else {
                m_lines << tree;
                shownAt = m_steps;
                shownTree = tree;
            }
        }
    }

    // A line of the next step: something the script learnt or could not do.
    void note(const QString& line) { m_notes << line; }

    StepAnimationClock& animationClock() { return m_clock; }
    QByteArray text() const { return (m_lines.join('\n') + '\n').toUtf8(); }

private:
    // Every event handled, every animation at its end.
    void settle()
    {
        processUntilQuiet();
        // A hint's tooltip on its way out goes within 300 ms; one just shown stays ten seconds.
        if (QToolTip::isVisible()) {
            QTest::qWait(400);
            processUntilQuiet();
        }
    }

    void processUntilQuiet()
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        for (int quiet = 0, passes = 0; quiet < 2 && passes < 10000; ++passes) {
            bool busy = dispatcher->processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            busy = m_clock.finishRunning() || busy;
            quiet = busy ? 0 : quiet + 1;
        }
    }

    GoldenDriver& m_driver;
    StepAnimationClock m_clock;
    QStringList m_lines;
    QStringList m_notes;
    int m_steps = 0;
    QHash<QString, std::pair<int, QStringList>> m_trees;
};

// A player's hands: the mouse through the window system, keys to the window that has them.
class Player {
public:
    explicit Player(Recorder& record)
        : m_record(record)
    {
    }

    QWidget* window(const QString& name)
    {
        for (QWidget* w : shownWindows())
            if (w->objectName() == name)
                return w;
        m_record.note("lost: no window " + name);
        return nullptr;
    }

    QWidget* control(const QString& windowName, const QString& name)
    {
        QWidget* w = window(windowName);
        QWidget* c = w ? w->findChild<QWidget*>(name) : nullptr;
        if (w && !c)
            m_record.note("lost: no control " + name + " in " + windowName);
        return c;
    }

    void hover(QWidget* c)
    {
        if (c)
            QTest::mouseMove(c->window()->windowHandle(), centreOf(c));
    }
    void press(QWidget* c)
    {
        if (c)
            QTest::mousePress(c->window()->windowHandle(), Qt::LeftButton, {}, centreOf(c));
    }
    void release(QWidget* c)
    {
        if (c)
            QTest::mouseRelease(c->window()->windowHandle(), Qt::LeftButton, {}, centreOf(c));
    }
    void click(QWidget* c)
    {
        hover(c);
        press(c);
        release(c);
    }
    void click(const QString& windowName, const QString& name) { click(control(windowName, name)); }

    void key(const QString& windowName, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (QWidget* w = window(windowName))
            QTest::keyClick(w->windowHandle(), key, modifiers);
    }
    void type(const QString& windowName, const QString& text)
    {
        if (QWidget* w = window(windowName))
            for (QChar c : text)
                QTest::keyClick(w->windowHandle(), c.toLatin1());
    }

private:
    static QPoint centreOf(QWidget* c) { return c->mapTo(c->window(), c->rect().center()); }

    Recorder& m_record;
};

// The first line that differs, with its step and a few lines either side.
QString firstDifference(const QList<QByteArray>& expected, const QList<QByteArray>& actual)
{
    qsizetype at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    QByteArray step = "(before the first step)";
    for (qsizetype k = std::min(at, expected.size() - 1); k >= 0; --k)
        if (expected[k].startsWith("### ")) {
            step = expected[k];
            break;
        }
    auto around = [at](const QList<QByteArray>& lines) {
        QString out;
        for (qsizetype k = std::max<qsizetype>(0, at - 3); k < std::min(lines.size(), at + 4); ++k)
            out += QStringLiteral("  %1 %2 %3\n").arg(k == at ? ">" : " ").arg(k + 1, 6).arg(QString::fromUtf8(lines[k]));
        return out.isEmpty() ? QStringLiteral("  (ends here)\n") : out;
    };
    return QStringLiteral("first difference at line %1, in %2\nexpected:\n%3actual:\n%4")
        .arg(at + 1)
        .arg(QString::fromUtf8(step), around(expected), around(actual));
}

} // namespace

class TestGoldenRecord : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeGame();

private:
    void play(GoldenDriver& driver, Recorder& record);
    void compareWithGolden(const QByteArray& actual);

    NoHoverTooltips m_noHoverTooltips;
};

void TestGoldenRecord::initTestCase()
{
    // The script reads the solution off the board; the game then finds the tables ready and
    // gives its hints at once instead of from a worker thread.
    Solver::prepareTables();
    QApplication::setCursorFlashTime(0);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    qApp->installEventFilter(&m_noHoverTooltips);
}

void TestGoldenRecord::wholeGame()
{
    GoldenDriver driver;
    Recorder record(driver);
    record.animationClock().install();
    play(driver, record);
    record.animationClock().uninstall();
    compareWithGolden(record.text());
}

void TestGoldenRecord::play(GoldenDriver& driver, Recorder& record)
{
    Player player(record);
    const QString main = QStringLiteral("Thegame");
    auto turnByKey = [&](TurnCommand c) {
        player.key(main, Qt::Key(TurnKeys[int(c)]));
        record.step(QStringLiteral("key %1 (%2)").arg(QString(QLatin1Char(TurnKeys[int(c)])), commandName(c)));
    };
    auto turnByMouse = [&](TurnCommand c) {
        QWidget* arrow = player.control(main, commandName(c));
        player.hover(arrow);
        record.step("hover " + commandName(c));
        player.press(arrow);
        record.step("press " + commandName(c));
        player.release(arrow);
        record.step("release " + commandName(c));
    };
    auto shuffle = [&](const QString& game) {
        for (int tick = 1; tick <= ShuffleLength; ++tick) {
            if (!driver.shuffleTick())
                record.note("no shuffle timer running");
            record.step(QStringLiteral("%1: shuffle tick %2").arg(game).arg(tick));
            if (tick == ShuffleLength / 2) {
                if (!driver.shuffleSoundTick())
                    record.note("no shuffle sound timer running");
                record.step(game + ": the shuffle sound's repeat");
            }
        }
    };
    auto solution = [&] {
        const std::vector<TurnCommand> moves = Solver::solveOptimally(driver.board());
        QStringList names;
        for (TurnCommand c : moves)
            names << commandName(c);
        record.note("shortest solution: " + names.join(' '));
        return moves;
    };

    // The welcome window and the way into the game.
    driver.start();
    record.step("welcome window shown");
    player.key("welcome", Qt::Key_M);
    record.step("welcome: M, marks on");
    player.key("welcome", Qt::Key_M);
    record.step("welcome: M, marks off");
    player.click("welcome", "loadthegame");
    record.step("welcome: Press to continue");

    // A timed game, shuffled, inspected, turned by every key and solved by mouse and keys.
    driver.queueShuffleDraws(drawsFor(FirstShuffle));
    player.click(main, "newgame");
    record.step("New Game");
    player.click(main, "Start");
    record.step("Start");
    shuffle("first game");
    for (int tick = 1; tick <= 3; ++tick) {
        if (!driver.clockTick())
            record.note("no clock running");
        record.step(QStringLiteral("clock tick %1").arg(tick));
    }
    player.click(main, "c13");
    record.step("click on c13: the inspector");
    // Each line up, then each down: the block is where it was.
    for (TurnCommand c : AllTurnCommands)
        turnByKey(c);
    const std::vector<TurnCommand> moves = solution();
    for (size_t i = 0; i < moves.size(); ++i)
        i % 2 == 0 ? turnByMouse(moves[i]) : turnByKey(moves[i]);

    // The name entry and the best times, then the marks in the main window and Best Times.
    player.type("congrat", QStringLiteral("Ada"));
    record.step("name entry: type Ada");
    player.key("congrat", Qt::Key_Return);
    record.step("name entry: Return");
    player.key("besttime", Qt::Key_Escape);
    record.step("Best Times: Escape");
    player.key(main, Qt::Key_M);
    record.step("M, marks on");
    player.click(main, "bestt");
    record.step("Best Times, marks on");
    player.key("besttime", Qt::Key_M);
    record.step("Best Times: M, marks off");
    player.key("besttime", Qt::Key_Escape);
    record.step("Best Times: Escape");

    // Practice: a few turns, a hint, and the demonstration to the end.
    player.click(main, "practice");
    record.step("Practice");
    turnByKey(TurnCommand::up2);
    player.click(main, "rt3");
    record.step("click rt3");
    turnByKey(TurnCommand::lft1);
    player.key(main, Qt::Key_H);
    record.step("H: hint");
    solution();
    player.key(main, Qt::Key_H, Qt::ShiftModifier);
    record.step("Shift+H: the demonstration");
    for (int tick = 1; driver.demoTick(); ++tick)
        record.step(QStringLiteral("demonstration tick %1").arg(tick));
    record.note("the demonstration's timer has stopped");

    // The help corner, the Keys window, the sound switch and the desktop's keys.
    player.click(main, "help");
    record.step("Help");
    player.click(main, "readme");
    record.step("Read me");
    player.click(main, "closeread");
    record.step("Close");
    player.click(main, "help");
    record.step("Help again");
    player.click(main, "step");
    record.step("the Keys button");
    for (int n = 1; n <= 2; ++n) {
        player.click("stepyshow", "keyyshow");
        record.step(QStringLiteral("Keys: click %1 on the slide").arg(n));
    }
    player.key("stepyshow", Qt::Key_Escape);
    record.step("Keys: Escape");
    player.click(main, "mutebuton");
    record.step("Mute");
    player.click(main, "mutebuton");
    record.step("Sound");
    player.key(main, Qt::Key_F1);
    record.step("F1: read me");
    player.click(main, "closeread");
    record.step("Close");
    player.key(main, Qt::Key_P, Qt::ControlModifier);
    record.step("Ctrl+P: practice again");

    // A second timed game, with the clock run out.
    driver.queueShuffleDraws(drawsFor(SecondShuffle));
    player.click(main, "newgame");
    record.step("second game: New Game");
    player.click(main, "Start");
    record.step("second game: Start");
    shuffle("second game");
    int ticks = 0;
    while (ticks < 5999 && driver.clockTick())
        ++ticks;
    record.step(QStringLiteral("second game: %1 clock ticks").arg(ticks));
    if (!driver.clockTick())
        record.note("no clock running");
    record.step("second game: one clock tick more");
    if (driver.clockTick())
        record.note("the clock runs on");
    player.key(main, Qt::Key_N, Qt::ControlModifier);
    record.step("Ctrl+N: New Game");
    if (driver.shuffleDrawsLeft() != 0)
        record.note(QStringLiteral("%1 shuffle draws left over").arg(driver.shuffleDrawsLeft()));
    record.step("the end");
}

void TestGoldenRecord::compareWithGolden(const QByteArray& actual)
{
    const QString scale = QString::number(QGuiApplication::primaryScreen()->devicePixelRatio());
    const QString golden = QStringLiteral(TESSARO_GOLDEN_DIR "/record_scale%1.txt").arg(scale);
    if (qEnvironmentVariable("TESSARO_GOLDEN_UPDATE") == QLatin1String("1")) {
        QFile out(golden);
        QVERIFY2(out.open(QIODevice::WriteOnly) && out.write(actual) == actual.size(), qPrintable(golden));
        qInfo("wrote %s", qPrintable(golden));
        return;
    }
    QFile in(golden);
    const QByteArray expected = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    if (expected == actual)
        return;
    const QString written = QStringLiteral(TESSARO_GOLDEN_ACTUAL_DIR "/record_scale%1.actual.txt").arg(scale);
    QFile out(written);
    const bool saved = out.open(QIODevice::WriteOnly) && out.write(actual) == actual.size();
    const QString what = in.exists()
                             ? firstDifference(expected.split('\n'), actual.split('\n'))
                             : QStringLiteral("there is no golden record %1\n").arg(golden);
    QFAIL(qPrintable(QStringLiteral("the game no longer plays as recorded in %1\n%2this run's record: %3\n"
                                    "if the change is meant: TESSARO_GOLDEN_UPDATE=1 and run again")
                         .arg(golden, what, saved ? written : QStringLiteral("(could not be written)"))));
}

// A folder of links to the game folder's files, with no best-times file nor its lock: the table
// starts empty, and no other test at work in the game folder is disturbed.
bool linkGameFolder(const QString& from, const QString& to)
{
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        if (!entry.fileName().startsWith(QLatin1String("bestscores"))
            && !QFile::link(entry.absoluteFilePath(), to + '/' + entry.fileName()))
            return false;
    return !entries.isEmpty();
}

int main(int argc, char* argv[])
{
    // Before anything reads them: the player's settings (the marks switch) fresh, so that no
    // earlier run can leave marks on, and a game folder of the run's own.
    QTemporaryDir folder;
    QTemporaryDir settings;
    const QString gameFolder = qEnvironmentVariable("TESSARO_GAME_DIR");
    if (!folder.isValid() || !settings.isValid() || !linkGameFolder(gameFolder, folder.path())) {
        std::fprintf(stderr, "cannot make a game folder of links to '%s'\n", qPrintable(gameFolder));
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QDir::setCurrent(folder.path());

    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestGoldenRecord test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_golden_record.moc"
