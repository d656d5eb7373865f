#pragma once

#include "Ui_CDecodingCheckDig.h"

#include <QDialog>

// Asks for the password of the device's encrypted backup and hands it to
// the device library; the caller tests whether it was taken.
class CDecodingCheckDig : public QDialog {
    Q_OBJECT
public:
    explicit CDecodingCheckDig(QWidget* parent = nullptr);

    const Ui_CDecodingCheckDig& form() const { return ui; }

public slots:
    void SlotButtonClicked(bool bChecked = false);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Ui_CDecodingCheckDig ui;
};
