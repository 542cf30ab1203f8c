/*
 * Runs the history database on a thread of its own, so record() and read() return at once. The
 * first call starts the thread. Each call posts a lambda to the Worker, which owns the
 * HistoryDatabase and the queue of unwritten games. The Worker posts its status back to this
 * object's thread, where setStatus runs and the signals go out. Record and read statuses are kept
 * apart, and status() prefers the record one. finish() and the destructor block on the worker's
 * queue, so every earlier call completes first.
 */
#include "history/history_store.h"

#include <QCoreApplication>
#include <QMetaObject>

using namespace tessaro;

// The database and the games still to be written; touched on the store's thread only.
class HistoryStore::Worker : public QObject {
public:
    explicit Worker(QString file)
        : m_file(std::move(file))
    {
    }

    HistoryDatabase::Status record(SolveRecord game)
    {
        // The game is queued before writing, so a game that fails stays behind any older games and
        // is written after them.
        m_waiting.push_back(std::move(game));
        return writeWaiting();
    }

    HistoryDatabase::Status writeWaiting()
    {
        HistoryDatabase::Status status;
        while (!m_waiting.empty()) {
            status = database().record(m_waiting.front());
            using P = HistoryDatabase::Problem;
            // A damaged file set aside still took the game, so the game leaves the queue. Any
            // other problem keeps it, and every game after it, for the next call.
            if (status.problem != P::none && status.problem != P::damagedKeptAside)
                break;
            m_waiting.pop_front();
        }
        return status;
    }

    std::vector<SolveRecord> read(HistoryDatabase::Status& status) { return database().readAll(status); }

    // A last chance for games still waiting; then closed on the thread that opened it.
    void release()
    {
        if (!m_waiting.empty())
            writeWaiting();
        m_database.reset();
    }

private:
    HistoryDatabase& database()
    {
        // Made lazily by the first call, which runs on the worker thread, so the connection
        // belongs to that thread.
        if (!m_database)
            m_database = std::make_unique<HistoryDatabase>(m_file);
        return *m_database;
    }

    QString m_file;
    std::unique_ptr<HistoryDatabase> m_database;
    std::deque<SolveRecord> m_waiting;
};

HistoryStore::HistoryStore(QString file, QObject* parent)
    : QObject(parent)
    , m_file(std::move(file))
{
    m_thread.setObjectName(QStringLiteral("history"));
}

HistoryStore::~HistoryStore()
{
    if (!m_worker)
        return;
    // Blocks until release() has run on the worker thread, after every call posted before it.
    QMetaObject::invokeMethod(m_worker, [w = m_worker] { w->release(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

void HistoryStore::startThread()
{
    if (m_worker)
        return;
    m_worker = new Worker(m_file);
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

const HistoryDatabase::Status& HistoryStore::status() const
{
    return m_recordStatus.problem != HistoryDatabase::Problem::none ? m_recordStatus : m_readStatus;
}

void HistoryStore::setStatus(HistoryDatabase::Status& kept, const HistoryDatabase::Status& status)
{
    const HistoryDatabase::Status before = this->status();
    kept = status;
    // Emits only when the status seen from outside changes, not whenever one of the stored
    // statuses does.
    if (before.problem != this->status().problem || before.detail != this->status().detail)
        emit statusChanged();
}

void HistoryStore::record(SolveRecord game)
{
    startThread();
    QMetaObject::invokeMethod(m_worker, [this, w = m_worker, game = std::move(game)]() mutable {
        const HistoryDatabase::Status status = w->record(std::move(game));
        QMetaObject::invokeMethod(this, [this, status] {
            setStatus(m_recordStatus, status);
            emit recorded();
        });
    });
}

void HistoryStore::read()
{
    startThread();
    QMetaObject::invokeMethod(m_worker, [this, w = m_worker] {
        HistoryDatabase::Status status;
        std::vector<SolveRecord> games = w->read(status);
        QMetaObject::invokeMethod(this, [this, status, games = std::move(games)] {
            setStatus(m_readStatus, status);
            emit gamesRead(games);
        });
    });
}

void HistoryStore::finish()
{
    if (!m_worker)
        return;
    // An empty call queued behind all earlier ones. When it returns, every earlier call has run
    // and posted its reply.
    QMetaObject::invokeMethod(m_worker, [] {}, Qt::BlockingQueuedConnection);
    // The answers posted back to this thread on the way.
    QCoreApplication::sendPostedEvents(this);
}
