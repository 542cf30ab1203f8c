// The name-entry and Best Times windows driven through the main window's hooks, each test
// in a fresh working folder of its own.
#include "stderr_capture.h"
#include "tiny_disk.h"
#include "window_fixture.h"

#include "controls/command_button.h"
#include "controls/text_box.h"
#include "scores/best_times_file.h"
#include "scores/best_times_windows.h"
#include "scores/program_wide.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace tessaro;

namespace {

const QString Underscores(20, '_');

// The working folder for one test; the game's own folder again afterwards.
class InFreshFolder {
public:
    InFreshFolder()
        : m_gameDir(QDir::currentPath())
    {
        QVERIFY(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
    }
    ~InFreshFolder() { QDir::setCurrent(m_gameDir); }
    QByteArray bytes() const
    {
        QFile f(m_dir.filePath("bestscores"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // New Game draws the start pose from the game folder's pictures.
    void newGame(Thegame& g) const
    {
        QDir::setCurrent(m_gameDir);
        g.newgameClick();
        QDir::setCurrent(m_dir.path());
    }

private:
    QString m_gameDir;
    QTemporaryDir m_dir;
};

QStringList rows(const besttime* w)
{
    QStringList list;
    for (int k = 0; k < 10; ++k)
        list << w->Text[k]->text() + "|" + w->Text[10 + k]->text();
    return list;
}

QStringList placeholderRows()
{
    return QStringList(10, Underscores + "| 999 Seconds");
}

bool isShown(QWidget* w)
{
    return w && w->isVisible() && w->isEnabled();
}

void disposeOfClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void typeName(Thegame& g, const QString& name)
{
    TextBox* box = g.congratWindow->bestrecord;
    box->clear();
    for (QChar c : name)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void pressOk(Thegame& g)
{
    QVERIFY(QTest::qWaitForWindowExposed(g.congratWindow));
    clickOn(g.congratWindow->okrecord);
}

} // namespace

class TestBestTimesWindows : public QObject {
    Q_OBJECT
private slots:
    void init() { TenthBestTime = 0; }
    void cleanup() { disposeOfClosedWindows(); }

    void nameEntryLooksAsDesigned()
    {
        InFreshFolder folder;
        Thegame g;
        g.OpenNameEntry();
        congrat* w = g.congratWindow;
        QVERIFY(isShown(w));
        QCOMPARE(w->windowTitle(), QString("Congratulations"));
        QCOMPARE(w->size(), QSize(272, 157));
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
        Thegame g;
        g.besttClick();
        besttime* w = g.besttimeWindow;
        QVERIFY(isShown(w));
        QCOMPARE(w->windowTitle(), QString("Best Times"));
        QCOMPARE(w->size(), QSize(325, 315));
        QCOMPARE(w->Frame1->title(), QString("Fastest Players"));
        QCOMPARE(w->Frame1->geometry(), QRect(8, 15, 302, 249));
        const int tops[] = {27, 49, 71, 93, 115, 137, 159, 181, 203, 225};
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(w->Text[k]->objectName(), QString("Text%1").arg(k + 1));
            QCOMPARE(w->Text[k]->parentWidget(), w->Frame1);
            QCOMPARE(w->Text[k]->geometry(), QRect(10, tops[k], 167, 22));
            QCOMPARE(w->Text[10 + k]->geometry(), QRect(187, tops[k], 100, 22));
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
    }

    void okStoresTheNameAndShowsTheTableAfresh()
    {
        InFreshFolder folder;
        Thegame g;
        g.LoadBestTimes();
        QCOMPARE(folder.bytes().size(), 260);
        QCOMPARE(TenthBestTime, std::int16_t(999));

        g.besttClick();
        QPointer<besttime> before = g.besttimeWindow;
        QCOMPARE(rows(before), placeholderRows());
        before->okscoresClick();
        QVERIFY(!before->isVisible());

        g.stateForTest().elapsedSeconds = 83;
        g.OpenNameEntry();
        typeName(g, QString::fromUtf8("Zoë"));
        pressOk(g);

        QVERIFY(g.congratWindow); // hidden, still loaded
        QVERIFY(!g.congratWindow->isVisible());
        QVERIFY(!g.congratWindow->isEnabled());
        QVERIFY(isShown(g.besttimeWindow));
        QVERIFY(g.besttimeWindow != before.data());
        disposeOfClosedWindows();
        QVERIFY(before.isNull());
        QStringList expected = placeholderRows();
        expected[0] = QString::fromUtf8("Zoë                 | 83 Seconds");
        QCOMPARE(rows(g.besttimeWindow), expected);
        QCOMPARE(folder.bytes().left(26), QByteArray("\x17\x00Zo\xeb                  83\x00", 26));
        QCOMPARE(TenthBestTime, std::int16_t(999));
    }

    void theTimeStoredIsTheQualifyingGamesEvenAfterNewGame()
    {
        InFreshFolder folder;
        Thegame g;
        g.LoadBestTimes();
        g.stateForTest().elapsedSeconds = 83;
        g.OpenNameEntry();
        typeName(g, "Ann");
        folder.newGame(g);
        QCOMPARE(g.state().elapsedSeconds, std::int16_t(0));
        pressOk(g);
        QCOMPARE(rows(g.besttimeWindow)[0], QString("Ann                 | 83 Seconds"));

        // A second fast game in the same run finds the name still in the box.
        g.stateForTest().elapsedSeconds = 40;
        g.OpenNameEntry();
        QCOMPARE(g.congratWindow->bestrecord->text(), QString("Ann"));
        pressOk(g);
        QCOMPARE(rows(g.besttimeWindow).mid(0, 2),
                 (QStringList{"Ann                 | 40 Seconds", "Ann                 | 83 Seconds"}));
    }

    void resetClosesTheWindowAndAReopenedTableIsEmpty()
    {
        InFreshFolder folder;
        for (int i = 1; i <= 10; ++i)
            InsertBestTime("P" + std::to_string(i), std::int16_t(100 + i));
        Thegame g;
        g.LoadBestTimes();
        QCOMPARE(TenthBestTime, std::int16_t(110));
        showWindow(g);
        clickOn(g.bestt);
        QPointer<besttime> table = g.besttimeWindow;
        QVERIFY(isShown(table));
        QCOMPARE(rows(table)[9], QString("P10                 | 110 Seconds"));

        QVERIFY(QTest::qWaitForWindowExposed(table));
        clickOn(table->resetscore);
        QVERIFY(g.besttimeWindow.isNull());
        QVERIFY(!table || !table->isVisible());
        QCOMPARE(TenthBestTime, std::int16_t(999));
        QCOMPARE(folder.bytes(), QByteArray("\x18\x00____________________ 999", 26).repeated(10));

        clickOn(g.bestt);
        QVERIFY(isShown(g.besttimeWindow));
        QCOMPARE(rows(g.besttimeWindow), placeholderRows());
    }

    void okThenBestTimesShowsTheSameTableWithoutReadingAgain()
    {
        InFreshFolder folder;
        InsertBestTime("Ann", 50);
        Thegame g;
        g.LoadBestTimes();
        g.besttClick();
        QPointer<besttime> table = g.besttimeWindow;
        const QStringList shown = rows(table);
        QCOMPARE(shown[0], QString("Ann                 | 50 Seconds"));
        QVERIFY(QTest::qWaitForWindowExposed(table));
        clickOn(table->okscores);
        QVERIFY(!table->isVisible());
        QVERIFY(!table->isEnabled());

        InsertBestTime("Behind its back", 1); // only the program's own windows change the file
        g.besttClick();
        QCOMPARE(g.besttimeWindow.data(), table.data());
        QVERIFY(isShown(table));
        QCOMPARE(rows(table), shown);
    }

    void nameBoxHoldsTwentyCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("twenty") << "ABCDEFGHIJKLMNOPQRST" << "ABCDEFGHIJKLMNOPQRST";
        QTest::newRow("twenty-five") << "ABCDEFGHIJKLMNOPQRSTUVWXY" << "ABCDEFGHIJKLMNOPQRST";
    }
    void nameBoxHoldsTwentyCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        InFreshFolder folder;
        Thegame g;
        g.LoadBestTimes();
        g.stateForTest().elapsedSeconds = 50;
        g.OpenNameEntry();
        typeName(g, typed);
        QCOMPARE(g.congratWindow->bestrecord->text(), kept);
        pressOk(g);
        const QString name = kept.leftJustified(20, ' ');
        QCOMPARE(rows(g.besttimeWindow)[0], name + "| 50 Seconds");
        QCOMPARE(folder.bytes().mid(2, 23), name.toLatin1() + " 50");
    }

    void closeBoxLeavesTheTableAloneAndEmptiesTheName()
    {
        InFreshFolder folder;
        Thegame g;
        g.LoadBestTimes();
        const QByteArray before = folder.bytes();
        g.stateForTest().elapsedSeconds = 50;
        g.OpenNameEntry();
        typeName(g, "Ann");
        QVERIFY(g.congratWindow->close());
        QVERIFY(g.congratWindow.isNull());
        QCOMPARE(folder.bytes(), before);
        QVERIFY(g.besttimeWindow.isNull());

        g.OpenNameEntry();
        QVERIFY(isShown(g.congratWindow));
        QCOMPARE(g.congratWindow->bestrecord->text(), QString());
    }

    // A fast game's OK when the table cannot take the time: the name entry says why and stays,
    // name and all, and nothing pretends the time was stored. Once the cause is gone, OK again
    // stores it. A table that lies elsewhere behind a link is simply stored there.
    void aSaveThatFailsSaysWhyWhereTheNameWasGiven_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("said"); // empty: the save works at once
        QTest::newRow("full disk") << "full disk" << "Your time could not be saved: the disk is full.";
        QTest::newRow("read-only folder") << "read-only folder"
                                          << "Your time could not be saved: the best-times folder is read-only.";
        QTest::newRow("read-only file") << "read-only file"
                                        << "Your time could not be saved: the best-times file is read-only.";
        QTest::newRow("a folder named bestscores") << "folder"
                                                   << "Your time could not be saved: \"bestscores\" is not a file.";
        QTest::newRow("link to a table elsewhere") << "link" << "";
    }
    void aSaveThatFailsSaysWhyWhereTheNameWasGiven()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, said);
        TinyDisk disk;
        NEED_MOUNT(disk);
        QTemporaryDir elsewhere;
        const QString gameDir = QDir::currentPath();
        QDir::setCurrent(disk.dirPath());
        const auto back = qScopeGuard([&] { QDir::setCurrent(gameDir); });

