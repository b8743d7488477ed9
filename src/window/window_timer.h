// A GameTimer on a timer of the window's thread: while it runs, it calls tick once per interval.
#pragma once

#include <QTimer>
#include <functional>
#include <utility>

#include "game/game_timer.h"

namespace orvanta {

class WindowTimer : public GameTimer {
 public:
  // The timer belongs to parent and ticks only while parent lives.
  WindowTimer(QObject* parent, std::function<void()> tick) : m_Timer(new QTimer(parent)) {
    QObject::connect(m_Timer, &QTimer::timeout, parent, std::move(tick));
  }

  void Start(int32_t intervalMs) override { m_Timer->start(intervalMs); }
  void Stop() override { m_Timer->stop(); }

 private:
  QTimer* m_Timer;
};

}  // namespace orvanta
