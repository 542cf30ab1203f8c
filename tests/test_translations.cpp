// The game in the player's language. The same test runs under LANG=C, de_DE.UTF-8 and
// fr_FR.UTF-8 (tests/translations.cmake), with the translations of the game folder installed as
// the program installs them. Each run checks its own language's column of one table, so under C
// the English texts are checked exactly; and in every language no text is cut off.
#include "window_fixture.h"

#include "controls/command_button.h"
#include "controls/text_box.h"
#include "game/clock_text.h"
#include "model/solver.h"
#include "scores/best_times_windows.h"
#include "scores/program_wide.h"
#include "scramble/code_entry.h"
#include "shell/keys_slide.h"
#include "shell/keys_window.h"
#include "shell/readme_text.h"
#include "shell/translations.h"
#include "shell/welcome_slide.h"
#include "shell/welcome_window.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextLayout>

#include <memory>

using namespace tessaro;

namespace {

// The table's column for this run's language.
int languageColumn()
{
    switch (QLocale::system().language()) {
    case QLocale::German: return 1;
    case QLocale::French: return 2;
    default: return 0;
    }
}

QString firstLine(const QString& text)
{
    return text.section(QLatin1String("\r\n"), 0, 0);
}

// Whether ink stays in a box: a glyph that reaches less than half a pixel past an edge is
// drawn whole (that pixel is still painted).
bool inkFits(const QRectF& box, const QRectF& ink)
{
    return box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink);
}

QString describeFit(const QString& what, const QRectF& ink, const QRectF& box)
{
    return QStringLiteral("\"%1\": ink %2,%3 to %4,%5 in a box to %6,%7")
        .arg(what)
        .arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom())
        .arg(box.right()).arg(box.bottom());
}

// Where a command button's caption lands: centred in the box inside its one-pixel edge.
QRectF captionInk(const CommandButton* b)
{
    const QRect inner = b->rect().adjusted(1, 1, -1, -1);
    const QFontMetricsF fm(b->font());
    const double x = inner.left() + (inner.width() - fm.horizontalAdvance(b->text())) / 2.0;
    const double baseline = inner.top() + (inner.height() - fm.height()) / 2.0 + fm.ascent();
    return fm.tightBoundingRect(b->text()).translated(x, baseline);
}

// The ink of a text word-wrapped at `width` and set from the top left, as a label sets it.
QRectF wrappedInk(const QFont& font, const QString& text, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const QFontMetricsF fm(font);
    QRectF ink;
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        const QString part = text.mid(line.textStart(), line.textLength()).trimmed();
        ink |= fm.tightBoundingRect(part).translated(0, y + line.ascent());
        y += line.height();
    }
    layout.endLayout();
    return ink;
}

// The result box at either end of a timed game; neither opens the name entry while the tenth
// best time is 0.
void showWellDone(GameWindow& g)
{
    solveIn(g, 1);
}

void showGameOver(GameWindow& g)
{
    g.playUntilShuffled();
    g.clock.advance(967LL * (ClockLimit + 1));
    QCOMPARE(g.game().phase(), Phase::OutOfTime);
}

// The tooltip of the practice hint's arrow.
QString hintText(GameWindow& g)
{
    g.game().showHint();
    return g.game().hint() ? g.arrow(g.game().hint()->move)->toolTip() : QStringLiteral("no hint");
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void texts_data();
    void texts();
    void qtsOwnTexts();
    void buttonCaptionsFit();
    void labelsAndBoxesFit();
    void windowTitlesFit();
    void slidesFit();
    void readMeLinesFit();

private:
    QTemporaryDir m_folder; // the best-times file the Best Times window reads
    std::unique_ptr<WelcomeWindow> m_welcome;
    std::unique_ptr<GameWindow> m_game;
    QPointer<NameEntryWindow> m_entry;
    std::unique_ptr<KeysWindow> m_keys;
    QPointer<BestTimesWindow> m_scores;
    std::unique_ptr<CodeEntryWindow> m_codeEntry;
};

void TestTranslations::initTestCase()
{
    installTranslations({qEnvironmentVariable("TESSARO_GAME_DIR") + QStringLiteral("/translations")});
    Solver::prepareTables();

    m_welcome = std::make_unique<WelcomeWindow>();
    m_game = std::make_unique<GameWindow>();
    showWindow(m_game->window);
    // A solve that beats the tenth best time opens the name entry; after it, no solve does.
    TenthBestTime = 999;
    solveIn(*m_game, 1);
    TenthBestTime = 0;
    m_entry = loadedWindow<NameEntryWindow>("congrat");
    QVERIFY(m_entry);
    m_keys = std::make_unique<KeysWindow>();
    m_codeEntry = std::make_unique<CodeEntryWindow>();
    m_codeEntry->show();
    const QString gameFolder = QDir::currentPath();
    QDir::setCurrent(m_folder.path());
    m_scores = new BestTimesWindow;
    QDir::setCurrent(gameFolder);
    // The read-me text is made when first opened; closed, it stays made.
    m_game->button("help")->click();
    m_game->button("readme")->click();
    m_game->button("closeread")->click();
}

