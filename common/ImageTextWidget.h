#pragma once

#include "Ui_ImageTextWidget.h"

#include <QBrush>
#include <QWidget>

// One legend row: a coloured dot and a text.
class ImageTextWidget : public QWidget {
    Q_OBJECT
public:
    explicit ImageTextWidget(QWidget* parent = nullptr);
    void SetInfo(const QString& text, const QBrush& brush);

    QString text() const { return ui.labelText->text(); }
    QBrush brush() const { return m_brush; }

private:
    Ui_ImageTextWidget ui;
    QBrush m_brush;
};
