#pragma once

#include "KZStyleShadow.h"
#include "Ui_KZStyleMsgBox2Label.h"

#include <QDialog>

// A message dialog with a main text and an optional foot note whose links
// open in the browser.
class KZStyleMsgBox2Label : public QDialog {
    Q_OBJECT
public:
    explicit KZStyleMsgBox2Label(QWidget* parent = nullptr);

    void SetTitle(QString& title);
    void SetLabelTitle(QString& text);
    void SetLabelFootText(QString& text);
    void SetImage(const QString& path);
    void SetSuccessImage();
    void InitView();
    void InitData();
    void InitConnect();

    const Ui_KZStyleMsgBox2Label& form() const { return ui; }

public slots:
    void SlotLink(QString Url);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Ui_KZStyleMsgBox2Label ui;
    KZStyleShadow m_shadow;
    QString m_strImagePath;
};
