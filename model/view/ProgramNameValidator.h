#pragma once
#include <QtGui/QValidator>

class QLineEdit;

// A field that holds a program name as it is typed: what the instrument cannot show is replaced
// or left out at once, in the field, and no more than the name's 16 characters are kept.
class ProgramNameValidator : public QValidator {
public:
    explicit ProgramNameValidator(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;

    // Gives field this validator and the name's length.
    static void Hold(QLineEdit* field);
};
