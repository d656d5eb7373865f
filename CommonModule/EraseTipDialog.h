#pragma once

#include "KZStyleDialog.h"

enum DialogType { DT_NORMAL_TIP = 0, DT_FIND_MY_IPHONE_TIP = 1, DT_UNLOCK_TIP = 2 };

// Minimal form the main window needs: the tip that asks the user to unlock
// the device (DT_UNLOCK_TIP).
class EraseTipDialog : public KZStyleDialog {
    Q_OBJECT
public:
    EraseTipDialog(DialogType eType, QWidget* parent = nullptr);

    DialogType Type() const { return m_eType; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DialogType m_eType;
};
