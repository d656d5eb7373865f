#pragma once

#include "KZStyleShadow.h"
#include "Ui_CAbout.h"

#include <QDialog>

// The modal About box: icon, product line, version, the maker paragraph and
// the support and home page links (CAppSettings [About]). Run with exec().
class CAbout : public QDialog {
    Q_OBJECT
public:
    explicit CAbout(QWidget* parent = nullptr);

    // The rich text of a link label: shows the address without its final "/".
    static QString LinkText(const QString& strAddress);

    const Ui_CAbout& form() const { return ui; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitData();
    void InitImage();

    Ui_CAbout ui;
    KZStyleShadow m_obShadow;
};