        Thegame g;
        g.LoadBestTimes();
        QCOMPARE(InsertBestTime("Ann", 50).result, BestTimesWrite::written);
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
        } else if (trouble == "link") {
            const QString target = elsewhere.filePath("times");
            QVERIFY(QFile::rename(table, target) && QFile::link(target, table));
            table = target;
        }
        auto tableBytes = [&] {
            QFile f(table);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = tableBytes();

        g.stateForTest().elapsedSeconds = 40;
        g.OpenNameEntry();
        typeName(g, "Bob");
        const QString errors = stderrOf([&] { pressOk(g); });
        QStringList expected = placeholderRows();
        expected[0] = "Bob                 | 40 Seconds";
        expected[1] = "Ann                 | 50 Seconds";
        if (said.isEmpty()) {
            QCOMPARE(errors, QString());
            QVERIFY(!isShown(g.congratWindow));
            QCOMPARE(rows(g.besttimeWindow), expected);
            QVERIFY(QFileInfo(disk.filePath("bestscores")).isSymLink());
            QCOMPARE(tableBytes().left(26), QByteArray("\x17\x00" "Bob                  40\x00", 26));
            return;
        }
        QVERIFY(isShown(g.congratWindow));
        QCOMPARE(g.congratWindow->bestrecord->text(), QString("Bob"));
        QVERIFY(g.congratWindow->notsaved->isVisible());
        QCOMPARE(g.congratWindow->notsaved->text(), said);
        QCOMPARE(errors.count('\n'), 1);
        QVERIFY2(errors.startsWith("tessaro: cannot save the best times in " + disk.filePath("bestscores") + ": "),
                 qPrintable(errors));
        QVERIFY(!isShown(g.besttimeWindow));
        QCOMPARE(tableBytes(), before);
        QCOMPARE(TenthBestTime, std::int16_t(999));

        if (trouble == "full disk")
            disk.unfill();
        else if (trouble == "read-only file")
            QVERIFY(QFile::setPermissions(table, QFile::ReadOwner | QFile::WriteOwner));
        else if (trouble == "folder")
            QVERIFY(QDir().rmdir(table));
        else
            return; // the disk stays read-only
        QCOMPARE(stderrOf([&] { pressOk(g); }), QString());
        QVERIFY(!isShown(g.congratWindow));
        QVERIFY(!g.congratWindow->notsaved->isVisible());
        if (trouble == "folder") { // the old table went with the folder's arrival
            expected.removeAt(1);
            expected << Underscores + "| 999 Seconds";
        }
        QCOMPARE(rows(g.besttimeWindow), expected);
    }

    void windowsGoWithTheMainWindow()
    {
        InFreshFolder folder;
        QPointer<congrat> entry;
        QPointer<besttime> table;
        {
            Thegame g;
            g.OpenNameEntry();
            g.besttClick();
            entry = g.congratWindow;
            table = g.besttimeWindow;
            QVERIFY(entry && table);
        }
        QVERIFY(entry.isNull());
        QVERIFY(table.isNull());
    }
};

QTEST_MAIN(TestBestTimesWindows)
#include "test_best_times_windows.moc"
