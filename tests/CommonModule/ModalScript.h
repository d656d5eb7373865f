#pragma once

// Answers the modal dialogs that open, one step per dialog in order, and
// notes what each showed: the class and, for message boxes, the title and
// the text ("KZMessageBox|title|text").

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QTimer;
class QWidget;

class ModalScript : public QObject {
    Q_OBJECT
public:
    using Step = std::function<void(QWidget*)>;

    explicit ModalScript(const QList<Step>& obLSteps = {});
    void Append(const Step& fnStep) { m_obLSteps.append(fnStep); }

    QStringList Seen() const { return m_obLSeen; }
    // The texts of the message boxes seen, in order.
    QStringList BoxTexts() const;
    bool Done() const { return m_obLSteps.isEmpty(); }

    // Steps.
    static Step Click(const char* pszButton);
    static Step Close();
    // Types into the first line edit and presses Return.
    static Step Type(const QString& strText);

private slots:
    void SlotPoll();

private:
    QList<Step> m_obLSteps;
    QStringList m_obLSeen;
    QTimer* m_pTimer;
    QPointer<QWidget> m_pActive;
};
