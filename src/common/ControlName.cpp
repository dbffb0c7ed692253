/*
 * Stores a control's name as its objectName and its set index as the dynamic property "Index", and
 * reads whole-number properties back, answering -1 for absent or non-numeric ones.
 */
#include "common/ControlName.h"

#include <QVariant>
#include <QWidget>

namespace {
const char *const IndexName = "Index";
}

void ControlBenennen(QWidget *control, const QString &name, int32_t index)
{
    if (!control)
        return;
    control->setObjectName(name);
    // A negative index stores an invalid QVariant, whose toInt fails, so ControlIndex reports -1.
    control->setProperty(IndexName, index >= 0 ? QVariant(index) : QVariant());
}

int32_t ControlIndex(const QWidget *control)
{
    return ControlZahl(control, IndexName);
}

int32_t ControlZahl(const QWidget *control, const char *eigenschaft)
{
    if (!control)
        return -1;
    bool ok = false;
    const int32_t i = control->property(eigenschaft).toInt(&ok);
    return ok ? i : -1;
}
