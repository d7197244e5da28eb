#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Picks one product by part of its name or by one of ten favourite search words. The
// chosen product's code is left in SelectedCode (-1 when the window closed without one).
class FrmProductFind : public QDialog {
    Q_OBJECT
public:
    explicit FrmProductFind(QWidget* parent = nullptr);

    qint32 SelectedCode = -1;

    QLabel* Label2 = nullptr;
    QLineEdit* txtFind = nullptr;
    QPushButton* btnClear = nullptr;
    QPushButton* btnFaveTxt[10] = {};
    QListWidget* lstProducts = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnClose = nullptr;

    // Lists the products matching `searchText` and moves to the first of them.
    void FindProducts(const QString& searchText);

public slots:
    void btnClear_Click();
    void btnFaveTxt_Click(int index);
    void btnFaveTxt_RightClick(int index);
    void btnSelect_Click();
    void btnClose_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // Puts `word` into the search box and searches, unless it is the search already.
    void searchFor(const QString& word);
};

// Opens the finder below `anchor` and, when a product was chosen, selects it in `productCombo`.
void ShowProductFind(QWidget* owner, QComboBox* productCombo, QWidget* anchor);
