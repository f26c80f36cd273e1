#pragma once

#include <QLabel>

// A one-line label whose text, however long, never widens or heightens what
// holds it: a text wider than the label ends in "…", and the label's tooltip
// then shows it whole. Shown empty it keeps its line, so that a text coming
// or going moves nothing around it.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Whether the text, as wide as the label is now, is cut.
    bool elided() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};
