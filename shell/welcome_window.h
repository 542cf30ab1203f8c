#pragma once

#include <QWidget>

class QPushButton;
class PictureBox;

// The first window: the title slide with how to play, six coloured squares and one button.
class WelcomeWindow : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeWindow(QWidget* parent = nullptr);

    QPushButton* loadthegame = nullptr;
    PictureBox* cubes[6] = {};

    // M puts on each square the mark of its colour, as on the block's faces, or takes them
    // away; the choice is kept for the main window and the next run.
    void ToggleMarks();
    bool marksShown() const { return m_marksShown; }

signals:
    void continuePressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showMarks(bool shown);

    bool m_marksShown = false;
};
