/*
 * Builds the window for playing a scramble by its code: the constructor lays out the prompt, the
 * code box, the problem label, the day's code and three buttons, then sets the tab order and
 * focus. showEvent writes the day's code afresh each time the window appears. Both play handlers
 * close the window before emitting scrambleChosen with a seed and a kind. A refused code keeps the
 * window open, and showProblem shows the reason in red, speaks it and selects the typed text.
 */
#include "scramble/code_entry.h"

#include "controls/back_color.h"
#include "controls/key_click.h"
#include "controls/place.h"
#include "controls/spoken_notice.h"
#include "controls/system_colors.h"
#include "controls/text_box.h"
#include "controls/twips.h"
#include "view/fonts.h"
#include "view/game_button.h"
#include "view/stored_picture.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>

using namespace tessaro;

namespace {

// Layout in the units given to twipsToPixels: ButtonLeft = 5160 − 240 − 1710 = 3210, so the
// buttons end one margin from the right edge, and the code box and the day's code, 3210 − 480 =
// 2730 wide, stop one margin short of them.
constexpr int WindowWidth = 5160, WindowHeight = 2790;
constexpr int Margin = 240, ButtonWidth = 1710, ButtonHeight = 375;
constexpr int ButtonLeft = WindowWidth - Margin - ButtonWidth;

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

ScrambleSeed todaysSeed()
{
    // Taking the date in UTC gives players in every time zone the same seed at the same moment.
    const QDate today = QDateTime::currentDateTimeUtc().date();
    return dailySeed(today.year(), unsigned(today.month()), unsigned(today.day()));
}

QString codeProblemText(const CodeReading& reading)
{
    // One sentence per problem; the return after the switch covers a value outside the listed
    // ones.
    switch (reading.problem) {
    case CodeProblem::none: return {};
    case CodeProblem::empty: return CodeEntryWindow::tr("Type or paste a code of 8 characters.");
    case CodeProblem::wrongLength:
        //: %1 is how many characters were typed, spaces and dashes left out.
        return CodeEntryWindow::tr("A code has 8 characters; this one has %1.").arg(reading.length);
    case CodeProblem::notInAlphabet:
        //: %1 is the character typed. Codes leave out 0, O, 1, I and L, which look alike.
        return CodeEntryWindow::tr("\u201c%1\u201d is in no code: codes use the digits 2 to 9 and the letters A to Z but I, L "
                                   "and O.")
            .arg(QString::fromUcs4(&reading.offending, 1));
    case CodeProblem::wrongCheck:
        return CodeEntryWindow::tr("This is not a code: a character may be mistyped, or two swapped.");
    }
    return {};
}

// With CustomizeWindowHint only the hints named here are kept: a title, the system menu and a
// close button, with no minimize or maximize.
CodeEntryWindow::CodeEntryWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("codeentry"));
    setWindowTitle(tr("Play a Code"));
    setWindowIcon(programIcon());
    setFixedSize(twipsToPixels(WindowWidth), twipsToPixels(WindowHeight));
    const QColor menu = system_colors::menu();
    paintBackground(this, menu);
    setFont(fonts::named(QStringLiteral("MS Sans Serif"), 8.25, true));

    auto* prompt = new QLabel(tr("The code of a scramble, typed or pasted:"), this);
    prompt->setObjectName(QStringLiteral("codePrompt"));
    place(prompt, {Margin, 180, WindowWidth - 2 * Margin, 255});

    code = new TextBox(QStringLiteral("code"), this);
    place(code, {Margin, 480, ButtonLeft - 2 * Margin, ButtonHeight});
    code->setBorderStyle(1);
    code->setAppearance(1);
    // Room for a code pasted with spaces or a line break around it.
    code->setMaxLength(40);
    code->setFont(fonts::named(QStringLiteral("Lucida Console"), 11.25, true));
    code->setAccessibleName(tr("Code"));
    code->setAccessibleDescription(prompt->text());

    playcodeok = new GameButton(QStringLiteral("playcodeok"), tr("Play"), menu, this);
    place(playcodeok, {ButtonLeft, 480, ButtonWidth, ButtonHeight});
    connect(playcodeok, &QPushButton::clicked, this, &CodeEntryWindow::playcodeokClick);
    // Return in the code box goes through clickByKey with Play, the same call plain Escape makes
    // with Cancel in keyPressEvent.
    connect(code, &QLineEdit::returnPressed, playcodeok, [this] { clickByKey(playcodeok); });

    codeProblem = new QLabel(this);
    codeProblem->setObjectName(QStringLiteral("codeProblem"));
    place(codeProblem, {Margin, 930, WindowWidth - 2 * Margin, 570});
    codeProblem->setWordWrap(true);
    codeProblem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette problemColors = codeProblem->palette();
    problemColors.setColor(QPalette::WindowText, QColor(160, 0, 0));
    codeProblem->setPalette(problemColors);
    // Hidden until showProblem has a reason to show.
    codeProblem->hide();

    dailyCode = new QLabel(this);
    dailyCode->setObjectName(QStringLiteral("dailyCode"));
    place(dailyCode, {Margin, 1620, ButtonLeft - 2 * Margin, ButtonHeight});
    // Selectable so that the day's code can be copied and passed on.
    dailyCode->setTextInteractionFlags(Qt::TextSelectableByMouse);

    playdaily = new GameButton(QStringLiteral("playdaily"), tr("Play Today\u2019s"), menu, this);
    place(playdaily, {ButtonLeft, 1620, ButtonWidth, ButtonHeight});
    connect(playdaily, &QPushButton::clicked, this, &CodeEntryWindow::playdailyClick);

    cancelcode = new GameButton(QStringLiteral("cancelcode"), tr("Cancel"), menu, this);
    place(cancelcode, {ButtonLeft, 2160, ButtonWidth, ButtonHeight});
    connect(cancelcode, &QPushButton::clicked, this, &QWidget::close);

    // Buttons take focus only by Tab, so clicking Play after a refusal leaves the caret in the
    // code box.
    for (CommandButton* b : {playcodeok, playdaily, cancelcode})
        b->setFocusPolicy(Qt::TabFocus);
    setTabOrder(code, playcodeok);
    setTabOrder(playcodeok, playdaily);
    setTabOrder(playdaily, cancelcode);
    // Focusing the window puts the caret in the code box.
    setFocusProxy(code);
}