void TestTranslations::cleanupTestCase()
{
    delete m_scores;
}

void TestTranslations::texts_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("expected"); // English, German, French

    GameWindow& g = *m_game;
    MainWindow& w = g.window;
    auto row = [](const char* what, const QString& shown, const QStringList& expected) {
        QTest::newRow(what) << shown << expected;
    };
    row("welcome button", m_welcome->loadthegame->text(), {"Press to continue", "Weiter", "Continuer"});
    row("welcome slide label", welcomeSlideLabel(), {"How to play:", "Spielanleitung:", "Comment jouer\u00a0:"});
    row("welcome slide, its first line", welcomeSlideLines().value(0),
        {"In this game you will find 9 cubes arranged in 3 columns", "In diesem Spiel findest du 9 Würfel in 3 Spalten",
         "Dans ce jeu, 9 cubes sont disposés en 3 colonnes"});
    row("main window title", w.windowTitle(), {"Tessaro", "Tessaro", "Tessaro"});
    row("newgame", g.button("newgame")->text(), {"New Game", "Neue Partie", "Jouer"});
    row("practice", g.button("practice")->text(), {"Practice", "Üben", "Exercice"});
    row("Start", g.button("Start")->text(), {"Start", "Start", "Lancer"});
    row("quit", g.button("quit")->text(), {"Quit", "Beenden", "Quitter"});
    CommandButton* mute = g.button("mutebuton");
    row("mutebuton", mute->text(), {"Mute", "Ton aus", "Sourdine"});
    mute->click();
    row("mutebuton muted", mute->text(), {"Sound", "Ton an", "Son"});
    mute->click();
    row("bestt", g.button("bestt")->text(), {"Best Times", "Bestzeiten", "Records"});
    row("help", g.button("help")->text(), {"Help", "Hilfe", "Aide"});
    row("readme", g.button("readme")->text(), {"Read me", "Lies mich", "Lisez-moi"});
    row("closeread", g.button("closeread")->text(), {"Close", "Schließen", "Fermer"});
    row("tim", named<QLabel>(&w, "tim")->text(), {"Time:", "Zeit:", "Temps\u00a0:"});
    row("read-me text, its first line", firstLine(readMeText()),
        {"Games component", "Die Bestandteile des Spiels", "Les éléments du jeu"});

    // Names and descriptions for screen readers.
    row("step name", g.button("step")->accessibleName(), {"Keys", "Tasten", "Touches"});
    row("time name", g.textBox("time")->accessibleName(), {"Time", "Zeit", "Temps"});
    row("indicate name", g.box("indicate")->accessibleName(), {"Shuffle progress", "Fortschritt des Mischens", "Progression du mélange"});
    row("read name", named<QPlainTextEdit>(&w, "read")->accessibleName(), {"Read me", "Lies mich", "Lisez-moi"});
    row("up1 name", g.box("up1")->accessibleName(), {"Row 1 up", "Reihe 1 nach oben", "Ligne 1 vers le haut"});
    row("lft3 name", g.box("lft3")->accessibleName(), {"Column 3 left", "Spalte 3 nach links", "Colonne 3 vers la gauche"});
    row("c23 name", g.box("c23")->accessibleName(),
        {"Cube in row 2, column 3", "Würfel in Reihe 2, Spalte 3", "Cube en ligne 2, colonne 3"});
    row("xc14 name", g.box("xc14")->accessibleName(),
        {"Top right edge of the block", "Obere rechte Kante des Blocks", "Arête supérieure droite du bloc"});
    row("demo12 name", g.box("demo12")->accessibleName(),
        {"Top and right faces of the inspected cube", "Ober- und rechte Seite des betrachteten Würfels",
         "Faces du dessus et de droite du cube examiné"});
    g.button("practice")->click();
    row("c13 description", g.box("c13")->accessibleDescription(),
        {"front magenta, top yellow, right light cyan", "vorne magenta, oben gelb, rechts helltürkis",
         "avant magenta, dessus jaune, droite cyan clair"});
    clickOn(g.box("c22"));
    row("demo21 description", g.box("demo21")->accessibleDescription(),
        {"front magenta, back red, top yellow, bottom light green, left blue, right light cyan",
         "vorne magenta, hinten rot, oben gelb, unten hellgrün, links blau, rechts helltürkis",
         "avant magenta, arrière rouge, dessus jaune, dessous vert clair, gauche bleu, droite cyan clair"});

    // Practice hints.
    g.game().turn(TurnCommand::up1);
    row("hint one move away", hintText(g),
        {"1 move to solved", "Noch 1 Zug bis zur Lösung", "Encore 1 coup jusqu’à la solution"});
    g.game().turn(TurnCommand::lft2);
    row("hint two moves away", hintText(g),
        {"2 moves to solved", "Noch 2 Züge bis zur Lösung", "Encore 2 coups jusqu’à la solution"});

    // The results; the clock's digits are the same in every language.
    TextBox* result = g.textBox("result");
    showWellDone(g);
    row("result solved", result->text(), {"Well done", "Gut gemacht", "Bravo\u00a0!"});
    row("result name", result->accessibleName(), {"Well done", "Gut gemacht", "Bravo\u00a0!"});
    showGameOver(g);
    row("result over time", result->text(), {"Game over", "Spiel vorbei", "Fin de partie"});
    row("time at the limit", g.clockText(), {" 99: 59", " 99: 59", " 99: 59"});

    const NameEntryWindow* entry = m_entry;
    row("congrat title", entry->windowTitle(), {"Congratulations", "Glückwunsch", "Félicitations"});
    row("congratlabel", entry->congratlabel->text(),
        {"You have one of the fastest times. Please record your name.\n",
         "Eine der schnellsten Zeiten! Trag bitte deinen Namen ein.\n",
         "Vous avez l’un des meilleurs temps. Inscrivez votre nom.\n"});
    row("bestrecord name", entry->bestrecord->accessibleName(), {"Your name", "Dein Name", "Votre nom"});
    row("okrecord", entry->okrecord->text(), {"OK", "OK", "OK"});
    BestTimesSave busy;
    busy.result = BestTimesWrite::failed;
    busy.problem = SaveProblem::busy;
    row("not saved, busy", best_times_windows::reportNotSaved(busy),
        {"Your time could not be saved: another game is saving. Press OK again.",
         "Deine Zeit wurde nicht gespeichert: Ein anderes Spiel speichert gerade. Drück noch einmal OK.",
         "Votre temps n’a pas été enregistré\u00a0: une autre partie enregistre. Appuyez de nouveau sur OK."});
    row("not reset, busy", best_times_windows::reportNotReset(busy),
        {"The best times could not be reset: another game is saving. Press Reset Scores again.",
         "Die Bestzeiten wurden nicht zurückgesetzt: Ein anderes Spiel speichert gerade. Drück noch einmal "
         "Zurücksetzen.",
         "Les meilleurs temps n’ont pas été réinitialisés\u00a0: une autre partie enregistre. Appuyez de nouveau "
         "sur Réinitialiser."});

    row("besttime title", m_scores->windowTitle(), {"Best Times", "Bestzeiten", "Meilleurs temps"});
    row("Frame1", m_scores->Frame1->title(), {"Fastest Players", "Die schnellsten Spieler", "Joueurs les plus rapides"});
    row("resetscore", m_scores->resetscore->text(), {"Reset Scores", "Zurücksetzen", "Réinitialiser"});
    row("okscores", m_scores->okscores->text(), {"OK", "OK", "OK"});
    // The file's bytes are the same whatever the language; only the window's word is translated.
    row("Text11", m_scores->Text[10]->text(), {" 999 Seconds", " 999 Sekunden", " 999 secondes"});
    row("Text1 name", m_scores->Text[0]->accessibleName(), {"Place 1, name", "Platz 1, Name", "Rang 1, nom"});

    row("stepyshow title", m_keys->windowTitle(), {"Keys", "Tasten", "Touches"});
    row("keyyshow name", m_keys->keyyshow->accessibleName(), {"Keys", "Tasten", "Touches"});
    row("first build", keysBuilds().value(0).heading, {"Turn the whole block", "Den ganzen Block drehen", "Tourner tout le bloc"});
    row("keyboard build", keysBuilds().value(2).heading, {"Play from the keyboard", "Mit der Tastatur spielen", "Jouer au clavier"});
    row("marks build", keysBuilds().value(3).heading, {"Marks on the faces", "Symbole auf den Seiten", "Symboles sur les faces"});
    row("by-ear build", keysBuilds().value(4).heading, {"Play by ear", "Nach Gehör spielen", "Jouer à l\u2019oreille"});

    const CodeEntryWindow& entryOfCodes = *m_codeEntry;
    row("codeentry title", entryOfCodes.windowTitle(), {"Play a Code", "Code spielen", "Jouer un code"});
    row("playcodeok", entryOfCodes.playcodeok->text(), {"Play", "Spielen", "Jouer"});
    // The day's code is the same in every language; only the words around it are translated.
    const QString today = QString::fromStdString(scrambleCode(todaysSeed()));
    row("dailyCode", entryOfCodes.dailyCode->text(),
        {"Today\u2019s scramble: " + today, "Heute gemischt: " + today, "Mélange du jour\u00a0: " + today});
    CodeReading wrongLength;
    wrongLength.problem = CodeProblem::wrongLength;
    wrongLength.length = 7;
    row("a code too short", codeProblemText(wrongLength),
        {"A code has 8 characters; this one has 7.", "Ein Code hat 8 Zeichen; dieser hat 7.",
         "Un code a 8 caractères\u00a0; celui-ci en a 7."});
}

