#pragma once

#include "KZRecordTableView.h"
#include "NoteSafariRecords.h"
#include "Ui_SafariCookie.h"

// The "Safari Cookie" category: name, times and size of each cookie. The
// cookies follow the category box alone: no column of boxes is shown.
class SafariCookie : public KZRecordListView<STSafariCookieData> {
    Q_OBJECT
public:
    SafariCookie(int mode, QList<STSafariCookieData>* list, QWidget* parent);

    const Ui_SafariCookie& form() const { return ui; }

    // The header and item look both Safari cache tables share.
    static void InitCacheHead(QTableWidget* table, const QStringList& labels);
    static void SetItemLook(QTableWidgetItem* item);
    static QString SizeText(int nSize) { return QStringLiteral("%1 B").arg(nSize); }

public slots:
    void isCheckedRow(int row, int column) override;

protected:
    void InsertItemToTable(STSafariCookieData cookie, int row) override;

private:
    void InitCtrl();
    void InitMiddleTable();

    Ui_SafariCookie ui;
};
