#pragma once

#include "KZStyleDialog.h"

// Temporary stand-ins for the update, About, feedback and language dialogs
// until they are built: a framed box with a title, a text and "Close".
class StandInDialog : public KZStyleDialog {
    Q_OBJECT
public:
    StandInDialog(const QString& strTitle, const QString& strText, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class StandInUpdateDialog : public StandInDialog {
    Q_OBJECT
public:
    explicit StandInUpdateDialog(QWidget* parent = nullptr);
};

class StandInAboutDialog : public StandInDialog {
    Q_OBJECT
public:
    explicit StandInAboutDialog(QWidget* parent = nullptr);
};

class StandInFeedbackDialog : public StandInDialog {
    Q_OBJECT
public:
    explicit StandInFeedbackDialog(QWidget* parent = nullptr);
};

class StandInLanguageView : public StandInDialog {
    Q_OBJECT
public:
    explicit StandInLanguageView(QWidget* parent = nullptr);

signals:
    void LanguageChangeCloseService();
};
