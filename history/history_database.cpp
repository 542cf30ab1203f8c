#include "history/history_database.h"

#include "files/regular_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

using namespace tessaro;

namespace {

// SQLite's primary result codes, from the extended ones Qt passes on.
enum SqliteCode { Busy = 5, Locked = 6, ReadOnly = 8, IoError = 10, Corrupt = 11, Full = 13, CantOpen = 14, NotADatabase = 26 };

int primaryCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

HistoryDatabase::Status statusOf(const QSqlError& error)
{
    using P = HistoryDatabase::Problem;
    switch (primaryCode(error)) {
    case Busy:
    case Locked: return {P::busy, {}};
    case ReadOnly: return {P::readOnly, {}};
    case Full: return {P::diskFull, {}};
    case Corrupt:
    case NotADatabase: return {P::damagedKeptAside, {}};
    default: return {P::failed, error.databaseText().isEmpty() ? error.text() : error.databaseText()};
    }
}

bool ok(const HistoryDatabase::Status& s) { return s.problem == HistoryDatabase::Problem::none; }

const char* const CreateVersion1 =
    "CREATE TABLE solves ("
    " id INTEGER PRIMARY KEY,"
    " finished_utc TEXT NOT NULL,"
    " result TEXT NOT NULL,"
    " seconds INTEGER NOT NULL,"
    " moves INTEGER NOT NULL,"
    " shortest INTEGER,"
    " shuffle TEXT NOT NULL,"
    " turns TEXT NOT NULL,"
    " marks INTEGER NOT NULL,"
    " paused INTEGER NOT NULL)";

// migrations[v] brings a history of version v to version v + 1; version 0 is a new file.
const std::vector<std::vector<const char*>> Migrations = {
    {CreateVersion1},
    // The scramble's code (empty where the shuffle had none) and how it was chosen.
    {"ALTER TABLE solves ADD COLUMN code TEXT NOT NULL DEFAULT ''",
     "ALTER TABLE solves ADD COLUMN kind TEXT NOT NULL DEFAULT 'new'"},
};

bool startsAsSqlite(const std::filesystem::path& file)
{
    static const std::string magic("SQLite format 3\0", 16);
    const FileRead head = readRegularFile(file, magic.size(), PastTheLimit::cut);
    return head.outcome == FileRead::Outcome::read && head.bytes == magic;
}

} // namespace

HistoryDatabase::HistoryDatabase(QString file)
    : m_file(std::move(file))
    , m_connection(QStringLiteral("history-%1").arg(reinterpret_cast<quintptr>(this)))
{
}

HistoryDatabase::~HistoryDatabase()
{
    close();
}

QString HistoryDatabase::defaultFile()
{
    // A relative XDG_DATA_HOME is invalid and ignored, as the launcher ignores it: it would put
    // the history in whatever folder the game runs in.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome + QStringLiteral("/tessaro/history.sqlite");
}

void HistoryDatabase::close()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

HistoryDatabase::Status HistoryDatabase::open()
{
    if (m_open)
        return {};
    Status status = openChecked();
    if (status.problem == Problem::damagedKeptAside) {
        status = keepDamagedAside();
        if (ok(status))
            status = openChecked();
    }
    if (!ok(status))
        close();
    return status;
}

