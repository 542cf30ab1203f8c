/*
 * Builds the statistics window: a column of figures, the SolvePlot, a table of every game, and
 * buttons to watch a game, play a code, export CSV and close. The data comes from the
 * HistoryStore. Showing the window asks the store to read, and gamesRead reaches fill, which
 * refreshes the figures, plot and table, then calls sayProblems. statusChanged also reaches
 * sayProblems. That method joins the store's problem, an export failure and a replay problem into
 * one label. The label takes its room from the bottom of the table, and its text is spoken once
 * each time it changes.
 */
#include "history/statistics_window.h"

#include "controls/back_color.h"
#include "controls/key_click.h"
#include "controls/place.h"
#include "controls/spoken_notice.h"
#include "controls/system_colors.h"
#include "controls/twips.h"
#include "history/history_csv.h"
#include "history/history_store.h"
#include "history/solve_plot.h"
#include "history/solve_statistics.h"
#include "replay/replay_steps.h"
#include "view/fonts.h"
#include "view/game_button.h"
#include "view/stored_picture.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSaveFile>
#include <QTableWidget>

using namespace tessaro;

namespace {

// These are twips: sayProblems converts them with twipsToPixels, and place is given them
// unconverted.
constexpr int WindowWidth = 9000, WindowHeight = 7695;
constexpr int Margin = 120;
// The figures, a column on the left: each a caption with its value below.
constexpr int FiguresWidth = 3000, FigureStep = 450, CaptionHeight = 210, ValueHeight = 225;
constexpr int TableTop = 3390;
// Where the table ends while nothing is wrong; a problem takes its room from the table.
constexpr int TableBottom = 6585;
// Two rows of buttons: what to do with a game, then with the history and the window.
constexpr int GameButtonsTop = 6705, ButtonsTop = 7200, ButtonHeight = 375, ExportWidth = 1950, OkWidth = 1455;
constexpr int WatchWidth = 1950, PlayCodeWidth = 1950;

// An en dash stands for a value that does not exist yet.
const QString Dash = QStringLiteral("\u2013");

QFont plainFont()
{
    return fonts::named(QStringLiteral("MS Sans Serif"), 8.25);
}

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

QString native(const QString& file)
{
    return QDir::toNativeSeparators(file);
}

// A minute or more reads as minutes and seconds by itself.
QString timeText(double seconds, int decimals)
{
    // statisticsTime always writes '.', so it is swapped for the locale's decimal point.
    const QString time = fromStd(statisticsTime(seconds, decimals)).replace(QLatin1Char('.'), QLocale().decimalPoint());
    // 42.3 reads "42.3 seconds", while 62.3 reads "1:02.3" without the word.
    return time.contains(QLatin1Char(':')) ? time : StatisticsWindow::tr("%1 seconds").arg(time);
}

QString oneDecimal(double value)
{
    return QLocale().toString(value, 'f', 1);
}

// The value as the figure shows it, and as a screen reader says it.
struct Figure {
    QString shown, spoken;
};

// For tooFew and dnf, the shown text and the spoken text differ, so a screen reader does not just
// hear a dash or the letters.
Figure averageFigure(const Average& average, int window)
{
    switch (average.kind) {
    case Average::Kind::tooFew: return {Dash, StatisticsWindow::tr("fewer than %1 games").arg(window)};
    case Average::Kind::dnf: return {StatisticsWindow::tr("DNF"), StatisticsWindow::tr("DNF, did not finish")};
    case Average::Kind::seconds: break;
    }
    const QString time = timeText(average.seconds, 1);
    return {time, time};
}

Figure noneYet()
{
    return {Dash, StatisticsWindow::tr("none yet")};
}

void showFigure(QLabel* value, const Figure& figure)
{
    value->setText(figure.shown);
    // This relies on the "caption" property set in the constructor; without it, the spoken name
    // would begin with ": ".
    value->setAccessibleName(value->property("caption").toString() + QStringLiteral(": ") + figure.spoken);
}

QString whenText(const std::string& finishedAt)
{
    const QDateTime utc = QDateTime::fromString(fromStd(finishedAt), Qt::ISODateWithMs);
    // A stamp that does not parse is shown exactly as stored.
    if (!utc.isValid())
        return fromStd(finishedAt);
    const QDateTime local = utc.toLocalTime();
    const QLocale locale;
    // The local short date is followed by a 24-hour time.
    return locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(local.time(), QStringLiteral("HH:mm"));
}

// Columns is the count of columns, used as the table's width and the cells' array size. The order
// must match the header labels and the widest samples.
enum Column { Number, Finished, Seconds, Moves, Shortest, Code, Notes, Columns };

QString replayProblemText(ReplayProblem problem)
{
    switch (problem) {
    case ReplayProblem::none: return {};
    case ReplayProblem::shuffleNotWhole:
        return StatisticsWindow::tr("This game cannot be watched again: its shuffle was not kept whole.");
    case ReplayProblem::codeDisagrees:
        return StatisticsWindow::tr("This game cannot be watched again: its shuffle is not the one its code gives.");
    case ReplayProblem::notSolved:
        return StatisticsWindow::tr("This game cannot be watched again: its moves do not solve the block.");
    }
    return {};
}

} // namespace

