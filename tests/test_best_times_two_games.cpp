// Two games in one folder, each a process of its own, saving times at the same moment.
#include "scores/best_times_file.h"

#include <QScopeGuard>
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

// Children wait at the gate until the parent opens it, so that they start together.
class Gate {
public:
    Gate()
    {
        if (::pipe(m_fds) != 0)
            m_fds[0] = m_fds[1] = -1;
    }
    ~Gate()
    {
        open();
        if (m_fds[0] >= 0)
            ::close(m_fds[0]);
    }
    void waitHere() const
    {
        ::close(m_fds[1]);
        char c;
        while (::read(m_fds[0], &c, 1) < 0 && errno == EINTR) {
        }
    }
    void open()
    {
        if (m_fds[1] >= 0)
            ::close(m_fds[1]);
        m_fds[1] = -1;
    }

private:
    int m_fds[2];
};

// Runs `work` in a child process once the gate opens; the child's exit code is what it returns.
template <typename Work>
pid_t startChild(const Gate& gate, Work work)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        gate.waitHere();
        ::_exit(work());
    }
    return pid;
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
            Gate gate;
            pid_t games[2];
            for (int g = 0; g < 2; ++g) {
                for (int i = 0; i < InsertsEach; ++i)
                    expected.insert(std::string(1, char('A' + g)) + std::to_string(i));
                games[g] = startChild(gate, [&, g] {
                    int failures = 0;
                    for (int i = 0; i < InsertsEach; ++i) {
                        const std::string name = std::string(1, char('A' + g)) + std::to_string(i);
                        failures += InsertBestTime(name, std::int16_t(10 + 10 * i + g), folder).result
                                    != BestTimesWrite::written;
                    }
                    return failures;
                });
                QVERIFY(games[g] > 0);
            }
            gate.open();
            for (pid_t game : games)
                QCOMPARE(exitCodeOf(game), 0);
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

        Gate gate;
        const pid_t stuck = startChild(gate, [&] {
            // Past 100 bytes of the new table the write brings SIGXFSZ, which stops the writer.
            const rlimit small{100, 100};
            ::setrlimit(RLIMIT_FSIZE, &small);
            std::signal(SIGXFSZ, [](int) { ::raise(SIGSTOP); });
            InsertBestTime("Stuck", 30, folder);
            return 0;
        });
        QVERIFY(stuck > 0);
        // A stopped child must not outlive a failed check.
        bool stuckReaped = false;
        const auto reap = qScopeGuard([&] {
            if (!stuckReaped) {
                ::kill(stuck, SIGKILL);
                ::waitpid(stuck, nullptr, 0);
            }
        });
        gate.open();
        int status = 0;
        QCOMPARE(::waitpid(stuck, &status, WUNTRACED), stuck);
        QVERIFY(WIFSTOPPED(status));

        // Waiting has its limit: the game is not held up for good by a writer that never ends.
        const BestTimesSave meanwhile = InsertBestTime("Early", 40, folder);
        QCOMPARE(meanwhile.result, BestTimesWrite::failed);
        QCOMPARE(meanwhile.problem, SaveProblem::busy);

        const pid_t next = startChild(gate, [&] { return int(InsertBestTime("Bob", 60, folder).result); });
        QVERIFY(next > 0);
        QTest::qWait(300);
        QCOMPARE(::waitpid(next, &status, WNOHANG), 0); // still waiting for the lock
        QCOMPARE(::kill(stuck, SIGKILL), 0);
        QCOMPARE(::waitpid(stuck, &status, 0), stuck);
        stuckReaped = true;
        QCOMPARE(exitCodeOf(next), int(BestTimesWrite::written));

        const BestTimesTable table = ReadBestTimes(folder);
        QCOMPARE(namesIn(table), (std::set<std::string>{"Ann", "Bob"}));
        QCOMPARE(table[0], std::string("Bob                  60"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"bestscores", "bestscores.lock"}));
    }
};

QTEST_GUILESS_MAIN(TestBestTimesTwoGames)
#include "test_best_times_two_games.moc"
