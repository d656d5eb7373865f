#pragma once

#include "KZStyleShadow.h"
#include "Ui_KZFeedback.h"

#include <QDialog>

class QThread;

// The modal feedback form. "Submit" checks the address and sends the mail
// (CFeedbackMail) on a worker thread; meanwhile the form is busy and cannot
// be closed. The outcome is shown in a message box; after "Submitted
// successfully." the form closes. The newest crash report goes along only
// when "Attach the log file" is ticked.
class KZFeedback : public QDialog {
    Q_OBJECT
public:
    explicit KZFeedback(QWidget* parent = nullptr);
    ~KZFeedback() override;

    bool IsSending() const { return m_pSendThread != nullptr; }
    const Ui_KZFeedback& form() const { return ui; }

public slots:
    void senda();
    void reject() override;

signals:
    // The exchange has ended, before its message box is shown.
    void SignalSendFinished(bool bSuccess);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void InitImage();
    void SetBusy(bool bBusy);
    void SlotSendFinished(bool bSuccess);

    Ui_KZFeedback ui;
    KZStyleShadow m_obShadow;
    QThread* m_pSendThread = nullptr;
};
