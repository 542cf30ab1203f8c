#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;
class QVariantAnimation;

// One build of the Keys slide: a text shape that appears on a click of the running show.
struct KeysBuild {
    QString heading;
    QString text;
    // Shown on a cleared slide: more keys than one slide holds go on in the same show.
    bool clearsSlide = false;
};

// The builds in the order the show reveals them; the slide stacks them top down.
const QList<KeysBuild>& keysBuilds();

// The first of the builds on the slide once `shownBuilds` have been revealed.
int firstBuildOnSlide(int shownBuilds);

// The slide's own size: 5 by 3.75 inches at 96 dots per inch.
constexpr QSize KeysSlideSize(480, 360);

// Where the slide's texts landed and the room they have: the builds stay in their column above
// the click box, and its word inside it, in any language.
struct KeysSlideText {
    QRectF room;      // the builds' column
    QRectF builds;    // what the shown builds' headings and texts take
    QRectF clickBox;
    QRectF clickWord; // its ink
};

// The Keys slide once its first `shownBuilds` builds have been revealed: those since the last
// that cleared it, the last of them drawn at `lastBuildOpacity` while it fades in.
KeysSlideText paintKeysSlide(QPainter& painter, QSize size, int shownBuilds, qreal lastBuildOpacity = 1.0);
QImage drawKeysSlide(QSize size, int shownBuilds);

// The presentation control of the Keys window: shows the slide at its own size from its
// top-left corner over its back colour, and plays it as a slide show when activated.
class KeysShow : public QWidget {
    Q_OBJECT
public:
    explicit KeysShow(QWidget* parent = nullptr);

    void setBackColor(const QColor& color);
    QColor backColor() const { return m_backColor; }

    // The presentation's default action: play the slide show from its start.
    void activate();
    // One click of the viewer: the next build, or the end of the show after the last.
    // On a show that has ended it plays the show again.
    void advance();

    bool isPlaying() const { return m_playing; }
    int shownBuilds() const { return m_shownBuilds; }
    QRect slideRect() const { return QRect(QPoint(0, 0), KeysSlideSize); }

signals:
    void showEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showBuilds(int count);

    QColor m_backColor = Qt::white;
    bool m_playing = false;
    int m_shownBuilds = 0;
    QVariantAnimation* m_fade = nullptr;
};
