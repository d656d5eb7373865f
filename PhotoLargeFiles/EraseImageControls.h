#pragma once

#include "Ui_EraseImageControls.h"

#include <QWidget>

struct PHOTO_INFO;

// One tile of the attachment grid. With erase type 0 it only shows the
// item; with 1 the user ticks it, and the tick goes into the record.
class EraseImageControls : public QWidget {
    Q_OBJECT
public:
    EraseImageControls(PHOTO_INFO* pInfo, int nEraseType, QWidget* parent = nullptr);
    explicit EraseImageControls(QWidget* parent = nullptr);

    void initPhotoData();
    void loadPhoto();
    bool loadFinshed() const { return m_bLoadFinshed; }
    bool getCheckboxState() const { return ui.checkBox->isChecked(); }
    void SetCheckBoxStatus(bool checked);
    void setCheckBox(bool checked);
    void SetShowImageSize(int width, int height);
    void SetLabelText(const QString& text);

    PHOTO_INFO* photoInfo() const { return m_pPhotoInfo; }
    const Ui_EraseImageControls& form() const { return ui; }

public slots:
    void slotLabelClicked(bool check);
    void slotCheckBoxClicked(bool check);
    void slotCursorEnter();
    void slotCursorLeave();

signals:
    void onCheckBoxStateChange();
    void onCheckBoxStateChangeAdd(QString date);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void init();
    void ShowFileName();
    void SetVideoIcon();
    // Record, box and its visibility.
    void SetBox(bool checked);

    Ui_EraseImageControls ui;
    bool m_bHover = false;
    PHOTO_INFO* m_pPhotoInfo = nullptr;
    bool m_bLoadFinshed = false;
    int m_nEraseType = 0;
};