void TestTranslations::texts()
{
    QFETCH(QString, shown);
    QFETCH(QStringList, expected);
    QCOMPARE(shown, expected[languageColumn()]);
}

void TestTranslations::qtsOwnTexts()
{
    // A text box's menu speaks the player's language too (Debian's qt6-translations-l10n).
    const QStringList copy = {"&Copy", "&Kopieren", "Cop&ier"};
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), copy[languageColumn()]);
}

void TestTranslations::buttonCaptionsFit()
{
    QList<QAbstractButton*> buttons = m_game->window.findChildren<QAbstractButton*>();
    buttons << m_entry->findChildren<QAbstractButton*>() << m_scores->findChildren<QAbstractButton*>()
            << m_codeEntry->findChildren<QAbstractButton*>();
    // Mute's caption both ways.
    CommandButton* mute = m_game->button("mutebuton");
    for (int round = 0; round < 2; ++round) {
        for (QAbstractButton* b : buttons) {
            auto* button = qobject_cast<CommandButton*>(b);
            if (!button || button->text().isEmpty())
                continue;
            const QRectF ink = captionInk(button);
            QVERIFY2(inkFits(button->rect(), ink), qPrintable(describeFit(button->text(), ink, button->rect())));
        }
        mute->click();
    }

    // The welcome window's button is a standard one: its caption within the style's contents.
    QPushButton* b = m_welcome->loadthegame;
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) <= contents.width(), qPrintable(b->text()));
}

