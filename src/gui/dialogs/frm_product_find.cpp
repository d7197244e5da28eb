/*
 * Picks a product from the main window's product list by filtering it with typed text or one of
 * ten saved favourite words. The favourites are loaded when the dialog is built and saved as soon
 * as a right-click edits them. The event filter turns Enter in the search box into a search and
 * Enter in the list into a choice, and a right press on a favourite opens its editor. A choice
 * stores the product code in SelectedCode and accepts. ShowProductFind places the dialog below an
 * anchor widget and selects the chosen code in a combo.
 */
#include "gui/dialogs/frm_product_find.h"

#include "core/platform/user_prompts.h"
#include "core/support/product_faves.h"
#include "core/support/product_search.h"
#include "core/support/window_placement.h"
#include "gui/widgets/combo_helpers.h"
#include "gui/widgets/form_helpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Both the main Return key and the keypad Enter count.
bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
}  // namespace

FrmProductFind::FrmProductFind(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmProductFind"));
    setWindowTitle(QStringLiteral("제품 검색"));
    buildControls();
    // The favourite captions can be filled only after buildControls has created the buttons.
    for (int i = 0; i < kProductFaveCount; ++i) btnFaveTxt[i]->setText(LoadProductFave(i));
}

void FrmProductFind::buildControls() {
    Label2 = new QLabel(QStringLiteral("제품명(&P):"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    Label2->setBuddy(txtFind);
    txtFind->installEventFilter(this);
    btnClear = new QPushButton(QStringLiteral("×"), this);
    btnClear->setObjectName(QStringLiteral("btnClear"));
    // The width is taken from the height, so the clear button is square.
    btnClear->setFixedWidth(btnClear->sizeHint().height());
    connect(btnClear, &QPushButton::clicked, this, &FrmProductFind::btnClear_Click);

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(Label2);
    findRow->addWidget(txtFind, 1);
    findRow->addWidget(btnClear);

    auto* faves = new QGridLayout;
    faves->setSpacing(2);
    for (int i = 0; i < kProductFaveCount; ++i) {
        btnFaveTxt[i] = new QPushButton(this);
        btnFaveTxt[i]->setObjectName(QStringLiteral("btnFaveTxt_%1").arg(i));
        btnFaveTxt[i]->setAutoDefault(false);
        btnFaveTxt[i]->installEventFilter(this);
        connect(btnFaveTxt[i], &QPushButton::clicked, this, [this, i] { btnFaveTxt_Click(i); });
        // Five favourites go on each row. For example, button 7 sits at row 7 / 5 = 1, column 7 %
        // 5 = 2.
        faves->addWidget(btnFaveTxt[i], i / 5, i % 5);
    }

    lstProducts = new QListWidget(this);
    lstProducts->setObjectName(QStringLiteral("lstProducts"));
    lstProducts->installEventFilter(this);
    // A double click chooses the item the same way the 선택 button does.
    connect(lstProducts, &QListWidget::itemDoubleClicked, this, &FrmProductFind::btnSelect_Click);

    btnSelect = new QPushButton(QStringLiteral("선택(&S)"), this);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    connect(btnSelect, &QPushButton::clicked, this, &FrmProductFind::btnSelect_Click);
    btnClose = new QPushButton(QStringLiteral("닫기(&C)"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &FrmProductFind::btnClose_Click);
    // With no auto-default button, Enter is left to the filters on the search box and the list
    // instead of clicking a focused button.
    for (QPushButton* button : {btnClear, btnSelect, btnClose}) button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSelect);
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(findRow);
    layout->addLayout(faves);
    layout->addWidget(lstProducts, 1);
    layout->addLayout(buttons);
    resize(420, 440);
}

void FrmProductFind::FindProducts(const QString& searchText) {
    // Each item keeps its product code under Qt::UserRole, which btnSelect_Click reads back.
    lstProducts->clear();
    // The products of the main window's list, without its "(전체)" entry.
    for (const ComboEntry& product : MatchProducts(PartComboEntries(false), searchText)) {
        auto* item = new QListWidgetItem(product.text, lstProducts);
        item->setData(Qt::UserRole, product.data);
    }
    // The focus moves to the list only when there are matches, so a following Enter chooses the
    // first one. With no match, the focus stays where it was.
    if (lstProducts->count() > 0) {
        lstProducts->setCurrentRow(0);
        lstProducts->setFocus();
    }
}

void FrmProductFind::searchFor(const QString& word) {
    // Clicking the favourite that is already the search does not rebuild the list or move the
    // focus.
    if (txtFind->text() == word) return;
    txtFind->setText(word);
    FindProducts(word);
}

void FrmProductFind::btnClear_Click() {
    // An empty box means there is nothing to clear, and the current list stays.
    if (txtFind->text().isEmpty()) return;
    txtFind->clear();
    FindProducts(QString());
}

void FrmProductFind::btnFaveTxt_Click(int index) { searchFor(btnFaveTxt[index]->text()); }

void FrmProductFind::btnFaveTxt_RightClick(int index) {
    const QString current = btnFaveTxt[index]->text();
    // The prompt's answer goes through ChangedFave together with the current word. Nothing is
    // saved or searched when it yields no value.
    const std::optional<QString> word = ChangedFave(
        prompts().input(QStringLiteral("즐겨찾기 검색어를 입력하세요."), QStringLiteral("즐겨찾기"), current), current);
    if (!word) return;
    btnFaveTxt[index]->setText(*word);
    // The new word is saved at once, so it is kept even when the dialog closes without a choice.
    SaveProductFave(index, *word);
    searchFor(*word);
}

void FrmProductFind::btnSelect_Click() {
    const QListWidgetItem* item = lstProducts->currentItem();
    // With no current item the dialog stays open and SelectedCode keeps its value.
    if (!item) return;
    SelectedCode = item->data(Qt::UserRole).toInt();
    accept();
}

void FrmProductFind::btnClose_Click() { reject(); }

bool FrmProductFind::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFind) {
        if (isEnter(event)) {
            FindProducts(txtFind->text());
            // Enter is consumed, so it goes no further than the search.
            return true;
        }
        // After the box has placed its cursor for the click or key that focused it.
        if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, this, SelectActiveText);
    } else if (watched == lstProducts && isEnter(event)) {
        btnSelect_Click();
        return true;
    } else if (event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        for (int i = 0; i < kProductFaveCount; ++i) {
            if (watched == btnFaveTxt[i]) {
                btnFaveTxt_RightClick(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowProductFind(QWidget* owner, QComboBox* productCombo, QWidget* anchor) {
    FrmProductFind finder(owner);
    // The anchor's rectangle in screen coordinates, which PlaceBelowAnchor places the dialog
    // against.
    const QRect button(anchor->mapToGlobal(QPoint()), anchor->size());
    // Falls back to the primary screen. If there is no screen at all, the dialog goes straight
    // below the anchor's bottom-left corner.
    QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    finder.move(screen ? PlaceBelowAnchor(button, finder.size(), screen->availableGeometry())
                       : anchor->mapToGlobal(QPoint(0, anchor->height())));
    prompts().runModal(finder);
    // -1 means no product was chosen. Otherwise the entry whose item data equals the code is
    // selected in the combo.
    if (finder.SelectedCode != -1) CmbFindItemData(productCombo, finder.SelectedCode, true);
}
