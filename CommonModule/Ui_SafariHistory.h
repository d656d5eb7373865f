/*
 * Two more variants of the one-table form, differing in names, size and font, the second also in
 * its margins.
 */
#pragma once

#include "Ui_RecordTableForm.h"

// Widget tree of SafariHistory.
class Ui_SafariHistory : public Ui_RecordTableForm {
public:
    KZStyleTableWidget*& SafariHistory_2 = table;

    void setupUi(QWidget* view)
    {
        Ui_RecordTableForm::setupUi(view, "SafariHistory", "gridLayout_2", "SafariHistory_2",
            QSize(620, 504), QFont(QStringLiteral("Tahoma"), 10));
    }
};

// Widget tree of BookMarkView.
class Ui_BookMarkView : public Ui_RecordTableForm {
public:
    KZStyleTableWidget*& bookMarkTWdgt = table;

    void setupUi(QWidget* view)
    {
        Ui_RecordTableForm::setupUi(view, "BookMarkView", "gridLayout", "bookMarkTWdgt",
            QSize(707, 504), QFont(QStringLiteral("Segoe UI"), 10));
        // Must follow the base call, which creates verticalLayout; -1 leaves a side at its default
        // margin.
        verticalLayout->setContentsMargins(0, -1, -1, -1);
    }
};
