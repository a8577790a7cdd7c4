#pragma once
// The device-name label: cuts its text with an ellipsis when it does not fit
// (the whole text then becomes the tool tip) and can slide it to the left.
#include <QWidget>

class Ticker : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit Ticker(QWidget* parent = nullptr);

    QString text() const { return m_shownText; }
    void setText(const QString& text);
    QSize sizeHint() const override;
    void startRunning();
    void stopRunning();
    // Slides when the text is wider than room (and takes the room), rests at
    // its own width otherwise; 16 pixels high either way.
    void fitInto(int room);

    int offset() const { return m_offset; }
    bool isRunning() const { return m_timerId != 0; }

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString m_shownText;
    QString m_fullText;
    int m_offset = 0;
    int m_timerId = 0;
};
