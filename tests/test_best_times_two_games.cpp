// Two games in one folder, each a process of its own: saving times at the same moment, and as
// two players of one group.
#include "scores/best_times_file.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

// `count` ids that are neither a user's nor a group's on this machine.
std::vector<unsigned> unusedIds(int count)
{
    std::vector<unsigned> ids;
    for (unsigned id = 59999; id > 50000 && int(ids.size()) < count; --id)
        if (!::getpwuid(id) && !::getgrgid(id))
            ids.push_back(id);
    return ids;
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

    // Two players of one group keep the table in the group's folder (setgid, writable by the
    // group), each as a user of their own with the usual umask 022; each one's save must let the
    // other's in.
    void playersOfAGroupShareItsFolder_data()
    {
        QTest::addColumn<bool>("tableMadeBeforehand");
        QTest::newRow("table made by whoever set the folder up") << true;
        QTest::newRow("the first save makes the table") << false;
    }
    void playersOfAGroupShareItsFolder()
    {
        QFETCH(bool, tableMadeBeforehand);
        if (::geteuid() != 0)
            QSKIP("needs root to play two users");
        const std::vector<unsigned> ids = unusedIds(5);
        QCOMPARE(ids.size(), std::size_t(5));
        const uid_t players[2] = {ids[0], ids[1]};
        const gid_t ownGroups[2] = {ids[2], ids[3]};
        const gid_t group = ids[4];

        QTemporaryDir dir;
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QByteArray shared = QFile::encodeName(dir.filePath("shared"));
        QCOMPARE(::mkdir(shared.constData(), 0755), 0);
        QCOMPARE(::chown(shared.constData(), 0, group), 0);
        QCOMPARE(::chmod(shared.constData(), 02775), 0);
        const fs::path folder(shared.toStdString());
        const QByteArray table = shared + "/bestscores";
        if (tableMadeBeforehand) {
            QVERIFY(EnsureBestTimesFile(folder));
            QCOMPARE(::chmod(table.constData(), 0664), 0);
            QCOMPARE(::unlink((table + ".lock").constData()), 0);
        }

        for (int p = 0; p < 2; ++p) {
            const pid_t player = ::fork();
            QVERIFY(player >= 0);
            if (player == 0) {
                if (::setgroups(1, &group) != 0 || ::setgid(ownGroups[p]) != 0 || ::setuid(players[p]) != 0)
                    ::_exit(99);
                ::umask(022);
                const BestTimesSave save = InsertBestTime(p == 0 ? "Ann" : "Bob", std::int16_t(50 + p), folder);
                ::_exit(save.result == BestTimesWrite::written ? 0 : 10 + int(save.problem));
            }
            QCOMPARE(exitCodeOf(player), 0);
        }
        QCOMPARE(namesIn(ReadBestTimes(folder)), (std::set<std::string>{"Ann", "Bob"}));
        struct stat tableStat {}, lockStat {};
        QCOMPARE(::stat(table.constData(), &tableStat), 0);
        QCOMPARE(::stat((table + ".lock").constData(), &lockStat), 0);
        QCOMPARE(tableStat.st_gid, group);
        QCOMPARE(tableStat.st_mode & 07777, 0664u);
        QCOMPARE(lockStat.st_gid, group);
        QCOMPARE(lockStat.st_mode & 07777, 0664u);
    }
};

QTEST_GUILESS_MAIN(TestBestTimesTwoGames)
#include "test_best_times_two_games.moc"
