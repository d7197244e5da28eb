#pragma once
#include <QStringList>

class QWidget;

// A popup menu at the mouse pointer built from numbered entries: "NNcaption" gives
// command NN, "-" a separator, "X" greys out every later entry, a caption beginning
// "[v]" is shown checked. Returns the chosen command number, 0 when dismissed.
int ExecPopupMenu(QWidget* owner, const QStringList& entries);

struct PopupEntry {
    enum Kind { Command, Separator, Disable } kind = Command;
    int command = 0;
    QString caption;
    bool checked = false;
};
PopupEntry ParsePopupEntry(const QString& entry);
