/*
 * Runs the feedback form and keeps it responsive while the mail goes out. senda() checks the
 * input, copies it into a mail object and starts a worker thread; the thread's finished signal
 * brings control back to SlotSendFinished() in the GUI thread. m_pSendThread doubles as the busy
 * flag: while it is set, a second submission, reject() and the close event are all turned away.
 */
#include "KZFeedback.h"

#include "CFeedbackMail.h"
#include "CSkin.h"
#include "KZMessageBox.h"
#include "KZStyleButton.h"
#include "StyleHelper.h"

#include <QCloseEvent>
#include <QScrollBar>
#include <QThread>

#include <memory>

KZFeedback::KZFeedback(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setWindowFlags(windowFlags() | KZStyleShadow::frameFlags());
    setAttribute(Qt::WA_TranslucentBackground);
    ui.widget->setEnabledMouseDrag(this, QPoint(5, 5), true);
    ui.widget->setText(tr("Feedback"));
    InitImage();
    ui.label_3->setWordWrap(true);
    ui.lineEdit_email->setFocus(Qt::OtherFocusReason);
    connect(ui.pushButton, &QPushButton::clicked, this, &KZFeedback::senda);
    ui.checkBox->setChecked(true);

    const QFont font14 = gSkin.GetFontStyle(CSkin::FS_14PX);
    // The casts give the list one element type, without which the loop over the braces would not
    // compile.
    for (QWidget* pWidget : { static_cast<QWidget*>(ui.label_3), static_cast<QWidget*>(ui.label_2),
             static_cast<QWidget*>(ui.label), static_cast<QWidget*>(ui.checkBox),
             static_cast<QWidget*>(ui.pushButton) })
        pWidget->setFont(font14);
    ui.lineEdit_email->setFont(gSkin.GetFontStyle(CSkin::FS_12PX));
    ui.textEdit->setFont(gSkin.GetFontStyle(CSkin::FS_12PX));
    // These languages replace fonts set just above, so this block has to stay after the defaults.
    // The check box gets a smaller font only for French.
    if (g_sAppLanguage == QLatin1String("German")) {
        ui.textEdit->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
        ui.lineEdit_email->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
    } else if (g_sAppLanguage == QLatin1String("French")) {
        ui.checkBox->setFont(gSkin.GetFontStyle(CSkin::FS_13PX));
        ui.textEdit->setFont(gSkin.GetFontStyle(CSkin::FS_11PX_ALT));
        ui.lineEdit_email->setFont(gSkin.GetFontStyle(CSkin::FS_11PX_ALT));
    }
}

KZFeedback::~KZFeedback()
{
    // Destroying a QThread that still runs aborts the program, so this blocks until Send() has
    // returned. The finished handler does not run any more, which is why the thread is deleted
    // here.
    if (m_pSendThread) {
        m_pSendThread->wait();
        delete m_pSendThread;
    }
}

void KZFeedback::InitImage()
{
    ui.lineEdit_email->setStyleSheet(QStringLiteral(
        "QLineEdit{border: 1px solid rgb(198, 198, 198); color: rgb(72, 72, 72);}"
        "QLineEdit{border-radius: 2px; padding: 0px 0px 0px 0px;}QLineEdit{background:white;}"
        "QLineEdit{height: 28px;}QLineEdit{selection-background-color: rgb(178, 215, 253);}"
        "QLineEdit{selection-color: rgb(72, 72, 72);}QLineEdit:hover{border-color:rgb(41, 144, "
        "255);}"));
    ui.textEdit->setStyleSheet(QStringLiteral("border: 1px solid #c6c6c6; border-radius: 2px;"));
    ui.textEdit->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar{background:transparent; width: 10px;}QScrollBar::handle{background:lightgray; "
        "border:2px solid transparent; border-radius:5px;}QScrollBar::handle:hover{background:"
        "gray;}QScrollBar::sub-line{background:transparent;}QScrollBar::add-line{background:"
        "transparent;}"));
    const QString strImages = gSkin.GetImagePath();
    // The image names are appended directly, so GetImagePath() has to end in a separator. Each
    // arg() fills only the fragment it is attached to. The rules with :hover carry one more state
    // than the plain ones and therefore win while the mouse is over the box.
    ui.checkBox->setStyleSheet(QStringLiteral("QCheckBox::indicator:unchecked { image: url(%1);}")
                                   .arg(strImages + QStringLiteral("checkbox2_normal.png"))
        + QStringLiteral("QCheckBox::indicator:unchecked:hover {image: url(%1);}")
              .arg(strImages + QStringLiteral("checkbox2_hover.png"))
        + QStringLiteral("QCheckBox::indicator:checked {image: url(%1);}")
              .arg(strImages + QStringLiteral("checkbox2_selected.png"))
        + QStringLiteral("QCheckBox::indicator:checked:hover {image: url(%1);}")
              .arg(strImages + QStringLiteral("checkbox2_selected_hover.png"))
        + QStringLiteral("QCheckBox{color: #787878;}"));
    const QColor white(255, 255, 255);
    ui.pushButton->SetCustomButtonBkFileName(QStringLiteral("big_button160_normal.png"),
        QStringLiteral("big_button160_hover.png"), QStringLiteral("big_button160_pressing.png"),
        QString(), QString());
    ui.pushButton->SetCustomButtonTextColor(white, white, white, white, white);
    ui.pushButton->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    ui.pushButton->SetBtnTextColor(QColor(94, 162, 14));
}

