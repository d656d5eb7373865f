#pragma once

#include "Ui_WeChatContentShow.h"

#include <QWidget>

class KZWechatView;
class WeChatSMSBase;
class WeChatSMSInfo;

// One message of a WeChat conversation: the date above the content, the
// received ones on the left, the sent ones on the right, and a box that
// selects the message for the erase.
class WeChatContentShow : public QWidget {
    Q_OBJECT
public:
    WeChatContentShow(
        WeChatSMSBase* message, KZWechatView* view, QString userName, QWidget* parent);

    void SetDate(QString date);
    void SetWeChatTextData(QString text, QString direction, bool = false);
    void setVoiceShow(const QString& direction, const bool& deleted);
    void setBusinessCard(const QString& direction, const bool& deleted);
    void setLocationShow(const QString& direction, const bool& deleted);
    void setVoiceCallsShow(const QString& direction, const bool& deleted);
    void setRedBagShow(const QString& direction, const bool& deleted);
    void SetAccountTextData(WeChatSMSInfo* message);
    void setTransferShow(WeChatSMSInfo* message);
    void SetNetPhoneshow(WeChatSMSBase* message);
    void setWeChatDocumentShow(WeChatSMSInfo* message);
    void setPdfShow(const int& direction);
    void setDocShow(const int& direction);
    void setPPTShow(const int& direction);
    void setXlsShow(const int& direction);
    void setZipShow(const int& direction);
    void setWeChatImageShow(WeChatSMSBase* message);
    void setWeChatVideoShow(WeChatSMSBase* message);
    void SetWeChatEmjoi(WeChatSMSBase* message);

    void setCheckedContent(bool checked);
    bool getCheckBoxState() const;

    const Ui_WeChatContentShow& form() const { return ui; }
    // The box of this message: right of a received one, left of a sent one.
    QCheckBox* MessageBox() const;
    // True when the content is pushed to the right (the sent layout).
    bool IsSentLayout() const;

private slots:
    void slotCheckBox(int stateValue);
    void slotLabelClicked();

private:
    void Init();
    void ReceivedLayout();
    void SentLayout();
    void GapRight(int width);
    void GapLeft(int width);
    void ShowPicture(QLabel* label, const QString& name);
    void SetPictureFamily(const QString& direction, const bool& deleted, const QString& received,
        const QString& sent, int receivedGap, int sentGap);
    void SetDocumentIcon(int direction, const QString& received, const QString& sent, bool zip);
    void ShowDocumentPanel(const QString& dateStyle);

    Ui_WeChatContentShow ui;
    QString m_strImagePath;
    QString m_strUserName;
    WeChatSMSBase* m_pWeChatSMS = nullptr;
    KZWechatView* m_pWechatView = nullptr;
};
