#pragma once
#include <QString>
#include <memory>

class Recordset;

// The report's persons as the page plan ranks them: by SequenceNo, ties by PersonID, and where two
// types mix, by the order of the letters given ("WS": witnesses before sponsors, "AO": arrestees
// before suspects). The n-th of them (from 1), or a recordset past its end when there is none.
std::unique_ptr<Recordset> RankedPerson(qint64 incidID, const QString& typeLetters, int n);
