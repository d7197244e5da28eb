#pragma once
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

// Says "shown" on standard output once the window has been exposed and its first paint
// has run, and ends the process there: the benchmark that started the process stops its
// clock at that line. Nothing after the first paint is timed, so the process ends at once.
class FirstExpose : public QObject {
public:
    explicit FirstExpose(QWindow* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !seen_ && static_cast<QWindow*>(watched)->isExposed()) {
            seen_ = true;
            // Queued behind the expose, whose handling paints the window.
            QTimer::singleShot(0, [] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};
