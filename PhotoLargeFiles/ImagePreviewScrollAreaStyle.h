#pragma once

#include <QWidget>

// A widget with a 1-pixel light grey frame.
class ImagePreviewScrollAreaStyle : public QWidget {
    Q_OBJECT
public:
    explicit ImagePreviewScrollAreaStyle(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
