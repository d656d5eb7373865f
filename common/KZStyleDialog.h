#pragma once

#include <QDialog>

// Frameless, translucent dialog with a soft blue drop shadow.
class KZStyleDialog : public QDialog {
    Q_OBJECT
public:
    explicit KZStyleDialog(QWidget* parent = nullptr);
};
