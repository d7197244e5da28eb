/*
 * Pairs a check box with a date edit: the box enables the edit and decides whether value() holds a
 * date. quiet_ keeps changes made by setValue and setIdleDate from emitting userChanged.
 */
#include "gui/widgets/checked_date_picker.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QSignalBlocker>

CheckedDatePicker::CheckedDatePicker(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    check_ = new QCheckBox(this);
    date_ = new QDateEdit(this);
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    date_->setEnabled(false);
    setFocusProxy(date_);
    layout->addWidget(check_);
    layout->addWidget(date_, 1);
    connect(check_, &QCheckBox::toggled, this, [this](bool on) {
        date_->setEnabled(on);
        if (!quiet_) emit userChanged();
    });
    connect(date_, &QDateEdit::dateChanged, this, [this] {
        // A date changed while the box is cleared is not reported, since value() stays empty.
        if (!quiet_ && check_->isChecked()) emit userChanged();
    });
}

std::optional<QDate> CheckedDatePicker::value() const {
    if (!check_->isChecked()) return std::nullopt;
    return date_->date();
}

void CheckedDatePicker::setValue(const std::optional<QDate>& value) {
    // setDate and setChecked fire their signals synchronously, so quiet_ must be set around them
    // to keep the lambdas above from emitting.
    quiet_ = true;
    // An invalid date clears the box and leaves the shown date as it was.
    if (value && value->isValid()) date_->setDate(*value);
    check_->setChecked(value && value->isValid());
    quiet_ = false;
}

void CheckedDatePicker::setIdleDate(const QDate& date) {
    quiet_ = true;
    date_->setDate(date);
    quiet_ = false;
}
