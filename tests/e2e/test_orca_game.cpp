// A whole timed game played by keys alone with the Orca screen reader listening, judged only by
// what Orca says: the block is learnt by ear cube by cube, solved, and the name entry and the
// Best Times window are heard. Keys reach the program through the X server's test extension, as
// a keyboard's would; nothing is clicked and nothing is pressed through the accessibility bus.
//
// Orca runs with no speech server and logs each utterance (tests/e2e/orca_session.h), on buses
// and an X display of the test's own (tests/e2e/own_display.sh); without TESSARO_E2E_DISPLAY, or
// without Orca, the test skips.
#include "game_folder.h"
#include "orca_session.h"
#include "window_places.h"
#include "x_display.h"

#include "model/board.h"
#include "model/solver.h"
#include "view/spoken_text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>

using namespace tessaro;

namespace {

// Generous: the machine is shared, and Orca waits on the program for every event it reads.
constexpr int WordsWithinMs = 20000;
// The shuffle takes 28 seconds.
constexpr int ShuffleWithinMs = 120000;
// The game's clock ticks every 967 ms.
constexpr double TickSeconds = 0.967;

QString colourWord(FaceColor c)
{
    const std::string_view w = colorName(c);
    return QString::fromLatin1(w.data(), qsizetype(w.size()));
}

std::optional<FaceColor> colourNamed(const QString& word)
{
    for (FaceColor c = 1; c <= 6; ++c)
        if (colourWord(c) == word)
            return c;
    return std::nullopt;
}

QString colourWords(const std::vector<FaceColor>& colours)
{
    QStringList words;
    for (FaceColor c : colours)
        words << colourWord(c);
    return words.join(", ");
}

// The key that turns each line, as the Keys slide lists them.
QString keyOf(TurnCommand c)
{
    switch (c) {
    case TurnCommand::up1: return "q";
    case TurnCommand::up2: return "w";
    case TurnCommand::up3: return "e";
    case TurnCommand::dn1: return "a";
    case TurnCommand::dn2: return "s";
    case TurnCommand::dn3: return "d";
    case TurnCommand::lft1: return "1";
    case TurnCommand::lft2: return "2";
    case TurnCommand::lft3: return "3";
    case TurnCommand::rt1: return "z";
    case TurnCommand::rt2: return "x";
    case TurnCommand::rt3: return "c";
    }
    return {};
}

// "Row 1 up. Front magenta, blue, magenta; top yellow, yellow, red; right light cyan.": the
// arrow, then every face the block shows of the turned line.
QString turnWords(const Board& after, TurnCommand c)
{
    const TurnLine line = lineOf(c);
    const char* way = line.direction == TurnDirection::Up     ? "up"
                      : line.direction == TurnDirection::Down ? "down"
                      : line.direction == TurnDirection::Left ? "left"
                                                              : "right";
    std::vector<FaceColor> fronts, tops, rights;
    for (const CubePlace& p : line.cubes) {
        fronts.push_back(colorOf(after.at(p), Face::Front));
        if (p.row == 1)
            tops.push_back(colorOf(after.at(p), Face::Top));
        if (p.column == 3)
            rights.push_back(colorOf(after.at(p), Face::Right));
    }
    QString words = QStringLiteral("%1 %2 %3. Front %4")
                        .arg(line.isRow ? "Row" : "Column")
                        .arg(line.index)
                        .arg(way, colourWords(fronts));
    if (!tops.empty())
        words += "; top " + colourWords(tops);
    if (!rights.empty())
        words += "; right " + colourWords(rights);
    return words + ".";
}

// "Cube in row 2, column 3: front magenta, right red": the faces the block shows of it.
QString cursorWords(const Board& b, CubePlace p)
{
    QString words = QStringLiteral("Cube in row %1, column %2: front %3")
                        .arg(p.row)
                        .arg(p.column)
                        .arg(colourWord(colorOf(b.at(p), Face::Front)));
    if (p.row == 1)
        words += ", top " + colourWord(colorOf(b.at(p), Face::Top));
    if (p.column == 3)
        words += ", right " + colourWord(colorOf(b.at(p), Face::Right));
    return words;
}

QString blockWords(const Board& b)
{
    auto faces = [&](Face face, std::initializer_list<CubePlace> places) {
        std::vector<FaceColor> colours;
        for (const CubePlace& p : places)
            colours.push_back(colorOf(b.at(p), face));
        return colourWords(colours);
    };
    return QStringLiteral("Fronts: row 1 %1; row 2 %2; row 3 %3. Tops: %4. Right sides: %5.")
        .arg(faces(Face::Front, {{1, 1}, {1, 2}, {1, 3}}), faces(Face::Front, {{2, 1}, {2, 2}, {2, 3}}),
             faces(Face::Front, {{3, 1}, {3, 2}, {3, 3}}), faces(Face::Top, {{1, 1}, {1, 2}, {1, 3}}),
             faces(Face::Right, {{1, 3}, {2, 3}, {3, 3}}));
}

// The pose whose six faces carry these colours.
std::optional<CubeOrientation> poseWith(const FaceColors& seen)
{
    for (CubeOrientation pose = 1; pose <= PoseCount; ++pose) {
        const FaceColors& c = colorsOf(pose);
        if (c.front == seen.front && c.back == seen.back && c.top == seen.top && c.bottom == seen.bottom
            && c.left == seen.left && c.right == seen.right)
            return pose;
    }
    return std::nullopt;
}

QString withoutFullStop(QString words)
{
    if (words.endsWith('.'))
        words.chop(1);
    return words;
}

// An utterance with what Orca adds to the game's words taken off.
struct GameWords {
    QString text;
    bool decorated;
};

GameWords gameWordsOf(QString said)
{
    const QString role = QStringLiteral("notification ");
    const bool decorated = said.startsWith(role);
    if (decorated)
        said.remove(0, role.size());
    // A text box's padding is not heard.
    return {withoutFullStop(said.trimmed()), decorated};
}

QString seconds(int n) { return n == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(n); }

} // namespace

