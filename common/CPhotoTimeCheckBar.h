#pragma once

#include "Ui_CPhotoTimeCheckBar.h"

#include <QWidget>

// The header bar of one date's photos: a box for the group, the date, the count.
class CPhotoTimeCheckBar : public QWidget {
    Q_OBJECT
public:
    CPhotoTimeCheckBar(int showCheckBox, QString& date, QWidget* parent = nullptr);

    void SetPhotoNum(int count);
    void SetChecked(bool checked);
    void SetCheckState(Qt::CheckState state);
    // Checked or partially checked.
    bool GetCheckState();
    void EmitCheckSignals(bool checked);
    QString GetDate() const { return m_strDate; }

    const Ui_CPhotoTimeCheckBar& form() const { return ui; }

signals:
    void SignalCheckboxClicked(QString date, bool check);

private slots:
    void SlotCheckboxClicked(bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Ui_CPhotoTimeCheckBar ui;
    QString m_strDate;
};
