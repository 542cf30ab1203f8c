// The name-entry and Best Times windows as the main window opens them: Best Times from its
// button, the name entry after a fast solve. Each test keeps the best times in a fresh working
// folder of its own.
#include "spoken_words.h"
#include "stderr_capture.h"
#include "tiny_disk.h"
#include "window_fixture.h"

#include "controls/command_button.h"
#include "controls/text_box.h"
#include "scores/best_times_file.h"
#include "scores/best_times_windows.h"
#include "scores/program_wide.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace tessaro;

namespace {

// Twenty underscores, the width of a name padded to twenty characters. An empty place shows them
// in its name box and " 999 Seconds" in its time box, so `rows` gives `Underscores + "| 999
// Seconds"` for it.
const QString Underscores(20, '_');

// The working folder for one test; the game's own folder again afterwards.
class InFreshFolder {
public:
    // `m_gameDir` is declared before `m_dir`, so the game folder is recorded before the temporary
    // folder exists. If the temporary folder is invalid, QVERIFY records the failure and returns
    // before the switch, leaving the working folder unchanged.
    InFreshFolder()
        : m_gameDir(QDir::currentPath())
    {
        QVERIFY(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
    }
    // Runs before `m_dir` is destroyed, so the working folder has already left the temporary
    // folder when that folder is removed.
    ~InFreshFolder() { QDir::setCurrent(m_gameDir); }
    // Reads through the temporary folder's absolute path, so it works while `play` has switched
    // folders. A missing or unreadable table gives an empty array, which later comparisons with a
    // `before` snapshot rely on.
    QByteArray bytes() const
    {
        QFile f(m_dir.filePath("bestscores"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The block is drawn from the game folder's pictures.
    void play(const std::function<void()>& moves) const
    {
        // The switch back happens only after `moves` returns. A failed QVERIFY inside the lambda
        // returns only from the lambda, so the switch back still runs.
        QDir::setCurrent(m_gameDir);
        moves();
        QDir::setCurrent(m_dir.path());
    }

private:
    QString m_gameDir;
    QTemporaryDir m_dir;
};

// Another game in the middle of its save: it holds the lock beside the table in the working
// folder, through a descriptor of its own, until it lets go.
class AnotherGameSaving {
public:
    // The lock path is relative, so this must be built while the working folder is the test's own.
    // O_CREAT makes the lock exist even before any save has made one, and the mode is still
    // subject to the umask.
    AnotherGameSaving()
        : m_fd(::open("bestscores.lock", O_RDONLY | O_CREAT | O_CLOEXEC, 0666))
    {
        // On failure QVERIFY leaves `m_fd` as -1, so `letGo` and the destructor do nothing.
        QVERIFY(m_fd >= 0);
        // LOCK_NB makes the test fail at once rather than block if something else already holds
        // the lock.
        QCOMPARE(::flock(m_fd, LOCK_EX | LOCK_NB), 0);
    }
    ~AnotherGameSaving() { letGo(); }
    // Closing the only descriptor releases the flock. Setting `m_fd` to -1 first makes a later
    // `letGo` or the destructor a no-op, so a game that let go early is not closed twice.
    void letGo()
    {
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
    }

private:
    int m_fd = -1;
};

// The tests treat a null result as the window not being loaded, for example after its close box or
// after the main window is gone.
NameEntryWindow* nameEntry()
{
    return loadedWindow<NameEntryWindow>("congrat");
}

BestTimesWindow* bestTimes()
{
    return loadedWindow<BestTimesWindow>("besttime");
}

// Row k joins the name box `Text[k]` and the time box `Text[10 + k]` with "|". For example, Ann at
// 50 seconds gives "Ann" padded to twenty characters, then "|", then " 50 Seconds".
QStringList rows(const BestTimesWindow* w)
{
    QStringList list;
    for (int k = 0; k < 10; ++k)
        list << w->Text[k]->text() + "|" + w->Text[10 + k]->text();
    return list;
}

// Ten identical rows: what a table with no stored times shows.
QStringList placeholderRows()
{
    return QStringList(10, Underscores + "| 999 Seconds");
}

// Both checks are needed, because a window that OK puts away is hidden and also disabled. The null
// check lets the callers pass a lookup that found nothing.
bool isShown(QWidget* w)
{
    return w && w->isVisible() && w->isEnabled();
}

// Windows that were closed are deleted later, not at once. Flushing DeferredDelete makes their
// QPointers null and stops `loadedWindow` from finding them, so nothing carries over into the next
// test.
void disposeOfClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// On failure QVERIFY2 returns from this helper only, and the calling test goes on to its own
// checks.
void typeName(const QString& name)
{
    NameEntryWindow* entry = nameEntry();
    QVERIFY2(entry, "no name entry is open");
    TextBox* box = entry->bestrecord;
    // Clearing first makes the typed name replace whatever the box kept from an earlier fast game.
    box->clear();
    // Each character is sent as key text with Key_unknown, so only the text counts. This lets a
    // name such as "Zoë" be typed without a key code for every letter.
    for (QChar c : name)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void pressOk()
{
    NameEntryWindow* entry = nameEntry();
    QVERIFY2(entry, "no name entry is open");
    // Waiting for exposure makes the click land on a window that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(entry));
    clickOn(entry->okrecord);
}

} // namespace

// Each private slot is one test case; `init` and `cleanup` run around every one of them.
class TestBestTimesWindows : public QObject {
    Q_OBJECT
private slots:
    // TenthBestTime is program-wide, so it is zeroed before each test. Loading the main window
    // sets it from the table: 999 for an empty table, or 110 when the tenth of ten stored times is
    // 110.
    void init() { TenthBestTime = 0; }
    void cleanup() { disposeOfClosedWindows(); }

    void nameEntryLooksAsDesigned()
    {
        InFreshFolder folder;
        GameWindow g;
        // Set by hand, without loading a table, so a 30-second solve qualifies without any file in
        // the folder.
        TenthBestTime = 999;
        folder.play([&] { solveIn(g, 30); });
        NameEntryWindow* w = nameEntry();
        QVERIFY(isShown(w));
        QCOMPARE(w->windowTitle(), QString("Congratulations"));
        QCOMPARE(w->size(), QSize(272, 157));
        // The name entry must have neither a minimize nor a maximize button.
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w->palette().color(QPalette::Window), QColor(255, 192, 192));
        QVERIFY(!w->windowIcon().isNull());

        QCOMPARE(w->congratlabel->geometry(), QRect(24, 16, 225, 33));
        QCOMPARE(w->congratlabel->text(),
                 QString("You have one of the fastest times. Please record your name.\n"));
        QCOMPARE(w->congratlabel->font().family(), fonts::standInFor("Times New Roman"));
        QVERIFY(w->congratlabel->font().bold());
        QCOMPARE(w->congratlabel->palette().color(QPalette::WindowText), QColor(64, 0, 0));
        QCOMPARE(w->bestrecord->geometry(), QRect(56, 72, 177, 25));
        QCOMPARE(w->bestrecord->text(), QString());
        QCOMPARE(w->okrecord->geometry(), QRect(160, 120, 73, 17));
        QCOMPARE(w->okrecord->text(), QString("OK"));
        QCOMPARE(w->okrecord->backColor(), QColor(255, 128, 128));
        QCOMPARE(w->okrecord->font().family(), fonts::standInFor("MS Sans Serif"));
        QVERIFY(w->okrecord->font().bold());
    }

    void bestTimesLooksAsDesigned()
    {
        InFreshFolder folder;
        GameWindow g;
        // The main window is not loaded here; the button alone brings up the table.
        g.button("bestt")->click();
        BestTimesWindow* w = bestTimes();
        QVERIFY(isShown(w));
        QCOMPARE(w->windowTitle(), QString("Best Times"));
        QCOMPARE(w->size(), QSize(325, 347));
        QCOMPARE(w->Frame1->title(), QString("Fastest Players"));
        QCOMPARE(w->Frame1->geometry(), QRect(8, 15, 302, 249));
        // The tops step by 22, the same as each box's height, so the ten rows touch. Both columns
        // of a row share its top.
        const int tops[] = {27, 49, 71, 93, 115, 137, 159, 181, 203, 225};
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(w->Text[k]->objectName(), QString("Text%1").arg(k + 1));
            QCOMPARE(w->Text[k]->parentWidget(), w->Frame1);
            QCOMPARE(w->Text[k]->geometry(), QRect(10, tops[k], 167, 22));
            QCOMPARE(w->Text[10 + k]->geometry(), QRect(187, tops[k], 100, 22));
            // Every one of the twenty boxes must be read-only and borderless, with its background
            // matching the window's.
            for (TextBox* box : {w->Text[k], w->Text[10 + k]}) {
                QVERIFY(box->isReadOnly());
                QCOMPARE(box->borderStyle(), 0);
                QCOMPARE(box->backColor(), w->palette().color(QPalette::Window));
            }
        }
        QCOMPARE(w->resetscore->geometry(), QRect(40, 280, 97, 25));
        QCOMPARE(w->resetscore->text(), QString("Reset Scores"));
        QCOMPARE(w->okscores->geometry(), QRect(168, 280, 97, 25));
        QCOMPARE(w->okscores->text(), QString("OK"));
        QVERIFY(w->okscores->font().bold());
        // Below them, the way to every game's statistics.
        QCOMPARE(w->statistics->geometry(), QRect(104, 312, 117, 25));
        QCOMPARE(w->statistics->text(), QString("Statistics"));
        // The Statistics button must bring up the window loaded under the name "statistics".
        w->statistics->click();
        QWidget* statistics = loadedWindow("statistics");
        QVERIFY(statistics && isShown(statistics));
    }

    // A screen reader reads an empty place as "empty", not as the underscores and 999 seconds the
    // window shows; a place with a time reads as it shows, even a name of underscores.
    void aScreenReaderReadsAnEmptyPlaceAsEmpty()
    {
        InFreshFolder folder;
        // Times are written straight to the table before the main window exists. The main window's
        // `load` then reads them.
        QCOMPARE(InsertBestTime("Ann", 50).result, BestTimesWrite::written);
        // A real name made only of underscores looks like an empty place on screen; the check
        // below shows that it is still read out as written.
        QCOMPARE(InsertBestTime(Underscores.toStdString(), 60).result, BestTimesWrite::written);
        GameWindow g;
        g.window.load();
        g.button("bestt")->click();
        BestTimesWindow* w = bestTimes();
        QStringList shown = placeholderRows();
        shown[0] = "Ann                 | 50 Seconds";
        shown[1] = Underscores + "| 60 Seconds";
        QCOMPARE(rows(w), shown);

        // The lambda builds "Name: Value" and appends a marker if the text interface disagrees
        // with Value, or if the box is not reported as read-only editable text. An expected string
        // without markers therefore proves all three agree.
        auto read = [](TextBox* box) {
            QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(box);
            QAccessibleTextInterface* text = reading->textInterface();
            QString said = reading->text(QAccessible::Name) + ": " + reading->text(QAccessible::Value);
            if (!text || text->text(0, text->characterCount()) != reading->text(QAccessible::Value))
                said += " (its text differs)";
            if (reading->role() != QAccessible::EditableText || !reading->state().readOnly)
                said += " (not read-only text)";
            return said;
        };
        // The time box holds " 50 Seconds" with a leading space, so after "time: " two spaces
        // appear.
        QStringList expected{"Place 1, name: Ann                 ", "Place 1, time:  50 Seconds",
                             "Place 2, name: " + Underscores, "Place 2, time:  60 Seconds"};
        // Places 3 to 10 hold no time, so both of their boxes must read as "empty".
        for (int place = 3; place <= 10; ++place)
            expected << QString("Place %1, name: empty").arg(place) << QString("Place %1, time: empty").arg(place);
        QStringList said;
        for (int k = 0; k < 10; ++k)
            said << read(w->Text[k]) << read(w->Text[10 + k]);
        QCOMPARE(said, expected);

        // Selected whole, as a box is when Tab comes to it, an empty place is "empty" selected.
        for (TextBox* box : {w->Text[0], w->Text[19]}) {
            box->selectAll();
            QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
            int start = -1;
            int end = -1;
            text->selection(0, &start, &end);
            QCOMPARE(text->text(start, end), box == w->Text[0] ? QString("Ann                 ") : QString("empty"));
        }
    }

    void okStoresTheNameAndShowsTheTableAfresh()
    {
        InFreshFolder folder;
        GameWindow g;
        g.window.load();
        // Loading an empty folder creates the table: ten records of 26 bytes, 260 in all. The
        // tenth best time is then 999.
        QCOMPARE(folder.bytes().size(), 260);
        QCOMPARE(TenthBestTime, std::int16_t(999));

        g.button("bestt")->click();
        QPointer<BestTimesWindow> before = bestTimes();
        QCOMPARE(rows(before), placeholderRows());
        before->okscores->click();
        QVERIFY(!before->isVisible());

        folder.play([&] { solveIn(g, 83); });
        typeName(QString::fromUtf8("Zoë"));
        pressOk();

        // OK hides and disables the name entry but keeps it loaded; the next fast game reuses it.
        NameEntryWindow* entry = nameEntry();
        QVERIFY(entry); // hidden, still loaded
        QVERIFY(!entry->isVisible());
        QVERIFY(!entry->isEnabled());
        QVERIFY(!before || !before->isVisible());
        BestTimesWindow* table = bestTimes();
        QVERIFY(isShown(table));
        QVERIFY(before.isNull());
        QStringList expected = placeholderRows();
        expected[0] = QString::fromUtf8("Zoë                 | 83 Seconds");
        QCOMPARE(rows(table), expected);
        // Only the first 26-byte record is compared; the other nine stay as they were.
        QCOMPARE(folder.bytes().left(26), QByteArray("\x17\x00Zo\xeb                  83\x00", 26));
        // Still 999, because one stored time leaves nine places empty.
        QCOMPARE(TenthBestTime, std::int16_t(999));
    }

    void theTimeStoredIsTheQualifyingGamesEvenAfterNewGame()
    {
        InFreshFolder folder;
        GameWindow g;
        g.window.load();
        folder.play([&] { solveIn(g, 83); });
        typeName("Ann");
        // New Game resets the clock between typing the name and pressing OK. The time stored must
        // still be the 83 seconds of the solve that qualified.
        folder.play([&] { g.button("newgame")->click(); });
        QCOMPARE(g.game().seconds(), 0);
        QCOMPARE(g.clockText(), QString(" 00: 00"));
        pressOk();
        QCOMPARE(rows(bestTimes())[0], QString("Ann                 | 83 Seconds"));

        // A second fast game in the same run finds the name still in the box, selected: OK
        // keeps it, and what a player types replaces it rather than adding to it.
        folder.play([&] { solveIn(g, 40); });
        // The name box keeps the last name and selects it, unlike after a close box, which empties
        // it (see `closeBoxLeavesTheTableAloneAndEmptiesTheName`).
        QCOMPARE(nameEntry()->bestrecord->text(), QString("Ann"));
        QCOMPARE(nameEntry()->bestrecord->selectedText(), QString("Ann"));
        pressOk();
        // 40 seconds sorts before the earlier 83, and both entries under "Ann" are kept.
        QCOMPARE(rows(bestTimes()).mid(0, 2),
                 (QStringList{"Ann                 | 40 Seconds", "Ann                 | 83 Seconds"}));
        folder.play([&] { solveIn(g, 30); });
        // `keyClicks` does not clear the box. Because "Ann" is selected, the typing replaces it
        // and gives "Bob", not "AnnBob".
        QTest::keyClicks(nameEntry()->bestrecord, "Bob");
        pressOk();
        QCOMPARE(rows(bestTimes())[0], QString("Bob                 | 30 Seconds"));
    }

    // By keys alone: Tab goes through the twenty places to Reset Scores, OK and Statistics; Return presses
    // the button that has the focus.
    void theButtonsAreReachedByTab()
    {
        InFreshFolder folder;
        // One stored time, so there is something for the reset to clear.
        InsertBestTime("P1", std::int16_t(101));
        GameWindow g;
        g.window.load();
        showWindow(g.window);
        clickOn(g.button("bestt"));
        QPointer<BestTimesWindow> table = bestTimes();
        table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(table));
        QStringList order;
        // Focus starts on Text1, so the first Tab gives Text2 and the nineteenth gives Text20.
        // Entries 18 to 22 are then Text20, resetscore, okscores, statistics, and Text1 again,
        // showing that the order wraps.
        for (int i = 0; i < 23; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order.mid(18), QStringList({"Text20", "resetscore", "okscores", "statistics", "Text1"}));
        // From Text1, three Shift+Tab steps go back through statistics and okscores to resetscore.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table->resetscore));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!table || !table->isVisible());
        // A reset closes the table window outright instead of hiding it, so it is no longer
        // loaded.
        QVERIFY(!bestTimes());
        // After a reset the file holds ten identical placeholder records.
        QCOMPARE(folder.bytes(), QByteArray("\x18\x00____________________ 999", 26).repeated(10));
    }

    void resetClosesTheWindowAndAReopenedTableIsEmpty()
    {
        InFreshFolder folder;
        // Times 101 to 110 fill all ten places, so the tenth best time is 110.
        for (int i = 1; i <= 10; ++i)
            InsertBestTime("P" + std::to_string(i), std::int16_t(100 + i));
        GameWindow g;
        g.window.load();
        QCOMPARE(TenthBestTime, std::int16_t(110));
        showWindow(g.window);
        clickOn(g.button("bestt"));
        QPointer<BestTimesWindow> table = bestTimes();
        QVERIFY(isShown(table));
        QCOMPARE(rows(table)[9], QString("P10                 | 110 Seconds"));

        QVERIFY(QTest::qWaitForWindowExposed(table));
        clickOn(table->resetscore);
        QVERIFY(!table || !table->isVisible());
        QVERIFY(!bestTimes());
        // The reset puts the program-wide tenth time back to 999, which lets any time qualify
        // again.
        QCOMPARE(TenthBestTime, std::int16_t(999));
        QCOMPARE(folder.bytes(), QByteArray("\x18\x00____________________ 999", 26).repeated(10));

        // The window was unloaded by the reset, so this click builds a new one from the emptied
        // file.
        clickOn(g.button("bestt"));
        QVERIFY(isShown(bestTimes()));
        QCOMPARE(rows(bestTimes()), placeholderRows());
    }

    void okThenBestTimesShowsTheSameTableWithoutReadingAgain()
    {
        InFreshFolder folder;
        InsertBestTime("Ann", 50);
        GameWindow g;
        g.window.load();
        g.button("bestt")->click();
        QPointer<BestTimesWindow> table = bestTimes();
        const QStringList shown = rows(table);
        QCOMPARE(shown[0], QString("Ann                 | 50 Seconds"));
        QVERIFY(QTest::qWaitForWindowExposed(table));
        clickOn(table->okscores);
        // OK only hides and disables the table window; it stays loaded.
        QVERIFY(!table->isVisible());
        QVERIFY(!table->isEnabled());

        // A one-second time written straight to the file would head the table if the table were
        // read again.
        InsertBestTime("Behind its back", 1); // only the program's own windows change the file
        g.button("bestt")->click();
        // The same window object comes back, showing the earlier rows, so the file was not read
        // again.
        QCOMPARE(bestTimes(), table.data());
        QVERIFY(isShown(table));
        QCOMPARE(rows(table), shown);
    }

    void nameBoxHoldsTwentyCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("twenty") << "ABCDEFGHIJKLMNOPQRST" << "ABCDEFGHIJKLMNOPQRST";
        // The box keeps only the first twenty characters of a longer name.
        QTest::newRow("twenty-five") << "ABCDEFGHIJKLMNOPQRSTUVWXY" << "ABCDEFGHIJKLMNOPQRST";
    }
    void nameBoxHoldsTwentyCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        InFreshFolder folder;
        GameWindow g;
        g.window.load();
        folder.play([&] { solveIn(g, 50); });
        typeName(typed);
        QCOMPARE(nameEntry()->bestrecord->text(), kept);
        pressOk();
        // Names are padded to twenty characters both on screen and in the file.
        const QString name = kept.leftJustified(20, ' ');
        QCOMPARE(rows(bestTimes())[0], name + "| 50 Seconds");
        // The record's bytes 2 to 24 are the padded name followed by " 50"; an empty name is
        // stored as twenty spaces.
        QCOMPARE(folder.bytes().mid(2, 23), name.toLatin1() + " 50");
    }

