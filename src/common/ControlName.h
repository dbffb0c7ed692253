#pragma once
// A control's name and, for a member of a control set, its index. Code that
// finds controls by name (the help drop, tests) reads them from here: the
// name is the widget's objectName, the index its property "Index".

#include <QString>

#include <array>
#include <cstdint>

class QWidget;

// Names a control; an index of -1 makes it a single control, not a set member.
void ControlBenennen(QWidget *control, const QString &name, int32_t index = -1);
// The member index, or -1 for a control outside any set.
int32_t ControlIndex(const QWidget *control);
// A whole-number property of a control; -1 when it has none.
int32_t ControlZahl(const QWidget *control, const char *eigenschaft);

// Member i of a control set held in an array; null outside the set.
template <typename T, size_t N>
T *SetGlied(const std::array<T *, N> &set, int32_t i)
{
    return i >= 0 && size_t(i) < N ? set[size_t(i)] : nullptr;
}
