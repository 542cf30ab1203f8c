#pragma once

#include "model/board.h"

#include <QWidget>

class SpokenNotice;

// The block as one control that takes the keyboard focus: where a screen reader stands while a
// game is played, and where it hears what happens. A cursor cube moves over it with the arrow
// keys. Nothing of it is seen: it paints nothing, and the cubes under it take the pointer.
class BlockCursor : public QWidget {
    Q_OBJECT
public:
    explicit BlockCursor(QWidget* parent);

    tessaro::CubePlace cursor() const { return m_cursor; }

    // Spoken by a screen reader at once, however often the same words come.
    void say(const QString& words);

signals:
    // An arrow key moved the cursor, or pressed it against the block's edge.
    void cursorMoved(tessaro::CubePlace place);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    tessaro::CubePlace m_cursor{1, 1};
    SpokenNotice* m_notice = nullptr;
};
