// What screen readers find of a window's controls, where Qt's own account of a widget does not
// fit: the role of a control of our own, and the controls a window lists.
#pragma once

#include <QAccessible>

class QWidget;

namespace orvanta {

// Gives control the role role for screen readers, in place of the one Qt gives its class. A
// button or a link can be pressed from the screen reader when the control has an invokable
// click().
void SetAccessibleRole(QWidget* control, QAccessible::Role role);

// Qt lists every child widget of a window, hidden ones too. The window lists only the
// children that are not hidden and not left out; it counts as a window (a frame).
void ListShownChildrenOnly(QWidget* window);

// The control is never listed by a window that lists its shown children only: for drawing
// that is no control, such as a focus ring.
void LeaveOutOfAccessibleTree(QWidget* control);

}  // namespace orvanta
