#pragma once

#include "Ui_ImagePreviewControls.h"

#include <QList>
#include <QString>
#include <QWidget>

class ImageExportBrowseView;
class QSpacerItem;
struct PHOTO_INFO;

// One date of a photo grid: a header with the date's tri-state box and
// count, and the date's tiles, five per row, created batch by batch. The
// box always stands for every record of the date, tiled or not.
class ImagePreviewControls : public QWidget {
    Q_OBJECT
public:
    // Owner type 1: attachment mode, owner a PhotoView.
    ImagePreviewControls(QList<PHOTO_INFO>* pList, QString strDate, int nCount, int nOwnerType,
        int nEraseType, void* pOwner, QWidget* parent = nullptr);
    // Preview mode for the photo export page.
    ImagePreviewControls(QList<PHOTO_INFO>* pList, QString strDate, int nCount,
        ImageExportBrowseView* pOwner, QWidget* parent = nullptr);
    ~ImagePreviewControls() override;

    int initData(int nFrom, int nLimit);
    bool loadFinshed() const { return m_bLoadFinshed; }
    void deleteImageControl();
    void setImageControlStates(bool bChecked);
    void setImagePreviewControlCheckBoxStates(bool bChecked);
    int getPreviewControlCheckBoxStates() const;
    void scrollLoadPhoto(bool bDown);
    void loadData(int nFrom, int nTo);
    void SetEraseType(int nEraseType);
    void setHeight(int nHeight);
    void HiddenWidget();
    void loadUpData(int, int) { }

    QString date() const { return m_strDate; }
    int photoCount() const { return m_nPhotoCount; }
    int createdCount() const { return m_nCreatedCount; }
    const QList<QWidget*>& tiles() const { return m_listImageControls; }
    const Ui_ImagePreviewControls& form() const { return ui; }

public slots:
    void slotCheckBoxChange(bool check);
    void slotCheckAllControlState();

private:
    void init();
    void ShowDateMode();
    QWidget* CreateTile(PHOTO_INFO* pInfo);
    void LoadTile(QWidget* pTile);
    bool TileLoaded(QWidget* pTile) const;
    void SetTileStatus(QWidget* pTile, bool bChecked);
    void NotifyOwner();

    Ui_ImagePreviewControls ui;
    QList<PHOTO_INFO>* m_pPhotoList;
    QString m_strDate;
    int m_nPhotoCount;
    QSpacerItem* m_pFillSpacer = nullptr;
    bool m_bLoadFinshed = false;
    int m_nResumeIndex = 0;
    int m_nLoadIndex = 0;
    int m_nLastIndex = 0;
    int m_nCreatedCount = 0;
    int m_nOwnerType;
    QList<QWidget*> m_listImageControls;
    void* m_pOwner;
    int m_nEraseType;
    int m_nLoadedCount = 0;
    bool m_bNewTileChecked = true;
};