QString historyProblemText(const HistoryDatabase::Status& status, const QString& file)
{
    using P = HistoryDatabase::Problem;
    switch (status.problem) {
    case P::none: return {};
    case P::folderNotMade: {
        // The folder, then the system's reason.
        const qsizetype split = status.detail.lastIndexOf(QStringLiteral(": "));
        const QString folder = split < 0 ? status.detail : status.detail.left(split);
        const QString reason = split < 0 ? QString() : status.detail.mid(split + 2);
        //: %1 is a folder, %2 the system's reason, such as "Permission denied".
        return StatisticsWindow::tr("The history cannot be kept: the folder %1 cannot be made (%2).")
            .arg(native(folder), reason);
    }
    // Both problems leave the file untouched and share one message.
    case P::notAFile:
    case P::notAHistory:
        return StatisticsWindow::tr("%1 is not a Tessaro history; it is left as it is, and games are not recorded.")
            .arg(native(file));
    case P::tooNew:
        return StatisticsWindow::tr(
            "The history was written by a newer Tessaro; it is left as it is, and games are not recorded.");
    case P::damagedKeptAside:
        //: %1 is the name the damaged file was given, such as "history-damaged-20261214-150405.sqlite".
        return StatisticsWindow::tr("The history was damaged; it is kept as %1, and a new one was begun.")
            .arg(status.detail);
    case P::readOnly:
        return StatisticsWindow::tr("The history %1 is read-only; games are not recorded.").arg(native(file));
    case P::busy:
        return StatisticsWindow::tr(
            "The history is in use by another program; the last game will be recorded with the next.");
    case P::diskFull:
        return StatisticsWindow::tr("The disk is full; the last game will be recorded with the next when there is room.");
    case P::failed:
        //: %1 is the history's file, %2 the database's own words.
        return StatisticsWindow::tr("The history %1 cannot be used: %2.").arg(native(file), status.detail);
    }
    return {};
}