void KZFeedback::senda()
{
    // Covers calls that do not come from the button, since this is a public slot; a second start
    // would overwrite the pointer to the running thread.
    if (m_pSendThread)
        return;
    const QString strAddress = ui.lineEdit_email->text();
    if (strAddress.isEmpty() || !strAddress.contains(QLatin1Char('@'))) {
        // The empty-address box keeps its title untranslated.
        KZMessageBox obBox(strAddress.isEmpty() ? tr("Please enter your email address.")
                                                : tr("Please enter a valid email address."),
            strAddress.isEmpty() ? QStringLiteral("Feedback") : tr("Feedback"), MBB_OK, this);
        obBox.exec();
        ui.lineEdit_email->setFocus();
        return;
    }

    const QString strReport
        = ui.checkBox->isChecked() ? CFeedbackMail::NewestCrashReport() : QString();
    // The widgets are read here because the worker must not touch them. Both shared objects are
    // captured by value, so they live as long as the lambdas that use them, whichever goes last.
    auto pMail = std::make_shared<CFeedbackMail>(strAddress, ui.textEdit->toPlainText(), strReport);
    auto pSent = std::make_shared<bool>(false);
    m_pSendThread = QThread::create([pMail, pSent] { *pSent = pMail->Send(); });
    // With the dialog as context object the lambda runs in the GUI thread, and only after the
    // worker has written *pSent, so the flag needs no lock. The connection is made before start()
    // so that a quick failure cannot finish unnoticed.
    connect(m_pSendThread, &QThread::finished, this, [this, pSent] { SlotSendFinished(*pSent); });
    SetBusy(true);
    m_pSendThread->start();
}

void KZFeedback::SlotSendFinished(bool bSuccess)
{
    // The pointer must be cleared before close() below, because closeEvent() and reject() refuse
    // as long as it is set. deleteLater() leaves the deletion to the event loop, as this runs from
    // the thread's own signal.
    m_pSendThread->deleteLater();
    m_pSendThread = nullptr;
    SetBusy(false);
    emit SignalSendFinished(bSuccess);
    KZMessageBox obBox(
        bSuccess ? tr("Submitted successfully.") : tr("Failed"), tr("Feedback"), MBB_OK, this);
    if (bSuccess)
        obBox.setIcon(QStringLiteral("/tip_succeed.png"));
    obBox.exec();
    // After a failure the form stays open with its input intact, so the user can submit again.
    if (bSuccess)
        close();
}

// Called in pairs around a submission: true before the thread starts, false once it has ended. The
// text fields become read-only instead of disabled, so their content can still be selected.
void KZFeedback::SetBusy(bool bBusy)
{
    ui.pushButton->SetCustomButtonEnable(!bBusy);
    ui.lineEdit_email->setReadOnly(bBusy);
    ui.textEdit->setReadOnly(bBusy);
    ui.checkBox->setEnabled(!bBusy);
    ui.widget->closeButton()->setEnabled(!bBusy);
    if (bBusy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

// Escape reaches a dialog here without a close event, so closeEvent() alone would not keep the
// form open during a submission.
void KZFeedback::reject()
{
    if (!m_pSendThread)
        QDialog::reject();
}

void KZFeedback::closeEvent(QCloseEvent* event)
{
    if (m_pSendThread)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void KZFeedback::paintEvent(QPaintEvent* event)
{
    m_obShadow.Paint(this);
    QDialog::paintEvent(event);
}

// Runs at each show, so a form that was moved and hidden is centred again when it reappears.
void KZFeedback::showEvent(QShowEvent* event)
{
    StyleHelper::centreOnParent(this);
    QDialog::showEvent(event);
}
