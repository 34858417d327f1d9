#include "practice/Systeme.h"

QString TafelBild(bool euro, uint32_t wert)
{
    if (!euro)
        return QStringLiteral("gewicht%1").arg(wert);
    return wert == 1 ? QStringLiteral("muenze1") : QStringLiteral("schein%1").arg(wert);
}

QString TafelBildName(bool euro, uint32_t wert)
{
    if (!euro)
        return QStringLiteral("Gewicht %1 g").arg(wert);
    return wert == 1 ? QStringLiteral("1-Euro-Münze") : QStringLiteral("%1-Euro-Schein").arg(wert);
}
