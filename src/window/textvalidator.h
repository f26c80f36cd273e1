#pragma once

#include <QValidator>

// Keeps a one-line text field to text as the job keeps it (one_line_text):
// what is typed or pasted is cleaned as it comes in.
class TextValidator : public QValidator
{
    Q_OBJECT

public:
    explicit TextValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
};
