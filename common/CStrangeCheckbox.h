#pragma once

#include "Ui_CStrangeCheckbox.h"

#include <QWidget>

// The category square of the scan tree: a picture with a small check box over
// its lower-right corner; a press anywhere on the square toggles it.
class CStrangeCheckbox : public QWidget {
    Q_OBJECT
public:
    explicit CStrangeCheckbox(QWidget* parent = nullptr);

    void SetBackgroundImage(QString path);
    void SetText(QString text);
    void setCheckState(Qt::CheckState state);
    Qt::CheckState checkState() const;
    // Checked or partially checked.
    bool IsChecked();
    // Enable or disable the inner box only.
    void setEnabled(bool enable);
    void setDisabled(bool disable);

    KZCustomCheckBox* checkBox() const { return ui.checkBox; }
    QLabel* pictureLabel() const { return ui.label; }

signals:
    void clicked(bool);

private slots:
    void SlotCheckboxClicked(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Ui_CStrangeCheckbox ui;
};
