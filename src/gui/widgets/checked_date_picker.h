#pragma once
#include <QDate>
#include <QWidget>
#include <optional>

class QCheckBox;
class QDateEdit;

// A date picker with a check box in front: cleared means "no date". The date shown while
// cleared is the one the box takes when it is checked.
class CheckedDatePicker : public QWidget {
    Q_OBJECT
public:
    explicit CheckedDatePicker(QWidget* parent = nullptr);

    std::optional<QDate> value() const;
    // Sets the value without telling userChanged; nothing clears the box.
    void setValue(const std::optional<QDate>& value);
    void setIdleDate(const QDate& date);  // the date a cleared picker shows

    QCheckBox* checkBox() const { return check_; }
    QDateEdit* dateEdit() const { return date_; }

signals:
    // The user checked, cleared or changed the date.
    void userChanged();

private:
    QCheckBox* check_ = nullptr;
    QDateEdit* date_ = nullptr;
    bool quiet_ = false;
};