    void closeBoxLeavesTheTableAloneAndEmptiesTheName()
    {
        InFreshFolder folder;
        GameWindow g;
        g.window.load();
        const QByteArray before = folder.bytes();
        folder.play([&] { solveIn(g, 50); });
        typeName("Ann");
        QPointer<NameEntryWindow> entry = nameEntry();
        // The close box unloads the name entry rather than hiding it, and it writes nothing to the
        // table.
        QVERIFY(entry->close());
        QVERIFY(!entry || !entry->isVisible());
        QVERIFY(!nameEntry());
        QCOMPARE(folder.bytes(), before);
        QVERIFY(!bestTimes());

        folder.play([&] { solveIn(g, 50); });
        QVERIFY(isShown(nameEntry()));
        // A new name entry after a close starts with an empty box.
        QCOMPARE(nameEntry()->bestrecord->text(), QString());
    }

    // A fast game's OK when the table cannot take the time: the name entry says why and stays,
    // name and all, and nothing pretends the time was stored. Once the cause is gone, OK again
    // stores it. A table that lies elsewhere behind a link is simply stored there.
    void aSaveThatFailsSaysWhyWhereTheNameWasGiven_data()
    {
        QTest::addColumn<QString>("trouble");
        // An empty message means this case should save at once, which only the link case does.
        QTest::addColumn<QString>("said"); // empty: the save works at once
        QTest::newRow("full disk") << "full disk" << "Your time could not be saved: the disk is full.";
        QTest::newRow("read-only folder") << "read-only folder"
                                          << "Your time could not be saved: the best-times folder is read-only.";
        QTest::newRow("read-only file") << "read-only file"
                                        << "Your time could not be saved: the best-times file is read-only.";
        QTest::newRow("a folder named bestscores") << "folder"
                                                   << "Your time could not be saved: \"bestscores\" is not a file.";
        QTest::newRow("a folder where the lock belongs")
            << "lock folder" << "Your time could not be saved: the lock \"bestscores.lock\" is not an ordinary file.";
        QTest::newRow("a folder where the new copy is written")
            << "copy folder"
            << "Your time could not be saved: the temporary copy \"bestscores.tmp\" is not an ordinary file.";
        // The table is moved elsewhere and replaced by a symbolic link; the save must go through
        // the link.
        QTest::newRow("link to a table elsewhere") << "link" << "";
    }
    void aSaveThatFailsSaysWhyWhereTheNameWasGiven()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, said);
        // The working folder is placed on a small disk of its own, so it can be filled or
        // remounted read-only.
        TinyDisk disk;
        NEED_MOUNT(disk);
        QTemporaryDir elsewhere;
        const QString gameDir = QDir::currentPath();
        QDir::setCurrent(disk.dirPath());
        // The guard restores the game folder on every way out, including QSKIP and a failed check,
        // both of which return early.
        const auto back = qScopeGuard([&] { QDir::setCurrent(gameDir); });

        GameWindow g;
        g.window.load();
        // Saving Ann first creates the table and its lock on the small disk. Ann at 50 seconds
        // then ranks below Bob's 40.
        QCOMPARE(InsertBestTime("Ann", 50).result, BestTimesWrite::written);
        // In the link case, `table` is redirected to the link's target so that `tableBytes` reads
        // the real data.
        QString table = disk.filePath("bestscores");
        if (trouble == "full disk") {
            disk.fill();
        } else if (trouble == "read-only folder") {
            if (!disk.remountReadOnly())
                QSKIP("cannot make the tmpfs read-only here");
        } else if (trouble == "read-only file") {
            QVERIFY(QFile::setPermissions(table, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else if (trouble == "folder") {
            QVERIFY(QFile::remove(table) && QDir().mkdir(table));
        } else if (trouble == "lock folder") {
            // The lock file already exists because of Ann's save, so removing it is expected to
            // succeed.
            QVERIFY(QFile::remove(table + ".lock") && QDir().mkdir(table + ".lock"));
        } else if (trouble == "copy folder") {
            QVERIFY(QDir().mkdir(table + ".tmp"));
        } else if (trouble == "link") {
            const QString target = elsewhere.filePath("times");
            QVERIFY(QFile::rename(table, target) && QFile::link(target, table));
            table = target;
        }
        auto tableBytes = [&] {
            QFile f(table);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        // Snapshot taken after the trouble is set up, so a failed save must leave these exact
        // bytes.
        const QByteArray before = tableBytes();

        // The block is drawn from the game folder's pictures.
        QDir::setCurrent(gameDir);
        solveIn(g, 40);
        QDir::setCurrent(disk.dirPath());
        typeName("Bob");
        // OK's output to stderr is captured so the test can count the lines it printed.
        const QString errors = stderrOf([&] { pressOk(); });
        QStringList expected = placeholderRows();
        expected[0] = "Bob                 | 40 Seconds";
        expected[1] = "Ann                 | 50 Seconds";
        if (said.isEmpty()) {
            QCOMPARE(errors, QString());
            QVERIFY(!isShown(nameEntry()));
            QCOMPARE(rows(bestTimes()), expected);
            // The save must write through the link, leaving the link in place rather than
            // replacing it with an ordinary file.
            QVERIFY(QFileInfo(disk.filePath("bestscores")).isSymLink());
            QCOMPARE(tableBytes().left(26), QByteArray("\x17\x00" "Bob                  40\x00", 26));
            return;
        }
        // A failed save keeps the name entry shown, with the typed name and a visible reason.
        NameEntryWindow* entry = nameEntry();
        QVERIFY(isShown(entry));
        QCOMPARE(entry->bestrecord->text(), QString("Bob"));
        QVERIFY(entry->notsaved->isVisible());
        QCOMPARE(entry->notsaved->text(), said);
        // Each failure prints exactly one line, and it starts with the table's path.
        QCOMPARE(errors.count('\n'), 1);
        QVERIFY2(errors.startsWith("tessaro: cannot save the best times in " + disk.filePath("bestscores") + ": "),
                 qPrintable(errors));
        QVERIFY(!isShown(bestTimes()));
        QCOMPARE(tableBytes(), before);
        QCOMPARE(TenthBestTime, std::int16_t(999));

        // Each case undoes its trouble, except the read-only disk, which ends the test here.
        if (trouble == "full disk")
            disk.unfill();
        else if (trouble == "read-only file")
            QVERIFY(QFile::setPermissions(table, QFile::ReadOwner | QFile::WriteOwner));
        else if (trouble == "folder")
            QVERIFY(QDir().rmdir(table));
        else if (trouble == "lock folder")
            QVERIFY(QDir().rmdir(table + ".lock"));
        else if (trouble == "copy folder")
            QVERIFY(QDir().rmdir(table + ".tmp"));
        else
            return; // the disk stays read-only
        // The second OK saves silently, using the name still in the box.
        QCOMPARE(stderrOf([&] { pressOk(); }), QString());
        QVERIFY(!isShown(nameEntry()));
        QVERIFY(!nameEntry()->notsaved->isVisible());
        // Once the folder is removed, no table remains, so the save starts from an empty one.
        // Ann's row is gone, and place 2 becomes a placeholder.
        if (trouble == "folder") { // the old table went with the folder's arrival
            expected.removeAt(1);
            expected << Underscores + "| 999 Seconds";
        }
        QCOMPARE(rows(bestTimes()), expected);
    }

    // The reason a save failed is spoken too: a screen reader speaks a notification as it
    // appears, so it appears anew with every failure, the same reason again included, and is
    // gone once the time is saved or the window is closed.
    void aFailedSaveIsSpokenEachTime()
    {
        InFreshFolder folder;
        GameWindow g;
        g.window.load();
        // The table was created by `load`; it is made read-only after that, so the save fails with
        // the read-only-file reason.
        QVERIFY(QFile::setPermissions("bestscores", QFile::ReadOwner));
        folder.play([&] { solveIn(g, 40); });
        typeName("Bob");
        QPointer<NameEntryWindow> entry = nameEntry();
        QVERIFY(QTest::qWaitForWindowExposed(entry));
        const QString said = "Your time could not be saved: the best-times file is read-only.";
        SpokenWords heard;
        stderrOf([&] { pressOk(); });
        // One phrase per failed OK: the second identical failure is spoken again instead of being
        // dropped as a repeat.
        QCOMPARE(heard.take(), QStringList{said});
        QVERIFY(notificationShown(entry));
        stderrOf([&] { pressOk(); });
        QCOMPARE(entry->notsaved->text(), said);
        QCOMPARE(heard.take(), QStringList{said});

        QVERIFY(QFile::setPermissions("bestscores", QFile::ReadOwner | QFile::WriteOwner));
        // Write permission is back, so this OK saves. The notification then disappears with the
        // window.
        pressOk();
        QVERIFY(!isShown(entry));
        QVERIFY(!notificationShown(entry));
        QCOMPARE(rows(bestTimes())[0], QString("Bob                 | 40 Seconds"));

        QVERIFY(QFile::setPermissions("bestscores", QFile::ReadOwner));
        folder.play([&] { solveIn(g, 30); });
        // The next fast game reuses the same name-entry object, and the notification does not
        // carry over.
        QCOMPARE(nameEntry(), entry.data());
        QVERIFY(!notificationShown(entry));
        stderrOf([&] { pressOk(); });
        QCOMPARE(heard.take(), QStringList{said});
        // Closing the window also removes a notification left by a failure.
        QVERIFY(entry->close());
        QVERIFY(!notificationShown(entry));
    }

    // OK while another game is saving: the window goes on while the save waits for it, a second
    // OK is no second save, and what is saved is the name and time OK was pressed for. The save
    // is made once the other game lets go, or reported busy once it held on too long.
    void aSaveWaitsForAnotherGameWithoutHoldingUpTheWindow_data()
    {
        QTest::addColumn<bool>("letsGo");
        QTest::newRow("the other game finishes its save") << true;
        QTest::newRow("the other game holds on") << false;
    }
    void aSaveWaitsForAnotherGameWithoutHoldingUpTheWindow()
    {
        QFETCH(bool, letsGo);
        InFreshFolder folder;
        GameWindow g;
        g.window.load();
        folder.play([&] { solveIn(g, 40); });
        typeName("Bob");
        const QByteArray before = folder.bytes();
        QPointer<NameEntryWindow> entry = nameEntry();
        // Taken after the first OK's folder setup, so the game's save finds the lock already held.
        AnotherGameSaving other;
        SpokenWords heard;

        // "Waiting" means the window is still shown with no failure reason on it.
        auto waiting = [&] { return isShown(entry) && !entry->notsaved->isVisible(); };
        bool timerFired = false;
        bool waitingWhenTimerFired = false;
        const QString errors = stderrOf([&] {
            // This single-shot timer can only fire if the event loop keeps running during the
            // save, so it proves the window is not blocked. It also records whether the save was
            // still waiting at that moment.
            QTimer::singleShot(50, [&] {
                timerFired = true;
                waitingWhenTimerFired = waiting();
            });
            pressOk();
            QTRY_VERIFY(timerFired);
            QVERIFY(waitingWhenTimerFired);
            typeName("Changed meanwhile");
            // Changing the name and the qualifying seconds while the first save waits shows that
            // the second OK does not start a save of its own.
            entry->qualifyingSeconds = 7;
            pressOk();
            QVERIFY(waiting());
            if (letsGo)
                other.letGo();
            // The 20-second timeout covers how long the save waits before giving up as busy.
            QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 20000);
        });
        QVERIFY(entry);
        if (letsGo) {
            QCOMPARE(errors, QString());
            QVERIFY(!isShown(entry));
            QStringList expected = placeholderRows();
            // Only the first OK's name and time are saved, not the values changed meanwhile.
            expected[0] = "Bob                 | 40 Seconds";
            QCOMPARE(rows(bestTimes()), expected);
            return;
        }
        const QString busy = "Your time could not be saved: another game is saving. Press OK again.";
        QCOMPARE(entry->notsaved->text(), busy);
        QCOMPARE(heard.take(), QStringList{busy});
        QCOMPARE(errors.count('\n'), 1);
        QVERIFY2(errors.endsWith(": another game held it too long\n"), qPrintable(errors));
        // Giving up as busy leaves the file as it was and opens no table.
        QCOMPARE(folder.bytes(), before);
        QVERIFY(!bestTimes());

        // Once the other game is done, OK again saves what the window now holds.
        other.letGo();
        // "Changed meanwhile" is seventeen characters, padded with three spaces to twenty. The
        // time saved is the 7 put into `qualifyingSeconds`.
        pressOk();
        QVERIFY(!isShown(entry));
        QCOMPARE(rows(bestTimes())[0], QString("Changed meanwhile   | 7 Seconds"));
    }

    // A save that waits for another game is given up with its window: when the window is
    // closed, or goes with the main window as the program ends, nothing is saved afterwards.
    void aWaitingSaveGoesWithItsWindow_data()
    {
        QTest::addColumn<bool>("mainWindowGone");
        QTest::newRow("the name entry closed") << false;
        QTest::newRow("the main window gone") << true;
    }
    void aWaitingSaveGoesWithItsWindow()
    {
        QFETCH(bool, mainWindowGone);
        InFreshFolder folder;
        // Held in an optional so the main window can be destroyed partway through the test.
        std::optional<GameWindow> g(std::in_place);
        g->window.load();
        folder.play([&] { solveIn(*g, 40); });
        typeName("Bob");
        const QByteArray before = folder.bytes();
        QPointer<NameEntryWindow> entry = nameEntry();
        AnotherGameSaving other;
        pressOk();
        QVERIFY(isShown(entry) && !entry->notsaved->isVisible());
        if (mainWindowGone)
            g.reset();
        else
            QVERIFY(entry->close());
        // The lock is released only after the window has gone, so any save still waiting could now
        // go ahead.
        other.letGo();
        // Long past the moment the save would have been made.
        QTest::qWait(500);
        // Flushing deferred deletes makes the closed or destroyed name entry actually go away
        // before it is checked.
        disposeOfClosedWindows();
        QVERIFY(entry.isNull());
        QCOMPARE(folder.bytes(), before);
        QVERIFY(!bestTimes());
    }

    // Reset Scores that cannot reset says why in the Best Times window, which stays open with
    // the table it shows; once the cause is gone, Reset Scores again resets.
    void aResetThatFailsSaysWhyAndKeepsTheWindow_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("said");
        QTest::newRow("another game holds the table")
            << "busy" << "The best times could not be reset: another game is saving. Press Reset Scores again.";
        QTest::newRow("a folder where the lock belongs")
            << "lock folder"
            << "The best times could not be reset: the lock \"bestscores.lock\" is not an ordinary file.";
    }
    void aResetThatFailsSaysWhyAndKeepsTheWindow()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, said);
        InFreshFolder folder;
        QCOMPARE(InsertBestTime("Ann", 50).result, BestTimesWrite::written);
        const QByteArray before = folder.bytes();
        // Only the "busy" case holds the lock; the other case replaces the lock file with a
        // folder.
        std::optional<AnotherGameSaving> other;
        if (trouble == "busy")
            other.emplace();
        else
            QVERIFY(QFile::remove("bestscores.lock") && QDir().mkdir("bestscores.lock"));
        GameWindow g;
        g.window.load();
        showWindow(g.window);
        clickOn(g.button("bestt"));
        QPointer<BestTimesWindow> table = bestTimes();
        QVERIFY(QTest::qWaitForWindowExposed(table));
        const QStringList shown = rows(table);

        // The reset's reason label is found by its object name.
        QLabel* notReset = table->findChild<QLabel*>("notreset");
        QVERIFY(notReset);
        const QString errors = stderrOf([&] {
            clickOn(table->resetscore);
            // Another game's save is waited for with the window going on.
            QCOMPARE(notReset->isVisible(), trouble != "busy");
            QTRY_VERIFY_WITH_TIMEOUT(notReset->isVisible(), 20000);
        });
        QVERIFY(isShown(table));
        QCOMPARE(notReset->text(), said);
        // The label must be tall enough for its wrapped text and lie wholly inside the window.
        QVERIFY(notReset->height() >= notReset->heightForWidth(notReset->width()));
        QVERIFY(table->rect().contains(notReset->geometry()));
        QCOMPARE(rows(table), shown);
        QCOMPARE(folder.bytes(), before);
        QCOMPARE(errors.count('\n'), 1);

        if (other)
            other->letGo();
        else
            QVERIFY(QDir().rmdir("bestscores.lock"));
        clickOn(table->resetscore);
        // With the cause gone, Reset Scores resets and closes the window.
        QVERIFY(!table || !table->isVisible());
        QCOMPARE(folder.bytes(), QByteArray("\x18\x00____________________ 999", 26).repeated(10));
        clickOn(g.button("bestt"));
        QCOMPARE(rows(bestTimes()), placeholderRows());
        // A table window opened afresh starts with its reset reason hidden.
        QVERIFY(!bestTimes()->findChild<QLabel*>("notreset")->isVisible());
    }

    // A reset that waits for another game's save goes on when OK hides the window, and is given
    // up when the window closes (as the name entry's OK closes it before saving a time).
    void aWaitingResetEndsWithItsWindowOnlyWhenItCloses_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("hidden by OK") << false;
        QTest::newRow("closed") << true;
    }
    void aWaitingResetEndsWithItsWindowOnlyWhenItCloses()
    {
        QFETCH(bool, closed);
        InFreshFolder folder;
        QCOMPARE(InsertBestTime("Ann", 50).result, BestTimesWrite::written);
        const QByteArray before = folder.bytes();
        GameWindow g;
        g.window.load();
        showWindow(g.window);
        clickOn(g.button("bestt"));
        QPointer<BestTimesWindow> table = bestTimes();
        QVERIFY(QTest::qWaitForWindowExposed(table));
        // The lock is taken after the window is up, so only the reset has to wait for it.
        AnotherGameSaving other;
        clickOn(table->resetscore);
        if (closed)
            QVERIFY(table->close());
        else
            clickOn(table->okscores);
        // Either way the window is no longer visible while the reset is still waiting.
        QVERIFY(!table || !table->isVisible());
        other.letGo();
        if (closed) {
            // Long past the moment the reset would have been made.
            QTest::qWait(500);
            QCOMPARE(folder.bytes(), before);
        } else {
            // When the window was only hidden by OK, the reset goes ahead once the lock is
            // released.
            QTRY_COMPARE_WITH_TIMEOUT(folder.bytes(), QByteArray("\x18\x00____________________ 999", 26).repeated(10),
                                      20000);
        }
        clickOn(g.button("bestt"));
        // After a close the table still holds Ann; after OK it is empty.
        QCOMPARE(rows(bestTimes())[0], closed ? QString("Ann                 | 50 Seconds") : placeholderRows()[0]);
        QVERIFY(!bestTimes()->notreset->isVisible());
    }

    void windowsGoWithTheMainWindow()
    {
        InFreshFolder folder;
        QPointer<NameEntryWindow> entry;
        QPointer<BestTimesWindow> table;
        {
            GameWindow g;
            TenthBestTime = 999;
            folder.play([&] { solveIn(g, 30); });
            g.button("bestt")->click();
            entry = nameEntry();
            table = bestTimes();
            QVERIFY(entry && table);
        }
        // No deferred deletes are flushed here, so the two windows must be deleted together with
        // the main window.
        QVERIFY(entry.isNull());
        QVERIFY(table.isNull());
    }
};

// Creates the application object and runs every slot of the class. The `.moc` include is needed
// because the class with Q_OBJECT is defined in this file.
QTEST_MAIN(TestBestTimesWindows)
#include "test_best_times_windows.moc"
