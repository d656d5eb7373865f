#include "CDecodingCheckDig.h"

#include "CController.h"
#include "KZMessageBox.h"
#include "KZStyleShadow.h"

#include <QKeyEvent>

CDecodingCheckDig::CDecodingCheckDig(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setWindowFlags(windowFlags() | KZStyleShadow::frameFlags());
    setAttribute(Qt::WA_TranslucentBackground);
    ui.widget_title->setEnabledMouseDrag(this, QPoint(5, 5), true);
    ui.lineEdit->setFocusPolicy(Qt::StrongFocus);
    ui.widget_title->setText(tr("Information"));
    ui.widget_title->ClearLogo();
    const QString strImage = QStringLiteral("Decode_hover.png");
    ui.pushButton->SetCustomButtonBkFileName(strImage, strImage, strImage, strImage, QString());
    connect(ui.pushButton, SIGNAL(clicked(bool)), this, SLOT(SlotButtonClicked(bool)));
}

void CDecodingCheckDig::SlotButtonClicked(bool bChecked)
{
    Q_UNUSED(bChecked);
    const QString strPassword = ui.lineEdit->text();
    if (strPassword.isEmpty()) {
        KZMessageBox obBox(tr("Password can not be empty!"), tr("warning"), MBB_OK, this);
        obBox.setIcon(QStringLiteral("tip_warning.png"));
        obBox.exec();
        return;
    }
    // The library judges the password; the caller asks whether it was taken.
    CController::GetInstance()->DecryptDevBackup(strPassword);
    accept();
    close();
}

void CDecodingCheckDig::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return is also the button's shortcut; the button takes it when it
        // has it, so this runs only for keys it did not get.
        SlotButtonClicked();
        return;
    }
    event->ignore();
}

void CDecodingCheckDig::paintEvent(QPaintEvent* event)
{
    KZStyleShadow::Paint(this);
    QDialog::paintEvent(event);
}