class TestOrcaGame : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::optional<XDisplay> m_x;
    std::unique_ptr<OrcaSession> m_orca;
    QProcess m_game;
    bool m_broken = false;
    qsizetype m_stepBegan = 0;
    // Utterances that carried more than the game's words, for the last step to list.
    QStringList m_decorated;

    Board m_board; // the block as learnt by ear, then turned
    QElapsedTimer m_sinceStartPressed;
    int m_secondsAskedMidGame = 0;
    int m_secondsWellDone = 0;
    int m_turns = 0;
    QString m_code; // the solved game's scramble code, as heard
    TurnCommand m_lastTurn = TurnCommand::up1;

    QString gameFile(const QString& name) const { return m_dir.filePath(QStringLiteral("game/") + name); }

    // The most the clock can have counted: it starts after the shuffle that Return began.
    int mostSecondsCounted() const { return int(std::ceil(m_sinceStartPressed.elapsed() / 1000.0 / TickSeconds)) + 1; }

    void press(const QString& key) { QVERIFY2(m_x->xdotool({"key", key}), qPrintable("xdotool key " + key)); }

    QString heardInStep()
    {
        if (!m_orca)
            return {};
        const QString console = m_orca->console();
        return "Orca said, since the step began:\n  " + m_orca->speech().heard().mid(m_stepBegan).join("\n  ")
               + (console.isEmpty() ? QString() : "\nOrca's console:\n" + console);
    }

    // Waits for Orca to say words that match `pattern` whole, and gives the match. Orca ends what
    // it says with a full stop where the words end in a letter or digit, and may put the role of
    // the object they come from before them: the words are judged without either, and a role
    // heard is kept for the last step.
    QRegularExpressionMatch hear(const QString& pattern, int timeoutMs = WordsWithinMs)
    {
        const QRegularExpression wanted(QRegularExpression::anchoredPattern(pattern));
        QRegularExpressionMatch match;
        bool decorated = false;
        const auto found = m_orca->speech().waitFor(
            [&](const QString& said) {
                const GameWords words = gameWordsOf(said);
                match = wanted.match(words.text);
                decorated = words.decorated;
                return match.hasMatch();
            },
            timeoutMs);
        if (!found)
            return {};
        if (decorated)
            m_decorated << m_orca->speech().heard()[*found];
        return match;
    }

    bool hearExactly(const QString& words, int timeoutMs = WordsWithinMs)
    {
        return hear(QRegularExpression::escape(withoutFullStop(words)), timeoutMs).hasMatch();
    }

    // No window manager runs on the test's display: the test gives each new window the focus, as
    // one would.
    std::optional<XWindow> focusWindow(const QString& title, QSize size)
    {
        const auto w = m_x->waitForWindow(title, size, 20000);
        if (w)
            m_x->xdotool({"windowfocus", "--sync", w->id});
        return w;
    }

