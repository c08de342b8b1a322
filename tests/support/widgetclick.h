#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// A left click in the middle of a widget, press and release, as the window
// system delivers it.
inline void clickWidget(QWidget* w) {
  const QPointF at(w->width() / 2, w->height() / 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}
