// Small helpers shared by the editor's opening and saving code.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <algorithm>

namespace EditeurChemins {

inline const char* const kFiltreQcf = "Qcf Files (*.qcf)";

// Local date and time as a day count from 30 Dec 1899, the fraction being the time of day.
inline double Maintenant()
{
    const QDateTime t = QDateTime::currentDateTime();
    return static_cast<double>(QDate(1899, 12, 30).daysTo(t.date())) + t.time().msecsSinceStartOfDay() / 86400000.0;
}

// Paths may come from the original tool's settings with backslashes.
inline int DernierSeparateur(const QString& chemin)
{
    return std::max(chemin.lastIndexOf(QLatin1Char('/')), chemin.lastIndexOf(QLatin1Char('\\')));
}

// Up to and including the last separator; empty when there is none.
inline QString DossierDe(const QString& chemin)
{
    const int i = DernierSeparateur(chemin);
    return i < 0 ? QString() : chemin.left(i + 1);
}

inline QString NomDe(const QString& chemin)
{
    return chemin.mid(DernierSeparateur(chemin) + 1);
}

} // namespace EditeurChemins
