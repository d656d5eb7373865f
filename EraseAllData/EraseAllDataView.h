#pragma once

#include "EraseSafeConfirm.h"

// Minimal form the main window needs: the Erase All Data confirmation page,
// which takes the security level like the shared confirmation page.
class EraseAllDataView : public EraseSafeConfirm {
    Q_OBJECT
public:
    explicit EraseAllDataView(QWidget* parent = nullptr);

    QString LevelText() const { return form().label_level_link->text(); }
    int m_nFillPassCount = 1;

public slots:
    // 0 High (two fill passes), 1 Medium (one), 2 Low (none).
    void slotSettingLevel(int nLevel);
};