void TestTranslations::labelsAndBoxesFit()
{
    // Labels, word-wrapped or not, within their box; a trailing line break shows nothing.
    QLabel* tim = named<QLabel>(&m_game->window, "tim");
    const QFontMetricsF timMetrics(tim->font());
    QVERIFY2(timMetrics.horizontalAdvance(tim->text()) <= tim->width(), qPrintable(tim->text()));
    auto check = [](const QLabel* label, const QString& text) {
        const QRectF ink = wrappedInk(label->font(), text, label->width());
        QVERIFY2(inkFits(QRectF(QPointF(0, 0), label->size()), ink), qPrintable(describeFit(text, ink, label->rect())));
    };
    const NameEntryWindow* entry = m_entry;
    check(entry->congratlabel, entry->congratlabel->text());
    for (SaveProblem problem : {SaveProblem::diskFull, SaveProblem::readOnlyFile, SaveProblem::readOnlyFolder,
                                SaveProblem::notAFile, SaveProblem::linkedToNonTable, SaveProblem::linksGoRound,
                                SaveProblem::linkedIntoNowhere, SaveProblem::lockNotAFile, SaveProblem::copyNotAFile,
                                SaveProblem::busy}) {
        BestTimesSave save;
        save.result = BestTimesWrite::failed;
        save.problem = problem;
        save.obstacle = problem == SaveProblem::lockNotAFile ? "bestscores.lock" : "bestscores.tmp";
        check(entry->notsaved, best_times_windows::reportNotSaved(save));
    }

    check(m_codeEntry->dailyCode, m_codeEntry->dailyCode->text());
    // The line of a finished game's scramble, with a code of the widest letters.
    auto* scramble = named<QLabel>(&m_game->window, "scramble");
    for (const char* line : {"Scramble %1", "Retry of scramble %1", "Daily scramble %1"})
        check(scramble, QCoreApplication::translate("MainWindow", line).arg(QStringLiteral("WWWWWWWW")));
    for (CodeProblem problem : {CodeProblem::empty, CodeProblem::wrongLength, CodeProblem::notInAlphabet, CodeProblem::wrongCheck}) {
        CodeReading reading;
        reading.problem = problem;
        reading.length = 12;
        reading.offending = U'\u00c9';
        check(m_codeEntry->codeProblem, codeProblemText(reading));
    }

    // One-line text boxes: the text within the box's edges and the line edit's own margin
    // (2 pixels a side in Qt's QLineEdit).
    auto lineFits = [](const TextBox* box) {
        const QMargins m = box->textMargins();
        return QFontMetrics(box->font()).horizontalAdvance(box->text()) <= box->width() - m.left() - m.right() - 4;
    };
    TextBox* result = m_game->textBox("result");
    showGameOver(*m_game);
    QVERIFY2(lineFits(result), qPrintable(result->text()));
    showWellDone(*m_game);
    QVERIFY2(lineFits(result), qPrintable(result->text()));
    m_scores->Text[10]->setText(BestTimesWindow::tr("%1 Seconds").arg(QStringLiteral("9999")));
    QVERIFY2(lineFits(m_scores->Text[10]), qPrintable(m_scores->Text[10]->text()));

    // The group box's title within its frame.
    QGroupBox* frame = m_scores->Frame1;
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = frame->alignment();
    const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    QVERIFY2(frame->rect().contains(title) && title.width() >= QFontMetrics(frame->font()).horizontalAdvance(frame->title()),
             qPrintable(frame->title()));
}

