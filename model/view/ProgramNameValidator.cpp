#include "model/view/ProgramNameValidator.h"
#include "model/Program.h"
#include "model/ProgramNameText.h"
#include <QtWidgets/QLineEdit>
#include <algorithm>

QValidator::State ProgramNameValidator::validate(QString& input, int& pos) const
{
    // Each side of the cursor apart, so the cursor stays behind what was just typed.
    const QString before = ProgramNameText::Typed(input.left(pos));
    input = (before + ProgramNameText::Typed(input.mid(pos))).left(Program::NameLength);
    pos = int(std::min(before.size(), input.size()));
    return Acceptable;
}

void ProgramNameValidator::Hold(QLineEdit* field)
{
    field->setMaxLength(Program::NameLength);
    field->setValidator(new ProgramNameValidator(field));
}
