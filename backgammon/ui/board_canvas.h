#pragma once

// tPicture1: the backgammon board picture of the panel. It draws the board, the
// checker images, the count labels and the target markers of a BackgammonPanel, and
// turns the mouse into the panel's presses, pick-ups and drops (positions in twips).

#include <QWidget>

namespace backgammon
{

class BackgammonPanel;

class BoardCanvas : public QWidget
{
public:
    explicit BoardCanvas(BackgammonPanel& panel, QWidget* parent = nullptr);

    // The count label drawn at `twips`, 0 when none: labels lie in front of checkers.
    int labelAt(QPointF twips) const;
    // The label's rectangle in pixels, sized to its caption.
    QRect labelRect(int n) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static int vbButton(Qt::MouseButtons buttons);
    static int vbShift(Qt::KeyboardModifiers modifiers);
    void endDrag(QPointF twips, bool inside);

    BackgammonPanel& panel_;
    QFont labelFont_;
    int pressed_ = 0; // the checker image the mouse went down on
    int button_ = 0;  // its button, as the panel numbers them
};

} // namespace backgammon
