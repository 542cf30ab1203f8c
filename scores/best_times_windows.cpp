#include "scores/best_times_windows.h"

#include "controls/accessibility.h"
#include "controls/back_color.h"
#include "controls/key_click.h"
#include "controls/place.h"
#include "controls/secondary_window.h"
#include "controls/spoken_notice.h"
#include "controls/switching.h"
#include "controls/system_colors.h"
#include "controls/text_box.h"
#include "controls/twips.h"
#include "scores/best_times_file.h"
#include "scores/windows1252.h"
#include "view/fonts.h"
#include "view/game_button.h"
#include "view/stored_picture.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>

#include <cstdio>
#include <cstring>
#include <string>

using namespace tessaro;

namespace {

QFont buttonFont()
{
    return fonts::named(QStringLiteral("MS Sans Serif"), 8.25, true);
}

QString shown(std::string_view stored)
{
    return QString::fromStdU16String(windows1252ToUtf16(stored));
}

// A box of the Best Times window: one half of a place, its name or its time.
class PlaceBox : public TextBox {
    Q_OBJECT
public:
    using TextBox::TextBox;

    // Whether the place holds no time yet: it shows the placeholder's underscores or 999.
    bool emptyPlace = false;
};

// A place box as a screen reader reads it: what the box shows, except that an empty place reads
// as "empty" instead of a row of underscores and 999 seconds. The box itself shows what it
// always showed.
class PlaceReading : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PlaceReading(PlaceBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? read() : QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return startOffset > endOffset ? QString() : read().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(read().size()); }

    // Offsets are the box's own while it reads as it shows; "empty" is one piece, selected
    // when anything of the box is.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        if (box()->emptyPlace) {
            *endOffset = characterCount();
            return;
        }
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        if (startOffset == endOffset)
            box()->deselect();
        else if (box()->emptyPlace)
            box()->selectAll();
        else
            box()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override
    {
        return box()->emptyPlace ? 0 : box()->cursorPosition();
    }
    void setCursorPosition(int position) override
    {
        if (!box()->emptyPlace)
            box()->setCursorPosition(position);
    }

    // The box's text always fits it, unscrolled, after its margins.
    QRect characterRect(int offset) const override
    {
        const QRect whole(box()->mapToGlobal(QPoint(0, 0)), box()->size());
        if (box()->emptyPlace || offset < 0 || offset >= characterCount())
            return whole;
        const QFontMetrics metrics = box()->fontMetrics();
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int left = cursor.left() - metrics.horizontalAdvance(read().left(box()->cursorPosition()));
        return QRect(whole.left() + left + metrics.horizontalAdvance(read().left(offset)), whole.top(),
                     metrics.horizontalAdvance(read().at(offset)), whole.height());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = box()->mapFromGlobal(point);
        if (!box()->rect().contains(local))
            return -1;
        return box()->emptyPlace ? 0 : box()->cursorPositionAt(local);
    }
    void scrollToSubstring(int, int) override {}

    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    PlaceBox* box() const { return static_cast<PlaceBox*>(widget()); }

    QString read() const
    {
        //: What a screen reader says for a name or time of the best times where no time is kept yet.
        return box()->emptyPlace ? QCoreApplication::translate("BestTimesWindow", "empty") : box()->text();
    }
};

QAccessibleInterface* placeReading(const QString& className, QObject* object)
{
    if (className == QLatin1String("PlaceBox"))
        return new PlaceReading(static_cast<PlaceBox*>(object));
    return nullptr;
}

} // namespace