HistoryDatabase::Status HistoryDatabase::openChecked()
{
    const std::filesystem::path file = m_file.toStdString();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return {Problem::folderNotMade, QStringLiteral("%1: %2").arg(QString::fromStdString(file.parent_path().string()),
                                                                  QString::fromLocal8Bit(error.message().c_str()))};
    const auto kind = std::filesystem::status(file, error).type();
    const bool exists = kind != std::filesystem::file_type::not_found;
    if (exists && kind != std::filesystem::file_type::regular)
        return {Problem::notAFile, {}};
    if (exists && std::filesystem::file_size(file, error) > 0 && !startsAsSqlite(file))
        return {Problem::notAHistory, {}};
    // Root may write where the mode says no; only the file system's own refusal counts then.
    // The folder too: the journal's files are made beside the history.
    m_readOnly = ::access(file.parent_path().c_str(), W_OK) != 0 || (exists && ::access(file.c_str(), W_OK) != 0);

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_file);
    // Another game writing waits this long at most; the window never waits for it.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=1500");
    if (m_readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open())
        return statusOf(db.lastError());
    m_open = true;

    Status status;
    const QVariant check = scalar(QStringLiteral("PRAGMA quick_check"), status);
    // A history in WAL mode cannot be read where its shared-memory file cannot be made.
    if (m_readOnly && status.problem == Problem::failed)
        return {Problem::readOnly, {}};
    if (!ok(status))
        return status;
    if (check.toString() != QLatin1String("ok"))
        return {Problem::damagedKeptAside, {}};
    return bringUpToDate();
}

QVariant HistoryDatabase::scalar(const QString& sql, Status& status)
{
    return firstRow(sql, status).value(0);
}

QVariantList HistoryDatabase::firstRow(const QString& sql, Status& status)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(sql)) {
        status = statusOf(q.lastError());
        return {};
    }
    QVariantList values;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i);
    // Let go of the statement at once: a statement still open holds its read transaction.
    q.finish();
    return values;
}

HistoryDatabase::Status HistoryDatabase::bringUpToDate()
{
    Status status;
    // A file of ours holds no tables before version 1, and the table of games from then on. One
    // statement reads both, so that another game bringing a new file up meanwhile is seen whole.
    const QVariantList found = firstRow(QStringLiteral("SELECT user_version, (SELECT count(*) FROM sqlite_master),"
                                                       " (SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'solves')"
                                                       " FROM pragma_user_version"),
                                        status);
    if (!ok(status))
        return status;
    const int version = found.value(0).toInt();
    if (version > SchemaVersion)
        return {Problem::tooNew, {}};
    const int tables = (version == 0 ? found.value(1) : found.value(2)).toInt();
    if (tables != (version == 0 ? 0 : 1))
        return {Problem::notAHistory, {}};
    m_version = version;
    if (version < SchemaVersion) {
        // An older history that may not be written is still read, as it stands.
        if (m_readOnly && version == 0)
            return {Problem::readOnly, {}};
        if (!m_readOnly) {
            status = migrate();
            if (!ok(status))
                return status;
            m_version = SchemaVersion;
        }
    }
    if (!m_readOnly) {
        // Two games at once each read while the other writes; kept in the file once set.
        scalar(QStringLiteral("PRAGMA journal_mode = WAL"), status);
        if (!ok(status))
            return status;
    }
    return {};
}

HistoryDatabase::Status HistoryDatabase::migrate()
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Two games may meet a new file at once: the write lock first, then the version again.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return statusOf(q.lastError());
    bool done = q.exec(QStringLiteral("PRAGMA user_version")) && q.next();
    const int from = done ? q.value(0).toInt() : SchemaVersion;
    q.finish();
    for (int v = from; done && v < SchemaVersion; ++v) {
        for (const char* step : Migrations[v])
            done = done && q.exec(QString::fromLatin1(step));
        done = done && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(v + 1));
    }
    if (!done || !q.exec(QStringLiteral("COMMIT"))) {
        const Status failed = statusOf(q.lastError());
        q.exec(QStringLiteral("ROLLBACK"));
        return failed;
    }
    return {};
}

HistoryDatabase::Status HistoryDatabase::keepDamagedAside()
{
    close();
    const QFileInfo info(m_file);
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside;
    for (int n = 1;; ++n) {
        aside = info.dir().filePath(QStringLiteral("%1-damaged-%2%3.sqlite")
                                        .arg(info.completeBaseName(), stamp, n == 1 ? QString() : QStringLiteral("-%1").arg(n)));
        if (!QFileInfo::exists(aside))
            break;
    }
    // The journal's files go with it: they belong to that file alone.
    if (std::rename(QFile::encodeName(m_file).constData(), QFile::encodeName(aside).constData()) != 0)
        return {Problem::failed, QString::fromLocal8Bit(std::strerror(errno))};
    for (const char* suffix : {"-wal", "-shm"})
        std::rename(QFile::encodeName(m_file + QLatin1String(suffix)).constData(),
                    QFile::encodeName(aside + QLatin1String(suffix)).constData());
    m_damageNotice = {Problem::damagedKeptAside, QFileInfo(aside).fileName()};
    return {};
}

