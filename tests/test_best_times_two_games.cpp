// Two games in one folder, each a process of its own, saving times at the same moment.
#include "scores/best_times_file.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessaro;
namespace fs = std::filesystem;

namespace {

std::set<std::string> namesIn(const BestTimesTable& table)
{
    std::set<std::string> names;
    for (const std::string& text : table)
        if (text != PlaceholderText)
            names.insert(std::string(recordName(text).substr(0, recordName(text).find(' '))));
    return names;
}

// Runs `work` in a child process that starts when the returned gate is opened; the child's
// exit code is what `work` returns.
struct Child {
    pid_t pid = -1;
    int gate = -1;
    void open() const
    {
        if (gate >= 0)
            ::close(gate);
    }
};

template <typename Work>
Child startChild(Work work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[1]);
        char c;
        while (::read(fds[0], &c, 1) < 0 && errno == EINTR) {
        }
        ::_exit(work());
    }
    ::close(fds[0]);
    return {pid, fds[1]};
}

int exitCodeOf(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

class TestBestTimesTwoGames : public QObject {
    Q_OBJECT
private slots:
    void noRecordIsLostWhenTwoGamesSaveAtOnce()
    {
        constexpr int Trials = 50, InsertsEach = 5;
        for (int trial = 0; trial < Trials; ++trial) {
            QTemporaryDir dir;
            const fs::path folder(dir.path().toStdString());
            QVERIFY(EnsureBestTimesFile(folder));
            std::set<std::string> expected;
            Child games[2];
            for (int g = 0; g < 2; ++g) {
                for (int i = 0; i < InsertsEach; ++i)
                    expected.insert(std::string(1, char('A' + g)) + std::to_string(i));
                games[g] = startChild([&, g] {
                    int failures = 0;
                    for (int i = 0; i < InsertsEach; ++i) {
                        const std::string name = std::string(1, char('A' + g)) + std::to_string(i);
                        failures += InsertBestTime(name, std::int16_t(10 + 10 * i + g), folder).result
                                    != BestTimesWrite::written;
                    }
                    return failures;
                });
                QVERIFY(games[g].pid > 0);
            }
            for (const Child& game : games)
                game.open();
            for (const Child& game : games)
                QCOMPARE(exitCodeOf(game.pid), 0);
            QCOMPARE(namesIn(ReadBestTimes(folder)), expected);
        }
    }

    // The first writer stops in the middle of writing, the lock in its hands; a second waits
    // for it, and goes on the moment the first is killed.
    void aWriterKilledHoldingTheLockDoesNotBlockTheNext()
    {
        QTemporaryDir dir;
        const fs::path folder(dir.path().toStdString());
        QVERIFY(EnsureBestTimesFile(folder));
        QCOMPARE(InsertBestTime("Ann", 120, folder).result, BestTimesWrite::written);

        const Child stuck = startChild([&] {
            // Past 100 bytes of the new table the write brings SIGXFSZ, which stops the writer.
            const rlimit small{100, 100};
            ::setrlimit(RLIMIT_FSIZE, &small);
            std::signal(SIGXFSZ, [](int) { ::raise(SIGSTOP); });
            InsertBestTime("Stuck", 30, folder);
            return 0;
        });
        QVERIFY(stuck.pid > 0);
        stuck.open();
        int status = 0;
        QCOMPARE(::waitpid(stuck.pid, &status, WUNTRACED), stuck.pid);
        QVERIFY(WIFSTOPPED(status));

        // Waiting has its limit: the game is not held up for good by a writer that never ends.
        const BestTimesSave meanwhile = InsertBestTime("Early", 40, folder);
        QCOMPARE(meanwhile.result, BestTimesWrite::failed);
        QCOMPARE(meanwhile.problem, SaveProblem::busy);

        const Child next = startChild([&] { return int(InsertBestTime("Bob", 60, folder).result); });
        QVERIFY(next.pid > 0);
        next.open();
        QTest::qWait(300);
        QCOMPARE(::waitpid(next.pid, &status, WNOHANG), 0); // still waiting for the lock
        QCOMPARE(::kill(stuck.pid, SIGKILL), 0);
        QCOMPARE(::waitpid(stuck.pid, &status, 0), stuck.pid);
        QCOMPARE(exitCodeOf(next.pid), int(BestTimesWrite::written));

        const BestTimesTable table = ReadBestTimes(folder);
        QCOMPARE(namesIn(table), (std::set<std::string>{"Ann", "Bob"}));
        QCOMPARE(table[0], std::string("Bob                  60"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"bestscores", "bestscores.lock"}));
    }
};

QTEST_GUILESS_MAIN(TestBestTimesTwoGames)
#include "test_best_times_two_games.moc"