NameEntryWindow::NameEntryWindow(BestTimesWindows& windows)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("congrat"));
    setWindowTitle(tr("Congratulations"));
    setWindowIcon(programIcon());
    resize(twipsToPixels(4080), twipsToPixels(2355));
    const QColor pink(255, 192, 192);
    paintBackground(this, pink);
    setFont(fonts::named(QStringLiteral("MS Sans Serif"), 8.25));

    congratlabel = new QLabel(this);
    congratlabel->setObjectName(QStringLiteral("congratlabel"));
    place(congratlabel, {360, 240, 3375, 495});
    congratlabel->setText(tr("You have one of the fastest times. Please record your name.\n"));
    congratlabel->setWordWrap(true);
    congratlabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    congratlabel->setFont(fonts::named(QStringLiteral("Times New Roman"), 11.25, true));
    QPalette labelColors = congratlabel->palette();
    labelColors.setColor(QPalette::WindowText, QColor(64, 0, 0));
    labelColors.setColor(QPalette::Window, pink);
    congratlabel->setPalette(labelColors);

    bestrecord = new TextBox(QStringLiteral("bestrecord"), this);
    place(bestrecord, {840, 1080, 2655, 375});
    bestrecord->setBorderStyle(1);
    bestrecord->setAppearance(1);
    bestrecord->setMaxLength(20);
    bestrecord->setAccessibleName(tr("Your name"));
    // A screen reader reads the focused box, not the label above it: the box says what it is for.
    bestrecord->setAccessibleDescription(congratlabel->text().trimmed());
    // A name may be typed in any script: other fonts fill in what this one lacks.
    QFont typed = bestrecord->font();
    typed.setStyleStrategy(QFont::PreferDefault);
    bestrecord->setFont(typed);

    okrecord = new GameButton(QStringLiteral("okrecord"), tr("OK"), QColor(255, 128, 128), this);
    place(okrecord, {2400, 1800, 1095, 255});
    okrecord->setFont(buttonFont());
    connect(okrecord, &QPushButton::clicked, this, &NameEntryWindow::okrecordClick);
    // Return in the name box is a click on OK.
    connect(bestrecord, &QLineEdit::returnPressed, okrecord, [this] { clickByKey(okrecord); });

    // Below the name, beside OK: a failed save is said where the name was given.
    notsaved = new QLabel(this);
    notsaved->setObjectName(QStringLiteral("notsaved"));
    place(notsaved, {360, 1500, 1980, 840});
    notsaved->setWordWrap(true);
    notsaved->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notsaved->setPalette(labelColors);
    notsaved->hide();

    setFocusProxy(bestrecord);
}

void NameEntryWindow::okrecordClick()
{
    // While another game's save is waited for, OK has been pressed already.
    if (m_save.waiting())
        return;
    m_windows.closeBestTimes();
    // What is saved is what OK was pressed for, whatever the box or the clock say meanwhile.
    // Composed forms first, so a letter typed as base and accent keeps its single byte.
    const std::u16string name = bestrecord->text().normalized(QString::NormalizationForm_C).toStdU16String();
    const std::int16_t seconds = qualifyingSeconds;
    m_save.start([name, seconds] { return InsertBestTime(name, seconds, {}, std::chrono::milliseconds(0)); },
                 [this](const BestTimesSave& save) { saveFinished(save); });
}

void NameEntryWindow::saveFinished(const BestTimesSave& save)
{
    if (save.result == BestTimesWrite::failed) {
        // The window stays, name and all, so OK can try again once the cause is gone.
        sayNotSaved(best_times_windows::reportNotSaved(save));
        return;
    }
    sayNotSaved({});
    // One opened while the save waited shows the table without this time.
    m_windows.closeBestTimes();
    switchOff(this);
    m_windows.showBestTimes();
}

void NameEntryWindow::sayNotSaved(const QString& why)
{
    notsaved->setText(why);
    notsaved->setVisible(!why.isEmpty());
    if (!m_notSavedNotice) {
        if (why.isEmpty())
            return;
        m_notSavedNotice = new SpokenNotice(tr("Messages"), this);
        m_notSavedNotice->setObjectName(QStringLiteral("notsavedspoken"));
    }
    m_notSavedNotice->say(why);
}

void NameEntryWindow::closeEvent(QCloseEvent* event)
{
    // Closed, nothing is recorded: a save still waiting for another game's is given up.
    m_save.cancel();
    sayNotSaved({});
    event->accept();
    emit unloaded();
}

void NameEntryWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

