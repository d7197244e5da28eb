// The editor's way to the work diary: a new entry starts with the request's three texts,
// an existing one is opened by its number; a new entry's number comes back to the button.
#include "gui/editor/frm_save.h"

#include "core/platform/user_prompts.h"
#include "gui/diary/frm_biz_save.h"
#include "gui/widgets/checked_date_picker.h"
#include "gui/widgets/combo_helpers.h"

#include <QComboBox>

void frmSave::btnBizLogTo_Click() {
    const std::optional<QDate> completed = dpDate[1]->value();
    frmBizSave diary(completed.value_or(QDate()), CmbGetItemData(cmbProducts[0], 0), this);
    if (bizLogSeq_ == 0) {
        auto shown = [this](int i) { return FieldText(i).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
        diary.InsertRequestTexts(shown(0), shown(1), shown(2));
    } else {
        diary.DispRec(bizLogSeq_);
    }
    prompts().runModal(diary);
    if (diary.SavedRecKey > 0) SetBizLogSeq(diary.SavedRecKey);
}
