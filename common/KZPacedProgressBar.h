#pragma once

#include <QWidget>

// The painted image bar shared by KZStyleProgressBar and KZFillDataProgressBar:
// a value of 0..99, set from outside or advanced by a pace timer that slows
// down towards the end and never passes 99.
class KZPacedProgressBar : public QWidget {
    Q_OBJECT
public:
    ~KZPacedProgressBar() override;

    void SetValue(unsigned int value);
    // A 1000 ms pace timer from 0 (the argument is not used).
    void CreateTimer(unsigned int);
    void StopTimer();
    void SetImage(const QString& track, const QString& chunk);
    void SetUpdateView(bool update);
    int getW(int width);

    unsigned int value() const { return m_nValue; }
    QString backImage() const { return m_strBackImage; }
    QString chunkImage() const { return m_strChunkImage; }

protected:
    KZPacedProgressBar(const QString& track, const QString& chunk, QWidget* parent);
    void startPaceTimer(int interval);
    void timerEvent(QTimerEvent* event) override;

    bool m_bUpdateView = true;
    int m_nTimerId = 0;
    int m_nTickCount = 2;
    unsigned int m_nValue = 0;
    QString m_strBackImage;
    QString m_strChunkImage;
};
