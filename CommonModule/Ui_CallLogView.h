/*
 * Fills the shared record table form with this view's names, size and font.
 */
#pragma once

#include "Ui_RecordTableForm.h"

// Widget tree of CallLogView.
class Ui_CallLogView : public Ui_RecordTableForm {
public:
    // Another name for the base's table pointer, so it follows whatever the base setupUi stores
    // there.
    KZStyleTableWidget*& callLogTableWidget = table;

    void setupUi(QWidget* view)
    {
        Ui_RecordTableForm::setupUi(view, "CallLogView", "gridLayout_2", "callLogTableWidget",
            QSize(667, 492), QFont(QStringLiteral("Tahoma"), 10));
    }
};
