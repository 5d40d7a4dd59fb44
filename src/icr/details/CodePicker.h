#pragma once
#include "core/data/storedcodes.h"

#include <QVariant>

class ICRDetailDialog;
class QComboBox;

// A pick list of the texts of one-letter person codes (sex, race, ethnicity, residency) with
// type-ahead; a text that is none of its rows is emptied when the list is left. It shows a stored
// code as its text and gives back the code of its text, "U" when it is empty or unknown.
class CodePicker {
public:
    using Mapper = QString (*)(const QString&);

    CodePicker(ICRDetailDialog& dialog, QComboBox* combo, const QList<CodeLetter>& rows, Mapper mapper);

    // Offers these rows instead; the text stays as it is.
    void SetRows(const QList<CodeLetter>& rows);
    void Read(const QVariant& stored);
    QString Code() const;

private:
    QComboBox* m_combo;
    Mapper m_mapper;
};
