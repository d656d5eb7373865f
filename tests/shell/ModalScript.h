#pragma once

// Answers the modal dialogs that open, one step per dialog in order, and
// notes what each showed: the class and, for message boxes, the title and
// the text ("KZMessageBox|title|text"). The one answerer of the tests: a
// script lives as long as the test keeps it; AnswerNext answers just the
// next dialog and then ends by itself.

#include <QElapsedTimer>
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

    // Once the steps are used up, each further dialog is closed, or
    // answered with the step SetOtherwise gave.
    explicit ModalScript(const QList<Step>& obLSteps = {});
    void Append(const Step& fnStep) { m_obLSteps.append(fnStep); }
    void SetOtherwise(const Step& fnStep) { m_fnOtherwise = fnStep; }

    QStringList Seen() const { return m_obLSeen; }
    // The texts and the titles of the message boxes seen, in order.
    QStringList BoxTexts() const { return SeenBoxes(2); }
    QStringList BoxTitles() const { return SeenBoxes(1); }
    void ClearSeen() { m_obLSeen.clear(); }
    bool Done() const { return m_obLSteps.isEmpty(); }

    // Answers the next modal dialog that opens within nTimeoutMs with
    // fnStep, from the event loop; returns at once, and leaves the dialogs
    // after it alone.
    static void AnswerNext(const Step& fnStep, int nTimeoutMs = 20000);
    // Answers the next dialog by clicking the button of that object name
    // (see Click), keeping a message box's text in *pText when given.
    static void AnswerNextBox(
        const char* pszButton, QString* pText = nullptr, int nTimeoutMs = 20000);

    // Steps.
    // Clicks the dialog's push button of that object name, else closes it.
    static Step Click(const char* pszButton);
    static Step Close();
    // Types into the first line edit and presses Return.
    static Step Type(const QString& strText);

    // The text of a message box, empty for any other dialog.
    static QString BoxText(QWidget* pModal);

private slots:
    void SlotPoll();

private:
    QStringList SeenBoxes(int nField) const;

    QList<Step> m_obLSteps;
    Step m_fnOtherwise;
    QStringList m_obLSeen;
    QTimer* m_pTimer;
    QPointer<QWidget> m_pActive;
    // AnswerNext: one step, then the script ends; or it ends when the time is up.
    bool m_bOnce = false;
    int m_nTimeoutMs = 0;
    QElapsedTimer m_obElapsed;
};
