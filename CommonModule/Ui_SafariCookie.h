/*
 * Two thin variants of the one-table form, each passing its own names and start size to the base
 * setupUi.
 */
#pragma once

#include "Ui_RecordTableForm.h"

// Widget tree of SafariCookie.
class Ui_SafariCookie : public Ui_RecordTableForm {
public:
    // A reference to the base pointer itself, so it follows the value that setupUi assigns later.
    KZStyleTableWidget*& SafariCookieTable = table;

    void setupUi(QWidget* view)
    {
        Ui_RecordTableForm::setupUi(view, "SafariCookie", "gridLayout_2", "SafariCookieTable",
            QSize(680, 549), QFont(QStringLiteral("Tahoma"), 10));
    }
};

// Widget tree of SafariCache.
class Ui_SafariCache : public Ui_RecordTableForm {
public:
    KZStyleTableWidget*& SafariCacheTable = table;

    void setupUi(QWidget* view)
    {
        Ui_RecordTableForm::setupUi(view, "SafariCache", "gridLayout_2", "SafariCacheTable",
            QSize(655, 494), QFont(QStringLiteral("Tahoma"), 10));
    }
};
