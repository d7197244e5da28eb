#include "core/attachments/transfer_run.h"

#include "core/attachments/transfer_stall.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>

#include <atomic>
#include <exception>
#include <thread>

namespace {

struct RunState {
    std::atomic<bool> cancelRequested{false};
    bool cancellable = true;
};

RunState* gRunning = nullptr;  // the call running now, as the calling thread sees it
bool gCancelled = false;
QPointer<QObject> gCancelControl;

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
    case QEvent::Close: return true;
    default: return false;
    }
}

// Holds back the user's input (and closing a window) from everything but the cancel
// control; what the program sends itself (a timer closing a notice) passes. Window-system objects pass too: they
// hand the event on to the widget, which is filtered.
class InputGate : public QObject {
public:
    InputGate() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputGate() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // Shortcuts come from key presses but reach their targets as sent events.
        const bool fromUser =
            event->spontaneous() || event->type() == QEvent::Shortcut || event->type() == QEvent::ShortcutOverride;
        if (!fromUser || !isUserInput(event->type()) || target->isWindowType()) return false;
        for (QObject* o = target; o; o = o->parent())
            if (o == gCancelControl) return false;
        event->ignore();  // a window asked to close stays open
        return true;
    }
};

FtpOutcome failedInside(const char* what) { return {FtpFailure::Transfer, 0, QString::fromLocal8Bit(what)}; }

// The call's bytes as the worker last saw them, handed to this thread's progress.
struct ProgressRelay {
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> seen{false};
    std::atomic<bool> posted{false};  // one report in the queue at a time
};

}  // namespace

FtpOutcome RunFtpCall(const FtpCall& call, const TransferProgress& progress, bool cancellable) {
    if (gRunning) return {FtpFailure::NoSession, 0, QStringLiteral("another FTP call is running")};
    RunState run;
    run.cancellable = cancellable;
    if (cancellable) gCancelled = false;

    ProgressRelay relay;
    QObject receiver;  // lives on this thread; queued reports die with it
    const auto deliver = [&relay, &progress] {
        relay.posted = false;
        if (progress) progress(TransferProgressSteps(relay.done, relay.total));
    };
    const bool threaded = QCoreApplication::instance() != nullptr;
    QElapsedTimer clock;
    clock.start();
    TransferStallWatch stall;
    const FtpByteProgress watch = [&](qint64 done, qint64 total) {
        if (run.cancelRequested || stall.stalled(done, clock.elapsed())) return false;
        if (progress && (done > 0 || total > 0)) {
            relay.done = done;
            relay.total = total;
            relay.seen = true;
            if (!threaded)
                deliver();
            else if (!relay.posted.exchange(true))
                QMetaObject::invokeMethod(&receiver, deliver, Qt::QueuedConnection);
        }
        return true;
    };
    const auto guarded = [&call, &watch]() -> FtpOutcome {
        try {
            return call(watch);
        } catch (const std::exception& e) {
            return failedInside(e.what());
        } catch (...) {
            return failedInside("unknown error");
        }
    };

    FtpOutcome outcome;
    gRunning = &run;
    if (!threaded) {
        outcome = guarded();
    } else {
        InputGate gate;
        QEventLoop loop;
        std::thread worker([&] {
            outcome = guarded();
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        worker.join();
    }
    gRunning = nullptr;
    if (outcome.ok() && relay.seen) deliver();  // the bar ends where the bytes ended
    if (cancellable && !outcome.ok() && run.cancelRequested) gCancelled = true;
    return outcome;
}

void CancelTransfer() {
    if (gRunning && gRunning->cancellable) gRunning->cancelRequested = true;
}

bool TransferCancelled() { return gCancelled; }

void ResetTransferCancelled() { gCancelled = false; }

TransferCancelControl::TransferCancelControl(QObject* control) : previous_(gCancelControl) { gCancelControl = control; }

TransferCancelControl::~TransferCancelControl() { gCancelControl = previous_; }
