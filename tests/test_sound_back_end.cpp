// When the back end may be loaded bound to its own libraries first: only when nothing preloaded
// into the session could stand in for functions those libraries use.
#include "sound/sound_back_end.h"

#include <QtTest>

// Each row gives LD_PRELOAD's text, whether the system's preload file exists, and whether
// something preloaded could stand in for the back end's own libraries.
class TestSoundBackEnd : public QObject {
    Q_OBJECT

private slots:
    void preloadMayStandIn_data()
    {
        QTest::addColumn<QString>("ldPreload");
        QTest::addColumn<bool>("preloadFile");
        QTest::addColumn<bool>("mayStandIn");
        QTest::newRow("nothing preloaded") << QString() << false << false;
        // Blanks and colons both separate entries, so text made only of separators names nothing.
        QTest::newRow("blanks and colons only") << QStringLiteral(" : ") << false << false;
        QTest::newRow("an allocator") << QStringLiteral("/usr/lib/x86_64-linux-gnu/libjemalloc.so.2") << false << true;
        QTest::newRow("a bare name") << QStringLiteral("libmimalloc.so") << false << true;
        // That tool's core preload alone does not count as standing in; the next two rows show any
        // further entry does, whether split off by a colon or a blank.
        QTest::newRow("valgrind's core")
            << QStringLiteral("/usr/libexec/valgrind/vgpreload_core-amd64-linux.so") << false << false;
        QTest::newRow("valgrind's core and memcheck's allocator")
            << QStringLiteral("/usr/libexec/valgrind/vgpreload_core-amd64-linux.so:"
                              "/usr/libexec/valgrind/vgpreload_memcheck-amd64-linux.so")
            << false << true;
        QTest::newRow("valgrind's core, then a tracer after a blank")
            << QStringLiteral("/usr/libexec/valgrind/vgpreload_core-amd64-linux.so libtrace.so") << false << true;
        // The preload file decides on its own, even with LD_PRELOAD empty.
        QTest::newRow("the system's preload file") << QString() << true << true;
    }

    void preloadMayStandIn()
    {
        QFETCH(QString, ldPreload);
        QFETCH(bool, preloadFile);
        QFETCH(bool, mayStandIn);
        QCOMPARE(sound_back_end::preloadMayStandIn(ldPreload, preloadFile), mayStandIn);
    }
};

// A QCoreApplication is enough here; no GUI is created.
QTEST_GUILESS_MAIN(TestSoundBackEnd)
#include "test_sound_back_end.moc"