StatisticsWindow::StatisticsWindow(HistoryStore& store)
    : QWidget(nullptr, Qt::Window)
    , m_store(store)
{
    setObjectName(QStringLiteral("statistics"));
    setWindowTitle(tr("Statistics"));
    setWindowIcon(programIcon());
    setFixedSize(twipsToPixels(WindowWidth), twipsToPixels(WindowHeight));
    const QColor menu = system_colors::menu();
    paintBackground(this, menu);
    setFont(fonts::named(QStringLiteral("MS Sans Serif"), 8.25, true));

    struct Made {
        QLabel** value;
        const char* name;
        QString caption;
    };
    // Each entry points at a member field, so the loop stores each value label where fillFigures
    // will find it.
    const Made figures[] = {
        {&bestTime, "bestTime", tr("Best time")},
        {&meanOf5, "meanOf5", tr("Mean of 5")},
        {&meanOf12, "meanOf12", tr("Mean of 12")},
        {&meanOfAll, "meanOfAll", tr("Mean of all")},
        {&solves, "solves", tr("Games")},
        {&fewestMoves, "fewestMoves", tr("Closest to shortest")},
        {&meanMoves, "meanMoves", tr("Mean moves")},
    };
    int top = Margin;
    for (const Made& f : figures) {
        auto* caption = new QLabel(f.caption, this);
        caption->setObjectName(QLatin1String(f.name) + QLatin1String("Caption"));
        caption->setFont(plainFont());
        place(caption, {Margin, top, FiguresWidth, CaptionHeight});
        auto* value = new QLabel(this);
        value->setObjectName(QLatin1String(f.name));
        place(value, {Margin, top + CaptionHeight, FiguresWidth, ValueHeight});
        // A screen reader that comes to the value hears what it is with it.
        value->setProperty("caption", f.caption);
        *f.value = value;
        // Each figure sits 450 twips below the last: a 210-twip caption, a 225-twip value and 15
        // twips of gap.
        top += FigureStep;
    }

    plot = new SolvePlot(this);
    // The plot fills the space right of the figures column, down to one margin above the table.
    place(plot, {Margin + FiguresWidth + Margin, Margin, WindowWidth - FiguresWidth - 3 * Margin, TableTop - 2 * Margin});

    table = new QTableWidget(0, Columns, this);
    table->setObjectName(QStringLiteral("solvesTable"));
    table->setAccessibleName(tr("Games"));
    table->setFont(plainFont());
    table->setHorizontalHeaderLabels(
        {tr("Game"), tr("Finished"), tr("Seconds"), tr("Moves"), tr("Shortest"), tr("Code"), tr("Notes")});
    table->horizontalHeader()->setFont(fonts::named(QStringLiteral("MS Sans Serif"), 8.25, true));
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionsClickable(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    // The arrows go from game to game; Tab goes on to the buttons.
    table->setTabKeyNavigation(false);
    // Each column as wide as its heading or its widest words, the notes taking what is left.
    const QFontMetrics heading(table->horizontalHeader()->font()), cells(table->font());
    // There is one sample for each column before Notes, in Column order; Notes stretches and needs
    // none.
    const QString widest[] = {QStringLiteral("9999"), whenText("2026-12-28T22:58:00.000Z"), tr("limit reached"),
                              QStringLiteral("999"), tr("not known"), QStringLiteral("WWWWWWWW")};
    // A column is as wide as its heading plus 14 pixels or its widest sample plus 12, whichever is
    // larger.
    for (int c = 0; c < Notes; ++c)
        table->setColumnWidth(c, std::max(heading.horizontalAdvance(table->horizontalHeaderItem(c)->text()) + 14,
                                          cells.horizontalAdvance(widest[c]) + 12));

    // Return or a double click on a game watches it again.
    connect(table, &QAbstractItemView::activated, this, &StatisticsWindow::watchClick);

    historyProblem = new QLabel(this);
    historyProblem->setObjectName(QStringLiteral("historyProblem"));
    historyProblem->setWordWrap(true);
    historyProblem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    historyProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    historyProblem->hide();

    watch = new GameButton(QStringLiteral("watch"), tr("Watch Again"), menu, this);
    place(watch, {Margin, GameButtonsTop, WatchWidth, ButtonHeight});
    connect(watch, &QPushButton::clicked, this, &StatisticsWindow::watchClick);

    playcode = new GameButton(QStringLiteral("playcode"), tr("Play a Code\u2026"), menu, this);
    place(playcode, {2 * Margin + WatchWidth, GameButtonsTop, PlayCodeWidth, ButtonHeight});
    connect(playcode, &QPushButton::clicked, this, &StatisticsWindow::codeAsked);

    exportcsv = new GameButton(QStringLiteral("exportcsv"), tr("Export CSV\u2026"), menu, this);
    place(exportcsv, {Margin, ButtonsTop, ExportWidth, ButtonHeight});
    connect(exportcsv, &QPushButton::clicked, this, &StatisticsWindow::exportcsvClick);

    exported = new QLabel(this);
    exported->setObjectName(QStringLiteral("exported"));
    exported->setFont(plainFont());
    exported->setWordWrap(true);
    exported->setAlignment(Qt::AlignCenter);
    place(exported, {2 * Margin + ExportWidth, ButtonsTop, WindowWidth - ExportWidth - OkWidth - 4 * Margin, ButtonHeight});
    exported->hide();

    okstatistics = new GameButton(QStringLiteral("okstatistics"), tr("OK"), menu, this);
    place(okstatistics, {WindowWidth - Margin - OkWidth, ButtonsTop, OkWidth, ButtonHeight});
    connect(okstatistics, &QPushButton::clicked, this, &QWidget::close);

    for (CommandButton* b : {watch, playcode, exportcsv, okstatistics}) {
        b->setFont(fonts::named(QStringLiteral("MS Sans Serif"), 8.25, true));
        b->setFocusPolicy(Qt::TabFocus);
    }
    setTabOrder(table, watch);
    setTabOrder(watch, playcode);
    setTabOrder(playcode, exportcsv);
    setTabOrder(exportcsv, okstatistics);
    table->setFocus();

    connect(&m_store, &HistoryStore::gamesRead, this, &StatisticsWindow::fill);
    connect(&m_store, &HistoryStore::statusChanged, this, &StatisticsWindow::sayProblems);
    // A game finished while the window is open joins it.
    connect(&m_store, &HistoryStore::recorded, this, [this] {
        // A hidden window does not read now; showEvent reads the store when the window next
        // appears.
        if (isVisible())
            m_store.read();
    });

    // Starting empty gives every figure its dash and disables Watch until the store's first
    // gamesRead arrives.
    fill({});
}

void StatisticsWindow::fill(const std::vector<SolveRecord>& games)
{
    // The copy is what watchClick and writeCsv use, so they act on exactly the rows shown.
    m_games = games;
    fillFigures();
    plot->setGames(m_games);
    fillTable();
    sayProblems();
}

void StatisticsWindow::fillFigures()
{
    const SolveStatistics s = statisticsOf(m_games);
    if (s.bestSeconds) {
        const QString best = timeText(*s.bestSeconds, 0);
        showFigure(bestTime, {best, best});
    } else {
        showFigure(bestTime, noneYet());
    }
    showFigure(meanOf5, averageFigure(s.meanOf5, 5));
    showFigure(meanOf12, averageFigure(s.meanOf12, 12));
    if (s.meanOfAll) {
        const QString mean = timeText(*s.meanOfAll, 1);
        showFigure(meanOfAll, {mean, mean});
    } else {
        showFigure(meanOfAll, noneYet());
    }
    // The total includes the games that reached the limit.
    const QString games = tr("%1 solved of %2").arg(s.solves).arg(s.games);
    showFigure(solves, {games, games});
    if (s.fewestOverShortest) {
        const QString moves = tr("%1 moves, shortest %2").arg(s.fewestOverShortest->moves).arg(s.fewestOverShortest->shortest);
        showFigure(fewestMoves, {moves, moves});
    } else {
        showFigure(fewestMoves, noneYet());
    }
    if (s.meanMoves && s.meanShortest) {
        const QString moves = tr("%1 moves, shortest %2").arg(oneDecimal(*s.meanMoves), oneDecimal(*s.meanShortest));
        showFigure(meanMoves, {moves, moves});
    } else {
        showFigure(meanMoves, noneYet());
    }
}

void StatisticsWindow::fillTable()
{
    // Setting the row count first sizes the table; setItem then fills every cell of every row.
    table->setRowCount(int(m_games.size()));
    for (int row = 0; row < int(m_games.size()); ++row) {
        const SolveRecord& g = m_games[row];
        QStringList notes;
        if (g.marks)
            notes << tr("marks");
        if (g.paused)
            notes << tr("paused");
        if (g.kind == ScrambleKind::retry)
            notes << tr("retry");
        else if (g.kind == ScrambleKind::daily)
            notes << tr("daily");
        // The cells go in the order of the Column enum.
        const QString cells[Columns] = {
            QString::number(row + 1),
            whenText(g.finishedAt),
            g.result == SolveResult::limitReached ? tr("limit reached") : QString::number(g.seconds),
            QString::number(g.moves),
            g.shortest ? QString::number(*g.shortest) : tr("not known"),
            g.code.empty() ? Dash : fromStd(g.code),
            notes.join(QStringLiteral(", ")),
        };
        for (int c = 0; c < Columns; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Numbers are right-aligned; the date, the code and the notes stay left.
            if (c != Finished && c != Code && c != Notes)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, c, item);
        }
    }
    // Watch has nothing to act on when there are no games.
    watch->setEnabled(!m_games.empty());
    // The newest game is the one most looked for.
    if (!m_games.empty())
        table->setCurrentCell(int(m_games.size()) - 1, 0);
    table->scrollToBottom();
}

