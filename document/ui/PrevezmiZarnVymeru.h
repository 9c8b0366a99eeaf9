#pragma once
// Takes the area of the sibling program's exchange file into a dialog's fields.

class QButtonGroup;
class QComboBox;
class QLineEdit;

// Puts the area into Edit, the method into Zpusob (buttons with the ids 0 to 2; may be
// nullptr) and the quality code into Kod when Kod lists it. False when there is nothing to take.
bool PrevezmiZarnVymeru(QLineEdit* Edit, QButtonGroup* Zpusob, QComboBox* Kod);
