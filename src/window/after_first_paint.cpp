/*
 * Puts work off until a window's first paint event: a filter owned by the window spots it, queues
 * the work on the event loop and deletes itself.
 */
#include "window/after_first_paint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orvanta {
namespace {

class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* window, std::function<void()> work)
      : QObject(window), m_Work(std::move(work)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Taken off before m_Work is moved away, so that a later paint cannot queue the emptied
      // function.
      watched->removeEventFilter(this);
      // The paint is still going on: run once it has reached the screen.
      QTimer::singleShot(0, watched, std::move(m_Work));
      // Not a plain delete: this object's own filter is still running.
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> m_Work;
};

}  // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> work) {
  new FirstPaintWatch(window, std::move(work));
}

void ReleaseStartUpMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace orvanta
