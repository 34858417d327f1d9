#pragma once
// Labels that are only drawn decoration, such as the bracket around the
// answer field: a screen reader finds a graphic without a name and passes
// it by, instead of reading out brackets and blanks.

#include <QLabel>

class TSchmuckLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TSchmuckLabel(QWidget *parent = nullptr);
};
