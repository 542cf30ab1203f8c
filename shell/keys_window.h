#pragma once

#include <QWidget>

class KeysShow;

// The Keys window: one presentation that teaches the keys to the puzzle. Loading it plays
// the presentation; closing it unloads it.
class KeysWindow : public QWidget {
    Q_OBJECT
public:
    explicit KeysWindow(QWidget* parent = nullptr);

    KeysShow* keyyshow = nullptr;

protected:
    // Escape: as the close box.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
};
