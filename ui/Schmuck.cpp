#include "Schmuck.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class Schmuckzugang : public QAccessibleWidget
{
public:
    explicit Schmuckzugang(QWidget *w)
        : QAccessibleWidget(w, QAccessible::Graphic)
    {}
    QString text(QAccessible::Text) const override { return {}; }
};

// Asked for each class of an object from the most derived one up, so it
// answers before Qt's own interface for labels would.
QAccessibleInterface *schmuckZugang(const QString &klasse, QObject *objekt)
{
    if (klasse != QLatin1String(TSchmuckLabel::staticMetaObject.className()))
        return nullptr;
    return new Schmuckzugang(static_cast<QWidget *>(objekt));
}

} // namespace

TSchmuckLabel::TSchmuckLabel(QWidget *parent)
    : QLabel(parent)
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(schmuckZugang);
        return true;
    }();
    Q_UNUSED(eingerichtet);
}
