#pragma once

#include "scramble/scramble_moves.h"

#include <QWidget>

class CommandButton;
class QLabel;
class SpokenNotice;
class TextBox;

// The day's seed, by the UTC date at this moment: the same for every player on the same day.
tessaro::ScrambleSeed todaysSeed();

// Where a player types or pastes a scramble's code to play it, or plays the day's. A code that
// is not one is refused with the reason, said where it was typed; nothing is played.
class CodeEntryWindow : public QWidget {
    Q_OBJECT
public:
    CodeEntryWindow();

    TextBox* code = nullptr;
    QLabel* codeProblem = nullptr;
    QLabel* dailyCode = nullptr;
    CommandButton* playcodeok = nullptr;
    CommandButton* playdaily = nullptr;
    CommandButton* cancelcode = nullptr;

    void playcodeokClick();
    void playdailyClick();

signals:
    void scrambleChosen(tessaro::ScrambleSeed seed, tessaro::ScrambleKind kind);

protected:
    void showEvent(QShowEvent* event) override;
    // Escape: as Cancel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showProblem(const QString& why);

    SpokenNotice* m_notice = nullptr;
};

// The sentence that says why what was typed is no code; empty when it is one.
QString codeProblemText(const tessaro::CodeReading& reading);
