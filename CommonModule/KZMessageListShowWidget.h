#pragma once

#include "Ui_KZMessageListShowWidget.h"

#include <QWidget>

// The two-line cell of the conversation lists: name and date, then a preview.
class KZMessageListShowWidget : public QWidget {
    Q_OBJECT
public:
    explicit KZMessageListShowWidget(QWidget* parent = nullptr);

    void setContentShow(const QString& name, const QString& date, const QString& content);
    void setNoteContentShow(const QString& title, const QString& date, const QString& content);

    const Ui_KZMessageListShowWidget& form() const { return ui; }

    // The text cut at the right to target when it is threshold wide or wider.
    static QString ElideFrom(const QFont& font, const QString& text, int threshold, int target);

private:
    Ui_KZMessageListShowWidget ui;
};
