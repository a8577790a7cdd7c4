#pragma once
// Status marks and short texts over a play window. The holder sets what each
// shows; only the record mark paints something of its own (a red dot).
#include <QLabel>

class qBaseLbl : public QLabel {
    Q_OBJECT
public:
    explicit qBaseLbl(QWidget* parent = nullptr) : QLabel(parent) {}
};

class qAlarmLbl : public qBaseLbl {
    Q_OBJECT
public:
    explicit qAlarmLbl(QWidget* parent = nullptr) : qBaseLbl(parent) {}
};

class qBitRateLbl : public qBaseLbl {
    Q_OBJECT
public:
    explicit qBitRateLbl(QWidget* parent = nullptr) : qBaseLbl(parent) {}
};

class qPtzLbl : public qBaseLbl {
    Q_OBJECT
public:
    explicit qPtzLbl(QWidget* parent = nullptr) : qBaseLbl(parent) {}
};

class qRecordTimeCountLbl : public qBaseLbl {
    Q_OBJECT
public:
    explicit qRecordTimeCountLbl(QWidget* parent = nullptr) : qBaseLbl(parent) {}
};

class qShareLbl : public qBaseLbl {
    Q_OBJECT
public:
    explicit qShareLbl(QWidget* parent = nullptr) : qBaseLbl(parent) {}
};

class qStreamTypeLbl : public qBaseLbl {
    Q_OBJECT
public:
    explicit qStreamTypeLbl(QWidget* parent = nullptr) : qBaseLbl(parent) {}
};

class qTalkLbl : public qBaseLbl {
    Q_OBJECT
public:
    explicit qTalkLbl(QWidget* parent = nullptr) : qBaseLbl(parent) {}
};


class qRecordMarkLbl : public qBaseLbl {
    Q_OBJECT
public:
    explicit qRecordMarkLbl(QWidget* parent = nullptr) : qBaseLbl(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};