BestTimesWindow::BestTimesWindow()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("besttime"));
    setWindowTitle(tr("Best Times"));
    setWindowIcon(programIcon());
    resize(twipsToPixels(4875), twipsToPixels(5205));
    const QColor menu = system_colors::menu();
    paintBackground(this, menu);
    setFont(fonts::named(QStringLiteral("MS Sans Serif"), 8.25, true));
    static const bool readable = (QAccessible::installFactory(placeReading), true);
    Q_UNUSED(readable);

    Frame1 = new QGroupBox(tr("Fastest Players"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, {120, 220, 4535, 3735});
    for (int k = 1; k <= 10; ++k) {
        const int top = 400 + 331 * (k - 1);
        auto* name = new PlaceBox(QStringLiteral("Text%1").arg(k), Frame1);
        place(name, {150, top, 2500, 330});
        auto* time = new PlaceBox(QStringLiteral("Text%1").arg(10 + k), Frame1);
        place(time, {2800, top, 1500, 330});
        for (TextBox* box : {name, time}) {
            box->setReadOnly(true);
            box->setBorderStyle(0);
            box->setBackColor(menu);
        }
        name->setAccessibleName(tr("Place %1, name").arg(k));
        time->setAccessibleName(tr("Place %1, time").arg(k));
        Text[k - 1] = name;
        Text[9 + k] = time;
    }

    resetscore = new GameButton(QStringLiteral("resetscore"), tr("Reset Scores"), menu, this);
    place(resetscore, {600, 4200, 1455, 375});
    resetscore->setFont(buttonFont());
    connect(resetscore, &QPushButton::clicked, this, &BestTimesWindow::resetscoreClick);

    okscores = new GameButton(QStringLiteral("okscores"), tr("OK"), menu, this);
    place(okscores, {2520, 4200, 1455, 375});
    okscores->setFont(buttonFont());
    connect(okscores, &QPushButton::clicked, this, &BestTimesWindow::okscoresClick);
    // A row of its own below the table's two buttons, which keep their places.
    statistics = new GameButton(QStringLiteral("statistics"), tr("Statistics"), menu, this);
    place(statistics, {1560, 4680, 1755, 375});
    statistics->setFont(buttonFont());
    connect(statistics, &QPushButton::clicked, this, &BestTimesWindow::statisticsAsked);
    // After the twenty places, Tab reaches the buttons; Space or Return presses them.
    for (CommandButton* b : {resetscore, okscores, statistics})
        b->setFocusPolicy(Qt::TabFocus);

    notreset = new QLabel(this);
    notreset->setObjectName(QStringLiteral("notreset"));
    place(notreset, {120, 5160, 4635, 0});
    notreset->setWordWrap(true);
    notreset->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notreset->hide();

    load();
}

void BestTimesWindow::load()
{
    const BestTimesTable table = ReadBestTimes();
    for (int k = 0; k < BestTimeCount; ++k) {
        const bool empty = table[k] == PlaceholderText;
        static_cast<PlaceBox*>(Text[k])->emptyPlace = empty;
        static_cast<PlaceBox*>(Text[10 + k])->emptyPlace = empty;
        Text[k]->setText(shown(recordName(table[k])));
        // Only the window speaks the player's language; the file keeps the time as it was stored.
        Text[10 + k]->setText(tr("%1 Seconds").arg(shown(recordTimeText(table[k]))));
        Text[k]->setCursorPosition(0);
        Text[10 + k]->setCursorPosition(0);
    }
}

void BestTimesWindow::okscoresClick()
{
    // Only hidden: it keeps the table it read, which no change can have made stale. What a
    // failed reset said belongs to this showing.
    sayNotReset({});
    switchOff(this);
}

void BestTimesWindow::resetscoreClick()
{
    // While another game's save is waited for, Reset Scores has been pressed already.
    if (m_reset.waiting())
        return;
    m_reset.start([] { return ResetBestTimes({}, std::chrono::milliseconds(0)); },
                  [this](const BestTimesSave& save) { resetFinished(save); });
}

void BestTimesWindow::resetFinished(const BestTimesSave& save)
{
    if (save.result == BestTimesWrite::failed) {
        const QString why = best_times_windows::reportNotReset(save);
        // The window stays, with the table it shows, so Reset Scores can try again once the
        // cause is gone; hidden by OK meanwhile, it has nothing to say at its next showing.
        if (isVisible())
            sayNotReset(why);
        return;
    }
    // Its next showing reads what the file holds.
    close();
}