HistoryDatabase::Status HistoryDatabase::insert(const SolveRecord& game)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO solves (finished_utc, result, seconds, moves, shortest, shuffle, turns, marks, paused,"
                             " code, kind) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(QString::fromStdString(game.finishedAt));
    q.addBindValue(QString::fromLatin1(nameOf(game.result).data(), nameOf(game.result).size()));
    q.addBindValue(game.seconds);
    q.addBindValue(game.moves);
    q.addBindValue(game.shortest ? QVariant(*game.shortest) : QVariant(QMetaType::fromType<int>()));
    q.addBindValue(QString::fromStdString(movesText(game.shuffle)));
    q.addBindValue(QString::fromStdString(turnsText(game.turns)));
    q.addBindValue(game.marks ? 1 : 0);
    q.addBindValue(game.paused ? 1 : 0);
    q.addBindValue(QString::fromStdString(game.code));
    q.addBindValue(QString::fromLatin1(nameOf(game.kind).data(), nameOf(game.kind).size()));
    if (!q.exec())
        return statusOf(q.lastError());
    return {};
}

HistoryDatabase::Status HistoryDatabase::record(const SolveRecord& game)
{
    Status status = open();
    if (ok(status) && m_readOnly)
        status = {Problem::readOnly, {}};
    if (ok(status))
        status = insert(game);
    if (status.problem == Problem::damagedKeptAside) {
        // Damage found by the write: the file goes aside, the game into a new one.
        status = keepDamagedAside();
        if (ok(status))
            status = open();
        if (ok(status))
            status = insert(game);
    }
    if (ok(status) && m_damageNotice.problem != Problem::none)
        return m_damageNotice;
    return status;
}

std::vector<SolveRecord> HistoryDatabase::readAll(Status& status)
{
    std::vector<SolveRecord> games;
    status = open();
    if (!ok(status))
        return games;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    const QString scramble = m_version >= 2 ? QStringLiteral("code, kind") : QStringLiteral("'', 'new'");
    if (!q.exec(QStringLiteral("SELECT finished_utc, result, seconds, moves, shortest, shuffle, turns, marks, paused, %1"
                               " FROM solves ORDER BY finished_utc, id")
                    .arg(scramble))) {
        status = statusOf(q.lastError());
        if (status.problem == Problem::damagedKeptAside) {
            status = keepDamagedAside();
            if (ok(status))
                status = open();
            if (ok(status))
                status = m_damageNotice;
        }
        return games;
    }
    while (q.next()) {
        SolveRecord g;
        g.finishedAt = q.value(0).toString().toStdString();
        const auto result = solveResultNamed(q.value(1).toString().toStdString());
        g.seconds = q.value(2).toInt();
        g.moves = q.value(3).toInt();
        if (!q.value(4).isNull())
            g.shortest = q.value(4).toInt();
        auto shuffle = movesFromText(q.value(5).toString().toStdString());
        auto turns = turnsFromText(q.value(6).toString().toStdString());
        g.marks = q.value(7).toInt() != 0;
        g.paused = q.value(8).toInt() != 0;
        g.code = q.value(9).toString().toStdString();
        const auto kind = scrambleKindNamed(q.value(10).toString().toStdString());
        if (!result || !shuffle || !turns || !kind)
            continue;
        g.kind = *kind;
        g.result = *result;
        g.shuffle = std::move(*shuffle);
        g.turns = std::move(*turns);
        games.push_back(std::move(g));
    }
    if (ok(status) && m_readOnly)
        status = {Problem::readOnly, {}};
    else if (ok(status))
        status = m_damageNotice;
    return games;
}
