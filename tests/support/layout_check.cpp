/*
 * Checks a shown window for layout faults and returns each as a readable sentence; an empty list
 * means none were found. LayoutFaults walks the visible children from the window down through
 * containers. It checks that each widget stays inside its parent, overlaps no sibling and shows
 * its caption whole. MnemonicFaults looks over all descendants for clashing or dangling "&"
 * shortcuts. TabChain records focus by pressing Tab on the live, active window. TabOrderFaults
 * then judges that chain for stops on hidden or disabled widgets and for steps that go backwards.
 */
#include "support/layout_check.h"

#include "gui/widgets/elided_label.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Uses the object name first, then a caption with its kind, and falls back to the class name.
QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    if (const auto* l = qobject_cast<const QLabel*>(w)) return QStringLiteral("label \"%1\"").arg(l->text());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return QStringLiteral("button \"%1\"").arg(b->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return QStringLiteral("frame \"%1\"").arg(g->title());
    return QString::fromLatin1(w->metaObject()->className());
}

// A caption as drawn: "&&" is one ampersand, a single "&" marks the mnemonic.
QString shownText(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Measures each newline-separated line on its own; height is checked separately.
int widestLine(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

// Widgets whose children are controls laid out by the window; anything else is one control.
bool isContainer(const QWidget* w, const QWidget* window) {
    // The window itself is always walked into. Exact-class checks on QWidget and QFrame keep
    // subclasses such as QLabel from being taken as plain boxes.
    if (w == window) return true;
    const QMetaObject* meta = w->metaObject();
    // The program's own composites (a date with its check box, up/down buttons) are boxes of controls.
    const bool ownComposite = !QByteArray(meta->className()).startsWith('Q') &&
                              !qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QLabel*>(w) &&
                              !qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QComboBox*>(w) &&
                              !qobject_cast<const QLineEdit*>(w);
    return ownComposite || meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w) ||
           qobject_cast<const QStackedWidget*>(w) || qobject_cast<const QSplitter*>(w);
}

// Returns an empty string when the caption fits. Each widget type is measured its own way, and a
// shared width and height check at the end applies to types that set need.
QString captionFault(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    int need = 0;
    int needHeight = fm.height();
    QString what;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        // Elided labels cut their own text on purpose, and empty or rich-text labels cannot be
        // measured this way.
        if (dynamic_cast<const ElidedLabel*>(w) || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            return {};
        // Only a label with a buddy turns "&" into a mnemonic; otherwise the ampersand is drawn as
        // text.
        const QString text = label->buddy() ? shownText(label->text()) : label->text();
        const int available = label->contentsRect().width() - 2 * label->margin();
        if (label->wordWrap()) {
            // A wrapped label needs the height it asks for at its current width, with one pixel of
            // tolerance.
            if (label->heightForWidth(label->width()) > label->height() + 1)
                return nameOf(w) + QStringLiteral(" is cut off at the bottom");
            return {};
        }
        need = widestLine(fm, text);
        needHeight = fm.height() * int(text.count(QLatin1Char('\n')) + 1);
        if (need > available) return QStringLiteral("%1 shows %2 of %3 pixels").arg(nameOf(w)).arg(available).arg(need);
        if (needHeight > label->contentsRect().height() + 1)
            return nameOf(w) + QStringLiteral(" is cut off at the bottom");
        return {};
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(w)) {
        // A size hint includes the check indicator and its spacing as well as the text.
        need = check->sizeHint().width();
        what = check->text();
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
        need = radio->sizeHint().width();
        what = radio->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty()) return {};
        const QStyle* style = button->style();
        // Button width needs the text, the style's margin and a frame on each side, plus the icon
        // and 4 pixels when there is an icon.
        need = fm.horizontalAdvance(shownText(button->text())) +
               style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (!button->icon().isNull()) need += button->iconSize().width() + 4;
        what = button->text();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        // An editable combo scrolls its text, and an empty one has nothing to show.
        if (combo->isEditable() || combo->currentText().isEmpty()) return {};
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.frame = combo->hasFrame();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        if (fm.horizontalAdvance(combo->currentText()) > field.width())
            return QStringLiteral("%1 shows %2 of the %3 pixels of \"%4\"")
                .arg(nameOf(w))
                .arg(field.width())
                .arg(fm.horizontalAdvance(combo->currentText()))
                .arg(combo->currentText());
        // The combo has already been judged against its edit field, so the shared width check
        // below must not fire.
        need = 0;
    } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) {
        const auto* edit = spin->findChild<QLineEdit*>();
        // Allows 4 pixels of slack inside the spin box's line edit.
        if (edit && fm.horizontalAdvance(spin->text()) + 4 > edit->width())
            return QStringLiteral("%1 shows %2 of the %3 pixels of \"%4\"")
                .arg(nameOf(w))
                .arg(edit->width())
                .arg(fm.horizontalAdvance(spin->text()))
                .arg(spin->text());
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
        // The 8 pixels leave room around the title where the frame breaks.
        need = box->title().isEmpty() ? 0 : fm.horizontalAdvance(shownText(box->title())) + 8;
        what = box->title();
    } else if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
        // A tab scrolled out of the bar, wholly or in part, cannot be read either.
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i) && (bar->tabRect(i).width() < fm.horizontalAdvance(shownText(bar->tabText(i))) ||
                                         !bar->rect().contains(bar->tabRect(i))))
                return QStringLiteral("tab \"%1\" is not shown whole").arg(bar->tabText(i));
        return {};
    }
    if (need > w->width())
        return QStringLiteral("%1 shows %2 of the %3 pixels of \"%4\"")
            .arg(nameOf(w))
            .arg(w->width())
            .arg(need)
            .arg(what);
    // Height is checked only for widgets whose caption width was measured.
    if (need > 0 && needHeight > w->height()) return nameOf(w) + QStringLiteral(" is cut off at the bottom");
    return {};
}

