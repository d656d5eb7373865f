#pragma once

#include "Ui_MyMessageControl.h"

#include <QWidget>

struct SMS_MESSAGE;
struct OTHER_APP_INFO;
struct STNoteRecord;

// One bubble of a chat pane: a date line above a text or a picture, pushed
// to the left (received) or the right (sent).
class MyMessageControl : public QWidget {
    Q_OBJECT
public:
    MyMessageControl(const SMS_MESSAGE& message, QWidget* parent);
    MyMessageControl(const OTHER_APP_INFO& message, QWidget* parent);
    explicit MyMessageControl(QWidget* parent = nullptr);

    void SetDate(QString date);
    void SetSMSTextData(QString text, QString direction, bool hideDate, int);
    void SetSmsImage(QString path, QString direction, bool, int);
    void SetWhatsAppTextData(QString text, bool direction, bool hideDate);
    void setVideoShow(QString direction, QString);
    void setVoiceShow(QString direction, QString);
    void setBusinessCard(QString direction, QString);
    void setNoteShow(STNoteRecord* record, bool);
    void SetNoteTextData(QString text, bool);
    void SetTextBackgroundcolor(QString colour);

    const Ui_MyMessageControl& form() const { return ui; }
    // True when the content sits on the right (sent).
    bool IsRightSide() const;

private:
    void Init();
    void SetSide(bool right, bool alignContent);
    void CollapseSpacers();
    void SetTextContent(const QString& text, bool right, const QString& leftStyle, bool hideDate);
    void SetPlaceholder(const QString& direction, const QString& right, const QString& left);

    Ui_MyMessageControl ui;
    QString m_strImagePath;
};
