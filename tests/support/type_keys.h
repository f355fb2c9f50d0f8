#pragma once

// Typing as the user types: the text goes into a control key by key, then Enter is
// pressed, so the control's own key handling (and its Enter signal) runs.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

inline void typeLine(QWidget* control, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(control, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &enter);
}