// Looks only at direct, visible children that are not windows. The parent's rect is widened by a
// pixel on each side before checking containment.
void collect(const QWidget* parent, const QWidget* window, QStringList& faults) {
    QList<const QWidget*> shown;
    for (const QObject* child : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w && !w->isWindow() && w->isVisible()) shown.append(w);
    }
    const QRect inside = parent->rect().adjusted(-1, -1, 1, 1);
    for (int i = 0; i < shown.size(); ++i) {
        const QWidget* w = shown[i];
        if (!inside.contains(w->geometry()))
            faults << QStringLiteral("%1 reaches out of %2").arg(nameOf(w), nameOf(parent));
        // Each sibling pair is compared once, and overlaps of 2 pixels or less either way are
        // tolerated.
        for (int j = i + 1; j < shown.size(); ++j) {
            const QRect common = w->geometry().intersected(shown[j]->geometry());
            if (common.width() > 2 && common.height() > 2)
                faults << QStringLiteral("%1 overlaps %2").arg(nameOf(w), nameOf(shown[j]));
        }
        const QString caption = captionFault(w);
        if (!caption.isEmpty()) faults << caption;
        if (isContainer(w, window))
            collect(w, window, faults);
        else if (const auto* area = qobject_cast<const QScrollArea*>(w); area && area->widget())
            collect(area->widget(), window, faults);
    }
}

// Walks up from a to the first widget that is b or contains b. If none is found, it falls back to
// a's window.
QWidget* commonAncestor(QWidget* a, QWidget* b) {
    for (QWidget* p = a; p; p = p->parentWidget())
        if (p == b || p->isAncestorOf(b)) return p;
    return a->window();
}

}  // namespace

QStringList LayoutFaults(const QWidget& window) {
    QStringList faults;
    collect(&window, &window, faults);
    return faults;
}

// Covers all descendants that would be visible with the window shown. Only labels and buttons
// supply text; other widgets have none and are skipped.
QStringList MnemonicFaults(const QWidget& window) {
    QStringList faults;
    QMap<QKeySequence, QStringList> owners;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window)) continue;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            text = label->text();
            if (QKeySequence::mnemonic(text).isEmpty() || Qt::mightBeRichText(text)) continue;
            // A mnemonic label with no buddy shows its shortcut but moves focus nowhere.
            if (!label->buddy()) {
                faults << nameOf(w) + QStringLiteral(" shows its \"&\" but has no control to go to");
                continue;
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            text = button->text();
        }
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) owners[key] << nameOf(w);
    }
    // Any key held by more than one widget is reported once, listing all its owners.
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1)
            faults
                << QStringLiteral("%1 is taken by %2").arg(it.key().toString(), it.value().join(QStringLiteral(", ")));
    return faults;
}

// Returns an empty chain if the window never becomes active, since key clicks follow the active
// focus. Clearing focus first makes the first Tab land on the chain's start. Recording stops at
// limit, when focus is lost, or when a widget already seen comes round again.
QList<QWidget*> TabChain(QWidget& window, int limit) {
    QList<QWidget*> chain;
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return chain;
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    for (int step = 0; step < limit; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) break;
        // A date box takes Tab from one part of the date to the next before it lets go.
        if (chain.isEmpty() || chain.last() != focus) {
            if (chain.contains(focus)) break;
            chain.append(focus);
        }
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return chain;
}

// Positions are mapped into the two widgets' common ancestor, so widgets in different containers
// compare. Two widgets share a line when either one's vertical centre lies within the other's
// span. On a shared line, forward means further right; otherwise it means a lower centre. For
// example, a at y 10 to 29 and b at y 12 to 31 share a line, so b must start further right than a.
QStringList TabOrderFaults(const QList<QWidget*>& chain) {
    QStringList faults;
    for (int i = 0; i < chain.size(); ++i) {
        QWidget* w = chain[i];
        if (!w->isVisible() || !w->isEnabled())
            faults << QStringLiteral("Tab stops on %1, which is %2")
                          .arg(nameOf(w), w->isVisible() ? "disabled" : "hidden");
        if (i == 0) continue;
        QWidget* before = chain[i - 1];
        QWidget* common = commonAncestor(before, w);
        const QRect a(before->mapTo(common, QPoint(0, 0)), before->size());
        const QRect b(w->mapTo(common, QPoint(0, 0)), w->size());
        const bool sameLine = (a.center().y() >= b.top() && a.center().y() <= b.bottom()) ||
                              (b.center().y() >= a.top() && b.center().y() <= a.bottom());
        const bool forward = sameLine ? b.left() > a.left() : b.center().y() > a.center().y();
        if (!forward) faults << QStringLiteral("Tab goes back from %1 to %2").arg(nameOf(before), nameOf(w));
    }
    return faults;
}
