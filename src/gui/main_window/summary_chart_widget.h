#pragma once
#include <QWidget>

class QChart;
class QChartView;
class SpreadGrid;

// The chart of one summary sheet, shown in the sheet's place. It reads the rows the sheet
// holds, so it never asks the database again; while shown it is redrawn whenever the
// sheet changes (a refresh, a sort), and on showing again when the sheet changed meanwhile.
// Its popup menu saves it as a PNG picture.
class SummaryChartWidget : public QWidget {
    Q_OBJECT
public:
    SummaryChartWidget(int sheet, const SpreadGrid* grid, QWidget* parent = nullptr);

    void SetActive(bool active);  // shown instead of the sheet
    bool Active() const { return active_; }
    QChart* Chart() const { return chart_; }
    QChartView* View() const { return view_; }

    void ShowPopupMenu();
    bool SavePicture(const QString& path) const;

private:
    void sheetChanged();
    void redraw();

    int sheet_;
    const SpreadGrid* grid_;
    QChart* chart_;  // owned by the view
    QChartView* view_;
    bool active_ = false;
    bool stale_ = true;
};