void StatisticsWindow::sayProblems()
{
    QStringList sentences;
    const QString history = historyProblemText(m_store.status(), m_store.file());
    // The sentences go in a fixed order: the history's problem, then export, then watch.
    for (const QString& s : {history, m_exportProblem, m_watchProblem})
        if (!s.isEmpty())
            sentences << s;
    const QString text = sentences.join(QLatin1Char(' '));

    // The line takes its room from the bottom of the table.
    historyProblem->setText(text);
    const int width = twipsToPixels(WindowWidth - 2 * Margin);
    // With word wrap on, heightForWidth gives the lines the text needs at this width; no text
    // takes no room.
    const int height = text.isEmpty() ? 0 : historyProblem->heightForWidth(width);
    const int bottom = twipsToPixels(TableBottom);
    historyProblem->setGeometry(twipsToPixels(Margin), bottom - height, width, height);
    historyProblem->setVisible(!text.isEmpty());
    const int tableTop = twipsToPixels(TableTop);
    // The table stops 90 twips above the problem line, or at TableBottom when there is no problem.
    const int tableBottom = text.isEmpty() ? bottom : bottom - height - twipsToPixels(90);
    table->setGeometry(twipsToPixels(Margin), tableTop, width, tableBottom - tableTop);

    // Said once as it appears, not again with every reading that finds it still so; a hidden
    // window says it when it next shows.
    if (text == m_saidProblem || !isVisible())
        return;
    m_saidProblem = text;
    if (!text.isEmpty())
        speak(text);
}