void BestTimesWindow::sayNotReset(const QString& why)
{
    // The window grows below its buttons for the sentence, and is its designed size without it.
    notreset->setText(why);
    const int height = why.isEmpty() ? 0 : notreset->heightForWidth(notreset->width());
    notreset->resize(notreset->width(), height);
    notreset->setVisible(!why.isEmpty());
    resize(twipsToPixels(4875), why.isEmpty() ? twipsToPixels(5205) : notreset->geometry().bottom() + twipsToPixels(120));
}

void BestTimesWindow::closeEvent(QCloseEvent* event)
{
    // A reset still waiting for another game's save is given up: a time saved since is kept.
    m_reset.cancel();
    event->accept();
    emit unloaded();
}

void BestTimesWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        clickByKey(okscores);
    else
        QWidget::keyPressEvent(event);
}

namespace best_times_windows {

namespace {

// Whole sentences, so that each can be put into another language as a whole: one for a time
// that could not be saved, one for a table that could not be reset.
struct Sentences {
    const char* saved;
    const char* reset;
};

Sentences sentencesFor(SaveProblem problem)
{
    switch (problem) {
    case SaveProblem::diskFull:
        return {QT_TRANSLATE_NOOP("NameEntryWindow", "Your time could not be saved: the disk is full."),
                QT_TRANSLATE_NOOP("BestTimesWindow", "The best times could not be reset: the disk is full.")};
    case SaveProblem::readOnlyFile:
        return {QT_TRANSLATE_NOOP("NameEntryWindow", "Your time could not be saved: the best-times file is read-only."),
                QT_TRANSLATE_NOOP("BestTimesWindow",
                                  "The best times could not be reset: the best-times file is read-only.")};
    case SaveProblem::readOnlyFolder:
        return {QT_TRANSLATE_NOOP("NameEntryWindow",
                                  "Your time could not be saved: the best-times folder is read-only."),
                QT_TRANSLATE_NOOP("BestTimesWindow",
                                  "The best times could not be reset: the best-times folder is read-only.")};
    case SaveProblem::notAFile:
        return {QT_TRANSLATE_NOOP("NameEntryWindow", "Your time could not be saved: \"bestscores\" is not a file."),
                QT_TRANSLATE_NOOP("BestTimesWindow", "The best times could not be reset: \"bestscores\" is not a file.")};
    case SaveProblem::linkedToNonTable:
        return {QT_TRANSLATE_NOOP("NameEntryWindow",
                                  "Your time could not be saved: \"bestscores\" links to something other than best times."),
                QT_TRANSLATE_NOOP("BestTimesWindow",
                                  "The best times could not be reset: \"bestscores\" links to something other than best "
                                  "times.")};
    case SaveProblem::linksGoRound:
        return {QT_TRANSLATE_NOOP("NameEntryWindow",
                                  "Your time could not be saved: the links of \"bestscores\" go round in a circle."),
                QT_TRANSLATE_NOOP("BestTimesWindow",
                                  "The best times could not be reset: the links of \"bestscores\" go round in a circle.")};
    case SaveProblem::linkedIntoNowhere:
        return {QT_TRANSLATE_NOOP("NameEntryWindow",
                                  "Your time could not be saved: \"bestscores\" links into a folder that does not exist."),
                QT_TRANSLATE_NOOP("BestTimesWindow", "The best times could not be reset: \"bestscores\" links into a "
                                                     "folder that does not exist.")};
    case SaveProblem::lockNotAFile:
        //: %1 is the lock's file name, such as "bestscores.lock".
        return {QT_TRANSLATE_NOOP("NameEntryWindow", "Your time could not be saved: the lock \"%1\" is not an ordinary file."),
                //: %1 is the lock's file name, such as "bestscores.lock".
                QT_TRANSLATE_NOOP("BestTimesWindow",
                                  "The best times could not be reset: the lock \"%1\" is not an ordinary file.")};
    case SaveProblem::copyNotAFile:
        //: %1 is the file name of the new table before it takes the old one's place, such as "bestscores.tmp".
        return {QT_TRANSLATE_NOOP("NameEntryWindow",
                                  "Your time could not be saved: the temporary copy \"%1\" is not an ordinary file."),
                //: %1 is the file name of the new table before it takes the old one's place, such as "bestscores.tmp".
                QT_TRANSLATE_NOOP("BestTimesWindow",
                                  "The best times could not be reset: the temporary copy \"%1\" is not an ordinary file.")};
    case SaveProblem::busy:
        return {QT_TRANSLATE_NOOP("NameEntryWindow",
                                  "Your time could not be saved: another game is saving. Press OK again."),
                QT_TRANSLATE_NOOP("BestTimesWindow",
                                  "The best times could not be reset: another game is saving. Press Reset Scores again.")};
    case SaveProblem::none:
    case SaveProblem::other:
        break;
    }
    //: %1 is the system's reason, such as "Permission denied".
    return {QT_TRANSLATE_NOOP("NameEntryWindow", "Your time could not be saved: %1."),
            //: %1 is the system's reason, such as "Permission denied".
            QT_TRANSLATE_NOOP("BestTimesWindow", "The best times could not be reset: %1.")};
}

// The reason for standard error, with the names the player may have to look for.
std::string reasonFor(const BestTimesSave& save)
{
    const std::string obstacle = save.obstacle.string();
    switch (save.problem) {
    case SaveProblem::notAFile:
        return "not a regular file";
    case SaveProblem::linkedToNonTable:
        return "it links to " + obstacle + ", which is not a best-times table";
    case SaveProblem::linksGoRound:
        return "its links go round in a circle";
    case SaveProblem::linkedIntoNowhere:
        return "it links into " + obstacle + ", which does not exist";
    case SaveProblem::lockNotAFile:
    case SaveProblem::copyNotAFile:
        return obstacle + " is not a regular file";
    case SaveProblem::busy:
        return "another game held it too long";
    default:
        return std::strerror(save.error);
    }
}

QString report(const BestTimesSave& save, bool reset)
{
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::absolute(save.file, ec);
    std::fprintf(stderr, "tessaro: cannot %s the best times in %s: %s\n", reset ? "reset" : "save",
                 (ec ? save.file : file).c_str(), reasonFor(save).c_str());
    const Sentences sentences = sentencesFor(save.problem);
    const QString sentence = reset ? QCoreApplication::translate("BestTimesWindow", sentences.reset)
                                   : QCoreApplication::translate("NameEntryWindow", sentences.saved);
    switch (save.problem) {
    case SaveProblem::lockNotAFile:
    case SaveProblem::copyNotAFile:
        return sentence.arg(QString::fromStdString(save.obstacle.filename().string()));
    case SaveProblem::none:
    case SaveProblem::other:
        return sentence.arg(QString::fromLocal8Bit(std::strerror(save.error)));
    default:
        return sentence;
    }
}

} // namespace

QString reportNotSaved(const BestTimesSave& save)
{
    return report(save, false);
}

QString reportNotReset(const BestTimesSave& save)
{
    return report(save, true);
}

} // namespace best_times_windows

BestTimesWindows::BestTimesWindows(QWidget* owner)
    : QObject(owner)
    , m_owner(owner)
{
}

void BestTimesWindows::openNameEntry(std::int16_t seconds)
{
    NameEntryWindow* window = loadOnce(m_nameEntry, m_owner, [this] { return new NameEntryWindow(*this); },
                                       &NameEntryWindow::unloaded);
    window->qualifyingSeconds = seconds;
    // What a failed save said belongs to the game before.
    window->sayNotSaved({});
    bringUp(window);
    window->bestrecord->setFocus();
    // The name of a game before stays, selected: OK keeps it, and typing replaces it instead of
    // running on from its end.
    window->bestrecord->selectAll();
}

void BestTimesWindows::showBestTimes()
{
    bringUp(loadOnce(m_bestTimes, m_owner, [this] {
        auto* window = new BestTimesWindow;
        connect(window, &BestTimesWindow::statisticsAsked, this, &BestTimesWindows::statisticsAsked);
        emit bestTimesLoaded(window);
        return window;
    }, &BestTimesWindow::unloaded));
}

void BestTimesWindows::closeBestTimes()
{
    if (m_bestTimes)
        m_bestTimes->close();
}

#include "best_times_windows.moc"