void TestTranslations::windowTitlesFit()
{
    // Room beside a title bar's icon and its buttons.
    constexpr int TitleBarControls = 100;
    const QFontMetrics fm(QApplication::font());
    for (const QWidget* w : {static_cast<QWidget*>(&m_game->window), static_cast<QWidget*>(m_entry.data()),
                             static_cast<QWidget*>(m_scores.data()), static_cast<QWidget*>(m_keys.get()),
                             static_cast<QWidget*>(m_codeEntry.get())})
        QVERIFY2(fm.horizontalAdvance(w->windowTitle()) <= w->width() - TitleBarControls, qPrintable(w->windowTitle()));
}

void TestTranslations::slidesFit()
{
    // The welcome slide: its five lines (the label opening the first) inside the paper's
    // margins, above the part of the window that a repaint draws as paper alone.
    QCOMPARE(welcomeSlideLines().size(), 5);
    QImage welcome(m_welcome->size(), QImage::Format_RGB32);
    QPainter paintWelcome(&welcome);
    const QRectF paragraph = paintWelcomeSlide(paintWelcome, welcome.size(), welcome.rect());
    const QRectF room(welcome.width() * 0.05, 0, welcome.width() * 0.9, welcome.height() * 0.62);
    QVERIFY2(room.contains(paragraph), qPrintable(QStringLiteral("the paragraph spans %1 to %2 across, to %3 down")
                                                       .arg(paragraph.left()).arg(paragraph.right()).arg(paragraph.bottom())));

    // The Keys slide, as each build leaves it: the builds on it in their column above the click
    // box, the click box's word inside it.
    for (int shown = 1; shown <= keysBuilds().size(); ++shown) {
        QImage keys(KeysSlideSize, QImage::Format_RGB32);
        QPainter p(&keys);
        const KeysSlideText text = paintKeysSlide(p, KeysSlideSize, shown);
        QVERIFY2(text.room.contains(text.builds),
                 qPrintable(QStringLiteral("with %9 builds shown they take %1,%2 to %3,%4; room %5,%6 to %7,%8")
                                .arg(text.builds.left()).arg(text.builds.top()).arg(text.builds.right()).arg(text.builds.bottom())
                                .arg(text.room.left()).arg(text.room.top()).arg(text.room.right()).arg(text.room.bottom())
                                .arg(shown)));
        QVERIFY(text.clickBox.contains(text.clickWord));
    }
}

void TestTranslations::readMeLinesFit()
{
    // Every hard line of the read-me text on one line of its box, as in English.
    auto* read = named<QPlainTextEdit>(&m_game->window, "read");
    read->show();
    QCoreApplication::processEvents();
    const QFontMetricsF fm(read->font());
    const double room = read->viewport()->width() - 2 * read->document()->documentMargin();
    QStringList wrapped;
    for (QTextBlock block = read->document()->begin(); block.isValid(); block = block.next()) {
        read->document()->documentLayout()->blockBoundingRect(block); // laid out now
        if (block.layout()->lineCount() != 1) {
            const QString text = block.text().section(QLatin1Char('\t'), -1);
            const double width = fm.horizontalAdvance(text) + (block.text().contains(QLatin1Char('\t')) ? read->tabStopDistance() : 0);
            wrapped << QStringLiteral("%1 (%2 of %3 pixels)").arg(block.text()).arg(width).arg(room);
        }
    }
    QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
