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

signals:
    void continuePressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
