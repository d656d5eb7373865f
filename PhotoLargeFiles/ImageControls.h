/*
 * Declares a tile that edits the tick of a record it does not own, so the caller must keep the
 * record in place for as long as the tile lives. Starting the picture and taking over the tick are
 * separate calls, and loadFinshed tells whether the second has run.
 */
#pragma once

#include "Ui_ImageControls.h"

#include <QWidget>

struct PHOTO_INFO;

// The preview tile of the date-group grid: the record's preview picture
// with a check box; the tick goes into the record.
class ImageControls : public QWidget {
    Q_OBJECT
public:
    ImageControls(PHOTO_INFO* pInfo, QWidget* parent = nullptr);

    void initPhotoData();
    void loadPhoto();
    bool loadFinshed() const { return m_bLoadFinshed; }
    bool getCheckboxState() const { return ui.checkBox->isChecked(); }
    void SetCheckBoxStatus(bool checked);
    void setCheckBox(bool checked);
    // True allows the box to appear and false keeps it hidden. The change shows at the next
    // UpdateBox, not at once.
    void SetHideCheckBox(bool show) { m_bShowCheckBox = show; }
    void SetShowImageSize(int width, int height);

    const Ui_ImageControls& form() const { return ui; }

public slots:
    void slotLabelClicked(bool check);
    void slotCheckBoxClicked(bool check);
    void slotCursorEnter();
    void slotCursorLeave();

signals:
    void onCheckBoxStateChange();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void init();
    void UpdateBox(bool checked);

    Ui_ImageControls ui;
    bool m_bHover = false;
    PHOTO_INFO* m_pPhotoInfo = nullptr;
    bool m_bLoadFinshed = false;
    bool m_bShowCheckBox = true;
};
