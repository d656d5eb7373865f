#pragma once

#include <QObject>
#include <QPointer>

class QLabel;
class QMovie;

// Runs a label's animation only while the label can be seen. A movie that
// runs, or is started, while its label is hidden (its page is not the one
// shown, or the window is not up yet) is paused; when the label is shown it
// goes on from there. Movies that their page stopped or paused itself are
// left as they are. Pages are built long before most of them are shown: this
// keeps their looping animations from decoding frames nobody sees.
class KZMovieGate : public QObject {
    Q_OBJECT
public:
    // Watches the label and the movie it shows; call again after the label
    // was given another movie.
    static void Watch(QLabel* pLabel);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    explicit KZMovieGate(QLabel* pLabel);
    // Follows the label's current movie and pauses or resumes it.
    void Apply();

    QLabel* m_pLabel;
    QPointer<QMovie> m_pFollowed;
    QPointer<QMovie> m_pPausedHere;
};
