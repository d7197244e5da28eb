/*
 * Turns a list of coded strings into a QMenu at the mouse pointer and returns the number attached
 * to the chosen entry. ParsePopupEntry decodes one string. ExecPopupMenu walks the list in order,
 * keeping one "enabled" flag that a Disable entry switches off for every entry after it. Each
 * entry's command number travels in its action's data, and it comes back from exec().
 */
#include "gui/widgets/popup_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

PopupEntry ParsePopupEntry(const QString& entry) {
    PopupEntry parsed;
    if (entry == QLatin1String("-")) {
        parsed.kind = PopupEntry::Separator;
        return parsed;
    }
    if (entry == QLatin1String("X")) {
        parsed.kind = PopupEntry::Disable;
        return parsed;
    }
    // The first two characters are the command: "12Open" gives 12 and caption "Open". Non-numeric
    // leading characters make toInt return 0, which matches the value returned for a dismissed
    // menu.
    parsed.command = entry.left(2).toInt();
    parsed.caption = entry.mid(2);
    // The marker is looked for only after the two command characters, so "05[v]Grid" is checked
    // with caption "Grid".
    if (parsed.caption.startsWith(QLatin1String("[v]"))) {
        parsed.checked = true;
        parsed.caption = parsed.caption.mid(3);
    }
    return parsed;
}

int ExecPopupMenu(QWidget* owner, const QStringList& entries) {
    QMenu menu(owner);
    bool enabled = true;
    for (const QString& entry : entries) {
        const PopupEntry parsed = ParsePopupEntry(entry);
        if (parsed.kind == PopupEntry::Separator) {
            menu.addSeparator();
        } else if (parsed.kind == PopupEntry::Disable) {
            // Nothing is added for this entry. The flag never turns back on, so everything after
            // the first "X" is greyed out.
            enabled = false;
        } else {
            QAction* action = menu.addAction(parsed.caption);
            action->setData(parsed.command);
            action->setEnabled(enabled);
            action->setCheckable(parsed.checked);
            action->setChecked(parsed.checked);
        }
    }
    QAction* chosen = menu.exec(QCursor::pos());
    // exec returns null when the menu is dismissed, so 0 is the "nothing chosen" answer.
    return chosen ? chosen->data().toInt() : 0;
}