void CodeEntryWindow::showEvent(QShowEvent* event)
{
    // The day may have turned since the window was last shown.
    const QString today = fromStd(scrambleCode(todaysSeed()));
    //: %1 is the day's code, such as "ZTCHHBJP"; the day is the same for every player, by UTC.
    dailyCode->setText(tr("Today\u2019s scramble: %1").arg(today));
    // The description gets the whole sentence, so the day's code is available without reading the
    // label.
    playdaily->setAccessibleDescription(dailyCode->text());
    // Shown again after a Cancel: the last refusal is no longer news.
    codeProblem->hide();
    QWidget::showEvent(event);
}

void CodeEntryWindow::playcodeokClick()
{
    // No seed in the reading means the code was refused, and reading.problem says why.
    const CodeReading reading = readScrambleCode(code->text().toStdString());
    if (!reading.seed) {
        showProblem(codeProblemText(reading));
        return;
    }
    showProblem({});
    // The box keeps reading.code, so the next showing offers the code as it was read.
    code->setText(fromStd(reading.code));
    // Closing before the emit means receivers of scrambleChosen run with the window already gone.
    close();
    emit scrambleChosen(*reading.seed, ScrambleKind::retry);
}

void CodeEntryWindow::playdailyClick()
{
    showProblem({});
    close();
    // The seed is taken at the click, so a day that turned while the window was open plays the new
    // day's scramble, not the code shown.
    emit scrambleChosen(todaysSeed(), ScrambleKind::daily);
}

// Empty text hides the label and returns before anything is spoken.
void CodeEntryWindow::showProblem(const QString& why)
{
    codeProblem->setText(why);
    codeProblem->setVisible(!why.isEmpty());
    if (why.isEmpty())
        return;
    // Made on the first refusal and given the window as parent.
    if (!m_notice) {
        m_notice = new SpokenNotice(tr("Messages"), this);
        m_notice->setObjectName(QStringLiteral("codespoken"));
    }
    m_notice->say(why);
    // With the refused code selected, the next keystrokes replace it.
    code->setFocus();
    code->selectAll();
}

void CodeEntryWindow::keyPressEvent(QKeyEvent* event)
{
    // Only Escape without modifiers acts as Cancel; any other key press goes to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        clickByKey(cancelcode);
    else
        QWidget::keyPressEvent(event);
}
