#pragma once

#include "history/solve_record.h"

#include <QString>
#include <QVariant>

#include <vector>

// The history's file, an SQLite database in the player's data folder: opened on first use,
// checked, brought up to this version's tables, written and read. Every call stays on the
// thread that made the object, as Qt SQL requires.
class HistoryDatabase {
public:
    enum class Problem {
        none,
        folderNotMade,    // detail: the folder and the system's reason
        notAFile,         // a folder, pipe or device stands at that name
        notAHistory,      // another program's file: left exactly as it is
        tooNew,           // written by a later version of the game: left as it is
        damagedKeptAside, // detail: the name it was moved to; a new history was begun
        readOnly,
        busy,             // another game or program held it past the wait
        diskFull,
        failed,           // detail: SQLite's own words
    };
    struct Status {
        Problem problem = Problem::none;
        QString detail;
    };

    // The tables this version writes.
    static constexpr int SchemaVersion = 2;

    explicit HistoryDatabase(QString file);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    // $XDG_DATA_HOME/tessaro/history.sqlite, ~/.local/share/... when unset.
    static QString defaultFile();

    Status record(const tessaro::SolveRecord& game);
    // In the order they were played; rows that do not read as a game are left out.
    std::vector<tessaro::SolveRecord> readAll(Status& status);

private:
    Status open();
    Status openChecked();
    Status bringUpToDate();
    Status migrate();
    // The first value `sql` gives; status tells what went wrong.
    QVariant scalar(const QString& sql, Status& status);
    // The values of the first row `sql` reads; none where it reads no row.
    QVariantList firstRow(const QString& sql, Status& status);
    Status keepDamagedAside();
    void close();
    Status insert(const tessaro::SolveRecord& game);

    QString m_file;
    QString m_connection;
    bool m_open = false;
    bool m_readOnly = false;
    // The file's schema version once open: a read-only file keeps an older one.
    int m_version = 0;
    // Said once the history had to be begun again; it stays the news of this session.
    Status m_damageNotice;
};
