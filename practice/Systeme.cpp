/*
 * Reads and writes numbers in a given system and words its digits and pictures, taking base and
 * digit slots from the system's row; decimal has its own way in and out.
 */
#include "practice/Systeme.h"

QString SystemSchreiben(System system, int32_t wert)
{
    if (system == System::Zehner)
        return QString::number(wert);
    const Stellensystem &s = SystemZu(system);
    return ZehnerToBasis(wert, s.basis, s.stellen);
}

int32_t SystemLesen(System system, const QString &text, bool &ZiffernOk)
{
    // Decimal leaves ZiffernOk untouched, so the caller's earlier value stands.
    if (system == System::Zehner)
        return ZehnerLesen(text);
    return BasisToZehner(text, SystemZu(system).basis, ZiffernOk);
}

QString ZiffernAufzaehlung(System system)
{
    const uint32_t basis = SystemZu(system).basis;
    QString text = QStringLiteral("0");
    // The last digit is the one just below the base; in base two that is already the 1, so no
    // comma appears.
    for (uint32_t ziffer = 1; ziffer < basis; ++ziffer)
        text += (ziffer + 1 == basis ? QStringLiteral(" und ") : QStringLiteral(", ")) + QString::number(ziffer);
    return text;
}

QString TafelBild(Tafelart tafel, uint32_t wert)
{
    if (tafel == Tafelart::Gewichte)
        return QStringLiteral("gewicht%1").arg(wert);
    return wert == 1 ? QStringLiteral("muenze1") : QStringLiteral("schein%1").arg(wert);
}

QString TafelBildName(Tafelart tafel, uint32_t wert)
{
    if (tafel == Tafelart::Gewichte)
        return QStringLiteral("Gewicht %1 g").arg(wert);
    return wert == 1 ? QStringLiteral("1-Euro-Münze") : QStringLiteral("%1-Euro-Schein").arg(wert);
}
