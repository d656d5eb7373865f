#pragma once

#include "Ui_CImageShowWid.h"

#include <QList>
#include <QString>
#include <QWidget>

struct PHOTO_DATA;
struct PHOTO_INFO;

// The "Photo & Video" view of the scan result: the store's photos as a
// gallery grouped by day, a date box that jumps to a day and a select-all
// box. A tile's selection is its record's bChecked. Mode 0 only displays.
class CImageShowWid : public QWidget {
    Q_OBJECT
public:
    CImageShowWid(int nMode, QList<PHOTO_INFO>* pList, QWidget* parent = nullptr);
    ~CImageShowWid() override;

    // Fills the date box and the gallery from the list (once).
    void InitData();
    void RefreshCheckBoxInit(bool bChecked);
    // Appends the list's day texts not in obLDate yet, in list order.
    void HandlePhotosDate(QList<QString>& obLDate);
    // New tiles of the list's records of that day, in list order, each
    // showing the record's own file; the caller owns them.
    QList<PHOTO_DATA*> HandlePhotosByDate(QList<PHOTO_INFO>* pList, QString strDay);

    const Ui_CImageShowWid& form() const { return ui; }
    const QList<QString>& Dates() const { return m_obLDate; }

signals:
    // The select-all box's new state: 2 all, 1 some, 0 none.
    void SlotStateChanged(int nState);

public slots:
    void slotCheckBoxSelectAll(bool bChecked);
    void slotComboBox(int nIndex);
    void selectionChanged();

private:
    Ui_CImageShowWid ui;
    QList<QString> m_obLDate;
    int m_nMode = 0;
    QList<PHOTO_INFO>* m_pPhotoList = nullptr;
    // The tiles' records; freed after the gallery.
    QList<PHOTO_DATA*> m_obLPhotoData;
};