void StatisticsWindow::speak(const QString& words)
{
    // The notice is created on first use and reused for every later message.
    if (!m_notice) {
        m_notice = new SpokenNotice(tr("Messages"), this);
        m_notice->setObjectName(QStringLiteral("statisticsspoken"));
    }
    m_notice->say(words);
}

void StatisticsWindow::watchClick()
{
    const int row = table->currentRow();
    // currentRow is -1 when no row is current.
    if (row < 0 || row >= int(m_games.size()))
        return;
    const SolveRecord& game = m_games[std::size_t(row)];
    // The replay problem stays on screen until the next watch attempt, which clears it if that
    // game can be replayed.
    m_watchProblem = replayProblemText(replayProblem(game));
    sayProblems();
    if (m_watchProblem.isEmpty())
        emit watchAsked(game);
}

void StatisticsWindow::exportcsvClick()
{
    auto* dialog = new QFileDialog(this, tr("Export the History"));
    dialog->setObjectName(QStringLiteral("exportDialog"));
    // The dialog deletes itself on close. open() returns at once, and writeCsv runs only if a file
    // is chosen.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(tr("CSV files (*.csv)"));
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->setDirectory(QDir::homePath());
    dialog->selectFile(QStringLiteral("tessaro-history.csv"));
    connect(dialog, &QFileDialog::fileSelected, this, &StatisticsWindow::writeCsv);
    dialog->open();
}

void StatisticsWindow::writeCsv(const QString& file)
{
    // What the window shows is what is written.
    const std::string csv = historyCsv(m_games);
    QSaveFile out(file);
    // QSaveFile writes to a temporary file, and commit replaces the target only when every step
    // succeeded. A short write counts as failure, and errorString then gives the reason.
    const bool written = out.open(QIODevice::WriteOnly) && out.write(csv.data(), qint64(csv.size())) == qint64(csv.size())
                         && out.commit();
    if (written) {
        m_exportProblem.clear();
        exported->setText(tr("Written to %1.").arg(QFileInfo(file).fileName()));
    } else {
        //: %1 is the file chosen, %2 the system's reason, such as "Permission denied".
        m_exportProblem = tr("The history could not be written to %1: %2.").arg(native(file), out.errorString());
    }
    // After a success, the export problem was cleared above, so sayProblems drops any earlier
    // export failure.
    exported->setVisible(written);
    sayProblems();
    if (written)
        speak(exported->text());
}

void StatisticsWindow::showEvent(QShowEvent* event)
{
    // Spontaneous shows, which come from the window system, neither clear the state nor reread the
    // history.
    if (!event->spontaneous()) {
        // What the last showing said is said again, if it is still so.
        m_saidProblem.clear();
        m_exportProblem.clear();
        exported->hide();
        m_store.read();
    }
    QWidget::showEvent(event);
}

void StatisticsWindow::hideEvent(QHideEvent* event)
{
    // Nothing left to be read out from a window that is gone.
    if (m_notice)
        m_notice->say({});
    QWidget::hideEvent(event);
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape acts as a click on OK, which closes the window.
    if (event->key() == Qt::Key_Escape)
        clickByKey(okstatistics);
    else
        QWidget::keyPressEvent(event);
}