private slots:
    void initTestCase()
    {
        const QString display = qEnvironmentVariable("TESSARO_E2E_DISPLAY");
        if (display.isEmpty())
            QSKIP("no X display (TESSARO_E2E_DISPLAY; scripts/test.sh starts one)");
        const QString missing = OrcaSession::missingTools(QStringLiteral(TESSARO_SYSTEM_PYTHON));
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing + " is not installed (scripts/setup.sh)"));
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("xdotool is not installed (scripts/setup.sh)");
        m_x.emplace(display);

        QVERIFY(m_dir.isValid());
        QString why;
        QVERIFY2(copyGameFolder(QStringLiteral(TESSARO_GAME_DIR), m_dir.path(), &why), qPrintable(why));
        QVERIFY(QDir(m_dir.path()).mkpath("orca"));
        m_orca = std::make_unique<OrcaSession>(m_dir.filePath("orca"), QStringLiteral(TESSARO_SYSTEM_PYTHON));
        QVERIFY2(m_orca->start(*m_x, &why), qPrintable(why));
        QVERIFY2(startGame(m_game, *m_x, gameFile("tessaro"), gameFile({}), m_dir.path(), m_orca->programEnvironment()),
                 qPrintable(m_game.errorString()));
    }

    void init()
    {
        if (m_broken)
            QSKIP("an earlier step failed; the game is not where this step starts");
        if (m_orca)
            m_stepBegan = m_orca->speech().position();
    }

    void cleanup()
    {
        if (QTest::currentTestFailed()) {
            m_broken = true;
            if (m_orca && m_orca->speech().heard().size() > m_stepBegan)
                qInfo().noquote() << heardInStep();
        }
    }

    void cleanupTestCase()
    {
        // The whole game as it was heard, for whoever reads the test's output.
        if (m_orca) {
            m_orca->speech().read();
            qInfo().noquote() << "Orca said:\n  " + m_orca->speech().heard().join("\n  ");
        }
        if (m_game.state() != QProcess::NotRunning) {
            m_game.kill();
            m_game.waitForFinished(5000);
        }
        if (m_orca)
            m_orca->stop();
    }

    void theWelcomeWindowLeadsOnByKey()
    {
        QVERIFY2(focusWindow("Tessaro", WelcomeSize), "no welcome window");
        QVERIFY2(hearExactly("Tessaro frame"), "not heard");
        QVERIFY2(hearExactly("Press to continue push button"), "not heard");
        // A moment for Orca to settle before the first key.
        QTest::qWait(3000);
        press("Return");
        QVERIFY2(focusWindow("Tessaro", MainSize), "Return showed no main window");
        QVERIFY2(hearExactly("Tessaro frame"), "not heard");
        QVERIFY2(hearExactly("Block"), "not heard");
    }

    void newGameAndTheShuffle()
    {
        press("ctrl+n");
        QVERIFY2(hearExactly("New game. Return starts the shuffle."), "not heard");
        m_sinceStartPressed.start();
        press("Return");
        QVERIFY2(hearExactly("Shuffling"), "not heard");
        QVERIFY2(hearExactly("Shuffled. Clock running", ShuffleWithinMs), "not heard");
    }

    // The cursor visits every cube, from row 1, column 1 row by row to and fro; at each, I reads
    // its six faces, which give its pose. What the cursor said on arriving must agree with it.
    void theBlockIsLearntByEar()
    {
        const QString colour = "(magenta|blue|red|light green|yellow|light cyan)";
        const std::pair<CubePlace, const char*> visits[9] = {
            {{1, 1}, nullptr}, {{1, 2}, "Right"}, {{1, 3}, "Right"}, {{2, 3}, "Down"},  {{2, 2}, "Left"},
            {{2, 1}, "Left"},  {{3, 1}, "Down"},  {{3, 2}, "Right"}, {{3, 3}, "Right"}};
        std::vector<std::pair<CubePlace, QString>> cursorSaid;
        for (const auto& [at, key] : visits) {
            const QString cube = QStringLiteral("Cube in row %1, column %2").arg(at.row).arg(at.column);
            if (key) {
                press(key);
                const QRegularExpressionMatch arrived = hear(cube + ": front .+");
                QVERIFY2(arrived.hasMatch(), "not heard");
                cursorSaid.emplace_back(at, arrived.captured(0));
            }
            press("i");
            const QRegularExpressionMatch faces =
                hear(cube + QStringLiteral(": front %1, back %1, top %1, bottom %1, left %1, right %1").arg(colour));
            QVERIFY2(faces.hasMatch(), "not heard");
            FaceColors seen{};
            FaceColor* fields[6] = {&seen.front, &seen.back, &seen.top, &seen.bottom, &seen.left, &seen.right};
            for (int i = 0; i < 6; ++i)
                *fields[i] = *colourNamed(faces.captured(i + 1));
            const std::optional<CubeOrientation> pose = poseWith(seen);
            QVERIFY2(pose, qPrintable("no cube has these faces: " + faces.captured(0)));
            m_board.set(at, *pose);
        }
        for (const auto& [at, said] : cursorSaid)
            QCOMPARE(said, cursorWords(m_board, at));
    }

    void bReadsTheWholeBlock()
    {
        press("b");
        const QRegularExpressionMatch m = hear("Fronts: .+");
        QVERIFY2(m.hasMatch(), "not heard");
        QCOMPARE(m.captured(0), withoutFullStop(blockWords(m_board)));
    }

    // Every turn says the arrow and what the turned line now shows; T, half-way, the time.
    void theSolveIsHeardTurnByTurn()
    {
        std::vector<TurnCommand> moves;
        try {
            moves = Solver::solveOptimally(m_board);
        } catch (const std::exception& e) {
            QFAIL(qPrintable(QStringLiteral("the block learnt by ear cannot be solved: ") + e.what()));
        }
        if (moves.empty()) // a shuffle can, rarely, leave the block solved
            moves = {TurnCommand::up1, TurnCommand::dn1};
        for (size_t i = 0; i < moves.size(); ++i) {
            if (i == moves.size() / 2) {
                press("t");
                const QRegularExpressionMatch time = hear("(\\d+) seconds?");
                QVERIFY2(time.hasMatch(), "not heard");
                m_secondsAskedMidGame = time.captured(1).toInt();
                QCOMPARE(time.captured(0), seconds(m_secondsAskedMidGame));
                QVERIFY2(m_secondsAskedMidGame <= mostSecondsCounted(),
                         qPrintable(QStringLiteral("%1 heard; the clock cannot have counted more than %2")
                                        .arg(m_secondsAskedMidGame)
                                        .arg(mostSecondsCounted())));
            }
            m_lastTurn = moves[i];
            press(keyOf(m_lastTurn));
            m_board.apply(m_lastTurn);
            ++m_turns;
            const QRegularExpressionMatch m = hear("(Row|Column) \\d \\w+\\. Front .+");
            QVERIFY2(m.hasMatch(), "not heard");
            QCOMPARE(m.captured(0), withoutFullStop(turnWords(m_board, m_lastTurn)));
        }
        QVERIFY(m_board.isSolved());
    }

    void theSolveIsWellDone()
    {
        // Then the scramble's code, character by character.
        const QRegularExpressionMatch m = hear("Well done, (\\d+) seconds?, (\\d+) moves?\\. Scramble ((?:[2-9A-Z] ){7}[2-9A-Z])");
        QVERIFY2(m.hasMatch(), "not heard");
        // Right after the solving turn.
        const OrcaSpeechLog& speech = m_orca->speech();
        QCOMPARE(speech.position() - 1, m_stepBegan);
        const int n = m.captured(1).toInt(), moves = m.captured(2).toInt();
        const QString movesWords = moves == 1 ? QStringLiteral("1 move") : QStringLiteral("%1 moves").arg(moves);
        m_code = m.captured(3).remove(' ');
        QCOMPARE(m.captured(0), QStringLiteral("Well done, %1, %2. Scramble %3").arg(seconds(n), movesWords, m.captured(3)));
        QCOMPARE(moves, m_turns);
        m_secondsWellDone = n;
        QVERIFY2(n >= m_secondsAskedMidGame && n <= mostSecondsCounted(),
                 qPrintable(QStringLiteral("%1 seconds heard, %2 mid-game; the clock cannot have counted more than %3")
                                .arg(n)
                                .arg(m_secondsAskedMidGame)
                                .arg(mostSecondsCounted())));
    }

    void theNameEntryIsHeard()
    {
        QVERIFY2(focusWindow("Congratulations", CongratSize), "no name entry after the solve");
        QVERIFY2(hearExactly("Congratulations frame"), "not heard");
        QVERIFY2(hearExactly("Your name text"), "not heard");
        QVERIFY2(hearExactly("You have one of the fastest times. Please record your name"), "not heard");
        m_x->type("Orca Ear");
        press("Return");
    }

    // The focus starts on the first place's name; Tab goes on to its time, then to the next place.
    // Tab selects a box's text, and Orca says so after it.
    void theBestTimesAreHeard()
    {
        QVERIFY2(focusWindow("Best Times", BestTimesSize), "no Best Times window after the name");
        for (const char* words :
             {"Best Times frame", "Fastest Players panel", "Place 1, name read only text", "Orca Ear"})
            QVERIFY2(hearExactly(words), "not heard");
        press("Tab");
        QVERIFY2(hearExactly("Place 1, time read only text"), "not heard");
        QVERIFY2(hear(QStringLiteral("%1 Seconds( selected)?").arg(m_secondsWellDone)).hasMatch(), "not heard");
        press("Tab");
        QVERIFY2(hearExactly("Place 2, name read only text"), "not heard");
        QVERIFY2(hear("empty( selected)?").hasMatch(), "not heard");
    }

    // Escape leaves Best Times for the game; Ctrl+H there opens the statistics, where the focus
    // starts on the table of games, with the row of the game just played.
    void theStatisticsAreHeard()
    {
        press("Escape");
        QVERIFY2(focusWindow("Tessaro", MainSize), "no main window after Best Times");
        press("ctrl+h");
        QVERIFY2(focusWindow("Statistics", StatisticsSize), "Ctrl+H showed no statistics");
        QVERIFY2(hearExactly("Statistics frame"), "not heard");
        QVERIFY2(hearExactly("Games"), "not heard");
        QVERIFY2(hearExactly("table with 1 row 7 columns"), "not heard");
        // The arrows go from cell to cell of the game's row: its number, when, its seconds, its
        // moves, the shortest, its code.
        press("Right");
        press("Right");
        QVERIFY2(hearExactly(QString::number(m_secondsWellDone)), "the game's seconds not heard");
        press("Right");
        press("Right");
        press("Right");
        QVERIFY2(hearExactly(m_code), "the game's code not heard");
        press("Tab");
        QVERIFY2(hearExactly("Watch Again push button"), "not heard");
    }

    // Watch Again plays the game back in a window of its own: the shuffled block, then each move
    // as the arrows step through it, said as a turn in the game is said.
    void theSolveIsWatchedAgain()
    {
        press("Return");
        QVERIFY2(focusWindow("Watch Again", ReplaySize), "Watch Again showed no window");
        QVERIFY2(hear("Shuffled block\\. .*").hasMatch(), "the shuffled block not heard");
        press("Right");
        const QRegularExpressionMatch m = hear(QStringLiteral("Move 1 of %1\\. (Row|Column) \\d \\w+\\. Front .+").arg(m_turns));
        QVERIFY2(m.hasMatch(), "the first move not heard");
        press("End");
        QVERIFY2(hear(QStringLiteral("Move %1 of %1\\. .* Solved\\.?").arg(m_turns)).hasMatch(), "the solve not heard");
        press("Escape");
        QVERIFY2(focusWindow("Statistics", StatisticsSize), "no statistics after Watch Again");
        press("Escape");
    }

    // Orca says the game's words and nothing of its own around them.
    void theGamesWordsComeAlone()
    {
        const QString examples = m_decorated.mid(0, 5).join("\n  ");
        QVERIFY2(m_decorated.isEmpty(),
                 qPrintable(QStringLiteral("Orca named the control before %1 of the game's phrases, e.g.:\n  %2")
                                .arg(m_decorated.size())
                                .arg(examples)));
    }
};

QTEST_GUILESS_MAIN(TestOrcaGame)
#include "test_orca_game.moc"
