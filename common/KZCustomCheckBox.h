#pragma once

#include <QCheckBox>

// A check box drawn from the kit's indicator images. A user's click toggles
// between unchecked and checked only; partially checked is set by the owner.
class KZCustomCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit KZCustomCheckBox(QWidget* parent = nullptr);
    KZCustomCheckBox(
        QString, QString, QString, QString, QString, QString, QWidget* parent = nullptr);

    void SetIcons(QString, QString, QString, QString, QString, QString) { }
    void SetText(QString text);

    static QString indicatorStyleSheet();

protected:
    void nextCheckState() override;
};
